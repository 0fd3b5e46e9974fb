/*
 * Keeps the settings of 2D joints and turns them into solver joints. The settings live in the
 * component and outlast the solver joint, which Create builds from them and the record points to
 * while it exists. Setters store the new value first, then either change the live joint in place
 * through Apply or Spring, or drop it through Rebuild when the change needs a new definition.
 * Angles are degrees on the engine's side and radians on the solver's, converted at each crossing.
 */
#include "engine/physics/joints.h"

#include <algorithm>

#include "engine/physics/internal/solver_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world2d.h"

namespace engine {
namespace {

using detail::B2;
using detail::G;

// Limits of 30 and -30 become -30 to 30, as the solver needs the lower one first.
JointAngleLimits2D Sorted(JointAngleLimits2D l) { return {std::min(l.min, l.max), std::max(l.min, l.max)}; }

// Every kind of joint's settings open with the fields all joints share.
template <class Settings>
Joint2D::Common CommonOf(const Settings& s) {
  // Filled by position, so this order must match the fields of Common. The two anchors share a
  // type, and swapping them would still compile.
  return {s.connectedBody, s.anchor, s.connectedAnchor, s.autoConfigureConnectedAnchor, s.enableCollision};
}

template <class Def>
void DefineMotor(Def& d, bool on, const JointMotor2D& m) {
  d.enableMotor = on;
  d.motorSpeed = glm::radians(m.motorSpeed);
  d.maxMotorTorque = m.maxMotorTorque;
}

template <class Made>
void UpdateMotor(Made& j, bool on, const JointMotor2D& m) {
  j.EnableMotor(on);
  j.SetMotorSpeed(glm::radians(m.motorSpeed));
  j.SetMaxMotorTorque(m.maxMotorTorque);
}

// A sleeping body would not notice that its joint has changed.
void WakeBoth(b2Joint& j) {
  j.GetBodyA()->SetAwake(true);
  j.GetBodyB()->SetAwake(true);
}

}  // namespace

// The flag reads the member and not the parameter, which has already been moved from. This works
// because common is declared before wasConnected.
Joint2D::Joint2D(Common c) : common(std::move(c)), wasConnected(static_cast<bool>(common.connectedBody)) {}

// Covers a joint destroyed while it still has a record.
Joint2D::~Joint2D() {
  if (record) record->world->Remove(*this);
}

void Joint2D::OnActivated() {
  if (PhysicsWorld* w = PhysicsWorld::For(object())) w->flat().Add(*this);
}

void Joint2D::OnDeactivated() {
  if (record) record->world->Remove(*this);
}

// Null both without a record and when the record has no solver joint at the moment, so callers
// must check it every time.
b2Joint* Joint2D::joint() const { return record ? record->made : nullptr; }

// Only destroys the solver joint; a new one exists once Create has run again. Until then
// connected() is false and the readings are 0.
void Joint2D::Rebuild() {
  if (!record || !record->made) return;
  record->world->solver().DestroyJoint(record->made);
  record->made = nullptr;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  common.connectedBody = body;
  // Passing null here is a deliberate tie to the world, so it must not look like a connected body
  // that died.
  wasConnected = body != nullptr;
  Rebuild();
}

void Joint2D::SetAnchor(glm::vec2 a) {
  common.anchor = a;
  Rebuild();
}

void Joint2D::SetConnectedAnchor(glm::vec2 a) {
  common.connectedAnchor = a;
  // Without this, PlaceConnectedAnchor would overwrite the given point the next time a joint is
  // made.
  common.autoConfigureConnectedAnchor = false;
  Rebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
  common.enableCollision = enable;
  Rebuild();
}

bool Joint2D::connected() const { return joint() != nullptr; }

glm::vec2 Joint2D::reactionForce() const {
  b2Joint* j = joint();
  // The solver keeps impulses and wants the inverse step to turn them into a force: a step of 0.02
  // gives a factor of 50. A non-null joint implies a record, so the record needs no check.
  return j ? G(j->GetReactionForce(1.0f / record->world->lastStep())) : glm::vec2(0.0f);
}

float Joint2D::reactionTorque() const {
  b2Joint* j = joint();
  return j ? j->GetReactionTorque(1.0f / record->world->lastStep()) : 0.0f;
}

glm::vec2 Joint2D::AnchorInWorld() const { return glm::vec2(transform().TransformPoint(glm::vec3(common.anchor, 0.0f))); }

glm::vec2 Joint2D::ConnectedAnchorInWorld() const {
  if (Rigidbody2D* c = common.connectedBody.get()) {
    return glm::vec2(c->transform().TransformPoint(glm::vec3(common.connectedAnchor, 0.0f)));
  }
  return common.connectedAnchor;
}

// The inverse of ConnectedAnchorInWorld: a point stored here comes back as the same world point
// while the connected body stays put.
void Joint2D::NoteConnectedAnchor(glm::vec2 p) {
  if (Rigidbody2D* c = common.connectedBody.get()) {
    common.connectedAnchor = glm::vec2(c->transform().InverseTransformPoint(glm::vec3(p, 0.0f)));
  } else {
    common.connectedAnchor = p;
  }
}

// Call it after the definition's Initialize, which fills both local anchors from the world anchor
// and would overwrite the one set here. The stored anchor is in the object's space, so it goes
// through world space to reach the solver body's own space.
void Joint2D::PlaceConnectedAnchor(b2Body& other, glm::vec2 anchor, b2Vec2& localAnchor) {
  if (common.autoConfigureConnectedAnchor) NoteConnectedAnchor(anchor);
  else localAnchor = other.GetLocalPoint(B2(ConnectedAnchorInWorld()));
}

// ---- hinge -------------------------------------------------------------------------------------

HingeJoint2D::HingeJoint2D(Settings s)
    : Joint2D(CommonOf(s)),
      motorOn(s.useMotor),
      motorSettings(s.motor),
      limitsOn(s.useLimits),
      angleLimits(Sorted(s.limits)) {}

// Initialize takes the bodies' present angles as the zero angle, so a rebuilt hinge measures its
// limits from the pose it is rebuilt in. With limits of -45 to 45, rebuilding at 30 moves the
// upper stop to 75 from the first pose.
b2Joint* HingeJoint2D::Create(b2World& world, b2Body& self, b2Body& other) {
  glm::vec2 anchor = AnchorInWorld();
  b2RevoluteJointDef d;
  // The connected body is A, so the angle is this body's turn measured from it.
  d.Initialize(&other, &self, B2(anchor));
  PlaceConnectedAnchor(other, anchor, d.localAnchorA);
  d.collideConnected = common.enableCollision;
  DefineMotor(d, motorOn, motorSettings);
  d.enableLimit = limitsOn;
  d.lowerAngle = glm::radians(angleLimits.min);
  d.upperAngle = glm::radians(angleLimits.max);
  return world.CreateJoint(&d);
}

// Changes the live joint in place, which keeps its zero angle. With no live joint the stored
// settings simply wait for Create.
void HingeJoint2D::Apply() {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  if (!j) return;
  UpdateMotor(*j, motorOn, motorSettings);
  j->EnableLimit(limitsOn);
  j->SetLimits(glm::radians(angleLimits.min), glm::radians(angleLimits.max));
  WakeBoth(*j);
}

void HingeJoint2D::SetUseMotor(bool use) {
  motorOn = use;
  Apply();
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
  motorSettings = m;
  Apply();
}

void HingeJoint2D::SetUseLimits(bool use) {
  limitsOn = use;
  Apply();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
  angleLimits = Sorted(l);
  Apply();
}

float HingeJoint2D::jointAngle() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? glm::degrees(j->GetJointAngle()) : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? glm::degrees(j->GetJointSpeed()) : 0.0f;
}

