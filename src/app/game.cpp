#include "app/game.h"

#include "app/scenes/apartment_scene.h"
#include "app/scenes/boot_scene.h"
#include "app/scenes/dressing_room_scene.h"
#include "app/scenes/feeding_scene.h"
#include "app/scenes/ferris_wheel_scene.h"
#include "app/scenes/fortune_wheel_scene.h"
#include "app/scenes/garage_scene.h"
#include "app/scenes/scene_names.h"
#include "app/scenes/splash_scene.h"
#include "app/scenes/town_scene.h"
#include "app/wiring/application_installer.h"
#include "foundation/startup/pre_splash.h"

namespace app {

engine::GameDefinition Game() {
  return engine::GameDefinition{
      .firstScene = kBootScene,
      .setup =
          [](engine::Engine& e, const engine::RunOptions&) {
            // The shared services come first, so the child's records are loaded before any scene,
            // whichever scene the run starts in.
            e.SetApplicationInstaller(InstallApplication);
            e.appContext();
            e.RegisterScene(kBootScene, BuildBoot);
            e.RegisterScene(foundation::kSplashScene, BuildSplash);
            e.RegisterScene(kApartmentScene, BuildApartment);
            e.RegisterScene(kTownScene, BuildTown);
            e.RegisterScene(kDressingRoomScene, BuildDressingRoom);
            e.RegisterScene(kFeedingScene, BuildFeeding);
            e.RegisterScene(kFortuneWheelScene, BuildFortuneWheel);
            e.RegisterScene(kFerrisWheelScene, BuildFerrisWheel);
            e.RegisterScene(kGarageScene, BuildGarage);
          },
  };
}

}  // namespace app
