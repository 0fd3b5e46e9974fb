/*
 * Runs two variations on the rope game. In the one-leg game each landing picks a leg, the cloud
 * shows it, and a button or arrow key jumps when its side matches; the pick also rearms the
 * pointer hint, which Tick then places. In the bubble game a routine waits, then hangs the one
 * reused RewardObject on the jumper; a tap goes from the bubble to the controller and back, pays
 * the coins and starts the next wait.
 */
#include "minigames/playground/rope_variants.h"

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"
#include "minigames/playground/displays.h"
#include "minigames/playground/jumping_character.h"
#include "minigames/playground/playground.h"

namespace playground {

using LegType = RopeJumpOneLegController::LegType;

void RopeJumpOneLegController::InitCharacter(foundation::CharactersName who) {
  RopeJumpControllerBase::InitCharacter(who);
  // The base call comes first because character is read here. A jumper of another type leaves
  // grizzetCharacter empty, so legs are still picked but no cloud is shown.
  auto* jumper = character.get();
  if (!jumper) return;
  jumper->OnIsGroundedChanged.Add(*this, [this](bool grounded) { OnGrounded(grounded); });
  if (auto* grizzet = dynamic_cast<JumpingGrizzet*>(jumper)) grizzetCharacter = *grizzet;
}

void RopeJumpOneLegController::InitUI() {
  settings.ropeJumpUI.IfAlive([this](RopeJumpUI& ui) { ui.Init(settings.health); });
  settings.controlUI.IfAlive([](ControlUI& c) { c.ShowUsedCanvas(); });
  legs.leftJumpButton.IfAlive([this](engine::Button& b) {
    // The wanted leg is compared at the moment of the click, so this one subscription follows each
    // new pick.
    b.OnClick.Add(*this, [this] {
      if (leg == LegType::Left) Jump(LegType::Left);
    });
  });
  legs.rightJumpButton.IfAlive([this](engine::Button& b) {
    b.OnClick.Add(*this, [this] {
      if (leg == LegType::Right) Jump(LegType::Right);
    });
  });
}

void RopeJumpOneLegController::Item_OnStartButtonClick() {
  // OnGrounded ignores landings until this is set, so the first request has to be made by hand
  // below.
  started = true;
  SetRopeSwing(true);
  GenerateNeededLegType();
}

void RopeJumpOneLegController::GenerateNeededLegType() {
  // The draw gives 0 for Left or 1 for Right, and the same number picks the cloud's picture from
  // arrows.
  leg = engine::Rand().Range(0, 2) == 0 ? LegType::Left : LegType::Right;
  const size_t i = static_cast<size_t>(leg);
  if (i < legs.arrows.size()) grizzetCharacter.IfAlive([&](JumpingGrizzet& g) { g.ShowDialogueCloud(legs.arrows[i]); });
  // The delayed call holds a Ref, so a controller destroyed within the 0.1 s is skipped. Clearing
  // the flag makes a following Tick place the hint for the new leg.
  engine::Ref<RopeJumpOneLegController> self = *this;
  engine::tween::DelayedCall(kHintAgain, [self] { self.IfAlive([](RopeJumpOneLegController& c) { c.hintGenerated = false; }); });
}

void RopeJumpOneLegController::OnGrounded(bool grounded) {
  if (grounded && started) GenerateNeededLegType();
}

void RopeJumpOneLegController::Tick() {
  if (engine::Input::KeyDown(engine::KeyCode::Right) && leg == LegType::Right) {
    Jump(LegType::Right);
  } else if (engine::Input::KeyDown(engine::KeyCode::Left) && leg == LegType::Left) {
    Jump(LegType::Left);
  }
  if (started && !hintGenerated) {
    GenerateHint();
    // Set even when GenerateHint finds no helper or button, so a failed hint is not tried again on
    // each tick.
    hintGenerated = true;
  }
}

void RopeJumpOneLegController::GenerateHint() {
  auto* helper = settings.pointerHelper.get();
  auto* button = (leg == LegType::Left ? legs.leftJumpButton : legs.rightJumpButton).get();
  if (!helper || !button) return;
  helper->SetHint(button->object(), minigames::Helper::HelperType::Scale, CentreOf(button->object()),
                  std::string(kLegHint) + LegName(leg), true, false);
}

// Does not test the leg itself; its callers do. The animation's name ends in the leg's number, 0
// or 1, so renumbering LegType changes which one plays.
void RopeJumpOneLegController::Jump(LegType which) {
  RopeJumpControllerBase::Jump();
  Playground::PlaySound(which == LegType::Right ? "FirstLegJumpRope" : "SecondLegJumpRope");
  character.IfAlive([which](JumpingCharacter& j) { j.PlayAnimation(j.jumpAnimationName() + std::to_string(static_cast<int>(which))); });
  DisableHint();
}

void RopeJumpOneLegController::CheckCorrectlyLeg(LegType which) {
  if (which == leg) Jump(which);
}

void RewardObject::Init(const std::string& iconSprite, int value, engine::Object& parent) {
  settings.icon.IfAlive([&](engine::SpriteRenderer& icon) {
    icon.SetSprite(iconSprite);
    icon.SetSize(settings.defaultSize);
  });
  // The same bubble is used again and again, so the flag is cleared to let it pay once more.
  // Activation comes last, after the bubble is in place.
  taken = false;
  points = value;
  object().SetParent(&parent, false);
  transform().SetLocalPosition(kLocalPosition);
  transform().SetLocalScale(kLocalScale);
  object().SetActive(true);
}

void RewardObject::Hide() { object().SetActive(false); }

void RewardObject::TakeReward() {
  if (taken) return;
  // Marked before the event, so a second call cannot pay twice. Hide follows the event and would
  // also hide a bubble that a handler had set up at once; the controller's handler only starts a
  // delayed routine.
  taken = true;
  OnTakeReward(points);
  Hide();
}

void RewardObject::MousePressed() { OnRewardClicked(); }

void RopeJumpWithRewardsController::InitController() {
  RopeJumpController::InitController();
  rewards.rewardObject.IfAlive([this](RewardObject& bubble) {
    bubble.OnRewardClicked.Add(*this, [this] { TryCatchReward(); });
    bubble.OnTakeReward.Add(*this, [this](int points) {
      settings.coinFrame.IfAlive([points](minigames::CoinFrame& f) { f.IncreeseCoins(points); });
      GenerateRandomReward();
    });
  });
  OnCharacterLoseHealth.Add(*this, [this] { StopPendingReward(); });
  if (rewards.rewards.empty()) engine::log::Warning("the rope has no bubbles to float: its list of rewards is empty");
}

void RopeJumpWithRewardsController::StopPendingReward() {
  if (generateRewardRoutine.running()) StopRoutine(generateRewardRoutine);
  // The emptied handle lets GenerateRandomReward start a new wait later.
  generateRewardRoutine = {};
  rewards.rewardObject.IfAlive([](RewardObject& b) { b.Hide(); });
}

void RopeJumpWithRewardsController::Item_OnStartButtonClick() {
  RopeJumpController::Item_OnStartButtonClick();
  GenerateRandomReward();
}

void RopeJumpWithRewardsController::RopeTrigger_OnTrigerredByPlayer() {
  RopeJumpController::RopeTrigger_OnTrigerredByPlayer();
  // Hidden without being taken, so this bubble pays nothing.
  rewards.rewardObject.IfAlive([](RewardObject& b) { b.Hide(); });
}

void RopeJumpWithRewardsController::ShowResultScreen(int score) {
  int bubbles = 0;
  settings.coinFrame.IfAlive([&](minigames::CoinFrame& f) { bubbles = f.Coins(); });
  // A score of 12 with 5 coins in the frame is passed on as 17.
  RopeJumpController::ShowResultScreen(score + bubbles);
}

void RopeJumpWithRewardsController::GameProcess() { RopeJumpController::GameProcess(); }

void RopeJumpWithRewardsController::GenerateRandomReward() {
  if (generateRewardRoutine.running() || rewards.rewards.empty()) return;
  generateRewardRoutine = StartRoutine(GenerateRandomRewardRoutine());
}

engine::Routine RopeJumpWithRewardsController::GenerateRandomRewardRoutine() {
  co_await engine::Seconds{rewards.generateRewardsDelay};
  GetRandomReward();
  generateRewardRoutine = {};
}

void RopeJumpWithRewardsController::GetRandomReward() {
  if (rewards.rewards.empty()) return;
  const Reward& pick = rewards.rewards[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(rewards.rewards.size())))];
  if (pick.rewardType == RewardType::Coin) Playground::PlaySound("CoinBubblePopUp");
  auto* bubble = rewards.rewardObject.get();
  auto* jumper = character.get();
  if (!bubble || !jumper) return;
  // Without a holder of that name the bubble hangs on the jumper itself, and its offset and size
  // then count in the jumper's scale.
  engine::Object* holder = jumper->object().FindDeep(rewards.bubbleHolder);
  bubble->Init(pick.rewardIcon, pick.pointsCount, holder ? *holder : jumper->object());
  // The hand points at bubbles until the first tap, after which TryCatchReward has set this flag.
  if (rewardTaken) return;
  rewards.pointerHelperGO.IfAlive([bubble](minigames::Helper& hint) {
    hint.SetHint(bubble->object(), minigames::Helper::HelperType::Scale, minigames::ScreenPointOf(bubble->transform().position()), kRewardHint, true, false);
  });
}

void RopeJumpWithRewardsController::TryCatchReward() {
  rewards.rewardObject.IfAlive([](RewardObject& b) { b.TakeReward(); });
  rewardTaken = true;
  rewards.pointerHelperGO.IfAlive([](minigames::Helper& h) { h.Show(false); });
}

}  // namespace playground
