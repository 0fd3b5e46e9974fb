/*
 * Mirrors bodies, colliders and joints into a Box2D world and answers queries from a separate tree
 * holding one box per collider. Sync carries outside edits in: it compares change stamps, the
 * structure counter, layers and materials with what each record last saw, and rebuilds only what
 * differs. Simulate steps the solver, writes the poses back and takes new stamps, so its own
 * writes do not look like outside edits. It does not call Sync itself, so transform edits reach a
 * step only through an earlier one. FindCollisions and FindTriggers then list the touching pairs,
 * lower serial first.
 */
#include "engine/physics/world2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/internal/record_list.h"
#include "engine/physics/internal/solver_types.h"
#include "engine/physics/outline.h"

namespace engine::detail {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
// Moves smaller than this are noise from writing a pose back through a parent's matrix.
constexpr float kSameOutline = 1e-5f;

// Brings an angle into the range from -pi up to, but not including, pi. For 270 degrees: adding
// 180 gives 450, the remainder by 360 is 90, and taking 180 off gives -90. fmod keeps the sign of
// its input, hence the correction for negative remainders.
float WrapPi(float a) {
  a = std::fmod(a + kPi, 2.0f * kPi);
  if (a < 0.0f) a += 2.0f * kPi;
  return a - kPi;
}

ColliderRecord* RecordOf(b2Fixture* f) { return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer); }

bool Near(const Affine2D& a, const Affine2D& b) {
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      if (std::abs(a.m[i][j] - b.m[i][j]) > kSameOutline) return false;
    }
    if (std::abs(a.t[i] - b.t[i]) > kSameOutline) return false;
  }
  return true;
}

