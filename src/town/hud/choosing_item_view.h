#pragma once
// The picture of one slot of the choose-a-friend popup: the friend's face in a frame, greyed with
// a padlock when the friend cannot play.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/catalogues/characters_repository.h"

namespace town {

class ChoosingItemView : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Button> avatarBtn{};
    engine::Ref<engine::Image> avatarImg{};
    engine::Ref<engine::Image> frame{};
    engine::Ref<engine::Object> lockIcon{};
    engine::Ref<engine::Button> buyBtn{};
  };

  ChoosingItemView() = default;
  explicit ChoosingItemView(Settings s) : settings(std::move(s)) {}

  engine::Event<> OnCharacterClick;

  void Init(const foundation::CharactersData& info, bool isAvaible);
  void AvaibleItemState(bool isAvaible);
  const Settings& parts() const { return settings; }

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
};

}  // namespace town
