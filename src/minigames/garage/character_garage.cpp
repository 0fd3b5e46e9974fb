/*
 * Plays the friend's garage animations by setting triggers on the animator.
 */
#include "minigames/garage/character_garage.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace garage {

void CharacterGarage::SetWriteState() {
  // CollectCoins hides the friend when the door closes, so it is shown again before the trigger is
  // set.
  if (!object().activeSelf()) object().SetActive(true);
  PlayAnimation(settings.writingAnimation);
}

void CharacterGarage::PlayAnimation(const std::string& animation) {
  settings.animator->SetTrigger(animation);
}

void DabbitCharacterGarage::PutTheHelmet() {
  PlayAnimation(dabbit.putHelmetAnimation);
  for (auto& hat : dabbit.otherHats)
    hat->SetActive(false);
}

void DabbitCharacterGarage::GetTrophy() {
  // With no trophy animations there is no valid index to draw.
  if (dabbit.getTrophyAnimations.empty()) return;
  int pick = engine::Engine::Current().random().Range(0, static_cast<int>(dabbit.getTrophyAnimations.size()));
  PlayAnimation(dabbit.getTrophyAnimations[static_cast<size_t>(pick)]);
}

void DabbitCharacterGarage::AnimationStopper() {
  // Switching the animator off holds the friend in the current pose.
  settings.animator->SetEnabled(false);
}

}  // namespace garage
