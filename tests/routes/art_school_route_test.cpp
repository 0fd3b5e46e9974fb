// The art school played by pointer alone, from the town: Tibbet takes the page from the easel,
// colours it past the mark and hangs it on the wall for 60 coins; a page left unfinished is
// offered again and the table opens it too; the book reopens a finished page, the shelf opens
// the album, and the home button leaves with nothing paid.
#include <gtest/gtest.h>

#include <string>

#include "art_school_route_fixture.h"

namespace {

using routes::ArtSchoolRoute;

// Coins expected on top of kColouringStartCoins after the hung picture's popup is taken; the home
// route expects the start amount unchanged.
constexpr int kPaid = 60;

TEST_F(ArtSchoolRoute, TibbetColoursTheEaselsPageAndHangsItOnTheWall) {
  PrepareSchool("artschool-tibbet");
  OpenTown();
  EnterSchool("Tibbet");
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"ArtSchool","value":"Tibbet")"));
  EXPECT_TRUE(Logged(R"("name":"screen_view","parameter":"screen_name","value":"ArtSchool")"));
  EXPECT_TRUE(Logged(R"("name":"art_school_flows","parameter":"single_object_Tibbet","value":"start")"));
  Shot("classroom");

  const auto* easel = Target("Easel 1");
  ASSERT_NE(easel, nullptr) << "the friend's easel can be tapped";
  Tap(*easel);
  Wait(0.4);
  // Taken 0.4 s after the tap and before the wait for ColoringScene, so it pictures the stretch
  // between the two scenes.
  Shot("black_screen");
  AwaitScene("ColoringScene");
  EXPECT_TRUE(Logged(R"("name":"art_school_flows","parameter":"single_object_Tibbet","value":"complete")"));
  EXPECT_TRUE(Logged(R"("name":"art_school_images_clicked","parameter":"Tibbet","value":"page_garage_car")"));
  // PickedBy opens its own PreferenceStore on the folder while the game still runs, so the pick
  // has to be written out by now and not just at quit.
  EXPECT_EQ(PickedBy("Tibbet"), "page_garage_car") << "the pick is in the records";

  // With true every region of the page is tapped, which has to bring the share to 0.85 or more for
  // the picture to be hung and paid.
  Colour("page_garage_car", true);
  BackToSchool();
  Wait(1.0);
  EXPECT_GE(ShareOf("page_garage_car"), 0.85f) << "the page and its share are in the records";
  {
    engine::PreferenceStore prefs(dir);
    // The fallback differs from the value expected, so a missing key fails as well; the percentage
    // below works the same way, with 0 as fallback against -1.
    EXPECT_EQ(prefs.GetString("currentColoringPage", "gone"), "") << "the pending page is cleared";
    EXPECT_EQ(prefs.GetFloat("currentColoringPagePercentage", 0.0f), -1.0f);
  }
  Wait(1.5);
  Shot("walk");
  Wait(2.5);
  Shot("hanging");
  const auto* take = AwaitTarget("/GetCoins", 8.0);
  // The picture comes before the null check, so a run whose popup failed to appear still leaves a
  // view of the wall.
  Shot("picture_on_wall");
  ASSERT_NE(take, nullptr) << "the result popup follows the hung picture";
  // This has to stand before the tap: the same event is expected further down, once the popup is
  // closed and the town is back.
  EXPECT_FALSE(Logged(R"("name":"game_completed")")) << "the game ends when the popup is closed";
  Tap(*take);
  AwaitScene("TownScene", 12.0);
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"ArtSchool","value":"Tibbet")"));
  Close();
  EXPECT_EQ(routes::SavedCoins(dir), routes::kColouringStartCoins + kPaid);
}

TEST_F(ArtSchoolRoute, APageLeftUnfinishedIsOfferedAgainAndTheTableOpensIt) {
  PrepareSchool("artschool-unfinished");
  OpenTown();
  EnterSchool("Tibbet");
  const auto* easel = Target("Easel 1");
  ASSERT_NE(easel, nullptr);
  Tap(*easel);
  AwaitScene("ColoringScene");
  // With false only the last of the regions, sorted largest first, is coloured: the smallest one,
  // which keeps the share under 0.85.
  Colour("page_garage_car", false);
  BackToSchool();
  Wait(3.0);
  EXPECT_LT(ShareOf("page_garage_car"), 0.85f);
  EXPECT_EQ(Target("/GetCoins"), nullptr) << "no pay for an unfinished page";
  Shot("unfinished_back");
  const auto* table = Target("Classroom/Table");
  ASSERT_NE(table, nullptr) << "the table can be tapped";
  Tap(*table);
  AwaitScene("ColoringScene");
  // Comparing the whole list checks both clicks at once: the first entry comes from the easel, the
  // second from the table, and a third or a different page would fail.
  EXPECT_EQ(Values("art_school_images_clicked", "Tibbet"), (std::vector<std::string>{"page_garage_car", "page_garage_car"}))
      << "the same page again";
}

TEST_F(ArtSchoolRoute, HomeAsksAndLeavesWithNothingPaid) {
  PrepareSchool("artschool-home");
  OpenTown();
  EnterSchool("Tibbet");
  const auto* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(1.0);
  Shot("exit_popup");
  // The same suffix is found in the classroom by the other routes, so null here means the popup
  // has taken the easel out of reach.
  EXPECT_EQ(Target("Easel 1"), nullptr) << "the popup covers the classroom";
  const auto* exit = Target("/Exit");
  ASSERT_NE(exit, nullptr);
  Tap(*exit);
  AwaitScene("TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"ArtSchool","value":"Tibbet")"));
  Close();
  EXPECT_EQ(routes::SavedCoins(dir), routes::kColouringStartCoins);
}

}  // namespace
