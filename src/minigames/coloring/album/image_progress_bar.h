#pragma once
// The countdown on the album's gift card: a tube that fills as the wait runs out and a clock of
// what is left. The wait is kept under its id with the moment it was kept, so it runs on while the
// album is closed and even while the game is; a tap asks for a video while it runs and opens the
// card once it is over.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace coloring {

class ImageProgressBar : public engine::Component {
 public:
  enum class Status { IDLE = 0, RUNNING = 1, COMPLETE = 2 };

  struct Settings {
    engine::Ref<engine::RectTransform> maskRect{};
    engine::Ref<engine::RectTransform> backgroundRect{};
    engine::Ref<engine::Label> timer{};
    float totalSeconds = 3600.0f;
    bool autoStart = true;
    std::string id{};
    std::function<void()> onProgressComplete{};
    std::function<void()> onActiveClick{};
    std::function<void()> onInactiveClick{};
    /// Shown once the wait is over (the card's ready look).
    engine::Ref<engine::Object> expired{};
  };

  static constexpr float kProgressSeconds = 0.5f;
  /// What shows the wait is over: the card's ready look.
  static constexpr std::string_view kTimerExpired = "TimerExpired";
  static constexpr float kFirstSave = 2.0f;

  explicit ImageProgressBar(Settings s) : currentTime(s.totalSeconds), settings(std::move(s)) {}

  void RefreshStatus(bool updateProgress);
  void StartTimer();
  void UpdateTimer();
  bool CheckIfDone();
  void Reset();
  void Save();
  void Stop();
  void OnClick();
  void SetOnActiveClick(std::function<void()> f) { settings.onActiveClick = std::move(f); }
  void SetOnInactiveClick(std::function<void()> f) { settings.onInactiveClick = std::move(f); }
  float Progress() const;
  void SetProgress(float value);
  Status TimerStatus = Status::IDLE;
  float currentTime = 0.0f;
  float totalSeconds() const { return settings.totalSeconds; }
  /// "hh:mm:ss", the hours below a day.
  static std::string Format(float seconds);
  /// The moment as kept: 100 ns ticks since the first day of year 1, the local-time mark set.
  static std::string EncodeMoment(const engine::DateTime& moment);
  static std::optional<engine::DateTime> DecodeMoment(const std::string& text);

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void OnDestroyed() override;
  void Expire();
  void SetTrigger(std::string_view trigger);
  void NextSecond();
  void ShowLabel(bool on);

  Settings settings;
  engine::TweenId progressTween_ = 0;
  engine::TweenId everySecond = 0;
  bool completedOnce = false;
};

}  // namespace coloring
