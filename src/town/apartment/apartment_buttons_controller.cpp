/*
 * Switches the wheel button on or off once, at creation; without a button or a save from Construct
 * it changes nothing.
 */
#include "town/apartment/apartment_buttons_controller.h"

namespace town {

void ApartmentButtonsController::Construct(foundation::SaveSystem& _saveSystem) { saveSystem = _saveSystem; }

void ApartmentButtonsController::OnCreated() {
  if (!settings.wheelOfFortuneButton || !saveSystem) return;
  settings.wheelOfFortuneButton->SetActive(saveSystem->userData.purchasedBuildings.PurchasedBuildingsCount() > 1);
}

}  // namespace town
