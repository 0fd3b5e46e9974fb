#pragma once
// A friend in the apartment: lifted within the room's box, it claims what it is carried into and
// falls back to the floor when let go on nothing.
#include <vector>

#include <glm/glm.hpp>

#include "characters/street/street_character_controller.h"

namespace characters {

class RoomCharacterController : public StreetCharacterController {
 public:
  /// A lifted friend is held at least this high above the floor.
  static constexpr float kMinHeldHeight = 1.0f;
  /// How long it takes to fall back to the floor.
  static constexpr float kFallSeconds = 0.2f;
  /// How long it stands on the floor before the room hears it landed.
  static constexpr float kLandedPause = 2.0f;

  /// The box a lifted friend stays in; the room's creator writes it.
  glm::vec3 minDragPosition{0.0f};
  glm::vec3 maxDragPosition{0.0f};

  void CharacterMoved(DragDropTracker* tracker) override;
  void CharacterStartDragging(DragDropTracker* tracker) override;
  void CharacterStopDragging(DragDropTracker* tracker) override;

 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;
  void OnTriggerExit3D(engine::Collider3D& other) override;

  /// Claims the first of the things the carried friend is in that takes it.
  void ClaimTouched();

  bool dragInProgress_ = false;
  /// Held by the child's finger, not flown onto a thing by a task: only then does it claim what
  /// it passes.
  bool heldByFinger_ = false;
  /// The things a carried friend is in now, so that leaving one for a neighbour it already
  /// reaches still claims the neighbour.
  std::vector<engine::Ref<engine::Collider3D>> touched_;
};

}  // namespace characters
