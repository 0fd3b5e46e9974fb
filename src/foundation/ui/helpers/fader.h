#pragma once
// Fades a thing in or out, or to half, over one second (the vet clinic's screen cover). The
// returned tween can be laid into a sequence.
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class RectTransform;
}

namespace foundation {

class Fader {
 public:
  enum class FadeSettings { Unfade = 0, Fade = 1, HalfTransparent = 2 };

  static constexpr float Duration = 1.0f;
  static constexpr float HalfTransparent = 0.5f;

  /// Every fade takes Duration, whatever `fadeTime` says. A thing that draws nothing gives an
  /// empty tween.
  static engine::Tween Fade(engine::Object& target, FadeSettings fadeToSettings, float fadeTime);
  static engine::Tween Fade(engine::RectTransform& target, FadeSettings fadeToSettings, float fadeTime);

  static float AlphaFor(FadeSettings s);
};

}  // namespace foundation
