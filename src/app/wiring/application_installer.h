#pragma once
// What lives for the whole run and is handed to every scene: the shared services.
#include "engine/core/container.h"
#include "engine/core/scene.h"

namespace app {

/// Makes the run's services among the surviving objects and binds them.
void InstallApplication(engine::Container& container, engine::Scene& persistent);

}  // namespace app
