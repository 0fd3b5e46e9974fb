#pragma once
// The heights of the town street as it is drawn, and its sky.
#include "engine/core/scene.h"

namespace town {

// Heights in world units (100 sheet pixels each), from the street layout of the town sheet:
// a 1080-pixel frame whose middle is the camera's.
inline constexpr float kBackWalkTop = -2.46f;
inline constexpr float kBackWalkBase = -3.26f;
inline constexpr float kRoadBase = -4.60f;
inline constexpr float kFrontWalkBase = -5.40f;
inline constexpr float kPropLine = -2.92f;
inline constexpr float kBackLane = -3.88f;
inline constexpr float kFrontLane = -4.52f;

/// The sky and the sun, fixed to the camera.
void AddStreetSky(engine::Scene& s, engine::Object& camera);

}  // namespace town
