#pragma once
// A crossing of the road: its two passes and the crosswalk box across the lane. While a friend
// crosses, the passes are off (one friend at a time) and the box is on, so cars stop before it.
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "characters/street/pass.h"

namespace town {


class Road : public engine::Component {
 public:
  struct Settings {
    engine::Ref<Pass> passUp{};
    engine::Ref<Pass> passDown{};
    /// The obstacle the cars see while it is enabled.
    engine::Ref<engine::BoxCollider2D> crosswalkBox{};
  };

  explicit Road(Settings settings) : settings(std::move(settings)) {}

  /// A friend stepped on: the cars wait.
  void StopCar();
  /// The friend is across: the cars drive on and the passes take the next friend.
  void LetCar();
  void ChangeColliderState(bool state);

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;

  Settings settings;
};

/// The crossing's painted surface; it takes part in no game.
class PassRoad : public engine::Component {
 public:
  void CollisionEntered() {}

 private:
  void OnCollisionEnter(const engine::Collision&) override { CollisionEntered(); }
};

}  // namespace town
