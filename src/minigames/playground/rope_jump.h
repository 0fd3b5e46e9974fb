#pragma once
// The rope game: two neighbours turn a long rope and the friend in the middle jumps each time it
// comes round. Every turn cleared is a point; a turn that catches the feet costs a heart and
// stops the rope until the start button is pressed again. The rope speeds up as it turns and
// starts slow again after each catch. Reaching the friend's target wins; losing every heart ends
// the game too, and the popup pays 30 coins a point either way.
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "minigames/framework/achievements/i_scorable.h"
#include "minigames/framework/game_action.h"

namespace engine {
class Animator;
class Button;
class Image;
class Transform;
}  // namespace engine

namespace characters {
class BlueprintSpawner;
}

namespace economy {
class RewardManager;
}

namespace minigames {
class AchievementsController;
class CoinFrame;
class Helper;
class ResultView;
}  // namespace minigames

namespace playground {

class ControlUI;
class JumpingCharacter;
class PointsController;
class RopeJumpUI;
class RopeTrigger;
class StartTimer;

class RopeJumpControllerBase : public minigames::GameAction, public minigames::IScorable {
 public:
  using ConstructBase = minigames::GameAction;
  static constexpr int kCoinsPerPoint = 30;

  struct Settings {
    engine::Ref<engine::Object> characterSpawnPoint{};
    engine::Ref<minigames::AchievementsController> achievementsController{};
    engine::Ref<StartTimer> startTimer{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<RopeTrigger> ropeTrigger{};
    engine::Ref<RopeJumpUI> ropeJumpUI{};
    engine::Ref<ControlUI> controlUI{};
    engine::Ref<PointsController> pointsController{};
    engine::Ref<engine::Image> redPanel{};
    engine::Ref<minigames::Helper> pointerHelper{};
    engine::Ref<engine::Animator> ropeAnimator{};
    float jumpForce = 3.4f;
    int health = 3;
    float startGameSpeed = 1.0f;
    float maxGameSpeed = 1.8f;
    float increasingSpeedMultiplier = 0.02f;
    float timeRedBlink = 0.5f;
    float redScreenAlpha = 0.4f;
  };

  explicit RopeJumpControllerBase(Settings s) : settings(std::move(s)) {}
  void Construct(characters::BlueprintSpawner& spawner, economy::RewardManager& rewards);

  void StartAction(foundation::CharactersName character) override;
  engine::Event<int, OnComplete>& OnScoreValueChanged() override { return onScoreValueChanged; }
  bool IsActive() const override { return enabled(); }

  /// The rope and its turners, shown once a rope game begins.
  void SetRopeYard(engine::Object& yard) { ropeYard = yard; }
  void Jump();
  void AddPoints(int points);
  void LostHP();
  void ShowRedScreen();
  virtual void CompleteGame(bool completeGame);
  virtual void ShowResultScreen(int score);
  virtual void ResetGame();
  virtual void Item_OnStartButtonClick();
  virtual void RopeTrigger_OnTrigerredByPlayer();
  void ShowResultHandler() {}
  void DisableHint();
  void UpdateTime();
  void UpdateTimeUI();
  void IncreaseGameSpeed();
  void UpdateHealthUI();
  void CheckGameComplete();
  void StartRopeAnimation();
  void StopRopeAnimation();

  bool gameIsStarted() const { return started; }
  int health() const { return settings.health; }
  int highScore() const { return best; }
  float currentSpeed() const { return speed; }
  float currentLevelTime() const { return levelTime; }
  bool win() const { return won; }
  bool gameCompleted() const { return completed; }
  JumpingCharacter* jumper() const { return character.get(); }
  const Settings& parts() const { return settings; }

  engine::Event<> OnCharacterLoseHealth;

 protected:
  virtual void InitController();
  virtual void InitUI();
  virtual void InitCharacter(foundation::CharactersName character);
  virtual void GameProcess();
  void Tick() override;
  void SetRopeSwing(bool swing);

  Settings settings;
  engine::Ref<characters::BlueprintSpawner> blueprintSpawner{};
  engine::Ref<economy::RewardManager> rewardManager{};
  engine::Ref<JumpingCharacter> character{};
  engine::Ref<engine::Object> ropeYard{};
  foundation::CharactersName characterName = foundation::CharactersName::None;
  bool started = false;
  int maxHealth = 0;
  int best = 0;
  float levelTime = 0.0f;
  float speed = 1.0f;
  bool won = false;
  bool completed = false;
  bool gameAlreadyCompleted = false;

 private:
  engine::Event<int, OnComplete> onScoreValueChanged;
};

/// The plain rope game: one jump button, and a hand that points at it at first.
class RopeJumpController : public RopeJumpControllerBase {
 public:
  using ConstructBase = RopeJumpControllerBase;
  static constexpr const char* kJumpHint = "click_on_arrow_RopeJump";
  static constexpr float kHintDelay = 3.0f;

  RopeJumpController(Settings s, engine::Ref<engine::Button> jumpButton) : RopeJumpControllerBase(std::move(s)), jumpButton(jumpButton) {}

 protected:
  void InitUI() override;

  engine::Ref<engine::Button> jumpButton;
};

}  // namespace playground
