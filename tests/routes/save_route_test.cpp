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
#include "../engine/storage/temp_folder.h"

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

/// The store's files with their bytes, read as plain files (which a full disk allows).
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    // The shared-memory index beside the log is scratch space every reader updates; it holds no data.
    if (entry.is_regular_file() && name.starts_with(engine::PreferenceStore::kFileName) && !name.ends_with("-shm")) {
      files[name] = engine::testing::ReadAll(entry.path());
    }
  }
  return files;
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

// The disk fills up in the middle of play, then has room again: the game plays on, says so once in
// the log, leaves the stored file as the last good save had it, and saves once it can.
TEST(SaveRoute, AFullDiskInPlayLeavesTheLastSaveWholeAndPlayGoesOn) {
  auto dir = Fresh("save-full-disk");
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins":4321,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}]})");
    prefs.SetInt("rc_characters_count", 1);
    prefs.Save();
  }
  engine::RunOptions options = routes::Options(dir);
  options.scene = "TownScene";
  engine::Playtest p(options, app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  ASSERT_EQ(p.Wait(2.0).scene, "TownScene");
  p.Run(engine::playtest::Pause{});
  p.Run(engine::playtest::Resume{});
  ASSERT_TRUE(ReadStore(dir).count("UserSaver"));
  const auto bytes = FolderBytes(dir);

  std::vector<std::string> whileFull;
  {
    engine::testing::FileSizeLimit full(1);
    // The child goes on: drags along the street, taps a building and closes its popup, the game
    // is sent away and brought back (each of which saves).
    for (int round = 0; round < 3; ++round) {
      for (const auto& a : {p.Drag(900, 400, 300, 420, 0.4), p.Wait(1.0), p.Tap(640, 380), p.Wait(1.0), p.Tap(640, 380),
                            p.Run(engine::playtest::Pause{}), p.Run(engine::playtest::Resume{}), p.Wait(1.0)}) {
        whileFull.insert(whileFull.end(), a.errors.begin(), a.errors.end());
      }
    }
    EXPECT_EQ(p.Wait(0.5).scene.empty(), false);
    EXPECT_EQ(FolderBytes(dir), bytes) << "the stored files changed while nothing could be written";
  }
  size_t cannotSave = 0;
  for (const auto& e : whileFull) {
    if (e.find("cannot save") != std::string::npos) ++cannotSave;
    EXPECT_EQ(e.find("exception"), std::string::npos) << e;
  }
  EXPECT_EQ(cannotSave, 1u) << "one line says the disk is full, not one a save";

  // Room again: the next pause lands everything, readable.
  auto after = p.Run(engine::playtest::Pause{});
  p.Run(engine::playtest::Resume{});
  p.Wait(1.5);
  auto stored = ReadStore(dir);
  for (const auto& key : kRecords) {
    ASSERT_TRUE(stored.count(key)) << key;
    EXPECT_TRUE(json::accept(stored[key])) << key;
  }
  EXPECT_EQ(json::parse(stored["UserSaver"])["characters"].size(), 1u);
  p.Quit();
  std::filesystem::remove_all(dir);
}

// A data folder the game may read but not write (a parent's setting, a full card mounted read-only):
// the game starts and plays from what it reads, says so in the log, and leaves the folder as it was.
TEST(SaveRoute, AReadOnlyDataFolderStillStartsAndPlays) {
  auto dir = Fresh("save-read-only");
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins":4321,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}]})");
    prefs.SetInt("rc_characters_count", 1);
    prefs.Save();
  }
  const auto before = ReadStore(dir);
  const auto bytes = FolderBytes(dir);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                        std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                        std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  std::filesystem::permissions(dir / engine::PreferenceStore::kFileName,
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                   std::filesystem::perms::others_read);
  const std::string game = PUDDLEWICK_BUILD_DIR "/puddlewick";
  auto logFile = std::filesystem::temp_directory_path() / ("puddlewick-read-only-" + std::to_string(::getpid()) + ".log");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FILE* log = std::fopen(logFile.c_str(), "w");
    if (log) {
      ::dup2(fileno(log), STDOUT_FILENO);
      ::dup2(fileno(log), STDERR_FILENO);
    }
    // Permissions do not hold for the superuser: play as nobody then.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(126);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("HOME", "/tmp", 1);
    execl(game.c_str(), game.c_str(), "--data-dir", dir.c_str(), "--size", "640x360", static_cast<char*>(nullptr));
    _exit(127);
  }
  // On until the game has said it cannot write and has its first scene up, or has ended.
  int status = 0;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    ended = waitpid(child, &status, WNOHANG) == child;
    std::string soFar = engine::testing::ReadAll(logFile);
    bool playing = soFar.find("cannot") != std::string::npos && soFar.find("OnSceneLoaded") != std::string::npos;
    if (ended || playing || std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (ended && WIFEXITED(status) && WEXITSTATUS(status) >= 126) {
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir);
    GTEST_SKIP() << "the game cannot be started as another user from this checkout";
  }
  EXPECT_FALSE(ended) << "the game ended by itself, status " << status;
  if (!ended) {
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
  }
  std::string log = engine::testing::ReadAll(logFile);
  std::filesystem::remove(logFile);
  EXPECT_NE(log.find("cannot"), std::string::npos) << log;
  EXPECT_EQ(log.find("exception"), std::string::npos) << log;
  EXPECT_EQ(FolderBytes(dir), bytes) << "the folder was written";
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadStore(dir), before);
  std::filesystem::remove_all(dir);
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

