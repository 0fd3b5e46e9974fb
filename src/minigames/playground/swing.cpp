/*
 * Runs the balance ride on two observed values, the seat's tilt and the game state. While the seat
 * is free, LateTick publishes its tilt to the balance bar and the animators; a tilt past the limit
 * starts a fall, which ends in OnLose, where the controller takes a heart and switches the game
 * state off. Switching the state on frees the seat, starts the changes of motor direction and lets
 * Tick count time and points. The seat must be initialised before the controller, because its Init
 * resets the motor direction that the controller then chooses.
 */
#include "minigames/playground/swing.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "economy/rewards/reward_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/screen_flash.h"
#include "minigames/playground/displays.h"
#include "minigames/playground/playground.h"

namespace playground {

namespace {

constexpr const char* kFlowsEvent = "playground_flows";
constexpr const char* kFlowsParameter = "swinging";
// Twice the arc cosine of this is about 0.16 degrees, so a smaller tilt counts as upright. The cut
// also keeps a w that rounding pushed above 1 away from acos, which would return NaN.
constexpr float kUpright = 0.999999f;
constexpr float kFlyOffAfter = 0.5f;
constexpr float kLandAfter = 1.0f;
// Counted from the start of the fall, as the two sound delays are; it has to stay the longest for
// both sounds to come before the seat is set upright.
constexpr float kFallSeconds = 2.0f;

}  // namespace

// For a turn about z, w is the cosine of half the angle, so the angle is twice its arc cosine. A
// seat turned 10 degrees counter-clockwise has w near 0.996 and a positive z, and reads as -10.
float SwingObject::TiltOf(const glm::quat& rotation) {
  float w = std::abs(rotation.w);
  if (w > kUpright) return 0.0f;
  float degrees = 2.0f * std::acos(w) * 180.0f / glm::pi<float>();
  return rotation.z > 0.0f ? -degrees : degrees;
}

void SwingObject::Init(float maxAngle) {
  limit = maxAngle;
  settings.hingeJoint2D.IfAlive([maxAngle](engine::HingeJoint2D& hinge) {
    // The hinge stops 5 degrees beyond the fall limit: with a limit of 25 the seat can reach 30. A
    // stop at 25 itself would hold the seat where the strict comparison for a fall is not yet met.
    hinge.SetLimits({-(maxAngle + kLimitBeyondFall), maxAngle + kLimitBeyondFall});
    hinge.SetUseLimits(true);
  });
  falling = false;
  InitCharacterAnimator();
  SetRandomSwingModel();
  motorDirection.Reset(0, [this](int d) { ChangeMotorDirection(d); });
  angle.Reset(0.0f, [this](float a) { CurrentAngle_OnValueChanged(a); });
}

void SwingObject::InitCharacterAnimator() {
  settings.characterAnimator.IfAlive([](engine::Animator& a) { a.SetInt("Swing_Ctrl", engine::Rand().Range(0, kSittingPoses)); });
  // The delayed call can outlive the swing, so it holds a Ref and does nothing once the component
  // is gone.
  engine::Ref<SwingObject> self = *this;
  engine::tween::DelayedCall(kSeatDelay, [self] {
    self.IfAlive([](SwingObject& s) {
      auto* who = s.settings.character.get();
      auto* seat = s.settings.swingObjPositioner.get();
      if (who && seat) who->transform().SetPosition(seat->transform().position());
    });
  });
}

void SwingObject::SetRandomSwingModel() {
  if (settings.swingModels.empty()) return;
  int pick = engine::Rand().Range(0, static_cast<int>(settings.swingModels.size()));
  for (size_t i = 0; i < settings.swingModels.size(); ++i) {
    settings.swingModels[i].IfAlive([&](engine::Object& o) { o.SetActive(static_cast<int>(i) == pick); });
  }
}

// The body's frozen rotation is itself the state, written by SetFree and read here; there is no
// second flag to keep in step. Without a body the seat counts as held.
bool SwingObject::isActive() const {
  auto* body = settings.rigidbody2D.get();
  return body && !body->freezeRotation();
}

void SwingObject::SetFree(bool free) {
  settings.rigidbody2D.IfAlive([free](engine::Rigidbody2D& b) { b.SetFreezeRotation(!free); });
}

// A finished fall leaves the seat held and falling set, so a new ride must come through here
// before the tilt is read again and another fall can start.
void SwingObject::Activate() {
  falling = false;
  SetFree(true);
}

void SwingObject::LateTick() {
  if (!isActive()) return;
  auto* seat = settings.swingObjectTransform.get();
  if (!seat) return;
  angle.SetValue(TiltOf(seat->transform().localRotation()));
}

// TweenAnimator stores the angle before the limit is checked, so ResetSwingObject picks its
// trigger from the very reading that crossed the limit. The swing's animator gets a share of the
// limit: 10 degrees of 25 is 0.4. A tilt of exactly the limit is still a ride.
void SwingObject::CurrentAngle_OnValueChanged(float a) {
  OnSwingValueChanged(a);
  settings.swingAnimator.IfAlive([this, a](engine::Animator& anim) { anim.SetFloat("Angle", limit != 0.0f ? a / limit : 0.0f); });
  TweenAnimator(a);
  if (a > limit || a < -limit) ResetSwingObject(kFallSeconds);
}

void SwingObject::TweenAnimator(float a) {
  // During a fall oldAngle must keep the side the friend fell to, and the zero published at the
  // end of the fall must not play a lean over the Idle trigger.
  if (falling) return;
  settings.characterAnimator.IfAlive([this, a](engine::Animator& anim) {
    anim.Play(a > 0.0f ? kLeanBackward : kLeanForward, limit != 0.0f ? std::abs(a / limit) : 0.0f);
  });
  oldAngle = a;
}

void SwingObject::ResetSwingObject(float delay) {
  // The flag stays set after the fall is over, until Activate or Init. LoseHp switches the game
  // state off from inside OnLose, which calls this method again; without the check that call would
  // schedule another OnLose and cost another heart.
  if (falling) return;
  falling = true;
  settings.characterAnimator.IfAlive([this](engine::Animator& a) { a.SetTrigger(oldAngle < 0.0f ? "FallForward" : "FallBackward"); });
  engine::tween::DelayedCall(kFlyOffAfter, [] { Playground::PlaySound("FlyingOfSwing"); });
  engine::tween::DelayedCall(kLandAfter, [] { Playground::PlaySound("FallingToGround"); });
  engine::Ref<SwingObject> self = *this;
  engine::tween::DelayedCall(delay, [self] {
    self.IfAlive([](SwingObject& s) {
      // The seat is held first, so LateTick stops publishing; that is why the zero angle is set by
      // hand below. OnLose comes last, when its listeners find the seat upright and still.
      s.SetFree(false);
      s.settings.rigidbody2D.IfAlive([](engine::Rigidbody2D& b) {
        b.SetVelocity({0.0f, 0.0f});
        b.SetAngularVelocity(0.0f);
        b.SetRotation(0.0f);
      });
      s.settings.swingObjectTransform.IfAlive([](engine::Object& seat) { seat.transform().SetLocalAngle(0.0f); });
      s.settings.characterAnimator.IfAlive([](engine::Animator& a) { a.SetTrigger("Idle"); });
      s.angle.SetValue(0.0f);
      s.OnLose();
    });
  });
}

void SwingObject::ChangeMotorDirection(int direction) {
  settings.hingeJoint2D.IfAlive([direction](engine::HingeJoint2D& hinge) {
    engine::JointMotor2D motor = hinge.motor();
    // Taking the absolute value first keeps the strength and replaces only the side: -40 with
    // direction 1 becomes 40. The direction should be 1 or -1, since a 0 would store a zero speed
    // that no later call could restore.
    motor.motorSpeed = std::abs(motor.motorSpeed) * static_cast<float>(direction);
    hinge.SetMotor(motor);
  });
}

void SwingObject::DisableHingeJoint() { DisableHingeJointRoutine(kMotorPause); }

void SwingObject::DisableHingeJointRoutine(float delayTime) {
  // A second push restarts the pause. With pushes 0.1 seconds apart the motor returns 0.25 seconds
  // after the first one, instead of cutting in while the second is still being felt.
  if (disableHingeJointRoutine.running()) StopRoutine(disableHingeJointRoutine);
  disableHingeJointRoutine = StartRoutine(MotorPause(delayTime));
}

engine::Routine SwingObject::MotorPause(float seconds) {
  settings.hingeJoint2D.IfAlive([](engine::HingeJoint2D& h) { h.SetUseMotor(false); });
  co_await engine::Seconds{seconds};
  settings.hingeJoint2D.IfAlive([](engine::HingeJoint2D& h) { h.SetUseMotor(true); });
  disableHingeJointRoutine = {};
}

void SwingObject::AddForce(glm::vec2 force) {
  DisableHingeJointRoutine(kMotorPause);
  settings.rigidbody2D.IfAlive([force](engine::Rigidbody2D& b) { b.AddForce(force, engine::ForceMode2D::Impulse); });
}

void SwingGameUI::Init(float maxAngle) {
  range = maxAngle;
  ChangeBalanceBarValue(0.0f);
  Show();
}

void SwingGameUI::Show() {
  settings.canvasGroup.IfAlive([](engine::CanvasGroup& g) { g.SetAlpha(1.0f); });
}

// The bar's own range is a share from the left limit to the right one.
void SwingGameUI::ChangeBalanceBarValue(float v) {
  value = v;
  settings.balanceBar.IfAlive([this](engine::Slider& bar) {
    // With a range of 25, a tilt of 10 gives 35 / 50 = 0.7, and one of 30 is clamped to 1. A range
    // of zero would divide by zero, so the bar rests in the middle.
    bar.SetValueWithoutNotify(range > 0.0f ? std::clamp((value + range) / (2.0f * range), 0.0f, 1.0f) : 0.5f);
  });
}

void SwingController::Construct(characters::BlueprintSpawner&, economy::RewardManager& rewards) { rewardManager = rewards; }

// InitSwingObject goes first because it attaches the handler that passes a motor direction on to
// the hinge. InitUI precedes ShowTimer so that the end of the countdown already has its listener.
void SwingController::StartAction(foundation::CharactersName who) {
  GameAction::StartAction(who);
  object().SetActive(true);
  Playground::PlaySound("SwingStartEngine");
  InitSwingObject();
  InitSwingController();
  InitUI();
  settings.startTimer.IfAlive([](StartTimer& t) { t.ShowTimer(); });
  foundation::AnalyticsLogger::LogEvent(kFlowsEvent, kFlowsParameter, "start");
}

void SwingController::InitSwingObject() {
  settings.swingObject.IfAlive([this](SwingObject& s) { s.Init(settings.maxSwingAngle); });
}

void SwingController::InitSwingController() {
  currentHealthCount = settings.healthCount;
  currentTimeForCollectPoint = static_cast<float>(settings.timeForCollectPoint);
  settings.maxSwingAngle = std::abs(settings.maxSwingAngle);
  SetRandomDirection();
  settings.swingObject.IfAlive([this](SwingObject& s) {
    s.OnSwingValueChanged.Add(*this, [this](float a) { settings.swingGameUI.IfAlive([a](SwingGameUI& ui) { ui.ChangeBalanceBarValue(a); }); });
    s.OnLose.Add(*this, [this] { LoseHp(); });
  });
  gameState.Reset(false, [this](bool state) { OnGameStateChanged(state); });
}

void SwingController::InitUI() {
  settings.swingGameUI.IfAlive([this](SwingGameUI& ui) { ui.Init(settings.maxSwingAngle); });
  settings.ropeJumpUI.IfAlive([this](RopeJumpUI& ui) {
    ui.InitTimerFillBar(settings.levelTime);
    ui.Init(settings.healthCount);
    ui.StopTimer(true);
  });
  settings.resultView.IfAlive([this](minigames::ResultView& r) { r.OnShow.Add(*this, [this] { ShowResultHandler(); }); });
  settings.controlUI.IfAlive([this](ControlUI& c) { c.OnClickStartButton.Add(*this, [this] { Item_OnStartButtonClick(); }); });
  // The countdown and the start button share one handler. If both arrive, the second does no harm:
  // the direction routine is started only when none is running, and freeing a free seat changes
  // nothing.
  settings.startTimer.IfAlive([this](StartTimer& t) { t.OnTimeEnd.Add(*this, [this] { Item_OnStartButtonClick(); }); });
  InitControlButtons();
  settings.controlUI.IfAlive([](ControlUI& c) { c.ShowUsedCanvas(); });
}

void SwingController::InitControlButtons() {
  settings.leftArrow.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { Arrow({-1.0f, 0.0f}); }); });
  settings.rightArrow.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { Arrow({1.0f, 0.0f}); }); });
}

