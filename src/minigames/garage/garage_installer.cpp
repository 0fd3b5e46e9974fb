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
  if (auto* door = parts.garageDoor.get()) container.BindInstance(*door);
  if (auto* bin = parts.trashBin.get()) container.BindInstance(*bin);
  if (auto* panel = parts.panel.get()) container.BindInstance(*panel);
  if (auto* helper = parts.pointerHelper.get()) container.BindInstance(*helper);
  if (auto* sounds = parts.soundController.get()) container.BindInstance(*sounds);
}

void GarageCarInstaller::InstallBindings(engine::Container& container) {
  container.BindInstance(carDatas);
  container.BindInstance(CustomizationCarsList);
}

}  // namespace garage
