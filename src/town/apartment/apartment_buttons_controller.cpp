#include "town/apartment/apartment_buttons_controller.h"
#include <type_traits>

namespace town {

void ApartmentButtonsController::Construct(foundation::SaveSystem&) {}
void ApartmentButtonsController::OnCreated() {}

}  // namespace town
