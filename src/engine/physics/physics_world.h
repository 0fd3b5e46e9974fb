#pragma once
// A physics world: bodies, colliders and joints, flat and 3D, stepped together. The main one is
// stepped by the PhysicsSystem every 0.02 s; a SeparatePhysicsWorld gives a subtree a world of its
// own that the game steps by hand.
//
// A step: transforms written since the last step or query are pushed to the bodies, the solver
// runs, bodies write their poses back to their objects, then contacts are found and told. Queries
// push pending transforms first too, so a collider moved in the same call is found where it now is.
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/physics/physics_types.h"

namespace engine {

namespace detail {
class World2D;
class World3D;
struct WorldShared;
}  // namespace detail

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One step of `seconds`: simulate, write poses back, then raise the contacts.
  void Step(double seconds);
  /// Pushes pending transform changes to the bodies (queries and steps do this themselves).
  void SyncTransforms();

  glm::vec2 gravity() const;
  void SetGravity(glm::vec2 gravity);
  glm::vec3 gravity3D() const;
  void SetGravity3D(glm::vec3 gravity);

  /// The layer collision matrix (flat and 3D): by default every layer meets every layer.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  LayerMask collisionMask(int layer) const;

  // Flat queries. Results come in the order the colliders were made.
  Collider* OverlapPoint(glm::vec2 point, LayerMask mask = kAllLayers, QueryOptions options = {});
  std::vector<Collider*> OverlapPointAll(glm::vec2 point, LayerMask mask = kAllLayers, QueryOptions options = {});
  /// A box of `size` about `center`, turned by `angle` degrees.
  Collider* OverlapBox(glm::vec2 center, glm::vec2 size, float angle, LayerMask mask = kAllLayers, QueryOptions options = {});
  std::vector<Collider*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle, LayerMask mask = kAllLayers,
                                       QueryOptions options = {});
  Collider* OverlapCircle(glm::vec2 center, float radius, LayerMask mask = kAllLayers, QueryOptions options = {});
  std::vector<Collider*> OverlapCircleAll(glm::vec2 center, float radius, LayerMask mask = kAllLayers,
                                          QueryOptions options = {});
  /// The nearest hit along the ray (ties: the earlier collider).
  RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kNoLimit, LayerMask mask = kAllLayers,
                       QueryOptions options = {});
  /// Every collider the ray meets, nearest first, one hit each.
  std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = kNoLimit,
                                       LayerMask mask = kAllLayers, QueryOptions options = {});

  // 3D queries.
  RaycastHit Raycast3D(glm::vec3 origin, glm::vec3 direction, float distance = kNoLimit, LayerMask mask = kAllLayers,
                       QueryOptions options = {});
  std::vector<RaycastHit> RaycastAll3D(glm::vec3 origin, glm::vec3 direction, float distance = kNoLimit,
                                       LayerMask mask = kAllLayers, QueryOptions options = {});
  std::vector<Collider3D*> OverlapBox3D(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation = glm::quat(1, 0, 0, 0),
                                        LayerMask mask = kAllLayers, QueryOptions options = {});
  std::vector<Collider3D*> OverlapSphere(glm::vec3 center, float radius, LayerMask mask = kAllLayers,
                                         QueryOptions options = {});

  size_t colliderCount() const;
  size_t bodyCount() const;

  /// The world an object's physics joins: the nearest SeparatePhysicsWorld above it, else the main
  /// world; none without a PhysicsSystem.
  static PhysicsWorld* For(const Object& object);

  detail::World2D& flat() { return *world2D; }
  detail::World3D& solid() { return *world3D; }

 private:
  std::unique_ptr<detail::WorldShared> shared;
  std::unique_ptr<detail::World2D> world2D;
  std::unique_ptr<detail::World3D> world3D;
  bool stepping = false;
};

/// Gives the subtree below this object a world of its own, which the game steps by hand. Put it on
/// the object before the physics below it is switched on.
class SeparatePhysicsWorld final : public Component {
 public:
  SeparatePhysicsWorld() : own(std::make_unique<PhysicsWorld>()) {}
  SeparatePhysicsWorld(const SeparatePhysicsWorld& other) : Component(other), own(std::make_unique<PhysicsWorld>()) {}

  PhysicsWorld& world() const { return *own; }

 private:
  std::unique_ptr<PhysicsWorld> own;
};

}  // namespace engine
