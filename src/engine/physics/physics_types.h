#pragma once
// Small types the physics module shares with game code: layer masks, query options, hits, contacts
// and materials. Distances are world units (1 unit = 1 m = 100 pixels of a sheet), angles degrees.
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Collider3D;
class Rigidbody2D;

/// One bit per object layer (0 to 31).
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr int kLayerCount = 32;
constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

/// Earth's pull, in units of 1 m. A toy dropped from the top of the screen (10.8 units) lands in
/// about 1.5 s: quick enough to feel real, slow enough for a small child to follow.
inline constexpr float kStandardGravity = 9.81f;

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

enum class ForceMode2D {
  Force,    // applied over the next step
  Impulse,  // a change of momentum, at once
};

enum class ForceMode {
  Force,           // mass-scaled, over the next step
  Acceleration,    // not mass-scaled, over the next step
  Impulse,         // mass-scaled, at once
  VelocityChange,  // not mass-scaled, at once
};

/// What a query may hit besides plain colliders.
struct QueryOptions {
  bool hitTriggers = true;
  /// A ray that starts inside a collider hits it at distance 0, its normal against the ray.
  bool hitStartInside = true;
};

/// A ray's hit; false when it hit nothing. The collider pointer is for this tick: keep a Ref to hold it.
struct RaycastHit2D {
  Collider* collider = nullptr;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
  float distance = 0.0f;
  /// Of the way along the ray's length (0 to 1).
  float fraction = 0.0f;
  explicit operator bool() const { return collider != nullptr; }
};

struct RaycastHit {
  Collider3D* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  explicit operator bool() const { return collider != nullptr; }
};

struct ContactPoint2D {
  glm::vec2 point{0.0f};
  /// Points from the other collider towards this one: the way this one is pushed.
  glm::vec2 normal{0.0f};
  /// Negative while the two overlap.
  float separation = 0.0f;
};

/// A solid contact, as seen from one of its two colliders. Valid during the callback.
struct Collision {
  /// The other collider, and ours.
  Collider* collider = nullptr;
  Collider* ownCollider = nullptr;
  /// The other collider's body, if it has one.
  Rigidbody2D* rigidbody = nullptr;
  /// The other's velocity minus ours, when the contact began (enter) or now (exit).
  glm::vec2 relativeVelocity{0.0f};
  /// Where they touch; empty on exit.
  std::vector<ContactPoint2D> contacts;
};

/// Surface feel shared by colliders; changes apply to them, and to contacts already touching, before
/// the next step. Make one with std::make_shared and hand it to as many colliders as share it.
class PhysicsMaterial2D {
 public:
  explicit PhysicsMaterial2D(float friction = 0.4f, float bounciness = 0.0f)
      : frictionValue(friction), bouncinessValue(bounciness) {}

  float friction() const { return frictionValue; }
  void SetFriction(float f) {
    frictionValue = f;
    ++changes;
  }
  float bounciness() const { return bouncinessValue; }
  void SetBounciness(float b) {
    bouncinessValue = b;
    ++changes;
  }
  /// Grows on every change.
  uint64_t version() const { return changes; }

 private:
  float frictionValue;
  float bouncinessValue;
  uint64_t changes = 0;
};

}  // namespace engine
