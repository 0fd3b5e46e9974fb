// The colouring album and its page played by pointer alone, from a fresh folder: a page opened
// from the album, coloured with the bucket past the reward, left with its thumbnail shown in the
// album, and the colouring paid for at home; and the album left through its exit popup.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "coloring_route_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "foundation/coloring/user_icons_info.h"
#include "minigames/coloring/album/scroll_image.h"

namespace {

using nlohmann::json;

// Plays two visits to the album, one that finishes a page and is paid, and one abandoned through
// the popup. Each test prepares its own named folder, opens the album and walks the route in
// order, since every step needs the scene the last one reached. Along the way the logged events
// and the current scene are checked; what the visit left behind is read from the preferences once
// the game is closed, apart from one look taken while the finished page is still unpaid.
class ColoringAlbumRoute : public routes::ColoringRoute {};

TEST_F(ColoringAlbumRoute, APageColouredInTheAlbumIsPaidAtHome) {
  Prepare("coloring-main");
  OpenAlbum();
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"ArtSchool","value":"Tibbet")"));

  OpenPage("page_garage_car");
  EXPECT_TRUE(Logged(R"("name":"art_school_images_clicked","parameter":"Tibbet","value":"page_garage_car")"));
  EXPECT_TRUE(Logged(R"("parameter":"Tibbet","value":"coloring_start")"));
  EXPECT_GT(FillUntil("page_garage_car", "coloring_complete"), 0);
  EXPECT_TRUE(Logged(R"("parameter":"Tibbet","value":"coloring_complete")")) << "the bar passed 55 %";
  EXPECT_TRUE(Sounded("coin")) << "the coins fly into the counter";

  // ASSERT stops the test on a missing target, since the pointer is dereferenced right after.
  const auto* back = Target("Canvas/Back");
  ASSERT_NE(back, nullptr);
  Tap(*back);
  // Gives the scene change up to 10 waits of 0.5, five seconds, and stops as soon as the album is
  // there.
  for (int i = 0; i < 10 && scene != "ColoringAlbum"; ++i) Wait(0.5);
  ASSERT_EQ(scene, "ColoringAlbum") << "back goes to the album that opened the page";
  Wait(2.0);
  EXPECT_TRUE(Logged(R"("parameter":"coloring_progress")"));
  EXPECT_TRUE(Logged(R"("parameter":"Tibbet","value":"coloring_exit")"));
  EXPECT_TRUE(std::filesystem::exists(dir / "icons/page_garage_car.jpg"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Saves/page_garage_car.jpg"));
  EXPECT_EQ(Count(R"("name":"game_started")"), 1) << "coming back to the album starts no second game";
  {
    // The album's place for the page shows the child's thumbnail, read again on the way back.
    auto icon = foundation::UserIconsInfo::Instance().GetIcon("page_garage_car");
    // Without this check a missing icon and an image without a sprite would compare equal below,
    // null against null.
    ASSERT_NE(icon, nullptr);
    const engine::Image* shown = nullptr;
    for (auto* entry : p->game().engine().activeScene().FindObjectsOfType<coloring::ScrollImage>(true)) {
      if (entry->pageId() == "page_garage_car") shown = entry->imageSlot.get();
    }
    // Catches both a page with no entry in the album and an entry whose image slot is empty.
    ASSERT_NE(shown, nullptr);
    // Compares pointers: the album must show the very sprite the icon store holds, not another
    // copy of the picture.
    EXPECT_EQ(shown->sprite(), icon.get());
  }
  {
    // A second store opened on the folder while the game still runs, so the counts must already
    // have been saved at this point. The default of -1 tells a missing key from a stored zero.
    engine::PreferenceStore during(dir);
    EXPECT_EQ(during.GetInt("number_of_colorings", -1), 1) << "the finished colouring waits to be paid";
    EXPECT_EQ(during.GetInt("art_school_entered", -1), 2) << "the album counts its opening and the way back";
  }

  const auto* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(1.5);
  const auto* take = Target("/GetCoins");
  ASSERT_NE(take, nullptr) << "the result offers the colouring's coins";
  Tap(*take);
  for (int i = 0; i < 20 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  // The first opening is not a re-entry: two entries counted above give 1 here, and the single
  // opening of the exit test gives 0.
  EXPECT_TRUE(Logged(R"("parameter":"album_reenter","value":1)"));
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"ArtSchool","value":"Tibbet")"));
  EXPECT_TRUE(Logged(R"("parameter":"finished_colorings_in_one_entry","value":1)"));
  // One finished colouring over one re-entry makes 100 per hundred.
  EXPECT_TRUE(Logged(R"("parameter":"finished_colorings_per_100_reentry","value":100)"));
  Close();

  engine::PreferenceStore prefs(dir);
  EXPECT_EQ(json::parse(prefs.GetString("UserSaver"))["coins"], routes::kColouringStartCoins + 60);
  // This stood at 1 before the coins were taken; back at zero, the same colouring is not left
  // waiting to be paid again.
  EXPECT_EQ(prefs.GetInt("number_of_colorings", -1), 0);
  EXPECT_EQ(prefs.GetString("selected_image"), "page_garage_car");
  EXPECT_EQ(prefs.GetInt("current_art_character", -1), 1);
  EXPECT_EQ(prefs.GetInt("Tibbet_page_index", -1), 0);
  EXPECT_EQ(prefs.GetString("currentColoringPage"), "page_garage_car");
  EXPECT_GE(prefs.GetFloat("currentColoringPagePercentage", -1.0f), 0.55f);
  EXPECT_NE(prefs.GetString("RewardsSaver").find("\"buildingName\":8"), std::string::npos) << "the art school's next reward is out";
  // Only asks that the text is well-formed JSON; its contents are not compared.
  EXPECT_TRUE(json::accept(prefs.GetString("UserColoringData")));
}

// No page is opened here, so no colouring waits to be paid and home leads to the exit popup
// instead of the result with its coins.
TEST_F(ColoringAlbumRoute, TheExitPopupLeavesForTheTownWithNothingPaid) {
  Prepare("coloring-exit");
  OpenAlbum();
  const auto* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(1.0);
  const auto* exit = Target("/Exit");
  ASSERT_NE(exit, nullptr) << "home asks first";
  Tap(*exit);
  for (int i = 0; i < 20 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("parameter":"album_reenter","value":0)"));
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"ArtSchool","value":"Tibbet")"));
  EXPECT_FALSE(Logged("game_completed"));
  Close();
  engine::PreferenceStore prefs(dir);
  // Exact equality, so neither a reward nor a charge for leaving would pass.
  EXPECT_EQ(json::parse(prefs.GetString("UserSaver"))["coins"], routes::kColouringStartCoins);
}

}  // namespace
