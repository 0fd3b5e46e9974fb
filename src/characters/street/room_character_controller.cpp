#include "characters/street/room_character_controller.h"

#include <algorithm>

#include "characters/drag/drag_drop_tracker.h"
#include "engine/physics/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "town/interactions/interaction.h"

namespace characters {
namespace {

// The shadow of a lifted friend lies just above the floor, within the room's depth.
constexpr float kShadowHeight = 0.1f;
constexpr float kShadowNearest = -10.0f;
constexpr float kShadowFarthest = 0.0f;
// A lifted friend stays a little in front of the back of the box.
constexpr float kBackWallGap = 0.2f;

}  // namespace

void RoomCharacterController::CharacterStartDragging(DragDropTracker* tracker) {
  dragInProgress_ = true;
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
  if (!dragInProgress_ || HasActiveInteraction()) return;
  town::Interaction* interaction = other.object().Get<town::Interaction>();
  if (interaction && interaction->Initiate(object())) Claim(*interaction);
}

void RoomCharacterController::OnTriggerExit3D(engine::Collider3D& other) {
  if (!dragInProgress_) return;
  town::Interaction* claimed = ActiveInteraction();
  if (claimed && &other.object() == &claimed->object()) DropClaim();
}

void RoomCharacterController::CharacterStopDragging(DragDropTracker* tracker) {
  dragInProgress_ = false;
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
