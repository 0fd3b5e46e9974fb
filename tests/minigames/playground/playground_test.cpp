// The playground's rules that a route cannot reach in good time: who plays which game, the
// counters, the rope's catches, the swing's tilt limit and a fall that lands after the win.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/result_view.h"
#include "minigames/playground/displays.h"
#include "minigames/playground/event_value.h"
#include "minigames/playground/jumping_character.h"
#include "minigames/playground/playground.h"
#include "minigames/playground/rope_jump.h"
#include "minigames/playground/rope_variants.h"
#include "minigames/playground/swing.h"
#include "playground_fixture.h"

namespace playground {
namespace {

using foundation::CharactersName;

// The list holds the whole history of calls, so a single extra one fails the test. Starting from
// 3, setting 3 is silent, 5 is told, the second 5 is silent and -1 is told, which leaves {5, -1}.
TEST(PlaygroundEventValue, TellsOnlyRealChangesAndNothingOnSubscribing) {
  std::vector<int> heard;
  Base::EventValue<int> value(3, [&](int v) { heard.push_back(v); });
  EXPECT_TRUE(heard.empty()) << "made holding 3, it says nothing";
  value.SetValue(3);
  value.SetValue(5);
  value.SetValue(5);
  value.SetValue(-1);
  EXPECT_EQ(heard, (std::vector<int>{5, -1}));
}

TEST(PlaygroundDisplays, ClockAndBestPointsRead) {
  // The clock drops the part of a second instead of rounding it: 59.98 reads 00:59, not 01:00, and
  // 0.4 already reads 00:00.
  for (auto [seconds, text] : std::vector<std::tuple<float, std::string>>{{60.0f, "01:00"}, {59.98f, "00:59"}, {61.5f, "01:01"}, {0.4f, "00:00"}}) {
    EXPECT_EQ(RopeJumpUI::ClockText(seconds), text) << seconds;
  }
  // Points are padded with zeros to three digits, and a longer number such as 1234 is not cut.
  for (auto [best, text] : std::vector<std::tuple<int, std::string>>{{0, "000"}, {7, "007"}, {120, "120"}, {1234, "1234"}}) {
    EXPECT_EQ(PointsController::BestText(best), text) << best;
  }
}

TEST(PlaygroundSwingTilt, CountsFromUprightAndIsNegativeTurnedCounterClockwise) {
  // A positive angle about +z turns counter-clockwise, so the tilt must come back with the
  // opposite sign: +10 degrees in gives -10 out. The result passes through a quaternion, hence the
  // small tolerance below.
  auto turned = [](float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); };
  EXPECT_FLOAT_EQ(SwingObject::TiltOf(glm::quat(1, 0, 0, 0)), 0.0f);
  EXPECT_NEAR(SwingObject::TiltOf(turned(10.0f)), -10.0f, 1e-3f);
  EXPECT_NEAR(SwingObject::TiltOf(turned(-25.1f)), 25.1f, 1e-3f);
}

class PlaygroundGame : public testing::PlaygroundTest {
 protected:
  // A panel counts as shown only if it is more than half opaque and also takes touches; a null
  // panel counts as hidden.
  bool Shown(engine::CanvasGroup* panel) { return panel && panel->alpha() > 0.5f && panel->blocksRaycasts(); }
  ControlUI& Controls() { return The<ControlUI>(); }
  // Gives null both when no rope game has that name and when the one found is inactive, so a
  // caller cannot tell the two apart.
  engine::Object* Active(const std::string& name) {
    for (auto* c : engine::FindObjectsOfType<RopeJumpControllerBase>(true))
      if (c->object().name() == name) return c->object().activeInHierarchy() ? &c->object() : nullptr;
    return nullptr;
  }
};

TEST_F(PlaygroundGame, WhoPlaysDecidesTheGameThePanelAndTheReport) {
  struct Case {
    CharactersName who;
    const char* game;
    const char* panel;
    const char* report;
  };
  // With no friend chosen, Tibbet's rope runs and the report names Tibbet. Torvik shares that rope
  // and panel but is reported under his own name, so the report does not simply follow the rope.
  for (const Case& c : {Case{CharactersName::None, "Rope Tibbet", "Jump Panel", "playground_flows jump_rope_Tibbet start"},
                        Case{CharactersName::Torvik, "Rope Tibbet", "Jump Panel", "playground_flows jump_rope_Torvik start"},
                        Case{CharactersName::Grizzet, "Rope Grizzet", "Legs Panel", "playground_flows jump_rope_Grizzet start"},
                        Case{CharactersName::Fennaby, "Rope Fennaby", "Jump Panel", "playground_flows jump_rope_Fennaby start"},
                        Case{CharactersName::Scowlox, "Swing Game", "Swing Panel", "playground_flows swinging start"}}) {
    SCOPED_TRACE(foundation::Name(c.who));
    // GoogleTest sets up once per test, not per loop turn. Rebuilding here gives each friend a new
    // engine, so panels and events of the case before cannot satisfy this one.
    TearDown();
    SetUp();
    if (c.who == CharactersName::None) {
      // Start() would open a character first; this case writes only the empty choice to the save
      // and then starts the scene itself.
      engine->appContext().Resolve<foundation::SaveSystem>().SaveGameCharacter(CharactersName::None);
      engine->Start(kPlaygroundScene);
      Run(0.05);
    } else {
      Start(c.who);
    }
    Run(0.2);
    auto* used = Controls().usedCanvas();
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->object().name(), c.panel);
    EXPECT_TRUE(Shown(used));
    EXPECT_FALSE(Shown(Controls().startCanvas()));
    bool swing = std::string(c.game) == "Swing Game";
    EXPECT_EQ(The<SwingController>().object().activeInHierarchy(), swing);
    if (!swing) {
      EXPECT_NE(Active(c.game), nullptr);
    }
    // Taking the events empties them, so they are read once per case and then searched. Other
    // events may stand beside the expected one.
    auto lines = EventLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.report), lines.end()) << ::testing::PrintToString(lines);
  }
}

