#pragma once
// A scene's own tune: it starts when the scene starts and stops when the scene goes.
#include <string>

#include "engine/core/object.h"
#include "foundation/audio/audio_service.h"

namespace foundation {

class BackgorundSceneAudio : public engine::Component {
 public:
  struct Settings {
    /// A sound name in assets/sound.
    std::string soundTrack{};
    float audioVolume = 1.0f;
  };

  explicit BackgorundSceneAudio(Settings settings) : settings(std::move(settings)) {}
  void Construct(AudioService& audio) { soundController = audio; }

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;

  Settings settings;
  engine::Ref<AudioService> soundController;
};

}  // namespace foundation
