/*
 * Loads the seven records from the preference store on creation, changes and queries them in
 * memory, and writes a whole record back as text. Loading goes through Load, which keeps what it
 * could read or builds a new record and saves it; saving ends in Store, which commits. Purchases
 * change the player record first and save it afterwards, so the thing gained and its cost land in
 * the same write. The loads have to come before other calls, because a save puts whatever memory
 * holds over the stored record.
 */
#include "foundation/save/save_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/catalogues/clothers_repositoty.h"
#include "foundation/save/record_text.h"

namespace foundation {
namespace {

namespace Prefs = engine::Prefs;

template <class List>
bool Holds(const List& list, const std::string& id) {
  return std::ranges::find(list, id) != list.end();
}

/// The text of a number stored under a record's key, which reads as no text at all.
std::optional<std::string> StoredNumber(const char* key) {
  // A key that exists but gives empty text holds either a number or an empty string. The getters
  // below tell these apart: getting the passed default back means there is no value of that type.
  if (!Prefs::HasKey(key) || !Prefs::GetString(key).empty()) return std::nullopt;
  constexpr int kNoInt = std::numeric_limits<int>::min();
  if (int i = Prefs::GetInt(key, kNoInt); i != kNoInt) return std::to_string(i);
  // NaN works as the default because no ordinary number, 0 included, can be mistaken for it.
  if (float f = Prefs::GetFloat(key, NAN); !std::isnan(f)) return fmt::format("{}", f);
  return std::nullopt;
}

/// A new record, as a first start makes it.
template <class R>
R Fresh(bool /*replacing*/) {
  // The flag makes no difference for these records; the parameter is there because Load passes it
  // to every makeNew.
  return R{};
}
/// The defaults a saved text is read over.
template <class R>
R Blank() {
  return R{};
}

}  // namespace

void SaveSystem::OnCreated() {
  LoadUserData();
  LoadBuildingData();
  LoadCarsData();
  LoadRewardsData();
  LoadScoreData();
  LoadInteractionData();
  LoadCharactersNeedData();
}

// ---- loading and saving

template <class R, class MakeNew, class ReadBase>
SaveSystem::Loaded SaveSystem::Load(const char* key, R& field, MakeNew makeNew, ReadBase readBase,
                                    void (SaveSystem::*save)()) {
  // Three outcomes: readable text fills the field and returns early, a number or unreadable text
  // is set aside and replaced, and a missing or empty record is made new. The last two share the
  // lines at the end.
  std::string text = Prefs::GetString(key);
  Loaded result = Loaded::New;
  if (auto number = StoredNumber(key)) {
    // This has to happen before the save below overwrites the key. SetAside does not commit by
    // itself; the commit in that save covers the backup too.
    SetAside(key, *number, "a number where a record belongs");
    result = Loaded::Replaced;
  } else if (!text.empty()) {
    // Reading goes into a separate record, so a text that fails halfway leaves the field untouched
    // until makeNew fills it.
    R read = readBase();
    try {
      ReadText(text, read);
      field = std::move(read);
      // A good record is not written back; the store already has it.
      return Loaded::Read;
    } catch (const RecordTextError& e) {
      SetAside(key, text, e.what());
      result = Loaded::Replaced;
    }
  } else if (Prefs::HasKey(key)) {
    // Nothing is left to keep aside, but the loss is worth a line.
    engine::log::Warning("saved record {} is empty; it starts afresh", key);
  }
  // Only a replaced record passes true, which lets makeNew treat a lost record differently from a
  // first start.
  field = makeNew(result == Loaded::Replaced);
  (this->*save)();
  return result;
}

void SaveSystem::LoadUserData() {
  auto makeNew = [](bool replacing) {
    UserData fresh;
    // A player whose record was lost still gets the street's cars, whatever step the old one had reached.
    if (replacing) fresh.cars = UserData::kDefaultCars;
    return fresh;
  };
  // Reading starts from the Skip form, not from the default constructor that a new player gets.
  // InitCars then runs only after a successful read, since makeNew has already settled the cars in
  // the other cases. What it changes stays in memory until the next save.
  auto readBase = [] { return UserData(UserData::CarStep::Skip); };
  if (Load(kUserKey, userData, makeNew, readBase, &SaveSystem::SaveUserData) == Loaded::Read) userData.InitCars();
}

void SaveSystem::LoadBuildingData() {
  Load(kBuildingsKey, buildingData, Fresh<BuildingData>, Blank<BuildingData>, &SaveSystem::SaveBuildingData);
}
void SaveSystem::LoadCarsData() {
  Load(kCarsKey, carsData, Fresh<CarsData>, Blank<CarsData>, &SaveSystem::SaveCarsData);
  // Runs after every outcome of the load, and its result is not saved here.
  carsData.DropUnknown();
}
void SaveSystem::LoadRewardsData() {
  Load(kRewardsKey, rewardsData, Fresh<RewardsData>, Blank<RewardsData>, &SaveSystem::SaveRewardsData);
}
void SaveSystem::LoadScoreData() {
  Load(kScoreKey, scoreData, Fresh<ScoreData>, Blank<ScoreData>, &SaveSystem::SaveScoreData);
}
void SaveSystem::LoadInteractionData() {
  Load(kInteractionKey, interactionData, Fresh<InteractionData>, Blank<InteractionData>,
       &SaveSystem::SaveInteractionData);
}
void SaveSystem::LoadCharactersNeedData() {
  Load(kNeedsKey, charactersNeedsSaveData, Fresh<CharactersNeedsSaveData>, Blank<CharactersNeedsSaveData>,
       &SaveSystem::SaveCharactersNeedData);
}

void SaveSystem::Store(const char* key, const std::string& text) {
  Prefs::SetString(key, text);
  // Committed at once, so the record is whole on disk before the operation returns.
  Prefs::Save();
}

void SaveSystem::SetAside(const char* key, const std::string& text, std::string_view reason) {
  std::string stamp = engine::Time::Now().ToIso();
  std::string backup = fmt::format("{}.damaged-{}", key, stamp);
  // Two backups of one key with the same time stamp must not overwrite each other: the first ends
  // in the stamp, the next in the stamp and "-2", then "-3".
  for (int n = 2; Prefs::HasKey(backup); ++n) backup = fmt::format("{}.damaged-{}-{}", key, stamp, n);
  Prefs::SetString(backup, text);
  engine::log::Error("saved record {} could not be read ({}); it is kept as {} and starts afresh", key, reason, backup);
}

void SaveSystem::SaveUserData() {
  Store(kUserKey, ToText(userData));
  engine::log::Info("Save");
}

void SaveSystem::SaveCarsData() {
  Store(kCarsKey, ToText(carsData));
  engine::log::Info("Save cars");
}

void SaveSystem::SaveBuildingData() {
  Store(kBuildingsKey, ToText(buildingData));
  // Reads the text back from the store, so the log shows what was stored.
  engine::log::Debug("{}", Prefs::GetString(kBuildingsKey));
}
void SaveSystem::SaveRewardsData() {
  Store(kRewardsKey, ToText(rewardsData));
  engine::log::Debug("{}", Prefs::GetString(kRewardsKey));
}
void SaveSystem::SaveScoreData() {
  Store(kScoreKey, ToText(scoreData));
  engine::log::Debug("{}", Prefs::GetString(kScoreKey));
}
void SaveSystem::SaveInteractionData() {
  Store(kInteractionKey, ToText(interactionData));
  engine::log::Debug("{}", Prefs::GetString(kInteractionKey));
}
void SaveSystem::SaveCharactersNeedData() {
  Store(kNeedsKey, ToText(charactersNeedsSaveData));
  engine::log::Debug("{}", Prefs::GetString(kNeedsKey));
}

void SaveSystem::AppPaused(bool paused) {
  // Coming back from a pause saves nothing.
  if (!paused) return;
  SaveUserData();
  SaveBuildingData();
  SaveCharactersNeedData();
}

void SaveSystem::KeepCoins(int amount) {
  userData.ChangeCoins(amount);
  SaveUserData();
}

void SaveSystem::KeepSpins(int amount) {
  userData.ChangeSpin(amount);
  SaveUserData();
}

// ---- friends

void SaveSystem::ToBuyCharacter(CharactersName name, int cost) {
  // Guards both the entry and the charge, so buying an owned friend again costs nothing, though
  // the record is still written.
  if (!IsCharacterOpened(name)) {
    userData.characters.Add(CharacterData{name, {}, {}});
    userData.ChangeCoins(-cost);
  }
  SaveUserData();
}

bool SaveSystem::OpenCharacter(CharactersName name) {
  if (IsCharacterOpened(name)) return false;
  ToBuyCharacter(name, 0);
  // Counted after the friend was added, so the new one is included. The player record was
  // committed inside ToBuyCharacter, so this key needs its own commit.
  Prefs::SetInt(kCharactersCountKey, static_cast<int>(userData.characters.size()));
  Prefs::Save();
  return true;
}

bool SaveSystem::IsCharacterOpened(CharactersName name) const { return userData.GetCharacter(name) != nullptr; }

bool SaveSystem::IsCharacterOpened(std::string_view name) const {
  return std::ranges::any_of(userData.characters, [name](const CharacterData& c) { return Name(c.name) == name; });
}

// ---- things bought

void SaveSystem::ToBuyBuilding(BuildingName building, int cost) {
  auto& street = userData.purchasedBuildings;
  // The search comes first and stops the expression for a building already on the street, so Add
  // is not called for it and it takes no second slot.
  bool placed = std::ranges::find(street.buildings, building) == street.buildings.end() && street.Add(building) != -1;
  // A full side of the street places nothing, and then nothing is charged.
  if (placed) userData.ChangeCoins(-cost);
  SaveUserData();
}

void SaveSystem::ToBuyCustomizationPart(const std::string& partId, int cost) {
  userData.customizationPartNames.Add(partId);
  userData.ChangeCoins(-cost);
  SaveUserData();
}

void SaveSystem::UnlockApartementPrize(const std::string& id) {
  userData.unlockedApartmentObjects.push_back(id);
  SaveUserData();
}

bool SaveSystem::IsApartementPrizeUnlocked(const std::string& id) const {
  return Holds(userData.unlockedApartmentObjects, id);
}

void SaveSystem::BuyDecoration(const std::string& id, int price) {
  if (IsDecorationReceived(id)) return;
  userData.decorNames.Add(id);
  userData.ChangeCoins(-price);
  SaveUserData();
}

bool SaveSystem::IsDecorationReceived(const std::string& id) const { return Holds(userData.decorNames, id); }

void SaveSystem::BuyCar(const std::string& id, int price) {
  // Returns before the charge, so an owned car is neither added nor paid for twice.
  if (Holds(userData.cars, id)) return;
  userData.cars.push_back(id);
  userData.ChangeCoins(-price);
  SaveUserData();
}

// ---- clothes

void SaveSystem::ToBuyClothers(const CharacterData& character, const std::string& clothName, int cost,
                               ClothesGroup group) {
  bool added = false;
  // Only the log uses this. It starts from the caller's copy, and the saved friend's count
  // replaces it when the friend is found.
  size_t count = character.clothers.size();
  // Works on the saved friend with this name, not on the copy passed in. If the friend is not
  // owned, nothing is added, so nothing is charged or saved.
  userData.ChangeCharacter(character.name, [&](CharacterData& c) {
    // A garment is identified by name and group together; the same name in another group counts as
    // a different garment.
    bool owned = std::ranges::any_of(c.clothers, [&](const Clothers& g) { return g.name == clothName && g.group == group; });
    if (!owned) {
      c.clothers.push_back(Clothers{clothName, ClothState::Available, group});
      added = true;
    }
    count = c.clothers.size();
  });
  engine::log::Info("{}", count);
  if (!added) return;
  userData.ChangeCoins(-cost);
  SaveUserData();
}

void SaveSystem::ToBuyClothers(const CharacterData& character, const ClothesInfo& cloth, ClothesGroup group) {
  ToBuyClothers(character, cloth.clothName, cloth.cost, group);
}

void SaveSystem::ManipulationsWithClothers(const CharacterData& character, const std::string& clothName,
                                           ClothesGroup group, ClothState state) {
  // Checked before any change, because the code below uses its search result without testing it.
  // Both searches must keep the same condition. An unknown friend or garment changes and saves
  // nothing.
  const CharacterData* owned = userData.GetCharacter(character.name);
  if (!owned || std::ranges::none_of(owned->clothers, [&](const Clothers& g) {
        return g.name == clothName && g.group == group;
      }))
    return;
  userData.ChangeCharacter(character.name, [&](CharacterData& c) {
    // The group is cleared before the new state is set; the other way round, the garment just
    // selected would be taken off again. With A worn and B available, selecting B leaves A
    // available and B selected.
    for (Clothers& g : c.clothers)
      if (g.group == group && g.state == ClothState::Selected) g.state = ClothState::Available;
    auto found = std::ranges::find_if(c.clothers, [&](const Clothers& g) { return g.name == clothName && g.group == group; });
    found->state = state;
  });
  SaveUserData();
}

void SaveSystem::ClearSelectedClothes(const CharacterData& character) {
  userData.ChangeCharacter(character.name, [](CharacterData& c) {
    // Touches only selected garments, in every group; other states stay as they are.
    for (Clothers& g : c.clothers)
      if (g.state == ClothState::Selected) g.state = ClothState::Available;
  });
  SaveUserData();
}

std::vector<Clothers> SaveSystem::GetWearing(const CharacterData& character, ClothesGroup group) const {
  std::vector<Clothers> wearing;
  // Reads the saved friend, so the caller's copy may be out of date. The result holds copies and
  // is empty for a friend who is not owned.
  if (const CharacterData* owned = userData.GetCharacter(character.name)) {
    for (const Clothers& g : owned->clothers)
      if (g.group == group && g.state == ClothState::Selected) wearing.push_back(g);
  }
  return wearing;
}

// ---- carried prizes

void SaveSystem::AddPrizesToCharacter(CharactersName name, const std::vector<std::string>& prizeIds) {
  // ChangeCharacter returns false when the friend is not owned. Prizes are appended to those
  // already carried, and repeated ids are kept.
  bool owned = userData.ChangeCharacter(name, [&](CharacterData& c) {
    c.carriedPrizes.insert(c.carriedPrizes.end(), prizeIds.begin(), prizeIds.end());
  });
  if (!owned) {
    engine::log::Error("Chatratcer {} is not open yet and can not be rewarded a prize", Name(name));
    return;
  }
  SaveUserData();
}

void SaveSystem::RemovePrizesFromCharacter(CharactersName name) {
  bool owned = userData.ChangeCharacter(name, [](CharacterData& c) { c.carriedPrizes.clear(); });
  if (!owned) {
    engine::log::Error("Chatratcer {} is not open yet, so there is no rewards to remove", Name(name));
    return;
  }
  SaveUserData();
}

void SaveSystem::AddFirestationTrophy(int pointId, int trophyId) {
  engine::log::Info("fire station trophy {} on shelf point {}", trophyId, pointId);
  userData.firestationTrophy.push_back(TrophyData{pointId, trophyId});
}

// ---- needs

namespace {
// Setting and changing both ask this first, so these two needs never reach the needs record
// through them.
bool KeptElsewhere(CharacterNeedType need) {
  return need == CharacterNeedType::Satiation || need == CharacterNeedType::Shower;
}
}  // namespace

void SaveSystem::SetCharacterNeedValue(CharactersName name, CharacterNeedType need, float value) {
  if (KeptElsewhere(need)) return;
  charactersNeedsSaveData.SetCharacterNeedValue(name, need, value);
  SaveCharactersNeedData();
}

float SaveSystem::ChangeCharacterNeedValue(CharactersName name, CharacterNeedType need, float delta) {
  if (KeptElsewhere(need)) return 1.0f;
  // Unlike setting a need, this does not save; the new value waits in memory for the next save of
  // the needs record.
  return charactersNeedsSaveData.ChangeCharacterNeedValue(name, need, delta);
}

float SaveSystem::GetCharacterNeedValue(CharactersName name, CharacterNeedType need) {
  return charactersNeedsSaveData.GetCharacterNeedValue(name, need);
}

// ---- questions

bool SaveSystem::CanSpawnCharacter(CharactersName character, BuildingName place) const {
  auto running = interactionData.GetActiveInteractions(character);
  // With no running interaction this is true for any place. One interaction in another building is
  // enough to make it false, even if others run here.
  return std::ranges::all_of(running, [place](const ActiveInteraction& a) { return a.buildingName == place; });
}

// The exact moment of the date already counts here, while the spinner below opens only after its
// date has passed.
bool SaveSystem::IsANewDay() const { return userData.dailyGiftsData.nextPrizeDate <= engine::Time::Now(); }

bool SaveSystem::IsSpinnerOpen() const {
  return userData.freeSpinData.spinnerOpenDate < engine::Time::Now() &&
         userData.purchasedBuildings.PurchasedBuildingsCount() > 1;
}

}  // namespace foundation
