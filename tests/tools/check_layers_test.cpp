// The include check, run as the build runs it, on a small tree of sources written here: which
// includes fail a layer, whichever way they are written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../engine/storage/temp_folder.h"

namespace {

namespace fs = std::filesystem;

/// src/friends, src/place (whose scene/ is a layer of its own) and a tests/place folder whose
/// corner/ has a rule of its own.
class CheckLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* header : {"friends/walk.h", "place/street.h", "place/scene/builder.h"}) Write("src/" + std::string(header), "");
    Write("src/place/scene/CMakeLists.txt", "");
  }

  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << text;
  }

  /// The check's exit code for `dir` (under the temporary tree) with the given arguments.
  int Check(const std::string& dir, const std::string& allowed, const std::string& except = "", bool layer = true) {
    std::string command = "python3 " PUDDLEWICK_SOURCE_DIR "/tools/check_layers.py " + std::string(layer ? "--layer " : "") +
                          (folder / dir).string() + " " + (folder / "src").string() + " '" + allowed + "' '" + except + "' 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  engine::testing::TempFolder temp;
  const fs::path& folder = temp.path();
};

TEST_F(CheckLayersTest, AnIncludeOfALayerNotAllowedFailsHoweverItIsWritten) {
  struct Case {
    const char* line;
    int exit;
  } cases[] = {
      {"#include \"friends/walk.h\"", 0},
      {"#include \"place/street.h\"", 1},
      {"#include <place/street.h>", 1},
      {"#include \"../place/street.h\"", 1},
      {"#include \"walk.h\"", 0},  // beside the file, in its own layer
      {"#include <vector>", 0},
  };
  for (const Case& c : cases) {
    Write("src/friends/friend.cpp", std::string(c.line) + "\n");
    EXPECT_EQ(Check("src/friends", ""), c.exit) << c.line;
  }
}

TEST_F(CheckLayersTest, AScenesFolderIsALayerOfItsOwnThatOnlyItsNameAdmits) {
  Write("src/friends/friend.cpp", "#include \"place/scene/builder.h\"\n");
  EXPECT_EQ(Check("src/friends", "place"), 1) << "allowing the place does not allow what stands above it";
  EXPECT_EQ(Check("src/friends", "place,place/scene"), 0);
  Write("src/place/street.cpp", "#include \"place/scene/builder.h\"\n");
  EXPECT_EQ(Check("src/place", ""), 1) << "a layer may not reach up into its own scenes";
  Write("src/place/street.cpp", "");
  Write("src/place/scene/builder.cpp", "#include \"friends/walk.h\"\n");
  EXPECT_EQ(Check("src/place", ""), 0) << "the scenes are left to their own rule";
  EXPECT_EQ(Check("src/place/scene", ""), 1);
  EXPECT_EQ(Check("src/place/scene", "friends"), 0);
}

TEST_F(CheckLayersTest, ATestFolderLeavesTheSubFoldersWithRulesOfTheirOwnToThem) {
  Write("tests/place/street_test.cpp", "#include \"place/street.h\"\n#include \"../helpers.h\"\n");
  Write("tests/helpers.h", "");
  Write("tests/place/corner/corner_test.cpp", "#include \"place/scene/builder.h\"\n");
  EXPECT_EQ(Check("tests/place", "place", "", false), 0) << "a folder that is no layer may use what a name admits";
  Write("tests/place/street_test.cpp", "#include \"friends/walk.h\"\n");
  EXPECT_EQ(Check("tests/place", "place", "corner", false), 1);
  Write("tests/place/street_test.cpp", "#include \"place/street.h\"\n");
  EXPECT_EQ(Check("tests/place", "place/street.h", "corner", false), 0);
  Write("tests/place/corner/corner_test.cpp", "#include \"../../../src/friends/walk.h\"\n");
  EXPECT_EQ(Check("tests/place/corner", "place"), 1) << "a path up out of the tests into the sources is still a layer";
}

}  // namespace
