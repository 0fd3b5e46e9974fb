#pragma once
// Builds the fire station's road race into a scene: the runner, its three spawners, every
// friend's road, vehicle and traffic, and its controls on the station's interface.
#include <glm/glm.hpp>

#include "engine/core/scene.h"

namespace minigames {
class CoinFrame;
class Helper;
}  // namespace minigames

namespace firestation {

class Runner;
class RunnerCamera;

/// Where the road starts and where its finish flag stands: every friend's road ends at this x, so
/// the camera that stops there already shows the rescue laid out beyond it.
inline constexpr float kRoadStartX = 100.0f;
inline constexpr float kFinishX = 290.0f;
/// How far the camera looks ahead of the vehicle it follows.
inline constexpr float kCameraLead = 4.5f;
/// Where the camera comes to rest over the finish.
inline constexpr float kFinishViewX = kFinishX + kCameraLead;

struct RunnerParts {
  /// The station's overlay canvas: the arrows, the progress bar and the crash panel go on it.
  engine::Object& canvas;
  RunnerCamera& camera;
  minigames::CoinFrame& coinFrame;
  minigames::Helper& pointer;
};

Runner& AddRunner(engine::Scene& s, const RunnerParts& parts);

/// The camera mover on the station's main camera object.
RunnerCamera& AddRunnerCamera(engine::Object& cameraObject);

}  // namespace firestation
