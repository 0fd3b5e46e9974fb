/*
 * Works out the player's streak of days from two stored day numbers, shows the matching card as
 * today's, and pays it once. Showing only evaluates the streak; the store is written when the
 * bonus is collected, so a day on which the panel is merely looked at does not count as taken.
 * Collecting evaluates again from the same stored days and saves the result.
 */
#include "minigames/car_race/bonus/daily_bonus.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/popup.h"
#include "minigames/car_race/bonus/coins_counter.h"
#include "minigames/car_race/bonus/pulse.h"
#include "minigames/car_race/coin_animator.h"
#include "minigames/car_race/records/records.h"

namespace car_race {

// Counts days from January 1 and adds one, so March 1 is 60, or 61 in a leap year.
int DailyBonus::Today() {
  const engine::DateTime now = engine::Time::Now();
  using namespace std::chrono;
  const year_month_day date{year{now.year()}, month{static_cast<unsigned>(now.month())}, day{static_cast<unsigned>(now.day())}};
  const sys_days first{year_month_day{year{now.year()}, January, day{1}}};
  return static_cast<int>((sys_days{date} - first).count()) + 1;
}

void DailyBonus::OnSceneStart() {
  bonusDayIndex_ = 0;
  ShowDailyBonus();
}

void DailyBonus::ShowDailyBonus() {
  if (settings.panel) settings.panel->Close();
  SetBonusPeriod(false);
  InitDaysButtons();
  if (!dailyBonusGranted_ && settings.panel) settings.panel->Open();
}

// With start 10 and end 12 stored, day 13 moves the end to 13, gives index 3 and leaves the bonus
// open. On day 12 itself nothing changes and it counts as granted; on day 14 the streak restarts
// at index 0.
void DailyBonus::SetBonusPeriod(bool updatePreferences) {
  int start = engine::Prefs::GetInt(kStartDayKey, kNoDay);
  int end = engine::Prefs::GetInt(kEndDayKey, kNoDay);
  const int today = Today();
  dailyBonusGranted_ = true;
  // Yesterday's bonus was taken: the streak goes on. (Compared this way round, the mark of no
  // streak cannot overflow.)
  if (end != kNoDay && today - 1 == end) {
    end = today;
    dailyBonusGranted_ = false;
  } else if (start == kNoDay || end == kNoDay || end != today) {
    start = end = today;
    dailyBonusGranted_ = false;
  }
  if (updatePreferences) {
    engine::Prefs::SetInt(kStartDayKey, start);
    engine::Prefs::SetInt(kEndDayKey, end);
  }
  bonusDayIndex_ = end - start;
}

int DailyBonus::CardIndex() const {
  // On the eighth day of a streak over seven cards, index 7 wraps to card 0. Adding the count
  // before the second remainder keeps a negative index in range too; -1 means there are no cards.
  const int cards = static_cast<int>(settings.daysInfo.size());
  if (cards == 0) return -1;
  return ((bonusDayIndex_ % cards) + cards) % cards;
}

void DailyBonus::InitDaysButtons() {
  // Every card is put out first, so that none stays lit from an earlier call when today's is
  // picked below.
  for (const auto& card : settings.daysInfo) {
    if (!card) continue;
    if (engine::Image* back = card->background()) back->object().SetActive(false);
    if (auto* button = card->object().Get<engine::Button>()) button->SetInteractable(false);
    if (auto* pulse = card->object().Get<Pulse>()) pulse->Stop();
  }
  engine::log::Info("bonus index: {}", bonusDayIndex_);
  const int index = CardIndex();
  if (index < 0 || !settings.daysInfo[static_cast<size_t>(index)]) return;
  DayInfo& today = *settings.daysInfo[static_cast<size_t>(index)];
  if (engine::Image* back = today.background()) back->object().SetActive(true);
  if (auto* pulse = today.object().Get<Pulse>()) pulse->Play();
  if (auto* button = today.object().Get<engine::Button>()) button->SetInteractable(true);
}

void DailyBonus::CollectBonus() {
  if (dailyBonusGranted_) return;
  // Set before anything is paid, so a second tap ends at the check above.
  dailyBonusGranted_ = true;
  const int index = CardIndex();
  if (index < 0 || !settings.daysInfo[static_cast<size_t>(index)]) return;
  DayInfo& today = *settings.daysInfo[static_cast<size_t>(index)];
  if (settings.coinAnimator) {
    settings.coinAnimator->SetAnimationSource(today.coinPosition());
    settings.coinAnimator->StartAnimation(today.rewardAmount());
  }
  Vantrosk::CoinsCounter::Instance().AddCoins(today.rewardAmount());
  SetBonusPeriod(true);
  // Stored as today's now, and so taken: whatever the evaluation said, it is not paid twice.
  dailyBonusGranted_ = true;
  if (auto* pulse = today.object().Get<Pulse>()) pulse->Stop();
  if (auto* button = today.object().Get<engine::Button>()) button->SetInteractable(false);
}

void DailyBonus::Close() {
  if (settings.panel) settings.panel->Close();
}

}  // namespace car_race
