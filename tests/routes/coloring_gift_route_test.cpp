// The album's gift card played by pointer: it comes into the first place with its countdown, a tap
// on it while it waits asks for a video that takes a fifth off the wait, the wait runs on while the
// album is shut, and once it is over a tap turns the card over to show the picture it hid.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "coloring_route_fixture.h"
#include "engine/core/time.h"
#include "minigames/coloring/album/image_progress_bar.h"

namespace {

constexpr const char* kFirstPlace = "Pages/Content/page/";

class ColoringGiftRoute : public routes::ColoringRoute {
 protected:
  float KeptWait() {
    engine::PreferenceStore prefs(dir);
    return prefs.GetFloat("gift_card_remaining_time", -100.0f);
  }
};

TEST_F(ColoringGiftRoute, TheCardWaitsTakesAVideoRunsOnWhileShutAndTurnsOverWhenReady) {
  Prepare("coloring-gift");
  OpenAlbum(1280, 720, routes::kGiftAlbum);
  Wait(3.0);
  EXPECT_TRUE(Logged(R"("name":"buttons","parameter":"id","value":"gift")"));
  EXPECT_TRUE(Sounded("gift_click"));
  const auto* card = Target(std::string(kFirstPlace) + "Gift Card");
  ASSERT_NE(card, nullptr) << "the card stands in the book";
  const engine::PlaytestTarget cardAt = *card;
  const auto* next = Target(std::string(kFirstPlace) + "page_town_house");
  ASSERT_NE(next, nullptr);
  EXPECT_LT(cardAt.x, next->x) << "in the first place";
  EXPECT_EQ(Target(std::string(kFirstPlace) + "page_garage_car"), nullptr) << "the first picture waits hidden behind the card";

  // A tap while it waits asks; the video takes a fifth of the wait off.
  Tap(cardAt);
  Wait(0.8);
  const auto* video = Target("Gift Question/Window/Video");
  ASSERT_NE(video, nullptr) << "a waiting card asks for a video";
  Tap(*video);
  EXPECT_TRUE(Logged(R"("name":"gift_popup","parameter":"video","value":"start")"));
  Wait(4.0);
  EXPECT_TRUE(Logged(R"("name":"gift_popup","parameter":"video","value":"complete")"));
  EXPECT_EQ(Target("Gift Question/Window/Video"), nullptr) << "the question closes after the video";
  Tap(cardAt);
  Wait(0.8);
  const auto* close = Target("Gift Question/Window/Close");
  ASSERT_NE(close, nullptr) << "asked again, the question is left by its cross";
  Tap(*close);
  Wait(0.8);
  EXPECT_EQ(Target("Gift Question/Window/Video"), nullptr);
  EXPECT_FALSE(Logged("gift_card_clicked")) << "a waiting card never turns over";

  // The page dots turn the book with a click, and back.
  const auto* second = Target("PageDots/Page1");
  ASSERT_NE(second, nullptr);
  Tap(*second);
  Wait(0.8);
  EXPECT_TRUE(Sounded("toggle_click"));
  EXPECT_EQ(Target(std::string(kFirstPlace) + "Gift Card"), nullptr) << "the second spread shows";
  const auto* first = Target("PageDots/Page0");
  ASSERT_NE(first, nullptr);
  Tap(*first);
  Wait(0.8);
  EXPECT_NE(Target(std::string(kFirstPlace) + "Gift Card"), nullptr);
  Close();
  float left = KeptWait();
  EXPECT_GT(left, 0.0f);
  EXPECT_LT(left, routes::kGiftSeconds * 0.8f - 3.0f) << "a fifth off and the seconds that ran";

  // Shut for an hour: the card comes back in the first place, ready, and a tap turns it over.
  {
    engine::PreferenceStore prefs(dir);
    engine::DateTime anHourAgo{.utc = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now()) - std::chrono::hours(1)};
    prefs.SetString("gift_card_last_update", coloring::ImageProgressBar::EncodeMoment(anHourAgo));
    prefs.Save();
  }
  events.clear();
  sounds.clear();
  OpenAlbum(1280, 720, routes::kGiftAlbum);
  Wait(2.0);
  EXPECT_FALSE(Logged(R"("name":"buttons","parameter":"id","value":"gift")")) << "a kept card is put back, not made anew";
  card = Target(std::string(kFirstPlace) + "Gift Card");
  ASSERT_NE(card, nullptr) << "the kept card is back in the book";
  EXPECT_NEAR(card->x, cardAt.x, 4.0f);
  Tap(*card);
  Wait(0.2);
  EXPECT_TRUE(Logged("gift_card_clicked"));
  EXPECT_TRUE(Sounded("card_flip"));
  Wait(1.5);
  EXPECT_EQ(Target(std::string(kFirstPlace) + "Gift Card"), nullptr) << "the card is gone";
  const auto* shown = Target(std::string(kFirstPlace) + "page_garage_car");
  ASSERT_NE(shown, nullptr) << "the picture it hid is shown";
  EXPECT_NEAR(shown->x, cardAt.x, 4.0f);
  EXPECT_NEAR(shown->w, cardAt.w, 4.0f) << "at its full width again";
  Close();
  engine::PreferenceStore prefs(dir);
  EXPECT_EQ(prefs.GetInt("total_opened_images", -1), 8) << "six pages and one, and one opened";
  EXPECT_GE(prefs.GetFloat("gift_card_remaining_time", -1.0f), routes::kGiftSeconds) << "the card waits to start anew";
}

}  // namespace
