#pragma once
// The tyre swing hanging from the big tree: a friend dropped on it swings for a while, and a tap
// on it plays its creak.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "characters/interactions/interaction.h"

namespace town {

class TireSwingInteraction : public Interaction {
 public:
  struct Settings {
    Interaction::Settings interaction{};
    /// The seat.
    engine::Ref<engine::Object> characterPosition{};
    engine::Ref<engine::AudioSource> audioSource{};
  };

  explicit TireSwingInteraction(Settings settings) : Interaction(std::move(settings.interaction)), settings_(std::move(settings)) {}

  bool Initiate(engine::Object& initiator) override;
  void StartInteraction(bool resume) override;
  void FinishInteraction() override;
  void CancelInteraction() override;
  void InteractionTimeout() override;
  void Click();

 private:
  void OnSceneStart() override;
  void ResetAnimators();

  Settings settings_;
  engine::Ref<engine::Animator> interactionAnimator{};
};

}  // namespace town
