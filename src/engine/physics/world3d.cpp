/*
 * Moves simple 3D bodies and finds trigger pairs, ray hits and overlaps by walking the collider
 * list, with shapes rebuilt from the transforms. Simulate takes each body in turn from forces to
 * velocity to position, then Resolve pushes it out of what it sank into and corrects its velocity.
 * Dynamic bodies pass through each other, because Solid admits only colliders with a kinematic
 * body or none. The lists own the records, and a collider or rigidbody points back at its own
 * until Remove or the destructor clears it.
 */
#include "engine/physics/world3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/internal/record_list.h"
#include "engine/physics/world2d.h"

namespace engine::detail {
namespace {

// Pushing out of one thing can push into another, so the pairs are gone over again; the loop ends
// early once a pass pushes nothing.
constexpr int kResolvePasses = 4;
// A body slower than this for kTimeToRest seconds while standing on something goes to sleep.
constexpr float kRestSpeed = 0.05f;
constexpr float kTimeToRest = 0.5f;
// Slower impacts than this do not bounce, so a ball comes to rest instead of trembling.
constexpr float kBounceSpeed = 0.5f;
// How far below a sleeping body we look for what holds it up.
constexpr float kSupportProbe = 0.01f;
// A surface tilted less than this from level (its normal's share of "up") counts as ground.
constexpr float kGroundNormal = 0.7f;

std::optional<Push> Overlap(const Shape3& a, const Shape3& b) {
  if (a.isBox && b.isBox) return detail::Overlap(a.box, b.box);
  if (a.isBox) return detail::Overlap(a.box, b.sphere);
  if (b.isBox) return detail::Overlap(a.sphere, b.box);
  return detail::Overlap(a.sphere, b.sphere);
}

void Shift(Shape3& s, glm::vec3 by) {
  s.box.centre += by;
  s.sphere.centre += by;
}

float Reach(const Shape3& s) { return s.isBox ? glm::length(s.box.half) : s.sphere.radius; }
glm::vec3 Centre(const Shape3& s) { return s.isBox ? s.box.centre : s.sphere.centre; }

}  // namespace

// The objects can outlive the world, and their pointers would dangle once the lists free the
// records.
World3D::~World3D() {
  for (auto& c : colliders) c->collider->record = nullptr;
  for (auto& b : bodies) b->rigidbody->record = nullptr;
}

void World3D::Add(Collider3D& c) {
  Collider3DRecord& rec = Enlist(colliders, this);
  rec.collider = &c;
  c.record = &rec;
}

void World3D::Remove(Collider3D& c, bool notify) {
  Collider3DRecord* r = c.record;
  if (!r) return;
  c.record = nullptr;
  Unlist(colliders, r->index);
  common.book.Forget(c.serial, notify);
}

void World3D::Add(Rigidbody3D& rb) {
  Body3DRecord& rec = Enlist(bodies, this);
  rec.rigidbody = &rb;
  rec.stamp = rb.transform().changeStamp();
  rb.record = &rec;
}

void World3D::Remove(Rigidbody3D& rb) {
  Body3DRecord* r = rb.record;
  if (!r) return;
  rb.record = nullptr;
  Unlist(bodies, r->index);
}

// The nearest rigidbody wins, starting at the collider's own object and going up through its
// parents; one that is not enlisted in this world is passed over.
Rigidbody3D* World3D::BodyOf(const Collider3D& c) const {
  for (const Object* at = &c.object(); at; at = at->parent()) {
    for (Rigidbody3D* rb : at->GetAll<Rigidbody3D>()) {
      if (rb->record && rb->record->world == this) return rb;
    }
  }
  return nullptr;
}

// The columns of the matrix are the scaled axes: their lengths are the scale, and dividing by them
// gives unit axes. A box of size 2 on an axis scaled by 3 gets a half size of 3. A sphere stays
// round by taking the longest axis, so radius 0.5 under scale (1, 2, 1) becomes 1.
std::optional<Shape3> World3D::ShapeOf(const Collider3D& c) {
  const glm::mat4& m = c.transform().localToWorld();
  Shape3 s;
  glm::vec3 centre = glm::vec3(m * glm::vec4(c.localCentre, 1.0f));
  float longest = 0.0f;
  glm::vec3 lengths;
  for (int i = 0; i < 3; ++i) {
    lengths[i] = glm::length(glm::vec3(m[i]));
    if (lengths[i] < 1e-7f) return std::nullopt;  // a zero scale takes no hits
    longest = std::max(longest, lengths[i]);
  }
  if (auto* box = dynamic_cast<const BoxCollider3D*>(&c)) {
    s.isBox = true;
    s.box.centre = centre;
    for (int i = 0; i < 3; ++i) {
      s.box.axes[i] = glm::vec3(m[i]) / lengths[i];
      s.box.half[i] = 0.5f * std::abs(box->size()[i]) * lengths[i];
    }
    return s;
  }
  if (auto* sphere = dynamic_cast<const SphereCollider3D*>(&c)) {
    s.isBox = false;
    s.sphere = {centre, std::abs(sphere->radius()) * longest};
    return s;
  }
  return std::nullopt;
}

bool World3D::Solid(const Collider3DRecord& c) const {
  if (c.collider->trigger) return false;
  Rigidbody3D* rb = BodyOf(*c.collider);
  return !rb || rb->settings.isKinematic;
}

World3D::Footing World3D::Resolve(Rigidbody3D& rb, bool adjust) {
  Transform& t = rb.transform();
  glm::vec3 up = glm::length(gravity) > 0.0f ? -glm::normalize(gravity) : glm::vec3(0.0f, 1.0f, 0.0f);
  std::vector<Collider3D*> own, others;
  for (auto& c : colliders) {
    Rigidbody3D* owner = BodyOf(*c->collider);
    if (owner == &rb) {
      if (!c->collider->trigger) own.push_back(c->collider);
    } else if (Solid(*c)) {
      others.push_back(c->collider);
    }
  }
  Footing footing;
  for (int pass = 0; pass < kResolvePasses; ++pass) {
    bool pushed = false;
    for (Collider3D* mine : own) {
      for (Collider3D* other : others) {
        // Read anew for each pair, because an earlier push may have moved the transform and the
        // shapes with it.
        auto a = ShapeOf(*mine);
        auto b = ShapeOf(*other);
        if (!a || !b) continue;
        if (!common.Collide(mine->object().layer(), other->object().layer())) continue;
        // A body that was pushed out just touches its ground, so the look is taken slightly lower
        // to find an overlap.
        if (!adjust) Shift(*a, -up * kSupportProbe);
        auto push = Overlap(*b, *a);  // from the other towards this body
        if (!push) continue;
        if (glm::dot(push->normal, up) > kGroundNormal) footing.supported = true;
        if (!adjust) {
          // The probe itself adds up to 0.01 of depth, so only more than 0.02 counts as something
          // having moved in.
          footing.sunk |= push->depth > 2.0f * kSupportProbe;
          continue;
        }
        pushed = true;
        t.SetPosition(t.position() + push->normal * push->depth);
        glm::vec3 v = rb.settings.velocity;
        // Negative `into` means moving against the surface. With velocity (3, -4, 0), an upward
        // normal, friction 0.5 and bounciness 0.5, `into` is -4 and the slide is (3, 0, 0);
        // friction takes 0.5 * 4 = 2 off its speed, leaving 1, and the bounce adds 2 upwards,
        // giving (1, 2, 0).
        float into = glm::dot(v, push->normal);
        if (into < 0.0f) {
          glm::vec3 slide = v - into * push->normal;
          float bounce = -into > kBounceSpeed ? rb.settings.bounciness : 0.0f;
          float slideSpeed = glm::length(slide);
          float kept = slideSpeed > 0.0f ? std::max(0.0f, slideSpeed - rb.settings.friction * -into) / slideSpeed : 0.0f;
          rb.settings.velocity = slide * kept - bounce * into * push->normal;
        }
      }
    }
    if (!pushed) break;
  }
  return footing;
}

void World3D::Simulate(float seconds) {
  for (size_t i = 0; i < bodies.size(); ++i) {
    Body3DRecord& b = *bodies[i];
    Rigidbody3D& rb = *b.rigidbody;
    Transform& t = rb.transform();
    auto& s = rb.settings;
    if (s.isKinematic) {
      rb.pendingForce = rb.pendingAcceleration = glm::vec3(0.0f);
      b.stamp = t.changeStamp();
      continue;
    }
    if (t.changeStamp() != b.stamp) rb.asleep = false;  // the game moved it
    if (rb.asleep) {
      // A sleeper skips its step only while something still holds it up and nothing has moved into
      // it; otherwise it wakes and is stepped right now.
      Footing f = Resolve(rb, false);
      if (f.supported && !f.sunk) {
        b.stamp = t.changeStamp();
        continue;
      }
      rb.asleep = false;
      rb.restTime = 0.0f;
    }
    glm::vec3 a = rb.pendingAcceleration + rb.pendingForce / s.mass + (s.useGravity ? gravity : glm::vec3(0.0f));
    rb.pendingForce = rb.pendingAcceleration = glm::vec3(0.0f);
    // With drag of zero or more, dividing slows a body without turning it round, however long the
    // step: speed 10 with drag 2 over 0.5 s gives 10 / 2 = 5.
    glm::vec3 v = (s.velocity + a * seconds) / (1.0f + s.drag * seconds);
    float speed = glm::length(v);
    if (speed > s.maxSpeed) v *= s.maxSpeed / speed;
    s.velocity = v;
    t.SetPosition(t.position() + v * seconds);
    bool supported = Resolve(rb, true).supported;
    speed = glm::length(s.velocity);
    if (speed > s.maxSpeed) s.velocity *= s.maxSpeed / speed;
    // Slowness alone is not rest, as a thrown body is slow at its peak too. The time must be
    // unbroken: at 0.02 s a step it takes about 25 steps in a row.
    if (supported && glm::length(s.velocity) < kRestSpeed) {
      rb.restTime += seconds;
      if (rb.restTime >= kTimeToRest) {
        rb.asleep = true;
        s.velocity = glm::vec3(0.0f);
      }
    } else {
      rb.restTime = 0.0f;
    }
    // Taken after our own move, or the next step would read it as the game's and wake the body.
    b.stamp = t.changeStamp();
  }
}

void World3D::FindTriggers(std::vector<Found>& out) {
  std::vector<std::optional<Shape3>> shapes;
  std::vector<Rigidbody3D*> owners;
  for (auto& c : colliders) {
    shapes.push_back(ShapeOf(*c->collider));
    owners.push_back(BodyOf(*c->collider));
  }
  for (size_t i = 0; i < colliders.size(); ++i) {
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      Collider3D* a = colliders[i]->collider;
      Collider3D* b = colliders[j]->collider;
      if (!a->trigger && !b->trigger) continue;
      if (!shapes[i] || !shapes[j]) continue;
      // Parts of one body do not trigger each other; when neither has a body, colliders on the
      // same object count as one.
      bool sameBody = owners[i] || owners[j] ? owners[i] == owners[j] : &a->object() == &b->object();
      if (sameBody || !common.Collide(a->object().layer(), b->object().layer())) continue;
      if (glm::distance(Centre(*shapes[i]), Centre(*shapes[j])) > Reach(*shapes[i]) + Reach(*shapes[j])) continue;
      if (!Overlap(*shapes[i], *shapes[j])) continue;
      // Lower serial first, so a pair has the same key whatever the list order.
      if (a->serial > b->serial) std::swap(a, b);
      out.push_back({PairKey{a->serial, b->serial}, a, b, {}});
    }
  }
}

