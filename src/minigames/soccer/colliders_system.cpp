#include "minigames/soccer/colliders_system.h"

#include "engine/physics/physics.h"
#include "minigames/soccer/ball_soccer.h"
#include "minigames/soccer/soccer_game_controller.h"

namespace soccer {

BallSoccer* BallOf(engine::Collider3D& other) { return other.object().Get<BallSoccer>(); }

void GoalTrigger::OnTriggerEnter3D(engine::Collider3D& other) {
  if (!BallOf(other)) return;
  OnCollised();
  object().SetActive(false);
}

void HelperTrigger::OnTriggerEnter3D(engine::Collider3D& other) {
  if (!BallOf(other)) return;
  for (int i = 0; i < counter; ++i) OnCollised();
}

void GateCollider::OnTriggerEnter3D(engine::Collider3D& other) {
  BallSoccer* ball = BallOf(other);
  if (!ball) return;
  ball->BallReflect(normal);
  OnCollised();
}

void GoalKeeperTrigger::OnTriggerEnter3D(engine::Collider3D& other) {
  if (BallSoccer* ball = BallOf(other)) ball->BallReflectSimulate();
}

void CollidersSystem::OnActivated() {
  gameController.IfAlive([this](SoccerGameController& g) { g.OnGameStateChanged.Add(*this, &CollidersSystem::OnGameStateHandler); });
  for (auto& t : settings.goalTrigger) t.IfAlive([this](GoalTrigger& g) { g.OnCollised.Add(*this, &CollidersSystem::OnGoalTriggerHandler); });
  for (auto& t : settings.helperTrigger) t.IfAlive([this](HelperTrigger& h) { h.OnCollised.Add(*this, &CollidersSystem::HelperCollisedHandler); });
}

void CollidersSystem::OnDeactivated() {
  gameController.IfAlive([this](SoccerGameController& g) { g.OnGameStateChanged.RemoveAll(*this); });
  for (auto& t : settings.goalTrigger) t.IfAlive([this](GoalTrigger& g) { g.OnCollised.RemoveAll(*this); });
  for (auto& t : settings.helperTrigger) t.IfAlive([this](HelperTrigger& h) { h.OnCollised.RemoveAll(*this); });
}

void CollidersSystem::Reset() {
  settings.gateLandCollider.IfAlive([](engine::Object& o) { o.SetActive(false); });
  for (auto& t : settings.goalTrigger) t.IfAlive([](GoalTrigger& g) { g.object().SetActive(true); });
  nonGoalCounter = 0;
}

void CollidersSystem::OnGameStateHandler(SoccerGameState state) {
  _gameState = state;
  if (state == SoccerGameState::ReadyToShoot) Reset();
}

void CollidersSystem::OnGoalTriggerHandler() {
  settings.gateLandCollider.IfAlive([](engine::Object& o) {
    if (!o.activeSelf()) o.SetActive(true);
  });
  gameController.IfAlive([](SoccerGameController& g) { g.Goal(true); });
}

void CollidersSystem::HelperCollisedHandler() {
  ++nonGoalCounter;
  if (nonGoalCounter == 2) gameController.IfAlive([](SoccerGameController& g) { g.Goal(false); });
}

}  // namespace soccer
