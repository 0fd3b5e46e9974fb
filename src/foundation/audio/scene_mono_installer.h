#pragma once
// Every scene with sounds carries one: when the scene is wired it hands the shared sound player
// the scene's own table, so sounds asked for by name come from this scene. It binds nothing.
#include "engine/core/scene.h"
#include "foundation/audio/audio_service.h"

namespace foundation {

class SceneMonoInstaller : public engine::Installer {
 public:
  struct Settings {
    engine::Ref<AudioSceneData> audioSceneData{};
  };

  explicit SceneMonoInstaller(Settings settings) : settings(std::move(settings)) {}

  void Construct(AudioService& audio) { audioService = audio; }
  void InstallBindings(engine::Container& container) override;

 private:
  Settings settings;
  engine::Ref<AudioService> audioService;
};

}  // namespace foundation
