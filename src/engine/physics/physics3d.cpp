/*
 * Ties 3D colliders and bodies to the world that simulates them. Activation looks up the object's
 * world and adds the component; deactivation or destruction removes it. In between, record leads
 * to that world, and while it is null the lookups answer null or false. The body's setters only
 * store values and wake it, leaving the motion to the world's step.
 */
#include "engine/physics/physics3d.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/world2d.h"
#include "engine/physics/world3d.h"

namespace engine {

Collider3D::Collider3D(glm::vec3 center, bool isTrigger)
    : localCentre(center), trigger(isTrigger), serial(detail::NextColliderSerial()) {}

// The copy takes a serial of its own, since contacts are looked up by serial, and starts with no
// record: it joins a world only when it is activated itself.
Collider3D::Collider3D(const Collider3D& other)
    : Component(other), localCentre(other.localCentre), trigger(other.trigger), serial(detail::NextColliderSerial()) {}

Collider3D::~Collider3D() {
  if (record) record->world->Remove(*this, false);
}

void Collider3D::OnActivated() {
  if (PhysicsWorld* w = PhysicsWorld::For(object())) w->solid().Add(*this);
}

void Collider3D::OnDeactivated() {
  if (record) record->world->Remove(*this, true);
}

Rigidbody3D* Collider3D::attachedRigidbody() const { return record ? record->world->BodyOf(*this) : nullptr; }

PhysicsWorld* Collider3D::world() const { return record ? record->world->home : nullptr; }

// Asks the contact book by serial and tests no shapes itself.
bool Collider3D::IsTouching(const Collider3D& other) const {
  return record && record->world->shared().book.Touching(serial, other.serial, false);
}

Rigidbody3D::~Rigidbody3D() {
  if (record) record->world->Remove(*this);
}

void Rigidbody3D::OnActivated() {
  if (PhysicsWorld* w = PhysicsWorld::For(object())) w->solid().Add(*this);
}

void Rigidbody3D::OnDeactivated() {
  if (record) record->world->Remove(*this);
}

PhysicsWorld* Rigidbody3D::world() const { return record ? record->world->home : nullptr; }

void Rigidbody3D::SetUseGravity(bool use) {
  settings.useGravity = use;
  WakeUp();
}

void Rigidbody3D::SetKinematic(bool kinematic) {
  settings.isKinematic = kinematic;
  if (kinematic) settings.velocity = glm::vec3(0.0f);
  WakeUp();
}

void Rigidbody3D::SetVelocity(glm::vec3 v) {
  settings.velocity = v;
  WakeUp();
}

// Impulse divides by mass at once: 6 on a mass of 2 adds 3 to the velocity. The first two modes
// add up until the step.
void Rigidbody3D::AddForce(glm::vec3 f, ForceMode mode) {
  if (settings.isKinematic) return;
  switch (mode) {
    case ForceMode::Force: pendingForce += f; break;
    case ForceMode::Acceleration: pendingAcceleration += f; break;
    case ForceMode::Impulse: settings.velocity += f / settings.mass; break;
    case ForceMode::VelocityChange: settings.velocity += f; break;
  }
  WakeUp();
}

void Rigidbody3D::WakeUp() {
  asleep = false;
  restTime = 0.0f;
}

void Rigidbody3D::Sleep() {
  asleep = true;
  settings.velocity = glm::vec3(0.0f);
}

}  // namespace engine
