// The album gift card's countdown, played in a scene of its own: it runs on by the clock while the
// album is closed, completes once, answers a tap by its state, and reads damaged saves as fresh.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../engine/core/services_world.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs.h"
#include "minigames/coloring/album/image_progress_bar.h"
#include "minigames/coloring/album/watch_video_to_skip_popup.h"

namespace coloring::testing {
namespace {

// Writes a countdown's two preferences, opens a scene holding one ImageProgressBar, and checks the
// bar's status, its time left, the callbacks it fired and what it stored. A finished countdown
// counts in completions, and taps leave "open" or "video" in the inherited journal. Kept goes
// before Open, because the bar picks up the saved countdown when its scene starts, and bar is null
// until then.
class GiftCardTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.ui = true});
    engine->RegisterScene("Card", [this](engine::Scene& s) {
      bar = &s.Create("Card").Add<ImageProgressBar>(ImageProgressBar::Settings{
          .totalSeconds = 600.0f,
          .id = "gift_1",
          .onProgressComplete = [this] { ++completions; },
          .onActiveClick = [this] { journal.push_back("open"); },
          .onInactiveClick = [this] { journal.push_back("video"); }});
    });
  }
  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }
  /// A countdown kept with `left` seconds, `ago` seconds before the card's scene opens.
  void Kept(float left, double ago) {
    prefs().SetFloat("gift_1_remaining_time", left);
    // The moment is stored as now minus ago, so a larger ago means a longer time with the album
    // shut.
    prefs().SetString("gift_1_last_update", ImageProgressBar::EncodeMoment(engine::Time::Now().AddSeconds(-ago)));
  }
  void Open() {
    engine->Start("Card");
    Run(0.05);
  }
  ImageProgressBar* bar = nullptr;
  int completions = 0;
};

TEST_F(GiftCardTest, AKeptCountdownRunsOnByTheClock) {
  Kept(100.0f, 30.0);
  Open();
  EXPECT_EQ(bar->TimerStatus, ImageProgressBar::Status::RUNNING);
  // 100 - 30 leaves 70, and one tick makes 69; the tolerance of 1 allows for a tick falling early
  // or late.
  EXPECT_NEAR(bar->currentTime, 69.0f, 1.0f) << "30 s passed while the album was shut, and one tick of its own";
  Run(5.0);
  EXPECT_NEAR(bar->currentTime, 64.0f, 1.0f) << "and it goes on a second at a time while open";
  bar->OnClick();
  EXPECT_EQ(journal, std::vector<std::string>{"video"}) << "a running card offers a video and never opens";
}

TEST_F(GiftCardTest, ALongGoneCountdownCompletesOnceAndThenOpens) {
  // An hour has gone by on a 10 second countdown, so it is over before the scene opens. The 3
  // seconds that follow would show a second completion if the bar fired again.
  Kept(10.0f, 3600.0);
  Open();
  Run(3.0);
  EXPECT_EQ(bar->TimerStatus, ImageProgressBar::Status::COMPLETE);
  EXPECT_EQ(completions, 1);
  bar->OnClick();
  EXPECT_EQ(journal, std::vector<std::string>{"open"});
  // The tap that opens a complete card also puts it back to idle and saves the full 600 seconds
  // for the next wait.
  EXPECT_EQ(bar->TimerStatus, ImageProgressBar::Status::IDLE);
  EXPECT_FLOAT_EQ(prefs().GetFloat("gift_1_remaining_time", 0.0f), 600.0f);
}

TEST_F(GiftCardTest, AVideoTakesAFifthOfTheWholeWaitOff) {
  Kept(500.0f, 0.0);
  Open();
  engine::Object& popup = engine->activeScene().Create("Skip");
  auto& before = popup.Add<ImageProgressBar>(ImageProgressBar::Settings{.totalSeconds = 600.0f});
  auto& after = popup.Add<ImageProgressBar>(ImageProgressBar::Settings{.totalSeconds = 600.0f});
  auto& skip = popup.Add<WatchVideoToSkipPopup>(
      WatchVideoToSkipPopup::Settings{.giftCardProgressBar = *bar, .fromProgressBar = before, .toProgressBar = after});
  // Read just before the reward, since the countdown keeps running while the popup is built.
  float left = bar->currentTime;
  skip.SetProgress();
  skip.OnReward();
  // A fifth of the 600 second total is 120. A fifth of the roughly 500 seconds left would be 100,
  // which the 1.5 tolerance would not accept.
  EXPECT_NEAR(bar->currentTime, left - 120.0f, 1.5f);
  EXPECT_FALSE(popup.activeSelf()) << "the question goes away once the video has paid";
}

TEST_F(GiftCardTest, TheClockShowsHoursMinutesAndSecondsUnderADay) {
  EXPECT_EQ(ImageProgressBar::Format(90 * 60), "01:30:00");
  // 25 h and 61 s is one day, 1 h, 1 min and 1 s; the whole day is dropped.
  EXPECT_EQ(ImageProgressBar::Format(25 * 3600 + 61), "01:01:01");
  EXPECT_EQ(ImageProgressBar::Format(-4), "00:00:00");
  auto moment = engine::Time::Now();
  auto back = ImageProgressBar::DecodeMoment(ImageProgressBar::EncodeMoment(moment));
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->SecondsSince(moment), 0.0, 1e-5);
}

TEST_F(GiftCardTest, DamagedKeptValuesReadAsFreshAndAreLogged) {
  struct Case {
    const char* remaining;
    const char* update;
    ImageProgressBar::Status status;
    const char* logged;
  };
  // An unreadable time left gives an idle card, while a good time left of 300 with an unreadable
  // moment still runs.
  for (const Case& c : {Case{"soon", nullptr, ImageProgressBar::Status::IDLE, "gift_1_remaining_time is not a number"},
                        Case{nullptr, "yesterday", ImageProgressBar::Status::RUNNING, "gift_1_last_update cannot be read"}}) {
    // A new engine and scene for this row, because the bar reads its saved values on opening; the
    // deletes below keep an earlier row's values out.
    SetUp();
    prefs().DeleteKey("gift_1_remaining_time");
    prefs().DeleteKey("gift_1_last_update");
    if (c.remaining) prefs().SetString("gift_1_remaining_time", c.remaining);
    if (c.update) {
      prefs().SetFloat("gift_1_remaining_time", 300.0f);
      prefs().SetString("gift_1_last_update", c.update);
    }
    std::vector<std::string> warnings;
    int sink = engine::log::AddSink([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    Open();
    // The sink holds a reference to warnings, so it is removed before the ASSERT, which can leave
    // the test early and destroy the vector.
    engine::log::RemoveSink(sink);
    EXPECT_EQ(bar->TimerStatus, c.status) << c.logged;
    ASSERT_EQ(warnings.size(), 1u) << c.logged;
    EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
    TearDown();
  }
}

}  // namespace
}  // namespace coloring::testing
