// Nothing the child has done is lost: the records are made on the first start, written when the game
// is paused or closed, survive the game being killed at any moment, and a damaged one is set aside.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using nlohmann::json;
using routes::Fresh;

const std::vector<std::string> kRecords = {"UserSaver",  "BuildingsSaver",   "CarsSaver",          "RewardsSaver",
                                           "ScoreSaver", "InteractionSaver", "CharacterNeedsSaver"};

/// Every key and text in the store of `dir`, read straight from the file as another program would.
std::map<std::string, std::string> ReadStore(const std::filesystem::path& dir) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((dir / engine::PreferenceStore::kFileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(st, 1);
      rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = text ? reinterpret_cast<const char*>(text) : "";
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

/// Plays through the logo and the bar into the first playable scene; collects engine errors.
std::string PlayToFirstScene(engine::Playtest& p, std::vector<std::string>& errors) {
  for (double t = 0; t < 30.0; t += 0.5) {
    auto a = p.Wait(0.5);
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    if (a.scene != "SplashScene" && a.scene != "Boot" && !a.scene.empty() && t > 1.0) return a.scene;
  }
  return {};
}

TEST(SaveRoute, AFreshFolderHoldsEverySevenRecordWithItsDefaults) {
  auto dir = Fresh("save-fresh");
  std::vector<std::string> errors;
  {
    engine::Playtest p(routes::Options(dir), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    EXPECT_EQ(PlayToFirstScene(p, errors), "ApartmentScene");
    auto last = p.Quit();
    errors.insert(errors.end(), last.errors.begin(), last.errors.end());
  }
  for (const auto& e : errors) ADD_FAILURE() << e;
  auto store = ReadStore(dir);
  for (const auto& key : kRecords) {
    ASSERT_TRUE(store.count(key)) << key;
    EXPECT_TRUE(json::accept(store[key])) << key << ": " << store[key];
  }
  json user = json::parse(store["UserSaver"]);
  EXPECT_EQ(user["coins"], 10000);
  EXPECT_TRUE(user["characters"].empty());
  EXPECT_EQ(user["purchasedBuildings"]["buildings"], json(std::vector<int>(15, -1)));
  EXPECT_EQ(user["cars"], json({"zq_car_1", "zq_car_2", "zq_car_4", "zq_car_5"}));
  EXPECT_EQ(user["gameData"]["gameBuilding"], 13);
  EXPECT_EQ(user["gameData"]["gameCharacter"], 13);
  EXPECT_EQ(json::parse(store["BuildingsSaver"]), json::parse(R"({"buildingRewards":{},"buildings":{}})"));
  EXPECT_EQ(store["cars_version"], "2");
  EXPECT_EQ(store["launch_count"], "1");
}

// A record stored in a short form stays as it is until the game writes it in full, so the form
// shows which records a pause or a close wrote.
TEST(SaveRoute, PausingAndClosingWriteThePlayerBuildingsAndNeedsRecords) {
  for (std::string end : {"pause", "quit"}) {
    auto dir = Fresh("save-" + end);
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", R"({"coins":777})");
      for (const char* key : {"BuildingsSaver", "CarsSaver", "CharacterNeedsSaver", "ScoreSaver"}) prefs.SetString(key, "{}");
      prefs.Save();
    }
    {
      engine::Playtest p(routes::Options(dir), app::Game());
      ASSERT_TRUE(p.ok()) << p.error();
      std::vector<std::string> errors;
      PlayToFirstScene(p, errors);
      for (const auto& e : errors) ADD_FAILURE() << e;
      EXPECT_EQ(ReadStore(dir)["UserSaver"], R"({"coins":777})") << "nothing wrote the player record before the " << end;
      if (end == "pause") {
        p.Run("pause");
        p.Wait(3.0);
        auto stored = ReadStore(dir);
        EXPECT_NE(stored["UserSaver"], R"({"coins":777})");
        EXPECT_EQ(json::parse(stored["UserSaver"])["coins"], 777);
        EXPECT_NE(stored["BuildingsSaver"], "{}");
        EXPECT_NE(stored["CharacterNeedsSaver"], "{}");
        EXPECT_EQ(stored["CarsSaver"], "{}") << "a pause writes only the three records";
        EXPECT_EQ(stored["ScoreSaver"], "{}");
        p.Run("resume");
        p.Wait(1.0);
      }
      p.Quit();
    }
    auto stored = ReadStore(dir);
    EXPECT_EQ(json::parse(stored["UserSaver"])["coins"], 777) << end;
    EXPECT_NE(stored["BuildingsSaver"], "{}") << end;
    EXPECT_NE(stored["CharacterNeedsSaver"], "{}") << end;
    EXPECT_EQ(stored["CarsSaver"], "{}") << end;
  }
}

TEST(SaveRoute, ADamagedRecordOrConfigurationIsSetAsideAndTheRestKept) {
  auto dir = Fresh("save-damaged");
  const std::string cars = R"({"carsData":[{"carType":1,"customizePartsData":[{"partType":4,"partId":"wheel_star"}]}]})";
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins": 12, "characters": [)");
    prefs.SetString("CarsSaver", cars);
    prefs.SetString("game_config", "{FirstScene: TownScene");
    prefs.SetInt("rc_characters_count", 1);
    prefs.Save();
  }
  std::vector<std::string> errors;
  {
    engine::Playtest p(routes::Options(dir), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    EXPECT_EQ(PlayToFirstScene(p, errors), "ApartmentScene") << "the built-in configuration opens the apartment";
    p.Quit();
  }
  auto stored = ReadStore(dir);
  EXPECT_EQ(json::parse(stored["UserSaver"])["coins"], 10000) << "the damaged player record is replaced by its default";
  EXPECT_EQ(json::parse(stored["UserSaver"])["cars"].size(), 4u);
  EXPECT_EQ(json::parse(stored["CarsSaver"]), json::parse(cars)) << "the other records are untouched";
  bool userKept = false, configKept = false;
  for (const auto& [key, value] : stored) {
    if (key.rfind("UserSaver.damaged", 0) == 0 && value == R"({"coins": 12, "characters": [)") userKept = true;
    if (key.rfind("game_config.damaged", 0) == 0 && value == "{FirstScene: TownScene") configKept = true;
  }
  EXPECT_TRUE(userKept) << "the damaged player record is kept aside";
  EXPECT_TRUE(configKept) << "the damaged configuration is kept aside";
  EXPECT_TRUE(json::accept(stored["game_config"]));
  // The damage is reported once each; nothing else goes wrong.
  EXPECT_LE(errors.size(), 2u);
}

// The game killed outright at random moments of its first seconds, again and again, as a flat
// battery would: every record still reads, and what the child owned is still there.
TEST(SaveRoute, KilledAtAnyMomentEveryRecordStillReads) {
  auto dir = Fresh("save-killed");
  const std::string game = PUDDLEWICK_BUILD_DIR "/puddlewick";
  ASSERT_TRUE(std::filesystem::exists(game)) << game;
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins":4321,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}]})");
    prefs.SetInt("rc_characters_count", 1);
    prefs.Save();
  }
  std::mt19937 random(11);
  for (int round = 0; round < 12; ++round) {
    // Some records go missing between runs, so the next start writes them afresh while it may die.
    {
      engine::PreferenceStore prefs(dir);
      prefs.DeleteKey(kRecords[1 + round % 6]);
      prefs.Save();
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("ALSOFT_DRIVERS", "null", 1);
      execl(game.c_str(), game.c_str(), "--data-dir", dir.c_str(), "--size", "640x360", static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(150, 2500)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the game ended by itself, status " << status;

    auto stored = ReadStore(dir);
    ASSERT_TRUE(json::accept(stored["UserSaver"])) << "round " << round;
    json user = json::parse(stored["UserSaver"]);
    EXPECT_EQ(user["coins"], 4321) << "round " << round;
    ASSERT_EQ(user["characters"].size(), 1u) << "round " << round;
    for (const auto& key : kRecords) {
      if (stored.count(key)) {
        EXPECT_TRUE(json::accept(stored[key])) << "round " << round << " " << key;
      }
    }
  }
}

}  // namespace
