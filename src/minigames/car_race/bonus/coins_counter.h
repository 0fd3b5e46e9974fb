#pragma once
// The little car's own purse of coins, kept apart from the town's: what the bonus cards and the
// coin wheel pay goes in here.
#include <memory>

namespace car_race::MiniGames::Vantrosk {

class CoinsCounter {
 public:
  static constexpr const char* COINS_COUNT_PREFERENCE_NAME = "total_coins";

  static CoinsCounter& Instance();
  /// Adds to the stored purse; `coinsCount` is the purse after it.
  void AddCoins(int count);
  int coinsCount() const { return coinsCount_; }

 private:
  static std::unique_ptr<CoinsCounter> instance_;
  int coinsCount_ = 0;
};

}  // namespace car_race::MiniGames::Vantrosk

namespace car_race {
namespace Vantrosk = MiniGames::Vantrosk;
}  // namespace car_race
