/*
 * Binds objects the scene already holds into the container and creates none: the garage installer
 * adds its own parts to what the base installer binds, and the car installer adds the repair list
 * and the customization list.
 */
#include "minigames/garage/garage_installer.h"

#include "engine/core/container.h"
#include "minigames/framework/coin_frame.h"
#include "foundation/audio/sound_controller.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/garage_door.h"
#include "minigames/garage/panel.h"
#include "minigames/garage/trash_bin.h"

namespace garage {

void GarageInstaller::InstallBindings(engine::Container& container) {
  MiniGameInstaller::InstallBindings(container);
  // The handles are followed without a check, so each part must be set before this runs.
  container.BindInstance(*parts.garageDoor);
  container.BindInstance(*parts.trashBin);
  container.BindInstance(*parts.panel);
  container.BindInstance(*parts.pointerHelper);
  container.BindInstance(*parts.soundController);
}

void GarageCarInstaller::InstallBindings(engine::Container& container) {
  container.BindInstance(carDatas);
  container.BindInstance(CustomizationCarsList);
}

}  // namespace garage
