#include "foundation/startup/scene/boot_scene.h"

#include "foundation/scene/scene_pieces.h"
#include "foundation/startup/pre_splash.h"

namespace foundation {

void BuildBoot(engine::Scene& s) {
  // The splash's own sky colour, so its first frame does not flash.
  AddCamera(s, 0.0f, engine::Color::Hex(0xBFE9F8));
  s.Create("Pre Splash").Add<foundation::PreSplash>();
}

}  // namespace foundation
