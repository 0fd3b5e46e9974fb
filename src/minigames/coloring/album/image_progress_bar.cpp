/*
 * Counts a wait down in one-second steps and keeps it in Prefs between visits. RefreshStatus turns
 * the stored remainder and moment back into a status and currentTime; StartTimer then sets off a
 * chain of delayed calls, each running UpdateTimer, which moves the mask and the clock through
 * SetProgress. A wait at or below zero ends in Expire, reached from a tick, from the end of a mask
 * tween or from activation. With an empty id nothing is stored or read back.
 */
#include "minigames/coloring/album/image_progress_bar.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace coloring {

namespace {

// Days from the first day of year 1 to the first day of 1970.
constexpr int64_t kEpochTicks = 621355968000000000LL;
// The top bit of the 64. Setting it makes the stored number negative, and DecodeMoment clears it
// before doing any arithmetic.
constexpr uint64_t kLocalMark = 0x8000000000000000ULL;

}  // namespace

std::string ImageProgressBar::Format(float seconds) {
  // Anything below zero shows as 00:00:00; 3661 seconds give 01:01:01, and 90000, being 25 hours,
  // give 01:00:00.
  int total = std::max(0, static_cast<int>(seconds));
  return fmt::format("{:02}:{:02}:{:02}", (total / 3600) % 24, (total / 60) % 60, total % 60);
}

std::string ImageProgressBar::EncodeMoment(const engine::DateTime& moment) {
  int64_t micros = moment.utc.time_since_epoch().count();
  // Ten ticks to the microsecond. The first moment of 1970 is 621355968000000000 ticks, which with
  // the mark is written as -8602016068854775808.
  uint64_t ticks = static_cast<uint64_t>(kEpochTicks + micros * 10);
  return std::to_string(static_cast<int64_t>(ticks | kLocalMark));
}

