/*
 * Runs an operation on the animated object when a clip event carries that operation's name. Events
 * arrive from an Animator, an Armature or both, and speed and enabling are applied to whichever of
 * them the object has. Several operations also raise onComplete, which is how other code learns
 * that a clip has reached its moment.
 */
#include "minigames/framework/animation/animation_controller.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace minigames {

void AnimationController::OnCreated() {
  if (auto* animator = Get<engine::Animator>()) animator->OnEvent.Add(*this, [this](const engine::ClipEvent& e) { OnClipEvent(e); });
  if (auto* armature = Get<engine::Armature>()) armature->OnEvent.Add(*this, [this](const engine::ClipEvent& e) { OnClipEvent(e); });
}

// The match is exact and case-sensitive, so renaming an event in a clip silently disconnects it;
// names not listed here are ignored.
void AnimationController::OnClipEvent(const engine::ClipEvent& e) {
  if (e.name == "Stopper") Stopper();
  else if (e.name == "DeActivator") DeActivator();
  else if (e.name == "LoadGameScene") LoadGameScene();
  else if (e.name == "onCompleteEvent") onCompleteEvent();
  else if (e.name == "DestroyParent") DestroyParent();
  else if (e.name == "PlaySound") PlaySound();
  else if (e.name == "Freeze") Freeze();
  else if (e.name == "UnFreeze") UnFreeze();
  else if (e.name == "DisablerAndChildCleaner") DisablerAndChildCleaner();
  else if (e.name == "ChildDisabler") ChildDisabler();
  else if (e.name == "Destroyer") Destroyer();
}

// An object may be animated by a state machine or by named clips; both answer the same way.
void AnimationController::SetSpeed(float speed) {
  if (auto* animator = Get<engine::Animator>()) animator->SetSpeed(speed);
  if (auto* armature = Get<engine::Armature>()) armature->SetSpeed(speed);
}

void AnimationController::EnableAnimation(bool enabled) {
  if (auto* animator = Get<engine::Animator>()) animator->SetEnabled(enabled);
  if (auto* armature = Get<engine::Armature>()) armature->SetEnabled(enabled);
}

// Listeners are told first, so a speed they set is put back to 1 afterwards. The reset keeps an
// animation that is enabled again later from starting frozen or at an odd pace.
void AnimationController::Stopper() {
  onComplete();
  if (auto* animator = Get<engine::Animator>(); animator && animator->speed() != 1.0f) animator->SetSpeed(1.0f);
  if (auto* armature = Get<engine::Armature>(); armature && armature->speed() != 1.0f) armature->SetSpeed(1.0f);
  if (name() != "PlayButton") EnableAnimation(false);
}

// The listeners run while the object is still active and its animation enabled.
void AnimationController::DeActivator() {
  onComplete();
  EnableAnimation(false);
  object().SetActive(false);
}

void AnimationController::LoadGameScene() { engine::LoadScene(kGameScene); }

void AnimationController::onCompleteEvent() { onComplete(); }

// An object without a parent is left alone.
void AnimationController::DestroyParent() {
  if (auto* parent = object().parent()) parent->Destroy();
}

void AnimationController::PlaySound() {
  if (auto* source = Get<engine::AudioSource>()) source->Play();
}

// With dontFreeze set only the hold is skipped; the listeners are told all the same, so code
// waiting for this moment still goes on.
void AnimationController::Freeze() {
  if (!dontFreeze) SetSpeed(0.0f);
  onComplete();
}

// Under dontFreeze the speed is not touched here either, so a pace other than 1 survives the
// event.
void AnimationController::UnFreeze() {
  if (!dontFreeze) SetSpeed(1.0f);
}

void AnimationController::DisablerAndChildCleaner() {
  for (size_t i = 0; i < object().childCount(); ++i) object().child(i).Destroy();
  object().SetActive(false);
}

// Only the direct children are switched off; the object itself stays active.
void AnimationController::ChildDisabler() {
  for (size_t i = 0; i < object().childCount(); ++i) object().child(i).SetActive(false);
}

void AnimationController::Destroyer() { object().Destroy(); }

}  // namespace minigames
