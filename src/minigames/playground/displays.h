#pragma once
// What the playground shows over its games: the three-two-one before a start, the points and the
// best points, the balancing time with its bar and the row of hearts, and a plain fill bar.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"

#include <glm/vec3.hpp>

namespace engine {
class CanvasGroup;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace minigames {
class HeartsSystem;
}

namespace playground {

/// The middle of a control on its canvas, where the pointing hand goes to show it.
glm::vec3 CentreOf(engine::Object& control);

/// The countdown: each number grows and fades out in one step, then the game may start.
class StartTimer : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Label> timerText{};
    int seconds = 3;
    float newSizeMultiplier = 3.0f;
    float stepTime = 1.0f;
  };

  explicit StartTimer(Settings s) : settings(std::move(s)) {}

  void Init();
  /// Shows the countdown and starts it again from the first number.
  void ShowTimer();
  void ResetTimerText();

  engine::Event<> OnTimeEnd;

  bool running() const { return timerRoutine.running(); }

 private:
  void OnSceneStart() override;
  engine::Routine StartTimerRoutine();

  Settings settings;
  engine::RoutineHandle timerRoutine{};
  glm::vec3 defaultTextSize{1.0f};
  engine::Color defaultTextColor = engine::Color::White();
  engine::Color transparentColor = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
  engine::Ref<engine::CanvasGroup> canvasGroup{};
  bool inited = false;
};

/// The points of the game under way and the best of the visit; neither goes below zero.
class PointsController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Label> pointsText{};
    engine::Ref<engine::Label> bestPointsText{};
  };

  explicit PointsController(Settings s) : settings(std::move(s)) {}

  int Points() const { return points; }
  void SetPoints(int value);
  int BestPoints() const { return bestPoints; }
  void SetBestPointsValue(int value);
  void AddPoints(int amount);
  /// Only a better value is kept.
  void SetBestPoints(int value);
  void ResetPoints();
  void UpdatePointsUI();
  void UpdateBestPointsUI();

  /// The best points as the label writes them: three digits at least.
  static std::string BestText(int value);

 private:
  Settings settings;
  int points = 0;
  int bestPoints = 0;
};

/// The balancing time (a bar that fills and a clock that counts down) and the hearts.
class RopeJumpUI : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Slider> timerBar{};
    engine::Ref<engine::Label> timerText{};
    engine::Ref<minigames::HeartsSystem> heartsSystem{};
  };

  explicit RopeJumpUI(Settings s) : settings(std::move(s)) {}

  void Init(int health);
  void Init(int health, float time);
  void Init(float time);
  void InitTimerFillBar(float time);
  void InitFillBars(int maxHealth, float time);
  void InitHealthFillBar(int maxHealth);
  void ChangeTime(float value);
  void ChangeHealth(float value);
  void StopTimer(bool stop) { stopTimer = stop; }
  bool timerStopped() const { return stopTimer; }

  minigames::HeartsSystem* hearts() const { return settings.heartsSystem.get(); }
  /// The clock as it reads with this much time left.
  static std::string ClockText(float secondsLeft);

 private:
  void Tick() override;

  Settings settings;
  bool timerInited = false;
  float levelTime = 0.0f;
  float barMaximum = 0.0f;
  bool stopTimer = false;
};

/// A picture filled to a share of its maximum.
class CustomFillBar : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Image> fillImage{};
    float maxValue = 1.0f;
  };

  explicit CustomFillBar(Settings s) : settings(std::move(s)) {}

  engine::Event<float>& OnValueChanged() { return onValueChanged; }
  float CurrentValue() const { return currentValue; }
  void SetCurrentValue(float value);
  void UpdateUI();
  void InitFillBar(float maxBarValue, bool filled);

 private:
  Settings settings;
  float currentValue = 0.0f;
  engine::Event<float> onValueChanged;
};

}  // namespace playground
