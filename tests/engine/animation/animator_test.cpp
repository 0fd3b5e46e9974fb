/*
 * Runs a small state machine over a rig and checks state, arm angle, events and log after a
 * counted number of ticks. A second is 60 ticks here, so clip times and tick counts convert
 * directly. Conditions on parameters and triggers are weighed while the engine ticks, so setting
 * one shows in state() only after a Tick or RunTicks.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace engine {
namespace {

using testing::AnimationTest;

// rest holds the arm down; run spins it (1 s a turn) at the speed parameter; jolt waves once.
constexpr const char* kToyController = R"({
  "clips": "toy",
  "parameters": {"go": "bool", "speed": {"type": "float", "default": 1}, "mood": "int", "poke": "trigger"},
  "start": "rest",
  "states": {
    "rest": {"clip": "down"},
    "run": {"clip": "spin", "speedParameter": "speed"},
    "jolt": {"clip": "wave", "loop": false},
    "sulk": {"clip": "down"}
  },
  "transitions": [
    {"name": "sulking", "from": "any", "to": "sulk", "when": ["mood == 2"]},
    {"name": "poked", "from": "rest", "to": "jolt", "when": ["poke"], "duration": 0.1},
    {"name": "off", "from": "rest", "to": "run", "when": ["go", "speed > 0.5"], "duration": 0.25},
    {"from": "run", "to": "rest", "when": ["!go"]},
    {"name": "recover", "from": "jolt", "to": "rest", "exitTime": 1, "duration": 0.2},
    {"from": "sulk", "to": "rest", "when": ["mood != 2"]}
  ]
})";

class AnimatorTest : public AnimationTest {
 protected:
  // The base SetUp comes first because the next line uses animation. Animators find the controller
  // by the name given here.
  void SetUp() override {
    AnimationTest::SetUp();
    animation->library().AddController("toy", kToyController);
  }
  Animator& MakeAnimator(Object& o) { return o.Add<Animator>(Animator::Settings{.controller = "toy"}); }
};

TEST_F(AnimatorTest, ParametersDriveTransitions) {
  Object& o = Make();
  MakeRig(o);
  Animator& animator = MakeAnimator(o);
  engine->Tick();
  EXPECT_EQ(animator.state(), "rest");

  // Both conditions must hold.
  animator.SetFloat("speed", 0.2f);
  animator.SetBool("go", true);
  engine->RunTicks(5);
  EXPECT_EQ(animator.state(), "rest");

  // Both conditions of off now hold. state() names the target from the first tick of the fade,
  // which then lasts 0.25 s, or 15 ticks.
  animator.SetFloat("speed", 1.0f);
  engine->Tick();
  EXPECT_EQ(animator.state(), "run");
  EXPECT_TRUE(animator.inTransition());
  EXPECT_EQ(animator.transitionName(), "off");
  EXPECT_EQ(animator.transitionDuration(), 0.25f);
  engine->RunTicks(15);
  EXPECT_FALSE(animator.inTransition());
  EXPECT_EQ(animator.transitionName(), "");

  animator.SetBool("go", false);
  engine->Tick();
  EXPECT_EQ(animator.state(), "rest");

  // From any state, on an int.
  animator.SetInt("mood", 2);
  engine->Tick();
  EXPECT_EQ(animator.state(), "sulk");
  // The condition for entering sulk from any state still holds here, and must not move the
  // animator elsewhere.
  engine->RunTicks(3);
  EXPECT_EQ(animator.state(), "sulk");
  animator.SetInt("mood", 1);
  engine->Tick();
  EXPECT_EQ(animator.state(), "rest");
}

TEST_F(AnimatorTest, UnknownParameterNamesAreIgnoredWithOneNote) {
  std::vector<std::string> notes;
  // The lambda keeps notes by reference, so the sink is removed before notes goes out of scope.
  int sink = log::AddSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Debug && line.find("\"jump\"") != std::string_view::npos) notes.emplace_back(line);
  });
  Object& o = Make();
  MakeRig(o);
  Animator& animator = MakeAnimator(o);
  animator.SetTrigger("jump");
  animator.SetBool("jump", true);
  animator.SetFloat("jump", 2.0f);
  engine->RunTicks(3);
  EXPECT_FALSE(animator.GetBool("jump"));
  EXPECT_EQ(animator.state(), "rest");
  log::RemoveSink(sink);
  EXPECT_EQ(notes.size(), 1u);
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesItOrItIsReset) {
  Object& o = Make();
  MakeRig(o);
  Animator& animator = MakeAnimator(o);
  // Set before the animator's first update.
  animator.SetTrigger("poke");
  engine->Tick();
  EXPECT_EQ(animator.state(), "jolt");
  EXPECT_FALSE(animator.GetTrigger("poke"));

  // Nothing in jolt takes it: it waits, and fires once the state is back to rest.
  animator.SetTrigger("poke");
  // wave takes 1 s, 60 ticks, and recover waits for exitTime 1: after 50 ticks jolt still runs,
  // after 61 the state is rest.
  engine->RunTicks(50);
  EXPECT_EQ(animator.state(), "jolt");
  EXPECT_TRUE(animator.GetTrigger("poke"));
  engine->RunTicks(11);
  EXPECT_EQ(animator.state(), "rest");
  EXPECT_TRUE(animator.GetTrigger("poke"));
  // Once the fade back is over.
  engine->RunTicks(12);
  // recover fades for 0.2 s, 12 ticks; the waiting trigger is not taken during the fade, though
  // state() already says rest.
  EXPECT_EQ(animator.state(), "jolt");

  animator.Play("rest");
  animator.SetTrigger("poke");
  animator.ResetTrigger("poke");
  engine->RunTicks(3);
  EXPECT_EQ(animator.state(), "rest");
}

TEST_F(AnimatorTest, NormalisedTimeIsUnwrappedAndSpeedsMultiply) {
  Object& o = Make();
  Rig& rig = MakeRig(o);
  Animator& animator = MakeAnimator(o);
  // With go unset, the transition from run to rest would be due at once.
  animator.SetBool("go", true);
  animator.Play("run");
  // 138 ticks are 2.3 s, so 2.3 turns: the time keeps the whole turns, the arm shows the remaining
  // 0.3 of 360 degrees, 108.
  engine->RunTicks(138);
  EXPECT_NEAR(animator.normalisedTime(), 2.3, 1e-4);
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 108.0f, 1e-2f);

  // From a chosen point, at the state's speed parameter times the animator's own speed.
  animator.Play("run", 0.5f);
  animator.SetFloat("speed", 2.0f);
  animator.SetSpeed(0.5f);
  EXPECT_NEAR(animator.normalisedTime(), 0.5, 1e-6);
  // Speeds 2 and 0.5 multiply to 1, so 60 ticks add one turn to the starting 0.5.
  engine->RunTicks(60);
  EXPECT_NEAR(animator.normalisedTime(), 1.5, 1e-4);
}

TEST_F(AnimatorTest, StateSurvivesDeactivationAndADisabledAnimatorHoldsItsPose) {
  Object& o = Make();
  Rig& rig = MakeRig(o);
  Animator& animator = MakeAnimator(o);
  animator.SetBool("go", true);
  animator.Play("run");
  animator.SetInt("mood", 1);
  engine->RunTicks(15);
  o.SetActive(false);
  // These ticks must add nothing: the 15 before give 0.25, and the 15 after bring it to 0.5.
  engine->RunTicks(40);
  o.SetActive(true);
  EXPECT_EQ(animator.state(), "run");
  EXPECT_NEAR(animator.normalisedTime(), 0.25, 1e-4);
  EXPECT_EQ(animator.GetInt("mood"), 1);
  engine->RunTicks(15);
  EXPECT_NEAR(animator.normalisedTime(), 0.5, 1e-4);

  animator.SetEnabled(false);
  float held = ClockwiseAngle(rig, "arm");
  engine->RunTicks(20);
  EXPECT_EQ(ClockwiseAngle(rig, "arm"), held);
  EXPECT_NEAR(animator.normalisedTime(), 0.5, 1e-4);
  animator.SetEnabled(true);
  // One tick turns the arm 6 degrees, a sixtieth of a turn.
  engine->Tick();
  EXPECT_NE(ClockwiseAngle(rig, "arm"), held);
}

// Writes state changes into a list owned by the test. It keeps a bare pointer, so the list must
// outlive the hook's calls.
class Journal : public StateHook {
 public:
  explicit Journal(std::vector<std::string>& lines) : lines(&lines) {}
  void OnEnter(Animator&, const std::string& state) override { lines->push_back("enter " + state); }
  void OnExit(Animator&, const std::string& state) override { lines->push_back("exit " + state); }
  std::vector<std::string>* lines;
};

TEST_F(AnimatorTest, StateHooksAndClipEventsWithValues) {
  Object& o = Make();
  MakeRig(o);
  Animator& animator = MakeAnimator(o);
  std::vector<std::string> lines;
  // One journal serves both states and writes to the same list as the event listener, which makes
  // the order between hooks and events visible.
  auto journal = std::make_shared<Journal>(lines);
  animator.AddHook("rest", journal);
  animator.AddHook("jolt", journal);
  animator.OnEvent.Add([&](const ClipEvent& e) {
    lines.push_back(e.name + (e.name == "mid" ? ":" + std::to_string(e.intValue) + ":" + e.stringValue : ""));
  });
  engine->Tick();
  animator.SetTrigger("poke");
  // Enough for the 60 ticks of wave and the 12 of the fade back, so no transition is left running.
  engine->RunTicks(90);
  EXPECT_EQ(lines, (std::vector<std::string>{"enter rest", "exit rest", "enter jolt", "start", "mid:3:hi", "end",
                                             "exit jolt", "enter rest"}));
  EXPECT_EQ(animator.transitionName(), "");
}

TEST_F(AnimatorTest, RunsOnWithItsPicturesHidden) {
  Object& o = Make();
  Rig& rig = MakeRig(o);
  Animator& animator = MakeAnimator(o);
  rig.SetVisible(false);
  int events = 0;
  animator.OnEvent.Add([&](const ClipEvent&) { ++events; });
  animator.Play("jolt");
  // Half of wave turns the arm 45 of its 90 degrees and passes start and mid but not end, hence
  // two events.
  engine->RunTicks(30);
  EXPECT_FALSE(rig.FindSlot("arm")->look().visible);
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 45.0f, 1e-3f);
  EXPECT_EQ(events, 2);
}

TEST_F(AnimatorTest, AMissingControllerOrStateIsLoggedAndLeavesTheRigStill) {
  Object& o = Make();
  Rig& rig = MakeRig(o);
  Animator& lost = o.Add<Animator>(Animator::Settings{.controller = "nowhere"});
  lost.SetBool("go", true);
  engine->RunTicks(3);
  EXPECT_EQ(ClockwiseAngle(rig, "arm"), 0.0f);
  // The counts of one here and below need Errors() to return just what was logged since the last
  // call.
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"nowhere\""), std::string::npos);

  Object& p = Make();
  MakeRig(p);
  Animator& animator = MakeAnimator(p);
  animator.Play("fly");
  engine->Tick();
  EXPECT_EQ(animator.state(), "rest");
  errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"fly\""), std::string::npos);
}

}  // namespace
}  // namespace engine
