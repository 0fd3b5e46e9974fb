#pragma once
// Coins for coming back day after day: a row of day cards, today's shining and ready to be tapped,
// each further day of the streak a bigger one. A missed day, or a new year, starts again at the
// first card. The coins go to the little car's purse and fly to its counter.
#include <limits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Popup;
}  // namespace engine

namespace car_race {

class CoinAnimator;
class DayInfo;

class DailyBonus : public engine::Component {
 public:
  static constexpr const char* kStartDayKey = "bonus_period_start_day";
  static constexpr const char* kEndDayKey = "bonus_period_end_day";
  /// Stored while no streak has begun.
  static constexpr int kNoDay = std::numeric_limits<int>::max();

  struct Settings {
    engine::Ref<CoinAnimator> coinAnimator{};
    /// One card per day of the streak, first day first.
    std::vector<engine::Ref<DayInfo>> daysInfo{};
    /// The panel the cards are shown on.
    engine::Ref<engine::Popup> panel{};
  };

  explicit DailyBonus(Settings settings) : settings(std::move(settings)) {}

  void ShowDailyBonus();
  void InitDaysButtons();
  /// Works out where today stands in the streak; stores it when asked to.
  void SetBonusPeriod(bool updatePreferences);
  /// Today's card's button: pays once a day.
  void CollectBonus();
  void Close();

  int bonusDayIndex() const { return bonusDayIndex_; }
  /// The card today's coins come from: a streak longer than the row goes round it again.
  int CardIndex() const;
  bool dailyBonusGranted() const { return dailyBonusGranted_; }
  /// The day of the year (1 to 366) of the local date now.
  static int Today();

 private:
  void OnSceneStart() override;

  Settings settings;
  int bonusDayIndex_ = 0;
  bool dailyBonusGranted_ = false;
};

}  // namespace car_race
