/*
 * Keeps a body's wanted state in settings and, while record is set, mirrors it onto a live solver
 * body. Setters write the settings first and the solver second, so a value set while the body is
 * off is used when World2D::Add builds the next one. Without a record, getters fall back to
 * settings or the transform, and forces do nothing. Masses, centres and poses can depend on edits
 * the solver has not seen, so those calls sync first. Angles are degrees here and radians in the
 * solver.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/solver_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world2d.h"

namespace engine {
namespace {

using detail::B2;
using detail::G;
using detail::SolverType;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Remove clears record, so this does nothing when OnDeactivated has already run.
  if (record) record->world->Remove(*this);
}

void Rigidbody2D::OnActivated() {
  if (PhysicsWorld* w = PhysicsWorld::For(object())) w->flat().Add(*this);
}

void Rigidbody2D::OnDeactivated() {
  if (record) record->world->Remove(*this);
}

PhysicsWorld* Rigidbody2D::world() const { return record ? record->world->home : nullptr; }

void Rigidbody2D::SetBodyType(BodyType type) {
  settings.type = type;
  if (!record) return;
  record->body->SetType(SolverType(type));
  // The solver works the mass out again from the fixtures when the type changes, which drops a set
  // mass or centre, so both are applied again.
  record->world->ApplyMass(*record);
}

void Rigidbody2D::SetSimulated(bool on) {
  settings.simulated = on;
  if (record) record->body->SetEnabled(on);
}

float Rigidbody2D::mass() const {
  if (record) record->world->Sync();  // colliders added since the last step count
  // Static and kinematic bodies weigh zero in the solver, so for them the configured mass is
  // returned.
  if (record && record->body->GetType() == b2_dynamicBody) return record->body->GetMass();
  return settings.mass;
}

void Rigidbody2D::SetMass(float m) {
  settings.mass = m;
  if (record) record->world->ApplyMass(*record);
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
  settings.useAutoMass = automatic;
  if (record) record->world->ApplyMass(*record);
}

float Rigidbody2D::inertia() const {
  if (!record) return 0.0f;
  record->world->Sync();
  b2Vec2 c = record->body->GetLocalCenter();
  // GetInertia is taken about the body's origin; subtracting mass times squared centre distance
  // moves it to the centre of mass. With inertia 20, mass 2 and centre (3, 0) the result is 20 - 2
  // * 9 = 2.
  return record->body->GetInertia() - record->body->GetMass() * b2Dot(c, c);
}

glm::vec2 Rigidbody2D::centerOfMass() const {
  if (!record) return centre;
  record->world->Sync();
  return G(record->body->GetLocalCenter());
}

void Rigidbody2D::SetCenterOfMass(glm::vec2 p) {
  customCentre = true;
  centre = p;
  if (record) record->world->ApplyMass(*record);
}

void Rigidbody2D::ResetCenterOfMass() {
  customCentre = false;
  centre = glm::vec2(0.0f);
  if (record) record->world->ApplyMass(*record);
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
  if (!record) return glm::vec2(transform().TransformPoint(glm::vec3(centre, 0.0f)));
  record->world->Sync();
  return G(record->body->GetWorldCenter());
}

void Rigidbody2D::SetGravityScale(float s) {
  settings.gravityScale = s;
  if (record) {
    record->body->SetGravityScale(s);
    // A sleeping body is not stepped, so without this it would stay where it is under the new
    // gravity.
    record->body->SetAwake(true);
  }
}

void Rigidbody2D::SetDrag(float d) {
  settings.drag = d;
  if (record) record->body->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
  settings.angularDrag = d;
  if (record) record->body->SetAngularDamping(d);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  settings.freezeRotation = freeze;
  if (!record) return;
  record->body->SetFixedRotation(freeze);  // resets the mass: put ours back
  record->world->ApplyMass(*record);
}

void Rigidbody2D::SetContinuous(bool on) {
  settings.continuous = on;
  if (record) record->body->SetBullet(on);
}

// While a record exists settings.velocity may be old; Remove copies the live value back.
glm::vec2 Rigidbody2D::velocity() const { return record ? G(record->body->GetLinearVelocity()) : settings.velocity; }

void Rigidbody2D::SetVelocity(glm::vec2 v) {
  settings.velocity = v;
  if (record) record->body->SetLinearVelocity(B2(v));
}

float Rigidbody2D::angularVelocity() const {
  return record ? glm::degrees(record->body->GetAngularVelocity()) : settings.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  settings.angularVelocity = degreesPerSecond;
  if (record) record->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::GetPointVelocity(glm::vec2 p) const {
  if (!record) return settings.velocity;
  return G(record->body->GetLinearVelocityFromWorldPoint(B2(p)));
}

void Rigidbody2D::AddForce(glm::vec2 f, ForceMode2D mode) {
  if (!record) return;
  if (mode == ForceMode2D::Force) record->body->ApplyForceToCenter(B2(f), true);
  else record->body->ApplyLinearImpulseToCenter(B2(f), true);
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 f, glm::vec2 p, ForceMode2D mode) {
  if (!record) return;
  // The turning effect depends on the distance from the centre of mass, so pending collider and
  // mass changes go in first.
  record->world->Sync();
  if (mode == ForceMode2D::Force) record->body->ApplyForce(B2(f), B2(p), true);
  else record->body->ApplyLinearImpulse(B2(f), B2(p), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!record) return;
  if (mode == ForceMode2D::Force) record->body->ApplyTorque(torque, true);
  else record->body->ApplyAngularImpulse(torque, true);
}

glm::vec2 Rigidbody2D::position() const {
  if (!record) return glm::vec2(transform().position());
  record->world->SyncBody(*record);
  return G(record->body->GetPosition());
}

float Rigidbody2D::rotation() const {
  if (!record) return glm::degrees(detail::FlatAngle(transform().rotation()));
  record->world->SyncBody(*record);
  return glm::degrees(record->body->GetAngle());
}

void Rigidbody2D::SetPosition(glm::vec2 p) {
  if (!record) {
    transform().SetPosition(p.x, p.y);
    return;
  }
  // Takes in a pending transform write, so the angle kept by the teleport is the current one.
  record->world->SyncBody(*record);
  record->world->Teleport(*record, p, record->body->GetAngle());
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!record) {
    transform().SetEuler({0.0f, 0.0f, degrees});
    return;
  }
  record->world->SyncBody(*record);
  record->world->Teleport(*record, G(record->body->GetPosition()), glm::radians(degrees));
}

void Rigidbody2D::MovePosition(glm::vec2 p) {
  if (!record) {
    transform().SetPosition(p.x, p.y);
    return;
  }
  // Only stored here: Simulate turns the target into a velocity for one step and then clears it. A
  // second call before that step replaces the first.
  record->moveTo = true;
  record->movePosition = B2(p);
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!record) {
    transform().SetEuler({0.0f, 0.0f, degrees});
    return;
  }
  record->turnTo = true;
  record->moveAngle = glm::radians(degrees);
}

bool Rigidbody2D::IsAwake() const { return record && record->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (record) record->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  if (record) record->body->SetAwake(false);
}

}  // namespace engine
