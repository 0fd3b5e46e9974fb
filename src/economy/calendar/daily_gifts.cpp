/*
 * Works on the saved list of gifts, where a gift goes from NonReceived through AllowToReceive to
 * Received. MarkToday makes the first of these steps, for one gift at a time; setting Received and
 * moving nextPrizeDate on are left to the caller.
 */
#include "economy/calendar/daily_gifts.h"

#include <algorithm>

namespace economy::daily_gifts {

using foundation::DailyPrizeData;
using foundation::DailyPrizeModel;
using foundation::PrizeState;

bool IsDue(const DailyPrizeData& data, engine::DateTime now) { return data.nextPrizeDate < now; }

bool IsUsedUp(const DailyPrizeData& data) {
  return std::none_of(data.dailyGifts.begin(), data.dailyGifts.end(),
                      [](const DailyPrizeModel& g) { return g.state != PrizeState::Received; });
}

bool Fits(const DailyPrizeData& data, const foundation::PrizesInfo& catalogue) {
  if (static_cast<int>(data.dailyGifts.size()) != kPrizeCount) return false;
  return std::all_of(data.dailyGifts.begin(), data.dailyGifts.end(),
                     [&](const DailyPrizeModel& g) { return catalogue.GetPrizeData(g.prizeId) != nullptr; });
}

// The pointer leads into data.dailyGifts, so it holds only until that vector is resized or
// replaced.
DailyPrizeModel* Receivable(DailyPrizeData& data) {
  auto it = std::find_if(data.dailyGifts.begin(), data.dailyGifts.end(),
                         [](const DailyPrizeModel& g) { return g.state == PrizeState::AllowToReceive; });
  return it == data.dailyGifts.end() ? nullptr : &*it;
}

DailyPrizeModel* MarkToday(DailyPrizeData& data, engine::DateTime now) {
  if (!IsDue(data, now) || Receivable(data)) return nullptr;
  auto it = std::find_if(data.dailyGifts.begin(), data.dailyGifts.end(),
                         [](const DailyPrizeModel& g) { return g.state == PrizeState::NonReceived; });
  if (it == data.dailyGifts.end()) return nullptr;
  it->state = PrizeState::AllowToReceive;
  return &*it;
}

// A null prize is skipped but still uses up its number: with firstNumber 9, eight entries and the
// third one null, the numbers are 9, 10, 12 and on to 16. That set has seven gifts, and Fits turns
// it down.
std::vector<DailyPrizeModel> MakeSet(const std::vector<const foundation::PrizeModel*>& prizes, int firstNumber) {
  std::vector<DailyPrizeModel> set;
  for (int i = 0; i < kPrizeCount && i < static_cast<int>(prizes.size()); ++i) {
    if (!prizes[static_cast<size_t>(i)]) continue;
    set.push_back({.prizeId = prizes[static_cast<size_t>(i)]->id, .num = firstNumber + i, .state = PrizeState::NonReceived});
  }
  return set;
}

}  // namespace economy::daily_gifts
