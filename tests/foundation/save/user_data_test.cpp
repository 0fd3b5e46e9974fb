/*
 * Checks how the player, building and car records are stored as text and which rules they keep in
 * memory. ToText writes a record and ReadText fills an existing one, so a test can compare whole
 * strings, or read a text over defaults and look at single members. Constructing a UserData also
 * touches the preferences: it may fill the car list and raise "cars_version". Tests that need an
 * untouched record pass CarStep::Skip instead. The street and car tests at the end need neither
 * clock nor preferences, so they run without the fixture.
 */
#include "foundation/save/user_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>

#include "foundation/save/building_data.h"
#include "foundation/save/cars_data.h"
#include "foundation/save/record_text.h"
#include "records_fixture.h"

namespace foundation {
namespace {

using testing::RecordsTest;

using PlayerRecord = RecordsTest;

// Every member, in order and under its name, exactly as a first start stores it.
TEST_F(PlayerRecord, NewRecordHasItsWholeTextForm) {
  UserData user;
  // The fixture's clock has to stand at this moment, because the new record takes its dates from
  // it. Only the spinner's opening date lies ahead, by 24 hours.
  std::string now = "2027-01-31T09:00:00.0000000+01:00";
  std::string tomorrow = "2027-02-01T09:00:00.0000000+01:00";
  // The comparison covers the whole string, so renaming, reordering or adding a stored member
  // fails here. An empty street has 15 slots of -1, and its three computed members are written
  // too, as 0, -1 and -1.
  std::string expected =
      R"({"coins":10000,"characters":[],)"
      R"("purchasedBuildings":{"buildings":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],)"
      R"("PurchasedBuildingsCount":0,"FirstPurchasedBuildingIndex":-1,"LastPurchasedBuildingIndex":-1},)"
      R"("cars":["zq_car_1","zq_car_2","zq_car_4","zq_car_5"],)"
      R"("dailyGiftsData":{"lastDayNumber":0,"nextPrizeDate":")" + now + R"(","dailyGifts":[]},)"
      R"("decorNames":[],"customizationPartNames":[],"unlockedApartmentObjects":[],)"
      R"("freeSpinData":{"spinCount":0,"freeSpinDate":")" + now + R"(","spinnerOpenDate":")" + tomorrow +
      R"(","isReceived":false,"IsSpinnerOpen":false},)"
      R"("rewarvedVideoData":{"spinCount":0,"nextHourDate":")" + now + R"("},)"
      R"("gameData":{"gameBuilding":13,"gameCharacter":13,"targetCount":0},)"
      R"("miniGameData":{"firestationTrophy":[]},"firestationTrophy":[]})";
  EXPECT_EQ(ToText(user), expected);
  // Constructing the record is enough to store the car list's version; nothing here saves it
  // explicitly.
  EXPECT_EQ(prefs.GetInt("cars_version"), 2);
}

// Below version 2, or with none stored, the constructor puts in the four starting cars and writes
// 2. From 2 upwards it adds no cars and leaves the number alone, so a stored 7 stays 7 and is not
// lowered.
TEST_F(PlayerRecord, CarListStepRunsOnlyForOlderRecords) {
  struct Case {
    int storedVersion;  // -1: never written
    size_t cars;
    int versionAfter;
  };
  for (Case c : {Case{-1, 4, 2}, Case{0, 4, 2}, Case{1, 4, 2}, Case{2, 0, 2}, Case{7, 0, 7}}) {
    // A missing key is a case of its own beside a stored 0, so it is really removed and not set to
    // some number.
    if (c.storedVersion >= 0) prefs.SetInt("cars_version", c.storedVersion);
    else prefs.DeleteKey("cars_version");
    UserData user;
    EXPECT_EQ(user.cars.size(), c.cars) << c.storedVersion;
    EXPECT_EQ(prefs.GetInt("cars_version"), c.versionAfter) << c.storedVersion;
  }
  prefs.DeleteKey("cars_version");
  // Skip leaves out both halves of the step: no cars are added and no version is written, so a
  // later normal construction would still run it.
  UserData skipped(UserData::CarStep::Skip);
  EXPECT_TRUE(skipped.cars.empty());
  EXPECT_FALSE(prefs.HasKey("cars_version"));
}

