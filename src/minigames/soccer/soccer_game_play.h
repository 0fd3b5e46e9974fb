#pragma once
// How a friend plays soccer: kicking at a guarded goal (a goal is a success) or keeping goal
// against the computer kicker (a shot kept out is a success). The gameplay ties the kick source,
// the ball and the computer players together.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "minigames/soccer/soccer_game_state.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "minigames/framework/helper.h"

namespace soccer {

class AIBase;
class BallSoccer;
class IInput;
class SoccerGameController;
class SoccerScoreController;
class SoccerUIController;

/// A friend's own extras on the pitch, shown while it plays.
class AdditionEffects : public engine::Component {
 public:
  virtual void SetActive(bool state) { object().SetActive(state); }
};

/// Dunmo's: the pitch's small flags and confetti that come with the turtle's kicks.
class DunmoEffects : public AdditionEffects {};

class SoccerGamePlay : public engine::Component {
 public:
  struct Settings {
    engine::Ref<BallSoccer> ball{};
    engine::Ref<AdditionEffects> additionEffects{};
    std::vector<engine::Ref<AIBase>> aiActor{};
    /// The swipe service or the computer kicker.
    engine::Ref<engine::Component> inputController{};
  };

  explicit SoccerGamePlay(Settings s) : settings(std::move(s)) {}
  void Construct(SoccerGameController& controller, SoccerUIController& ui, SoccerScoreController& score) {
    Init(controller, ui, score);
  }
  void Init(SoccerGameController& controller, SoccerUIController& ui, SoccerScoreController& score);

  /// Whether the shot's end is a success for the child.
  virtual bool GoalState(bool) { return false; }
  virtual void OnGameStateChanged(SoccerGameState) {}

  BallSoccer* ball() const { return settings.ball.get(); }
  IInput* input() const;

 protected:
  void OnSceneStart() override;
  void TellPlayers(bool childSucceeded);

  Settings settings;
  engine::Ref<SoccerGameController> _gameController;
  engine::Ref<SoccerUIController> _soccerUIController;
  engine::Ref<SoccerScoreController> _scoreController;

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  engine::ListenerId kickListener = 0;
  engine::ListenerId stateListener = 0;
};

class SoccerKickerGamePlay : public SoccerGamePlay {
 public:
  using SoccerGamePlay::SoccerGamePlay;
  bool GoalState(bool isGoal) override;

 private:
  void OnSceneStart() override;
};

class SoccerKeeperGamePlay : public SoccerGamePlay {
 public:
  static constexpr float kHintDelay = 1.0f;
  static constexpr float kHintShown = 3.0f;
  static constexpr float kHintGap = 0.5f;

  struct Controls {
    engine::Ref<engine::Object> uiControls{};
    engine::Ref<engine::Object> leftArrow{};
    engine::Ref<engine::Object> rightArrow{};
    engine::Ref<minigames::Helper> helperUI{};
  };

  SoccerKeeperGamePlay(Settings s, Controls c) : SoccerGamePlay(std::move(s)), controls(std::move(c)) {}
  bool GoalState(bool isGoal) override;
  void OnGameStateChanged(SoccerGameState state) override;
  engine::Routine ShowHint();

 private:
  void OnSceneStart() override;

  Controls controls;
};

/// The child's keeper: it walks along the goal line while an arrow is held.
class SoccerKeeperMovement : public engine::Component {
 public:
  static constexpr float kLeftmost = -2.1f;
  static constexpr float kRightmost = 2.2f;
  static constexpr float kSaveSeconds = 0.05f;

  SoccerKeeperMovement(engine::Animator* animator, float speed) : animator(animator), speed(speed) {}
  void Construct(SoccerGameController& controller) { gameController = controller; }

  /// An arrow pressed: -1 left, 1 right.
  void OnMovementHandler(int direction);
  void OnPointerUpHanlder();
  void OnGameStateChanged(SoccerGameState state);
  bool moving() const { return isMove; }

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void Tick() override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;

  engine::Ref<SoccerGameController> gameController;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::BoxCollider3D> collider;
  float speed = 4.0f;
  glm::vec3 _direction{0.0f};
  bool isMove = false;
  glm::vec3 delta{0.0f};
  engine::ListenerId listener = 0;
};

}  // namespace soccer
