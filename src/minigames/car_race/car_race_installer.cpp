/*
 * A single binding offers the GameController from the scene to whoever asks the container.
 */
#include "minigames/car_race/car_race_installer.h"

#include "engine/core/container.h"
#include "minigames/car_race/game_controller.h"

namespace car_race {

void CarRaceInstaller::InstallBindings(engine::Container& container) { container.BindFromTree<GameController>(); }

}  // namespace car_race
