#include "foundation/services/services_initializer.h"

#include "engine/core/engine.h"
#include "engine/services/online_services.h"
#include "engine/services/services_system.h"

namespace foundation {

void ServicesInitializer::OnSceneStart() {
  try {
    if (auto* services = engine::Engine::Current().system<engine::ServicesSystem>()) {
      services->online().Initialise(settings.environment);
    }
  } catch (...) {
    // The game plays the same without the online core.
  }
}

}  // namespace foundation
