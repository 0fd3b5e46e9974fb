#pragma once
// One window of the apartment building, belonging to one friend: curtained or lit when the friend
// is owned, dark with a shadowy picture when not. A tap opens that friend's card.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/names.h"
#include "foundation/ui/i_clicable.h"

namespace town {

enum class WindowState { Curtained = 0, Open = 1, Close = 2 };

class Window : public engine::Component, public foundation::IClicable {
 public:
  struct Settings {
    foundation::CharactersName windowName = foundation::CharactersName::None;
    engine::Ref<engine::BoxCollider2D> collider{};
    engine::Ref<engine::SpriteRenderer> charView{};
    engine::Ref<engine::SpriteRenderer> wallView{};
    engine::Ref<engine::SpriteRenderer> topIconView{};
    engine::Ref<engine::Object> fakeWindowView{};
    engine::Ref<engine::Object> curtains{};
  };

  explicit Window(Settings settings) : settings(std::move(settings)) {}

  /// The tap's action; it names the window's friend.
  engine::Event<foundation::CharactersName> OnClick;

  void Init(WindowState state, const foundation::CharactersData& windowInfo,
            std::function<void(foundation::CharactersName)> showWindow);
  void Click() override;

  foundation::CharactersName windowName() const { return settings.windowName; }

 private:
  void OnDeactivated() override { OnClick.Clear(); }

  Settings settings;
};

}  // namespace town
