#pragma once
// What a press could land on. Each kind of pressable thing (interface graphics, 2D colliders, 3D
// colliders) has a hit provider that the input system asks for the hits under a screen point.
//
// Hit order, the one rule every press follows. A press goes to the topmost hit:
//   1. Interface graphics come before anything in the world, whatever the world's depth.
//      Among them: the canvas's sorting layer, then its order, then the graphic's draw index
//      (drawn later is on top); higher first in each.
//   2. World colliders (2D and 3D) under an orthographic camera: the sorting layer and then the
//      order of the collider object's renderer, higher first, then the distance along the camera
//      ray, nearer first. A renderer inside a sorting group takes the group's layer and order, and
//      its own order sorts it among the group's members. Without a renderer: the default layer,
//      order 0.
//   3. World colliders under a perspective camera: the distance along the camera ray first, nearer
//      first, a 2D collider counting at its own depth; then as under an orthographic camera.
//   Hits that tie keep the order their providers gave them, providers in the order they were added.
// "All hits" (RaycastAll) returns this order. A provider encodes its hits' place in the rule with
// InterfaceRank or WorldRank; whether a graphic takes presses at all (its pointer-target flag) is
// the provider's to say, as is a zero-scale collider's taking none.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace engine {

class Object;
class Component;

enum class HitKind { Interface, Collider2D, Collider3D };

struct PointerHit {
  /// The object that was hit: pointer events rise from here to the nearest handler.
  Ref<Object> object;
  /// The graphic or collider that was hit.
  Ref<Component> source;
  HitKind kind = HitKind::Interface;
  /// The place in the hit order; larger is nearer the top (see above).
  std::array<double, 4> rank{};
  /// Where the hit is in the world, and how far along the camera ray (world hits).
  glm::vec3 worldPosition{0.0f};
  float distance = 0.0f;

  bool interface() const { return kind == HitKind::Interface; }
  bool collider() const { return kind != HitKind::Interface; }

  static std::array<double, 4> InterfaceRank(int canvasLayer, int canvasOrder, int drawIndex);
  /// `innerOrder` is the renderer's own order when `sortingLayer` and `order` are its group's.
  static std::array<double, 4> WorldRank(bool perspective, int sortingLayer, int order, float distance,
                                         int innerOrder = 0);
};

/// True when `a` is above `b` in the hit order.
bool HitAbove(const PointerHit& a, const PointerHit& b);

/// Where a press is asked about: the same point in the logical screen and in window pixels.
struct PointerQuery {
  glm::vec2 screen{0.0f};
  glm::vec2 window{0.0f};
};

/// Something a press could reach, with its rectangle on the logical screen.
struct TargetBounds {
  Ref<Object> object;
  HitKind kind = HitKind::Interface;
  glm::vec2 centre{0.0f};
  glm::vec2 size{0.0f};
};

class HitProvider {
 public:
  virtual ~HitProvider() = default;
  /// Appends every hit under the point, in any order; only live, active, enabled things.
  virtual void Raycast(const PointerQuery& query, std::vector<PointerHit>& hits) = 0;
  /// Appends the bounds of everything that could be hit now.
  virtual void Targets(std::vector<TargetBounds>& targets) = 0;
};

}  // namespace engine
