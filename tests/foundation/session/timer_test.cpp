#include "foundation/session/timer.h"

#include <gtest/gtest.h>

#include "../support/foundation_fixture.h"
#include "foundation/session/session_data.h"

namespace foundation {
namespace {

struct TimerTest : testing::FoundationTest {
  TimerTest() {
    Scene("Town", [this](engine::Scene& s) {
      timer = &s.Create("Timer").Add<Timer>();
      timer->OnTimerTick.Add([this] { ++ticks; });
    });
    Start("Town");
  }
  engine::Ref<Timer> timer;
  int ticks = 0;
};

TEST_F(TimerTest, TicksOnceASecondAndNotWhileThePauseLasts) {
  // The scene starts in the first tick, so the first second ends in the 61st.
  Run(1.0);
  EXPECT_EQ(ticks, 0);
  Run(1.0 / 60);
  EXPECT_EQ(ticks, 1);
  Run(2.0);
  EXPECT_EQ(ticks, 3);

  // The game keeps its frames going while paused (the playtest driver does); the replay makes up
  // the seconds, so none is counted twice.
  engine->SetPaused(true);
  Run(5.0);
  EXPECT_EQ(ticks, 3);
  engine->SetPaused(false);
  EXPECT_EQ(ticks, 8);
  Run(1.0);
  EXPECT_EQ(ticks, 9);
}

TEST_F(TimerTest, ResumingReplaysEveryWholeSecondAwayAtOnce) {
  struct Case {
    double away;
    int replayed;
  };
  const Case cases[] = {
      {2.9, 2}, {0.5, 0}, {1.0, 1}, {75.6, 75},
      {-3600.0, 0},                                 // the device clock was set back
      {10.0 * 86'400, Timer::kMostCatchUpTicks},    // a long holiday is a day of ticks, not ten
  };
  for (const Case& c : cases) {
    ticks = 0;
    timer->AppPaused(true);
    clock->Advance(c.away);
    timer->AppPaused(false);
    EXPECT_EQ(ticks, c.replayed) << c.away << " s away";
  }
}

TEST_F(TimerTest, AResumeWithoutANotedPauseReplaysNothing) {
  clock->Advance(500.0);
  timer->AppPaused(false);
  EXPECT_EQ(ticks, 0);

  timer->AppPaused(true);
  clock->Advance(4.0);
  timer->AppPaused(false);
  clock->Advance(4.0);
  timer->AppPaused(false);  // a second report of the same resume
  EXPECT_EQ(ticks, 4);
}

TEST(SessionData, StartsWithNoChoicesMadeAndIsOneRecordForTheRun) {
  SessionData fresh;
  EXPECT_EQ(fresh.ActiveCharacter, CharactersName::Torvik);
  EXPECT_EQ(fresh.ClickedCharacterFromNavigator, CharactersName::None);
  EXPECT_TRUE(fresh.GlobalInteractionClicked.empty());
  EXPECT_TRUE(fresh.BoughtCharacters.empty());
  EXPECT_EQ(&SessionData::Instance(), &SessionData::Instance());
}

}  // namespace
}  // namespace foundation
