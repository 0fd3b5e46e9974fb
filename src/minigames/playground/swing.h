#pragma once
// Scowlox's swing: a little motor pushes the seat to one side, and changes side now and then; the
// arrows push back. Every two seconds upright earn ten points; tipped beyond the limit Scowlox
// tumbles off, and the hearts and the points of that ride go. A minute upright in all wins, and
// the points of the last ride are paid.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "minigames/framework/game_action.h"
#include "minigames/playground/event_value.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class HingeJoint2D;
class Image;
class Rigidbody2D;
class Slider;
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
class PointsController;
class RopeJumpUI;
class StartTimer;

/// The seat on its hinge, with the friend sitting on it.
class SwingObject : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> swingObjectTransform{};
    engine::Ref<engine::HingeJoint2D> hingeJoint2D{};
    engine::Ref<engine::Rigidbody2D> rigidbody2D{};
    engine::Ref<engine::Animator> swingAnimator{};
    std::vector<engine::Ref<engine::Object>> swingModels{};
    engine::Ref<engine::Animator> characterAnimator{};
    engine::Ref<engine::Object> character{};
    engine::Ref<engine::Object> swingObjPositioner{};
  };
  static constexpr const char* kLeanBackward = "FL-SWX-PlayGround-Leaning-Backward-in-Swinging";
  static constexpr const char* kLeanForward = "FL-SWX-PlayGround-Leaning-Forward-in-Swinging";
  static constexpr float kLimitBeyondFall = 5.0f;
  static constexpr float kSeatDelay = 0.05f;
  static constexpr float kMotorPause = 0.15f;
  static constexpr int kSittingPoses = 4;

  explicit SwingObject(Settings s) : settings(std::move(s)) {}

  void Init(float maxAngle);
  void ResetSwingObject(float delay);
  void ChangeMotorDirection(int direction);
  void InitCharacterAnimator();
  void DisableHingeJoint();
  void DisableHingeJointRoutine(float delayTime);
  /// A push on the seat, with the motor let go for a moment so the push is felt.
  void AddForce(glm::vec2 force);
  void Activate();
  void SetRandomSwingModel();
  void TweenAnimator(float angle);
  void CurrentAngle_OnValueChanged(float angle);
  /// Lets the seat swing freely, or holds it still.
  void SetFree(bool free);

  Base::EventValue<int>& MotorDirection() { return motorDirection; }
  bool isActive() const;
  bool resitting() const { return falling; }
  float currentAngle() const { return angle.Value(); }
  float maxAngle() const { return limit; }

  /// The tilt of a seat turned by this rotation: degrees from upright, negative when it is turned
  /// counter-clockwise.
  static float TiltOf(const glm::quat& rotation);

  engine::Event<float> OnSwingValueChanged;
  engine::Event<> OnLose;

 private:
  void LateTick() override;
  engine::Routine MotorPause(float seconds);

  Settings settings;
  float limit = 25.0f;
  float oldAngle = 0.0f;
  Base::EventValue<int> motorDirection{0};
  Base::EventValue<float> angle{0.0f};
  bool falling = false;
  engine::RoutineHandle disableHingeJointRoutine{};
};

/// The balance bar: where the seat leans, from the left limit to the right.
class SwingGameUI : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::CanvasGroup> canvasGroup{};
    engine::Ref<engine::Slider> balanceBar{};
  };

  explicit SwingGameUI(Settings s) : settings(std::move(s)) {}

  void Init(float maxAngle);
  void Show();
  void ChangeBalanceBarValue(float value);
  float shownValue() const { return value; }

 private:
  Settings settings;
  float range = 25.0f;
  float value = 0.0f;
};

class SwingController : public minigames::GameAction {
 public:
  using ConstructBase = minigames::GameAction;
  static constexpr const char* kHint = "click_on_arrow_Swing_";
  static constexpr int kPointsPerAward = 10;

  struct Settings {
    engine::Ref<minigames::AchievementsController> achievementsController{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<RopeJumpUI> ropeJumpUI{};
    engine::Ref<StartTimer> startTimer{};
    engine::Ref<SwingObject> swingObject{};
    engine::Ref<SwingGameUI> swingGameUI{};
    engine::Ref<ControlUI> controlUI{};
    engine::Ref<PointsController> pointsController{};
    engine::Ref<engine::Image> redPanel{};
    engine::Ref<minigames::Helper> pointerHelper{};
    float levelTime = 60.0f;
    int timeForCollectPoint = 2;
    int healthCount = 3;
    float maxSwingAngle = 25.0f;
    float changeDirectionInterval = 3.0f;
    float buttonForceMultiplier = 3.5f;
    float redScreenAlpha = 0.4f;
    float timeRedBlink = 0.5f;
    engine::Ref<engine::Button> leftArrow{};
    engine::Ref<engine::Button> rightArrow{};
  };

  explicit SwingController(Settings s) : settings(std::move(s)) {}
  void Construct(characters::BlueprintSpawner& spawner, economy::RewardManager& rewards);

  void StartAction(foundation::CharactersName character) override;
  void GameProcess();
  void SetRandomDirection();
  void GenerateHint(int direction);
  void AddSwingForce(glm::vec2 direction);
  void OnGameStateChanged(bool state);
  void LoseHp();
  void CheckLoseGame();
  void CompleteGame();
  void ShowRedScreen();
  void Item_OnStartButtonClick();
  void ShowResultHandler() {}
  void InitSwingObject();
  void UpdateTime();
  void UpdateTimeUI();
  void AddPoints(int points);
  void UpdateHealthUI();
  void ChangeGameState(bool state) { gameState.SetValue(state); }
  void ResetGame();

  bool running() const { return gameState.Value(); }
  bool isCompleted() const { return completed; }
  int hearts() const { return currentHealthCount; }
  float currentLevelTime() const { return levelTime; }
  int swingCount() const { return currentSwingCount; }
  const Settings& parts() const { return settings; }

 private:
  void Tick() override;
  void InitSwingController();
  void InitUI();
  void InitControlButtons();
  engine::Routine ChangeDirectionRoutine();
  void Arrow(glm::vec2 direction);

  Settings settings;
  engine::Ref<economy::RewardManager> rewardManager{};
  float levelTime = 0.0f;
  float currentTimeForCollectPoint = 0.0f;
  int currentHealthCount = 0;
  int currentSwingCount = 0;
  Base::EventValue<bool> gameState{false};
  bool completed = false;
  engine::RoutineHandle changeDirectionRoutine{};
  bool gameAlreadyCompleted = false;
};

}  // namespace playground
