#pragma once
// A scene's own sounds, by key: what "PlaySoundByName" finds while that scene is on. Each key is
// the name of the sound it plays, so a sound can also be stopped by that name.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace foundation {

class AudioSceneData : public engine::Component {
 public:
  struct Settings {
    /// Sound names in assets/sound; each is also its key.
    std::vector<std::string> clips{};
  };

  AudioSceneData() = default;
  explicit AudioSceneData(Settings settings) : settings(std::move(settings)) {}

  /// The clip under the key; null, and a log line naming it, for a key the scene does not have.
  engine::ClipRef GetAudioClip(const std::string& key);

 private:
  void Fill();

  Settings settings;
  std::map<std::string, engine::ClipRef, std::less<>> soundDict;
  bool filled = false;
};

}  // namespace foundation
