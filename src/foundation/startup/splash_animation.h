#pragma once
// Our logo on the splash: the letters come in from the right, the first hopping three times with a
// puff at each landing and the others gliding in after it; then the mascot winks, the caption and
// our studio's emblem fade in, and the animation says it is done.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace foundation {

class SplashAnimation : public engine::Component {
 public:
  static constexpr float FIRST_LETTER_JUMP_STEPS_COUNT = 3.0f;
  /// How long the first letter's hops would take at the nominal jump; the real jump is fitted to
  /// the letter's height and scaled to this pace.
  static constexpr float FIRST_LETTER_ANIMATION_TIME_SEC = 2.0f;

  struct Settings {
    /// Left to right; the first carries a body over a ground and hops.
    std::vector<engine::Ref<engine::Object>> letters{};
    /// The mascot, and its winking face laid over it.
    engine::Ref<engine::SpriteRenderer> tigerImage{};
    engine::Ref<engine::SpriteRenderer> tigerWinkImage{};
    /// The caption under the word, and our studio's emblem.
    engine::Ref<engine::SpriteRenderer> presentsImage{};
    engine::Ref<engine::SpriteRenderer> BriskoImage{};
    engine::Ref<engine::AudioSource> winkSound{};
    engine::Ref<engine::ParticleEmitter> jumpParticleSystem{};
  };

  explicit SplashAnimation(Settings settings) : settings(std::move(settings)) {}

  engine::Event<> onAnimationComplete;

  /// How far the letters travel: from the first letter's left edge to the right of the view.
  float cameraWidth() const { return travel; }
  float jumpsCounter() const { return jumps; }
  glm::vec2 jumpVelocity() const { return velocity; }
  /// Seconds between the first letter's jumps.
  float jumpPeriod() const { return period; }

 private:
  void OnSceneStart() override;
  /// Lands the previous hop with a puff and starts the next; false once the hops are over.
  bool Jump();
  engine::Routine Hops();
  engine::Routine Letters();
  void FadeIn(const engine::Ref<engine::SpriteRenderer>& picture, float seconds);
  static void SetAlpha(const engine::Ref<engine::SpriteRenderer>& picture, float alpha);

  Settings settings;
  float travel = 0.0f;
  float jumps = 0.0f;
  glm::vec2 velocity{0.0f};
  float period = 0.0f;
  std::vector<glm::vec3> homes;
};

}  // namespace foundation
