#pragma once
// An older scene's bank of named sounds ("background", "crash", "honk"), which its scene
// controller and pieces play through the sound manager.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/audio/named_sound.h"

namespace foundation {

class SoundController : public engine::Component {
 public:
  struct Settings {
    std::vector<NamedSound> sounds{};
  };

  explicit SoundController(Settings settings) : sounds(std::move(settings.sounds)) {}

  void Init() { sounds.Build(); }
  engine::ClipRef GetAudioClip(const std::string& name, bool isRandom) { return sounds.GetAudioClip(name, isRandom); }

 private:
  NamedSoundTable sounds;
};

}  // namespace foundation
