/*
 * Links collider components to the flat physics world and describes their outlines to it.
 * Activation adds a collider to the world and deactivation removes it; in between, record is the
 * link through which queries go. Setters store the new value and mark the record, and the world
 * later calls DescribeShapes to read the outline from the fields. Without a record, queries give
 * an empty answer: null, false or empty bounds.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/world2d.h"

namespace engine {

using detail::NextColliderSerial;

Collider::Collider(Common c)
    : shapeOffset(c.offset),
      trigger(c.isTrigger),
      material(std::move(c.material)),
      shapeDensity(c.density > 0.0f ? c.density : 0.0f),
      serial(NextColliderSerial()) {}

// The copy shares the material but takes a serial of its own, since contacts are looked up by
// serial. Its record starts null, so it is in no world until it is activated.
Collider::Collider(const Collider& other)
    : Component(other),
      shapeOffset(other.shapeOffset),
      trigger(other.trigger),
      material(other.material),
      shapeDensity(other.shapeDensity),
      serial(NextColliderSerial()) {}

Collider::~Collider() {
  // Covers a collider destroyed while still on; otherwise the world would keep a record of a dead
  // object.
  if (record) record->world->Remove(*this, false);
}

void Collider::OnActivated() {
  if (PhysicsWorld* w = PhysicsWorld::For(object())) w->flat().Add(*this);
}

void Collider::OnDeactivated() {
  if (record) record->world->Remove(*this, true);
}

void Collider::ShapeChanged() {
  // While off there is nothing to mark: the new values wait in the fields that DescribeShapes
  // reads.
  if (record) record->shapeDirty = true;
}

void Collider::SetTrigger(bool isTrigger) {
  if (trigger == isTrigger) return;
  trigger = isTrigger;
  ShapeChanged();
}

void Collider::SetOffset(glm::vec2 o) {
  shapeOffset = o;
  ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) { material = std::move(m); }

float Collider::friction() const { return material ? material->friction() : 0.4f; }
float Collider::bounciness() const { return material ? material->bounciness() : 0.0f; }

void Collider::SetDensity(float d) {
  // Written so that NaN, like a negative density, becomes 0; the constructor does the same.
  shapeDensity = d > 0.0f ? d : 0.0f;
  ShapeChanged();
}

Rigidbody2D* Collider::attachedRigidbody() const {
  if (!record) return nullptr;
  return record->world->OwnerOf(*record);  // a body added since the last step counts
}

PhysicsWorld* Collider::world() const { return record ? record->world->home : nullptr; }

bool Collider::OverlapPoint(glm::vec2 p) const {
  if (!record) return false;
  // Brings pending changes into the world first, so a collider changed since the last step is
  // tested as it is now.
  record->world->Sync();
  return record->world->Contains(*record, p);
}

Bounds2D Collider::bounds() const {
  if (!record) return {};
  record->world->Sync();
  return record->world->BoundsOf(*record);
}

bool Collider::IsTouching(const Collider& other) const {
  // There is no Sync here, unlike in bounds(): contacts are read from the book by the two serials,
  // and only this collider's record is checked.
  return record && record->world->shared().book.Touching(serial, other.serial, true);
}

// ---- outlines ----------------------------------------------------------------------------------

void BoxCollider2D::SetSize(glm::vec2 s) {
  boxSize = s;
  ShapeChanged();
}

void BoxCollider2D::DescribeShapes(std::vector<ColliderShape>& out) const {
  // Size (2, 1) with offset (1, 0) gives h = (1, 0.5) and corners from (0, -0.5) to (2, 0.5).
  glm::vec2 h = boxSize * 0.5f, o = offset();
  out.push_back({ColliderShape::Kind::Polygon, {o + glm::vec2(-h.x, -h.y), o + glm::vec2(h.x, -h.y), o + h, o + glm::vec2(-h.x, h.y)}});
}

void CircleCollider2D::SetRadius(float r) {
  circleRadius = r;
  ShapeChanged();
}

void CircleCollider2D::DescribeShapes(std::vector<ColliderShape>& out) const {
  out.push_back({ColliderShape::Kind::Circle, {}, offset(), circleRadius});
}

void CapsuleCollider2D::SetSize(glm::vec2 s) {
  capsuleSize = s;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(Direction d) {
  dir = d;
  ShapeChanged();
}

// Builds the capsule from two circles and a box between their centres. A vertical size of (1, 3)
// gives r = 0.5 and half = 1: circles at y = 1 and y = -1, and a box 1 wide and 2 high, 3 high in
// all.
void CapsuleCollider2D::DescribeShapes(std::vector<ColliderShape>& out) const {
  bool vertical = dir == Direction::Vertical;
  float across = vertical ? capsuleSize.x : capsuleSize.y;
  float along = vertical ? capsuleSize.y : capsuleSize.x;
  float r = 0.5f * std::abs(across);
  float half = 0.5f * std::abs(along) - r;  // from the middle to each cap's centre
  glm::vec2 axis = vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
  glm::vec2 side = vertical ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f, 1.0f);
  glm::vec2 o = offset();
  // No straight part is left once the capsule is at least as wide as it is long. The width wins: a
  // vertical (2, 1) becomes a circle of radius 1, which is 2 high.
  if (half <= 0.0f) {
    out.push_back({ColliderShape::Kind::Circle, {}, o, r});
    return;
  }
  out.push_back({ColliderShape::Kind::Circle, {}, o + axis * half, r});
  out.push_back({ColliderShape::Kind::Circle, {}, o - axis * half, r});
  out.push_back({ColliderShape::Kind::Polygon,
                 {o - axis * half - side * r, o - axis * half + side * r, o + axis * half + side * r, o + axis * half - side * r}});
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<glm::vec2>> paths) {
  outlines = std::move(paths);
  ShapeChanged();
}

void PolygonCollider2D::DescribeShapes(std::vector<ColliderShape>& out) const {
  for (const auto& path : outlines) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    // The offset goes into the copy only, so path() still returns the points as they were set.
    for (glm::vec2 p : path) s.points.push_back(p + offset());
    out.push_back(std::move(s));
  }
}

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
  chain = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::DescribeShapes(std::vector<ColliderShape>& out) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Edges;
  for (glm::vec2 p : chain) s.points.push_back(p + offset());
  // The whole chain is one shape, with its points in the order given; an empty chain still adds a
  // shape, without points.
  out.push_back(std::move(s));
}

}  // namespace engine
