/*
 * Registers the town's scene components and its two groups of spawn settings in the container. The
 * components are bound by type alone from the tree, while the settings are handed over as
 * instances this installer already holds.
 */
#include "town/street/game_installer.h"

#include "town/street/street_character_creator.h"
#include "town/buildings/apartment_building.h"
#include "town/hud/game_currency_panel.h"
#include "town/hud/hud.h"
#include "town/street/main_scene_controller.h"
#include "town/street/pool.h"
#include "town/traffic/car_creator.h"

namespace town {

void GameInstaller::InstallBindings(engine::Container& container) {
  container.BindFromTree<characters::StreetCharacterCreator>();
  container.BindFromTree<CarCreator>();
  container.BindFromTree<Pool>();
  container.BindFromTree<MainSceneController>();
  container.BindInstance(settings.carSpawnSettings);
  container.BindInstance(settings.characterSpawnSettings);
  container.BindFromTree<HUD>();
  container.BindFromTree<ApartmentBuilding>();
  container.BindFromTree<GameCurrencyPanel>();
}

}  // namespace town
