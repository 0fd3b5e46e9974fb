/*
 * Drives the playground's on-screen displays. The countdown is a routine that starts a grow and a
 * fade for each number, then raises its event and turns transparent. Points pass through clamping
 * setters that also rewrite their labels. The balancing clock runs down by itself in Tick, but its
 * bar moves only when ChangeTime is called, and both need InitTimerFillBar first. The fill bar
 * clamps its value, tells its listeners and then redraws.
 */
#include "minigames/playground/displays.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "minigames/framework/hearts_system.h"

namespace playground {

namespace {

// Blends each channel in a straight line, alpha included: alpha 1 to 0 at t 0.25 gives 0.75. t is
// not clamped.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

glm::vec3 CentreOf(engine::Object& control) {
  auto* rect = control.Get<engine::RectTransform>();
  if (!rect) return control.transform().position();
  auto corners = rect->WorldCorners();
  // The midpoint of two opposite corners is the centre wherever the pivot lies: (0, 0) and (4, 2)
  // give (2, 1).
  return (corners[0] + corners[2]) * 0.5f;
}

void StartTimer::OnSceneStart() { Init(); }

// Reads the label's resting size and colour once only. A later reading could catch the label half
// grown and faded, and each reset would then return to that.
void StartTimer::Init() {
  if (inited) return;
  inited = true;
  if (auto* group = Get<engine::CanvasGroup>()) canvasGroup = *group;
  if (auto* label = settings.timerText.get()) {
    defaultTextSize = label->transform().localScale();
    defaultTextColor = label->color();
  }
  transparentColor = defaultTextColor;
  transparentColor.a = 0.0f;
}

void StartTimer::ShowTimer() {
  // The countdown may be asked for before the scene start has run, so the defaults are secured
  // here too.
  Init();
  object().SetActive(true);
  canvasGroup.IfAlive([](engine::CanvasGroup& g) { g.SetAlpha(1.0f); });
  ResetTimerText();
  if (timerRoutine.running()) StopRoutine(timerRoutine);
  timerRoutine = StartRoutine(StartTimerRoutine());
}

void StartTimer::ResetTimerText() {
  settings.timerText.IfAlive([this](engine::Label& label) {
    label.transform().SetLocalScale(defaultTextSize);
    label.SetColor(defaultTextColor);
  });
}

engine::Routine StartTimer::StartTimerRoutine() {
  const glm::vec3 grown = defaultTextSize * settings.newSizeMultiplier;
  // With 3 seconds and a step of 1 it shows 3, 2, 1 and ends after three seconds; the length is
  // the count times stepTime. A count of 0 ends at once.
  for (int i = settings.seconds; i > 0; --i) {
    if (auto* label = settings.timerText.get()) {
      label->SetText(fmt::format("{0}", i));
      ResetTimerText();
      engine::tween::ScaleTo(label->transform(), grown, settings.stepTime);
      // The fade outlives this pass of the loop, so it holds a reference that can be tested rather
      // than the raw label pointer.
      engine::Ref<engine::Label> ref = *label;
      engine::Color from = defaultTextColor, to = transparentColor;
      engine::tween::Value<float>(0.0f, 1.0f, settings.stepTime, [ref, from, to](float t) {
        ref.IfAlive([&](engine::Label& l) { l.SetColor(Mix(from, to, t)); });
      });
    }
    co_await engine::Seconds{settings.stepTime};
  }
  // Cleared before the event, so running() already reads false for the listeners.
  timerRoutine = {};
  OnTimeEnd();
  canvasGroup.IfAlive([](engine::CanvasGroup& g) { g.SetAlpha(0.0f); });
}

void PointsController::SetPoints(int value) {
  points = std::max(0, value);
  UpdatePointsUI();
}

// Sets the best value outright and may lower it; SetBestPoints is the one that only raises it.
void PointsController::SetBestPointsValue(int value) {
  bestPoints = std::max(0, value);
  UpdateBestPointsUI();
}

// A negative amount stops at zero: 5 points and -8 give 0, not -3.
void PointsController::AddPoints(int amount) { SetPoints(points + amount); }

void PointsController::SetBestPoints(int value) {
  if (value > bestPoints) SetBestPointsValue(value);
}

void PointsController::ResetPoints() { SetPoints(0); }

void PointsController::UpdatePointsUI() {
  settings.pointsText.IfAlive([this](engine::Label& l) { l.SetText(std::to_string(points)); });
}

void PointsController::UpdateBestPointsUI() {
  settings.bestPointsText.IfAlive([this](engine::Label& l) { l.SetText(BestText(bestPoints)); });
}

// Pads with zeros without cutting: 7 reads "007" and 1234 reads "1234".
std::string PointsController::BestText(int value) { return fmt::format("{:03d}", value); }

// The argument's type picks the overload: a lone int shows the hearts, a lone float starts the
// timer. The int's value is not used.
void RopeJumpUI::Init(int) {
  settings.heartsSystem.IfAlive([](minigames::HeartsSystem& h) { h.Show(); });
}

void RopeJumpUI::Init(int health, float time) { InitFillBars(health, time); }

void RopeJumpUI::Init(float time) { InitTimerFillBar(time); }

void RopeJumpUI::InitTimerFillBar(float time) {
  settings.timerBar.IfAlive([time](engine::Slider& bar) {
    bar.object().SetActive(true);
    // The bar's own range is a share; the time is laid on it.
    bar.SetValueWithoutNotify(0.0f);
  });
  levelTime = time;
  // Kept apart from levelTime, which Tick counts down, so ChangeTime always divides by the full
  // time: 15 of 60 fills the bar to 0.25.
  barMaximum = time;
  settings.timerText.IfAlive([time](engine::Label& l) { l.SetText(ClockText(time)); });
  timerInited = true;
}

void RopeJumpUI::InitFillBars(int maxHealth, float time) {
  InitTimerFillBar(time);
  InitHealthFillBar(maxHealth);
}

void RopeJumpUI::InitHealthFillBar(int) {
  settings.heartsSystem.IfAlive([](minigames::HeartsSystem& h) { h.Show(); });
}

void RopeJumpUI::ChangeTime(float value) {
  settings.timerBar.IfAlive([this, value](engine::Slider& bar) {
    bar.SetValueWithoutNotify(barMaximum > 0.0f ? std::clamp(value / barMaximum, 0.0f, 1.0f) : 0.0f);
  });
}

// One call takes one heart, whatever value is passed.
void RopeJumpUI::ChangeHealth(float) {
  settings.heartsSystem.IfAlive([](minigames::HeartsSystem& h) { h.LoseHeart(); });
}

std::string RopeJumpUI::ClockText(float secondsLeft) {
  // Drops the fraction and stops at zero: 75.9 reads "01:15", and a time just below zero reads
  // "00:00".
  int whole = std::max(0, static_cast<int>(secondsLeft));
  return fmt::format("{0:02}:{1:02}", whole / 60, whole % 60);
}

void RopeJumpUI::Tick() {
  auto* label = settings.timerText.get();
  if (!label) return;
  // A stopped timer hides its label but keeps levelTime, so it resumes from the same time. Once
  // the time runs out, the next tick hides the label.
  if (!timerInited || levelTime <= 0.0f || stopTimer) {
    label->object().SetActive(false);
    return;
  }
  label->object().SetActive(true);
  levelTime -= engine::Time::delta();
  label->SetText(ClockText(levelTime));
}

void CustomFillBar::SetCurrentValue(float value) {
  currentValue = std::clamp(value, 0.0f, settings.maxValue);
  // Listeners hear the clamped value before the picture is redrawn, and also when it has not
  // changed.
  onValueChanged(currentValue);
  UpdateUI();
}

void CustomFillBar::UpdateUI() {
  settings.fillImage.IfAlive([this](engine::Image& i) { i.SetFillAmount(settings.maxValue > 0.0f ? currentValue / settings.maxValue : 0.0f); });
}

void CustomFillBar::InitFillBar(float maxBarValue, bool filled) {
  // The maximum must be set first, because SetCurrentValue clamps to it. This also notifies the
  // listeners.
  settings.maxValue = maxBarValue;
  SetCurrentValue(filled ? settings.maxValue : 0.0f);
}

}  // namespace playground
