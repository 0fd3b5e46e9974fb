/*
 * Checks a preference store kept in an SQLite file: typed reads, one transaction per tick,
 * recovery from a damaged file and behaviour when writes are refused. Tests write through a
 * PreferenceStore, cause a commit with Save or by ticking an Engine that holds a PreferenceSystem,
 * and then mostly read the file back through a separate read-only connection, so the result
 * checked is the one on disk and not the one in the store's memory. Logged errors gather in a list
 * shared by the process, and taking them empties it, so a test takes them first when it wants to
 * judge only the next step.
 */
#include "engine/storage/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

/// What another program reading prefs.db would find: key -> "type:value".
std::map<std::string, std::string> ReadStoreFile(const std::filesystem::path& file) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, so it is closed here too. The
    // caller then gets an empty map, the same answer as for a store without rows.
    sqlite3_close(db);
    return out;
  }
  sqlite3_stmt* st = nullptr;
  // typeof reports how SQLite stored the value, so an integer 13 comes out as "integer:13" and a
  // text "13" would not match it. If the table does not exist, the prepare fails and the map stays
  // empty.
  if (sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      // SQLite owns the returned text and may free it at the next step, so it is copied into a
      // string at once.
      auto col = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i))); };
      out[col(0)] = col(1) + ":" + col(2);
    }
  }
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one. Finalizing the null left by a failed prepare does nothing.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

bool HasErrorContaining(const std::vector<std::string>& errors, std::string_view text) {
  for (const auto& e : errors) {
    if (e.find(text) != std::string::npos) return true;
  }
  return false;
}

/// Runs game code in the tick's Tick and LateTick callbacks.
class Probe : public Component {
 public:
  // An empty function is skipped, so a test can silence either phase by assigning nullptr.
  std::function<void()> onTick, onLateTick;

 private:
  void Tick() override {
    if (onTick) onTick();
  }
  void LateTick() override {
    if (onLateTick) onLateTick();
  }
};

struct PrefsTest : ::testing::Test {
  // Drops errors left by earlier tests in the same process; otherwise the checks for an empty log
  // or for exactly one error would count them.
  PrefsTest() { log::TakeErrors(); }
  TempFolder dir;
  // Must stay declared after dir, since members are initialised in order and this one is built
  // from it.
  std::filesystem::path file = dir / PreferenceStore::kFileName;
};

