/*
 * Checks unpacking of archives into the data folder, both flattened into an existing folder and
 * with the tree kept, as well as gzip and the naming of folders. A test writes an archive and
 * starts the unpacking as a routine on a bare host component. The files are in place as soon as
 * Unpack returns, whereas the removal of the archive and the extraction flag follow five game
 * seconds later. A refused archive must leave the folder as it was and set the flag without that
 * wait.
 */
#include "crosspromo/zip_file_utility.h"

#include <fstream>

#include "support/crosspromo_fixture.h"

namespace crosspromo::testing {
namespace {

class ZipFileUtilityTest : public CrossPromoTest {
 protected:
  ZipFileUtilityTest() {
    Scene("Host", [this](engine::Scene& s) { host = &s.Create("Host").Add<Host>(); });
    Start("Host");
    std::filesystem::create_directories(folder / "DataFromServer");
    // Two files from before: one that an archive may replace, and one that must survive.
    Put("DataFromServer/InHouseData.json", "old catalogue");
    Put("DataFromServer/keep.txt", "mine");
  }
  // Has no behaviour of its own; the routine just needs a component to run on.
  struct Host : engine::Component {};

  void Put(const std::string& path, const std::string& bytes) { std::ofstream(folder / path, std::ios::binary) << bytes; }
  std::string Read(const std::string& path) {
    // A missing file reads as an empty string, so a comparison fails instead of throwing.
    std::ifstream in(folder / path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void Unpack(const std::string& archive, bool keepTree = false) {
    host->StartRoutine(keepTree ? ZipFileUtility::DecompressZipFile(archive) : ZipFileUtility::DecompressZipFileWithOverWrite(archive));
  }

  Host* host = nullptr;
};

TEST_F(ZipFileUtilityTest, FlattensEntriesKeepsOtherFilesAndRemovesTheArchiveAfterFiveSeconds) {
  // Folder parts are cut off at either kind of slash, so the first two entries both become
  // InHouseData.json and the later one wins. The folder entry and the one whose last part is a dot
  // leave nothing behind.
  Put("DataFromServer.zip", MakeZip({{"deep/InHouseData.json", "first"},
                                      {"other\\InHouseData.json", "second"},
                                      {"empty/", "", false, true},
                                      {"./.", "dot"},
                                      {"icons.txt", "c;0;0;1;1"}}));
  Unpack("DataFromServer.zip");
  EXPECT_EQ(Read("DataFromServer/InHouseData.json"), "second");
  EXPECT_EQ(Read("DataFromServer/keep.txt"), "mine");
  EXPECT_EQ(FilesIn("DataFromServer"), (std::set<std::string>{"InHouseData.json", "keep.txt", "icons.txt"}));
  // 4.9 seconds and then 0.2 more put the checks on either side of the five.
  Run(4.9);
  EXPECT_FALSE(ZipFileUtility::extractionDone);
  EXPECT_TRUE(FilesIn("").contains("DataFromServer.zip"));
  Run(0.2);
  EXPECT_TRUE(ZipFileUtility::extractionDone);
  EXPECT_FALSE(FilesIn("").contains("DataFromServer.zip"));
}

TEST_F(ZipFileUtilityTest, HostileArchivesChangeNothing) {
  struct Case {
    const char* name;
    std::string bytes;
    ZipFileUtility::Limits limits;
  };
  std::vector<ZipEntry> many;
  for (int i = 0; i < 5; ++i) many.push_back({"f" + std::to_string(i), "x"});
  // The second entry is stored unpacked so that Damage can find its marker. The first stays
  // intact, which shows that no entry reaches the folder unless the others can be read too.
  std::string good = MakeZip({{"InHouseData.json", "new"}, {"icons.txt", "MARKER and more bytes to damage", false, false, true}});
  // The limits are passed by small margins: 5 entries against 4, 5000 bytes against 4096, and two
  // of 3000 that each fit under 4096 but together exceed the total of 5000.
  Case cases[] = {
      {"not a zip", "PK\x03\x04 and then nothing", {}},
      {"truncated", good.substr(0, good.size() / 2), {}},
      {"second entry damaged", Damage(good, "MARKER"), {}},
      {"too many entries", MakeZip(many), {.entries = 4}},
      {"entry over its limit", MakeZip({{"InHouseData.json", std::string(5000, 'a')}}), {.entryBytes = 4096}},
      {"bomb over the total", MakeZip({{"a", std::string(3000, 'a')}, {"b", std::string(3000, 'b')}}),
       {.entryBytes = 4096, .totalBytes = 5000}},
  };
  for (const Case& c : cases) {
    // Cleared in each round, so a true value below comes from this archive.
    ZipFileUtility::extractionDone = false;
    ZipFileUtility::SetLimits(c.limits);
    Put("DataFromServer.zip", c.bytes);
    Unpack("DataFromServer.zip");
    // A tenth of a second is enough, as a failure does not wait the five seconds.
    Run(0.1);
    EXPECT_EQ(Read("DataFromServer/InHouseData.json"), "old catalogue") << c.name;
    EXPECT_EQ(FilesIn("DataFromServer"), (std::set<std::string>{"InHouseData.json", "keep.txt"})) << c.name;
    // A failed unpacking still lets the icons load from what the device has.
    EXPECT_TRUE(ZipFileUtility::extractionDone) << c.name;
    EXPECT_EQ(ZipFileUtility::running(), 0) << c.name;
  }
}

TEST_F(ZipFileUtilityTest, LinksAreSkippedAndNeverFollowed) {
  // The link points to a file that does not exist. Writing through it would create outside.txt, so
  // its absence shows that the link itself was replaced by a plain file.
  std::filesystem::create_symlink(folder / "outside.txt", folder / "DataFromServer/icons.txt");
  // The first entry is itself a link out of the folder and must not appear at all.
  Put("DataFromServer.zip", MakeZip({{"link", "../../outside.txt", true}, {"icons.txt", "mine now"}}));
  Unpack("DataFromServer.zip");
  EXPECT_FALSE(std::filesystem::exists(folder / "outside.txt"));
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "DataFromServer/icons.txt"));
  EXPECT_EQ(Read("DataFromServer/icons.txt"), "mine now");
  EXPECT_FALSE(FilesIn("DataFromServer").contains("link"));
}

TEST_F(ZipFileUtilityTest, TheTreeKeepingUnpackingReplacesItsFolderAndRefusesEscapes) {
  Put("Pack.zip", MakeZip({{"a/b.txt", "inner"}, {"c.txt", "top"}}));
  Put("Pack/stale.txt", "");
  Unpack("Pack.zip", true);
  EXPECT_EQ(Read("Pack/a/b.txt"), "inner");
  // FilesIn lists one level, so the folder a appears but not the b.txt inside it.
  EXPECT_EQ(FilesIn("Pack"), (std::set<std::string>{"a", "c.txt"}));
  Run(5.1);
  EXPECT_FALSE(FilesIn("").contains("Pack.zip"));

  // A parent step, an absolute path, and parent steps written with backslashes. After each refusal
  // the earlier content must still be there, so the folder may not be emptied before the names are
  // checked.
  for (std::string bad : {"../up.txt", "/abs.txt", "a\\..\\..\\up.txt"}) {
    Put("Pack.zip", MakeZip({{bad, "x"}}));
    Unpack("Pack.zip", true);
    EXPECT_EQ(Read("Pack/a/b.txt"), "inner") << bad;
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "up.txt")) << bad;
  }
  // A name that starts with a dot would name the data folder itself.
  Put(".hidden.zip", MakeZip({{"x.txt", "x"}}));
  // The folder name is the text before the first dot, here empty. This kind of unpacking replaces
  // its folder, so keep.txt still being there shows that the archive was refused.
  Unpack(".hidden.zip", true);
  EXPECT_TRUE(std::filesystem::exists(folder / "DataFromServer/keep.txt"));
  EXPECT_EQ(ZipFileUtility::running(), 0);
}

