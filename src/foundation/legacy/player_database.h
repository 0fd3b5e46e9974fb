#pragma once
// The older mini-games' store: a coin purse of their own, apart from the town's coins, and each
// friend's energy from 0 to 100. A friend whose energy was ever written counts as unlocked. Every
// value lives in the preference store, and every write reaches the disk at once.
#include "foundation/names.h"

namespace foundation {

class PlayerDatabase {
 public:
  static constexpr const char* kCoinsKey = "Coins";
  static constexpr int kFullEnergy = 100;

  static int Coins();
  static void Coins(int coins);

  static bool IsCharacterUnlocked(CharactersName character);
  /// A newly unlocked friend has full energy.
  static void UnlockCharacter(CharactersName character);
  /// 0 for a friend never written.
  static int GetCharacterEnergy(CharactersName character);
  /// No lower bound: energy may go below 0.
  static int SubstractEnergy(CharactersName character, int amount);
  /// Never above full.
  static int AddEnergy(CharactersName character, int amount);
};

}  // namespace foundation
