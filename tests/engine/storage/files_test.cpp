/*
 * Checks how the game's files are kept on disk: paths confined to the data folder, whole-file
 * writes, damaged records set aside, the choice of folder and the lock that gives it to one
 * instance. The tests work on real files in temporary folders and compare return values, logged
 * errors and what is left on disk. Reading the error log also empties it, so each check counts
 * only what was logged since the one before.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/instance_lock.h"
#include "engine/storage/prefs.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// The folder is declared first because the files are built from its path.
struct FilesTest : ::testing::Test {
  FilesTest() { log::TakeErrors(); }
  TempFolder dir;
  Files files{dir.path()};
};

TEST_F(FilesTest, PathsThatLeaveTheDataFolderAreRefused) {
  struct Case {
    std::string path;
    bool allowed;
  };
  // A path is judged by where it ends up, not by its text: "saves/../town.json" stays inside, one
  // more ".." leaves. The "-twin" path begins with the folder's own name, so comparing the start
  // of the text alone would let it in.
  std::vector<Case> cases{
      {"saves/town.json", true},
      {"saves/../town.json", true},
      {(dir / "inside.txt").string(), true},
      {"../outside.txt", false},
      {"saves/../../outside.txt", false},
      {"/etc/passwd", false},
      {(dir.path().parent_path() / "other/x").string(), false},
      {dir.path().string() + "-twin/x", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(files.WriteText(c.path, "x"), c.allowed);
    // A refusal logs an error and an allowed write logs none. Taking the errors here keeps one
    // case from counting in the next.
    EXPECT_EQ(log::TakeErrors().empty(), c.allowed);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "outside.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.path().string() + "-twin"));
}

TEST_F(FilesTest, WritesReplaceWholeFilesAndListingsShowOnlyRealFiles) {
  ASSERT_TRUE(files.WriteText("saves/b.json", "first"));
  ASSERT_TRUE(files.WriteText("saves/b.json", "second"));
  ASSERT_TRUE(files.WriteBytes("saves/a.json", std::vector<uint8_t>{0, 1, 255}));
  ASSERT_TRUE(files.WriteText("saves/notes.txt", "n"));
  ASSERT_TRUE(files.WriteText("saves/.hidden.json", "h"));

  EXPECT_EQ(files.ReadText("saves/b.json"), "second");
  EXPECT_EQ(files.ReadBytes("saves/a.json"), (std::vector<uint8_t>{0, 1, 255}));
  EXPECT_EQ(files.List("saves/*.json"), (std::vector<std::string>{"saves/a.json", "saves/b.json"}));
  // The question mark stands for one character, so a.json and b.json match. The hidden file is on
  // disk but in neither listing.
  EXPECT_EQ(files.List("saves/?.json").size(), 2u);
  // No temporary file is left behind by the atomic writes.
  size_t entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir / "saves")) ++entries;
  // The two records, the notes and the hidden file; writing b.json twice still leaves one entry.
  EXPECT_EQ(entries, 4u);

  EXPECT_FALSE(files.ReadText("saves/missing.json").has_value());
  EXPECT_TRUE(log::TakeErrors().empty());  // a missing file is no error
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
  ASSERT_TRUE(files.WriteText("town.json", "the old town"));
  {
    // The limit makes the 100000-byte write fail as on a full disk, and holds only for this block.
    testing::FileSizeLimit full(4096);
    EXPECT_FALSE(files.WriteText("town.json", std::string(100000, 'n')));
  }
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  EXPECT_EQ(files.ReadText("town.json"), "the old town");
  EXPECT_EQ(files.List("*"), (std::vector<std::string>{"town.json"}));
}

TEST_F(FilesTest, ReplaceDeleteAndFileFacts) {
  ASSERT_TRUE(files.WriteText("town.json", "old"));
  ASSERT_TRUE(files.WriteText("town.json.new", "new"));
  // The old file moves to the third name and the new one takes its place, so its first name is
  // gone afterwards.
  ASSERT_TRUE(files.Replace("town.json.new", "town.json", "town.json.bak"));
  EXPECT_EQ(files.ReadText("town.json"), "new");
  EXPECT_EQ(files.ReadText("town.json.bak"), "old");
  EXPECT_FALSE(files.Exists("town.json.new"));

  EXPECT_TRUE(files.Delete("town.json.bak"));
  // Deleting what is already gone returns false but logs no error.
  EXPECT_FALSE(files.Delete("town.json.bak"));
  EXPECT_TRUE(log::TakeErrors().empty());

  auto modified = files.ModificationTime("town.json");
  ASSERT_TRUE(modified.has_value());
  // File times come from the real system clock, so it is compared with that one, with a minute's
  // slack either way.
  auto now = MakeSystemClock()->Now();
  EXPECT_LT(std::abs(now.SecondsSince(*modified)), 60.0);
  EXPECT_EQ(files.Size("town.json"), 3u);
  EXPECT_GT(files.FreeSpace().value_or(0), 0u);
}

TEST_F(FilesTest, DamagedRecordsAreSetAsideAndNeverOverwritten) {
  ASSERT_TRUE(files.WriteText("town.json", "{broken"));
  auto first = files.SetAside("town.json");
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(first->starts_with("town.json.damaged-"));
  EXPECT_FALSE(files.Exists("town.json"));

  // A second damaged copy within the same second gets a name of its own.
  ASSERT_TRUE(files.WriteText("town.json", "{broken again"));
  auto second = files.SetAside("town.json");
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(*first, *second);
  EXPECT_EQ(files.ReadText(*first), "{broken");
  EXPECT_EQ(files.ReadText(*second), "{broken again");
}

TEST_F(FilesTest, TheGamesFilesAreThoseOfItsPreferenceStoresFolder) {
  {
    // Without a preference store there is no folder to give, which is an error. This engine ends
    // with the block, before the next one is made.
    Engine bare;
    EXPECT_FALSE(GameFiles().has_value());
    auto errors = log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
  }
  Engine game;
  game.AddSystem<PreferenceSystem>(dir.path());
  auto found = GameFiles();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->root(), dir.path());
}

TEST(DataFolder, CommandLineFirstThenTheUsersDataFolder) {
  // The environment belongs to the whole process, so the old values are put back at the end. They
  // are copied into strings because setting a variable can invalidate the pointer getenv returned.
  std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  struct Case {
    const char* xdg;
    const char* option;
    std::filesystem::path expected;
  };
  // The option wins and loses its trailing slash. Without it XDG_DATA_HOME counts only if
  // absolute; an empty or relative one falls back to .local/share under HOME.
  for (const Case& c : {Case{"/xdg", "", "/xdg/puddlewick"}, Case{"", "", "/home/ida/.local/share/puddlewick"},
                        Case{"relative/xdg", "", "/home/ida/.local/share/puddlewick"},
                        Case{"/xdg", "/tmp/run1/", "/tmp/run1"}}) {
    SCOPED_TRACE(c.expected);
    ::setenv("XDG_DATA_HOME", c.xdg, 1);
    ::setenv("HOME", "/home/ida", 1);
    EXPECT_EQ(ChooseDataFolder(c.option), c.expected);
  }
  EXPECT_EQ(ChooseDataFolder("relative"), std::filesystem::current_path() / "relative");
  ::setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
  ::setenv("HOME", oldHome.c_str(), 1);
}

TEST(InstanceLock, SecondInstanceOnTheSameFolderIsRefusedWhileTheFirstRuns) {
  TempFolder dir;
  auto folder = dir / "data";  // made by the lock when missing
  InstanceLock first = AcquireInstanceLock(folder);
  ASSERT_TRUE(first.held()) << first.error();

  // The refusal holds even within one process, and the failed attempt must not cost the first its
  // lock.
  InstanceLock second = AcquireInstanceLock(folder);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(second.error(), "Puddlewick is already running with this data folder: " + folder.string());
  EXPECT_TRUE(first.held());

  TempFolder otherDir;
  EXPECT_TRUE(AcquireInstanceLock(otherDir.path()).held());

  // Moving hands the lock over without letting go of it. Only when an empty one is assigned over
  // it is the folder free again.
  InstanceLock moved = std::move(first);
  EXPECT_FALSE(AcquireInstanceLock(folder).held());
  moved = InstanceLock();
  EXPECT_TRUE(AcquireInstanceLock(folder).held());
}

}  // namespace
}  // namespace engine
