/*
 * Turns the kick source's signal into a throw of the ball, and a shot's end into success or
 * failure as the child sees it. Init hands over the controllers, activation listens to the kick
 * source and the game state, and scene start sets the pitch up for the role. GoalState then
 * answers for that role, telling the ball, the computer players and the reaction on the way. The
 * keeper's movement follows the same game state and reports its saves to the game controller.
 */
#include "minigames/soccer/soccer_game_play.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/animation/rig.h"
#include "engine/input/input.h"
#include "minigames/soccer/ai_players.h"
#include "minigames/soccer/ball_soccer.h"
#include "minigames/soccer/colliders_system.h"
#include "minigames/soccer/soccer_game_controller.h"
#include "minigames/soccer/soccer_score_controller.h"
#include "minigames/soccer/soccer_ui_controller.h"

namespace soccer {

void SoccerGamePlay::Init(SoccerGameController& controller, SoccerUIController& ui, SoccerScoreController& score) {
  _gameController = controller;
  _soccerUIController = ui;
  _scoreController = score;
}

// Casts across from the component to the interface it also implements. The result is null when the
// handle is empty or the component is no IInput, so callers test it.
IInput* SoccerGamePlay::input() const { return dynamic_cast<IInput*>(settings.inputController.get()); }

void SoccerGamePlay::OnActivated() {
  if (IInput* in = input()) {
    kickListener = in->OnSwipeEnded().Add(*this, [this](glm::vec3 velocity, float seconds) {
      settings.ball.IfAlive([&](BallSoccer& b) { b.ThrowBall(velocity, seconds); });
    });
  }
  // Init has to come before activation: with an empty controller handle no state listener is
  // added, and OnGameStateChanged is not called from here.
  _gameController.IfAlive([this](SoccerGameController& g) {
    stateListener = g.OnGameStateChanged.Add(*this, [this](SoccerGameState s) { OnGameStateChanged(s); });
  });
}

void SoccerGamePlay::OnDeactivated() {
  if (IInput* in = input()) in->OnSwipeEnded().Remove(kickListener);
  _gameController.IfAlive([this](SoccerGameController& g) { g.OnGameStateChanged.Remove(stateListener); });
}

void SoccerGamePlay::OnSceneStart() {
  settings.additionEffects.IfAlive([](AdditionEffects& e) { e.SetActive(true); });
}

void SoccerGamePlay::TellPlayers(bool childSucceeded) {
  for (auto& ai : settings.aiActor) ai.IfAlive([childSucceeded](AIBase& a) { a.CheckDifficultOnChanged(childSucceeded); });
}

void SoccerKickerGamePlay::OnSceneStart() {
  SoccerGamePlay::OnSceneStart();
  _scoreController.IfAlive([](SoccerScoreController& s) { s.SetGateDirection(-1); });
}

bool SoccerKickerGamePlay::GoalState(bool isGoal) {
  settings.ball.IfAlive([isGoal](BallSoccer& b) { b.GoalHandler(isGoal); });
  if (isGoal) _soccerUIController.IfAlive([](SoccerUIController& u) { u.ShowReaction(); });
  TellPlayers(isGoal);
  return isGoal;
}

void SoccerKeeperGamePlay::OnSceneStart() {
  SoccerGamePlay::OnSceneStart();
  _scoreController.IfAlive([](SoccerScoreController& s) { s.SetGateDirection(1); });
  StartRoutine(ShowHint());
}

// The ball is told what physically happened, the computer players how the child fared. When the
// ball goes in, isGoal is true, so the players hear false, no reaction shows and the result is
// false.
bool SoccerKeeperGamePlay::GoalState(bool isGoal) {
  settings.ball.IfAlive([isGoal](BallSoccer& b) { b.GoalHandler(isGoal); });
  if (!isGoal) _soccerUIController.IfAlive([](SoccerUIController& u) { u.ShowReaction(); });
  TellPlayers(!isGoal);
  return !isGoal;
}

// Reached through the listener that the base class adds on activation, as the method is virtual.
void SoccerKeeperGamePlay::OnGameStateChanged(SoccerGameState state) {
  if (state == SoccerGameState::EndGame) controls.uiControls.IfAlive([](engine::Object& o) { o.SetActive(false); });
}

// Counted from scene start, the left hint shows from 1.0 to 4.0 s and the right one from 4.5 to
// 7.5 s. The handles are looked up again after each wait, because the objects may go meanwhile. A
// missing left arrow ends the routine, so the right hint is dropped too.
engine::Routine SoccerKeeperGamePlay::ShowHint() {
  co_await engine::Seconds{kHintDelay};
  struct Step {
    engine::Ref<engine::Object> arrow;
    const char* id;
  };
  for (const Step& step : {Step{controls.leftArrow, "jelvy_soccer_left"}, Step{controls.rightArrow, "jelvy_soccer_right"}}) {
    minigames::Helper* hint = controls.helperUI.get();
    engine::Object* arrow = step.arrow.get();
    if (!hint || !arrow) co_return;
    hint->SetHint(arrow->transform().position(), step.id);
    hint->Show(true);
    co_await engine::Seconds{kHintShown};
    if (auto* h = controls.helperUI.get()) h->Show(false);
    if (step.id == std::string_view("jelvy_soccer_left")) co_await engine::Seconds{kHintGap};
  }
}

void SoccerKeeperMovement::OnCreated() { collider = Get<engine::BoxCollider3D>(); }

void SoccerKeeperMovement::OnActivated() {
  gameController.IfAlive([this](SoccerGameController& g) { listener = g.OnGameStateChanged.Add(*this, &SoccerKeeperMovement::OnGameStateChanged); });
}

void SoccerKeeperMovement::OnDeactivated() {
  gameController.IfAlive([this](SoccerGameController& g) { g.OnGameStateChanged.Remove(listener); });
}

// Only notes the direction and turns the figure; Tick does the walking. Any value other than 1
// counts as left.
void SoccerKeeperMovement::OnMovementHandler(int direction) {
  animator.IfAlive([](engine::Animator& a) { a.SetBool("idle", false); });
  isMove = true;
  engine::log::Info("Direct {}", direction);
  _direction = direction == 1 ? glm::vec3{1.0f, 0.0f, 0.0f} : glm::vec3{-1.0f, 0.0f, 0.0f};
  if (auto* rig = object().GetInChildren<engine::Rig>(true)) rig->SetFacingLeft(direction != 1);
}

void SoccerKeeperMovement::OnPointerUpHanlder() {
  animator.IfAlive([](engine::Animator& a) { a.SetBool("idle", true); });
  isMove = false;
}

void SoccerKeeperMovement::Tick() {
  if (isMove) {
    // Here delta is the whole new position, not a step. At speed 4 a frame of 0.02 s adds 0.08, so
    // from x = 2.15 the sum is 2.23 and the clamp leaves 2.2.
    delta = transform().position() + _direction * speed * engine::Time::delta();
    delta.x = std::clamp(delta.x, kLeftmost, kRightmost);
    transform().SetPosition(delta);
  }
  if (engine::Input::KeyDown(engine::KeyCode::Left)) {
    OnMovementHandler(-1);
  } else if (engine::Input::KeyDown(engine::KeyCode::Right)) {
    OnMovementHandler(1);
  }
}

// The collider stays on from the waiting ball through its flight. Turning it off in the pause
// keeps a ball that is still moving from counting as another save.
void SoccerKeeperMovement::OnGameStateChanged(SoccerGameState state) {
  if (state == SoccerGameState::ReadyToShoot) collider.IfAlive([](engine::BoxCollider3D& c) { c.SetEnabled(true); });
  if (state == SoccerGameState::Finishing) collider.IfAlive([](engine::BoxCollider3D& c) { c.SetEnabled(false); });
}

void SoccerKeeperMovement::OnTriggerEnter3D(engine::Collider3D& other) {
  BallSoccer* ball = BallOf(other);
  if (!ball) return;
  // The delayed call runs after this method has returned, so it carries handles and checks that
  // ball and keeper are still there.
  engine::Ref<BallSoccer> held = *ball;
  engine::Ref<SoccerKeeperMovement> self = *this;
  animator.IfAlive([](engine::Animator& a) { a.SetTrigger("save"); });
  // For 0.05 s each update pins the ball's z to 0.1 below the keeper's, while x and y stay free.
  // Then the ball is calmed before the shot is ended with Goal(false), which is a success for a
  // keeper.
  engine::tween::DelayedCall(kSaveSeconds, [held, self] {
    held.IfAlive([](BallSoccer& b) { b.CalmDownBall(); });
    self.IfAlive([](SoccerKeeperMovement& k) { k.gameController.IfAlive([](SoccerGameController& g) { g.Goal(false); }); });
  }).OnUpdate([held, self] {
    self.IfAlive([&](SoccerKeeperMovement& k) {
      held.IfAlive([&](BallSoccer& b) {
        glm::vec3 at = b.transform().position();
        b.transform().SetPosition({at.x, at.y, k.transform().position().z - 0.1f});
      });
    });
  });
}

}  // namespace soccer