// Exact, with no tolerance: a pose the solver left alone compares equal, and the smallest drift
// counts as a move.
bool Same(const b2Transform& a, const b2Transform& b) {
  return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

bool Finite(glm::vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool Finite(const Affine2D& a) {
  return std::isfinite(a.m[0][0]) && std::isfinite(a.m[0][1]) && std::isfinite(a.m[1][0]) && std::isfinite(a.m[1][1]) &&
         std::isfinite(a.t.x) && std::isfinite(a.t.y);
}

int Depth(const Object& o) {
  int d = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

// Exact overlap: the solver's own test counts its polygon skin, which would make triggers meet
// a hair before they touch.
bool ShapesOverlap(const b2Shape* a, int32 ia, const b2Transform& xa, const b2Shape* b, int32 ib, const b2Transform& xb) {
  b2DistanceInput input;
  input.proxyA.Set(a, ia);
  input.proxyB.Set(b, ib);
  input.transformA = xa;
  input.transformB = xb;
  input.useRadii = false;
  b2SimplexCache cache;
  // b2Distance reads the count as a warm start, so it has to be zero for a first call.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // With useRadii off a circle is measured as its centre point, so its radius is added back here.
  // Circles of radius 1 and 0.5 with centres 1.4 apart overlap, as 1.4 < 1.5. For other shapes the
  // radius is only the skin and counts as zero.
  float ra = a->GetType() == b2Shape::e_circle ? a->m_radius : 0.0f;
  float rb = b->GetType() == b2Shape::e_circle ? b->m_radius : 0.0f;
  return output.distance < ra + rb + 10.0f * b2_epsilon;
}

template <class F>
struct TreeQuery {
  const b2DynamicTree& tree;
  F visit;
  bool QueryCallback(int32 id) {
    visit(static_cast<ColliderRecord*>(tree.GetUserData(id)));
    // True keeps the query going, so visit sees each box that matches.
    return true;
  }
  float RayCastCallback(const b2RayCastInput& input, int32 id) {
    visit(static_cast<ColliderRecord*>(tree.GetUserData(id)));
    // Handing back the same fraction leaves the ray unclipped, so colliders behind the first hit
    // are visited too.
    return input.maxFraction;
  }
};
template <class F>
TreeQuery(const b2DynamicTree&, F) -> TreeQuery<F>;

struct WakeQuery : b2QueryCallback {
  bool ReportFixture(b2Fixture* f) override {
    if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
    return true;
  }
};

bool SameBody(const ColliderRecord& a, const ColliderRecord& b) {
  // When just one of the two has an owner they differ. Two colliders with no owner count as one
  // body only if they sit on the same object.
  if (a.owner || b.owner) return a.owner == b.owner;
  return &a.collider->object() == &b.collider->object();
}

}  // namespace

float FlatAngle(const glm::quat& q) {
  // Follows where the x axis ends up and reads its angle in the plane, in radians. Whole turns are
  // lost, which is why SyncBody and WritePose work with wrapped differences instead of this value
  // alone.
  glm::vec3 x = q * glm::vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(x.y, x.x);
}

Affine2D FlatPart(const glm::mat4& m) { return {glm::mat2(glm::vec2(m[0]), glm::vec2(m[1])), glm::vec2(m[3])}; }

World2D::World2D(WorldShared& shared) : common(shared) {
  world.SetContactFilter(this);
  world.SetContactListener(this);
  world.SetDestructionListener(this);
  world.SetAllowSleeping(true);
}

World2D::~World2D() {
  // Components may outlive this world. With record cleared, their getters, setters and destructors
  // take the path for a body without a world.
  for (auto& c : colliders) c->collider->record = nullptr;
  for (auto& b : bodies) b->rigidbody->record = nullptr;
  for (auto& j : joints) j->joint->record = nullptr;
}

// ---- membership ------------------------------------------------------------------------------

void World2D::Add(Collider& c) {
  // Only enlists the collider. Its body and fixtures are made by the next Sync, so it takes part
  // in nothing until then.
  ColliderRecord& rec = Enlist(colliders, this);
  rec.collider = &c;
  rec.layer = c.object().layer();
  c.record = &rec;
}

void World2D::Remove(Collider& c, bool notify) {
  ColliderRecord* r = c.record;
  if (!r) return;
  // Detach needs the record's body and owner, and the tree holds a pointer to the record, so both
  // are cleaned up before Unlist gives the record up.
  Detach(*r);
  if (r->proxy != b2_nullNode) tree.DestroyProxy(r->proxy);
  c.record = nullptr;
  Unlist(colliders, r->index);
  // Last, as the exits may call back into the world.
  common.book.Forget(c.serial, notify);
}

void World2D::Add(Rigidbody2D& rb) {
  BodyRecord& rec = Enlist(bodies, this);
  rec.rigidbody = &rb;
  const Rigidbody2D::Settings& s = rb.settings;
  Transform& t = rb.transform();
  b2BodyDef d;
  d.type = SolverType(s.type);
  d.position = B2(glm::vec2(t.position()));
  d.angle = FlatAngle(t.rotation());
  d.linearVelocity = B2(s.velocity);
  d.angularVelocity = glm::radians(s.angularVelocity);
  d.linearDamping = s.drag;
  d.angularDamping = s.angularDrag;
  d.fixedRotation = s.freezeRotation;
  d.bullet = s.continuous;
  d.enabled = s.simulated;
  d.gravityScale = s.gravityScale;
  d.allowSleep = true;
  d.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
  rec.body = world.CreateBody(&d);
  // The body was just built from this transform, so stamp and pose are noted as seen; the next
  // SyncBody then finds nothing to do.
  rec.stamp = t.changeStamp();
  rec.written = rec.body->GetTransform();
  rb.record = &rec;
  ApplyMass(rec);
  // Colliders compare this counter with their own copy, so each one looks for its owner again at
  // the next Sync and those below the new body can move over to it.
  ++structure;
}

void World2D::Remove(Rigidbody2D& rb) {
  BodyRecord* b = rb.record;
  if (!b) return;
  // Keep the motion, so a body switched off and on again carries on.
  rb.settings.velocity = G(b->body->GetLinearVelocity());
  rb.settings.angularVelocity = glm::degrees(b->body->GetAngularVelocity());
  for (ColliderRecord* c : b->attached) {
    // Destroying the body would free its fixtures too and leave dangling pointers in the
    // collider's list, so they are taken off one by one first.
    DestroyFixtures(*c);
    c->owner = nullptr;
    c->body = nullptr;
    // A value the counter does not reach in practice. It marks the collider as out of date, so
    // SyncCollider finds it another owner or gives it a static body of its own.
    c->structure = ~uint64_t{0};
  }
  b->attached.clear();
  world.DestroyBody(b->body);  // its joints say goodbye
  rb.record = nullptr;
  Unlist(bodies, b->index);
  ++structure;
}

void World2D::Add(Joint2D& j) {
  JointRecord& rec = Enlist(joints, this);
  rec.joint = &j;
  j.record = &rec;
}

void World2D::Remove(Joint2D& j) {
  JointRecord* r = j.record;
  if (!r) return;
  if (r->made) world.DestroyJoint(r->made);
  j.record = nullptr;
  Unlist(joints, r->index);
}

void World2D::SayGoodbye(b2Joint* joint) {
  // The solver calls this for a joint it destroys along with a body. Clearing made keeps Remove
  // from destroying the joint a second time and lets SyncJoint build it again once the body is
  // back.
  if (auto* r = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer)) r->made = nullptr;
}

b2Body* World2D::Ground() {
  // One static body at the origin, made on first use, serves as the other end for joints that name
  // no connected body.
  if (!ground) {
    b2BodyDef d;
    ground = world.CreateBody(&d);
  }
  return ground;
}

// ---- keeping the solver up to date -----------------------------------------------------------

void World2D::Sync() {
  // The solver cannot be changed while it is stepping, so a call from inside one of its callbacks
  // leaves everything as it is.
  if (world.IsLocked()) return;
  // The order matters: a collider's outline is measured against its body's pose, building fixtures
  // marks the mass as dirty, joints need live bodies, and the boxes need final fixtures and poses.
  for (auto& b : bodies) SyncBody(*b);
  for (size_t i = 0; i < colliders.size(); ++i) SyncCollider(*colliders[i]);
  for (auto& b : bodies) {
    if (b->massDirty) ApplyMass(*b);
  }
  for (auto& j : joints) SyncJoint(*j);
  UpdateProxies();
}

Rigidbody2D* World2D::OwnerOf(ColliderRecord& c) {
  // A full Sync is run only when this collider's owner may be out of date. Null means that no
  // active body carries it.
  if (c.structure != structure || !c.stampKnown || c.collider->transform().changeStamp() != c.stamp) Sync();
  return c.owner ? c.owner->rigidbody : nullptr;
}

void World2D::SyncBody(BodyRecord& b) {
  Transform& t = b.rigidbody->transform();
  uint64_t stamp = t.changeStamp();
  // Leaves before the stamp is stored, so a change made while the world is locked is still seen by
  // a later call.
  if (stamp == b.stamp || world.IsLocked()) return;
  b.stamp = stamp;
  glm::vec3 p = t.position();
  // A position that is not finite is ignored and the solver keeps its last good pose. The stamp is
  // already taken, so nothing is tried again until the transform changes once more.
  if (!Finite(p)) return;
  float current = b.body->GetAngle();
  // Picks the angle nearest to the current one, which keeps the turns already made. A body at 720
  // degrees whose transform reads 10 differs by -710, wrapped to 10, and so goes to 730 rather
  // than back to 10.
  float angle = current + WrapPi(FlatAngle(t.rotation()) - current);
  const b2Transform& now = b.body->GetTransform();
  // The stamp can change while the flat pose does not. Returning here lets a sleeping body sleep
  // on.
  if (now.p.x == p.x && now.p.y == p.y && std::abs(angle - current) < 1e-6f) return;
  b.body->SetTransform(b2Vec2(p.x, p.y), angle);
  // A static body is never awake itself, so the bodies around it are woken to react to its new
  // place.
  if (b.body->GetType() == b2_staticBody) {
    WakeTouching(*b.body);
  } else {
    b.body->SetAwake(true);
  }
  // Simulate compares with this pose and writes back only once the solver has moved on from it.
  b.written = b.body->GetTransform();
  for (ColliderRecord* c : b.attached) c->aabbDirty = true;
}

void World2D::Teleport(BodyRecord& b, glm::vec2 position, float angle) {
  // Pending transform edits go in first, so the old stamp is settled before the new pose is
  // written over it.
  SyncBody(b);
  b.body->SetTransform(B2(position), angle);
  if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
  WritePose(b);
  // Stamps are read again after the write; otherwise the next Sync would take this teleport for an
  // outside move. Colliders never synced keep their unknown stamp and still get their full first
  // pass.
  b.stamp = b.rigidbody->transform().changeStamp();
  for (ColliderRecord* c : b.attached) {
    c->aabbDirty = true;
    if (c->stampKnown) c->stamp = c->collider->transform().changeStamp();
  }
}

BodyRecord* World2D::BodyFor(const Object& o) const {
  // The nearest active body wins, starting with the collider's own object and going up through the
  // parents. Bodies that are off or belong to another world are passed over.
  for (const Object* at = &o; at; at = at->parent()) {
    for (Rigidbody2D* rb : at->GetAll<Rigidbody2D>()) {
      if (rb->record && rb->record->world == this) return rb->record;
    }
  }
  return nullptr;
}

void World2D::SyncCollider(ColliderRecord& c) {
  Collider& col = *c.collider;
  Transform& t = col.transform();
  uint64_t stamp = t.changeStamp();
  bool moved = !c.stampKnown || stamp != c.stamp;
  if (moved || c.structure != structure) {
    BodyRecord* owner = BodyFor(col.object());
    // The body is null for a collider just enlisted and for one whose Rigidbody2D was removed.
    // Without that test such a collider with no new owner would compare equal and stay without a
    // body.
    if (!c.body || owner != c.owner) {
      Detach(c);
      Attach(c, owner);
      moved = true;
    }
    c.structure = structure;
  }
  if (moved) {
    if (!c.owner) {
      // Its own static body follows the transform.
      glm::vec3 p = t.position();
      if (Finite(p)) {
        c.body->SetTransform(b2Vec2(p.x, p.y), FlatAngle(t.rotation()));
        if (!col.trigger) WakeTouching(*c.body);  // a trigger pushes nothing, so it wakes nothing
      }
    }
    const b2Transform& xf = c.body->GetTransform();
    Affine2D world2 = FlatPart(t.localToWorld());
    // Columns of the inverse rotation. Multiplying by it gives the outline in the body's frame,
    // with scale and offset kept. For a body at (10, 0) turned 90 degrees and a collider at (10,
    // 2), the difference (0, 2) becomes (2, 0).
    glm::mat2 inverseTurn(glm::vec2(xf.q.c, -xf.q.s), glm::vec2(xf.q.s, xf.q.c));
    Affine2D relative{inverseTurn * world2.m, inverseTurn * (world2.t - G(xf.p))};
    if (!Finite(relative)) relative = Affine2D{};  // no outline at all rather than a broken one
    // A collider that moved along with its body keeps the same relative outline, so its fixtures
    // and contacts survive and only the box is refreshed.
    if (!Near(relative, c.relative)) {
      c.relative = relative;
      c.shapeDirty = true;
    }
    c.stamp = stamp;
    c.stampKnown = true;
    c.aabbDirty = true;
  }
  int layer = col.object().layer();
  if (layer != c.layer) {
    c.layer = layer;
    // Has the solver ask ShouldCollide again, which reads the layer from the record. Existing
    // contacts would otherwise keep their old answer.
    for (b2Fixture* f : c.fixtures) f->Refilter();
  }
  if (c.shapeDirty) BuildFixtures(c);
  const PhysicsMaterial2D* m = col.material.get();
  // The pointer catches a swapped material and the version catches an edit to the same one. A
  // collider just rebuilt has noted both already, so it is not handled twice.
  if (m != c.materialSeen || (m && m->version() != c.materialVersion)) ApplyMaterial(c);
}

void World2D::Attach(ColliderRecord& c, BodyRecord* owner) {
  // With an owner the collider borrows that body; without one it gets a static body of its own,
  // which Detach must destroy again.
  if (owner) {
    c.owner = owner;
    c.body = owner->body;
    owner->attached.push_back(&c);
    owner->massDirty = true;
  } else {
    Transform& t = c.collider->transform();
    b2BodyDef d;
    d.type = b2_staticBody;
    d.position = B2(glm::vec2(t.position()));
    d.angle = FlatAngle(t.rotation());
    c.body = world.CreateBody(&d);
  }
  c.shapeDirty = true;
  c.stampKnown = false;
  c.aabbDirty = true;
}

void World2D::Detach(ColliderRecord& c) {
  // Must run while c.body is still set, as the fixtures are removed through it. Afterwards a
  // borrowed body is only left, while the collider's own is destroyed.
  DestroyFixtures(c);
  if (c.owner) {
    std::erase(c.owner->attached, &c);
    c.owner->massDirty = true;
  } else if (c.body) {
    world.DestroyBody(c.body);
  }
  c.owner = nullptr;
  c.body = nullptr;
  c.aabbDirty = true;
}

void World2D::DestroyFixtures(ColliderRecord& c) {
  for (b2Fixture* f : c.fixtures) c.body->DestroyFixture(f);
  c.fixtures.clear();
  c.shapeDirty = true;
}

void World2D::BuildFixtures(ColliderRecord& c) {
  for (b2Fixture* f : c.fixtures) c.body->DestroyFixture(f);
  c.fixtures.clear();
  Collider& col = *c.collider;
  std::vector<ColliderShape> shapes;
  // Shapes come in the collider's local space; c.relative takes them into the body's frame, so
  // scale and skew end up in the fixture's points.
  col.DescribeShapes(shapes);
  auto add = [&](const b2Shape& shape) {
    b2FixtureDef d;
    d.shape = &shape;
    d.density = col.shapeDensity;
    d.friction = col.friction();
    d.restitution = col.bounciness();
    d.isSensor = col.trigger;
    // Lets RecordOf lead from a fixture back to its collider. The solver and the tree keep this
    // address, so a record must not move in memory while it is in use.
    d.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixtures.push_back(c.body->CreateFixture(&d));
  };
  const Affine2D& a = c.relative;
  for (const ColliderShape& s : shapes) {
    switch (s.kind) {
      case ColliderShape::Kind::Polygon: {
        std::vector<glm::vec2> points;
        for (glm::vec2 p : s.points) points.push_back(a(p));
        // The solver holds only convex polygons with a limited number of corners, so an outline
        // may become several fixtures of the same collider.
        for (auto& piece : ConvexPieces(points, b2_maxPolygonVertices)) {
          auto hull = ConvexHull(piece, 0.5f * b2_linearSlop);
          // Too thin to hold (a zero scale, a sliver): the solver would make a box of it.
          if (hull.size() < 3 || 0.5f * SignedArea2(hull) < b2_linearSlop * b2_linearSlop) continue;
          b2Vec2 v[b2_maxPolygonVertices];
          for (size_t i = 0; i < hull.size(); ++i) v[i] = B2(hull[i]);
          b2PolygonShape polygon;
          polygon.Set(v, static_cast<int32>(hull.size()));
          add(polygon);
        }
        break;
      }
      case ColliderShape::Kind::Circle: {
        // Squashed flat along either axis, a circle is gone rather than kept round by the other.
        if (std::abs(glm::determinant(a.m)) < 1e-8f) break;
        // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 scaled by
        // (2, 3) gives 1.5. The absolute value below lets a negative radius pass as its size.
        float scale = std::max(glm::length(a.m[0]), glm::length(a.m[1]));
        float r = std::abs(s.radius) * scale;
        if (r < 1e-4f) break;
        b2CircleShape circle;
        circle.m_p = B2(a(s.center));
        circle.m_radius = r;
        add(circle);
        break;
      }
      case ColliderShape::Kind::Edges: {
        // Each neighbouring pair of points makes one edge, so four points give three edges and the
        // chain is not closed. Writing i + 1 < size keeps the loop from running on an empty list.
        for (size_t i = 0; i + 1 < s.points.size(); ++i) {
          glm::vec2 p = a(s.points[i]), q = a(s.points[i + 1]);
          // Edges shorter than the solver's slop are left out, since they have no reliable
          // direction.
          if (glm::distance(p, q) < b2_linearSlop) continue;
          b2EdgeShape edge;
          edge.SetTwoSided(B2(p), B2(q));
          add(edge);
        }
        break;
      }
    }
  }
  c.shapeDirty = false;
  c.aabbDirty = true;
  c.materialSeen = col.material.get();
  c.materialVersion = col.material ? col.material->version() : 0;
  if (c.owner) c.owner->massDirty = true;
  // What held the body up may have changed shape, so it must be awake to settle again.
  if (c.body->GetType() == b2_dynamicBody) c.body->SetAwake(true);
}

void World2D::ApplyMaterial(ColliderRecord& c) {
  Collider& col = *c.collider;
  c.materialSeen = col.material.get();
  c.materialVersion = col.material ? col.material->version() : 0;
  if (c.fixtures.empty()) return;
  for (b2Fixture* f : c.fixtures) {
    f->SetFriction(col.friction());
    f->SetRestitution(col.bounciness());
  }
  // Contacts keep the mix they were made with; a shared material changes them too.
  for (b2ContactEdge* e = c.body->GetContactList(); e; e = e->next) {
    b2Contact* k = e->contact;
    // A body can carry several colliders, and only contacts that involve this one take the new
    // mix.
    if (RecordOf(k->GetFixtureA()) == &c || RecordOf(k->GetFixtureB()) == &c) {
      k->ResetFriction();
      k->ResetRestitution();
      e->other->SetAwake(true);
    }
  }
  if (c.body->GetType() != b2_staticBody) c.body->SetAwake(true);
}

void World2D::WakeTouching(b2Body& body) {
  // Contacts cover what touched the body before; the box query below finds what lies at its new
  // place.
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
  // A sleeping body a static one was moved into has no contact yet.
  b2AABB box;
  bool any = false;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB a;
      f->GetShape()->ComputeAABB(&a, body.GetTransform(), i);
      if (any) box.Combine(a);
      else box = a;
      any = true;
    }
  }
  // Without fixtures box was never filled in, so there is nothing to query with.
  if (!any) return;
  WakeQuery q;
  world.QueryAABB(&q, box);
}

