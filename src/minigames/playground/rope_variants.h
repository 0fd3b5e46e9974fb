#pragma once
// The two other rope games. Grizzet's asks in a speech cloud for the left or the right leg before
// every jump, and only that leg's button jumps. Fennaby's floats a coin bubble over the jumper's
// head a little after the rope starts and after each bubble taken; a tapped bubble's coins count
// like points in the payment.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "minigames/playground/rope_jump.h"

#include <glm/vec2.hpp>

namespace engine {
class SpriteRenderer;
}

namespace playground {

class JumpingGrizzet;

class RopeJumpOneLegController : public RopeJumpControllerBase {
 public:
  using ConstructBase = RopeJumpControllerBase;
  enum class LegType : int { Left = 0, Right = 1 };
  static constexpr const char* kLegHint = "click_on_arrow_RopeJumpOneLeg_";
  static constexpr float kHintAgain = 0.1f;

  struct Legs {
    /// The cloud's pictures, by leg.
    std::vector<std::string> arrows{"playground/pg_leg_left", "playground/pg_leg_right"};
    engine::Ref<engine::Button> leftJumpButton{};
    engine::Ref<engine::Button> rightJumpButton{};
  };

  RopeJumpOneLegController(Settings s, Legs legs) : RopeJumpControllerBase(std::move(s)), legs(std::move(legs)) {}

  void GenerateNeededLegType();
  void OnGrounded(bool grounded);
  void GenerateHint();
  void Jump(LegType leg);
  void CheckCorrectlyLeg(LegType leg);
  void Item_OnStartButtonClick() override;

  LegType currentLeg() const { return leg; }
  static const char* LegName(LegType leg) { return leg == LegType::Left ? "Left" : "Right"; }

 protected:
  void InitUI() override;
  void InitCharacter(foundation::CharactersName character) override;

 private:
  void Tick() override;

  Legs legs;
  LegType leg = LegType::Left;
  engine::Ref<JumpingGrizzet> grizzetCharacter{};
  bool hintGenerated = false;
};

/// The coin bubble over the jumper's head; a tap takes it.
class RewardObject : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> icon{};
    glm::vec2 defaultSize{1.0f, 1.0f};
  };
  /// Where the bubble floats in the object it is hung on, and how large.
  static constexpr glm::vec3 kLocalPosition{0.0f, 16.0f, 0.0f};
  static constexpr float kLocalScale = 4.0f;

  explicit RewardObject(Settings s) : settings(std::move(s)) {}

  void Init(const std::string& iconSprite, int points, engine::Object& parent);
  void Hide();
  void TakeReward();
  bool isTaked() const { return taken; }
  int rewardPoints() const { return points; }

  engine::Event<int> OnTakeReward;
  engine::Event<> OnRewardClicked;

 private:
  void MousePressed() override;

  Settings settings;
  bool taken = false;
  int points = 0;
};

class RopeJumpWithRewardsController : public RopeJumpController {
 public:
  using ConstructBase = RopeJumpController;
  enum class RewardType : int { Coin = 0 };
  struct Reward {
    RewardType rewardType = RewardType::Coin;
    std::string rewardIcon = "playground/pg_bubble_coin";
    int pointsCount = 1;
  };
  static constexpr const char* kRewardHint = "click_on_reward_RopeJumpWithReward";

  struct Rewards {
    float generateRewardsDelay = 2.25f;
    std::vector<Reward> rewards{};
    engine::Ref<RewardObject> rewardObject{};
    engine::Ref<minigames::Helper> pointerHelperGO{};
    /// The child of the jumper the bubble is hung on, found by this name.
    std::string bubbleHolder = "Bubble Holder";
  };

  RopeJumpWithRewardsController(Settings s, engine::Ref<engine::Button> jumpButton, Rewards rewards)
      : RopeJumpController(std::move(s), jumpButton), rewards(std::move(rewards)) {}

  void Item_OnStartButtonClick() override;
  void RopeTrigger_OnTrigerredByPlayer() override;
  void ShowResultScreen(int score) override;
  void GenerateRandomReward();
  void GetRandomReward();
  void TryCatchReward();
  bool rewardPending() const { return generateRewardRoutine.running(); }

 protected:
  void InitController() override;
  void GameProcess() override;

 private:
  engine::Routine GenerateRandomRewardRoutine();
  void StopPendingReward();

  Rewards rewards;
  engine::RoutineHandle generateRewardRoutine{};
  bool rewardTaken = false;
};

}  // namespace playground
