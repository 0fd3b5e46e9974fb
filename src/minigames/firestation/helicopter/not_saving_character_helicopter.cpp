/*
 * Takes a stranded friend from waiting, through the climb, to the shore. An accepted tap raises
 * MoveToObject, whose listener here runs GoUp; that ends the calls for help and plays the climb
 * after a delay. GoToSafetyPoint later wakes the stopped animator and seats the friend under a new
 * parent.
 */
#include "minigames/firestation/helicopter/not_saving_character_helicopter.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "minigames/firestation/firestation_runner.h"

namespace firestation {

void NotSavingCharacterHelicopter::OnSceneStart() {
  MoveToObject.Add(*this, [this](float) { GoUp(); });
  float first = engine::Rand().Range(0.0f, kFirstCallWithin);
  engine::tween::DelayedCall(first, [this] { StartRoutine(HelpMe()); });
}

void NotSavingCharacterHelicopter::InitCharacter(const CharacterLook& pref) {
  engine::Object& view = scene().Instantiate(pref.look, pref.name, &object());
  view.transform().SetPosition(transform().position());
  look = view.GetInChildren<engine::Animator>(true);
  if (!look || settings.animations.empty()) return;
  int i = engine::Rand().Range(0, static_cast<int>(settings.animations.size()));
  look->Play(settings.animations[static_cast<size_t>(i)], 1.0f);
}

// The flag is tested again after every wait, so a tap during a gap ends the loop before another
// call sounds.
engine::Routine NotSavingCharacterHelicopter::HelpMe() {
  while (!isSaved) {
    FirestationRunner::PlaySound("HelpMe", 0.0f, false);
    co_await engine::Seconds(engine::Rand().Range(kCallGapFrom, kCallGapBelow));
  }
}

void NotSavingCharacterHelicopter::Pressed() {
  if (avariable) InteractableObject::Pressed();
}

void NotSavingCharacterHelicopter::GoUp() {
  isSaved = true;
  if (!look) return;
  // The climb trigger comes at 2.0 seconds and the animator stops at 2.1, which freezes the pose.
  // Each callback holds its own Ref and tests it, as the view may be gone by then.
  engine::Ref<engine::Animator> animator = look;
  engine::tween::DelayedCall(kClimbAfter, [animator] {
    if (!animator) return;
    animator->SetTrigger("GoUp");
    FirestationRunner::PlaySound("CharacterSaved", 0.0f, false);
    engine::tween::DelayedCall(kHoldPoseAfter, [animator] {
      if (animator) animator->SetEnabled(false);
    });
  });
}

void NotSavingCharacterHelicopter::GoToSafetyPoint(engine::Object& parent) {
  // A draw from 0 to 2 that lands at or below 1 mirrors the look, so about half the friends are
  // flipped.
  if (look && engine::Rand().Range(0.0f, 2.0f) <= 1.0f) {
    glm::vec3 s = look->transform().localScale();
    look->transform().SetLocalScale({-s.x, s.y, s.z});
  }
  avariable = false;
  // GoUp left the animator switched off; it has to run again before the Happy trigger below.
  if (look) look->SetEnabled(true);
  object().SetActive(true);
  object().SetParent(&parent);
  transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (look) look->SetTrigger("Happy");
  FirestationRunner::PlaySound("Thanking", 0.0f, false);
}

void NotSavingCharacterHelicopter::MoveToLadder(float x) {
  engine::log::Info("x: {}", x);
  engine::Ref<engine::Animator> animator = look;
  engine::tween::MoveX(transform(), x, 0.5f).OnComplete([animator] {
    if (animator) animator->SetTrigger("GoUp");
  });
}

}  // namespace firestation