void World2D::ApplyMass(BodyRecord& b) {
  b.massDirty = false;
  if (world.IsLocked() || b.body->GetType() != b2_dynamicBody) return;
  const Rigidbody2D& rb = *b.rigidbody;
  // Starts from what the fixtures alone give, so an earlier override does not leak into the new
  // result.
  b.body->ResetMassData();
  b2MassData md;
  b.body->GetMassData(&md);
  // The solver states inertia about the body's origin. It is brought to the centre of mass here,
  // so that mass and centre can be changed without mixing in the old offset.
  float centralInertia = md.I - md.mass * b2Dot(md.center, md.center);
  if (!rb.settings.useAutoMass) {
    float m = rb.settings.mass > 0.0f ? rb.settings.mass : 1e-4f;
    bool hasArea = false;
    for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) hasArea |= f->GetDensity() > 0.0f;
    // Inertia grows in step with mass: fixtures weighing 4 with central inertia 2, set to a mass
    // of 1, give 2 * (1 / 4) = 0.5. Edges have no area and may leave the mass at zero, so the
    // division is guarded.
    centralInertia = hasArea && md.mass > 0.0f ? centralInertia * (m / md.mass) : 0.0f;
    if (!hasArea) md.center.SetZero();
    md.mass = m;
  }
  if (rb.customCentre) md.center = B2(rb.centre);
  // The solver takes a body with no turning inertia as one that cannot turn.
  md.I = centralInertia > 0.0f ? centralInertia + md.mass * b2Dot(md.center, md.center) : 0.0f;
  b.body->SetMassData(&md);
}

