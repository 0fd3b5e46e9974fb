// Coming back to the art school from the colouring scene, as the records left it: the share that
// finishes a page (85 % exactly does, a hair under does not), a share that is not a number, and a
// finished page the catalogue no longer knows. Then the book and the shelf on a finished page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art_school_route_fixture.h"

namespace {

// One row of the table at the end of the suite: what the colouring scene left in the store and
// whether the school should treat the page as finished. `name` goes into both the data folder and
// the test's name, so it has to be unique and made of letters, digits and underscores.
struct Return {
  const char* name;
  const char* page;
  /// The share the colouring scene left, as the store holds it; text stands for a damaged value.
  float share;
  // Null means `share` is stored as a number; any text is stored in its place and `share` is then
  // ignored.
  const char* shareText;
  bool finishes;
};

class ArtSchoolReturn : public routes::ArtSchoolRoute, public ::testing::WithParamInterface<Return> {
 protected:
  // Opens the school at once as `who`, as if coming from the colouring scene. The records must be
  // in the store before this call, because the game starts here.
  void StartStraightIn(const std::string& who) {
    engine::RunOptions o = routes::Options(dir);
    o.scene = "ArtSchool";
    o.character = who;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    this->who = who;
    Wait(3.0);
  }
};

TEST_P(ArtSchoolReturn, TheShareLeftBehindDecidesWhetherThePictureGoesOnTheWall) {
  const Return r = GetParam();
  PrepareSchool(std::string("artschool-return-") + r.name);
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("currentColoringPage", r.page);
    // Text and number go under the same key, so the damaged value sits exactly where the school
    // looks for the share.
    if (r.shareText) {
      prefs.SetString("currentColoringPagePercentage", r.shareText);
    } else {
      prefs.SetFloat("currentColoringPagePercentage", r.share);
    }
    prefs.Save();
  }
  StartStraightIn("Tibbet");
  // Null means the popup did not come in the given time. For an unfinished page that is the result
  // wanted, so the wait must be long enough for a wrong payment to show.
  const auto* take = AwaitTarget("/GetCoins", r.finishes ? 12.0 : 8.0);
  if (r.finishes) {
    ASSERT_NE(take, nullptr) << "the picture is hung and paid for";
    Shot(std::string("return_") + r.name);
    EXPECT_GE(ShareOf(r.page), 0.85f) << "the finished share is recorded";
    Tap(*take);
    AwaitScene("TownScene", 12.0);
    // The game is closed before the purse is read from its folder.
    Close();
    EXPECT_EQ(routes::SavedCoins(dir), routes::kColouringStartCoins + 60);
  } else {
    EXPECT_EQ(take, nullptr) << "an unfinished page pays nothing";
    EXPECT_NE(Target("Easel 1"), nullptr) << "the visit goes on at the easel";
    EXPECT_LT(ShareOf(r.page), 0.85f);
  }
}

// 0.85 and 0.849 stand on either side of the limit, which itself counts as finished. The page
// missing from the catalogue has 0.9 and is still hung and paid.
INSTANTIATE_TEST_SUITE_P(Shares, ArtSchoolReturn,
                         ::testing::Values(Return{"exactly", "page_garage_car", 0.85f, nullptr, true},
                                           Return{"just_under", "page_garage_car", 0.849f, nullptr, false},
                                           Return{"not_a_number", "page_garage_car", 0.0f, "lots", false},
                                           Return{"unknown_page", "page_long_gone", 0.9f, nullptr, true}),
                         [](const ::testing::TestParamInfo<Return>& info) { return std::string(info.param.name); });

// These tests enter by way of the town with a page already finished, so the book has something to
// reopen.
class ArtSchoolBook : public routes::ArtSchoolRoute {
 protected:
  /// Tibbet has finished the first page and picked it.
  void PrepareFinishedPage(const std::string& name) {
    PrepareSchool(name);
    engine::PreferenceStore prefs(dir);
    // The share of 0.9 is above the 0.85 limit, and this is the only page with a record, so every
    // other page in the book counts as unfinished.
    prefs.SetString("UserColoringData",
                    R"({"pagesInfo":[{"pageId":"page_garage_car","coloredPercentage":0.9}],"pickedPages":[{"owner":"Tibbet","pageId":"page_garage_car"}]})");
    prefs.Save();
  }
};

TEST_F(ArtSchoolBook, TheBookReopensAFinishedPageAndOnlyThatOne) {
  PrepareFinishedPage("artschool-book");
  OpenTown();
  EnterSchool("Tibbet");
  const auto* book = Target("Colouring Book");
  ASSERT_NE(book, nullptr) << "the book on the table can be tapped";
  Tap(*book);
  Wait(1.0);
  Shot("book_open");
  // A covered object is no longer a target, so a null easel shows that the book is really open.
  EXPECT_EQ(Target("Easel 1"), nullptr) << "the open book covers the classroom";
  EXPECT_EQ(Target("/page_town_house"), nullptr) << "an unfinished page cannot be tapped";
  const auto* page = Target("/page_garage_car");
  ASSERT_NE(page, nullptr) << "the finished page can";
  Tap(*page);
  AwaitScene("ColoringScene");
  EXPECT_TRUE(Logged(R"("name":"art_school_images_clicked","parameter":"Tibbet","value":"page_garage_car")"));
}

TEST_F(ArtSchoolBook, TheBookClosesAgainByItsCross) {
  PrepareFinishedPage("artschool-book-close");
  OpenTown();
  EnterSchool("Tibbet");
  const auto* book = Target("Colouring Book");
  ASSERT_NE(book, nullptr);
  Tap(*book);
  Wait(1.0);
  const auto* close = Target("Book/Close");
  ASSERT_NE(close, nullptr);
  Tap(*close);
  Wait(0.6);
  // The easel can be pressed again only once the book no longer covers it.
  EXPECT_NE(Target("Easel 1"), nullptr) << "the classroom is back";
}

TEST_F(ArtSchoolBook, TheShelfOpensTheAlbumWhoseHomePaysThePendingColourings) {
  PrepareFinishedPage("artschool-shelf");
  {
    engine::PreferenceStore prefs(dir);
    // One colouring waits to be paid, on top of the finished page; the purse is expected to grow
    // by 60 for it.
    prefs.SetInt("number_of_colorings", 1);
    prefs.Save();
  }
  OpenTown();
  EnterSchool("Tibbet");
  const auto* shelf = Target("Classroom/Shelf");
  ASSERT_NE(shelf, nullptr) << "the shelf of books can be tapped";
  Tap(*shelf);
  AwaitScene("ColoringAlbum");
  Wait(2.0);
  // The payment is asked for by going home from the album, so the popup is awaited only after this
  // tap.
  const auto* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  const auto* take = AwaitTarget("/GetCoins", 4.0);
  ASSERT_NE(take, nullptr) << "the album pays the colouring";
  Tap(*take);
  AwaitScene("TownScene", 12.0);
  Close();
  EXPECT_EQ(routes::SavedCoins(dir), routes::kColouringStartCoins + 60);
}

}  // namespace
