#include "minigames/car_race/bonus/coins_counter.h"

#include <algorithm>
#include <limits>

#include "engine/storage/prefs.h"

namespace car_race::MiniGames::Vantrosk {

std::unique_ptr<CoinsCounter> CoinsCounter::instance_;

CoinsCounter& CoinsCounter::Instance() {
  if (!instance_) instance_ = std::make_unique<CoinsCounter>();
  return *instance_;
}

void CoinsCounter::AddCoins(int count) {
  // A purse near the top of the range stays there rather than turning negative.
  const long long sum = static_cast<long long>(engine::Prefs::GetInt(COINS_COUNT_PREFERENCE_NAME, 0)) + count;
  coinsCount_ = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  engine::Prefs::SetInt(COINS_COUNT_PREFERENCE_NAME, coinsCount_);
}

}  // namespace car_race::MiniGames::Vantrosk
