/*
 * Applies each change at once to the armature or, without one, to the animator. isDriving records
 * the last call even when the car has neither.
 */
#include "town/traffic/car_animation.h"

#include <cmath>

#include "engine/animation/rig.h"

namespace town {

void CarAnimation::FlipXAnimation(bool state) {
  if (auto* armature = settings.armatureComponent.get()) {
    if (auto* rig = armature->Get<engine::Rig>()) {
      rig->SetFacingLeft(state);
      return;
    }
  }
  glm::vec3 s = transform().localScale();
  // Taking the absolute value first makes repeated calls harmless: a scale of -1.2 stays -1.2 when
  // mirrored again and becomes 1.2 when turned back.
  transform().SetLocalScale({(state ? -1.0f : 1.0f) * std::abs(s.x), s.y, 1.0f});
}

void CarAnimation::Drive() {
  isDriving = true;
  if (auto* armature = settings.armatureComponent.get()) {
    armature->Play(kDriveClip, 0);
  } else if (auto* animator = settings.animator.get()) {
    animator->SetBool("drive", true);
    animator->SetFloat("Speed", 1.0f);
  }
}

void CarAnimation::Stop() {
  isDriving = false;
  if (auto* armature = settings.armatureComponent.get()) {
    armature->CrossFade(kIdleClip, kIdleFade, 0);
  } else if (auto* animator = settings.animator.get()) {
    animator->SetBool("drive", false);
    animator->SetFloat("Speed", 0.0f);
  }
}

}  // namespace town
