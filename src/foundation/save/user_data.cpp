/*
 * Builds a fresh player record and applies the changes that have rules: purses that stay in range
 * and friends that are edited through their list. The debug flag is read while the record and its
 * spin data are being constructed, so it has to be set before that.
 */
#include "foundation/save/user_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/storage/prefs.h"

namespace foundation {
namespace {

constexpr const char* kCarsVersionKey = "cars_version";
constexpr int kCarsVersion = 2;
constexpr double kSecondsInDay = 24.0 * 60.0 * 60.0;

/// The friends of the debug start, in the order they are owned.
constexpr CharactersName kTestingCast[] = {
    CharactersName::Torvik, CharactersName::Jelvy,   CharactersName::Tibbet,
    CharactersName::Scowlox, CharactersName::Dunmo,  CharactersName::Fennaby,
    CharactersName::Grizzet, CharactersName::Lunabel, CharactersName::Dabbit,
};

/// A purse never goes below zero (the change is dropped) and a huge gift stops at the top.
void AddWithinPurse(engine::Observable<int>& purse, int amount) {
  // Added in 64 bits, since a full purse plus a gift would overflow an int before the limit below
  // could be applied.
  int64_t next = static_cast<int64_t>(purse.get()) + amount;
  if (next < 0) return;
  purse.Set(static_cast<int>(std::min<int64_t>(next, std::numeric_limits<int>::max())));
}

}  // namespace

// The opening date is computed from freeSpinDate, which works because that member is declared
// first and so is initialised first.
SpinData::SpinData()
    : freeSpinDate(engine::Time::Now()),
      spinnerOpenDate(UserData::testingMode ? freeSpinDate : freeSpinDate.AddSeconds(kSecondsInDay)) {}

bool SpinData::IsSpinnerOpen() const { return spinnerOpenDate < engine::Time::Now(); }

RewardedVideoData::RewardedVideoData() : nextHourDate(engine::Time::Now()) {}

UserData::UserData(CarStep carStep) {
  InitDailyGifts();
  InitCharacters();
  if (carStep == CarStep::Run) InitCars();
  coins.Set(testingMode ? kTestingCoins : kStartingCoins);
}

void UserData::InitDailyGifts() { dailyGiftsData.nextPrizeDate = engine::Time::Now(); }

void UserData::InitCharacters() {
  if (!testingMode) return;
  for (CharactersName name : kTestingCast) characters.Add(CharacterData{name, {}, {}});
}

void UserData::InitCars() {
  // The version lives in the preferences, not in the record, so once 2 is stored there this step
  // leaves the car list of any record alone.
  if (engine::Prefs::GetInt(kCarsVersionKey) > 1) return;
  engine::Prefs::SetInt(kCarsVersionKey, kCarsVersion);
  cars = kDefaultCars;
}

void UserData::ChangeCoins(int amount) { AddWithinPurse(coins, amount); }

void UserData::ChangeSpin(int amount) { AddWithinPurse(freeSpinData.spinCount, amount); }

const CharacterData* UserData::GetCharacter(CharactersName name) const {
  // The pointer leads into the list itself, so use it before the list is changed again.
  for (const CharacterData& c : characters)
    if (c.name == name) return &c;
  return nullptr;
}

bool UserData::ChangeCharacter(CharactersName name, const std::function<void(CharacterData&)>& change) {
  for (size_t i = 0; i < characters.size(); ++i) {
    if (characters[i].name != name) continue;
    // The edit is made on a copy and put back through Replace, because writing to the element
    // directly would tell the list's listeners nothing.
    CharacterData changed = characters[i];
    change(changed);
    characters.Replace(i, std::move(changed));
    return true;
  }
  return false;
}

}  // namespace foundation