TEST_F(PlayerRecord, ReadsOverDefaults) {
  // An older text: no carried prizes, no spins, no game data; computed members that disagree;
  // coins written as a float; dates with another offset.
  std::string text = R"({"coins":250.0,"characters":[{"name":3,"clothers":[{"name":"cap","state":2,"group":0}]}],)"
                     R"("purchasedBuildings":{"buildings":[-1,-1,-1,-1,14,5],"PurchasedBuildingsCount":99},)"
                     R"("cars":null,"decorNames":["bench"],)"
                     R"("dailyGiftsData":{"nextPrizeDate":"2027-01-30T20:00:00.1234567-05:00"}})";
  // Moves the clock before the record is made, so the default dates come from a minute later than
  // the fixture's start. The check on spinnerOpenDate below then shows that a member absent from
  // the text keeps the value from construction.
  clock().Advance(60);
  UserData user(UserData::CarStep::Skip);
  ReadText(text, user);

  EXPECT_EQ(user.GetCoins(), 250);
  ASSERT_EQ(user.characters.size(), 1u);
  EXPECT_EQ(user.characters[0].name, CharactersName::Jelvy);
  EXPECT_EQ(user.characters[0].clothers, (std::vector<Clothers>{{"cap", ClothState::Selected, ClothesGroup::Hat}}));
  EXPECT_TRUE(user.characters[0].carriedPrizes.empty());
  // Counted from the slots that were read, 14 and 5, so the 99 in the text has no effect.
  EXPECT_EQ(user.purchasedBuildings.PurchasedBuildingsCount(), 2);
  // The text lists just six slots. The street still has all 15, and those not mentioned stay
  // UNDEFINED.
  EXPECT_EQ(user.purchasedBuildings.buildings[14], BuildingName::UNDEFINED);
  EXPECT_TRUE(user.cars.empty());
  EXPECT_EQ(user.decorNames.items(), std::vector<std::string>{"bench"});
  // 20:00 at five hours behind UTC is 01:00 UTC on the next day. The seven digits of the fraction
  // must survive as well.
  EXPECT_EQ(user.dailyGiftsData.nextPrizeDate, *engine::DateTime::Parse("2027-01-31T01:00:00.1234567Z"));
  EXPECT_EQ(user.gameData.gameBuilding, BuildingName::TownScene);
  EXPECT_EQ(user.freeSpinData.spinnerOpenDate, engine::Time::Now().AddSeconds(24 * 3600));

  // What was read writes back the same and reads back the same.
  UserData again(UserData::CarStep::Skip);
  // Reading into a second record and comparing texts covers every stored member, including those
  // not checked one by one above.
  ReadText(ToText(user), again);
  EXPECT_EQ(ToText(again), ToText(user));
}

TEST_F(PlayerRecord, TextsThatAreNotThisRecordAreRefused) {
  // Covers broken JSON, a wrong outermost type, and members of the wrong type or range. 1e30 does
  // not fit a coin count although 250.0 is accepted elsewhere, 1.5 is no enum number, 1 is no
  // boolean, and 16 buildings are one more than the street holds.
  for (const char* text : {
           "", "{", "[]", "null", "42",
           R"({"coins":"lots"})",
           R"({"coins":1e30})",
           R"({"characters":{"name":1}})",
           R"({"characters":[{"name":1.5}]})",
           R"({"freeSpinData":{"isReceived":1}})",
           R"({"dailyGiftsData":{"nextPrizeDate":"yesterday"}})",
           R"({"purchasedBuildings":{"buildings":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]}})",
       }) {
    // A fresh record for each text keeps a read that stopped half way from affecting the next
    // case.
    UserData user(UserData::CarStep::Skip);
    EXPECT_THROW(ReadText(text, user), RecordTextError) << text;
  }
}

