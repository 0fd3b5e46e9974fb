/*
 * Turns a press, drag and release into one finished cut, and repeats that for each entry of
 * cutDatas. Drags nudge the cutter, the release starts a tween to the target, and CutEnded reports
 * the cut, then sets up the next or finishes. The index next picks the cut data, guide and arrow,
 * and moves on only when the tween ends.
 */
#include "minigames/pizzeria/cutting/cutter_object.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/particle_emitter.h"
#include "foundation/audio/audio_service.h"
#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

void CutterObject::ShowChild(engine::Object* group, int index, bool shown) {
  if (!group) return;
  group->SetActive(shown);
  for (size_t i = 0; i < group->childCount(); ++i) group->child(i).SetActive(static_cast<int>(i) == index);
  if (auto* a = group->Get<engine::Animator>()) a->SetInt("State", index);
}

void CutterObject::OnActivated() {
  if (next < static_cast<int>(settings.cutDatas.size())) SetCutData(settings.cutDatas[static_cast<size_t>(next)]);
}

// The cutter and guide keep their own depth; target is stored whole, in local space, for the tween
// on release.
void CutterObject::SetCutData(const CutData& cutData) {
  transform().SetLocalPosition({cutData.position.x, cutData.position.y, transform().localPosition().z});
  if (auto* g = settings.guide.get()) {
    glm::vec3 at = g->transform().localPosition();
    g->transform().SetLocalPosition({cutData.position.x, cutData.position.y, at.z});
  }
  target = cutData.target;
  ShowChild(settings.guide.get(), next, true);
}

void CutterObject::OnPointerDown(engine::PointerEventData&) { ShowChild(settings.arrows.get(), next, true); }

void CutterObject::OnDrag(engine::PointerEventData&) {
  if (isCutting || next >= static_cast<int>(settings.cutDatas.size())) return;
  glm::vec3 at = transform().position();
  // Checked in world space before the step. Each drag event adds direction times 0.01, however far
  // the finger went.
  if (at.y < settings.maxValueY && at.x > settings.maxValueX) {
    transform().Translate(settings.cutDatas[static_cast<size_t>(next)].direction * kDragStep);
  }
}

void CutterObject::OnPointerUp(engine::PointerEventData&) {
  if (auto* a = settings.arrows.get()) a->SetActive(false);
  if (auto* g = settings.guide.get()) g->SetActive(false);
  // A release while the blade runs must not start a second tween, or CutEnded would run twice and
  // skip a cut.
  if (isCutting || next >= static_cast<int>(settings.cutDatas.size())) return;
  isCutting = true;
  if (soundController && settings.cutSound) soundController->PlaySound(settings.cutSound);
  Pizza::PlaySound("cut");
  if (auto* blade = settings.animatorBlade.get()) blade->SetBool("cutter", true);
  if (auto* fx = settings.cutParticleSystem.get()) {
    fx->object().SetActive(true);
    fx->Burst(20);
  }
  engine::tween::LocalMoveTo(transform(), target, kCutSeconds).OnComplete([this] { CutEnded(); });
}

void CutterObject::CutEnded() {
  // Raised before next grows, so with four cuts the listeners get 0, 1, 2 and 3.
  Cut(next);
  isCutting = false;
  ++next;
  if (soundController) soundController->StopSound();
  if (auto* blade = settings.animatorBlade.get()) blade->SetBool("cutter", false);
  if (next == static_cast<int>(settings.cutDatas.size())) {
    engine::log::Debug("Hide");
    complete();
    object().SetActive(false);
  } else {
    SetCutData(settings.cutDatas[static_cast<size_t>(next)]);
  }
}

}  // namespace pizzeria
