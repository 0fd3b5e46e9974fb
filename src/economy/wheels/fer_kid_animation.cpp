/*
 * Drives the figure through its armature, each call doing nothing without one; the facing is kept
 * on the rig beside it, so a flip reverses whatever side the rig last held.
 */
#include "economy/wheels/fer_kid_animation.h"

#include "engine/animation/armature.h"
#include "engine/animation/rig.h"

namespace economy {

void FerKidAnimation::Drive() {
  if (engine::Armature* armature = settings.armature.get()) armature->Play(kWalkClip);
}

void FerKidAnimation::Stop() {
  if (engine::Armature* armature = settings.armature.get()) armature->CrossFade(kIdleClip, kFadeSeconds);
}

void FerKidAnimation::FlipXAnimation() {
  engine::Armature* armature = settings.armature.get();
  engine::Rig* rig = armature ? armature->Get<engine::Rig>() : nullptr;
  if (rig) rig->SetFacingLeft(!rig->facingLeft());
}

}  // namespace economy
