#pragma once
// Dabbit's race. The garage sends Dabbit here after the engine is mended: every car drives off at
// once, the child steers by the buttons, and the second time the child's car crosses the line the
// camera looks up to the sky, the stage bar takes its last step and the gift and the coins follow.
#include <map>
#include <vector>

#include "engine/core/handle.h"
#include "minigames/framework/mini_game.h"

namespace minigames {
class AchievementsController;
class ActivityProgressBar;
class ExitPopup;
class ResultView;
}  // namespace minigames

namespace garage {

namespace DabbitRace {
class Car;
}
class RaceCameraController;
class RaceCarControl;
class RaceCarsAIManager;
class RaceControlUI;
class TrackPath;

class RaceCarsManager : public minigames::MiniGame {
 public:
  using ConstructBase = minigames::MiniGame;
  static constexpr const char* kSceneName = "DabbitRace";
  static constexpr float kSkyPitch = -13.33f;
  static constexpr float kSkySeconds = 1.0f;
  /// The garage's steps done before the race: the parts and the cleaning.
  static constexpr int kStagesBeforeRace = 2;

  struct Parts {
    engine::Ref<RaceCarControl> raceCarControl{};
    engine::Ref<RaceCarsAIManager> raceCarsAIManager{};
    engine::Ref<RaceControlUI> raceControlUI{};
    engine::Ref<TrackPath> trackPath{};
    /// Every car of the race, the child's among them.
    std::vector<engine::Ref<DabbitRace::Car>> cars{};
    engine::Ref<minigames::ResultView> resultView{};
    /// The score banner; a race without one goes on without it.
    engine::Ref<minigames::AchievementsController> achievementsController{};
    engine::Ref<minigames::ExitPopup> exitPopup{};
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
    engine::Ref<RaceCameraController> raceCameraController{};
  };

  RaceCarsManager(Settings s, Parts parts) : MiniGame(std::move(s)), parts(std::move(parts)) {}

  void Complete();
  void SetNewTarget(DabbitRace::Car& car);
  void SetNewCarPosition(DabbitRace::Car& car);

  bool completed() const { return isComplete; }

 private:
  void OnActivated() override;
  void OnSceneStart() override;
  void OnDestroyed() override;
  void RestoreMultiTouch();

  Parts parts;
  /// The next place to hand out at each point of the lanes.
  std::map<int, int> carPositions;
  bool mutliTouchEnabled = false;
  bool touchRemembered = false;
  bool isComplete = false;
};

}  // namespace garage