void World2D::SyncJoint(JointRecord& j) {
  if (j.made) return;
  Joint2D& joint = *j.joint;
  Rigidbody2D* self = joint.object().Get<Rigidbody2D>();
  // Leaving without a joint is no final failure: made stays null, so each later Sync tries again
  // until both bodies are live in this world.
  if (!self || !self->record || self->record->world != this) return;
  b2Body* other = nullptr;
  if (Rigidbody2D* connected = joint.common.connectedBody.get()) {
    if (!connected->record || connected->record->world != this || connected == self) return;
    other = connected->record->body;
  } else if (joint.wasConnected) {
    return;  // the connected body is gone: the joint is broken, not pinned to the world
  } else {
    other = Ground();
  }
  b2Joint* made = joint.Create(world, *self->record->body, *other);
  if (!made) return;
  // SayGoodbye reads this pointer to find the record of a joint that goes away with its body.
  made->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
  j.made = made;
}

void World2D::UpdateProxies() {
  for (auto& rec : colliders) {
    ColliderRecord& c = *rec;
    // A null proxy is how the rest of the code knows that a collider takes part in nothing, so
    // colliders without fixtures and those on disabled bodies lose theirs.
    bool live = c.body && !c.fixtures.empty() && c.body->IsEnabled();
    if (!live) {
      if (c.proxy != b2_nullNode) {
        tree.DestroyProxy(c.proxy);
        c.proxy = b2_nullNode;
      }
      continue;
    }
    const b2Transform& xf = c.body->GetTransform();
    // Neither the shape nor the pose has changed since the box was made, so resting colliders cost
    // almost nothing here.
    if (!c.aabbDirty && c.proxy != b2_nullNode && Same(xf, c.aabbAt)) continue;
    b2AABB box;
    bool first = true;
    for (b2Fixture* f : c.fixtures) {
      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        b2AABB a;
        f->GetShape()->ComputeAABB(&a, xf, i);
        if (first) box = a;
        else box.Combine(a);
        first = false;
      }
    }
    // A box with broken numbers never enters the tree. aabbDirty stays set, so the next update
    // tries again.
    if (!box.IsValid()) continue;
    if (c.proxy == b2_nullNode) {
      c.proxy = tree.CreateProxy(box, &c);
    } else {
      tree.MoveProxy(c.proxy, box, b2Vec2_zero);
    }
    // The tree pads the boxes it stores, so the exact one is kept for FindTriggers, BoundsOf and
    // the reach of a ray.
    c.aabb = box;
    c.aabbAt = xf;
    c.aabbDirty = false;
  }
}

