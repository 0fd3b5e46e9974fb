#pragma once
// One building's tab along the top of the reward book: its icon on a coloured tab, with a lock
// while the child does not own the building yet.
#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "foundation/names.h"

namespace economy {

class BuildingTab : public engine::Component, public engine::PointerClickHandler {
 public:
  enum class TabState { Closed = 0, Open = 1, Selected = 2 };

  struct Settings {
    engine::Ref<engine::Image> buildingIcon{};
    engine::Ref<engine::Image> lockImage{};
    /// The tab's own colour and its icon's, by state.
    std::array<engine::Color, 3> colorByState{};
    std::array<engine::Color, 3> iconColorByState{};
  };

  BuildingTab() = default;
  explicit BuildingTab(Settings settings) : settings(std::move(settings)) {}

  void SetBuilding(foundation::BuildingName name, const std::string& icon);
  void SetTabState(TabState state);
  void PointerClicked();

  foundation::BuildingName buildingName() const { return building; }
  TabState tabState() const { return state; }
  bool interactable() const { return isInteractable; }

  engine::Event<engine::Object&, foundation::BuildingName> OnBuildingTabClicked;

 private:
  void OnPointerClick(engine::PointerEventData&) override { PointerClicked(); }

  Settings settings;
  foundation::BuildingName building = foundation::BuildingName::UNDEFINED;
  TabState state = TabState::Open;
  bool isInteractable = true;
};

}  // namespace economy
