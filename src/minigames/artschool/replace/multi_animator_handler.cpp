/*
 * Keeps one of four views active and remembers that view's animator, and passes on a touch only
 * when the collider bears the teacher's name.
 */
#include "minigames/artschool/replace/multi_animator_handler.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "minigames/artschool/teacher/art_teacher.h"

namespace artschool {

// Only `sides` is moved from, so the other fields of `s` are still intact when the members copy
// them.
MultiAnimatorHandler::MultiAnimatorHandler(Settings s)
    : minigames::CharacterAnimator(std::move(s.sides)),
      placeHolder(s.placeHolder),
      backView(s.backView),
      frontView(s.frontView),
      leftView(s.leftView),
      rightView(s.rightView) {}

engine::Object* MultiAnimatorHandler::ViewObject(View view) const {
  switch (view) {
    case View::Back: return backView.get();
    case View::Front: return frontView.get();
    case View::Left: return leftView.get();
    case View::Right: return rightView.get();
  }
  return nullptr;
}

void MultiAnimatorHandler::DisableAll() {
  for (View v : {View::Back, View::Front, View::Left, View::Right})
    if (engine::Object* o = ViewObject(v)) o->SetActive(false);
}

// If the chosen view has no object, everything stays hidden and animator() still returns the one
// from the view shown before.
void MultiAnimatorHandler::currentView(View view) {
  DisableAll();
  engine::Object* shown = ViewObject(view);
  if (!shown) return;
  shown->SetActive(true);
  // The animator may sit on the view itself or on a child; the view's own is preferred.
  engine::Animator* a = shown->Get<engine::Animator>();
  if (!a) a = shown->GetInChildren<engine::Animator>(true);
  shownAnimator = a;
}

void MultiAnimatorHandler::OnTriggerEnter(engine::Collider& other) { TriggerEntered(other); }

void MultiAnimatorHandler::TriggerEntered(engine::Collider& other) {
  if (other.name() == ArtTeacher::kColliderName) OnTriggerEntered();
}

}  // namespace artschool
