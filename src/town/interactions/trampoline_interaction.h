#pragma once
// A thing a friend plays on for a while: the trampoline, the slide, the hydrant, the apple tree,
// the shadow lamp, the puff. It swells as the friend is dropped, holds the friend in its seat
// playing the animation the thing asks for, and lets go when its time is up. A tap plays its sound.
#include "characters/views/enums_for_animators.h"
#include "foundation/ui/i_clicable.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "characters/interactions/interaction.h"

namespace town {

class TrampolineInteraction : public Interaction, public foundation::IClicable {
 public:
  struct Settings {
    Interaction::Settings interaction{};
    /// The seat; the thing's own place when none.
    engine::Ref<engine::Object> characterPosition{};
    engine::Ref<engine::AudioSource> audioSource{};
    /// The friend's animation while seated; 0 for none.
    int interactionId = 0;
    /// What swells under the friend; the thing itself when none.
    engine::Ref<engine::Object> objectToScale{};
    /// The thing's own animator when none.
    engine::Ref<engine::Animator> trampolineAnimator{};
  };

  explicit TrampolineInteraction(Settings settings);

  bool Initiate(engine::Object& initiator) override;
  void StartInteraction(bool resume) override;
  void FinishInteraction() override;
  void CancelInteraction() override;
  void InteractionTimeout() override;
  void Click() override;
  /// The bounce's sound, on the animation's beat.
  void PlayJumpSound();

  int interactionId() const { return settings_.interactionId; }

 protected:
  engine::AudioSource* audioSource() const;
  /// The thing's animator and the friend's view back to rest.
  void ResetAnimators();

 private:
  Settings settings_;
};

}  // namespace town
