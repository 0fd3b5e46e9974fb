/*
 * Hands the scene's sound table to the shared audio service while bindings are installed; if
 * either reference is empty, nothing is handed over.
 */
#include "foundation/audio/scene_mono_installer.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/audio_service.h"

namespace foundation {

void SceneMonoInstaller::InstallBindings(engine::Container&) {
  AudioService* audio = audioService.get();
  AudioSceneData* data = settings.audioSceneData.get();
  if (audio && data) audio->Initialize(*data);
}

}  // namespace foundation
