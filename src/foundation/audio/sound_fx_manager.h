#pragma once
// Plays a sound from a place in the world (a horn from the car, a splash from the puddle), on a
// voice of its own that ends with the sound.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace foundation {

class SoundFXManager : public engine::Component {
 public:
  struct Settings {
    /// Where the sounds come from; unset: this object.
    engine::Ref<engine::Object> sourceOfSound{};
    /// Sound names in assets/sound, played by index.
    std::vector<std::string> clipList{};
    bool alive = false;
    float volume = 1.0f;
  };

  explicit SoundFXManager(Settings settings) : settings(std::move(settings)) {}

  void PlayExternalClip(const engine::ClipRef& clip);
  void PlayClipFromList(int clipIndex);

  /// Where the last sound was played.
  glm::vec3 soundPos() const { return lastPosition; }
  void SetAlive(bool alive) { settings.alive = alive; }

 private:
  Settings settings;
  glm::vec3 lastPosition{0.0f};
};

}  // namespace foundation
