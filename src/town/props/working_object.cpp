/*
 * Plays one act, an animator trigger plus an optional sound, from two sources: pointer clicks,
 * which are also logged, and a routine begun on activation that waits a random time and then
 * loops.
 */
#include "town/props/working_object.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "foundation/services/analytics_logger.h"

namespace town {

void WorkingObject::OnSceneStart() {
  animator_ = Get<engine::Animator>();
  if (!settings.audioSource) settings.audioSource = object().GetInChildren<engine::AudioSource>(true);
  // Pointer clicks need something to land on.
  if (!Get<engine::Collider>() && !Get<engine::Collider3D>()) object().Add<engine::BoxCollider3D>();
}

void WorkingObject::OnActivated() { StartRoutine(StartPlayingInIntervals()); }

void WorkingObject::PointerClicked() {
  Act();
  foundation::AnalyticsLogger::LogEvent(kAnalyticsEvent, "clicked", object().name());
}

void WorkingObject::Act() {
  if (animator_) animator_->SetTrigger(kActionTrigger);
  if (!settings.clip.empty() && settings.audioSource) settings.audioSource->PlayOneShot(settings.clip);
}

engine::Routine WorkingObject::StartPlayingInIntervals() {
  co_await engine::Seconds{engine::Rand().Range(kFirstWaitMin, kFirstWaitMax)};
  StartRoutine(RunAtInterval());
}

engine::Routine WorkingObject::RunAtInterval() {
  // A later activation ends here, so two loops never act at once.
  if (playingIntervally) co_return;
  playingIntervally = true;
  while (true) {
    // The interval passes before the first act too: with the default 30 seconds it comes 31 to 40
    // seconds after activation.
    co_await engine::Seconds{settings.interval};
    Act();
  }
}

}  // namespace town
