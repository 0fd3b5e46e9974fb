#pragma once
// Flat colliders. A collider moves with the nearest body on its object or above it; without one it
// follows its object's transform and needs no body at all, which is how most triggers in the game
// work. Contacts go to every component of the collider's own object (disabled ones too), after the
// step: OnTriggerEnter/Stay/Exit for triggers, OnCollisionEnter/Exit for solid contacts.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsWorld;

namespace detail {
class World2D;
struct ColliderRecord;
}  // namespace detail

/// A piece of a collider's outline in its object's local space, offset included.
struct ColliderShape {
  enum class Kind { Polygon, Circle, Edges };
  Kind kind = Kind::Polygon;
  /// Polygon corners (any winding, convex or not) or the points of an open chain of edges.
  std::vector<glm::vec2> points{};
  glm::vec2 center{0.0f};
  float radius = 0.0f;
};

/// World-space bounds; empty for a collider that is off or has no area (a zero scale).
struct Bounds2D {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool empty = true;
};

class Collider : public Component {
 public:
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger() const { return trigger; }
  void SetTrigger(bool isTrigger);
  glm::vec2 offset() const { return shapeOffset; }
  void SetOffset(glm::vec2 offset);
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
  /// Friction and bounciness in use: the material's, else 0.4 and 0.
  float friction() const;
  float bounciness() const;
  /// Used for the body's mass when it asks for an automatic mass.
  float density() const { return shapeDensity; }
  void SetDensity(float density);

  /// The body this collider moves with (none: it follows its transform alone).
  Rigidbody2D* attachedRigidbody() const;
  /// The world it takes part in; none while it is off.
  PhysicsWorld* world() const;
  bool OverlapPoint(glm::vec2 worldPoint) const;
  Bounds2D bounds() const;
  /// In contact with the other now (as a trigger pair or a solid contact), as of the last step.
  bool IsTouching(const Collider& other) const;
  /// Colliders are told apart and ordered by when they were made.
  uint64_t creationOrder() const { return serial; }

 protected:
  struct Common {
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    std::shared_ptr<PhysicsMaterial2D> material{};
    float density = 1.0f;
  };
  explicit Collider(Common common);
  /// Call after a change of outline; the world rebuilds it before its next step or query.
  void ShapeChanged();

 private:
  friend class detail::World2D;

  virtual void DescribeShapes(std::vector<ColliderShape>& out) const = 0;
  void OnActivated() final;
  void OnDeactivated() final;

  glm::vec2 shapeOffset;
  bool trigger;
  std::shared_ptr<PhysicsMaterial2D> material{};
  float shapeDensity;
  uint64_t serial;
  detail::ColliderRecord* record = nullptr;  // owned by the world while this collider is on
};

class BoxCollider2D final : public Collider {
 public:
  struct Settings {
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    std::shared_ptr<PhysicsMaterial2D> material{};
    float density = 1.0f;
  };
  BoxCollider2D() : BoxCollider2D(Settings{}) {}
  explicit BoxCollider2D(Settings s) : Collider({s.offset, s.isTrigger, s.material, s.density}), boxSize(s.size) {}

  glm::vec2 size() const { return boxSize; }
  void SetSize(glm::vec2 size);

 private:
  void DescribeShapes(std::vector<ColliderShape>& out) const override;
  glm::vec2 boxSize;
};

class CircleCollider2D final : public Collider {
 public:
  struct Settings {
    float radius = 0.5f;
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    std::shared_ptr<PhysicsMaterial2D> material{};
    float density = 1.0f;
  };
  CircleCollider2D() : CircleCollider2D(Settings{}) {}
  explicit CircleCollider2D(Settings s) : Collider({s.offset, s.isTrigger, s.material, s.density}), circleRadius(s.radius) {}

  /// Under an uneven scale the circle takes the larger of the two.
  float radius() const { return circleRadius; }
  void SetRadius(float radius);

 private:
  void DescribeShapes(std::vector<ColliderShape>& out) const override;
  float circleRadius;
};

class CapsuleCollider2D final : public Collider {
 public:
  enum class Direction { Vertical, Horizontal };
  struct Settings {
    glm::vec2 size{0.5f, 1.0f};
    Direction direction = Direction::Vertical;
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    std::shared_ptr<PhysicsMaterial2D> material{};
    float density = 1.0f;
  };
  CapsuleCollider2D() : CapsuleCollider2D(Settings{}) {}
  explicit CapsuleCollider2D(Settings s)
      : Collider({s.offset, s.isTrigger, s.material, s.density}), capsuleSize(s.size), dir(s.direction) {}

  glm::vec2 size() const { return capsuleSize; }
  void SetSize(glm::vec2 size);
  Direction direction() const { return dir; }
  void SetDirection(Direction direction);

 private:
  void DescribeShapes(std::vector<ColliderShape>& out) const override;
  glm::vec2 capsuleSize;
  Direction dir;
};

/// One or more outlines, each convex or not (a concave one is cut into triangles).
class PolygonCollider2D final : public Collider {
 public:
  struct Settings {
    std::vector<std::vector<glm::vec2>> paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    std::shared_ptr<PhysicsMaterial2D> material{};
    float density = 1.0f;
  };
  PolygonCollider2D() : PolygonCollider2D(Settings{}) {}
  explicit PolygonCollider2D(Settings s)
      : Collider({s.offset, s.isTrigger, s.material, s.density}), outlines(std::move(s.paths)) {}

  size_t pathCount() const { return outlines.size(); }
  const std::vector<glm::vec2>& path(size_t index) const { return outlines.at(index); }
  void SetPaths(std::vector<std::vector<glm::vec2>> paths);
  /// A single outline.
  void SetPoints(std::vector<glm::vec2> points) { SetPaths({std::move(points)}); }

 private:
  void DescribeShapes(std::vector<ColliderShape>& out) const override;
  std::vector<std::vector<glm::vec2>> outlines;
};

/// An open chain of line segments with no inside: ground lines, ramps, walls.
class EdgeCollider2D final : public Collider {
 public:
  struct Settings {
    std::vector<glm::vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    std::shared_ptr<PhysicsMaterial2D> material{};
    float density = 1.0f;
  };
  EdgeCollider2D() : EdgeCollider2D(Settings{}) {}
  explicit EdgeCollider2D(Settings s)
      : Collider({s.offset, s.isTrigger, s.material, s.density}), chain(std::move(s.points)) {}

  const std::vector<glm::vec2>& points() const { return chain; }
  void SetPoints(std::vector<glm::vec2> points);

 private:
  void DescribeShapes(std::vector<ColliderShape>& out) const override;
  std::vector<glm::vec2> chain;
};

}  // namespace engine
