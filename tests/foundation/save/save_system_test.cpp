/*
 * Starts the save system over a real preference store in a temporary folder and checks what its
 * calls leave in memory and on disk. Start() loads the seven records during the call, OnDisk()
 * opens the folder through a second store to see what was written, and Stored() gives the text of
 * the record in memory for comparison. Tests that start several systems destroy one object before
 * making the next. The manual clock makes dates and backup names predictable.
 */
#include "foundation/save/save_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "foundation/catalogues/clothers_repositoty.h"
#include "foundation/save/record_text.h"
#include "records_fixture.h"

namespace foundation {
namespace {

// Stored() has a branch for each of these keys but the last, which it reaches by falling through.
// A new key needs its own branch there, or it would be compared with the needs record.
const std::vector<std::string> kKeys = {"UserSaver",  "BuildingsSaver",   "CarsSaver",          "RewardsSaver",
                                        "ScoreSaver", "InteractionSaver", "CharacterNeedsSaver"};

class SaveSystemTest : public testing::RecordsTest {
 protected:
  /// A save system as the application makes it: on a persistent object, loading at once.
  SaveSystem& Start() { return engine.persistentScene().Create("Save").Add<SaveSystem>(); }

  /// What a later run would find on disk.
  std::string OnDisk(const std::string& key) { return engine::PreferenceStore(dir.path()).GetString(key); }