void World2D::RefilterAll() {
  for (auto& c : colliders) {
    // Layers are unchanged here; asking again lets a different answer from common.Collide reach
    // contacts that already exist.
    for (b2Fixture* f : c->fixtures) f->Refilter();
  }
}

// ---- the step ----------------------------------------------------------------------------------

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Triggers are ours to find; the solver handles only solid pairs.
  if (a->IsSensor() || b->IsSensor()) return false;
  ColliderRecord* ra = RecordOf(a);
  ColliderRecord* rb = RecordOf(b);
  if (!ra || !rb) return true;
  return common.Collide(ra->layer, rb->layer);
}

void World2D::BeginContact(b2Contact* contact) {
  ColliderRecord* ra = RecordOf(contact->GetFixtureA());
  ColliderRecord* rb = RecordOf(contact->GetFixtureB());
  if (!ra || !rb) return;
  // Lower serial first, so a pair has the same key whichever way round the solver reports it. The
  // speed is always the second collider's minus the first's.
  if (ra->collider->serial > rb->collider->serial) std::swap(ra, rb);
  // Before the solver has pushed them apart: the speed they met at.
  glm::vec2 v = G(rb->body->GetLinearVelocity()) - G(ra->body->GetLinearVelocity());
  begun.push_back({PairKey{ra->collider->serial, rb->collider->serial}, v});
}

