/*
 * Listens to the animator and the armature on its own object and turns their clip events into
 * playSoundEvent and specialEvent; clip events with other names are ignored.
 */
#include "characters/views/character_animator_events.h"

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"

namespace characters {

void CharacterAnimatorEvents::OnCreated() {
  if (auto* animator = Get<engine::Animator>()) animator->OnEvent.Add(*this, [this](const engine::ClipEvent& e) { OnClipEvent(e); });
  if (auto* armature = Get<engine::Armature>()) armature->OnEvent.Add(*this, [this](const engine::ClipEvent& e) { OnClipEvent(e); });
}

void CharacterAnimatorEvents::OnClipEvent(const engine::ClipEvent& e) {
  if (e.name == "PlaySound") PlaySound(e.stringValue);
  // The number is cast as it stands, so 3 arrives as Water_Plant; renumbering EventName would
  // change what existing clips mean.
  if (e.name == "SpecialEvent") SpecialEvent(static_cast<EventName>(e.intValue));
}

void CharacterAnimatorEvents::PlaySound(const std::string& clip) { playSoundEvent(clip); }

void CharacterAnimatorEvents::SpecialEvent(EventName eventName) { specialEvent(eventName); }

}  // namespace characters