TEST_F(PlaygroundGame, TheRopeCatchesAStillFriendThreeTimesAndTheThirdEndsTheGame) {
  Start(CharactersName::Tibbet);
  auto* rope = engine::FindObjectsOfType<RopeJumpController>().front();
  // Only about 0.05 seconds have run since the scene opened, so this press falls in the countdown.
  rope->Jump();
  Run(0.1);
  EXPECT_TRUE(rope->jumper()->IsGrounded()) << "a press during the countdown does not jump";
  Run(3.0);
  EXPECT_TRUE(rope->gameIsStarted());
  for (int catchNo = 1; catchNo <= 3; ++catchNo) {
    SCOPED_TRACE(catchNo);
    // Goes tick by tick to stop right at the catch. The limit of 300 ticks keeps a rope that never
    // catches from looping forever; the check after the loop then fails.
    for (int i = 0; i < 300 && rope->gameIsStarted(); ++i) Run(engine::kTickSeconds);
    EXPECT_FALSE(rope->gameIsStarted()) << "the rope stops on the feet";
    EXPECT_EQ(rope->health(), 3 - catchNo);
    EXPECT_FLOAT_EQ(rope->currentSpeed(), rope->parts().startGameSpeed) << "and starts slow again";
    if (catchNo < 3) {
      EXPECT_TRUE(Shown(Controls().startCanvas())) << "the start button sets it going again";
      // Without this press the rope stays stopped and the next round would have no catch to count.
      // After the third catch the step is left out, as hearts have gone 2, 1, 0.
      Controls().Button_OnClickStart();
      Run(0.05);
    }
  }
  EXPECT_TRUE(rope->gameCompleted());
  EXPECT_FALSE(rope->win());
  EXPECT_FALSE(Shown(Controls().startCanvas())) << "no start button after the last heart";
  Run(0.6);
  auto& result = The<minigames::ResultView>();
  EXPECT_FALSE(result.completed);
  EXPECT_EQ(result.coins(), 0);
  auto lines = EventLines();
  // An exact count, because a loss reported twice would also pass a mere search.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "playground_flows jump_rope_Tibbet incomplete"), 1);
}

TEST_F(PlaygroundGame, ABubbleTakenTwiceCountsOnce) {
  Start(CharactersName::Fennaby);
  Run(3.1);
  auto& bubble = The<RewardObject>();
  auto& jumper = The<JumpingFennaby>();
  // The bubble is set up and taken by direct calls, so no flight or touch is needed. Two takes of
  // 5 must leave 5 coins in the frame, not 10.
  bubble.Init("playground/pg_bubble_coin", 5, jumper.object());
  bubble.TakeReward();
  bubble.TakeReward();
  EXPECT_EQ(The<minigames::CoinFrame>().Coins(), 5);
  EXPECT_FALSE(bubble.object().activeSelf());
}

TEST_F(PlaygroundGame, TheSeatThrowsScowloxOnlyBeyondTheLimit) {
  // The limit itself still holds: 25.0 keeps the seat on either side, 25.1 throws. Each tilt gets
  // a new game, so a fall from one case cannot carry over to the next.
  for (auto [tilt, falls] : std::vector<std::tuple<float, bool>>{{25.0f, false}, {-25.0f, false}, {25.1f, true}, {-25.1f, true}}) {
    SCOPED_TRACE(tilt);
    TearDown();
    SetUp();
    Start(CharactersName::Scowlox);
    auto& seat = The<SwingObject>();
    seat.CurrentAngle_OnValueChanged(tilt);
    EXPECT_EQ(seat.resitting(), falls);
  }
}

// A fall that begins just before the minute is up lands after the win: the win and its popup stand.
TEST_F(PlaygroundGame, AFallLandingAfterTheWinIsIgnored) {
  Start(CharactersName::Scowlox);
  Run(3.1);
  auto& swing = The<SwingController>();
  ASSERT_TRUE(swing.running());
  // The win has to come before OnLose() below, since that order is what is tested. The wait
  // between them lets the result appear, and the three hearts show that the late fall cost
  // nothing.
  swing.CompleteGame();
  Run(0.6);
  The<SwingObject>().OnLose();
  Run(0.6);
  EXPECT_EQ(swing.hearts(), 3);
  EXPECT_TRUE(The<minigames::ResultView>().completed);
  EXPECT_FALSE(Shown(Controls().startCanvas())) << "no start button over the won popup";
  auto lines = EventLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "playground_flows swinging complete"), 1);
}

}  // namespace
}  // namespace playground