void World2D::Simulate(float seconds) {
  lastSeconds = seconds;
  struct Held {
    BodyRecord* body;
    b2Vec2 velocity;
    float spin;
  };
  std::vector<Held> held;
  // MovePosition and MoveRotation are met by lending the body a speed for one step. The old speed
  // is kept in held, and seconds must be above zero when such a move is waiting.
  for (auto& b : bodies) {
    if (!b->moveTo && !b->turnTo) continue;
    held.push_back({b.get(), b->body->GetLinearVelocity(), b->body->GetAngularVelocity()});
    // The speed that covers the whole gap in one step: 1 unit in 0.02 seconds needs 50 units per
    // second.
    if (b->moveTo) b->body->SetLinearVelocity((1.0f / seconds) * (b->movePosition - b->body->GetPosition()));
    if (b->turnTo) b->body->SetAngularVelocity((b->moveAngle - b->body->GetAngle()) / seconds);
    b->body->SetAwake(true);
  }
  begun.clear();
  world.Step(seconds, kVelocityIterations, kPositionIterations);
  // Gives back the speed from before the step, so a move leaves no lasting motion. The flags are
  // cleared last, since they say which of the two speeds was lent.
  for (Held& h : held) {
    if (h.body->moveTo) h.body->body->SetLinearVelocity(h.velocity);
    if (h.body->turnTo) h.body->body->SetAngularVelocity(h.spin);
    h.body->moveTo = h.body->turnTo = false;
  }

  // Poses back to the objects, parents first, so a child body is not carried off by its parent.
  std::vector<std::pair<int, BodyRecord*>> order;
  for (auto& b : bodies) {
    if (b->body->GetType() != b2_staticBody) order.push_back({Depth(b->rigidbody->object()), b.get()});
  }
  std::stable_sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first < y.first; });
  std::vector<BodyRecord*> written;
  for (auto& [depth, b] : order) {
    // Skipped only when the solver left the body alone and nobody has written its transform since.
    // A child whose parent has just been moved has a new stamp, so it is put back in its own
    // place.
    if (Same(b->body->GetTransform(), b->written) && b->rigidbody->transform().changeStamp() == b->stamp) continue;
    WritePose(*b);
    written.push_back(b);
  }
  // Stamps are taken once all poses are written, so they cover the writes of this step and the
  // next Sync does not mistake them for outside moves.
  for (BodyRecord* b : written) {
    b->stamp = b->rigidbody->transform().changeStamp();
    for (ColliderRecord* c : b->attached) {
      if (c->stampKnown) c->stamp = c->collider->transform().changeStamp();
    }
  }
  // FindTriggers does not sync, so after a step it relies on the boxes refreshed here.
  UpdateProxies();
}

