/*
 * Hands the button's image to the InHouseControls instance and forwards taps to it; without an
 * instance at scene start nothing is hooked up.
 */
#include "crosspromo/more_apps_button_handler.h"

#include "crosspromo/in_house_controls.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace crosspromo {

void MoreAppsButtonHandler::OnSceneStart() {
  InHouseControls* controls = InHouseControls::Instance();
  if (!controls) {
    engine::log::Warning("Couldn't find InHouseControls object/script anywhere in the scene.");
    return;
  }
  if (auto* button = Get<engine::Button>()) {
    button->OnClick.Add(*this, [] {
      // Looked up again at each tap rather than captured, so no pointer is kept between taps.
      if (InHouseControls* c = InHouseControls::Instance()) c->InHouseControlOnClick();
    });
  }
  if (auto* image = Get<engine::Image>()) controls->SetMoreAppsButton(*image);
}

}  // namespace crosspromo
