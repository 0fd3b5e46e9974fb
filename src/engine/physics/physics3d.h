#pragma once
// The small 3D set, with no solver: box and sphere colliders that follow their transforms (rays,
// overlaps, triggers with OnTriggerEnter3D/Stay3D/Exit3D), and bodies that fall under gravity and
// come to rest on solid colliders that are not themselves dynamic. Dynamic bodies pass through
// each other, and they slide but never turn.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsWorld;
class Rigidbody3D;

namespace detail {
class World3D;
struct Collider3DRecord;
struct Body3DRecord;
}  // namespace detail

class Collider3D : public Component {
 public:
  Collider3D(const Collider3D& other);
  ~Collider3D() override;

  bool isTrigger() const { return trigger; }
  void SetTrigger(bool isTrigger) { trigger = isTrigger; }
  /// In the object's local space.
  glm::vec3 center() const { return localCentre; }
  void SetCenter(glm::vec3 center) { localCentre = center; }
  Rigidbody3D* attachedRigidbody() const;
  PhysicsWorld* world() const;
  bool IsTouching(const Collider3D& other) const;
  uint64_t creationOrder() const { return serial; }

 protected:
  Collider3D(glm::vec3 center, bool isTrigger);

 private:
  friend class detail::World3D;

  void OnActivated() final;
  void OnDeactivated() final;

  glm::vec3 localCentre;
  bool trigger;
  uint64_t serial;
  detail::Collider3DRecord* record = nullptr;
};

/// Oriented with its object; its size is scaled by the object's scale.
class BoxCollider3D final : public Collider3D {
 public:
  struct Settings {
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
    bool isTrigger = false;
  };
  BoxCollider3D() : BoxCollider3D(Settings{}) {}
  explicit BoxCollider3D(Settings s) : Collider3D(s.center, s.isTrigger), boxSize(s.size) {}

  glm::vec3 size() const { return boxSize; }
  void SetSize(glm::vec3 size) { boxSize = size; }

 private:
  glm::vec3 boxSize;
};

/// Its radius is scaled by the largest of the object's scales.
class SphereCollider3D final : public Collider3D {
 public:
  struct Settings {
    float radius = 0.5f;
    glm::vec3 center{0.0f};
    bool isTrigger = false;
  };
  SphereCollider3D() : SphereCollider3D(Settings{}) {}
  explicit SphereCollider3D(Settings s) : Collider3D(s.center, s.isTrigger), sphereRadius(s.radius) {}

  float radius() const { return sphereRadius; }
  void SetRadius(float radius) { sphereRadius = radius; }

 private:
  float sphereRadius;
};

/// Moves the colliders on its object and below. A kinematic one is moved only by its transform and
/// pushes dynamic ones like any solid collider.
class Rigidbody3D final : public Component {
 public:
  struct Settings {
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    /// Linear damping, per second.
    float drag = 0.0f;
    /// Units per second; speeds above it are cut to it after every step.
    float maxSpeed = kNoLimit;
    /// Share of the speed into a surface that comes back out of it.
    float bounciness = 0.0f;
    /// Share of the sliding speed lost per unit of speed into a surface (Coulomb-like).
    float friction = 0.4f;
    glm::vec3 velocity{0.0f};
  };

  Rigidbody3D() : Rigidbody3D(Settings{}) {}
  explicit Rigidbody3D(Settings settings) : settings(settings) {}
  Rigidbody3D(const Rigidbody3D& other) : Component(other), settings(other.settings) {}
  ~Rigidbody3D() override;

  float mass() const { return settings.mass; }
  void SetMass(float mass) { settings.mass = mass > 0.0f ? mass : settings.mass; }
  bool useGravity() const { return settings.useGravity; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return settings.isKinematic; }
  void SetKinematic(bool kinematic);
  float drag() const { return settings.drag; }
  void SetDrag(float drag) { settings.drag = drag; }
  float maxSpeed() const { return settings.maxSpeed; }
  void SetMaxSpeed(float speed) { settings.maxSpeed = speed; }
  float bounciness() const { return settings.bounciness; }
  void SetBounciness(float b) { settings.bounciness = b; }
  float friction() const { return settings.friction; }
  void SetFriction(float f) { settings.friction = f; }

  glm::vec3 velocity() const { return settings.velocity; }
  void SetVelocity(glm::vec3 velocity);
  /// Force and Acceleration act over the next step only; Impulse and VelocityChange at once.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const { return asleep; }
  void WakeUp();
  void Sleep();
  PhysicsWorld* world() const;

 private:
  friend class detail::World3D;

  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
  glm::vec3 pendingForce{0.0f};  // mass-scaled, for the next step
  glm::vec3 pendingAcceleration{0.0f};
  bool asleep = false;
  float restTime = 0.0f;
  detail::Body3DRecord* record = nullptr;
};

}  // namespace engine
