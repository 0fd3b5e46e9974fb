/*
 * Joins a flat Box2D world and a 3D world behind one interface. Both work on the same shared
 * state, which holds the layer matrix and the contact book. Step simulates both, gathers the
 * touching pairs into the book channel by channel, and only then delivers the callbacks. Queries
 * go straight to the world concerned, and the single-result forms take the first entry of its
 * ordered list.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/world2d.h"
#include "engine/physics/world3d.h"

namespace engine {

using detail::Channel;
using detail::Found;

// Both worlds are built on *shared, so it has to be initialised first. home lets a component's
// record lead back to this object.
PhysicsWorld::PhysicsWorld()
    : shared(std::make_unique<detail::WorldShared>()),
      world2D(std::make_unique<detail::World2D>(*shared)),
      world3D(std::make_unique<detail::World3D>(*shared)) {
  world2D->home = this;
  world3D->home = this;
}

// The book is emptied first, then both worlds go while the shared state they were built on still
// exists.
PhysicsWorld::~PhysicsWorld() {
  shared->book.Clear();
  world3D.reset();
  world2D.reset();
}

void PhysicsWorld::Step(double seconds) {
  if (stepping) {
    log::Error("a physics world was stepped from inside its own step");
    return;
  }
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0.0)) return;
  stepping = true;
  float dt = static_cast<float>(seconds);
  // Transforms the game has written must reach the bodies before the solver runs, or it would
  // start from old poses.
  world2D->Sync();
  world2D->Simulate(dt);
  world3D->Simulate(dt);
  std::vector<Found> found;
  world2D->FindTriggers(found);
  shared->book.Update(Channel::Trigger2D, found);
  // The list is reused, so it is emptied between channels; otherwise flat trigger pairs would be
  // filed as collisions too.
  found.clear();
  world2D->FindCollisions(found);
  shared->book.Update(Channel::Collision2D, found);
  found.clear();
  world3D->FindTriggers(found);
  shared->book.Update(Channel::Trigger3D, found);
  // The calls come last: by now every pose is written and every pair is known.
  stepping = false;
  // The stepping flag is already down here, so a callback that steps this world is not refused by
  // the check at the top.
  shared->book.Deliver();
}

void PhysicsWorld::SyncTransforms() { world2D->Sync(); }

glm::vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world2D->solver().GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(glm::vec2 g) {
  world2D->solver().SetGravity(b2Vec2(g.x, g.y));
  // Box2D does not move sleeping bodies, so without this a resting body would ignore the new
  // gravity.
  for (b2Body* b = world2D->solver().GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

glm::vec3 PhysicsWorld::gravity3D() const { return world3D->gravity; }

void PhysicsWorld::SetGravity3D(glm::vec3 g) { world3D->gravity = g; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    log::Error("there is no layer pair {} and {}", a, b);
    return;
  }
  // The matrix is kept symmetric: ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row
  // 5, so the order in which a pair is asked about does not matter.
  auto set = [&](int x, int y) {
    auto& row = shared->matrix[static_cast<size_t>(x)];
    row = ignore ? (row & ~LayerBit(y)) : (row | LayerBit(y));
  };
  set(a, b);
  set(b, a);
  world2D->RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !shared->Collide(a, b); }

LayerMask PhysicsWorld::collisionMask(int layer) const {
  return layer >= 0 && layer < kLayerCount ? shared->matrix[static_cast<size_t>(layer)] : kAllLayers;
}

Collider* PhysicsWorld::OverlapPoint(glm::vec2 p, LayerMask mask, QueryOptions o) {
  auto hits = world2D->OverlapPoint(p, mask, o);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(glm::vec2 p, LayerMask mask, QueryOptions o) {
  return world2D->OverlapPoint(p, mask, o);
}

namespace {
b2PolygonShape QueryBox(glm::vec2 c, glm::vec2 size, float angle) {
  b2PolygonShape box;
  // SetAsBox takes half extents, and the floor keeps a flat box from becoming a degenerate
  // polygon: a size of (2, 0) gives halves of 1 and 0.0001. A negative size counts as its absolute
  // value.
  box.SetAsBox(std::max(0.5f * std::abs(size.x), 1e-4f), std::max(0.5f * std::abs(size.y), 1e-4f), b2Vec2(c.x, c.y),
               glm::radians(angle));
  return box;
}
b2CircleShape QueryCircle(glm::vec2 c, float r) {
  b2CircleShape circle;
  circle.m_p.Set(c.x, c.y);
  circle.m_radius = std::max(std::abs(r), 1e-4f);
  return circle;
}
}  // namespace

Collider* PhysicsWorld::OverlapBox(glm::vec2 c, glm::vec2 size, float angle, LayerMask mask, QueryOptions o) {
  auto hits = OverlapBoxAll(c, size, angle, mask, o);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapBoxAll(glm::vec2 c, glm::vec2 size, float angle, LayerMask mask, QueryOptions o) {
  return world2D->OverlapShape(QueryBox(c, size, angle), mask, o);
}

Collider* PhysicsWorld::OverlapCircle(glm::vec2 c, float r, LayerMask mask, QueryOptions o) {
  auto hits = OverlapCircleAll(c, r, mask, o);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(glm::vec2 c, float r, LayerMask mask, QueryOptions o) {
  return world2D->OverlapShape(QueryCircle(c, r), mask, o);
}

RaycastHit2D PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 dir, float distance, LayerMask mask, QueryOptions o) {
  auto hits = world2D->Raycast(origin, dir, distance, mask, o);
  // A default hit has no collider and so converts to false, which is how callers see a miss.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 dir, float distance, LayerMask mask,
                                                   QueryOptions o) {
  return world2D->Raycast(origin, dir, distance, mask, o);
}

RaycastHit PhysicsWorld::Raycast3D(glm::vec3 origin, glm::vec3 dir, float distance, LayerMask mask, QueryOptions o) {
  auto hits = world3D->Raycast(origin, dir, distance, mask, o);
  return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll3D(glm::vec3 origin, glm::vec3 dir, float distance, LayerMask mask,
                                                   QueryOptions o) {
  return world3D->Raycast(origin, dir, distance, mask, o);
}

std::vector<Collider3D*> PhysicsWorld::OverlapBox3D(glm::vec3 c, glm::vec3 half, glm::quat rotation, LayerMask mask,
                                                    QueryOptions o) {
  detail::Shape3 s;
  s.isBox = true;
  s.box.centre = c;
  // The cast gives a pure rotation only for a unit quaternion, hence the normalising. Unlike the
  // flat OverlapBox, this query is given half extents, so nothing is halved.
  s.box.axes = glm::mat3_cast(glm::normalize(rotation));
  s.box.half = glm::abs(half);
  return world3D->OverlapShape(s, mask, o);
}

std::vector<Collider3D*> PhysicsWorld::OverlapSphere(glm::vec3 c, float r, LayerMask mask, QueryOptions o) {
  detail::Shape3 s;
  s.isBox = false;
  s.sphere = {c, std::abs(r)};
  return world3D->OverlapShape(s, mask, o);
}

size_t PhysicsWorld::colliderCount() const { return world2D->colliderCount() + world3D->colliderCount(); }
size_t PhysicsWorld::bodyCount() const { return world2D->bodyCount() + world3D->bodyCount(); }

// 3D components ask this when they are activated and then keep to the world that took them, so a
// SeparatePhysicsWorld added above them later does not move them over.
PhysicsWorld* PhysicsWorld::For(const Object& o) {
  if (auto* own = o.GetInParent<SeparatePhysicsWorld>()) return &own->world();
  PhysicsSystem* system = PhysicsSystem::Current();
  return system ? &system->world() : nullptr;
}

}  // namespace engine
