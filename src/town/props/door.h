#pragma once
// A doorway a friend can stand in: while one is inside, it is kept at the doorway's depth, so it is
// drawn between the door frame and the wall.
#include "characters/views/character_blueprint.h"
#include "engine/core/object.h"
#include "engine/physics/physics3d.h"

namespace town {

class Door : public engine::Component {
 public:
  /// The depths a friend in the doorway is kept between.
  static constexpr float kNearZ = -3.0f;
  static constexpr float kFarZ = -1.8f;

  void TriggerEntered(engine::Collider3D& other);
  void TriggerExited(engine::Collider3D& other);

 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override { TriggerEntered(other); }
  void OnTriggerExit3D(engine::Collider3D& other) override { TriggerExited(other); }
  void LateTick() override;

  engine::Ref<characters::CharacterBlueprint> collidingCharacter_;
};

}  // namespace town
