#pragma once
// The rules of the gift set that the apartment's calendar and the town's post office share: when
// the next gift is due, when the set is used up, and which gift may be taken today.
#include <vector>

#include "engine/core/time.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/save/user_data.h"

namespace economy::daily_gifts {

/// A set always holds this many gifts.
inline constexpr int kPrizeCount = 8;

/// The next gift may be taken: its moment lies strictly before `now`.
bool IsDue(const foundation::DailyPrizeData& data, engine::DateTime now);
/// Every gift of the set has been taken (an empty set counts as used up). A gift that may be
/// taken but is not taken yet keeps the set.
bool IsUsedUp(const foundation::DailyPrizeData& data);
/// The set has eight gifts and the catalogue knows each of them.
bool Fits(const foundation::DailyPrizeData& data, const foundation::PrizesInfo& catalogue);
/// The gift that may be taken now, or null.
foundation::DailyPrizeModel* Receivable(foundation::DailyPrizeData& data);
/// When due and no gift may be taken yet, the first gift not taken becomes receivable. Returns
/// the gift so marked, or null.
foundation::DailyPrizeModel* MarkToday(foundation::DailyPrizeData& data, engine::DateTime now);
/// Eight gifts from the prizes, numbered on from `firstNumber`.
std::vector<foundation::DailyPrizeModel> MakeSet(const std::vector<const foundation::PrizeModel*>& prizes, int firstNumber);

}  // namespace economy::daily_gifts