void SwingController::Arrow(glm::vec2 direction) {
  settings.pointerHelper.IfAlive([](minigames::Helper& h) { h.Show(false); });
  AddSwingForce(direction);
  Playground::PlaySound("Swinging");
}

void SwingController::Item_OnStartButtonClick() { gameState.SetValue(true); }

void SwingController::OnGameStateChanged(bool state) {
  settings.ropeJumpUI.IfAlive([state](RopeJumpUI& ui) { ui.StopTimer(!state); });
  if (state) {
    if (!changeDirectionRoutine.running()) changeDirectionRoutine = StartRoutine(ChangeDirectionRoutine());
    settings.swingObject.IfAlive([](SwingObject& s) { s.Activate(); });
    return;
  }
  if (changeDirectionRoutine.running()) StopRoutine(changeDirectionRoutine);
  changeDirectionRoutine = {};
  // After a fall this returns at once, since the seat is still marked as falling. It takes effect
  // when the state is switched off in the middle of a ride, and then it too ends in OnLose.
  settings.swingObject.IfAlive([](SwingObject& s) { s.ResetSwingObject(0.0f); });
}

engine::Routine SwingController::ChangeDirectionRoutine() {
  // The direction already set lasts for the first interval. The loop has no end of its own;
  // OnGameStateChanged stops it.
  co_await engine::Seconds{settings.changeDirectionInterval};
  for (;;) {
    SetRandomDirection();
    co_await engine::Seconds{settings.changeDirectionInterval};
  }
}

