#pragma once
// The town's own bindings: its controllers found in the scene, and the spawn settings of its cars
// and friends.
#include "engine/core/scene.h"
#include "foundation/catalogues/spawn_settings.h"

namespace town {

class GameInstaller : public engine::Installer {
 public:
  struct Settings {
    foundation::CarSpawnSettings carSpawnSettings = foundation::CarSpawnSettings::Load();
    foundation::CharacterSpawnSettings characterSpawnSettings = foundation::CharacterSpawnSettings::Load();
  };

  GameInstaller() = default;
  explicit GameInstaller(Settings settings) : settings(std::move(settings)) {}

  void InstallBindings(engine::Container& container) override;

 private:
  Settings settings;
};

}  // namespace town
