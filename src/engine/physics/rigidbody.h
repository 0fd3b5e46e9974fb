#pragma once
// A flat body: the colliders on its object and below it move with it. The world writes its pose
// back to the object after every step; writing the object's transform moves the body at once.
// Velocities are units per second, angular ones degrees per second (counter-clockwise positive).
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsWorld;

namespace detail {
class World2D;
struct BodyRecord;
}  // namespace detail

enum class BodyType {
  Dynamic,    // moved by forces, gravity and contacts
  Kinematic,  // moved by its velocity or its transform; pushes dynamic bodies, is never pushed
  Static,     // does not move unless its transform is written
};

class Rigidbody2D final : public Component {
 public:
  struct Settings {
    BodyType type = BodyType::Dynamic;
    /// Unless useAutoMass, the body weighs this whatever its colliders' size.
    float mass = 1.0f;
    bool useAutoMass = false;
    float gravityScale = 1.0f;
    /// Linear and angular damping, per second.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool simulated = true;
    /// Sweeps fast bodies so they cannot pass through thin ones.
    bool continuous = false;
    glm::vec2 velocity{0.0f};
    float angularVelocity = 0.0f;
  };

  Rigidbody2D() : Rigidbody2D(Settings{}) {}
  explicit Rigidbody2D(Settings settings) : settings(settings) {}
  Rigidbody2D(const Rigidbody2D& other) : Component(other), settings(other.settings), customCentre(other.customCentre), centre(other.centre) {}
  ~Rigidbody2D() override;

  BodyType bodyType() const { return settings.type; }
  void SetBodyType(BodyType type);
  /// A body that is not simulated keeps still, and its colliders take part in nothing.
  bool simulated() const { return settings.simulated; }
  void SetSimulated(bool simulated);

  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return settings.useAutoMass; }
  void SetUseAutoMass(bool automatic);
  float inertia() const;
  /// In the object's local space; the colliders' centre unless set.
  glm::vec2 centerOfMass() const;
  void SetCenterOfMass(glm::vec2 localPoint);
  void ResetCenterOfMass();
  glm::vec2 worldCenterOfMass() const;

  float gravityScale() const { return settings.gravityScale; }
  void SetGravityScale(float scale);
  float drag() const { return settings.drag; }
  void SetDrag(float drag);
  float angularDrag() const { return settings.angularDrag; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return settings.freezeRotation; }
  void SetFreezeRotation(bool freeze);
  bool continuous() const { return settings.continuous; }
  void SetContinuous(bool continuous);

  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  glm::vec2 GetPointVelocity(glm::vec2 worldPoint) const;

  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  /// In the solver's own units (newton-metres of a 1 m world); positive turns counter-clockwise.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  glm::vec2 position() const;
  /// Unwrapped: two turns read 720, not 0.
  float rotation() const;
  /// Teleports the body and its object.
  void SetPosition(glm::vec2 position);
  void SetRotation(float degrees);
  /// Kinematic: reach this pose over the next step, pushing what is in the way.
  void MovePosition(glm::vec2 position);
  void MoveRotation(float degrees);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void WakeUp();
  void Sleep();

  PhysicsWorld* world() const;

 private:
  friend class detail::World2D;

  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
  bool customCentre = false;
  glm::vec2 centre{0.0f};
  detail::BodyRecord* record = nullptr;  // owned by the world while this body is on
};

}  // namespace engine
