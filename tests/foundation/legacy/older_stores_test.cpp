/*
 * Covers older player records kept in preference keys of their own, together with an older car
 * placer and a demo walker. Energy and coins are on disk as soon as the call returns, while
 * records written through GamePreferenceKeys wait for the end of the tick. OnDisk() tells the two
 * apart by opening a second store on the same folder. SetUp() already starts a run, so the tests
 * can use the preferences at once.
 */
#include <gtest/gtest.h>

#include "../config/config_world.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/storage/prefs.h"
#include "foundation/legacy/creators.h"
#include "foundation/legacy/demo.h"
#include "foundation/legacy/game_preference_keys.h"
#include "foundation/legacy/player_database.h"

namespace foundation {
namespace {

using C = CharactersName;

class OlderStoresTest : public testing::ConfigWorld {
 protected:
  void SetUp() override {
    ConfigWorld::SetUp();
    Run();
  }
  /// What a fresh look at the disk finds, without this run's memory.
  int OnDisk(const char* key) { return engine::PreferenceStore(folder.path()).GetInt(key, -999); }
};

TEST_F(OlderStoresTest, EnergyStaysAtMostFullAndMayGoBelowZero) {
  struct Case {
    const char* what;
    int start;
    bool add;
    int amount;
    int result;
  };
  // Adding stops at the full 100, so 95 + 10 gives 100, but there is no floor: 20 - 30 gives -10,
  // and adding 5 to -10 gives -5.
  const Case cases[] = {
      {"add past full", 95, true, 10, 100},
      {"add at full", 100, true, 10, 100},
      {"add below full", 40, true, 10, 50},
      {"subtract below zero", 20, false, 30, -10},
      {"subtract from below zero", -10, false, 5, -15},
      {"add to below zero", -10, true, 5, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written directly under the friend's name, which lets a row start below zero and the overflow
    // case below start far above full.
    engine::Prefs::SetInt("Dunmo", c.start);
    int result = c.add ? PlayerDatabase::AddEnergy(C::Dunmo, c.amount) : PlayerDatabase::SubstractEnergy(C::Dunmo, c.amount);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(PlayerDatabase::GetCharacterEnergy(C::Dunmo), c.result);
    // No tick has run, so this proves that the change is saved at once; -999 would mean that the
    // key is not on disk.
    EXPECT_EQ(OnDisk("Dunmo"), c.result);
  }
  engine::Prefs::SetInt("Dunmo", 2147483600);
  // Taking away -100 would give 2147483700, past the largest int, so the result stops at
  // 2147483647. It is not cut to 100 either: this way round the cap at full does not apply.
  EXPECT_EQ(PlayerDatabase::SubstractEnergy(C::Dunmo, -100), 2147483647);  // no wrap-around
}

TEST_F(OlderStoresTest, AFriendIsUnlockedOnceItsEnergyIsWritten) {
  EXPECT_FALSE(PlayerDatabase::IsCharacterUnlocked(C::Torvik));
  // A locked friend reads as 0, like one whose stored energy is 0, so the energy cannot tell
  // whether a friend is unlocked.
  EXPECT_EQ(PlayerDatabase::GetCharacterEnergy(C::Torvik), 0);
  PlayerDatabase::UnlockCharacter(C::Torvik);
  EXPECT_TRUE(PlayerDatabase::IsCharacterUnlocked(C::Torvik));
  EXPECT_EQ(PlayerDatabase::GetCharacterEnergy(C::Torvik), 100);
  EXPECT_EQ(OnDisk("Torvik"), 100);
  EXPECT_FALSE(PlayerDatabase::IsCharacterUnlocked(C::Jelvy));

  // 42 is no known friend: adding energy answers 0, and nothing may be left behind under an empty
  // key.
  EXPECT_FALSE(PlayerDatabase::IsCharacterUnlocked(C(42)));
  EXPECT_EQ(PlayerDatabase::AddEnergy(C(42), 10), 0);
  EXPECT_FALSE(engine::Prefs::HasKey(""));
}

TEST_F(OlderStoresTest, TheOlderPurseIsItsOwn) {
  EXPECT_EQ(PlayerDatabase::Coins(), 0);
  // This record has coins too. Its 10000 must not show up in Coins(), and setting 35 there must
  // not alter it.
  engine::Prefs::SetString("UserSaver", R"({"coins":10000})");
  PlayerDatabase::Coins(35);
  EXPECT_EQ(PlayerDatabase::Coins(), 35);
  EXPECT_EQ(OnDisk("Coins"), 35);
  EXPECT_EQ(engine::Prefs::GetString("UserSaver"), R"({"coins":10000})");
}

TEST_F(OlderStoresTest, RecordKeysReadAndWriteTheirTexts) {
  // Without an argument these calls read, and with one they write. Before the first write a text
  // reads as empty and the building number as -1.
  EXPECT_EQ(GamePreferenceKeys::UserSaver(), "");
  EXPECT_EQ(GamePreferenceKeys::LastBuildingName(), -1);
  GamePreferenceKeys::ScoreSaver(R"({"buildingScoresDatas":[]})");
  GamePreferenceKeys::CharacterNeedsSaver("{}");
  GamePreferenceKeys::LastBuildingName(11);
  EXPECT_EQ(engine::Prefs::GetString("ScoreSaver"), R"({"buildingScoresDatas":[]})");
  EXPECT_EQ(GamePreferenceKeys::CharacterNeedsSaver(), "{}");
  EXPECT_EQ(engine::Prefs::GetInt("LastBuildingName"), 11);
  EXPECT_EQ(OnDisk("LastBuildingName"), -999);  // written at the tick's end, not at once
}

TEST_F(OlderStoresTest, TheOlderCarPlacerDrivesAwayFromItsStartPoint) {
  // The pairs are crossed: a car from the left starts at X1 = -12 with Y2 = -4 and direction 1,
  // one from the right at X2 = 12 with Y1 = -3 and direction -1.
  Creators& placer = engine->activeScene().Create("Creators").Add<Creators>(Creators::Settings{
      .carPositionY1 = -3.0f, .carPositionY2 = -4.0f, .carPositionX1 = -12.0f, .carPositionX2 = 12.0f});
  int fromLeft = 0;
  for (int i = 0; i < 200; ++i) {
    placer.FindPosition();
    if (placer.carPositionX < 0) {
      ++fromLeft;
      EXPECT_EQ(placer.carDirection, 1.0f);
      EXPECT_EQ(placer.carPositionY, -4.0f);
    } else {
      EXPECT_EQ(placer.carPositionX, 12.0f);
      EXPECT_EQ(placer.carDirection, -1.0f);
      EXPECT_EQ(placer.carPositionY, -3.0f);
    }
  }
  // Even odds give about 100 of 200 from the left with a spread of about 7, so these bounds leave
  // room for chance but catch a placer that favours one side.
  EXPECT_GT(fromLeft, 60);
  EXPECT_LT(fromLeft, 140);
}

TEST_F(OlderStoresTest, TheOlderDemoWalksOneOfItsCharacters) {
  Run();
  engine->AddSystem<engine::AnimationSystem>(PUDDLEWICK_SOURCE_DIR "/assets/rigs");
  engine::Object& demo = engine->activeScene().Create("Demo");
  demo.Add<Demo>(Demo::Settings{.characters = {"tibbet", "dunmo"}});
  engine->Tick();
  engine::Object* walker = demo.Find("Armature");
  ASSERT_NE(walker, nullptr);
  std::string character = walker->Get<engine::Rig>()->character();
  // Either listed character may have been picked, so both names pass, but the clip must be "walk"
  // in both cases.
  EXPECT_TRUE(character == "tibbet" || character == "dunmo") << character;
  EXPECT_EQ(walker->Get<engine::Armature>()->clip(), "walk");
}

}  // namespace
}  // namespace foundation
