#pragma once
// The keeper of the child's progress: the seven saved records, held in memory for the whole run
// and written to the preference store, and every change to the player's progress. It lives on a
// persistent object of the application, so one instance serves every scene; it loads the records
// when it is created, before any other object receives it.
//
// Purchases, unlocks, garments and carried prizes write the player record before they return;
// setting a need writes the needs record, and coins or spins won (`KeepCoins`, `KeepSpins`) write
// the player record at once, so a game killed on the way back to the town still has them. Changes
// made on the records themselves, the game character and trophies stay in memory until a save:
// their callers save the record, and pausing the game saves the player, buildings and needs records.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "foundation/names.h"
#include "foundation/save/building_data.h"
#include "foundation/save/cars_data.h"
#include "foundation/save/characters_needs_save_data.h"
#include "foundation/save/interaction_data.h"
#include "foundation/save/rewards_data.h"
#include "foundation/save/score_data.h"
#include "foundation/save/user_data.h"

namespace foundation {

struct ClothesInfo;

class SaveSystem : public engine::Component {
 public:
  static constexpr const char* kUserKey = "UserSaver";
  static constexpr const char* kBuildingsKey = "BuildingsSaver";
  static constexpr const char* kCarsKey = "CarsSaver";
  static constexpr const char* kRewardsKey = "RewardsSaver";
  static constexpr const char* kScoreKey = "ScoreSaver";
  static constexpr const char* kInteractionKey = "InteractionSaver";
  static constexpr const char* kNeedsKey = "CharacterNeedsSaver";
  /// How many friends the child owns, for the remote configuration's audiences.
  static constexpr const char* kCharactersCountKey = "rc_characters_count";

  // Each reads its record; a missing or empty one becomes the default and is saved at once. A text
  // that cannot be read is kept aside under "<key>.damaged-<time>", logged, and replaced the same way.
  void LoadUserData();
  void LoadBuildingData();
  void LoadCarsData();
  void LoadRewardsData();
  void LoadScoreData();
  void LoadInteractionData();
  void LoadCharactersNeedData();

  // Each writes its whole record in one store transaction.
  void SaveUserData();
  void SaveBuildingData();
  void SaveCarsData();
  void SaveRewardsData();
  void SaveScoreData();
  void SaveInteractionData();
  void SaveCharactersNeedData();

  /// Pausing (minimising, closing) saves the player, buildings and needs records.
  void AppPaused(bool paused);

  /// Adds coins (or spins) won, or takes some back, and writes the player record at once.
  void KeepCoins(int amount);
  void KeepSpins(int amount);

  // Friends.
  /// Adds the friend (no clothes, no prizes) and takes the cost; an owned friend changes nothing.
  void ToBuyCharacter(CharactersName name, int cost);
  /// Gives the friend for free; false when already owned.
  bool OpenCharacter(CharactersName name);
  bool IsCharacterOpened(CharactersName name) const;
  /// By the friend's name as text, exactly.
  bool IsCharacterOpened(std::string_view name) const;

  // Things bought. None checks the purse: a price beyond it still adds the thing and takes nothing.
  /// Puts the building on the street and takes the cost, when it has no slot yet and one is free.
  void ToBuyBuilding(BuildingName building, int cost);
  /// Adds the car part (a second copy too) and takes the cost.
  void ToBuyCustomizationPart(const std::string& partId, int cost);
  void UnlockApartementPrize(const std::string& id);
  bool IsApartementPrizeUnlocked(const std::string& id) const;
  /// Adds the decoration and takes the price when it is new; an owned one changes and saves nothing.
  void BuyDecoration(const std::string& id, int price);
  bool IsDecorationReceived(const std::string& id) const;
  void BuyCar(const std::string& id, int price);

  // Clothes.
  /// Gives the friend the garment (available, not worn) for its cost, unless it has it already.
  void ToBuyClothers(const CharacterData& character, const std::string& clothName, int cost, ClothesGroup group);
  /// The same for a wardrobe's garment, at its catalogue price.
  void ToBuyClothers(const CharacterData& character, const ClothesInfo& cloth, ClothesGroup group);
  /// Sets the state of the friend's garment; selecting one takes off the others of its group, and
  /// `Available` takes off the whole group.
  void ManipulationsWithClothers(const CharacterData& character, const std::string& clothName, ClothesGroup group,
                                 ClothState state);
  /// Takes off everything the friend wears.
  void ClearSelectedClothes(const CharacterData& character);
  /// The garments of the group the friend wears now.
  std::vector<Clothers> GetWearing(const CharacterData& character, ClothesGroup group) const;

  // Prizes a friend carries onto the street.
  void AddPrizesToCharacter(CharactersName name, const std::vector<std::string>& prizeIds);
  void RemovePrizesFromCharacter(CharactersName name);

  /// The friend who plays the next mini-game. Not saved.
  void SaveGameCharacter(CharactersName name) { userData.gameData.gameCharacter = name; }

  // The fire station's shelf. Not saved.
  void AddFirestationTrophy(int pointId, int trophyId);
  std::vector<TrophyData>& GetFirestationTrophys() { return userData.firestationTrophy; }
  void ClearTrophies() { userData.firestationTrophy.clear(); }

  /// The post office keeps its own gifts; nothing is saved here.
  template <class Prizes>
  void SavePostOfficeGifts(const Prizes&) {}

  // Needs. Hunger and washing are not kept here: setting them is ignored and they always read full
  // when changed.
  void SetCharacterNeedValue(CharactersName name, CharacterNeedType need, float value);
  float ChangeCharacterNeedValue(CharactersName name, CharacterNeedType need, float delta);
  float GetCharacterNeedValue(CharactersName name, CharacterNeedType need);

  /// Whether the friend may appear in this place: not while it is busy in an interaction elsewhere.
  bool CanSpawnCharacter(CharactersName character, BuildingName place) const;
  /// The post office's next gift may be taken.
  bool IsANewDay() const;
  /// The wheels are open and more than one building stands on the street.
  bool IsSpinnerOpen() const;

  UserData userData{UserData::CarStep::Skip};
  BuildingData buildingData;
  CarsData carsData;
  RewardsData rewardsData;
  ScoreData scoreData;
  InteractionData interactionData;
  CharactersNeedsSaveData charactersNeedsSaveData;

 private:
  void OnCreated() override;
  void OnPause(bool paused) override { AppPaused(paused); }

  enum class Loaded { Read, New, Replaced };
  template <class R, class MakeNew, class ReadBase>
  Loaded Load(const char* key, R& field, MakeNew makeNew, ReadBase readBase, void (SaveSystem::*save)());
  void Store(const char* key, const std::string& text);
  void SetAside(const char* key, const std::string& text, std::string_view reason);
};

}  // namespace foundation