void World2D::WritePose(BodyRecord& b) {
  Transform& t = b.rigidbody->transform();
  const b2Transform& xf = b.body->GetTransform();
  glm::vec3 p = t.position();
  // The depth is kept, and an equal position is not written, which avoids a needless change to the
  // transform.
  if (p.x != xf.p.x || p.y != xf.p.y) t.SetPosition(glm::vec3(xf.p.x, xf.p.y, p.z));
  // Turn about the view axis only, so a picture tilted or flipped in depth stays so.
  float delta = WrapPi(b.body->GetAngle() - FlatAngle(t.rotation()));
  // Multiplying from the left turns about the world's depth axis and adds only the difference, so
  // any other tilt in the rotation is left as it was.
  if (std::abs(delta) > 1e-7f) t.SetRotation(glm::angleAxis(delta, glm::vec3(0.0f, 0.0f, 1.0f)) * t.rotation());
  b.written = xf;
}

void World2D::FindTriggers(std::vector<Found>& out) {
  for (auto& rec : colliders) {
    ColliderRecord& c = *rec;
    if (c.proxy == b2_nullNode || !c.collider->trigger) continue;
    TreeQuery query{tree, [&](ColliderRecord* d) {
                      if (d == &c) return;
                      // Two triggers meet once, from the older one.
                      if (d->collider->trigger && d->collider->serial < c.collider->serial) return;
                      // The tree answers with padded boxes, so the exact ones are compared before
                      // the costlier shape tests.
                      if (!b2TestOverlap(c.aabb, d->aabb)) return;
                      if (!common.Collide(c.layer, d->layer) || SameBody(c, *d)) return;
                      for (b2Fixture* fa : c.fixtures) {
                        for (b2Fixture* fb : d->fixtures) {
                          for (int32 ia = 0; ia < fa->GetShape()->GetChildCount(); ++ia) {
                            for (int32 ib = 0; ib < fb->GetShape()->GetChildCount(); ++ib) {
                              if (ShapesOverlap(fa->GetShape(), ia, c.body->GetTransform(), fb->GetShape(), ib,
                                                d->body->GetTransform())) {
                                Collider* x = c.collider;
                                Collider* y = d->collider;
                                if (x->serial > y->serial) std::swap(x, y);
                                out.push_back({PairKey{x->serial, y->serial}, x, y, {}});
                                // One overlapping pair of shapes is enough. Leaving the visit here
                                // reports the two colliders once, however many fixtures they have.
                                return;
                              }
                            }
                          }
                        }
                      }
                    }};
    tree.Query(&query, c.aabb);
  }
}

void World2D::FindCollisions(std::vector<Found>& out) {
  for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
    // The solver also keeps contacts for pairs whose boxes meet but whose shapes do not touch;
    // those are no collisions.
    if (!k->IsTouching() || !k->IsEnabled()) continue;
    ColliderRecord* ra = RecordOf(k->GetFixtureA());
    ColliderRecord* rb = RecordOf(k->GetFixtureB());
    if (!ra || !rb || ra->collider->trigger || rb->collider->trigger) continue;
    bool swapped = ra->collider->serial > rb->collider->serial;
    if (swapped) std::swap(ra, rb);
    Found f;
    f.key = PairKey{ra->collider->serial, rb->collider->serial};
    f.a = ra->collider;
    f.b = rb->collider;
    b2WorldManifold wm;
    k->GetWorldManifold(&wm);
    // The solver's normal points from fixture A to fixture B. Turning it round after a swap makes
    // it point from f.a to f.b in both cases.
    f.info.normal = swapped ? -G(wm.normal) : G(wm.normal);
    // Only the first pointCount entries of the world manifold are filled in.
    for (int32 i = 0; i < k->GetManifold()->pointCount; ++i) {
      f.info.points.push_back(G(wm.points[i]));
      f.info.separations.push_back(wm.separations[i]);
    }
    // Contacts that began in this step use the speed noted before the solver pushed the two apart.
    // For older contacts there is no entry, and the present speeds are used. If several fixtures
    // of a pair met, the first entry counts.
    auto met = std::find_if(begun.begin(), begun.end(), [&](auto& e) { return e.first == f.key; });
    f.info.relativeVelocity = met != begun.end() ? met->second
                                                 : G(rb->body->GetLinearVelocity()) - G(ra->body->GetLinearVelocity());
    out.push_back(std::move(f));
  }
}

// ---- queries -----------------------------------------------------------------------------------

bool World2D::Eligible(const ColliderRecord& c, LayerMask mask, QueryOptions o) const {
  if (c.proxy == b2_nullNode) return false;
  if ((mask & LayerBit(c.layer)) == 0) return false;
  return o.hitTriggers || !c.collider->trigger;
}

bool World2D::Contains(const ColliderRecord& c, glm::vec2 p) const {
  if (c.proxy == b2_nullNode) return false;
  for (b2Fixture* f : c.fixtures) {
    if (f->TestPoint(B2(p))) return true;
  }
  return false;
}

