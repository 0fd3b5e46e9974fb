/*
 * Finds which colliders lie under a screen point and ranks them for the hit order, and lists the
 * screen rectangles of those that could be pressed. Both Raycast methods first get the main camera
 * through PointerCamera, cast its ray, and give each hit a distance and a rank from the object's
 * renderer and sorting group. Flat colliders are met on their own plane, with a second chance for
 * small pressable ones; 3D colliders are asked of every active physics world. The Targets methods
 * project collider corners to the screen instead. Hits are appended unsorted, and no state is kept
 * between calls.
 */
#include "engine/input/collider_hits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_group.h"

namespace engine {
namespace {

/// The main camera, if a pointer at this screen point looks through it.
Camera* PointerCamera(glm::vec2 screen) {
  Camera* cam = Camera::main();
  if (!cam || cam->settings.target) return nullptr;
  glm::vec2 size = cam->targetSize();
  const ViewRect& v = cam->settings.viewport;
  // The viewport is given in fractions of the target: on a width of 1920, x = 0.5 and w = 0.5
  // cover 960 to 1920. Points on the edge count as inside.
  glm::vec2 lo = size * glm::vec2(v.x, v.y), hi = lo + size * glm::vec2(v.w, v.h);
  if (screen.x < lo.x || screen.y < lo.y || screen.x > hi.x || screen.y > hi.y) return nullptr;
  return cam;
}

bool Seen(const Camera& cam, const Object& o) {
  // The range check must come first, since shifting by a negative amount or by 32 and more is
  // undefined for a 32-bit mask. The shift binds tighter than the &, so this tests the layer's own
  // bit.
  return o.layer() >= 0 && o.layer() < 32 && (cam.settings.cullingMask >> o.layer() & 1u);
}

/// How far a point is for the hit order: along the ray from the eye, or the view depth.
float DistanceOf(const Camera& cam, const Ray& ray, glm::vec3 p) {
  if (cam.orthographic()) return cam.WorldToScreenPoint(p).z;
  return glm::distance(ray.origin, p);
}

template <class T>
T* Enabled(T* c) {
  return c && c->enabled() ? c : nullptr;
}

std::array<double, 4> RankOf(const Camera& cam, const Object& o, float distance) {
  const Drawable* d = nullptr;
  for (Drawable* x : o.GetAll<Drawable>()) {
    if ((d = Enabled(x))) break;
  }
  const SortingGroup* group = nullptr;
  // Walks up from the object itself, so the nearest enabled group wins over those further up, and
  // a disabled group is passed over as if it were absent.
  for (const Object* p = &o; p && !group; p = p->parent()) {
    for (SortingGroup* g : p->GetAll<SortingGroup>()) {
      if ((group = Enabled(g))) break;
    }
  }
  bool perspective = !cam.orthographic();
  if (group) return PointerHit::WorldRank(perspective, group->sortingLayer(), group->sortingOrder(), distance, d ? d->sortingOrder() : 0);
  if (d) return PointerHit::WorldRank(perspective, d->sortingLayer(), d->sortingOrder(), distance);
  return PointerHit::WorldRank(perspective, kDefaultSortingLayer, 0, distance);
}

/// A screen rectangle around world points; false when any is behind the eye.
bool ScreenRect(const Camera& cam, const std::vector<glm::vec3>& corners, TargetBounds& out) {
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (glm::vec3 c : corners) {
    glm::vec3 s = cam.WorldToScreenPoint(c);
    // A point behind a perspective eye would project to a mirrored place, so one such corner makes
    // the whole rectangle unusable.
    if (!cam.orthographic() && s.z <= 0.0f) return false;
    lo = glm::min(lo, glm::vec2(s));
    hi = glm::max(hi, glm::vec2(s));
  }
  out.centre = (lo + hi) * 0.5f;
  out.size = hi - lo;
  return true;
}

/// Whether a press on the collider's object is answered: pointer events up its chain, or a
/// listener on the object itself.
bool Pressable(Object& o) {
  for (Component* c : o.GetAll<Component>()) {
    if (dynamic_cast<PressListener*>(c)) return true;
  }
  return FindHandler<PointerDownHandler>(&o) || FindHandler<PointerClickHandler>(&o) ||
         FindHandler<PointerUpHandler>(&o) || FindHandler<BeginDragHandler>(&o);
}

/// The collider's rectangle on the screen.
bool ScreenBounds(const Camera& cam, const Collider& c, TargetBounds& out) {
  // The bounds are flat, so their four corners are placed at the object's own depth before being
  // projected.
  Bounds2D b = c.bounds();
  if (b.empty) return false;
  float z = c.transform().position().z;
  return ScreenRect(cam, {{b.min, z}, {b.max.x, b.min.y, z}, {b.min.x, b.max.y, z}, {b.max, z}}, out);
}

/// A pressable thing drawn smaller than a finger takes presses that far round its centre.
void GrowToFinger(TargetBounds& t) { t.size = glm::max(t.size, glm::vec2(kFingerPixels)); }

// The main world comes first, then the enabled separate ones, and hits are gathered in that order.
std::vector<PhysicsWorld*> Worlds() {
  std::vector<PhysicsWorld*> out;
  if (PhysicsSystem* p = PhysicsSystem::Current()) out.push_back(&p->world());
  for (SeparatePhysicsWorld* s : FindObjectsOfType<SeparatePhysicsWorld>()) {
    if (s->enabled()) out.push_back(&s->world());
  }
  return out;
}

}  // namespace

void Collider2DHits::Raycast(const PointerQuery& q, std::vector<PointerHit>& hits) {
  Camera* cam = PointerCamera(q.screen);
  if (!cam) return;
  Ray ray = cam->ScreenPointToRay(q.screen);
  for (Collider* c : FindObjectsOfType<Collider>()) {
    if (!c->enabled() || !Seen(*cam, c->object())) continue;
    // Where the ray crosses the collider's own plane.
    glm::vec3 normal = c->transform().forward();
    float across = glm::dot(ray.direction, normal);
    // A ray that runs along the plane never crosses it, and the division below would blow up. This
    // is a flat collider seen edge-on.
    if (std::abs(across) < 1e-6f) continue;
    // Steps along the ray to the plane: from z = -10 looking along +z at a collider at z = 0, t is
    // 10 / 1 = 10. A negative t puts the plane behind the ray's origin.
    float t = glm::dot(c->transform().position() - ray.origin, normal) / across;
    if (t < 0.0f) continue;
    glm::vec3 at = ray.At(t);
    if (!c->OverlapPoint(glm::vec2(at))) {
      TargetBounds area{c->object(), HitKind::Collider2D};
      // A miss gets a second chance only if the collider is smaller than a finger in width or
      // height, answers presses, and has the point inside its grown rectangle. The hit then keeps
      // the point on the plane, which may lie outside the collider.
      if (!ScreenBounds(*cam, *c, area) || (area.size.x >= kFingerPixels && area.size.y >= kFingerPixels)) continue;
      if (!Pressable(c->object())) continue;
      GrowToFinger(area);
      if (glm::any(glm::greaterThan(glm::abs(q.screen - area.centre), area.size * 0.5f))) continue;
    }
    PointerHit h;
    h.object = c->object();
    h.source = *c;
    h.kind = HitKind::Collider2D;
    h.worldPosition = at;
    h.distance = DistanceOf(*cam, ray, at);
    h.rank = RankOf(*cam, c->object(), h.distance);
    hits.push_back(h);
  }
}

void Collider2DHits::Targets(std::vector<TargetBounds>& targets) {
  Camera* cam = Camera::main();
  if (!cam || cam->settings.target) return;
  for (Collider* c : FindObjectsOfType<Collider>()) {
    if (!c->enabled() || !Seen(*cam, c->object())) continue;
    TargetBounds t{c->object(), HitKind::Collider2D};
    if (!ScreenBounds(*cam, *c, t)) continue;
    // Grown as in Raycast, so the listed rectangle matches the area that takes presses.
    if (Pressable(c->object())) GrowToFinger(t);
    targets.push_back(t);
  }
}

void Collider3DHits::Raycast(const PointerQuery& q, std::vector<PointerHit>& hits) {
  Camera* cam = PointerCamera(q.screen);
  if (!cam) return;
  Ray ray = cam->ScreenPointToRay(q.screen);
  float reach = cam->orthographic() ? 2.0f * cam->settings.farClip : cam->settings.farClip;
  for (PhysicsWorld* w : Worlds()) {
    // The culling mask goes into the query, so unlike the flat colliders these need no Seen check.
    for (const RaycastHit& r : w->RaycastAll3D(ray.origin, ray.direction, reach, cam->settings.cullingMask)) {
      if (!r.collider->enabled()) continue;
      PointerHit h;
      h.object = r.collider->object();
      h.source = *r.collider;
      h.kind = HitKind::Collider3D;
      h.worldPosition = r.point;
      h.distance = DistanceOf(*cam, ray, r.point);
      h.rank = RankOf(*cam, r.collider->object(), h.distance);
      hits.push_back(h);
    }
  }
}

void Collider3DHits::Targets(std::vector<TargetBounds>& targets) {
  Camera* cam = Camera::main();
  if (!cam || cam->settings.target) return;
  for (Collider3D* c : FindObjectsOfType<Collider3D>()) {
    if (!c->enabled() || !Seen(*cam, c->object())) continue;
    glm::vec3 half;
    if (auto* box = dynamic_cast<BoxCollider3D*>(c)) {
      half = 0.5f * box->size();
    } else if (auto* sphere = dynamic_cast<SphereCollider3D*>(c)) {
      half = glm::vec3(sphere->radius());
    } else {
      // Only boxes and spheres have an extent to project here; other shapes get no rectangle.
      continue;
    }
    // The corners of its box in its object's space; a sphere's box holds the sphere.
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
      // The three bits of i choose the signs: i = 5 is +x, -y, +z. Corners are transformed one by
      // one, so rotation and scale are included.
      glm::vec3 local = c->center() + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
      corners.push_back(c->transform().TransformPoint(local));
    }
    TargetBounds t{c->object(), HitKind::Collider3D};
    if (ScreenRect(*cam, corners, t)) targets.push_back(t);
  }
}

}  // namespace engine
