/*
 * Runs a rope game from spawning the jumper to paying out the result. StartAction sets everything
 * up and then waits: until the start button or the countdown sets started, neither the clock nor
 * the jump does anything. A finished turn goes through AddPoints to the score listeners, which can
 * end the game by a callback; a catch goes through LostHP, which ends it at zero health. Both
 * endings meet in CompleteGame.
 */
#include "minigames/playground/rope_jump.h"

#include <algorithm>

#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_blueprint.h"
#include "economy/rewards/reward_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/screen_flash.h"
#include "minigames/playground/displays.h"
#include "minigames/playground/jumping_character.h"
#include "minigames/playground/playground.h"
#include "minigames/playground/rope.h"

namespace playground {

using foundation::BuildingName;
using foundation::CharactersName;

namespace {

constexpr const char* kFlowsEvent = "playground_flows";

std::string FlowName(CharactersName who) { return "jump_rope_" + std::string(foundation::Name(who)); }

}  // namespace

// Must come before StartAction: with no spawner InitCharacter finds no jumper and the game does
// not begin.
void RopeJumpControllerBase::Construct(characters::BlueprintSpawner& spawner, economy::RewardManager& rewards) {
  blueprintSpawner = spawner;
  rewardManager = rewards;
}

void RopeJumpControllerBase::StartAction(CharactersName who) {
  GameAction::StartAction(who);
  object().SetActive(true);
  SetEnabled(true);
  ropeYard.IfAlive([](engine::Object& yard) { yard.SetActive(true); });
  InitCharacter(who);
  // Nobody to jump: the rope stays still, no countdown runs, and only the home button leaves.
  if (!character) return;
  // The display is filled from settings.health before InitController stores that same number as
  // the maximum.
  InitUI();
  InitController();
  settings.startTimer.IfAlive([](StartTimer& t) { t.ShowTimer(); });
  characterName = who;
  foundation::AnalyticsLogger::LogEvent(kFlowsEvent, FlowName(who), "start");
}

void RopeJumpControllerBase::InitCharacter(CharactersName who) {
  auto* spawner = blueprintSpawner.get();
  auto* point = settings.characterSpawnPoint.get();
  if (!spawner || !point) return;
  // The quaternion has w first, so this one means no rotation. On any failure here character stays
  // empty, and StartAction reads that as nobody to jump.
  characters::CharacterBlueprint* view =
      spawner->SetCharacter(BuildingName::Playground, who, point->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!view) return;
  auto* jumper = view->Get<JumpingCharacter>();
  if (!jumper) {
    engine::log::Error("the playground's view of {} has no jumper", foundation::Name(who));
    return;
  }
  character = *jumper;
  // The jumper is looked up when health is lost, not now, so one that has gone by then is passed
  // over.
  OnCharacterLoseHealth.Add(*this, [this] { character.IfAlive([](JumpingCharacter& j) { j.OnHitRope(); }); });
}

void RopeJumpControllerBase::InitUI() {
  settings.ropeJumpUI.IfAlive([this](RopeJumpUI& ui) { ui.Init(settings.health); });
  settings.controlUI.IfAlive([](ControlUI& c) { c.ShowUsedCanvas(); });
}

void RopeJumpControllerBase::InitController() {
  // Has to precede ResetGame, which copies maxHealth back into settings.health; maxHealth begins
  // at 0, so the other order would start the game without health.
  maxHealth = settings.health;
  ResetGame();
  settings.ropeTrigger.IfAlive([this](RopeTrigger& trigger) {
    trigger.OnEnableTriggerCollision.Add(*this, [this] { AddPoints(1); });
    trigger.OnTriggeredByPlayer.Add(*this, [this] { RopeTrigger_OnTrigerredByPlayer(); });
  });
  settings.controlUI.IfAlive([this](ControlUI& c) { c.OnClickStartButton.Add(*this, [this] { Item_OnStartButtonClick(); }); });
  // The countdown and the start button share a handler, so the rope starts turning by itself if
  // nobody presses.
  settings.startTimer.IfAlive([this](StartTimer& t) { t.OnTimeEnd.Add(*this, [this] { Item_OnStartButtonClick(); }); });
  settings.resultView.IfAlive([this](minigames::ResultView& r) { r.OnShow.Add(*this, [this] { ShowResultHandler(); }); });
  won = false;
  completed = false;
}

// Puts score, time, health and speed back to their starting values. The won and completed flags
// are not touched here; InitController clears them afterwards.
void RopeJumpControllerBase::ResetGame() {
  settings.pointsController.IfAlive([](PointsController& p) { p.ResetPoints(); });
  best = 0;
  levelTime = 0.0f;
  settings.health = maxHealth;
  speed = settings.startGameSpeed;
  settings.ropeAnimator.IfAlive([this](engine::Animator& a) { a.SetSpeed(speed); });
  settings.ropeJumpUI.IfAlive([](RopeJumpUI& ui) { ui.ChangeTime(0.0f); });
}

void RopeJumpControllerBase::Item_OnStartButtonClick() {
  started = true;
  SetRopeSwing(true);
}

void RopeJumpControllerBase::SetRopeSwing(bool swing) {
  settings.ropeAnimator.IfAlive([swing](engine::Animator& a) { a.SetBool("Swing", swing); });
}

void RopeJumpControllerBase::Tick() {
  // Time and speed grow only while the rope is in play, so waiting for the start button after a
  // catch does not count.
  if (started) GameProcess();
}

void RopeJumpControllerBase::GameProcess() {
  UpdateTime();
  IncreaseGameSpeed();
}

void RopeJumpControllerBase::UpdateTime() {
  levelTime += engine::Time::delta();
  UpdateTimeUI();
}

void RopeJumpControllerBase::UpdateTimeUI() {
  settings.ropeJumpUI.IfAlive([this](RopeJumpUI& ui) { ui.ChangeTime(levelTime); });
}

void RopeJumpControllerBase::IncreaseGameSpeed() {
  // With the default settings the speed gains 0.02 a second: 1.0 becomes 1.2 after ten seconds and
  // reaches the 1.8 limit after forty. The clamp holds it there.
  speed = std::clamp(speed + engine::Time::delta() * settings.increasingSpeedMultiplier, 0.0f, settings.maxGameSpeed);
  settings.ropeAnimator.IfAlive([this](engine::Animator& a) { a.SetSpeed(speed); });
}

void RopeJumpControllerBase::Jump() {
  if (!started) return;
  auto* spawner = blueprintSpawner.get();
  if (auto* view = spawner ? spawner->ActiveBlueprint() : nullptr; view && view->CharacterName() == CharactersName::Fennaby) {
    Playground::PlaySound("FennabyFlyingEars");
  }
  Playground::PlaySound("JumpRope");
  // The default force gives an upward impulse of 3.4. The jumper itself turns the call down while
  // it is off the ground; the sounds above do not depend on that.
  character.IfAlive([this](JumpingCharacter& j) { j.JumpAction(glm::vec2(0.0f, 1.0f) * settings.jumpForce, true); });
}

void RopeJumpControllerBase::AddPoints(int points) {
  Playground::PlaySound("Happy");
  int now = 0;
  settings.pointsController.IfAlive([&](PointsController& p) {
    p.AddPoints(points);
    now = p.Points();
  });
  // If the points controller is gone, now stays 0 and the best score is kept.
  best = std::max(best, now);
  auto* banner = settings.achievementsController.get();
  bool reached = banner && banner->ProgressAchievementComplete();
  // Once the banner reports its goal as complete, the score is no longer announced, so later turns
  // do not ask the listeners for another verdict.
  if (!reached && onScoreValueChanged.count() > 0) {
    // The callback may be kept and called later, so it holds a checked reference instead of this.
    // Calling it ends the game either way: true wins, false loses.
    engine::Ref<RopeJumpControllerBase> self = *this;
    onScoreValueChanged(best, [self](bool done) { self.IfAlive([done](RopeJumpControllerBase& c) { c.CompleteGame(done); }); });
  }
}

void RopeJumpControllerBase::RopeTrigger_OnTrigerredByPlayer() {
  // Comes first because the last heart sets completed inside this call. With 3 health, the first
  // two catches bring back the start panel and the third leaves the result alone.
  LostHP();
  started = false;
  SetRopeSwing(false);
  if (!completed) settings.controlUI.IfAlive([](ControlUI& c) { c.ShowStartCanvas(); });
}

void RopeJumpControllerBase::LostHP() {
  // A further contact at zero health stops here, so it cannot finish the game a second time.
  if (settings.health <= 0) return;
  --settings.health;
  UpdateHealthUI();
  ShowRedScreen();
  speed = settings.startGameSpeed;
  settings.ropeAnimator.IfAlive([this](engine::Animator& a) { a.SetSpeed(speed); });
  // Raised before the health check, so the jumper's hit animation is asked for before the result
  // appears.
  OnCharacterLoseHealth();
  if (settings.health <= 0) CompleteGame(false);
}

void RopeJumpControllerBase::UpdateHealthUI() {
  settings.ropeJumpUI.IfAlive([](RopeJumpUI& ui) { ui.ChangeHealth(0.0f); });
}

void RopeJumpControllerBase::CheckGameComplete() {
  if (settings.health <= 0) CompleteGame(false);
}

void RopeJumpControllerBase::ShowRedScreen() {
  minigames::FlashPanel(settings.redPanel.get(), settings.redScreenAlpha, settings.timeRedBlink);
}

// Stops play, shows the result and reports the end to the base action. The reward and the log
// entry belong to the first ending alone: gameAlreadyCompleted is set after a loss as well as a
// win, and nothing in this class clears it. Of the two, the reward also needs a win.
void RopeJumpControllerBase::CompleteGame(bool completeGame) {
  won = completeGame;
  completed = true;
  started = false;
  ShowResultScreen(best);
  SetRopeSwing(false);
  Complete();
  if (!gameAlreadyCompleted) {
    if (completeGame) rewardManager.IfAlive([](economy::RewardManager& r) { r.UnlockNextReward(BuildingName::Playground, foundation::RevicedByType::In_game); });
    foundation::AnalyticsLogger::LogEvent(kFlowsEvent, FlowName(characterName), completeGame ? "completed" : "incomplete");
  }
  gameAlreadyCompleted = true;
}

void RopeJumpControllerBase::ShowResultScreen(int score) {
  auto* banner = settings.achievementsController.get();
  bool reached = banner && banner->ProgressAchievementComplete();
  if (reached) Playground::PlaySound("Happy");
  // A best score of 7 pays 7 * 30 = 210 coins, won or lost.
  settings.resultView.IfAlive([score, reached](minigames::ResultView& r) { r.Show(score * kCoinsPerPoint, reached); });
}

void RopeJumpControllerBase::DisableHint() {
  settings.pointerHelper.IfAlive([](minigames::Helper& h) { h.Show(false); });
}

void RopeJumpControllerBase::StartRopeAnimation() { SetRopeSwing(true); }
void RopeJumpControllerBase::StopRopeAnimation() { SetRopeSwing(false); }

// Reached from StartAction through the virtual call, once a jumper is in place.
void RopeJumpController::InitUI() {
  RopeJumpControllerBase::InitUI();
  engine::Ref<RopeJumpController> self = *this;
  // The controller may be gone when the three seconds are up, so the delayed call goes through a
  // reference and then checks the hand and the button too.
  engine::tween::DelayedCall(kHintDelay, [self] {
    self.IfAlive([](RopeJumpController& c) {
      auto* helper = c.settings.pointerHelper.get();
      auto* button = c.jumpButton.get();
      if (!helper || !button) return;
      helper->SetHint(button->object(), minigames::Helper::HelperType::Scale, CentreOf(button->object()), kJumpHint, true, false);
    });
  });
  jumpButton.IfAlive([this](engine::Button& b) {
    // A press puts the hint away even before the rope has started, when Jump itself returns at
    // once.
    b.OnClick.Add(*this, [this] {
      Jump();
      DisableHint();
    });
  });
}

}  // namespace playground