Bounds2D World2D::BoundsOf(const ColliderRecord& c) const {
  if (c.proxy == b2_nullNode) return {};
  return {G(c.aabb.lowerBound), G(c.aabb.upperBound), false};
}

namespace {
void SortByAge(std::vector<Collider*>& hits) {
  // Creation order makes the result independent of how the tree is laid out. It also puts
  // duplicates side by side, which unique needs in order to drop them.
  std::sort(hits.begin(), hits.end(), [](Collider* a, Collider* b) { return a->creationOrder() < b->creationOrder(); });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
}
}  // namespace

std::vector<Collider*> World2D::OverlapPoint(glm::vec2 p, LayerMask mask, QueryOptions o) {
  Sync();
  std::vector<Collider*> hits;
  b2AABB box;
  // The tree is searched with a tiny box around the point; Contains then decides on the real
  // shapes. Edges have no inside, so they never contain a point.
  box.lowerBound = B2(p - glm::vec2(1e-4f));
  box.upperBound = B2(p + glm::vec2(1e-4f));
  TreeQuery query{tree, [&](ColliderRecord* c) {
                    if (Eligible(*c, mask, o) && Contains(*c, p)) hits.push_back(c->collider);
                  }};
  tree.Query(&query, box);
  SortByAge(hits);
  return hits;
}

std::vector<Collider*> World2D::OverlapShape(const b2Shape& shape, LayerMask mask, QueryOptions o) {
  Sync();
  std::vector<Collider*> hits;
  b2Transform identity;
  // The shape's own coordinates are taken as world coordinates, so no transform is applied to it.
  // Only its first child is tested.
  identity.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  TreeQuery query{tree, [&](ColliderRecord* c) {
                    if (!Eligible(*c, mask, o)) return;
                    for (b2Fixture* f : c->fixtures) {
                      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                        if (ShapesOverlap(&shape, 0, identity, f->GetShape(), i, c->body->GetTransform())) {
                          hits.push_back(c->collider);
                          return;
                        }
                      }
                    }
                  }};
  tree.Query(&query, box);
  SortByAge(hits);
  return hits;
}

std::vector<RaycastHit2D> World2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                                           QueryOptions o) {
  Sync();
  float len = glm::length(direction);
  // Written as negated comparisons so that a NaN length or distance also ends here with no hits.
  if (!(len > 1e-9f) || !(distance > 0.0f) || colliders.empty()) return {};
  glm::vec2 dir = direction / len;
  // An endless ray is cut just past the farthest collider: the solver works in fractions of the
  // ray, and a huge ray would blur where it hits.
  float reach = 0.0f;
  for (auto& c : colliders) {
    if (c->proxy == b2_nullNode) continue;
    for (glm::vec2 corner : {G(c->aabb.lowerBound), G(c->aabb.upperBound),
                             glm::vec2(c->aabb.lowerBound.x, c->aabb.upperBound.y),
                             glm::vec2(c->aabb.upperBound.x, c->aabb.lowerBound.y)}) {
      reach = std::max(reach, glm::distance(origin, corner));
    }
  }
  // With an endless distance and the farthest box corner 12 units away, the ray becomes 13 long. A
  // shorter requested distance is kept as it is.
  float length = std::min(distance, reach + 1.0f);
  if (length < 1e-6f) return {};
  b2RayCastInput input;
  input.p1 = B2(origin);
  input.p2 = B2(origin + dir * length);
  input.maxFraction = 1.0f;
  std::vector<RaycastHit2D> hits;
  TreeQuery query{tree, [&](ColliderRecord* c) {
                    if (!Eligible(*c, mask, o)) return;
                    RaycastHit2D best;
                    // Real hits lie between 0 and 1, so 2 stands for no hit yet and is filtered
                    // out below.
                    float bestFraction = 2.0f;
                    for (b2Fixture* f : c->fixtures) {
                      // A ray that starts inside counts as a hit at distance zero, facing back
                      // along the ray. Nothing can be nearer, so the other fixtures are skipped.
                      if (o.hitStartInside && f->TestPoint(input.p1)) {
                        bestFraction = 0.0f;
                        best.normal = -dir;
                        break;
                      }
                      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                        b2RayCastOutput out;
                        if (f->RayCast(&out, input, i) && out.fraction < bestFraction) {
                          bestFraction = out.fraction;
                          best.normal = G(out.normal);
                        }
                      }
                    }
                    if (bestFraction > 1.0f) return;
                    best.collider = c->collider;
                    // The solver's fraction refers to the shortened ray, while the reported one
                    // refers to the distance asked for. If 20 was asked and the ray cut to 10, a
                    // hit at 0.5 lies 5 away and reports 0.25. An endless ray reports 0.
                    best.distance = bestFraction * length;
                    best.point = origin + dir * best.distance;
                    best.fraction = std::isfinite(distance) ? best.distance / distance : 0.0f;
                    hits.push_back(best);
                  }};
  tree.RayCast(&query, input);
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    // Nearest first, with ties going to the older collider, so equal distances come out in the
    // same order each time.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->creationOrder() < b.collider->creationOrder();
  });
  return hits;
}

}  // namespace engine::detail
