#include "minigames/framework/animation/character_animator.h"

#include "engine/animation/armature.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_group.h"

namespace minigames {

void CharacterAnimator::InitAnimations() {
  FlipX(false);
  // A character drawn for one facing only may have no skeleton for the other, or none at all when
  // it plays on an armature.
  engine::Armature* view = settings.skeletonAnimation.get();
  if (!view || listened.get() == view) return;
  listened = *view;
  view->OnComplete.Add(*this, [this](const std::string& clip) { OnClipEnded(clip); });
}

void CharacterAnimator::FlipX(bool x) {
  // Either facing's view may be missing (see InitAnimations).
  for (auto* view : {settings.leftView.get(), settings.rightView.get()}) {
    if (view) view->SetEnabled(false);
  }
  engine::Component* shown = x ? settings.leftView.get() : settings.rightView.get();
  settings.skeletonAnimation = x ? settings.leftViewSkeleton : settings.rightViewSkeleton;
  prefix = x ? settings.leftPrefix : settings.rightPrefix;
  if (shown) shown->SetEnabled(true);
}

void CharacterAnimator::PlayAnimationByType(FarmAnimation animation, bool looping) {
  for (const AnimationState& row : settings.animations) {
    if (row.farmAnimation != animation) continue;
    PlayAnimationByName(row.animationName, looping);
    return;
  }
}

void CharacterAnimator::PlayAnimationByName(const std::string& name, bool looping) {
  if (settings.animationType == AnimationType::Skeletal) {
    // The facing shown may have no skeleton (see InitAnimations).
    if (engine::Armature* view = settings.skeletonAnimation.get()) view->Play(prefix + name, looping ? 0 : 1);
    return;
  }
  // The armature's count reads the other way round: a looping request plays once, a single one
  // as often as the clip itself says.
  if (engine::Armature* armature = settings.armature.get()) armature->Play(name, looping ? 1 : -1);
}

void CharacterAnimator::StopAnimation() {
  if (settings.animationType != AnimationType::Armature) return;
  if (engine::Armature* armature = settings.armature.get()) armature->Stop();
}

void CharacterAnimator::SetLayer(int layer) {
  if (settings.animationType != AnimationType::Skeletal) return;
  engine::Armature* view = settings.skeletonAnimation.get();
  if (!view) return;
  if (auto* group = view->Get<engine::SortingGroup>()) {
    group->SetSortingOrder(layer);
  } else if (auto* drawn = view->Get<engine::Drawable>()) {
    drawn->SetSortingOrder(layer);
  }
}

void CharacterAnimator::OnClipEnded(const std::string& clip) {
  for (const AnimationState& row : settings.animations) {
    if (row.animationName == prefix + clip || row.animationName == clip) {
      HandleCompleteAnimation(row.farmAnimation);
      return;
    }
  }
}

}  // namespace minigames
