#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/object.h"

namespace engine {
namespace {

uint64_t NextStamp() {
  static uint64_t stamp = 0;
  return ++stamp;
}

// Rotation order z, then x, then y, as flat things expect: a z angle alone is a turn on screen.
glm::quat FromEuler(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 ToEuler(glm::quat q) {
  glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz; element (row 1, col 2) is -sin(x).
  float sx = -m[2][1];
  sx = glm::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (deg[i] < 0.0f) deg[i] += 360.0f;
    if (deg[i] >= 360.0f) deg[i] -= 360.0f;
  }
  return deg;
}

}  // namespace

glm::vec3 Transform::localEuler() const { return ToEuler(localRot); }

void Transform::SetLocalPosition(glm::vec3 p) {
  localPos = p;
  MarkDirty();
}
void Transform::SetLocalRotation(glm::quat r) {
  localRot = glm::normalize(r);
  MarkDirty();
}
void Transform::SetLocalEuler(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
void Transform::SetLocalScale(glm::vec3 s) {
  localScl = s;
  MarkDirty();
}

// A world pose is worked out from the parent's, so a clean pose always has clean ancestors, and
// below a dirty one everything is dirty already: marking can stop there. A change is stamped where
// it happens; a descendant's stamp is the newest along its chain.
void Transform::MarkDirty() {
  stamp = NextStamp();
  MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
  dirty = true;
  for (size_t i = 0; i < owner->childCount(); ++i) {
    Transform& t = owner->child(i).transform();
    if (!t.dirty) t.MarkSubtreeDirty();
  }
}

uint64_t Transform::changeStamp() const {
  uint64_t newest = stamp;
  for (Object* p = owner->parent(); p; p = p->parent()) newest = std::max(newest, p->transform().stamp);
  return newest;
}

glm::mat4 Transform::ParentMatrix() const {
  return owner->parent() ? owner->parent()->transform().localToWorld() : glm::mat4(1.0f);
}

const glm::mat4& Transform::localToWorld() const {
  if (dirty) {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPos) * glm::mat4_cast(localRot) * glm::scale(glm::mat4(1.0f), localScl);
    world = ParentMatrix() * local;
    dirty = false;
  }
  return world;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat Transform::rotation() const {
  glm::quat q = localRot;
  for (Object* p = owner->parent(); p; p = p->parent()) q = p->transform().localRot * q;
  return q;
}

glm::vec3 Transform::euler() const { return ToEuler(rotation()); }

glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScl;
  for (Object* p = owner->parent(); p; p = p->parent()) s *= p->transform().localScl;
  return s;
}

void Transform::SetPosition(glm::vec3 p) {
  if (!owner->parent()) {
    SetLocalPosition(p);
    return;
  }
  glm::mat4 inv = glm::inverse(ParentMatrix());
  glm::vec4 local = inv * glm::vec4(p, 1.0f);
  // A parent of zero scale has no inverse: keep the local position rather than write NaN.
  if (!std::isfinite(local.x) || !std::isfinite(local.y) || !std::isfinite(local.z)) return;
  SetLocalPosition(glm::vec3(local));
}

void Transform::SetRotation(glm::quat r) {
  glm::quat parentRot = owner->parent() ? owner->parent()->transform().rotation() : glm::quat(1, 0, 0, 0);
  SetLocalRotation(glm::inverse(parentRot) * r);
}

void Transform::SetEuler(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(localToWorld() * glm::vec4(p, 1.0f)); }
glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const { return glm::vec3(worldToLocal() * glm::vec4(p, 1.0f)); }
glm::vec3 Transform::TransformVector(glm::vec3 v) const { return glm::vec3(localToWorld() * glm::vec4(v, 0.0f)); }
glm::vec3 Transform::InverseTransformVector(glm::vec3 v) const { return glm::vec3(worldToLocal() * glm::vec4(v, 0.0f)); }

}  // namespace engine
