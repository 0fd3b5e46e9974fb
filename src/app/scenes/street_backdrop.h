#pragma once
// The town street as it is drawn: sky, hills, the walks and the road, and the buildings and street
// furniture along it from left to right. The town and the showcase both stand on it.
#include <functional>

#include "engine/core/scene.h"

namespace app {

// Heights in world units (100 sheet pixels each), from the street layout of the town sheet:
// a 1080-pixel frame whose middle is the camera's.
inline constexpr float kBackWalkTop = -2.46f;
inline constexpr float kBackWalkBase = -3.26f;
inline constexpr float kRoadBase = -4.60f;
inline constexpr float kFrontWalkBase = -5.40f;
inline constexpr float kPropLine = -2.92f;
inline constexpr float kBackLane = -3.88f;
inline constexpr float kFrontLane = -4.52f;
inline constexpr float kStreetMinX = -25.0f;
inline constexpr float kStreetMaxX = 38.5f;

/// The sky and the sun, fixed to the camera.
void AddStreetSky(engine::Scene& s, engine::Object& camera);
/// The two rows of hills; returned so a scene can make them follow its camera.
struct Hills {
  engine::Object& far;
  engine::Object& near;
};
Hills AddStreetHills(engine::Scene& s);
void AddStreetGround(engine::Scene& s, engine::Object& street);
/// Every building and prop of the street; `onBuilding` hears each building as it is placed.
void AddStreetPlan(engine::Scene& s, engine::Object& street, const std::function<void(engine::Object&)>& onBuilding = {});

}  // namespace app
