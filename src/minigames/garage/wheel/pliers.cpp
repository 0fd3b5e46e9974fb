/*
 * Turns contacts of the jaws into events, and those events into the pliers' sprite, sound and
 * state. A touched nail hole moves the pliers to TakeNail; the bin brings them back to Ready and
 * starts the nail's flight, whose landing is passed on through OnDropNail. Meanwhile LateTick
 * carries the pliers with the pointer for as long as isGrabbed is set.
 */
#include "minigames/garage/wheel/pliers.h"

#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/trash_bin.h"
#include "minigames/garage/wheel/fix_wheel.h"

namespace garage {

// Replaces the base filter, because the jaws must notice the bin as well as the holes.
void PliersNailDetect::OnTriggerEnter(engine::Collider& other) {
  if (auto* hole = other.object().Get<NailHole>()) {
    if (!isTakeNail) TriggeredNailHandler(*hole);
    return;
  }
  // isTakeNail stays true while the nail flies, so trigerredBin is what stops a second throw if
  // the jaws touch the bin again.
  if (auto* bin = other.object().Get<TrashBin>(); bin && isTakeNail && !trigerredBin) TriggeredTrashBin(*bin);
}

void PliersNailDetect::TriggeredNailHandler(NailHole& nail) {
  OnTriggeredNail();
  nail.HideNail();
  isTakeNail = true;
}

void PliersNailDetect::TriggeredTrashBin(TrashBin& bin) {
  trigerredBin = true;
  OnTriggeredTrashBin();
  engine::Object& flying = *settings.nailForAnimation;
  flying.SetActive(true);
  flying.transform().SetPosition(transform().position());
  engine::tween::MoveTo(flying.transform(), bin.transform().position(), kThrowSeconds).Owner(object()).OnComplete([this] {
    // Listeners run before the flags clear, so holdsNail() is still true for them.
    OnDroppedNail();
    isTakeNail = false;
    trigerredBin = false;
    settings.nailForAnimation->SetActive(false);
  });
}

void Pliers::ChangeState(PliersState state) {
  // A state with no entry keeps the old sprite but still takes effect below.
  for (const auto& entry : settings.pliersStates) {
    if (entry.State != state) continue;
    settings.pliersSpriteRenderer->SetSprite(entry.Sprite);
    break;
  }
  currentState = state;
  settings.pliersNailDetect->SetEnabled(state == PliersState::Ready);
}

void Pliers::PointerPressed() {
  // A nail in the jaws outlasts letting go and grabbing again: TakeNail is left alone here and in
  // PointerReleased.
  if (currentState != PliersState::TakeNail) ChangeState(PliersState::Ready);
  mousePosition = GetMousePosition();
  isGrabbed = true;
  // Pliers at x 2.0 grabbed at x 1.5 keep an offset of 0.5, so they don't jump to the finger. The
  // pointer's z is 0, so the offset also preserves their depth.
  grabbedOffset = transform().position() - mousePosition;
  OnPliersTaken();
}

void Pliers::PointerReleased() {
  isGrabbed = false;
  if (currentState != PliersState::TakeNail) ChangeState(PliersState::Closed);
  OnPliersDropped();
}

void Pliers::LateTick() {
  if (!isGrabbed) return;
  // The pliers answer the release of whichever press took them, the hand's button included.
  if (engine::Input::MouseButtonUp()) {
    PointerReleased();
    return;
  }
  transform().SetPosition(mousePosition + grabbedOffset);
  mousePosition = GetMousePosition();
}

glm::vec3 Pliers::GetMousePosition() const {
  engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
  if (!camera) return glm::vec3(0.0f);
  glm::vec2 screen = engine::Input::PointerPosition();
  glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return {world.x, world.y, 0.0f};
}

void Pliers::InitEvents() {
  PliersNailDetect& detect = *settings.pliersNailDetect;
  detect.OnTriggeredNail.Add(*this, [this] {
    Garage::PlaySound("RemovingNails");
    ChangeState(PliersState::TakeNail);
  });
  detect.OnTriggeredTrashBin.Add(*this, [this] {
    Garage::PlaySound("NailsToGarbage");
    ChangeState(PliersState::Ready);
  });
  detect.OnDroppedNail.Add(*this, [this] { OnDropNail(); });
}

void Pliers::Init() {
  mainCamera = engine::Camera::main();
  InitEvents();
}

void Pliers::ShowPliers() {
  Init();
  mousePosition = GetMousePosition();
  // Placed under the pointer first, so that PointerPressed works out an offset of zero.
  transform().SetPosition(mousePosition);
  object().SetActive(true);
  PointerPressed();
}

void Pliers::HidePliers() {
  isGrabbed = false;
  if (currentState != PliersState::TakeNail) ChangeState(PliersState::Closed);
  OnPliersDropped();
  object().SetActive(false);
}

}  // namespace garage
