#pragma once
// Joints between a body (the one on this object) and a connected body, or the world when there is
// none. Angles are degrees, counter-clockwise positive, so a negative motor speed turns clockwise.
// A joint exists while both bodies are on; it is made again when they come back.
#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace engine {

namespace detail {
class World2D;
struct JointRecord;
}  // namespace detail

struct JointMotor2D {
  /// Degrees per second.
  float motorSpeed = 0.0f;
  float maxMotorTorque = 10000.0f;
};

/// Given in either order; the joint sorts them.
struct JointAngleLimits2D {
  float min = 0.0f;
  float max = 0.0f;
};

struct JointSuspension2D {
  /// 0 is a rigid axle.
  float frequency = 2.0f;
  float dampingRatio = 0.7f;
  /// The direction the wheel travels along, in this body's space; 90 is straight up.
  float angle = 90.0f;
};

class Joint2D : public Component {
 public:
  struct Common {
    Ref<Rigidbody2D> connectedBody{};
    /// On this body, in its object's local space.
    glm::vec2 anchor{0.0f};
    /// On the connected body (a world point when there is none); worked out from the anchor unless
    /// autoConfigureConnectedAnchor is off.
    glm::vec2 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    /// Let the two bodies collide with each other.
    bool enableCollision = false;
  };

  Joint2D(const Joint2D& other) : Component(other), common(other.common), wasConnected(other.wasConnected) {}
  ~Joint2D() override;

  Rigidbody2D* connectedBody() const { return common.connectedBody.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  glm::vec2 anchor() const { return common.anchor; }
  void SetAnchor(glm::vec2 anchor);
  glm::vec2 connectedAnchor() const { return common.connectedAnchor; }
  void SetConnectedAnchor(glm::vec2 anchor);
  bool enableCollision() const { return common.enableCollision; }
  void SetEnableCollision(bool enable);
  /// Whether the joint holds now (both bodies are on).
  bool connected() const;
  /// The force and torque the joint applied over the last step.
  glm::vec2 reactionForce() const;
  float reactionTorque() const;

 protected:
  explicit Joint2D(Common common);
  /// The joint in the solver, while it holds.
  b2Joint* joint() const;
  glm::vec2 AnchorInWorld() const;
  glm::vec2 ConnectedAnchorInWorld() const;
  /// With autoConfigureConnectedAnchor, remembers where the connected anchor was worked out to be.
  void NoteConnectedAnchor(glm::vec2 worldPoint);
  /// Fills the connected body's local anchor of a joint definition made at the given world anchor,
  /// unless autoConfigureConnectedAnchor leaves it to the definition (and remembers where it fell).
  void PlaceConnectedAnchor(b2Body& other, glm::vec2 anchor, b2Vec2& localAnchor);
  /// Call after a change that needs the joint made again.
  void Rebuild();
  Common common;

 private:
  friend class detail::World2D;

  /// Makes the joint between this body and the connected one (the world's anchor body when none).
  virtual b2Joint* Create(b2World& world, b2Body& self, b2Body& other) = 0;
  void OnActivated() final;
  void OnDeactivated() final;

  bool wasConnected = false;  // a connected body that dies breaks the joint rather than pin it to the world
  detail::JointRecord* record = nullptr;
};

/// A pin: this body turns about the anchor. Its angle is measured from the connected body, 0 when
/// the joint was made.
class HingeJoint2D final : public Joint2D {
 public:
  struct Settings {
    Ref<Rigidbody2D> connectedBody{};
    glm::vec2 anchor{0.0f};
    glm::vec2 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    bool useMotor = false;
    JointMotor2D motor{};
    bool useLimits = false;
    JointAngleLimits2D limits{};
  };
  HingeJoint2D() : HingeJoint2D(Settings{}) {}
  explicit HingeJoint2D(Settings s);

  bool useMotor() const { return motorOn; }
  void SetUseMotor(bool use);
  JointMotor2D motor() const { return motorSettings; }
  void SetMotor(JointMotor2D motor);
  bool useLimits() const { return limitsOn; }
  void SetUseLimits(bool use);
  /// Sorted.
  JointAngleLimits2D limits() const { return angleLimits; }
  void SetLimits(JointAngleLimits2D limits);
  /// Degrees, unwrapped.
  float jointAngle() const;
  float jointSpeed() const;

 private:
  b2Joint* Create(b2World& world, b2Body& self, b2Body& other) override;
  void Apply();

  bool motorOn;
  JointMotor2D motorSettings;
  bool limitsOn;
  JointAngleLimits2D angleLimits;
};

/// A wheel on a sprung axle. Sits on the car body; the connected body is the wheel, which turns
/// relative to the car at the motor speed: negative turns it clockwise, and the car drives right.
class WheelJoint2D final : public Joint2D {
 public:
  struct Settings {
    Ref<Rigidbody2D> connectedBody{};
    /// The axle on the car, in its local space: put it at the wheel's centre.
    glm::vec2 anchor{0.0f};
    glm::vec2 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    bool useMotor = false;
    JointMotor2D motor{};
    JointSuspension2D suspension{};
  };
  WheelJoint2D() : WheelJoint2D(Settings{}) {}
  explicit WheelJoint2D(Settings s);

  bool useMotor() const { return motorOn; }
  void SetUseMotor(bool use);
  JointMotor2D motor() const { return motorSettings; }
  void SetMotor(JointMotor2D motor);
  JointSuspension2D suspension() const { return spring; }
  void SetSuspension(JointSuspension2D suspension);
  /// The wheel's turn rate relative to the car, degrees per second.
  float jointSpeed() const;
  /// How far the wheel sits along its axis from the anchor.
  float jointTranslation() const;

 private:
  b2Joint* Create(b2World& world, b2Body& self, b2Body& other) override;
  void Apply();

  bool motorOn;
  JointMotor2D motorSettings;
  JointSuspension2D spring;
};

/// Holds the two bodies together as one; a frequency above 0 makes it springy.
class FixedJoint2D final : public Joint2D {
 public:
  struct Settings {
    Ref<Rigidbody2D> connectedBody{};
    glm::vec2 anchor{0.0f};
    glm::vec2 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    float frequency = 0.0f;
    float dampingRatio = 0.0f;
  };
  FixedJoint2D() : FixedJoint2D(Settings{}) {}
  explicit FixedJoint2D(Settings s);

 private:
  b2Joint* Create(b2World& world, b2Body& self, b2Body& other) override;
  float frequency;
  float dampingRatio;
};

/// Keeps the anchors at a distance (the one they start at unless given), or at most at it.
class DistanceJoint2D final : public Joint2D {
 public:
  struct Settings {
    Ref<Rigidbody2D> connectedBody{};
    glm::vec2 anchor{0.0f};
    glm::vec2 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    /// Below 0: the distance when the joint is made.
    float distance = -1.0f;
    bool maxDistanceOnly = false;
  };
  DistanceJoint2D() : DistanceJoint2D(Settings{}) {}
  explicit DistanceJoint2D(Settings s);

  float distance() const { return length; }
  void SetDistance(float distance);

 private:
  b2Joint* Create(b2World& world, b2Body& self, b2Body& other) override;
  float length;
  bool ropeOnly;
};

}  // namespace engine
