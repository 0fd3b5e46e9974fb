#include "economy/wheels/fortune_wheel_installer.h"

#include "economy/generators/prizes_generator_service.h"

namespace economy {

// The scene's own, so the wheel's way of choosing prizes does not outlive the scene.
void FortuneWheelInstaller::InstallBindings(engine::Container& container) {
  container.BindSingle<PrizesGeneratorService>();
  container.TryResolve<PrizesGeneratorService>();
}

}  // namespace economy
