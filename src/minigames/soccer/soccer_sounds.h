#pragma once
// The pitch's sounds: a goal's cheer, a miss's kind groan, the praise after a success, the kicks
// and the music.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace soccer {

class SoccerSounds : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::ClipRef> goalSounds{};
    std::vector<engine::ClipRef> failSounds{};
    std::vector<engine::ClipRef> positiveFeedbackSounds{};
    std::vector<engine::ClipRef> kickSounds{};
    /// The ball on the frame; kept for the sound bank, no shot plays it.
    engine::ClipRef goalHitSound{};
    engine::ClipRef bgMusic{};
  };

  SoccerSounds() = default;
  explicit SoccerSounds(Settings s) : sounds(std::move(s)) {}

  Settings sounds;
};

}  // namespace soccer