std::vector<RaycastHit> World3D::Raycast(glm::vec3 origin, glm::vec3 dir, float distance, LayerMask mask, QueryOptions o) {
  std::vector<RaycastHit> hits;
  float len = glm::length(dir);
  if (!(len > 1e-9f) || !(distance > 0.0f)) return hits;
  dir /= len;
  for (auto& rec : colliders) {
    Collider3D& c = *rec->collider;
    if ((mask & LayerBit(c.object().layer())) == 0 || (!o.hitTriggers && c.trigger)) continue;
    auto shape = ShapeOf(c);
    if (!shape) continue;
    auto hit = shape->isBox ? Ray(origin, dir, distance, shape->box) : Ray(origin, dir, distance, shape->sphere);
    if (!hit || (hit->startedInside && !o.hitStartInside)) continue;
    hits.push_back({&c, origin + dir * hit->distance, hit->normal, hit->distance});
  }
  // Equal distances fall back on creation order, so results do not depend on the list order.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->creationOrder() < b.collider->creationOrder();
  });
  return hits;
}

std::vector<Collider3D*> World3D::OverlapShape(const Shape3& query, LayerMask mask, QueryOptions o) {
  std::vector<Collider3D*> hits;
  for (auto& rec : colliders) {
    Collider3D& c = *rec->collider;
    if ((mask & LayerBit(c.object().layer())) == 0 || (!o.hitTriggers && c.trigger)) continue;
    auto shape = ShapeOf(c);
    if (shape && Overlap(query, *shape)) hits.push_back(&c);
  }
  std::sort(hits.begin(), hits.end(), [](Collider3D* a, Collider3D* b) { return a->creationOrder() < b->creationOrder(); });
  return hits;
}

}  // namespace engine::detail
