#pragma once
// The player's record: the coin purse, the friends the child owns with their clothes and the
// prizes they carry, the street, the cars, the post office's gift calendar, decorations, car parts,
// apartment unlocks, free spins, spins won by adverts, what the next game starts with and the fire
// station's trophies. Saved under "UserSaver".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "foundation/names.h"
#include "foundation/save/purchased_buildings.h"

namespace foundation {

/// A garment a friend owns.
struct Clothers {
  std::string name;
  ClothState state = ClothState::NoCloth;
  ClothesGroup group = ClothesGroup::Hat;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("state", state);
    v("group", group);
  }
  bool operator==(const Clothers&) const = default;
};

/// A friend the child owns.
struct CharacterData {
  CharactersName name = CharactersName::Torvik;
  std::vector<Clothers> clothers;
  /// Prize ids the friend carries out onto the street, collected with a tap.
  std::vector<std::string> carriedPrizes;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("clothers", clothers);
    v("carriedPrizes", carriedPrizes);
  }
  bool operator==(const CharacterData&) const = default;
};

/// One cell of the post office's gift calendar.
struct DailyPrizeModel {
  std::string prizeId;
  int num = 0;
  PrizeState state = PrizeState::NonReceived;

  template <class V>
  void Fields(V& v) {
    v("prizeId", prizeId);
    v("num", num);
    v("state", state);
  }
};

/// The post office's gift calendar; its rules belong to the economy.
struct DailyPrizeData {
  int lastDayNumber = 0;
  /// From when the next gift may be taken.
  engine::DateTime nextPrizeDate;
  std::vector<DailyPrizeModel> dailyGifts;

  template <class V>
  void Fields(V& v) {
    v("lastDayNumber", lastDayNumber);
    v("nextPrizeDate", nextPrizeDate);
    v("dailyGifts", dailyGifts);
  }
};

/// Free spins of the ferris wheel and the fortune wheel.
struct SpinData {
  SpinData();

  engine::Observable<int> spinCount{0};
  engine::DateTime freeSpinDate;
  /// The wheels open a day after the first start.
  engine::DateTime spinnerOpenDate;
  bool isReceived = false;

  bool IsSpinnerOpen() const;

  template <class V>
  void Fields(V& v) {
    v("spinCount", spinCount);
    v("freeSpinDate", freeSpinDate);
    v("spinnerOpenDate", spinnerOpenDate);
    v("isReceived", isReceived);
    v.Computed("IsSpinnerOpen", IsSpinnerOpen());
  }
};

/// Spins won by watching adverts within the current hour.
struct RewardedVideoData {
  RewardedVideoData();

  int spinCount = 0;
  /// When the hour's count starts again.
  engine::DateTime nextHourDate;

  template <class V>
  void Fields(V& v) {
    v("spinCount", spinCount);
    v("nextHourDate", nextHourDate);
  }
};

/// What the next mini-game starts with.
struct GameData {
  BuildingName gameBuilding = BuildingName::TownScene;
  CharactersName gameCharacter = CharactersName::None;
  int targetCount = 0;

  template <class V>
  void Fields(V& v) {
    v("gameBuilding", gameBuilding);
    v("gameCharacter", gameCharacter);
    v("targetCount", targetCount);
  }
};

/// A trophy on the fire station's shelf.
struct TrophyData {
  int pointId = 0;
  int trophyId = 0;

  template <class V>
  void Fields(V& v) {
    v("pointId", pointId);
    v("trophyId", trophyId);
  }
  bool operator==(const TrophyData&) const = default;
};

/// Kept in the text; the shelf lives in the record's own trophy list.
struct MiniGameData {
  std::vector<TrophyData> firestationTrophy;

  template <class V>
  void Fields(V& v) {
    v("firestationTrophy", firestationTrophy);
  }
};

class UserData {
 public:
  /// A debug start with a fat purse, nine friends and open wheels. Nothing in the game sets it.
  static inline bool testingMode = false;
  static constexpr int kStartingCoins = 10000;
  static constexpr int kTestingCoins = 5000000;
  /// The cars that drive along the street from the first start.
  static inline const std::vector<std::string> kDefaultCars = {"zq_car_1", "zq_car_2", "zq_car_4", "zq_car_5"};

  /// Whether making a record also runs the car-list step. A record read from text skips it: the
  /// step runs once on the record that was read.
  enum class CarStep { Run, Skip };

  explicit UserData(CarStep carStep = CarStep::Run);
  // Observable members carry their listeners, which a copy must not duplicate.
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;
  UserData(UserData&&) = default;
  UserData& operator=(UserData&&) = default;

  /// The car-list step: an older record without "cars_version" 2 gets the default cars.
  void InitCars();

  /// Adds a signed amount; a change that would leave the purse below zero is dropped. Not saved.
  void ChangeCoins(int amount);
  int GetCoins() const { return coins.get(); }
  void ChangeSpin(int amount);
  int GetSpins() const { return freeSpinData.spinCount.get(); }
  void UnlockApartementPrize(const std::string& id) { unlockedApartmentObjects.push_back(id); }

  const CharacterData* GetCharacter(CharactersName name) const;
  /// Changes an owned friend in place (listeners of the list hear a replacement); false when the
  /// friend is not owned.
  bool ChangeCharacter(CharactersName name, const std::function<void(CharacterData&)>& change);

  template <class V>
  void Fields(V& v) {
    v("coins", coins);
    v("characters", characters);
    v("purchasedBuildings", purchasedBuildings);
    v("cars", cars);
    v("dailyGiftsData", dailyGiftsData);
    v("decorNames", decorNames);
    v("customizationPartNames", customizationPartNames);
    v("unlockedApartmentObjects", unlockedApartmentObjects);
    v("freeSpinData", freeSpinData);
    v("rewarvedVideoData", rewarvedVideoData);
    v("gameData", gameData);
    v("miniGameData", miniGameData);
    v("firestationTrophy", firestationTrophy);
  }

  engine::Observable<int> coins{0};
  engine::ObservableList<CharacterData> characters;
  PurchasedBuildings purchasedBuildings;
  std::vector<std::string> cars;
  DailyPrizeData dailyGiftsData;
  engine::ObservableList<std::string> decorNames;
  /// Repeats are kept: each bought copy is one entry.
  engine::ObservableList<std::string> customizationPartNames;
  std::vector<std::string> unlockedApartmentObjects;
  SpinData freeSpinData;
  RewardedVideoData rewarvedVideoData;
  GameData gameData;
  MiniGameData miniGameData;
  std::vector<TrophyData> firestationTrophy;

 private:
  void InitDailyGifts();
  void InitCharacters();
};

}  // namespace foundation