TEST_F(PrefsTest, WritesOfATickLandInOneTransactionAtTheCommitPhase) {
  Engine engine;
  auto& prefs = engine.AddSystem<PreferenceSystem>(dir.path()).store();
  Probe* probe = nullptr;
  // The builder sets probe when the scene is started, so the pointer may be used only after Start.
  engine.RegisterScene("Main", [&](Scene& s) { probe = &s.Create("probe").Add<Probe>(); });
  engine.Start("Main");

  std::map<std::string, std::string> seenBeforeCommit;
  probe->onTick = [&] {
    prefs.SetInt("coins", 12);
    prefs.SetFloat("volume", 0.5f);
    Prefs::SetString("name", "Ida");  // the same store, reached from anywhere
    prefs.SetInt("coins", 13);  // the later write of a tick wins
  };
  probe->onLateTick = [&] {
    EXPECT_EQ(prefs.GetInt("coins"), 13);  // reads see writes at once
    // Reads through a second connection in the middle of the tick. An empty map here shows that
    // the Tick writes, already visible through the store, are not yet committed.
    seenBeforeCommit = ReadStoreFile(file);
  };
  // Commits are counted from here, so any made while the engine started do not matter.
  uint64_t before = prefs.commits();
  engine.Tick();

  EXPECT_TRUE(seenBeforeCommit.empty());
  EXPECT_EQ(prefs.commits(), before + 1);
  // Four writes to three keys leave three rows. 0.5 is exact in binary, so widening the float to a
  // double adds no stray digits to the text.
  std::map<std::string, std::string> expected{{"coins", "integer:13"}, {"name", "text:Ida"}, {"volume", "real:0.5"}};
  EXPECT_EQ(ReadStoreFile(file), expected);

  // A tick without writes makes no transaction; a write left before a crash never reaches the disk.
  probe->onTick = probe->onLateTick = nullptr;
  engine.Tick();
  EXPECT_EQ(prefs.commits(), before + 1);
  prefs.SetInt("unsaved", 1);
  PreferenceStore reopened(dir.path());  // the first store is still open, as after a crash
  EXPECT_EQ(reopened.GetInt("coins"), 13);
  EXPECT_FLOAT_EQ(reopened.GetFloat("volume"), 0.5f);
  EXPECT_EQ(reopened.GetString("name"), "Ida");
  EXPECT_FALSE(reopened.HasKey("unsaved"));
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(PrefsTest, StoreIsInWriteAheadLogMode) {
  // Has to come first: a read-only open does not create a missing file.
  PreferenceStore prefs(dir.path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // Write-ahead mode is recorded in the database file itself, so a connection that never set it
  // still reports it.
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST_F(PrefsTest, GettersAnswerOnlyKeysOfTheirOwnType) {
  PreferenceStore prefs(dir.path());
  prefs.SetInt("i", 3);
  prefs.SetFloat("f", 2.5f);
  prefs.SetString("s", "text");
  // The fallbacks (-1, -1.0f, "-") differ from the stored values, so getting one back proves the
  // key was refused. For "f", GetInt must give -1 and not 2.5 cut down to 2.
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  for (const Case& c : {Case{"i", 3, -1.0f, "-"}, Case{"f", -1, 2.5f, "-"}, Case{"s", -1, -1.0f, "text"},
                        Case{"missing", -1, -1.0f, "-"}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt);
    EXPECT_FLOAT_EQ(prefs.GetFloat(c.key, -1.0f), c.asFloat);
    EXPECT_EQ(prefs.GetString(c.key, "-"), c.asString);
    EXPECT_EQ(prefs.HasKey(c.key), std::string(c.key) != "missing");
  }
  // The last write decides the type, also on disk.
  prefs.SetString("i", "now text");
  // The fallback comes back rather than the earlier 3, so the string replaced the integer instead
  // of standing beside it.
  EXPECT_EQ(prefs.GetInt("i", -1), -1);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(ReadStoreFile(file)["i"], "text:now text");
}

TEST_F(PrefsTest, DeletionsCommitInOrderWithTheWritesAroundThem) {
  {
    PreferenceStore prefs(dir.path());
    prefs.SetInt("old", 1);
    prefs.SetInt("kept", 2);
    ASSERT_TRUE(prefs.Save());
    // Order matters within this one commit. The deletion must clear "old" and "kept", both already
    // on disk, before "new" is written; applied last, it would take "new" with it. "gone" is
    // written and then deleted, so it must leave no row.
    prefs.DeleteAll();
    prefs.SetInt("new", 3);
    prefs.SetInt("gone", 4);
    prefs.DeleteKey("gone");
    EXPECT_FALSE(prefs.HasKey("old"));
    ASSERT_TRUE(prefs.Save());
  }
  std::map<std::string, std::string> expected{{"new", "integer:3"}};
  EXPECT_EQ(ReadStoreFile(file), expected);
}

/// A database whose index no longer matches its table: it opens, but fails its integrity check.
std::string StoreWithABadIndex(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // The index is built over value and so holds 1, 2, 3. Rewriting only its stored definition does
  // not rebuild it, so the next connection expects the keys a, b, c there and the integrity check
  // finds entries that do not match.
  sqlite3_exec(db,
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
               "CREATE INDEX byvalue ON prefs(value);"
               "INSERT INTO prefs VALUES('a', 3), ('b', 2), ('c', 1);"
               "PRAGMA writable_schema=ON;"
               "UPDATE sqlite_schema SET sql='CREATE INDEX byvalue ON prefs(key)' WHERE name='byvalue';",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return testing::ReadAll(file);
}

TEST_F(PrefsTest, DamagedStoreIsMovedAsideAndAFreshOneMade) {
  // A real store cut short, one that fails its integrity check, and a file that is no database at all.
  std::string badIndex = StoreWithABadIndex(dir / "bad-index.db");
  std::string realStore;
  {
    PreferenceStore prefs(dir.path());
    // 400 values of 100 characters take at least 40,000 bytes, so the data spreads over many
    // pages.
    for (int i = 0; i < 400; ++i) prefs.SetString(fmt::format("key{}", i), std::string(100, 'x'));
    ASSERT_TRUE(prefs.Save());
  }
  // Read only after the store has closed: in write-ahead mode commits can sit in a side file until
  // the last connection closes and copies them into the main one.
  realStore = testing::ReadAll(file);
  // Guarantees that the half kept below is over 4096 bytes, so the file header survives and the
  // damage lies in the missing pages.
  ASSERT_GT(realStore.size(), 8192u);
  std::string garbage;
  // Gives the same bytes on each run (0, 37, 74, ...), and they do not begin with SQLite's header
  // text.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>(i * 37 % 251);

  for (const std::string& damaged : {realStore.substr(0, realStore.size() / 2), badIndex, garbage}) {
    SCOPED_TRACE(damaged.size());
    // Also clears side files and the copy set aside in the previous round, so that exactly one
    // such copy can be expected below.
    for (auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry.path());
    testing::WriteAll(file, damaged);
    log::TakeErrors();

    PreferenceStore prefs(dir.path());
    EXPECT_TRUE(HasErrorContaining(log::TakeErrors(), "damaged"));
    std::vector<std::filesystem::path> aside;
    // The name goes on after "damaged-", so the file is searched for by its prefix.
    for (auto& entry : std::filesystem::directory_iterator(dir.path())) {
      if (entry.path().filename().string().starts_with("prefs.db.damaged-")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(testing::ReadAll(aside[0]), damaged);

    EXPECT_FALSE(prefs.HasKey("key1"));
    prefs.SetInt("fresh", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadStoreFile(file)["fresh"], "integer:1");
    // Compared again after a save, to show that the fresh store does not write into the file set
    // aside.
    EXPECT_EQ(testing::ReadAll(aside[0]), damaged);
  }
}

TEST_F(PrefsTest, FullDiskLogsOneErrorKeepsTheValuesAndALaterCommitLandsThem) {
  Engine engine;
  auto& prefs = engine.AddSystem<PreferenceSystem>(dir.path()).store();
  prefs.SetInt("level", 4);
  engine.Tick();
  ASSERT_FALSE(prefs.dirty());

  // The 256 KiB drawing cannot fit in a file held to 64 KiB, so each attempt to commit it fails
  // until the limit is lifted.
  testing::FileSizeLimit full(64 * 1024);
  std::string drawing(256 * 1024, 'd');
  prefs.SetString("drawing", drawing);
  prefs.SetInt("level", 5);
  engine.RunTicks(3 * 60);  // play goes on through several retries
  auto errors = log::TakeErrors();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(HasErrorContaining(errors, "cannot save"));
  EXPECT_TRUE(prefs.failing());
  EXPECT_EQ(prefs.GetInt("level"), 5);
  EXPECT_EQ(prefs.GetString("drawing"), drawing);
  // Level 5 would fit by itself, but it shares a transaction with the drawing, so the failure
  // takes both back and the disk keeps 4.
  EXPECT_EQ(ReadStoreFile(file)["level"], "integer:4");

  full.Lift();
  // Nothing calls Save here: one of the store's own retries has to fall within these 61 ticks.
  engine.RunTicks(61);
  EXPECT_FALSE(prefs.failing());
  EXPECT_FALSE(prefs.dirty());
  PreferenceStore reopened(dir.path());
  EXPECT_EQ(reopened.GetInt("level"), 5);
  EXPECT_EQ(reopened.GetString("drawing"), drawing);
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(PrefsTest, UnwritableFolderLeavesAStoreInMemoryThatSavesOnceTheFolderCanBeUsed) {
  // A file where the data folder should be refuses every write, also for root.
  auto folder = dir / "data";
  testing::WriteAll(folder, "in the way");
  PreferenceStore prefs(folder);
  EXPECT_TRUE(HasErrorContaining(log::TakeErrors(), "cannot open"));
  prefs.SetInt("stars", 3);
  EXPECT_EQ(prefs.GetInt("stars"), 3);
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(testing::ReadAll(folder), "in the way");

  std::filesystem::remove(folder);
  // The same store object recovers. Nothing in the test makes the folder again after removing the
  // file, so Save has to create it and open the database there.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(ReadStoreFile(folder / PreferenceStore::kFileName)["stars"], "integer:3");
}

}  // namespace
}  // namespace engine
