#include "foundation/startup/scene/boot_scene.h"

#include "foundation/scene/scene_pieces.h"
#include "foundation/startup/pre_splash.h"

namespace foundation {

void BuildBoot(engine::Scene& s) {
  // The splash's own sky and backdrop, so the very first picture is already the splash's and the
  // change to it does not flash.
  AddCamera(s, 0.0f, engine::Color::Hex(kSplashSky));
  AddSprite(s, nullptr, "Backdrop", kSplashBackdrop, "Background", 0, {0, 0});
  s.Create("Pre Splash").Add<foundation::PreSplash>();
}

}  // namespace foundation