void SwingController::SetRandomDirection() {
  int direction = engine::Rand().Range(0, 2) == 0 ? 1 : -1;
  if (running()) GenerateHint(direction);
  settings.swingObject.IfAlive([direction](SwingObject& s) { s.MotorDirection().SetValue(direction); });
}

void SwingController::GenerateHint(int direction) {
  auto* helper = settings.pointerHelper.get();
  // The hint points at the arrow that works against the motor: direction 1 marks the left arrow,
  // whose push has x = -1. Each direction has its own hint key, ending in 1 or -1.
  auto* arrow = (direction > 0 ? settings.leftArrow : settings.rightArrow).get();
  if (!helper || !arrow) return;
  helper->SetHint(arrow->object(), minigames::Helper::HelperType::Scale, CentreOf(arrow->object()), kHint + std::to_string(direction),
                  true, false);
}

void SwingController::AddSwingForce(glm::vec2 direction) {
  if (!running()) return;
  settings.swingObject.IfAlive([this, direction](SwingObject& s) { s.AddForce(direction * settings.buttonForceMultiplier); });
}

void SwingController::Tick() {
  // A win leaves the game state on, so completed is what stops the clock, the points and a second
  // CompleteGame.
  if (!running() || completed) return;
  GameProcess();
  if (engine::Input::KeyDown(engine::KeyCode::Left)) Arrow({-1.0f, 0.0f});
  if (engine::Input::KeyDown(engine::KeyCode::Right)) Arrow({1.0f, 0.0f});
}

