/*
 * Carries a patch under the pointer, lays it on a dent and lets paint wear it away. Tick moves the
 * patch while it is held; DropPatchToDent ends that, settles it by tweens and then fixes the dent.
 * From there contact with Paint starts and stops the Fade routine, which announces the finished
 * patch and destroys it. PatchUIItem ties the card in the strip to the patch it gave out.
 */
#include "minigames/garage/body/patch_item.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/garage/body/spray.h"
#include "minigames/garage/complete_particle.h"
#include "minigames/garage/garage.h"

namespace garage {

void PatchItem::OnCreated() {
  if (auto* sprite = Get<engine::SpriteRenderer>()) spriteRenderer = *sprite;
  if (auto* box = Get<engine::BoxCollider2D>()) boxCollider2D = *box;
}

void PatchItem::Tick() {
  if (!move) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec2 pointer = engine::Input::PointerPosition();
  // On the plane of the car, however far the camera stands back.
  glm::vec3 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, -camera->transform().position().z});
  transform().SetPosition({at.x, at.y, 0.0f});
}

void PatchItem::DropPatchToDent(Dent& dent) {
  // Cleared before FixedDent is raised: that event destroys the card, and the card's OnDestroyed
  // takes along a patch that is still following.
  move = false;
  FixedDent();
  spriteRenderer->SetSortingOrder(kPlacedOrder);
  Garage::PlaySound("ItemPlaced");
  engine::Ref<PatchItem> self = *this;
  engine::Ref<Dent> target = dent;
  // The goal is the local origin, so the patch must already be a child of the place it is to lie
  // on.
  engine::tween::LocalMoveTo(transform(), glm::vec3(0.0f), kMoveSeconds).Owner(object());
  // The turn starts when the scaling ends, so the dent is fixed about a second after the drop: 0.8
  // for the scale and 0.2 for the turn.
  engine::tween::ScaleTo(transform(), glm::vec3(1.0f), kScaleSeconds).Owner(object()).OnComplete([self, target] {
    if (!self) return;
    engine::tween::LocalRotateTo(self->transform(), glm::vec3(0.0f), kTurnSeconds).Owner(self->object()).OnComplete([self, target] {
      Garage::PlaySound("Correct");
      // The dent goes with its car, which may leave during the turn.
      if (Dent* d = target.get()) d->Fix();
      if (self && self->boxCollider2D) self->boxCollider2D->SetTrigger(true);
    });
  });
}

void PatchItem::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().Get<Paint>() || clean || move) return;
  // One puff at a time: a second paint contact does not make it fade twice as fast.
  if (routine) StopRoutine(routine);
  routine = StartRoutine(Fade());
}

void PatchItem::OnTriggerExit(engine::Collider& other) {
  if (!other.object().Get<Paint>()) return;
  if (routine) StopRoutine(routine);
  // The alpha reached so far stays on the sprite, so the next contact goes on from there.
  routine = {};
}

engine::Routine PatchItem::Fade() {
  engine::SpriteRenderer* sprite = spriteRenderer.get();
  while (sprite && sprite->color().a > 0.0f) {
    engine::Color c = sprite->color();
    c.a = std::max(0.0f, c.a - kFadeStep);
    sprite->SetColor(c);
    co_await engine::Seconds{kFadeSeconds};
  }
  if (clean) co_return;
  // Set before the event, so a listener that asks isClean() already gets true.
  clean = true;
  routine = {};
  CompletePaintingPatch();
  if (settings.completeParticle) {
    engine::Object* parent = object().parent();
    CompleteParticle& particle = settings.completeParticle(parent ? *parent : object());
    particle.transform().SetPosition(transform().position());
    particle.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    particle.Play();
  }
  object().Destroy();
}

void PatchUIItem::OnCreated() {
  auto* patch = dynamic_cast<PatchItem*>(spriteItem());
  if (!patch) return;
  // The patch takes its shape from the card.
  patch->SetPatchType(patchType);
  patch->FixedDent.Add(*this, [this] { HandleFixedDent(); });
}

void PatchUIItem::OnDestroyed() {
  // A patch still in the hand goes with its card; one laid on a dent stays there.
  auto* patch = dynamic_cast<PatchItem*>(spriteItem());
  if (patch && patch->following()) patch->object().Destroy();
}

}  // namespace garage
