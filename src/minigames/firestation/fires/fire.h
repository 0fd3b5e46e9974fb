#pragma once
// One fire in a window of a burning building. Water from the hose fills its bar; a full bar puts
// it out, and it shrinks as the bar fills.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Armature;
class AudioSource;
class Collider;
class Image;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace firestation {

class Fire : public engine::Component {
 public:
  struct Settings {
    /// The bar that fills with water, 0 to 1; it hangs apart from the flame, which it must not scale.
    engine::Ref<engine::Image> progress{};
    /// The flame's picture, sent behind the building once the fire is out.
    engine::Ref<engine::SpriteRenderer> flame{};
    engine::Ref<engine::ParticleEmitter> smoke{};
  };
  static constexpr float kFillStep = 0.04f;
  static constexpr float kFillStepSeconds = 0.1f;
  /// Below this the flame no longer follows the bar (a last small flicker until it goes).
  static constexpr float kSmallestFollowedScale = 0.35f;
  static constexpr float kGoneSeconds = 5.0f;
  static constexpr float kVolume = 0.4f;

  Fire() = default;
  explicit Fire(Settings s) : settings(std::move(s)) {}

  void StartExtictionFire();
  engine::Routine ExtinctionFire();
  void InitFireSound();
  bool burning() const { return settings.progress.alive(); }
  float fill() const;

  engine::Event<> OnFireExtinguished;

 private:
  void OnSceneStart() override;
  void Tick() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  engine::Object* Holder() const;

  Settings settings;
  engine::Ref<engine::AudioSource> audioSource{};
  engine::RoutineHandle tween{};
};

}  // namespace firestation
