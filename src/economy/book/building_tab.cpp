/*
 * Puts a building's icon on its tab and colours the tab by state; a click passes the building to
 * the listeners unless the state is Closed.
 */
#include "economy/book/building_tab.h"

#include "engine/core/log.h"

namespace economy {

void BuildingTab::SetBuilding(foundation::BuildingName name, const std::string& icon) {
  building = name;
  if (!settings.buildingIcon) return;
  settings.buildingIcon->SetSprite(icon);
  settings.buildingIcon->SetPreserveAspect(true);
}

void BuildingTab::SetTabState(TabState newState) {
  state = newState;
  isInteractable = newState != TabState::Closed;
  // The enum value indexes both colour arrays, so Closed, Open and Selected take entries 0, 1 and
  // 2 in that order.
  auto index = static_cast<size_t>(newState);
  if (auto* tab = Get<engine::Image>()) tab->SetColor(settings.colorByState[index]);
  if (settings.buildingIcon) settings.buildingIcon->SetColor(settings.iconColorByState[index]);
  if (settings.lockImage) settings.lockImage->object().SetActive(newState == TabState::Closed);
}

void BuildingTab::PointerClicked() {
  if (!isInteractable) return;
  engine::log::Info("{} Tab clicked", foundation::Name(building));
  OnBuildingTabClicked(object(), building);
}

}  // namespace economy
