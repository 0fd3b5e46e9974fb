#include "app/game.h"

#include "app/scenes/apartment_scene.h"
#include "app/scenes/boot_scene.h"
#include "app/scenes/dabbit_race_scene.h"
#include "app/scenes/dressing_room_scene.h"
#include "app/scenes/feeding_scene.h"
#include "app/scenes/ferris_wheel_scene.h"
#include "app/scenes/fortune_wheel_scene.h"
#include "app/scenes/garage_scene.h"
#include "app/scenes/scene_names.h"
#include "app/scenes/splash_scene.h"
#include "app/scenes/town_scene.h"
#include "app/wiring/application_installer.h"
#include "engine/core/log.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "foundation/startup/pre_splash.h"
#include "minigames/firestation/scene/firestation_builder.h"

namespace app {

namespace {

// A run started straight in a place with a friend named: the friend is owned and plays there, as
// if the child had picked it at the building's door.
void PlayAs(engine::Engine& e, const engine::RunOptions& options) {
  auto who = foundation::CharacterFromName(options.character);
  auto* save = e.appContext().TryResolve<foundation::SaveSystem>();
  if (!who || *who == foundation::CharactersName::None) {
    engine::log::Error("no friend is called {}", options.character);
    return;
  }
  if (!save) return;
  save->OpenCharacter(*who);
  save->SaveGameCharacter(*who);
  if (auto building = foundation::BuildingFromName(options.scene)) save->userData.gameData.gameBuilding = *building;
  save->SaveUserData();
}

}  // namespace

engine::GameDefinition Game() {
  return engine::GameDefinition{
      .firstScene = kBootScene,
      .setup =
          [](engine::Engine& e, const engine::RunOptions& options) {
            // The shared services come first, so the child's records are loaded before any scene,
            // whichever scene the run starts in.
            e.SetApplicationInstaller(InstallApplication);
            e.appContext();
            if (!options.character.empty()) PlayAs(e, options);
            e.RegisterScene(kBootScene, BuildBoot);
            e.RegisterScene(foundation::kSplashScene, BuildSplash);
            e.RegisterScene(kApartmentScene, BuildApartment);
            e.RegisterScene(kTownScene, BuildTown);
            e.RegisterScene(kDressingRoomScene, BuildDressingRoom);
            e.RegisterScene(kFeedingScene, BuildFeeding);
            e.RegisterScene(kFortuneWheelScene, BuildFortuneWheel);
            e.RegisterScene(kFerrisWheelScene, BuildFerrisWheel);
            e.RegisterScene(kGarageScene, BuildGarage);
            e.RegisterScene(kDabbitRaceScene, BuildDabbitRace);
            e.RegisterScene(firestation::kFireStationScene, firestation::BuildFireStation);
          },
  };
}

}  // namespace app
