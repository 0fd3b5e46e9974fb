#include "characters/street/room_character_controller.h"

#include <algorithm>

#include "characters/drag/drag_drop_tracker.h"
#include "engine/physics/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "characters/interactions/interaction.h"

namespace characters {
namespace {

// The shadow of a lifted friend lies just above the floor, within the room's depth.
constexpr float kShadowHeight = 0.1f;
constexpr float kShadowNearest = -10.0f;
constexpr float kShadowFarthest = 0.0f;
// A lifted friend stays a little in front of the back of the box.
constexpr float kBackWallGap = 0.2f;

/// The thing a collider belongs to: on the collider's own object, or on the thing it reaches out
/// from (a room thing's reach is a child of it).
town::Interaction* ThingOf(engine::Collider3D& collider) {
  engine::Object& o = collider.object();
  if (auto* own = o.Get<town::Interaction>()) return own;
  return o.parent() ? o.parent()->Get<town::Interaction>() : nullptr;
}

}  // namespace

void RoomCharacterController::CharacterStartDragging(DragDropTracker* tracker) {
  dragInProgress_ = true;
  heldByFinger_ = tracker != nullptr;
  StreetCharacterController::CharacterStartDragging(tracker);
  // In the room the body stays touchable while carried: its trigger finds what it is carried into.
  SetViewColliders(true);
}

void RoomCharacterController::CharacterMoved(DragDropTracker*) {
  TintShadow();
  glm::vec3 p = transform().position();
  p.y = std::max(p.y, kMinHeldHeight);
  p.x = std::clamp(p.x, minDragPosition.x, std::max(minDragPosition.x, maxDragPosition.x));
  p.z = p.z < minDragPosition.z ? minDragPosition.z : std::min(p.z, maxDragPosition.z - kBackWallGap);
  transform().SetPosition(p);
  if (auto* view = characterBlueprint.get()) {
    if (auto* shadow = view->Shadow()) {
      shadow->transform().SetPosition({p.x, kShadowHeight, std::clamp(p.z, kShadowNearest, kShadowFarthest)});
    }
  }
}

void RoomCharacterController::OnTriggerEnter3D(engine::Collider3D& other) {
  if (!dragInProgress_ || !heldByFinger_ || !ThingOf(other)) return;
  touched_.emplace_back(other);
  if (!HasActiveInteraction()) ClaimTouched();
}

void RoomCharacterController::OnTriggerExit3D(engine::Collider3D& other) {
  std::erase_if(touched_, [&](const engine::Ref<engine::Collider3D>& c) { return !c || c.get() == &other; });
  if (!dragInProgress_ || !heldByFinger_) return;
  town::Interaction* claimed = ActiveInteraction();
  if (claimed && ThingOf(other) == claimed) {
    DropClaim();
    ClaimTouched();
  }
}

void RoomCharacterController::ClaimTouched() {
  for (auto& c : touched_) {
    town::Interaction* interaction = c ? ThingOf(*c) : nullptr;
    if (interaction && interaction->Initiate(object())) {
      Claim(*interaction);
      return;
    }
  }
}

void RoomCharacterController::CharacterStopDragging(DragDropTracker* tracker) {
  dragInProgress_ = false;
  heldByFinger_ = false;
  touched_.clear();
  if (!HasActiveInteraction()) {
    engine::Ref<RoomCharacterController> self(this);
    engine::tween::MoveY(transform(), 0.0f, kFallSeconds).Ease(engine::Ease::InCubic).OnComplete([self] {
      engine::tween::DelayedCall(kLandedPause, [self] {
        self.IfAlive([](RoomCharacterController& c) {
          if (c.dragInProgress_ || c.HasActiveInteraction()) return;
          c.characterOnGround(c);
        });
      });
    });
  }
  StreetCharacterController::CharacterStopDragging(tracker);
}

}  // namespace characters