TEST_F(ZipFileUtilityTest, GzipRoundTripAndFolderNames) {
  Put("DataFromServer/notes.txt", std::string(2000, 'n'));
  ZipFileUtility::Compress("DataFromServer");
  EXPECT_TRUE(FilesIn("DataFromServer").contains("notes.txt.gz"));
  EXPECT_TRUE(FilesIn("DataFromServer").contains("keep.txt.gz"));
  // With the original gone, the text read below can only come from the .gz file.
  std::filesystem::remove(folder / "DataFromServer/notes.txt");
  ZipFileUtility::Decompress("DataFromServer/notes.txt.gz");
  EXPECT_EQ(Read("DataFromServer/notes.txt"), std::string(2000, 'n'));
  // The second pass meets the .gz files of the first and must leave them alone.
  ZipFileUtility::Compress("DataFromServer");
  EXPECT_FALSE(FilesIn("DataFromServer").contains("notes.txt.gz.gz"));

  EXPECT_EQ(ZipFileUtility::GetFolderNameFromFilName("DataFromServer.zip"), "DataFromServer");
  // The name is cut at the first dot, not the last, and a name without a dot stays whole.
  EXPECT_EQ(ZipFileUtility::GetFolderNameFromFilName("a.b.zip"), "a");
  EXPECT_EQ(ZipFileUtility::GetFolderNameFromFilName("plain"), "plain");
}

}  // namespace
}  // namespace crosspromo::testing
