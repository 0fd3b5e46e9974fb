#pragma once
// The object layers of the car game's world: what the road is made of, so that the car's ground
// probe and the level tools find it and nothing else.
#include <initializer_list>
#include <string_view>

#include "engine/physics/physics_types.h"

namespace car_race {

/// The road itself: hills, pits' floors, the start wall.
inline constexpr int kGroundLayer = 8;
/// What lies on the road and carries the car: platforms, the lift, the ferry.
inline constexpr int kRoadObjectsLayer = 9;

inline constexpr std::string_view kGroundLayerName = "Ground";
inline constexpr std::string_view kRoadObjectsLayerName = "RoadObjects";

/// A road layer's number by its name; -1 for a name that is not one of them.
constexpr int RoadLayer(std::string_view name) {
  if (name == kGroundLayerName) return kGroundLayer;
  if (name == kRoadObjectsLayerName) return kRoadObjectsLayer;
  return -1;
}

/// The mask of the named road layers; a name that is not one adds nothing.
constexpr engine::LayerMask RoadMask(std::initializer_list<std::string_view> names) {
  engine::LayerMask mask = 0;
  for (std::string_view name : names) mask |= engine::LayerBit(RoadLayer(name));
  return mask;
}

/// The tag every level object knows the car by.
inline constexpr const char* kPlayerTag = "Player";

}  // namespace car_race
