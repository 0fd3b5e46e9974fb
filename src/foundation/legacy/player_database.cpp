/*
 * Keeps coins and character energy in the preference store. Energy calls first turn the character
 * into a key through EnergyKey and stop if it is empty; energy writes then go through StoreEnergy,
 * which saves at once.
 */
#include "foundation/legacy/player_database.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace foundation {
namespace {

/// A friend's energy key is its name; a value that is no friend has none.
std::string EnergyKey(CharactersName character) {
  std::string key{Name(character)};
  if (key.empty()) engine::log::Warning("no energy is kept for character value {}", static_cast<int>(character));
  return key;
}

int StoreEnergy(const std::string& key, int64_t energy) {
  // Callers compute in 64 bits so the sum cannot overflow; the clamp then brings it back into int
  // range before the cast.
  int stored = static_cast<int>(std::clamp<int64_t>(energy, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  engine::Prefs::SetInt(key, stored);
  engine::Prefs::Save();
  return stored;
}

}  // namespace

int PlayerDatabase::Coins() { return engine::Prefs::GetInt(kCoinsKey, 0); }

void PlayerDatabase::Coins(int coins) {
  engine::Prefs::SetInt(kCoinsKey, coins);
  engine::Prefs::Save();
}

bool PlayerDatabase::IsCharacterUnlocked(CharactersName character) {
  std::string key = EnergyKey(character);
  // The key's presence is the unlock mark, whatever energy it holds, so a friend at 0 is still
  // unlocked.
  return !key.empty() && engine::Prefs::HasKey(key);
}

void PlayerDatabase::UnlockCharacter(CharactersName character) {
  // Calling this for a friend already unlocked refills the energy to 100.
  if (std::string key = EnergyKey(character); !key.empty()) StoreEnergy(key, kFullEnergy);
}

int PlayerDatabase::GetCharacterEnergy(CharactersName character) {
  std::string key = EnergyKey(character);
  return key.empty() ? 0 : engine::Prefs::GetInt(key, 0);
}

int PlayerDatabase::SubstractEnergy(CharactersName character, int amount) {
  std::string key = EnergyKey(character);
  if (key.empty()) return 0;
  return StoreEnergy(key, int64_t{engine::Prefs::GetInt(key, 0)} - amount);
}

int PlayerDatabase::AddEnergy(CharactersName character, int amount) {
  std::string key = EnergyKey(character);
  if (key.empty()) return 0;
  // With 95 stored, adding 10 gives 105, which is cut to 100.
  return StoreEnergy(key, std::min<int64_t>(int64_t{engine::Prefs::GetInt(key, 0)} + amount, kFullEnergy));
}

}  // namespace foundation