TEST_F(PlayerRecord, PurseNeverGoesBelowZero) {
  struct Case {
    int coins, change, after;
  };
  // A change that would end below zero is refused as a whole: 5 with -10 stays 5 and does not drop
  // to 0. Spending exactly everything is allowed. At the upper end the sum stops at INT_MAX, so
  // INT_MAX - 1 plus 5 does not overflow.
  for (Case c : {Case{5, -10, 5}, Case{5, -5, 0}, Case{0, 7, 7}, Case{INT_MAX - 1, 5, INT_MAX}}) {
    UserData user;
    user.coins.Set(c.coins);
    user.ChangeCoins(c.change);
    EXPECT_EQ(user.GetCoins(), c.after) << c.coins << " " << c.change;
    // Spins follow the same rule as coins, so one table serves both.
    user.freeSpinData.spinCount.Set(c.coins);
    user.ChangeSpin(c.change);
    EXPECT_EQ(user.GetSpins(), c.after) << c.coins << " " << c.change;
  }
}

TEST_F(PlayerRecord, TestingModeStartsRich) {
  // The flag is static and shared by every record in the process. It is read during construction
  // and put back at once, so that later tests get ordinary records.
  UserData::testingMode = true;
  UserData user;
  UserData::testingMode = false;
  EXPECT_EQ(user.GetCoins(), 5000000);
  std::vector<CharactersName> names;
  for (const auto& c : user.characters) names.push_back(c.name);
  using enum CharactersName;
  EXPECT_EQ(names, (std::vector{Torvik, Jelvy, Tibbet, Scowlox, Dunmo, Fennaby, Grizzet, Lunabel, Dabbit}));
  // In this mode the spinner's opening date is not a day away, so a single second is enough to
  // pass it.
  clock().Advance(1);
  EXPECT_TRUE(user.freeSpinData.IsSpinnerOpen());
}

// Add returns the slot a building got, or -1. On an empty street some kinds start at slot 5 and
// grow to the right, the others start at 4 and grow to the left. A building already placed gives
// back its old slot, as the second Pizza gets 5 again, and UNDEFINED takes none.
TEST(PurchasedBuildingsSlots, BuildingsFillTheirSideOfTheStreet) {
  using enum BuildingName;
  struct Case {
    std::vector<BuildingName> added;
    std::vector<int> slots;
  };
  std::vector<int> full(10);
  std::vector<BuildingName> tenGames = {Pizza, Farm, Vet, Garage, Soccer, Basketball, ArtSchool, FireStation, Playground, MemoryGame};
  // Fills in 5 to 14, the ten slots that ten buildings growing to the right take one after
  // another.
  std::iota(full.begin(), full.end(), 5);
  for (const Case& c : {
           Case{{ApartmentScene, Pizza, PostOffice, Farm}, {4, 5, 3, 6}},
           Case{{Pizza, Farm, Pizza}, {5, 6, 5}},
           Case{{Vet, Morvelle, Vambra, FerrisWheel, PostOffice, ApartmentScene, TownScene}, {5, 4, 3, 2, 1, 0, 6}},
           Case{{UNDEFINED, Pizza, UNDEFINED}, {-1, 5, -1}},
           Case{tenGames, full},
       }) {
    PurchasedBuildings street;
    std::vector<int> slots;
    for (BuildingName b : c.added) slots.push_back(street.Add(b));
    EXPECT_EQ(slots, c.slots);
  }

  // With the right side full, CarRace gets no slot, yet the left side still takes ApartmentScene
  // at 4. That makes 11 buildings, from slot 4 to slot 14.
  PurchasedBuildings street;
  for (BuildingName b : tenGames) street.Add(b);
  EXPECT_EQ(street.Add(CarRace), -1);  // the first run already reaches the last slot
  EXPECT_EQ(street.Add(ApartmentScene), 4);
  EXPECT_EQ(street.PurchasedBuildingsCount(), 11);
  EXPECT_EQ(street.FirstPurchasedBuildingIndex(), 4);
  EXPECT_EQ(street.LastPurchasedBuildingIndex(), 14);

  // The last slot of the first run, not of the street.
  PurchasedBuildings gappy;
  gappy.buildings[2] = Pizza;
  gappy.buildings[3] = Farm;
  gappy.buildings[9] = Vet;
  EXPECT_EQ(gappy.LastPurchasedBuildingIndex(), 3);
  // The next building to the right goes straight after the first run, here slots 2 and 3. It gets
  // 4, and the separate building in slot 9 does not matter.
  EXPECT_EQ(gappy.Add(Garage), 4);
  gappy.buildings[0] = Soccer;
  // Growing to the left means the slot before the first occupied one. With slot 0 taken there is
  // none, even though slot 1 is free.
  EXPECT_EQ(gappy.Add(Morvelle), -1);  // no slot left of slot 0
}

