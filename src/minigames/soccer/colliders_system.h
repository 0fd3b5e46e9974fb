#pragma once
// The areas round the goal that end a shot: the goal's inside (a goal), the misses round it (each
// entry counts `counter` miss steps; the second step after the ball was placed ends the shot), the
// frame the ball bounces off, and the keeper's area that hands a curved kick over to physics.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/soccer/soccer_game_state.h"

namespace engine {
class Collider3D;
}

namespace soccer {

class BallSoccer;
class SoccerGameController;

/// The ball that came into an area, when it is one.
BallSoccer* BallOf(engine::Collider3D& other);

class BaseTrigger : public engine::Component {
 public:
  engine::Event<> OnCollised;
};

class GoalTrigger : public BaseTrigger {
 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;
};

class HelperTrigger : public BaseTrigger {
 public:
  explicit HelperTrigger(int counter = 1) : counter(counter) {}

 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;

  int counter;
};

/// A post or the bar: the ball bounces off it, mirrored about `normal` in the screen's plane.
class GateCollider : public engine::Component {
 public:
  explicit GateCollider(glm::vec2 normal) : normal(normal) {}
  engine::Event<> OnCollised;

 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;

  glm::vec2 normal;
};

class GoalKeeperTrigger : public BaseTrigger {
 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;
};

class CollidersSystem : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<GoalTrigger>> goalTrigger{};
    std::vector<engine::Ref<HelperTrigger>> helperTrigger{};
    /// The net's floor, there only after a goal, so the ball stays in.
    engine::Ref<engine::Object> gateLandCollider{};
  };

  explicit CollidersSystem(Settings s) : settings(std::move(s)) {}
  void Construct(SoccerGameController& controller) { gameController = controller; }

  void Reset();
  void OnGameStateHandler(SoccerGameState state);
  void OnGoalTriggerHandler();
  void HelperCollisedHandler();

  int misses() const { return nonGoalCounter; }

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
  engine::Ref<SoccerGameController> gameController;
  SoccerGameState _gameState = SoccerGameState::Preview;
  int nonGoalCounter = 0;
};

}  // namespace soccer