void SwingController::GameProcess() {
  UpdateTime();
  if (levelTime >= currentTimeForCollectPoint) {
    // The next award is counted from the last due time, not from the current one, so late frames
    // do not add up: an award given at 2.02 seconds is followed by one at 4.
    currentTimeForCollectPoint += static_cast<float>(settings.timeForCollectPoint);
    AddPoints(kPointsPerAward);
  }
  // Checked after the award, so the points due at second 60 are in the total. With the default
  // settings a minute without a fall gives 30 awards, or 300 points.
  if (levelTime >= settings.levelTime) CompleteGame();
}

void SwingController::UpdateTime() {
  levelTime += engine::Time::delta();
  UpdateTimeUI();
}

void SwingController::UpdateTimeUI() {
  settings.ropeJumpUI.IfAlive([this](RopeJumpUI& ui) { ui.ChangeTime(levelTime); });
}

void SwingController::AddPoints(int points) {
  settings.pointsController.IfAlive([points](PointsController& p) { p.AddPoints(points); });
  currentSwingCount += points;
}

void SwingController::UpdateHealthUI() {
  settings.ropeJumpUI.IfAlive([](RopeJumpUI& ui) { ui.ChangeHealth(0.0f); });
}

// A fall costs a heart and the ride's points but leaves levelTime alone, so the next ride goes on
// from the same second.
void SwingController::LoseHp() {
  // A fall that began just before the minute was up lands after the win: the win stands.
  if (completed) return;
  settings.pointsController.IfAlive([](PointsController& p) { p.ResetPoints(); });
  gameState.SetValue(false);
  --currentHealthCount;
  ShowRedScreen();
  settings.pointerHelper.IfAlive([](minigames::Helper& h) { h.Show(false); });
  Playground::PlaySound("Hurt");
  UpdateHealthUI();
  CheckLoseGame();
  // The ride's points have to be handed over before the count is cleared on the next line.
  settings.pointsController.IfAlive([this](PointsController& p) { p.SetBestPoints(currentSwingCount); });
  currentSwingCount = 0;
  if (currentHealthCount > 0) settings.controlUI.IfAlive([](ControlUI& c) { c.ShowStartCanvas(); });
}