// ---- wheel -------------------------------------------------------------------------------------

WheelJoint2D::WheelJoint2D(Settings s)
    : Joint2D(CommonOf(s)),
      motorOn(s.useMotor),
      motorSettings(s.motor),
      spring(s.suspension) {}

namespace {
// A frequency of 0 is a rigid axle: the solver's spring would go slack, so the travel is locked.
void Spring(b2WheelJoint& j, const JointSuspension2D& s) {
  if (s.frequency > 0.0f) {
    float stiffness = 0.0f, damping = 0.0f;
    // Stiffness and damping are worked out from the masses of the joint's two bodies, so the joint
    // must exist before this is called.
    b2LinearStiffness(stiffness, damping, s.frequency, s.dampingRatio, j.GetBodyA(), j.GetBodyB());
    j.SetStiffness(stiffness);
    j.SetDamping(damping);
    j.EnableLimit(false);
  } else {
    j.SetStiffness(0.0f);
    j.SetDamping(0.0f);
    // Equal limits of 0 leave the wheel no travel along the axis.
    j.SetLimits(0.0f, 0.0f);
    j.EnableLimit(true);
  }
}
}  // namespace

b2Joint* WheelJoint2D::Create(b2World& world, b2Body& self, b2Body& other) {
  glm::vec2 anchor = AnchorInWorld();
  // The angle is in the car's space: 90 gives (0, 1), which GetWorldVector then turns with the
  // car.
  float a = glm::radians(spring.angle);
  b2WheelJointDef d;
  // The car is A and the wheel B: the motor turns the wheel relative to the car.
  d.Initialize(&self, &other, B2(anchor), self.GetWorldVector(b2Vec2(std::cos(a), std::sin(a))));
  // The connected body is B here, unlike in the hinge, so its anchor is localAnchorB.
  PlaceConnectedAnchor(other, anchor, d.localAnchorB);
  d.collideConnected = common.enableCollision;
  DefineMotor(d, motorOn, motorSettings);
  auto* j = static_cast<b2WheelJoint*>(world.CreateJoint(&d));
  Spring(*j, spring);
  return j;
}

