#pragma once
// The engine's physics: owns the main world and steps it in the engine's physics steps (0.02 s,
// 0 to 2 a tick, after the components' PhysicsTick). Add it before the first scene is built.
#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace engine {

class PhysicsSystem final : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  PhysicsWorld& world() { return *mainWorld; }
  /// Off: the main world waits for the game to call world().Step(seconds) itself.
  void SetAutoSimulation(bool on) { autoStep = on; }
  bool autoSimulation() const { return autoStep; }

  /// The current engine's, or none.
  static PhysicsSystem* Current();

 private:
  void PhysicsStep(double seconds) override;
  void SceneUnloading(Scene& scene) override;
  void SceneLoaded(Scene& scene) override;

  std::unique_ptr<PhysicsWorld> mainWorld;
  bool autoStep = true;
};

/// The main world's flat queries, for game code that has no world at hand.
struct Physics2D {
  static PhysicsWorld& world();
  static Collider* OverlapPoint(glm::vec2 p, LayerMask mask = kAllLayers, QueryOptions o = {}) {
    return world().OverlapPoint(p, mask, o);
  }
  static std::vector<Collider*> OverlapPointAll(glm::vec2 p, LayerMask mask = kAllLayers, QueryOptions o = {}) {
    return world().OverlapPointAll(p, mask, o);
  }
  static Collider* OverlapBox(glm::vec2 c, glm::vec2 size, float angle, LayerMask mask = kAllLayers, QueryOptions o = {}) {
    return world().OverlapBox(c, size, angle, mask, o);
  }
  static Collider* OverlapCircle(glm::vec2 c, float r, LayerMask mask = kAllLayers, QueryOptions o = {}) {
    return world().OverlapCircle(c, r, mask, o);
  }
  static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 dir, float distance = kNoLimit, LayerMask mask = kAllLayers,
                              QueryOptions o = {}) {
    return world().Raycast(origin, dir, distance, mask, o);
  }
  static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 dir, float distance = kNoLimit,
                                              LayerMask mask = kAllLayers, QueryOptions o = {}) {
    return world().RaycastAll(origin, dir, distance, mask, o);
  }
};

/// The main world's 3D queries.
struct Physics3D {
  static RaycastHit Raycast(glm::vec3 origin, glm::vec3 dir, float distance = kNoLimit, LayerMask mask = kAllLayers,
                            QueryOptions o = {}) {
    return Physics2D::world().Raycast3D(origin, dir, distance, mask, o);
  }
  static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 dir, float distance = kNoLimit,
                                            LayerMask mask = kAllLayers, QueryOptions o = {}) {
    return Physics2D::world().RaycastAll3D(origin, dir, distance, mask, o);
  }
  static std::vector<Collider3D*> OverlapBox(glm::vec3 c, glm::vec3 halfExtents, glm::quat rotation,
                                             LayerMask mask = kAllLayers, QueryOptions o = {}) {
    return Physics2D::world().OverlapBox3D(c, halfExtents, rotation, mask, o);
  }
  static std::vector<Collider3D*> OverlapSphere(glm::vec3 c, float r, LayerMask mask = kAllLayers, QueryOptions o = {}) {
    return Physics2D::world().OverlapSphere(c, r, mask, o);
  }
};

}  // namespace engine