  std::string Stored(const SaveSystem& save, const std::string& key) {
    if (key == "UserSaver") return ToText(save.userData);
    if (key == "BuildingsSaver") return ToText(save.buildingData);
    if (key == "CarsSaver") return ToText(save.carsData);
    if (key == "RewardsSaver") return ToText(save.rewardsData);
    if (key == "ScoreSaver") return ToText(save.scoreData);
    if (key == "InteractionSaver") return ToText(save.interactionData);
    return ToText(save.charactersNeedsSaveData);
  }
};

TEST_F(SaveSystemTest, FirstStartStoresSevenDefaultRecords) {
  SaveSystem& save = Start();
  for (const auto& key : kKeys) {
    EXPECT_EQ(OnDisk(key), Stored(save, key)) << key;
    // The equality above would also hold if both texts were empty.
    EXPECT_FALSE(OnDisk(key).empty()) << key;
  }
  EXPECT_EQ(save.userData.cars, UserData::kDefaultCars);
  EXPECT_EQ(save.userData.GetCoins(), 10000);
  EXPECT_EQ(save.charactersNeedsSaveData.charactersData.size(), 9u);
  // A fresh store is marked with version 2 at once, so a later start keeps whatever cars the
  // player has by then.
  EXPECT_EQ(engine::PreferenceStore(dir.path()).GetInt("cars_version"), 2);
}

// The stored car list gives way to the defaults when "cars_version" is absent or 1, and zq_car_9
// is kept when it is 2. Each start leaves the version at 2, so the replacement does not happen
// again.
TEST_F(SaveSystemTest, SavedRecordsAreReadBackAndTheCarStepRunsOnce) {
  struct Case {
    int carsVersion;  // -1: never written
    std::vector<std::string> cars;
  };
  for (const Case& c : {Case{-1, UserData::kDefaultCars}, Case{1, UserData::kDefaultCars}, Case{2, {"zq_car_9"}}}) {
    prefs.DeleteAll();
    if (c.carsVersion >= 0) prefs.SetInt("cars_version", c.carsVersion);
    // Friends and buildings are stored as enum numbers: 7 reads back as Dabbit, and below building
    // 9 with friend 3 reads back as Soccer and Jelvy. Renumbering those enums would change the
    // meaning of saved records.
    prefs.SetString("UserSaver", R"({"coins":42,"characters":[{"name":7}],"cars":["zq_car_9"]})");
    prefs.SetString("ScoreSaver", R"({"buildingScoresDatas":[{"building":9,"characterScoreDatas":[{"name":3,"lastRequierdScore":15}]}]})");
    prefs.SetString("CarsSaver", "");

    SaveSystem& save = Start();
    EXPECT_EQ(save.userData.GetCoins(), 42);
    EXPECT_TRUE(save.IsCharacterOpened(CharactersName::Dabbit));
    EXPECT_EQ(save.userData.cars, c.cars) << c.carsVersion;
    EXPECT_EQ(prefs.GetInt("cars_version"), 2);
    EXPECT_EQ(save.scoreData.GetLastRequiredScore(BuildingName::Soccer, CharactersName::Jelvy), 15);
    EXPECT_EQ(prefs.GetString("CarsSaver"), R"({"carsData":[]})");  // empty text: the default, saved
    // A record that was read is not written again until something saves it.
    EXPECT_EQ(prefs.GetString("UserSaver"), R"({"coins":42,"characters":[{"name":7}],"cars":["zq_car_9"]})");
    // The object is persistent, so it is removed by hand before the next pass starts another
    // system over a cleared store.
    save.object().DestroyImmediate();
  }
}

// Spoils one record per pass. Its text must move to a backup key and its default take its place,
// while the other records load as stored.
TEST_F(SaveSystemTest, DamagedRecordIsKeptAsideAndTheOthersLoad) {
  for (const auto& damaged : kKeys) {
    prefs.DeleteAll();
    prefs.SetInt("cars_version", 2);
    prefs.SetString("UserSaver", R"({"coins":77,"cars":[]})");
    prefs.SetString("RewardsSaver", R"({"numberOfTaken":3})");
    // Written last so that it replaces the good text when the damaged key is UserSaver or
    // RewardsSaver. The "[}" breaks the JSON syntax itself, so reading fails for every key,
    // whatever fields its record has.
    prefs.SetString(damaged, R"({"coins": "a lot", "numberOfTaken": [}})");

    SaveSystem& save = Start();
    auto errors = engine::log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << damaged;
    // The backup key is the record's key, ".damaged-" and the current time. The clock stands still
    // in this test, so the full name is known.
    std::string backup = damaged + ".damaged-2027-01-31T09:00:00.0000000+01:00";
    EXPECT_NE(errors[0].find(backup), std::string::npos) << errors[0];
    EXPECT_EQ(OnDisk(backup), R"({"coins": "a lot", "numberOfTaken": [}})");
    EXPECT_EQ(OnDisk(damaged), Stored(save, damaged));

    if (damaged == "UserSaver") {
      EXPECT_EQ(save.userData.GetCoins(), 10000);
      EXPECT_EQ(save.userData.cars, UserData::kDefaultCars);  // even with "cars_version" at 2
    } else {
      EXPECT_EQ(save.userData.GetCoins(), 77);
    }
    EXPECT_EQ(save.rewardsData.numberOfTaken, damaged == "RewardsSaver" ? 0 : 3);
    save.object().DestroyImmediate();
  }

  // A number where a record belongs is kept aside too, not overwritten.
  prefs.SetInt("InteractionSaver", 12);
  Start().object().DestroyImmediate();
  EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
  EXPECT_EQ(OnDisk("InteractionSaver.damaged-2027-01-31T09:00:00.0000000+01:00"), "12");
  EXPECT_EQ(OnDisk("InteractionSaver"), R"({"activeInteractions":[]})");

  // A second damaged start at the same moment keeps both texts.
  for (const char* text : {"[1,", "[2,"}) {
    // Both passes want the same backup name. The first text gets the plain one, which is free
    // because the loop above cleared the store after its own ScoreSaver pass; the second gets "-2"
    // appended.
    prefs.SetString("ScoreSaver", text);
    Start().object().DestroyImmediate();
    engine::log::TakeErrors();
  }
  EXPECT_EQ(OnDisk("ScoreSaver.damaged-2027-01-31T09:00:00.0000000+01:00"), "[1,");
  EXPECT_EQ(OnDisk("ScoreSaver.damaged-2027-01-31T09:00:00.0000000+01:00-2"), "[2,");
}

TEST_F(SaveSystemTest, OperationsSaveTheirRecordOrLeaveItInMemory) {
  SaveSystem& save = Start();
  // These purchases are what the "owned" cases below find already in the record; the price of 0
  // leaves the coins alone.
  save.OpenCharacter(CharactersName::Torvik);
  save.ToBuyClothers(*save.userData.GetCharacter(CharactersName::Torvik), "cap", 0, ClothesGroup::Hat);
  save.BuyDecoration("bench", 0);
  save.BuyCar("zq_car_1", 0);
  auto torvik = [&] { return *save.userData.GetCharacter(CharactersName::Torvik); };

  struct Case {
    const char* what;
    std::function<void()> run;
    const char* key;
    bool saves;
  };
  // The cases share one save system and run from top to bottom, so their order matters: Tibbet is
  // opened before the owned case, the cap is worn before everything is taken off, and prizes are
  // carried before they are collected. A case marked false may still change memory, as earning
  // coins does, and the next save of that record writes the change too.
  const std::vector<Case> cases = {
      {"buy a friend", [&] { save.ToBuyCharacter(CharactersName::Jelvy, 300); }, "UserSaver", true},
      {"open a friend", [&] { save.OpenCharacter(CharactersName::Tibbet); }, "UserSaver", true},
      {"open an owned friend", [&] { save.OpenCharacter(CharactersName::Tibbet); }, "UserSaver", false},
      {"buy a building", [&] { save.ToBuyBuilding(BuildingName::Pizza, 50); }, "UserSaver", true},
      {"buy a car part", [&] { save.ToBuyCustomizationPart("wheel_star", 20); }, "UserSaver", true},
      {"unlock an apartment prize", [&] { save.UnlockApartementPrize("lamp"); }, "UserSaver", true},
      {"buy a new decoration", [&] { save.BuyDecoration("fountain", 10); }, "UserSaver", true},
      {"buy an owned decoration", [&] { save.BuyDecoration("bench", 10); }, "UserSaver", false},
      {"buy a new car", [&] { save.BuyCar("zq_car_7", 10); }, "UserSaver", true},
      {"buy an owned car", [&] { save.BuyCar("zq_car_1", 10); }, "UserSaver", false},
      {"buy a garment", [&] { save.ToBuyClothers(torvik(), ClothesInfo{"scarf", "", "", 5}, ClothesGroup::Other); },
       "UserSaver", true},
      {"buy an owned garment", [&] { save.ToBuyClothers(torvik(), "cap", 5, ClothesGroup::Hat); }, "UserSaver", false},
      {"wear a garment", [&] { save.ManipulationsWithClothers(torvik(), "cap", ClothesGroup::Hat, ClothState::Selected); },
       "UserSaver", true},
      {"wear a missing garment",
       [&] { save.ManipulationsWithClothers(torvik(), "cap", ClothesGroup::Outfit, ClothState::Selected); }, "UserSaver",
       false},
      {"take everything off", [&] { save.ClearSelectedClothes(torvik()); }, "UserSaver", true},
      {"carry prizes", [&] { save.AddPrizesToCharacter(CharactersName::Torvik, {"coins_50", "spin_2"}); }, "UserSaver",
       true},
      {"collect carried prizes", [&] { save.RemovePrizesFromCharacter(CharactersName::Torvik); }, "UserSaver", true},
      {"choose the game character", [&] { save.SaveGameCharacter(CharactersName::Torvik); }, "UserSaver", false},
      {"place a trophy", [&] { save.AddFirestationTrophy(2, 5); }, "UserSaver", false},
      {"earn coins", [&] { save.userData.ChangeCoins(40); }, "UserSaver", false},
      {"earn spins", [&] { save.userData.ChangeSpin(2); }, "UserSaver", false},
      {"keep coins won", [&] { save.KeepCoins(40); }, "UserSaver", true},
      {"keep spins won", [&] { save.KeepSpins(2); }, "UserSaver", true},
      {"set energy", [&] { save.SetCharacterNeedValue(CharactersName::Torvik, CharacterNeedType::Energy, 0.4f); },
       "CharacterNeedsSaver", true},
      {"set hunger", [&] { save.SetCharacterNeedValue(CharactersName::Torvik, CharacterNeedType::Satiation, 0.4f); },
       "CharacterNeedsSaver", false},
      {"change energy", [&] { save.ChangeCharacterNeedValue(CharactersName::Torvik, CharacterNeedType::Energy, -0.1f); },
       "CharacterNeedsSaver", false},
      {"unlock a reward", [&] { save.rewardsData.UnlockReward(BuildingName::Farm, "hay", RevicedByType::In_game); },
       "RewardsSaver", false},
      {"save the rewards", [&] { save.SaveRewardsData(); }, "RewardsSaver", true},
      {"start an interaction",
       [&] { save.interactionData.AddActiveInteraction(CharactersName::Torvik, "stereo", BuildingName::ApartmentScene); },
       "InteractionSaver", false},
      {"save the cars", [&] { save.SaveCarsData(); }, "CarsSaver", true},
  };
  for (const Case& c : cases) {
    std::string before = OnDisk(c.key);
    // Text alone would miss a save that writes the same text again, such as saving the untouched
    // cars record, so commits are counted as well.
    uint64_t commits = prefs.commits();
    c.run();
    bool wrote = prefs.commits() > commits;
    EXPECT_EQ(wrote, c.saves) << c.what;
    // The commit could belong to another record, so the text under the expected key must match
    // too.
    if (c.saves) EXPECT_EQ(OnDisk(c.key), Stored(save, c.key)) << c.what;
    else EXPECT_EQ(OnDisk(c.key), before) << c.what;
  }
  // Every change held in memory reaches the disk with the next save of its record.
  save.SaveUserData();
  // Starting an interaction and changing energy left these two records ahead of the disk.
  save.SaveInteractionData();
  save.SaveCharactersNeedData();
  for (const auto& key : kKeys) EXPECT_EQ(OnDisk(key), Stored(save, key)) << key;
}

TEST_F(SaveSystemTest, PurchasesAddTheirThingsAsWritten) {
  SaveSystem& save = Start();
  EXPECT_TRUE(save.OpenCharacter(CharactersName::Lunabel));
  EXPECT_EQ(prefs.GetInt("rc_characters_count"), 1);
  prefs.SetInt("rc_characters_count", 99);
  EXPECT_FALSE(save.OpenCharacter(CharactersName::Lunabel));
  EXPECT_EQ(prefs.GetInt("rc_characters_count"), 99);  // only a new friend writes the count
  save.ToBuyCharacter(CharactersName::Dunmo, 500);
  EXPECT_EQ(prefs.GetInt("rc_characters_count"), 99);
  EXPECT_TRUE(save.IsCharacterOpened("Dunmo"));
  EXPECT_FALSE(save.IsCharacterOpened("dunmo"));

  // A price beyond the purse still gives the thing and takes no coins.
  save.userData.coins.Set(30);
  // 100 is more than the 30 coins held, so the part is added and the purse stays at 30. The second
  // costs 10 and leaves 20. Parts are not checked for duplicates, hence two equal entries.
  save.ToBuyCustomizationPart("siren_blue", 100);
  save.ToBuyCustomizationPart("siren_blue", 10);
  EXPECT_EQ(save.userData.customizationPartNames.items(), (std::vector<std::string>{"siren_blue", "siren_blue"}));
  EXPECT_EQ(save.userData.GetCoins(), 20);
  save.ToBuyCharacter(CharactersName::Fennaby, 1000);
  EXPECT_TRUE(save.IsCharacterOpened(CharactersName::Fennaby));
  EXPECT_EQ(save.userData.GetCoins(), 20);

  // A building already on the street, or one that finds its side full, costs nothing.
  save.ToBuyBuilding(BuildingName::Vet, 5);
  save.ToBuyBuilding(BuildingName::Vet, 5);
  // Fills the first five slots, the side where PostOffice looks for room. Vet stands in slot 5,
  // outside that range, and must still be there afterwards.
  for (int slot = 0; slot < 5; ++slot) save.userData.purchasedBuildings.buildings[slot] = BuildingName::Farm;
  save.ToBuyBuilding(BuildingName::PostOffice, 5);
  EXPECT_EQ(save.userData.GetCoins(), 15);
  EXPECT_EQ(save.userData.purchasedBuildings.buildings[5], BuildingName::Vet);

  // A garment's price comes from its wardrobe entry; a second copy is not sold.
  ClothesInfo boots{"boots", "", "", 4};
  // Only the first of the two purchases is charged: 15 coins less 4 leaves 11.
  save.ToBuyClothers(*save.userData.GetCharacter(CharactersName::Dunmo), boots, ClothesGroup::Other);
  save.ToBuyClothers(*save.userData.GetCharacter(CharactersName::Dunmo), boots, ClothesGroup::Other);
  EXPECT_EQ(save.userData.GetCharacter(CharactersName::Dunmo)->clothers,
            (std::vector<Clothers>{{"boots", ClothState::Available, ClothesGroup::Other}}));
  EXPECT_EQ(save.userData.GetCoins(), 11);

  save.UnlockApartementPrize("lamp");
  // Unlocking the same prize twice adds a second entry; nothing filters duplicates here.
  save.UnlockApartementPrize("lamp");
  EXPECT_EQ(save.userData.unlockedApartmentObjects.size(), 2u);
  EXPECT_TRUE(save.IsApartementPrizeUnlocked("lamp"));
  EXPECT_FALSE(save.IsDecorationReceived("lamp"));

  // Zindle was not opened, so both calls log an error. The messages are compared letter for
  // letter, so their spelling must change here and in the save system together.
  save.AddPrizesToCharacter(CharactersName::Zindle, {"coins_50"});
  save.RemovePrizesFromCharacter(CharactersName::Zindle);
  EXPECT_EQ(engine::log::TakeErrors(),
            (std::vector<std::string>{"Chatratcer Zindle is not open yet and can not be rewarded a prize",
                                      "Chatratcer Zindle is not open yet, so there is no rewards to remove"}));
}

TEST_F(SaveSystemTest, OneGarmentOfAGroupIsWorn) {
  SaveSystem& save = Start();
  save.OpenCharacter(CharactersName::Grizzet);
  // Returns a copy, looked up afresh on each call. The calls below still change the stored
  // garments, so the save system works on its own record and not on the argument it is given.
  auto grizzet = [&] { return *save.userData.GetCharacter(CharactersName::Grizzet); };
  for (const char* hat : {"cap", "crown"}) save.ToBuyClothers(grizzet(), hat, 0, ClothesGroup::Hat);
  save.ToBuyClothers(grizzet(), "dress", 0, ClothesGroup::Outfit);
  // The states come in order of purchase: cap, crown, dress.
  auto states = [&] {
    std::vector<ClothState> out;
    for (const auto& g : grizzet().clothers) out.push_back(g.state);
    return out;
  };
  using enum ClothState;

  save.ManipulationsWithClothers(grizzet(), "dress", ClothesGroup::Outfit, Selected);
  save.ManipulationsWithClothers(grizzet(), "cap", ClothesGroup::Hat, Selected);
  save.ManipulationsWithClothers(grizzet(), "crown", ClothesGroup::Hat, Selected);
  EXPECT_EQ(states(), (std::vector{Available, Selected, Selected}));
  // The crown is the hat being worn, yet setting the cap to Available takes the crown off. The
  // whole group is cleared, not just the named garment.
  save.ManipulationsWithClothers(grizzet(), "cap", ClothesGroup::Hat, Available);
  EXPECT_EQ(states(), (std::vector{Available, Available, Selected}));
  EXPECT_EQ(save.GetWearing(grizzet(), ClothesGroup::Hat), std::vector<Clothers>{});
  save.ManipulationsWithClothers(grizzet(), "crown", ClothesGroup::Hat, Selected);
  EXPECT_EQ(save.GetWearing(grizzet(), ClothesGroup::Hat), (std::vector<Clothers>{{"crown", Selected, ClothesGroup::Hat}}));
  save.ClearSelectedClothes(grizzet());
  EXPECT_EQ(states(), (std::vector{Available, Available, Available}));
}

// Changes all seven records in memory, so that a record written by the pause differs from its
// first text and the four others can be seen to stay behind.
TEST_F(SaveSystemTest, PausingSavesThePlayerBuildingsAndNeeds) {
  SaveSystem& save = Start();
  std::map<std::string, std::string> before;
  for (const auto& key : kKeys) before[key] = OnDisk(key);
  save.userData.ChangeCoins(-250);
  save.buildingData.CreateBuildinReward(BuildingName::Pizza);
  save.charactersNeedsSaveData.ChangeCharacterNeedValue(CharactersName::Tibbet, CharacterNeedType::Energy, -0.5f);
  save.carsData.SaveCarData(CarData{CarType::Car3, {}});
  save.rewardsData.UnlockReward(BuildingName::Vet, "bandage", RevicedByType::Ad);
  save.scoreData.SetLastRequiredScore(BuildingName::Soccer, CharactersName::Jelvy, 5);
  save.interactionData.AddActiveInteraction(CharactersName::Tibbet, "puff", BuildingName::ApartmentScene);

  engine.SetPaused(true);
  for (const auto& key : kKeys) {
    bool written = key == "UserSaver" || key == "BuildingsSaver" || key == "CharacterNeedsSaver";
    EXPECT_EQ(OnDisk(key), written ? Stored(save, key) : before[key]) << key;
  }
  // 10000 starting coins less 250. The comparison above would also pass if the change were missing
  // on both sides.
  EXPECT_NE(OnDisk("UserSaver").find(R"({"coins":9750,)"), std::string::npos);

  uint64_t commits = prefs.commits();
  engine.SetPaused(false);
  EXPECT_EQ(prefs.commits(), commits);
}

// A friend is refused a place when one of their running interactions is somewhere else; having
// none leaves both places open.
TEST_F(SaveSystemTest, FriendsBusyElsewhereStayAway) {
  SaveSystem& save = Start();
  auto& running = save.interactionData;
  running.AddActiveInteraction(CharactersName::Torvik, "street_bench", BuildingName::TownScene);
  running.AddActiveInteraction(CharactersName::Jelvy, "trampoline", BuildingName::ApartmentScene);
  running.AddActiveInteraction(CharactersName::Dunmo, "stereo", BuildingName::ApartmentScene);
  // Dunmo is now busy in two places, each of them elsewhere for the other, so both refuse him.
  running.AddActiveInteraction(CharactersName::Dunmo, "street_swing", BuildingName::TownScene);

  struct Case {
    CharactersName who;
    BuildingName place;
    bool appears;
  };
  using enum CharactersName;
  using enum BuildingName;
  for (Case c : {Case{Torvik, TownScene, true}, Case{Torvik, ApartmentScene, false}, Case{Jelvy, ApartmentScene, true},
                 Case{Jelvy, TownScene, false}, Case{Dunmo, TownScene, false}, Case{Dunmo, ApartmentScene, false},
                 Case{Tibbet, TownScene, true}, Case{Tibbet, ApartmentScene, true}}) {
    EXPECT_EQ(save.CanSpawnCharacter(c.who, c.place), c.appears) << Name(c.who) << " in " << Name(c.place);
  }
}

TEST_F(SaveSystemTest, GiftDayAndWheelsFollowTheClock) {
  SaveSystem& save = Start();
  EXPECT_TRUE(save.IsANewDay());  // the first gift may be taken at once
  save.userData.dailyGiftsData.nextPrizeDate = engine::Time::Now().AddSeconds(3600);
  EXPECT_FALSE(save.IsANewDay());
  // Lands exactly on nextPrizeDate: the gift is open at that moment, not just after it.
  clock().Advance(3600);
  EXPECT_TRUE(save.IsANewDay());

  // The wheels open a day after the first start, once a second building stands on the street.
  save.ToBuyBuilding(BuildingName::ApartmentScene, 0);
  // With the hour above this makes 25 hours since the start, so the missing building is what still
  // keeps the wheels closed.
  clock().Advance(24 * 3600);
  EXPECT_FALSE(save.IsSpinnerOpen());
  save.ToBuyBuilding(BuildingName::FerrisWheel, 0);
  EXPECT_TRUE(save.IsSpinnerOpen());
  // An open date equal to the current moment keeps the wheels closed, unlike the gift date above.
  save.userData.freeSpinData.spinnerOpenDate = engine::Time::Now();
  EXPECT_FALSE(save.IsSpinnerOpen());
}

// Satiation and Shower read as a full 1.0 whatever is set or subtracted, while Bathroom and Energy
// keep their values.
TEST_F(SaveSystemTest, HungerAndWashingAreNotKeptHere) {
  SaveSystem& save = Start();
  using enum CharacterNeedType;
  for (CharacterNeedType need : {Satiation, Shower}) {
    save.SetCharacterNeedValue(CharactersName::Scowlox, need, 0.1f);
    EXPECT_FLOAT_EQ(save.GetCharacterNeedValue(CharactersName::Scowlox, need), 1.0f);
    EXPECT_FLOAT_EQ(save.ChangeCharacterNeedValue(CharactersName::Scowlox, need, -0.5f), 1.0f);
    EXPECT_FLOAT_EQ(save.GetCharacterNeedValue(CharactersName::Scowlox, need), 1.0f);
  }
  EXPECT_FLOAT_EQ(save.ChangeCharacterNeedValue(CharactersName::Scowlox, Bathroom, -0.5f), 0.5f);
  save.SetCharacterNeedValue(CharactersName::Scowlox, Energy, 0.25f);
  EXPECT_FLOAT_EQ(save.GetCharacterNeedValue(CharactersName::Scowlox, Energy), 0.25f);

  save.AddFirestationTrophy(1, 4);
  save.AddFirestationTrophy(3, 2);
  EXPECT_EQ(save.GetFirestationTrophys(), (std::vector<TrophyData>{{1, 4}, {3, 2}}));
  save.ClearTrophies();
  EXPECT_TRUE(save.GetFirestationTrophys().empty());
}

}  // namespace
}  // namespace foundation
