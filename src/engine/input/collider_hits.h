#pragma once
// The hit providers of the world: flat and 3D colliders seen through the main camera. A pointer
// reaches a collider when the camera draws its object's layer and the point lies in the camera's
// viewport; a camera that draws into a texture takes no pointer. Flat colliders are tested where
// the camera ray crosses their own plane, so under a perspective camera each counts at its own
// depth; 3D colliders by the ray itself. Triggers take presses too; a zero-scale collider takes
// none. The order they come in is in hit_provider.h. The input system adds both itself.
#include "engine/input/hit_provider.h"

namespace engine {

class Collider2DHits : public HitProvider {
 public:
  void Raycast(const PointerQuery& query, std::vector<PointerHit>& hits) override;
  void Targets(std::vector<TargetBounds>& targets) override;
};

class Collider3DHits : public HitProvider {
 public:
  void Raycast(const PointerQuery& query, std::vector<PointerHit>& hits) override;
  void Targets(std::vector<TargetBounds>& targets) override;
};

}  // namespace engine
