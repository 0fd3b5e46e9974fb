/*
 * Binds the prize generator, then the wheel controller from the scene tree, resolving each
 * straight after binding so that neither waits for a first request.
 */
#include "economy/wheels/ferris_installer.h"

#include "economy/generators/prizes_generator_service.h"
#include "economy/wheels/ferris_wheel_controller.h"

namespace economy {

void FerrisInstaller::InstallBindings(engine::Container& container) {
  container.BindSingle<PrizesGeneratorService>();
  container.TryResolve<PrizesGeneratorService>();
  container.BindFromTree<FerrisWheelController>();
  container.TryResolve<FerrisWheelController>();
}

}  // namespace economy
