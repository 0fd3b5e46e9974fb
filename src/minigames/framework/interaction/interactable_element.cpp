/*
 * Lets a pointer carry an object and settles it on a target. Handlers call Remember before
 * anything else, because GetPosition and CheckTarget read m_PointerEventData instead of taking the
 * event. A Drag item is tested against its target on each move, a Drop item when the drag ends
 * during a glide. Releasing the pointer can start that glide, and the tween id tells the other
 * methods about it. Raycast joins interface hits, which need Init, with those of an optional world
 * picker.
 */
#include "minigames/framework/interaction/interactable_element.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "foundation/audio/audio_service.h"

namespace minigames {

InteractableElement::InteractableElement(Settings s) : config(std::move(s)) {}

void InteractableElement::Init(engine::Canvas& raycaster, engine::InputSystem& eventSystem, PositionType positionType) {
  m_Raycaster = raycaster;
  m_EventSystem = eventSystem;
  _positionType = positionType;
}

void InteractableElement::OnSceneStart() {
  _startPosition = transform().position();
  if (auto* group = Get<engine::SortingGroup>()) sortingGroup = *group;
  if (auto* box = Get<engine::BoxCollider2D>()) boxCollider2D = *box;
}

// OnSceneStart finds the collider, so call this after it; otherwise the picture is switched
// instead.
void InteractableElement::SetInteractable(bool state) {
  if (boxCollider2D) {
    boxCollider2D->SetEnabled(state);
  } else if (auto* picture = Get<engine::Graphic>()) {
    // A piece of interface has no collider: its picture is what takes the touch.
    picture->SetRaycastTarget(state);
  }
}

void InteractableElement::SetTarget(engine::Object* newTarget) {
  config.target = newTarget;
}

void InteractableElement::ChangeLayer(bool grabbed) {
  if (!sortingGroup) return;
  sortingGroup->SetSortingLayer(grabbed ? config.grabbedSortingLayer : config.defaultSortingLayer);
}

void InteractableElement::ResetPosition() { transform().SetPosition(_startPosition); }

void InteractableElement::HandleSloothMoveToStartPosition() { HandleSloothMove(_startPosition); }

// Zero stands for no tween, and a nonzero id must still be running to count as a glide.
bool InteractableElement::gliding() const { return tween != 0 && engine::tween::IsRunning(tween); }

glm::vec3 InteractableElement::GetPosition(PositionType positionType) const {
  // The z part is the distance from the camera measured in OnBeginDrag, which keeps the item at
  // its depth while it follows the pointer. On a canvas the screen point itself is the position.
  glm::vec3 screen{m_PointerEventData.position, _zDistanceToCamera};
  switch (positionType) {
    case PositionType::World: {
      engine::Camera* camera = engine::Camera::main();
      return camera ? camera->ScreenToWorldPoint(screen) : screen;
    }
    case PositionType::Canvas:
      return screen;
  }
  return glm::vec3{0.0f};
}

std::vector<engine::Ref<engine::Object>> InteractableElement::Raycast(const engine::PointerEventData& pointer) const {
  std::vector<engine::Ref<engine::Object>> hits;
  if (m_Raycaster && m_EventSystem) {
    const engine::Canvas& interface = m_Raycaster->rootCanvas();
    for (const engine::PointerHit& hit : m_EventSystem->RaycastAll(pointer.position)) {
      if (!hit.interface() || !hit.object) continue;
      engine::Canvas* canvas = hit.object->GetInParent<engine::Canvas>();
      // Root canvases are compared, so a picture in a nested canvas counts while one from another
      // interface does not.
      if (canvas && &canvas->rootCanvas() == &interface) hits.push_back(hit.object);
    }
  }
  if (worldRaycaster) {
    // World hits are added whatever the interface gave, so a target can be of either kind.
    for (auto& found : worldRaycaster(pointer.position)) hits.push_back(found);
  }
  return hits;
}

void InteractableElement::CheckTarget(bool /*isDrag*/) {
  engine::Object* goal = config.target.get();
  bool over = false;
  if (goal) {
    for (const auto& hit : Raycast(m_PointerEventData)) {
      // A target drawn in several pieces counts as hit through any of them.
      if (hit && (hit.get() == goal || hit->IsChildOf(*goal))) {
        over = true;
        break;
      }
    }
  }
  if (over) {
    // The flag makes OnTriggerEnter and OnTriggerExit fire once per crossing, while the snap below
    // repeats on each check that finds the target.
    if (!isInTrigger) {
      isInTrigger = true;
      OnTriggerEnter();
    }
    HandleTargetEnter();
    DroppedToTarget(goal->transform());
    // The item is already in place; a glide left running would keep moving it and drop it a second
    // time at its end.
    if (tween != 0) engine::tween::Cancel(tween);
    tween = 0;
  } else if (isInTrigger) {
    isInTrigger = false;
    OnTriggerExit();
  }
}

void InteractableElement::DroppedToTarget(engine::Transform& target) {
  transform().SetPosition(target.position());
  ItemDroppedToTarget();
  ChangeLayer(false);
}

void InteractableElement::OnPointerDown(engine::PointerEventData& e) {
  Remember(e);
  if (config.click && config.SoundController) config.SoundController->PlaySound(config.click);
  // A press during a glide still sounds, but goes no further.
  if (config.smoothMoveToTarget && gliding()) return;
  HandlePointerDown();
}

void InteractableElement::OnBeginDrag(engine::PointerEventData& e) {
  Remember(e);
  // An item caught in mid-glide is between places, so its earlier start is kept as the place to
  // return to.
  if (!gliding()) _startPosition = transform().position();
  ChangeLayer(true);
  HandleBeginDrag();
  BeginDrag();
  engine::Camera* camera = engine::Camera::main();
  float cameraZ = camera ? camera->transform().position().z : 0.0f;
  // An item at z 0 and a camera at z -10 give 10; the absolute value makes it the same from either
  // side.
  _zDistanceToCamera = std::abs(_startPosition.z - cameraZ);
}

void InteractableElement::OnDrag(engine::PointerEventData& e) {
  Remember(e);
  HandleDrag();
  // HandleDrag runs even when the item may not move.
  if (!canMove) return;
  transform().SetPosition(GetPosition(_positionType));
  if (config.interactableType == InteractableType::Drag) CheckTarget(false);
}

void InteractableElement::OnDrop(engine::PointerEventData& e) { Remember(e); }

void InteractableElement::OnEndDrag(engine::PointerEventData& e) {
  Remember(e);
  if (!canMove) return;
  if (!config.smoothMoveToTarget) transform().SetPosition(_startPosition);
  // Other types need no check at release, only their normal layer back.
  if (config.interactableType != InteractableType::Drop) {
    ChangeLayer(false);
    return;
  }
  EndDrag();
  HandleEndDrag();
  if (gliding()) {
    // If the pointer is already over the target, this snaps the item there and ends the glide
    // early.
    CheckTarget(false);
  } else {
    // Home again without a glide: it no longer floats above the rest.
    ChangeLayer(false);
  }
}

void InteractableElement::OnPointerUp(engine::PointerEventData& e) {
  Remember(e);
  HandPointerUp();
}

void InteractableElement::HandPointerUp() {
  // Both hooks run on each release, even when no glide follows.
  Drop();
  HandleDrop();
  if (!config.smoothMoveToTarget) return;
  if (!canMove) {
    engine::log::Info("can`t move");
    return;
  }
  if (config.target) HandleSloothMove(config.target->transform().position());
  HandleBeginDrag();
}

void InteractableElement::HandleSloothMove(glm::vec3 position) {
  HandleStartMoveToTarget();
  // The old glide is cancelled first, so two tweens never pull the item at once.
  if (tween != 0) engine::tween::Cancel(tween);
  engine::Ref<InteractableElement> self = *this;
  tween = engine::tween::MoveTo(transform(), position, kGlideSeconds)
              .OnComplete([self] {
                if (!self) return;
                // Cleared before the drop, so code called from DroppedToTarget sees no glide in
                // progress.
                self->tween = 0;
                if (self->config.target) self->DroppedToTarget(self->config.target->transform());
              })
              .id();
}

// The camera is looked up on each call, so the picker keeps working when the main camera changes;
// without one it finds nothing.
InteractableElement::WorldRaycaster WorldColliderPicker() {
  return [](glm::vec2 screen) {
    std::vector<engine::Ref<engine::Object>> found;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return found;
    // The negated camera z is the distance to the plane z = 0: a camera at -10 gives 10.
    glm::vec3 at = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform().position().z});
    for (engine::Collider* c : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
      if (c) found.emplace_back(c->object());
    }
    return found;
  };
}

}  // namespace minigames