namespace {

// How a stored text can be damaged: cut short by a lost write, emptied, or overwritten with JSON
// of the wrong shape.
enum class Damage { CutShort, Emptied, List, Null, Number };

std::string Damaged(const std::string& text, Damage d) {
  switch (d) {
    case Damage::CutShort: return text.substr(0, text.size() / 2);
    case Damage::Emptied: return "";
    case Damage::List: return "[]";
    case Damage::Null: return "null";
    case Damage::Number: return "42";
  }
  return text;
}

const char* NameOf(Damage d) {
  switch (d) {
    case Damage::CutShort: return "CutShort";
    case Damage::Emptied: return "Emptied";
    case Damage::List: return "List";
    case Damage::Null: return "Null";
    case Damage::Number: return "Number";
  }
  return "";
}

struct DamageCase {
  std::string key;
  Damage damage;
};

const std::vector<std::string> kStoredTexts = {"UserSaver",        "BuildingsSaver",      "CarsSaver",
                                               "RewardsSaver",     "ScoreSaver",          "InteractionSaver",
                                               "CharacterNeedsSaver", "Settings",         "game_config"};

std::vector<DamageCase> AllDamage() {
  std::vector<DamageCase> cases;
  for (const auto& key : kStoredTexts) {
    for (Damage d : {Damage::CutShort, Damage::Emptied, Damage::List, Damage::Null, Damage::Number}) cases.push_back({key, d});
  }
  return cases;
}

// A folder as a child's game leaves it after a first day: one friend, some coins, a car part.
std::filesystem::path PlayedFolder(const std::string& name, std::string& firstScene) {
  auto dir = Fresh(name);
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins":4321,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}]})");
    prefs.SetString("CarsSaver", R"({"carsData":[{"carType":1,"customizePartsData":[{"partType":4,"partId":"wheel_star"}]}]})");
    prefs.SetInt("rc_characters_count", 1);
    prefs.Save();
  }
  engine::Playtest p(routes::Options(dir), app::Game());
  std::vector<std::string> errors;
  firstScene = PlayToFirstScene(p, errors);
  p.Quit();
  return dir;
}

class DamagedRecord : public ::testing::TestWithParam<DamageCase> {};

// One damaged text: the game starts to the same scene, the text is back to a default that reads and
// the damaged one is kept aside, and nothing else in the store changes.
TEST_P(DamagedRecord, IsReplacedAndKeptAsideAndNothingElseIsTouched) {
  const DamageCase& c = GetParam();
  std::string expectedScene;
  auto dir = PlayedFolder(std::string("damage-") + c.key + "-" + NameOf(c.damage), expectedScene);
  ASSERT_FALSE(expectedScene.empty());
  auto before = ReadStore(dir);
  ASSERT_TRUE(before.count(c.key)) << c.key;
  const std::string bad = Damaged(before[c.key], c.damage);
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString(c.key, bad);
    prefs.Save();
  }
  std::vector<std::string> errors;
  {
    engine::Playtest p(routes::Options(dir), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    std::string scene = PlayToFirstScene(p, errors);
    if (c.key == "UserSaver") {
      EXPECT_FALSE(scene.empty()) << "the game still starts";
    } else {
      EXPECT_EQ(scene, expectedScene);
    }
    p.Quit();
  }
  auto after = ReadStore(dir);
  ASSERT_TRUE(after.count(c.key)) << c.key;
  EXPECT_TRUE(json::accept(after[c.key])) << c.key << " holds " << after[c.key];
  EXPECT_TRUE(json::parse(after[c.key]).is_object()) << c.key << " holds " << after[c.key];
  bool kept = false;
  for (const auto& [key, value] : after) {
    if (key.rfind(c.key + ".damaged", 0) == 0 && value == bad) kept = true;
  }
  // An emptied text leaves nothing to keep; it reads as no text, as on a first start.
  if (c.damage != Damage::Emptied) {
    EXPECT_TRUE(kept) << "the damaged " << c.key << " is kept aside";
  }
  for (const auto& key : kStoredTexts) {
    if (key == c.key || !before.count(key)) continue;
    // The needs change with every minute played.
    if (key == "CharacterNeedsSaver") continue;
    EXPECT_TRUE(after[key] == before[key]) << key << " was touched when " << c.key << " was damaged";
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryText, DamagedRecord, ::testing::ValuesIn(AllDamage()),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                           return info.param.key + "_" + NameOf(info.param.damage);
                         });

}  // namespace
