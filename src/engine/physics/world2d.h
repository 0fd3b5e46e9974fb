#pragma once
// Inside the physics module: the flat half of a world, on the solver. Colliders without a body get
// a static body of their own that follows their transform. Trigger pairs are found with our own
// tree of every collider and exact shape tests, because the solver reports none of the pairs the
// game relies on most (no body on either side, kinematic against static, trigger against trigger).
#include <array>
#include <memory>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/contact_book.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"

namespace engine {
class PhysicsWorld;
}

namespace engine::detail {

class World2D;
struct BodyRecord;

/// The flat part of a transform: x' = m x + t.
struct Affine2D {
  glm::mat2 m{0.0f};
  glm::vec2 t{0.0f};
  glm::vec2 operator()(glm::vec2 p) const { return m * p + t; }
};

/// What both halves of a world share: the contact book and the layer matrix.
struct WorldShared {
  ContactBook book;
  std::array<LayerMask, kLayerCount> matrix;
  WorldShared() { matrix.fill(kAllLayers); }
  bool Collide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
    return (matrix[static_cast<size_t>(a)] & LayerBit(b)) != 0;
  }
};

struct ColliderRecord {
  Collider* collider = nullptr;
  World2D* world = nullptr;
  size_t index = 0;
  BodyRecord* owner = nullptr;  // the rigidbody it moves with; none: `body` is its own static body
  b2Body* body = nullptr;
  std::vector<b2Fixture*> fixtures;
  uint64_t stamp = 0;
  bool stampKnown = false;
  uint64_t structure = ~uint64_t{0};
  const PhysicsMaterial2D* materialSeen = nullptr;
  uint64_t materialVersion = 0;
  int layer = 0;
  Affine2D relative;  // collider space to body space
  bool shapeDirty = true;
  int32 proxy = b2_nullNode;
  b2AABB aabb{};
  b2Transform aabbAt{};
  bool aabbDirty = true;
};

struct BodyRecord {
  Rigidbody2D* rigidbody = nullptr;
  World2D* world = nullptr;
  size_t index = 0;
  b2Body* body = nullptr;
  uint64_t stamp = 0;
  std::vector<ColliderRecord*> attached;
  bool massDirty = true;
  b2Transform written{};
  bool moveTo = false;
  b2Vec2 movePosition{0.0f, 0.0f};
  bool turnTo = false;
  float moveAngle = 0.0f;
};

struct JointRecord {
  Joint2D* joint = nullptr;
  World2D* world = nullptr;
  size_t index = 0;
  b2Joint* made = nullptr;
};

class World2D final : public b2ContactFilter, public b2ContactListener, public b2DestructionListener {
 public:
  explicit World2D(WorldShared& shared);
  ~World2D() override;

  void Add(Collider& c);
  /// `notify`: tell the colliders it touched (not from a destructor, where it is half gone).
  void Remove(Collider& c, bool notify);
  void Add(Rigidbody2D& rb);
  void Remove(Rigidbody2D& rb);
  void Add(Joint2D& j);
  void Remove(Joint2D& j);

  /// Pushes transform and settings changes to the solver.
  void Sync();
  /// The body a collider belongs to, looked up again only when bodies came or went or the collider
  /// moved since it was last placed (contacts ask this for every pair, every step).
  Rigidbody2D* OwnerOf(ColliderRecord& c);
  /// Brings one body up to its transform (for a read right after a write).
  void SyncBody(BodyRecord& b);
  void ApplyMass(BodyRecord& b);
  void Simulate(float seconds);
  void FindTriggers(std::vector<Found>& out);
  void FindCollisions(std::vector<Found>& out);
  void RefilterAll();

  std::vector<Collider*> OverlapPoint(glm::vec2 p, LayerMask mask, QueryOptions o);
  std::vector<Collider*> OverlapShape(const b2Shape& shape, LayerMask mask, QueryOptions o);
  std::vector<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                                    QueryOptions o);
  bool Contains(const ColliderRecord& c, glm::vec2 p) const;
  Bounds2D BoundsOf(const ColliderRecord& c) const;

  /// Moves a body and its object at once.
  void Teleport(BodyRecord& b, glm::vec2 position, float angle);

  b2World& solver() { return world; }
  WorldShared& shared() { return common; }
  float lastStep() const { return lastSeconds; }
  size_t colliderCount() const { return colliders.size(); }
  size_t bodyCount() const { return bodies.size(); }

  PhysicsWorld* home = nullptr;

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  void SyncCollider(ColliderRecord& c);
  void SyncJoint(JointRecord& j);
  void UpdateProxies();
  BodyRecord* BodyFor(const Object& o) const;
  void Attach(ColliderRecord& c, BodyRecord* owner);
  void Detach(ColliderRecord& c);
  void DestroyFixtures(ColliderRecord& c);
  void BuildFixtures(ColliderRecord& c);
  void ApplyMaterial(ColliderRecord& c);
  void WakeTouching(b2Body& body);
  void WritePose(BodyRecord& b);
  bool Eligible(const ColliderRecord& c, LayerMask mask, QueryOptions o) const;
  b2Body* Ground();

  WorldShared& common;
  b2World world{b2Vec2(0.0f, -kStandardGravity)};
  b2DynamicTree tree;
  b2Body* ground = nullptr;
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<std::unique_ptr<JointRecord>> joints;
  uint64_t structure = 0;  // grows when a body comes or goes, so colliders look for theirs again
  std::vector<std::pair<PairKey, glm::vec2>> begun;  // relative velocities as solid contacts began
  float lastSeconds = 0.02f;
};

/// Angle of a rotation about the view axis, in radians.
float FlatAngle(const glm::quat& q);
Affine2D FlatPart(const glm::mat4& m);

}  // namespace engine::detail
