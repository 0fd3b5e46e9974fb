#include "app/wiring/application_installer.h"

#include "app/wiring/scene_installer.h"
#include "characters/needs/characters_needs_controller.h"
#include "characters/views/blueprint_spawner.h"
#include "characters/views/skins_manager.h"
#include "foundation/catalogues/repositories_installer.h"
#include "town/camera/camera_assistant.h"

namespace app {

void InstallApplication(engine::Container& container, engine::Scene& persistent) {
  foundation::RepositoriesInstaller::InstallBindings(container);
  SceneInstaller(persistent).InstallBindings(container);

  // The friends' looks: the garments' skins and the view of each friend in each place.
  container.BindInstance(characters::MakeSkinsManager(persistent));
  container.BindInstance(characters::MakeBlueprintSpawner(persistent, characters::FriendBlueprints()));

  // Where the town camera stood for each game building.
  container.BindSingle<town::CameraAssistant>();
  // The friends' needs, running down by the second whichever scene is open.
  container.BindInstance(characters::MakeCharactersNeedsController(persistent));
}

}  // namespace app
