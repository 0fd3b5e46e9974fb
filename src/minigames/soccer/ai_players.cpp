/*
 * Moves the computer's keeper, defender and kicker in answer to the soccer game's state. Each
 * takes a row of settings by its difficulty index, which goes up with every second goal.
 * ReadyToShoot sends the keeper back to his start and on to his patrol, sets up the defenders for
 * the current difficulty and makes the kicker shoot; Finishing stops the keeper and the defender.
 * A patrol is a chain of tweens in which the end of one step starts the next.
 */
#include "minigames/soccer/ai_players.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "minigames/framework/designer_data.h"
#include "minigames/soccer/colliders_system.h"
#include "minigames/soccer/pitch_tweens.h"
#include "minigames/soccer/soccer_game_controller.h"

namespace soccer {

AIKickerSettings AIKickerSettings::Load(std::string_view path) {
  AIKickerSettings out;
  auto j = minigames::designer_data::Read(path);
  if (!j) return out;
  try {
    for (const auto& row : j->at("settingsList"))
      out.settingsList.push_back({row.at("minX").get<float>(), row.at("maxX").get<float>(), row.at("minY").get<float>(), row.at("maxY").get<float>()});
  } catch (const std::exception& e) {
    engine::log::Error("designer data {} does not read: {}", path, e.what());
    // Rows read before the bad one are dropped too, so a table is used whole or not at all. An
    // empty table makes GetSettings return nothing, and the kicker then does not shoot.
    out.settingsList.clear();
  }
  if (out.settingsList.empty()) engine::log::Error("designer data {} has no kicker row", path);
  return out;
}

// An index outside the table is pulled to its nearest end: with three rows, 5 gives the last and
// -1 the first. The empty table is dealt with first because it has no last row to return.
std::optional<AIKickerData> AIKickerSettings::GetSettings(int index) const {
  if (settingsList.empty()) return std::nullopt;
  if (index >= static_cast<int>(settingsList.size())) {
    engine::log::Warning("The kicker table has no row {}; the last one kicks", index);
    return settingsList.back();
  }
  return settingsList[static_cast<size_t>(std::max(index, 0))];
}

void AIBase::OnActivated() {
  gameController.IfAlive([this](SoccerGameController& g) { listener = g.OnGameStateChanged.Add(*this, [this](SoccerGameState s) { OnGameStateChanged(s); }); });
}

// The handle kept by OnActivated is given back here, so an inactive player no longer hears the
// game state.
void AIBase::OnDeactivated() {
  gameController.IfAlive([this](SoccerGameController& g) { g.OnGameStateChanged.Remove(listener); });
}

void AIBase::CheckDifficultOnChanged(bool isGoal) {
  if (isGoal) ++goalCount;
  // Zero is even as well, so without the first test a miss before any goal would raise the
  // difficulty. A miss does not clear the count: goal, miss, goal still moves one row up.
  if (goalCount != 0 && goalCount % 2 == 0) {
    ++difficultIndex;
    goalCount = 0;
    OnNextRow();
  }
  // Side steppers work from copies of the row's values, which must be refreshed after a change of
  // row.
  if (auto* stepper = dynamic_cast<AISideStepper*>(this)) stepper->InitSettings();
}

void AISideStepper::InitSettings() {
  if (!currentSettings) return;
  leftPos = currentSettings->minX;
  rightPos = currentSettings->maxX;
  velocity = currentSettings->velocity;
  delta = currentSettings->deltaX;
}

void AISideStepper::OnNextRow() { currentSettings = aiSettingsRepository.GetSettings(difficultIndex); }

// Each step goes to the other side of zero from the last one. With limits -2 and 2 and a delta of
// 1 the draw runs from 0.5 to 4, so anything above 2 ends on the edge. From -1.5 to 2 the length
// is sqrt(2.25 + 4) = 2.5, which at velocity 5 takes 0.5 seconds. Velocity comes from the row, so
// callers check hasRow() first.
std::pair<float, float> AISideStepper::NextStep(float fromX) {
  direction = direction <= 0 ? 1 : -1;
  float r = engine::Rand().Range(delta * 0.5f, std::abs(leftPos) + rightPos);
  nextPoint = std::clamp(r * static_cast<float>(direction), leftPos, rightPos);
  // The step's time runs over the length of (x, target), as the movers always have.
  _time = std::sqrt(fromX * fromX + nextPoint * nextPoint) / velocity;
  return {nextPoint, _time};
}

void AIGoalKeeper::OnCreated() {
  collider = Get<engine::BoxCollider3D>();
  startPos = transform().position();
  currentSettings = aiSettingsRepository.GetSettings(difficultIndex);
  InitSettings();
}

void AIGoalKeeper::InitMovement() {
  animator.IfAlive([](engine::Animator& a) { a.SetBool("idle", false); });
  InitSettings();
  StartTween();
}

void AIGoalKeeper::StartTween() {
  if (!hasRow()) return;
  auto [x, seconds] = NextStep(transform().position().x);
  glm::vec3 to{x, transform().position().y, kKeeperDepth};
  Track(engine::tween::MoveTo(transform(), to, seconds).Ease(engine::Ease::InOutSine).OnComplete([this] { StartTween(); }));
}

// The walk back runs at the row's velocity, 1.5 units at 3 per second taking half a second, and
// the patrol starts only on arrival. The collider comes back on here because Finishing switched it
// off.
void AIGoalKeeper::Reset() {
  if (!hasRow()) return;
  _time = std::abs(transform().position().x - startPos.x) / velocity;
  Track(engine::tween::MoveTo(transform(), startPos, _time).OnComplete([this] { InitMovement(); }));
  collider.IfAlive([](engine::BoxCollider3D& c) { c.SetEnabled(true); });
}

void AIGoalKeeper::OnGameStateChanged(SoccerGameState state) {
  if (state == SoccerGameState::ReadyToShoot) {
    Reset();
  } else if (state == SoccerGameState::Finishing) {
    StopRunningTweens();
    collider.IfAlive([](engine::BoxCollider3D& c) { c.SetEnabled(false); });
    animator.IfAlive([](engine::Animator& a) { a.SetBool("idle", true); });
  }
}

void AIGoalKeeper::OnTriggerEnter3D(engine::Collider3D& other) {
  BallSoccer* ball = BallOf(other);
  if (!ball) return;
  // The save lasts kSaveSeconds, and the ball or the keeper may be gone by then, so both are held
  // as Refs.
  engine::Ref<BallSoccer> held = *ball;
  engine::Ref<AIGoalKeeper> self = *this;
  animator.IfAlive([](engine::Animator& a) { a.SetTrigger("save"); });
  engine::tween::DelayedCall(kSaveSeconds, [held, self] {
    held.IfAlive([](BallSoccer& b) { b.CalmDownBall(); });
    self.IfAlive([](AIGoalKeeper& k) { k.gameController.IfAlive([](SoccerGameController& g) { g.Goal(false); }); });
  }).OnUpdate([held, self] {
    self.IfAlive([&](AIGoalKeeper& k) {
      held.IfAlive([&](BallSoccer& b) {
        glm::vec3 at = b.transform().position();
        // The ball keeps its own x and y but is held 0.1 in front of the keeper for the whole
        // save, so that it does not pass through him before the result is reported.
        b.transform().SetPosition({at.x, at.y, k.transform().position().z - 0.1f});
      });
    });
  });
}

void AIDefender::OnCreated() {
  parts.defender.IfAlive([this](engine::Object& d) { startPos = d.transform().position(); });
  currentSettings = aiSettingsRepository.GetSettings(difficultIndex);
  InitSettings();
}

void AIDefender::ChangedDefenderPos() {
  engine::Object* d = parts.defender.get();
  if (!d) return;
  float side = engine::Rand().Chance(0.5f) ? 1.0f : -1.0f;
  glm::vec3 at = d->transform().position();
  // The defender stands 1 to 3 units to either side, never in the middle.
  d->transform().SetPosition({side * engine::Rand().Range(1.0f, 3.0f), at.y, at.z});
}

void AIDefender::StartTween() {
  engine::Object* d = parts.defender.get();
  if (!d || !hasRow()) return;
  auto [x, seconds] = NextStep(d->transform().position().x);
  glm::vec3 at = d->transform().position();
  Track(engine::tween::MoveTo(d->transform(), glm::vec3{x, at.y, at.z}, seconds).Ease(engine::Ease::InOutSine).OnComplete([this] { StartTween(); }));
}

void AIDefender::ChangeBehaviour() {
  // The defence grows with the difficulty. At 0 nothing is done; at 1 both defenders appear and
  // the front one takes a random place; from 2 on he walks to his start and then patrols.
  if (difficultIndex <= 0) return;
  for (auto* part : {parts.backDefender.get(), parts.defender.get()})
    if (part) part->SetActive(true);
  if (difficultIndex == 1) {
    ChangedDefenderPos();
    return;
  }
  engine::Object* d = parts.defender.get();
  if (!d || !hasRow()) return;
  float seconds = std::abs(d->transform().position().x - startPos.x) / velocity;
  Track(engine::tween::MoveTo(d->transform(), startPos, seconds).OnComplete([this] { StartTween(); }));
}

void AIDefender::OnGameStateChanged(SoccerGameState state) {
  if (state == SoccerGameState::ReadyToShoot) {
    // The row's values are copied first because ChangeBehaviour divides by the velocity.
    InitSettings();
    ChangeBehaviour();
  } else if (state == SoccerGameState::Finishing) {
    StopRunningTweens();
  }
}

void AIKicker::OnCreated() { currentSettings = kickerRepository.GetSettings(difficultIndex); }

void AIKicker::OnNextRow() { currentSettings = kickerRepository.GetSettings(difficultIndex); }

void AIKicker::OnGameStateChanged(SoccerGameState state) {
  if (state == SoccerGameState::ReadyToShoot) Shoot();
}

void AIKicker::Shoot() {
  if (!currentSettings) return;
  // The row is copied into the delayed kick, so a change of difficulty during the wait does not
  // alter a shot already under way.
  AIKickerData row = *currentSettings;
  float wait = engine::Rand().Range(kWaitShortest, kWaitLongest);
  animator.IfAlive([](engine::Animator& a) { a.SetBool("idle", true); });
  // The run-up starts a little before the kick, so the foot meets the ball as it goes.
  engine::tween::DelayedCall(std::max(0.0f, wait - 0.3f), [this] { animator.IfAlive([](engine::Animator& a) { a.SetTrigger("kick"); }); });
  pending = engine::tween::DelayedCall(wait, [this, row] {
              float sign = engine::Rand().Chance(0.5f) ? 1.0f : -1.0f;
              // The row's x values are distances from the middle, mirrored by the sign: 1 to 2
              // gives a target between 1 and 2 or between -2 and -1.
              float x = sign * engine::Rand().Range(row.minX, row.maxX);
              float y = engine::Rand().Range(row.minY, row.maxY);
              onSwipeEnded(glm::vec3{x, y, 0.0f}, kSwipeSeconds);
            }).id();
}

}  // namespace soccer
