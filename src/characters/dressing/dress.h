#pragma once
// One garment in the wardrobe list: its picture, a price tag while the child does not own it, and
// a tick while the friend wears it. A tap on it is handed to the list.
#include <string_view>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/catalogues/clothers_repositoty.h"
#include "foundation/names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace characters {

/// A garment group's name ("Hat", "Outfit", "Other"), as events and sprite categories spell it.
std::string_view GroupName(foundation::ClothesGroup group);

class Dress : public engine::Component {
 public:
  /// Makes a new item from the wardrobe's item template at every call.
  using Factory = engine::Factory<Dress>;

  struct Settings {
    engine::Ref<engine::Image> dress{};
    engine::Ref<engine::Button> toBuyBt{};
    engine::Ref<engine::Label> costText{};
    /// The price tag.
    engine::Ref<engine::Image> blockedCostPanel{};
    /// The worn mark.
    engine::Ref<engine::Image> isWorn{};
  };

  Dress() = default;
  explicit Dress(Settings settings) : settings(std::move(settings)) {}

  void Init(const foundation::ClothesInfo& info, foundation::ClothState state);

  engine::Event<Dress&> OnClick;

  const foundation::ClothesInfo& Data() const { return _data; }
  foundation::ClothState State() const { return _state; }
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;

  Settings settings;
  foundation::ClothesInfo _data;
  foundation::ClothState _state = foundation::ClothState::NoCloth;
};

}  // namespace characters
