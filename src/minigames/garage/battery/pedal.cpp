/*
 * Turns a press into one charge, reported only when the pedal's second is over, with state barring
 * further presses meanwhile.
 */
#include "minigames/garage/battery/pedal.h"

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void Pedal::OnActivated() {
  if (!animator)
    if (auto* a = Get<engine::Animator>()) animator = *a;
}

void Pedal::MousePressed() {
  if (state != PedalState::Active) return;
  Garage::PlaySound("GassCharging");
  SetState(PedalState::Pressed);
  animator->SetTrigger(kPressTrigger);
  PlayAnimation(kPowerAnimation, false);
  CallbackPress();
}

void Pedal::CallbackPress() {
  CallLater(*this, kPressSeconds, [this] {
    // Active comes before the event because a listener may answer the last charge with Complete;
    // the other way round, Active would overwrite it and reopen the pedal.
    SetState(PedalState::Active);
    Pressed();
  });
}

void Pedal::PlayAnimation(const std::string& name, bool looping) {
  settings.armature->Play(name, looping ? -1 : 1);
}

}  // namespace garage
