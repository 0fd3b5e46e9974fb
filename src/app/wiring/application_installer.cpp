#include "app/wiring/application_installer.h"

#include "app/wiring/scene_installer.h"
#include "characters/views/blueprint_spawner.h"
#include "characters/views/skins_manager.h"
#include "characters/needs/characters_needs_controller.h"
#include "foundation/catalogues/repositories_installer.h"
#include "town/camera/camera_assistant.h"

namespace app {

void InstallApplication(engine::Container& container, engine::Scene& persistent) {
  foundation::RepositoriesInstaller::InstallBindings(container);
  SceneInstaller(persistent).InstallBindings(container);

  // The friends' looks: the garments' skins and the view of each friend in each place.
  container.BindInstance(characters::MakeSkinsManager(persistent));
  container.BindInstance(characters::MakeBlueprintSpawner(persistent, characters::FriendBlueprints()));

  // The street: where the town camera stood for each game building, and the friends' needs, which
  // the town's creator and buildings ask for.
  container.BindSingle<town::CameraAssistant>();
  container.BindInstance(persistent.Create("CharactersNeedsController").Add<characters::CharactersNeedsController>());
}

}  // namespace app
