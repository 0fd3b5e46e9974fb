#include "app/wiring/application_installer.h"

#include "app/wiring/scene_installer.h"
#include "foundation/catalogues/repositories_installer.h"

namespace app {

void InstallApplication(engine::Container& container, engine::Scene& persistent) {
  foundation::RepositoriesInstaller::InstallBindings(container);
  SceneInstaller(persistent).InstallBindings(container);
}

}  // namespace app
