#pragma once
// Inside the physics module: the 3D half of a world. Shapes are read from the transforms whenever
// they are needed, so there is nothing to keep in step with them.
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/contact_book.h"
#include "engine/physics/geometry3d.h"
#include "engine/physics/physics3d.h"

namespace engine {
class PhysicsWorld;
}

namespace engine::detail {

struct WorldShared;
class World3D;

struct Collider3DRecord {
  Collider3D* collider = nullptr;
  World3D* world = nullptr;
  size_t index = 0;
};

struct Body3DRecord {
  Rigidbody3D* rigidbody = nullptr;
  World3D* world = nullptr;
  size_t index = 0;
  uint64_t stamp = 0;
};

/// A collider's shape in the world now; none for a zero scale.
struct Shape3 {
  bool isBox = true;
  Obb box;
  Sphere sphere;
};

class World3D {
 public:
  explicit World3D(WorldShared& shared) : common(shared) {}
  ~World3D();

  void Add(Collider3D& c);
  void Remove(Collider3D& c, bool notify);
  void Add(Rigidbody3D& rb);
  void Remove(Rigidbody3D& rb);

  void Simulate(float seconds);
  void FindTriggers(std::vector<Found>& out);

  std::vector<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 dir, float distance, LayerMask mask, QueryOptions o);
  std::vector<Collider3D*> OverlapShape(const Shape3& shape, LayerMask mask, QueryOptions o);

  Rigidbody3D* BodyOf(const Collider3D& c) const;
  glm::vec3 gravity{0.0f, -kStandardGravity, 0.0f};
  PhysicsWorld* home = nullptr;
  size_t colliderCount() const { return colliders.size(); }
  size_t bodyCount() const { return bodies.size(); }
  WorldShared& shared() { return common; }

 private:
  static std::optional<Shape3> ShapeOf(const Collider3D& c);
  bool Solid(const Collider3DRecord& c) const;
  struct Footing {
    bool supported = false;  // stands on something
    bool sunk = false;       // something has moved into it
  };
  /// Pushes a dynamic body out of every solid thing it sinks into; with `adjust` off, only looks.
  Footing Resolve(Rigidbody3D& rb, bool adjust);

  WorldShared& common;
  std::vector<std::unique_ptr<Collider3DRecord>> colliders;
  std::vector<std::unique_ptr<Body3DRecord>> bodies;
};

}  // namespace engine::detail
