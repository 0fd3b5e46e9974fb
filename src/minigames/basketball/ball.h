#pragma once
// A basketball: held in a hand (it follows the hand's bone), thrown by one push of force, and
// marked as it meets the hoop, a floor or wall, a blocker, or the catcher of a pass.
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"

namespace basketball {

/// Keeps its object on a source (the hand) with an offset, while enabled.
class HandFollower : public engine::Component {
 public:
  void SetSource(engine::Object* source, glm::vec3 offset) {
    target = source;
    translationOffset = offset;
  }
  engine::Object* source() const { return target.get(); }

 private:
  void LateTick() override;

  engine::Ref<engine::Object> target;
  glm::vec3 translationOffset{0.0f};
};

class Ball : public engine::Component {
 public:
  engine::Rigidbody2D* Rigidbody() const { return rigidbody.get(); }
  float Mass() const { return rigidbody ? rigidbody->mass() : 1.0f; }

  bool IsHit() const { return isHitted; }
  void IsHit(bool v) { isHitted = v; }
  bool IsPass() const { return isPass; }
  void IsPass(bool v) { isPass = v; }
  bool IsGoal() const { return isGoal; }
  void IsGoal(bool v) { isGoal = v; }
  bool IsCollide() const { return isCollide; }
  void IsCollide(bool v) { isCollide = v; }

  /// Throws a ball at rest: `force` acts over one physics step, and the ball goes to `newParent`.
  void ThrowRigidbody(engine::Object* newParent, glm::vec2 force, bool pass);
  /// Taken into a hand (or the catcher) at `handPosition` under `parent`.
  void Catch(engine::Object& parent, glm::vec2 handPosition);
  /// Removes the ball's own part; a pass nobody caught says so first.
  void Destroy();

  engine::Event<> BallCatched;
  engine::Event<> PassFailed;

 private:
  void OnCreated() override;

  engine::Ref<engine::Rigidbody2D> rigidbody;
  bool isHitted = false;
  bool isPass = false;
  bool isGoal = false;
  bool isCollide = false;
};

}  // namespace basketball
