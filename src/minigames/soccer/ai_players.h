#pragma once
// The computer players: a keeper and a defender stepping side to side in front of the goal, and a
// kicker who shoots at the child's keeper. Each starts at a row of its table and moves one row on
// after every second success of the child.
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "minigames/framework/ai_goal_keeper_settings.h"
#include "minigames/soccer/ball_soccer.h"
#include "minigames/soccer/soccer_game_state.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace soccer {

class SoccerGameController;

/// One row of the kicker's table: the range of the kick's sideways speed (either way) and of its
/// upward speed.
struct AIKickerData {
  float minX = 0.0f;
  float maxX = 0.0f;
  float minY = 0.0f;
  float maxY = 0.0f;
};

class AIKickerSettings {
 public:
  static constexpr const char* kFile = "data/minigames/ai_kicker_settings.json";

  AIKickerSettings() = default;
  explicit AIKickerSettings(std::vector<AIKickerData> rows) : settingsList(std::move(rows)) {}
  /// The designer's table; empty (logged) when missing or unreadable.
  static AIKickerSettings Load(std::string_view path = kFile);
  /// The row at `index`; past the end the last row, with one log line. None for an empty table.
  std::optional<AIKickerData> GetSettings(int index) const;

  std::vector<AIKickerData> settingsList;
};

class AIBase : public engine::Component {
 public:
  explicit AIBase(int difficultIndex) : difficultIndex(difficultIndex) {}
  void Construct(SoccerGameController& controller) { gameController = controller; }

  /// Counts a success of the child; every second one moves the player a row on.
  virtual void CheckDifficultOnChanged(bool isGoal);
  virtual void OnGameStateChanged(SoccerGameState) {}

  int difficulty() const { return difficultIndex; }

 protected:
  /// The row at the new index has become the current one.
  virtual void OnNextRow() {}

  engine::Ref<SoccerGameController> gameController;
  int difficultIndex = 0;
  int goalCount = 0;

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  engine::ListenerId listener = 0;
};

/// The side-to-side steps the keeper and the defender share.
class AISideStepper : public AIBase {
 public:
  AISideStepper(int difficultIndex, minigames::AIGoalKeeperSettings table)
      : AIBase(difficultIndex), aiSettingsRepository(std::move(table)), currentSettings(aiSettingsRepository.GetSettings(difficultIndex)) {}

  float CalculateTweenTime(float s) const { return s / velocity; }
  /// The next point a step aims at from `fromX`, and the step's time.
  std::pair<float, float> NextStep(float fromX);
  float target() const { return nextPoint; }
  /// Copies the current row into the mover's range, speed and step.
  void InitSettings();

 protected:
  void OnNextRow() override;
  /// The table has a row, so the mover can move.
  bool hasRow() const { return currentSettings.has_value(); }

  minigames::AIGoalKeeperSettings aiSettingsRepository;
  std::optional<minigames::AISettings> currentSettings;
  float leftPos = 0.0f, rightPos = 0.0f, velocity = 1.0f, delta = 0.0f;
  int direction = 1;
  float _time = 0.0f;
  float nextPoint = 0.0f;
  glm::vec3 startPos{0.0f};
};

class AIGoalKeeper : public AISideStepper {
 public:
  static constexpr float kSaveSeconds = 0.05f;
  static constexpr float kKeeperDepth = -1.0f;

  AIGoalKeeper(int difficultIndex, minigames::AIGoalKeeperSettings table, engine::Animator* animator)
      : AISideStepper(difficultIndex, std::move(table)), animator(animator) {}

  void InitMovement();
  void StartTween();
  void Reset();
  void OnGameStateChanged(SoccerGameState state) override;

 private:
  void OnCreated() override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::BoxCollider3D> collider;
};

class AIDefender : public AISideStepper {
 public:
  struct Settings {
    /// The wall behind the defender, shown with it.
    engine::Ref<engine::Object> backDefender{};
    /// The moving figure.
    engine::Ref<engine::Object> defender{};
  };

  AIDefender(int difficultIndex, minigames::AIGoalKeeperSettings table, Settings s)
      : AISideStepper(difficultIndex, std::move(table)), parts(std::move(s)) {}

  void ChangeBehaviour();
  void ChangedDefenderPos();
  void StartTween();
  void OnGameStateChanged(SoccerGameState state) override;

 private:
  void OnCreated() override;

  Settings parts;
};

class AIKicker : public AIBase, public IInput {
 public:
  static constexpr float kWaitShortest = 2.0f;
  static constexpr float kWaitLongest = 2.6f;
  static constexpr float kSwipeSeconds = 0.2f;

  AIKicker(int difficultIndex, AIKickerSettings table, engine::Animator* animator)
      : AIBase(difficultIndex), kickerRepository(std::move(table)), animator(animator) {}

  Kick& OnSwipeEnded() override { return onSwipeEnded; }
  void Shoot();
  void OnGameStateChanged(SoccerGameState state) override;

 protected:
  void OnNextRow() override;

 private:
  void OnCreated() override;

  AIKickerSettings kickerRepository;
  std::optional<AIKickerData> currentSettings;
  engine::Ref<engine::Animator> animator;
  engine::TweenId pending = 0;
  Kick onSwipeEnded;
};

}  // namespace soccer
