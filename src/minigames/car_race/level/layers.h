#pragma once
// The object layers of the car game's world: what the road is made of, so that the car's ground
// probe and the level tools find it and nothing else.
namespace car_race {

/// The road itself: hills, pits' floors, the start wall.
inline constexpr int kGroundLayer = 8;
/// What lies on the road and carries the car: platforms, the lift, the ferry.
inline constexpr int kRoadObjectsLayer = 9;

/// The tag every level object knows the car by.
inline constexpr const char* kPlayerTag = "Player";

}  // namespace car_race
