#pragma once
// Where an object is: a local pose relative to its parent, and the world pose worked out from it.
// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner(&owner) {}

  Object& object() const { return *owner; }

  glm::vec3 localPosition() const { return localPos; }
  glm::quat localRotation() const { return localRot; }
  glm::vec3 localScale() const { return localScl; }
  /// Euler angles in degrees, applied z, then x, then y.
  glm::vec3 localEuler() const;
  void SetLocalPosition(glm::vec3 p);
  void SetLocalPosition(float x, float y) { SetLocalPosition({x, y, localPos.z}); }
  void SetLocalRotation(glm::quat r);
  void SetLocalEuler(glm::vec3 degrees);
  /// Rotation about the view axis, the only one flat things use.
  void SetLocalAngle(float degrees) { SetLocalEuler({0, 0, degrees}); }
  float localAngle() const { return localEuler().z; }
  void SetLocalScale(glm::vec3 s);
  void SetLocalScale(float s) { SetLocalScale({s, s, s}); }

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 euler() const;
  /// The world scale along the object's own axes, as far as a matrix can say it.
  glm::vec3 lossyScale() const;
  void SetPosition(glm::vec3 p);
  void SetPosition(float x, float y) { SetPosition({x, y, position().z}); }
  void SetRotation(glm::quat r);
  void SetEuler(glm::vec3 degrees);
  void Translate(glm::vec3 by) { SetLocalPosition(localPos + by); }

  glm::vec3 right() const;
  glm::vec3 up() const;
  glm::vec3 forward() const;

  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const;
  glm::vec3 TransformPoint(glm::vec3 p) const;
  glm::vec3 InverseTransformPoint(glm::vec3 p) const;
  glm::vec3 TransformVector(glm::vec3 v) const;
  glm::vec3 InverseTransformVector(glm::vec3 v) const;

  /// Grows whenever this object's world pose changes, through its own or a parent's change.
  /// Physics compares it to move bodies that follow their objects.
  uint64_t changeStamp() const;

 private:
  friend class Object;
  void MarkDirty();
  void MarkSubtreeDirty();
  glm::mat4 ParentMatrix() const;

  Object* owner;
  glm::vec3 localPos{0.0f};
  glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScl{1.0f};
  mutable glm::mat4 world{1.0f};
  mutable bool dirty = true;
  uint64_t stamp = 0;
};

}  // namespace engine
