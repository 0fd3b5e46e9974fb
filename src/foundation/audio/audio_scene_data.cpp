#include "foundation/audio/audio_scene_data.h"

#include "engine/core/log.h"
#include "foundation/audio/named_sound.h"

namespace foundation {

engine::ClipRef AudioSceneData::GetAudioClip(const std::string& key) {
  Fill();
  auto found = soundDict.find(key);
  if (found == soundDict.end()) {
    engine::log::Warning("AudioClip {} not found", key);
    return nullptr;
  }
  return found->second;
}

// The clips are decoded on the first lookup rather than when the scene is built.
void AudioSceneData::Fill() {
  if (filled) return;
  filled = true;
  for (const std::string& name : settings.clips) soundDict[name] = LoadClip(name);
}

}  // namespace foundation