using BuildingsRecord = RecordsTest;

TEST_F(BuildingsRecord, DictionariesAreKeyedByBuildingNames) {
  BuildingData data;
  EXPECT_EQ(ToText(data), R"({"buildingRewards":{},"buildings":{}})");
  data.CreateBuildinReward(BuildingName::Pizza);
  // Creating the same reward list again leaves one entry under the key.
  data.CreateBuildinReward(BuildingName::Pizza);
  EXPECT_EQ(ToText(data), R"({"buildingRewards":{"Pizza":[]},"buildings":{}})");

  // Asking for a missing reward gives an empty list without adding the key, so reading never
  // changes what is stored.
  EXPECT_TRUE(data.GetReward(BuildingName::Farm).empty());
  EXPECT_FALSE(data.buildingRewards.Contains(BuildingName::Farm));
  data.SetBuildinReward(BuildingName::Farm, "hay");
  data.SaveNewBuilding(BuildingName::Vet, Building{BuildingState::Closed, *engine::DateTime::Parse("2027-02-01T10:00:00+01:00"), true});
  // Saving a building under a key that exists replaces it: after the round trip below Vet is Open,
  // not Closed.
  data.SaveNewBuilding(BuildingName::Vet, Building{BuildingState::Open, {}, false});
  EXPECT_EQ(data.buildings.size(), 1u);

  BuildingData read;
  ReadText(ToText(data), read);
  EXPECT_EQ(read.GetReward(BuildingName::Farm), std::vector<std::string>{"hay"});
  EXPECT_EQ(*read.buildings.Find(BuildingName::Vet), (Building{BuildingState::Open, {}, false}));
  EXPECT_EQ(ToText(read), ToText(data));

  BuildingData byNumber;
  // A key may also be the building's number, so "5" is read as Pizza. A name that matches no
  // building is refused.
  ReadText(R"({"buildings":{"5":{"state":1}}})", byNumber);
  EXPECT_EQ(byNumber.buildings.Find(BuildingName::Pizza)->state, BuildingState::Closed);
  EXPECT_THROW(ReadText(R"({"buildings":{"Bakery":{}}})", byNumber), RecordTextError);
}

TEST(CarsRecord, EachCarTypeKeepsOneEntryOfParts) {
  CarsData cars;
  CarData red{CarType::Car2, {}};
  red.SavePart(PartType::Wheel, "wheel_star");
  red.SavePart(PartType::Siren, "siren_blue");
  // Saving a second wheel replaces the first one in its place, so Wheel still comes before Siren
  // in the stored order.
  red.SavePart(PartType::Wheel, "wheel_flower");
  EXPECT_EQ(red.customizePartsData,
            (std::vector<CustomizePartData>{{PartType::Wheel, "wheel_flower"}, {PartType::Siren, "siren_blue"}}));

  cars.SaveCarData(red);
  cars.SaveCarData(CarData{CarType::Car2, {}});  // an existing entry is not replaced
  EXPECT_EQ(cars.GetCarData(CarType::Car2), red);
  // For a car without an entry GetCarData hands back one of the asked type, but does not store it,
  // as the next line shows.
  EXPECT_EQ(cars.GetCarData(CarType::Car4).carType, CarType::Car4);
  EXPECT_FALSE(cars.HasCarData(CarType::Car4));
  // Cars and parts are stored by their numbers, unlike the building dictionaries, which use names.
  // Renumbering these enums would change the meaning of stored records.
  EXPECT_EQ(ToText(cars), R"({"carsData":[{"carType":1,"customizePartsData":[{"partType":4,"partId":"wheel_flower"},)"
                          R"({"partType":6,"partId":"siren_blue"}]}]})");
  cars.DeleteCarData(CarType::Car2);
  EXPECT_FALSE(cars.HasCarData(CarType::Car2));
}

}  // namespace
}  // namespace foundation
