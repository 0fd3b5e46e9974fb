/*
 * Checks how a sprite sheet's text is read line by line and how the picture is cut by it, for the
 * downloaded sheet and the shipped one. Single lines go straight to ReadSheetLine. The cutting
 * tests place a catalogue, a text and a picture in the data folder before StartWith, because the
 * icon versions decide at the start which sheet is used.
 */
#include "crosspromo/texture_packer_utility.h"

#include "support/crosspromo_fixture.h"

namespace crosspromo::testing {
namespace {

TEST(SheetLineTest, ReadsTheFirstFivePartsAndRefusesWhatIsNoNumber) {
  struct Case {
    const char* line;
    bool icon;
    bool error;
    SheetLine want;
  };
  // Spaces, a plus sign and a trailing carriage return are accepted, and parts after the fifth are
  // dropped. A negative number passes here, since the range is checked when cutting. A line
  // without semicolons is neither icon nor error, while too few parts or a number that is not
  // whole is an error.
  Case cases[] = {
      {"icon_a;1;2;30;40", true, false, {"icon_a", 1, 2, 30, 40}},
      {"icon_a; 1 ;+2;30;40\r", true, false, {"icon_a", 1, 2, 30, 40}},
      {"icon_a;1;2;30;40;extra;more", true, false, {"icon_a", 1, 2, 30, 40}},
      {"icon_a;-1;2;30;40", true, false, {"icon_a", -1, 2, 30, 40}},
      {"size: 64x32", false, false, {}},
      {"", false, false, {}},
      {"icon_a;1;2;30", false, true, {}},
      {"icon_a;1;two;30;40", false, true, {}},
      {"icon_a;1.5;2;30;40", false, true, {}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto line = TexturePackerUtility::ReadSheetLine(c.line, error);
    EXPECT_EQ(line.has_value(), c.icon) << c.line;
    // The wording of the message is left open; what counts is whether there is one.
    EXPECT_EQ(!error.empty(), c.error) << c.line;
    if (line) {
      EXPECT_EQ(line->name, c.want.name);
      EXPECT_EQ((std::array{line->x, line->y, line->w, line->h}), (std::array{c.want.x, c.want.y, c.want.w, c.want.h})) << c.line;
    }
  }
}

class DownloadedSheetTest : public CrossPromoTest {
 protected:
  /// A stored catalogue with a newer icon version, so the downloaded sheet is chosen.
  void Download(const std::string& text, bool picture = true) {
    engine::Files files(folder.path());
    // Version 7 is above the shipped 1.
    files.WriteText(kStoredCatalogue, ToJson(Catalogue(7, {MakeApp("Cello", "com.example.cello", "c")})));
    files.WriteText("DataFromServer/icons.txt", text);
    if (picture) files.WriteText("DataFromServer/icons.png", SheetPng());
  }
};

TEST_F(DownloadedSheetTest, CutsEachLineInOrderAndSkipsSettingsLines) {
  Download("format: RGBA8888\r\nc;0;0;32;32\r\nd;32;0;32;32;ignored\r\n");
  StartWith({});
  ASSERT_TRUE(RunUntil([this] { return sheetDone; }));
  EXPECT_FALSE(sheet->readFromLocal());
  ASSERT_EQ(sheet->spriteSheet().size(), 2u);
  EXPECT_EQ(sheet->spriteSheet()[0].first, "c");
  // The second entry is d, from the third line of the text: the settings line takes no place in
  // the result.
  EXPECT_EQ(sheet->spriteSheet()[1].second->rect, (engine::PixelRect{32, 0, 32, 32}));
}

TEST_F(DownloadedSheetTest, ABadLineOrAMissingPictureStopsTheCutting) {
  struct Case {
    const char* text;
    bool picture;
    size_t cut;
  };
  // Icons cut before the bad line stay, so each row with a picture ends with 1. In the first row d
  // would reach from 40 to 72 in a picture 64 wide.
  Case cases[] = {
      {"c;0;0;32;32\nd;40;0;32;32\n", true, 1},   // past the picture's right edge
      {"c;0;0;32;32\nd;0;0;0;32\n", true, 1},     // no width
      {"c;0;0;32;32\nd;0;-1;32;32\n", true, 1},   // below the picture
      {"c;0;0;32;32\nc;32;0;32;32\n", true, 1},   // a name cut twice
      {"c;0;0;32;32\nd;0;0;x;32\n", true, 1},     // no number
      {"c;0;0;32;32\n", false, 0},
  };
  for (const Case& c : cases) {
    Download(c.text, c.picture);
    sheetDone = false;
    StartWith({});
    // An event that must not come cannot be waited for, so a fixed four seconds of game time pass
    // instead.
    Run(4.0);
    EXPECT_FALSE(sheetDone) << c.text;
    EXPECT_EQ(sheet->spriteSheet().size(), c.cut) << c.text;
    Restart();
    // The flag is static and outlives Restart.
    ZipFileUtility::extractionDone = false;
    // Download does not delete an earlier picture, so the row without one depends on this.
    std::filesystem::remove(folder / "DataFromServer/icons.png");
  }
}

TEST_F(CrossPromoTest, EqualIconVersionsUseTheShippedSheet) {
  engine::Files(folder.path()).WriteText(kStoredCatalogue, ToJson(Catalogue(1, {})));
  // If the downloaded text were used, z would appear among the names.
  engine::Files(folder.path()).WriteText("DataFromServer/icons.txt", "z;0;0;1;1");
  StartWith({});
  ASSERT_TRUE(RunUntil([this] { return sheetDone; }));
  EXPECT_TRUE(sheet->readFromLocal());
  EXPECT_EQ(Names(), (std::set<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace crosspromo::testing
