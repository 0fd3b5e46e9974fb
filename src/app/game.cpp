/*
 * Describes the game to the runtime: the first scene, the first picture and a setup function that
 * runs against the engine. Setup installs the shared services, then, if the options name a
 * character, writes that choice into the session and the save, and last registers the scenes. The
 * save is reached through the application context, so the installer has to be set before the
 * character is handled.
 */
#include "app/game.h"

#include "app/wiring/application_installer.h"
#include "characters/scene/dressing_room_scene.h"
#include "characters/scene/feeding_scene.h"
#include "economy/scene/ferris_wheel_scene.h"
#include "economy/scene/fortune_wheel_scene.h"
#include "engine/core/log.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "foundation/scene/scene_names.h"
#include "foundation/session/session_data.h"
#include "foundation/startup/pre_splash.h"
#include "foundation/startup/scene/boot_scene.h"
#include "foundation/startup/scene/splash_scene.h"
#include "minigames/artschool/scene/art_school_scene.h"
#include "minigames/car_race/scene/car_race_scene.h"
#include "minigames/car_race/bonus/bonus_scene.h"
#include "minigames/car_race/map/map_scene.h"
#include "minigames/farm/scene/farm_scene.h"
#include "minigames/coloring/scene/coloring_scenes.h"
#include "minigames/firestation/scene/firestation_builder.h"
#include "minigames/vet/scene/vet_scene.h"
#include "minigames/soccer/scene/soccer_scene.h"
#include "minigames/basketball/scene/basketball_scene.h"
#include "minigames/garage/scene/garage_scene.h"
#include "minigames/pizzeria/scene/delivery_scene.h"
#include "minigames/pizzeria/scene/pizza_scene.h"
#include "minigames/memory/scene/memory_scene.h"
#include "minigames/playground/scene/playground_scene.h"
#include "town/scene/apartment_scene.h"
#include "town/scene/town_scene.h"

namespace app {

namespace {

// A run started straight in a place with a friend named: the friend is owned and plays there, as
// if the child had picked it at the building's door.
void PlayAs(engine::Engine& e, const engine::RunOptions& options) {
  // An unknown name and the None character are both refused: the error is logged and setup carries
  // on without changing the session or the save.
  auto who = foundation::CharacterFromName(options.character);
  auto* save = e.appContext().TryResolve<foundation::SaveSystem>();
  if (!who || *who == foundation::CharactersName::None) {
    engine::log::Error("no friend is called {}", options.character);
    return;
  }
  // With no save service registered the request is dropped silently, before the session's active
  // character is touched.
  if (!save) return;
  // The games opened from the room play the friend the child sent there.
  foundation::SessionData::Instance().ActiveCharacter = *who;
  save->OpenCharacter(*who);
  save->SaveGameCharacter(*who);
  // Only a scene whose name is also a building's changes the saved building; for other scenes the
  // earlier value stays and is saved again below.
  if (auto building = foundation::BuildingFromName(options.scene)) save->userData.gameData.gameBuilding = *building;
  save->SaveUserData();
}

}  // namespace

// The list is moved into the setup function, which owns it from then on, so the definition can
// outlive this call and its argument.
engine::GameDefinition Game(std::vector<RegisterGame> more) {
  return engine::GameDefinition{
      .firstScene = foundation::kBootScene,
      .setup =
          [more = std::move(more)](engine::Engine& e, const engine::RunOptions& options) {
            // The shared services come first, so the child's records are loaded before any scene,
            // whichever scene the run starts in.
            e.SetApplicationInstaller(InstallApplication);
            // The result is dropped on purpose: the call is made for its effect, and must follow
            // the installer above and come before PlayAs, which looks up the save in this context.
            e.appContext();
            if (!options.character.empty()) PlayAs(e, options);
            // The places, one line a scene, then the games, one line a game.
            e.RegisterScene(foundation::kBootScene, foundation::BuildBoot);
            e.RegisterScene(foundation::kSplashScene, foundation::BuildSplash);
            e.RegisterScene(foundation::kApartmentScene, town::BuildApartment);
            e.RegisterScene(foundation::kTownScene, town::BuildTown);
            e.RegisterScene(foundation::kDressingRoomScene, characters::BuildDressingRoom);
            e.RegisterScene(characters::kFeedingScene, characters::BuildFeeding);
            e.RegisterScene(economy::kFortuneWheelScene, economy::BuildFortuneWheel);
            e.RegisterScene(economy::kFerrisWheelScene, economy::BuildFerrisWheel);
            garage::RegisterScenes(e);
            firestation::RegisterScenes(e);
            pizzeria::RegisterScenes(e);
            // Some games register in several calls: the runner here is apart from the other
            // pizzeria scenes, as are the bonus and map scenes of car_race.
            pizzeria::RegisterRunnerScene(e);
            vet::RegisterScenes(e);
            car_race::RegisterScenes(e);
            car_race::RegisterBonusScenes(e);
            car_race::RegisterMapScenes(e);
            soccer::RegisterScenes(e);
            basketball::RegisterScenes(e);
            farm::RegisterScenes(e);
            playground::RegisterScenes(e);
            coloring::RegisterScenes(e);
            artschool::RegisterScenes(e);
            QuoppleGame::RegisterScenes(e);
            // Run in the order given, after the built-in games; an empty list adds nothing. Each
            // entry is called unchecked, so it must not be null.
            for (RegisterGame game : more) game(e);
          },
      .firstPicture = foundation::kSplashBackdrop,
      .firstPictureBackground = engine::Color::Hex(foundation::kSplashSky),
  };
}

}  // namespace app
