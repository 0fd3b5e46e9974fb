/*
 * Hides its object when the scene starts unless the save says the wheel is open; otherwise a click
 * stores the active scene's name and then loads the wheel scene.
 */
#include "economy/wheels/wheel_of_fourtune_button.h"

#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "foundation/save/save_system.h"

namespace economy {

void WheelOfFourtuneButton::Construct(foundation::SaveSystem& save) { saveSystem = save; }

void WheelOfFourtuneButton::OnSceneStart() {
  // Without a save the button hides too, so Construct must come first.
  if (!saveSystem || !saveSystem->IsSpinnerOpen()) {
    object().SetActive(false);
    return;
  }
  if (engine::Button* button = settings.button.get()) button->OnClick.Add(*this, &WheelOfFourtuneButton::LoadWheelOfFourtune);
}

void WheelOfFourtuneButton::LoadWheelOfFourtune() {
  engine::Prefs::SetString(kLastSceneKey, engine::ActiveScene().name());
  engine::LoadScene(kWheelScene);
}

}  // namespace economy
