#pragma once
// The soccer pitch: the stands and the goal, the coach's bench for the preview, and the shots.
#include "engine/core/scene.h"

namespace engine {
class Engine;
}

namespace soccer {

inline constexpr const char* kSoccerSceneName = "Soccer";

void BuildSoccer(engine::Scene& s);

/// Registers the pitch's scene.
void RegisterScenes(engine::Engine& e);

}  // namespace soccer