std::optional<engine::DateTime> ImageProgressBar::DecodeMoment(const std::string& text) {
  try {
    size_t used = 0;
    long long value = std::stoll(text, &used);
    // std::stoll stops at the first character it cannot use, so "12x" would pass as 12 without
    // this check. Text with no number, or one too large, throws and ends in the catch.
    if (used != text.size()) return std::nullopt;
    uint64_t ticks = static_cast<uint64_t>(value) & ~kLocalMark;
    engine::DateTime out;
    out.utc = std::chrono::sys_time<std::chrono::microseconds>(std::chrono::microseconds((static_cast<int64_t>(ticks) - kEpochTicks) / 10));
    return out;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void ImageProgressBar::OnSceneStart() {
  progressTween_ = 0;
  RefreshStatus(false);
  if (settings.autoStart && TimerStatus == Status::RUNNING) {
    // A device clock set back since the last save adds time instead of taking it away; the wait is
    // held to one second under full.
    if (currentTime >= settings.totalSeconds) currentTime = settings.totalSeconds - 1.0f;
    StartTimer();
  }
}

void ImageProgressBar::OnActivated() {
  if (TimerStatus == Status::COMPLETE) {
    SetTrigger(kTimerExpired);
  } else if (TimerStatus == Status::RUNNING) {
    CheckIfDone();
  }
}

void ImageProgressBar::OnDestroyed() {
  Save();
  if (everySecond) engine::tween::Cancel(everySecond);
}

void ImageProgressBar::SetTrigger(std::string_view trigger) {
  if (trigger != kTimerExpired) return;
  auto* ready = settings.expired.get();
  // Expire can be reached more than once for the same wait; a ready look already showing is not
  // popped again.
  if (!ready || ready->activeSelf()) return;
  // The ready look pops in with a small overshoot.
  ready->SetActive(true);
  ready->transform().SetLocalScale(glm::vec3(0.85f, 0.85f, 1.0f));
  engine::tween::ScaleTo(ready->transform(), 1.0f, 0.35f).Ease(engine::Ease::OutBack);
}

void ImageProgressBar::ShowLabel(bool on) {
  if (auto* t = settings.timer.get()) t->object().SetActive(on);
}

void ImageProgressBar::RefreshStatus(bool updateProgress) {
  if (settings.id.empty()) return;
  const std::string remainingKey = settings.id + "_remaining_time";
  const std::string updateKey = settings.id + "_last_update";
  currentTime = settings.totalSeconds;
  if (engine::Prefs::HasKey(remainingKey)) {
    // NaN as the fallback tells an unreadable value from every real remainder, negative ones
    // included.
    float stored = engine::Prefs::GetFloat(remainingKey, std::nanf(""));
    if (std::isnan(stored)) {
      engine::log::Warning("{} is not a number; the countdown starts full", remainingKey);
    } else {
      currentTime = stored;
    }
  }
  if (currentTime < 0.0f) {
    TimerStatus = Status::COMPLETE;
    SetTrigger(kTimerExpired);
    ShowLabel(false);
  } else if (currentTime < settings.totalSeconds) {
    TimerStatus = Status::RUNNING;
    ShowLabel(true);
    engine::DateTime now = engine::Time::Now();
    engine::DateTime saved = now;
    if (engine::Prefs::HasKey(updateKey)) {
      if (auto moment = DecodeMoment(engine::Prefs::GetString(updateKey))) {
        saved = *moment;
      } else {
        engine::log::Warning("{} cannot be read; the countdown counts from now", updateKey);
      }
    }
    // Time away counts: 1800 seconds kept ten minutes ago leave 1200. The result can fall below
    // zero while the status is still RUNNING; the first UpdateTimer from StartTimer then ends the
    // wait.
    currentTime -= static_cast<float>(now.SecondsSince(saved));
  } else {
    TimerStatus = Status::IDLE;
    // One above full, because StartTimer's first UpdateTimer takes a second off at once: 3601
    // becomes 3600 and the clock starts at 01:00:00.
    currentTime = settings.totalSeconds + 1.0f;
  }
  if (updateProgress) SetProgress(Progress());
}

void ImageProgressBar::StartTimer() {
  TimerStatus = Status::RUNNING;
  // A new wait: the card shows its waiting look again.
  if (currentTime > 0.0f) {
    if (auto* e = settings.expired.get()) e->SetActive(false);
  }
  if (everySecond) engine::tween::Cancel(everySecond);
  UpdateTimer();
  engine::Ref<ImageProgressBar> self(this);
  NextSecond();
  engine::tween::DelayedCall(kFirstSave, [self] { self.IfAlive([](ImageProgressBar& b) { b.Save(); }); });
}

void ImageProgressBar::NextSecond() {
  // One call a second, each asking for the next while the wait runs.
  engine::Ref<ImageProgressBar> self(this);
  everySecond = engine::tween::DelayedCall(1.0f, [self] {
                  self.IfAlive([](ImageProgressBar& b) {
                    // Cleared first, as this call has already fired. A chain started during
                    // UpdateTimer then shows as non-zero, and no second one is added beside it.
                    b.everySecond = 0;
                    b.UpdateTimer();
                    if (b.everySecond == 0 && b.TimerStatus == Status::RUNNING) b.NextSecond();
                  });
                }).id();
}

void ImageProgressBar::UpdateTimer() {
  if (CheckIfDone()) {
    TimerStatus = Status::COMPLETE;
    ShowLabel(false);
    return;
  }
  ShowLabel(true);
  TimerStatus = Status::RUNNING;
  currentTime -= 1.0f;
  SetProgress(Progress());
}

float ImageProgressBar::Progress() const { return (settings.totalSeconds - currentTime) / settings.totalSeconds; }

void ImageProgressBar::SetProgress(float value) {
  if (progressTween_) engine::tween::Cancel(progressTween_);
  // The value sets the clock as well as the tube: of 3600 seconds, 0.75 leaves 900.
  currentTime = (1.0f - value) * settings.totalSeconds;
  if (auto* mask = settings.maskRect.get(); mask && settings.backgroundRect) {
    float h = settings.backgroundRect->size().y;
    engine::Ref<ImageProgressBar> self(this);
    engine::Ref<engine::RectTransform> maskRef(*mask);
    // The mask's height delta runs from -h when empty to 0 when full; 0.75 of a tube 200 high
    // gives -50.
    glm::vec2 to{mask->sizeDelta().x, (value - 1.0f) * h};
    progressTween_ = engine::tween::To(
                         *mask, [maskRef] { return maskRef ? maskRef->sizeDelta() : glm::vec2(0.0f); },
                         [maskRef](glm::vec2 v) { maskRef.IfAlive([v](engine::RectTransform& r) { r.SetSizeDelta(v); }); }, to,
                         kProgressSeconds)
                         .OnComplete([self] { self.IfAlive([](ImageProgressBar& b) { b.CheckIfDone(); }); })
                         .id();
  }
  if (auto* t = settings.timer.get()) t->SetText(Format(currentTime));
}

bool ImageProgressBar::CheckIfDone() {
  if (currentTime > 0.0f) return false;
  Expire();
  return true;
}

void ImageProgressBar::Expire() {
  if (everySecond) engine::tween::Cancel(everySecond);
  everySecond = 0;
  // The callback runs once for this component, however often Expire is reached, until Reset allows
  // it again.
  if (!completedOnce && settings.onProgressComplete) settings.onProgressComplete();
  completedOnce = true;
  SetTrigger(kTimerExpired);
  ShowLabel(false);
}

void ImageProgressBar::Save() {
  if (settings.id.empty()) return;
  engine::Prefs::SetFloat(settings.id + "_remaining_time", currentTime);
  engine::Prefs::SetString(settings.id + "_last_update", EncodeMoment(engine::Time::Now()));
}

void ImageProgressBar::Reset() {
  TimerStatus = Status::IDLE;
  // The full time stored here is not below totalSeconds, so the next RefreshStatus reads the bar
  // as IDLE.
  currentTime = settings.totalSeconds;
  completedOnce = false;
  Save();
  if (everySecond) engine::tween::Cancel(everySecond);
  everySecond = 0;
}

void ImageProgressBar::Stop() {
  TimerStatus = Status::IDLE;
  Save();
  if (everySecond) engine::tween::Cancel(everySecond);
  everySecond = 0;
}

void ImageProgressBar::OnClick() {
  Save();
  if (currentTime > 0.0f) {
    if (settings.onInactiveClick) settings.onInactiveClick();
    return;
  }
  // Reset comes before the callback, so the callback finds the bar idle and the full wait already
  // stored.
  Reset();
  engine::Prefs::Save();
  if (settings.onActiveClick) settings.onActiveClick();
}

}  // namespace coloring