void SwingController::CheckLoseGame() {
  if (currentHealthCount > 0) return;
  settings.controlUI.IfAlive([](ControlUI& c) { ControlUI::Show(c.usedCanvas(), false); });
  int coins = 0;
  // A lost game shows the coins the frame holds, or 0 without a frame; a win shows the points of
  // the last ride.
  settings.coinFrame.IfAlive([&coins](minigames::CoinFrame& f) { coins = f.Coins(); });
  settings.resultView.IfAlive([coins](minigames::ResultView& r) { r.Show(coins, false); });
}

void SwingController::CompleteGame() {
  completed = true;
  settings.controlUI.IfAlive([](ControlUI& c) { ControlUI::Show(c.usedCanvas(), false); });
  settings.pointerHelper.IfAlive([](minigames::Helper& h) { h.Show(false); });
  settings.achievementsController.IfAlive([](minigames::AchievementsController& a) { a.CompleteAgentAchievement(); });
  settings.resultView.IfAlive([this](minigames::ResultView& r) { r.Show(currentSwingCount, true); });
  // The unlock and the "complete" event go out on the first completion only; the result and the
  // achievement above are not held back by this flag.
  if (!gameAlreadyCompleted) {
    rewardManager.IfAlive([](economy::RewardManager& r) { r.UnlockNextReward(foundation::BuildingName::Playground, foundation::RevicedByType::In_game); });
    foundation::AnalyticsLogger::LogEvent(kFlowsEvent, kFlowsParameter, "complete");
  }
  gameAlreadyCompleted = true;
}

void SwingController::ShowRedScreen() { minigames::FlashPanel(settings.redPanel.get(), settings.redScreenAlpha, settings.timeRedBlink); }

void SwingController::ResetGame() {
  settings.pointsController.IfAlive([](PointsController& p) { p.ResetPoints(); });
  levelTime = 0.0f;
  currentHealthCount = settings.healthCount;
  // The award time must go back together with the clock. Left at 42, say, it would keep a fresh
  // game from earning anything for 42 seconds.
  currentTimeForCollectPoint = static_cast<float>(settings.timeForCollectPoint);
  settings.ropeJumpUI.IfAlive([this](RopeJumpUI& ui) {
    ui.ChangeTime(0.0f);
    ui.Init(settings.healthCount);
  });
}

}  // namespace playground
