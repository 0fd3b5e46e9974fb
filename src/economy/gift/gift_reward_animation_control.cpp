#include "economy/gift/gift_reward_animation_control.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig_data.h"

namespace economy {

void GiftRewardAnimationControl::OnCreated() {
  if (auto* animator = Get<engine::Animator>()) {
    animator->OnEvent.Add(*this, [this](const engine::ClipEvent& e) { OnClipEvent(e); });
  }
}

void GiftRewardAnimationControl::OnActivated() {
  // Shown again for another opening: it rises anew, even if the last gift's pile stopped it.
  if (auto* animator = Get<engine::Animator>()) {
    animator->SetEnabled(true);
    if (animator->HasState(kRevealState)) animator->Play(kRevealState);
  }
}

void GiftRewardAnimationControl::OnClipEvent(const engine::ClipEvent& clipEvent) {
  if (clipEvent.name == "RewardReached") RewardReached();
  if (clipEvent.name == "OnGiftExitBox") OnGiftExitBox();
}

void GiftRewardAnimationControl::RewardReached() { OnRewardReached(); }
void GiftRewardAnimationControl::OnGiftExitBox() { OnGiftExit(); }

}  // namespace economy