void WheelJoint2D::Apply() {
  auto* j = static_cast<b2WheelJoint*>(joint());
  if (!j) return;
  UpdateMotor(*j, motorOn, motorSettings);
  WakeBoth(*j);
}

void WheelJoint2D::SetUseMotor(bool use) {
  motorOn = use;
  Apply();
}

void WheelJoint2D::SetMotor(JointMotor2D m) {
  motorSettings = m;
  Apply();
}

void WheelJoint2D::SetSuspension(JointSuspension2D s) {
  bool turned = s.angle != spring.angle;
  spring = s;
  // The axis is fixed when the solver joint is made, so a new angle needs a rebuild; frequency and
  // damping can change in place.
  if (turned) {
    Rebuild();
  } else if (auto* j = static_cast<b2WheelJoint*>(joint())) {
    Spring(*j, spring);
  }
}

float WheelJoint2D::jointSpeed() const {
  auto* j = static_cast<b2WheelJoint*>(joint());
  return j ? glm::degrees(j->GetJointAngularSpeed()) : 0.0f;
}

float WheelJoint2D::jointTranslation() const {
  auto* j = static_cast<b2WheelJoint*>(joint());
  return j ? j->GetJointTranslation() : 0.0f;
}

// ---- fixed and distance ------------------------------------------------------------------------

FixedJoint2D::FixedJoint2D(Settings s)
    : Joint2D(CommonOf(s)), frequency(s.frequency), dampingRatio(s.dampingRatio) {}

DistanceJoint2D::DistanceJoint2D(Settings s)
    : Joint2D(CommonOf(s)), length(s.distance), ropeOnly(s.maxDistanceOnly) {}

b2Joint* FixedJoint2D::Create(b2World& world, b2Body& self, b2Body& other) {
  glm::vec2 anchor = AnchorInWorld();
  b2WeldJointDef d;
  d.Initialize(&other, &self, B2(anchor));
  PlaceConnectedAnchor(other, anchor, d.localAnchorA);
  d.collideConnected = common.enableCollision;
  // At a frequency of 0 the definition keeps its stiffness of 0, which the solver treats as a
  // rigid weld.
  if (frequency > 0.0f) b2AngularStiffness(d.stiffness, d.damping, frequency, dampingRatio, &other, &self);
  return world.CreateJoint(&d);
}

b2Joint* DistanceJoint2D::Create(b2World& world, b2Body& self, b2Body& other) {
  b2DistanceJointDef d;
  d.Initialize(&other, &self, B2(ConnectedAnchorInWorld()), B2(AnchorInWorld()));
  // A given length is kept at or above the solver's smallest one, so 0 is accepted. A negative
  // length takes the distance measured by Initialize and stores it: anchors 3 apart turn -1 into
  // 3, and later rebuilds keep 3.
  if (length >= 0.0f) d.length = std::max(length, b2_linearSlop);
  else length = d.length;
  d.maxLength = d.length;
  // A rope may go slack down to 0; otherwise equal minimum and maximum hold the distance fixed.
  d.minLength = ropeOnly ? 0.0f : d.length;
  d.collideConnected = common.enableCollision;
  return world.CreateJoint(&d);
}

// A negative value makes the next Create measure the distance afresh.
void DistanceJoint2D::SetDistance(float d) {
  length = d;
  Rebuild();
}

}  // namespace engine
