/*
 * Drives an Armature directly, without a state machine, and checks arm angle, events and
 * completion against clip time at 60 ticks a second. The toy clips keep the sums simple: wave
 * turns the arm evenly from 0 to 90 degrees in 1 s, and spin makes a full turn in 1 s. Holding a
 * moment poses the rig at once, while playing moves it as the engine ticks.
 */
#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace engine {
namespace {

using testing::AnimationTest;

class ArmatureTest : public AnimationTest {};

TEST_F(ArmatureTest, PlayCountsDecideWhenThePlayEnds) {
  struct Case {
    const char* clip;
    // A count of 0 repeats without end, and -1 leaves the number of passes to the clip itself.
    int times;
    int endsAtTick;  // 0: never within the test
    float finalAngle;
  };
  // wave: 1 s, once by its own setting; thrice: 0.5 s, three times; spin: endless.
  const Case cases[] = {
      {"wave", 1, 60, 90.0f}, {"wave", 3, 180, 90.0f}, {"wave", 0, 0, 22.5f},
      {"wave", -1, 60, 90.0f}, {"thrice", -1, 90, 90.0f}, {"spin", -1, 0, 90.0f},
  };
  for (const Case& c : cases) {
    Object& o = Make(c.clip);
    Rig& rig = MakeRig(o);
    Armature& armature = o.Add<Armature>();
    int endedAt = 0, completions = 0;
    // Declared outside the loop below so that OnComplete can read the tick in which it is called.
    int tick = 0;
    armature.OnComplete.Add([&](const std::string& clip) {
      EXPECT_EQ(clip, c.clip);
      endedAt = tick;
      ++completions;
    });
    armature.Play(c.clip, c.times);
    // Counting from 1 makes endedAt the number of ticks played: thrice, with 3 passes of 0.5 s,
    // ends at 90. The full 315 ticks, 5.25 s, leave the endless wave at 0.25 of 90 degrees, 22.5,
    // and spin at 0.25 of a turn, 90.
    for (tick = 1; tick <= 315; ++tick) engine->Tick();
    EXPECT_EQ(endedAt, c.endsAtTick) << c.clip << " x" << c.times;
    EXPECT_EQ(completions, c.endsAtTick ? 1 : 0);
    EXPECT_EQ(armature.isPlaying(), c.endsAtTick == 0);
    // A finished play holds its last moment; the endless ones are a quarter into a pass at 5.25 s.
    EXPECT_NEAR(ClockwiseAngle(rig, "arm"), c.finalAngle, 1e-3f) << c.clip << " x" << c.times;
    o.DestroyImmediate();
  }
}

TEST_F(ArmatureTest, StoppingAtAMomentHoldsIt) {
  Object& o = Make();
  Rig& rig = MakeRig(o);
  Armature& armature = o.Add<Armature>();
  armature.Play("spin");
  engine->RunTicks(10);
  // The pose is there without a tick: half of wave is 45 degrees. Holding also ends the spin that
  // was playing.
  ASSERT_TRUE(armature.HoldAt("wave", 0.5f));
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 45.0f, 1e-3f);
  engine->RunTicks(30);
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 45.0f, 1e-3f);
  EXPECT_FALSE(armature.isPlaying());
  // Frame 6 at the clip's 30 frames a second.
  armature.HoldAtFrame("wave", 6);
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 18.0f, 1e-3f);
  armature.Play("spin");
  engine->RunTicks(15);
  armature.Stop();
  float held = ClockwiseAngle(rig, "arm");
  engine->RunTicks(15);
  EXPECT_EQ(ClockwiseAngle(rig, "arm"), held);
  EXPECT_NEAR(held, 90.0f, 1e-3f);
}

TEST_F(ArmatureTest, EventsFireInOrderWithTheirValuesOncePerPass) {
  // Also when a tick spans several events at once.
  for (float timeScale : {1.0f, 7.0f}) {
    // At 7 a tick covers about 0.117 s, so the ninth runs from 0.93 s to 1.05 s and crosses from
    // the first pass into the second. Two passes then take 18 ticks instead of 120, both within
    // the 200 run.
    engine->SetTimeScale(timeScale);
    Object& o = Make();
    MakeRig(o);
    Armature& armature = o.Add<Armature>();
    std::vector<std::string> heard;
    armature.OnEvent.Add([&](const ClipEvent& e) {
      heard.push_back(e.name);
      if (e.name == "mid") {
        EXPECT_EQ(e.intValue, 3);
        EXPECT_EQ(e.floatValue, 1.5f);
        EXPECT_EQ(e.stringValue, "hi");
      }
    });
    armature.OnComplete.Add([&](const std::string&) { heard.push_back("complete"); });
    armature.Play("wave", 2);
    engine->RunTicks(200);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "mid", "end", "start", "mid", "end", "complete"}))
        << "time scale " << timeScale;
    o.DestroyImmediate();
  }
}

TEST_F(ArmatureTest, ACrossFadeBlendsFromTheClipBefore) {
  Object& o = Make();
  Rig& rig = MakeRig(o);
  Armature& armature = o.Add<Armature>();
  std::vector<std::string> heard;
  armature.OnEvent.Add([&](const ClipEvent& e) { heard.push_back(e.name); });
  armature.Play("up");
  engine->RunTicks(6);
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 90.0f, 1e-3f);
  armature.CrossFade("down", 0.5f);
  // 15 of the fade's 30 ticks weigh both clips equally, midway between 90 and 0 degrees.
  engine->RunTicks(15);
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 45.0f, 1e-2f);
  engine->RunTicks(15);
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 0.0f, 1e-3f);
  // "up" went past its event at 0.5 s while fading out, silently.
  EXPECT_TRUE(heard.empty());

  // Interrupted half way, the next fade starts from what showed.
  armature.CrossFade("up", 0.5f);
  engine->RunTicks(15);
  armature.CrossFade("down", 0.5f);
  // The interrupted fade showed 45 degrees; one tick of 30 towards 0 gives 43.5. Starting from the
  // full up pose instead would give 87, outside the bounds.
  engine->RunTicks(1);
  float a = ClockwiseAngle(rig, "arm");
  EXPECT_GT(a, 40.0f);
  EXPECT_LT(a, 45.0f);
}

TEST_F(ArmatureTest, APassCanBeGivenADuration) {
  Object& o = Make();
  MakeRig(o);
  Armature& armature = o.Add<Armature>();
  EXPECT_EQ(armature.Duration("wave"), 1.0f);
  bool done = false;
  armature.OnComplete.Add([&](const std::string&) { done = true; });
  // Stretches the pass to 2 s, 120 ticks. time() then counts played seconds, 119 / 60 one tick
  // before the end, not the clip's own second.
  armature.Play("wave", PlayOptions{.times = 1, .duration = 2.0f});
  engine->RunTicks(119);
  EXPECT_FALSE(done);
  EXPECT_NEAR(armature.time(), 119.0 / 60.0, 1e-4);
  engine->RunTicks(1);
  EXPECT_TRUE(done);
}

TEST_F(ArmatureTest, AMissingClipOrBoneIsLoggedOnceAndPlayGoesOn) {
  Object& o = Make();
  Rig& rig = MakeRig(o);
  Armature& armature = o.Add<Armature>();
  armature.Play("wave");
  engine->RunTicks(30);
  // A failed Play returns false and leaves wave running: 30 and 15 ticks make 0.75 s, 67.5
  // degrees. The second failure is not logged again.
  EXPECT_FALSE(armature.Play("nope"));
  EXPECT_FALSE(armature.Play("nope"));
  engine->RunTicks(15);
  EXPECT_EQ(armature.clip(), "wave");
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 67.5f, 1e-3f);
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"nope\""), std::string::npos) << errors[0];

  // The rig has no wing; the arm in the same clip moves all the same.
  armature.Play("broken");
  engine->RunTicks(30);
  EXPECT_NEAR(ClockwiseAngle(rig, "arm"), 45.0f, 1e-3f);
  // Playing it again must not repeat the error about the bone.
  armature.Play("broken");
  engine->RunTicks(1);
  errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"wing\""), std::string::npos) << errors[0];
}

TEST_F(ArmatureTest, SlotKeysSwapAttachmentsByLabelAndColourThem) {
  Object& o = Make();
  // The cap is worn so that the keyed "none" has something to take away.
  Rig& rig = MakeRig(o, "bob", {"hat_cap"});
  o.Add<Armature>().Play("blink");
  engine->RunTicks(1);
  EXPECT_EQ(rig.FindSlot("eyes")->attachment(), "face_eyes_open");
  // A keyed "none" empties the hat slot; its colour is keyed too.
  EXPECT_EQ(rig.FindSlot("hat")->attachment(), "");
  EXPECT_NEAR(rig.FindSlot("hat")->colour().a, 128.0f / 255.0f, 1e-6f);
  engine->RunTicks(30);
  EXPECT_EQ(rig.FindSlot("eyes")->attachment(), "face_eyes_closed");
  // A slot no clip keys shows its skin.
  EXPECT_EQ(rig.FindSlot("body")->attachment(), "bob_body");
}

TEST_F(ArmatureTest, ACutSceneTimelineIsAClipPlayedForItsEventsWithoutARig) {
  Object& director = Make("Director");
  // The settings start wave by themselves, with no call to Play. The listener is added before the
  // first tick and so hears start.
  Armature& timeline = director.Add<Armature>(Armature::Settings{.clips = "toy", .play = "wave"});
  std::vector<std::pair<std::string, std::string>> signals;
  timeline.OnEvent.Add([&](const ClipEvent& e) { signals.emplace_back(e.name, e.stringValue); });
  engine->RunTicks(70);
  EXPECT_EQ(signals, (std::vector<std::pair<std::string, std::string>>{{"start", ""}, {"mid", "hi"}, {"end", ""}}));
  EXPECT_FALSE(timeline.isPlaying());
}

TEST_F(ArmatureTest, AnUnreadableClipFileIsLoggedAndTheRigStaysStill) {
  // Keys out of time order.
  animation->library().AddClips("jumbled", R"({"clips": {"wave": {"bones": {"arm": {"rotate": [[1, 90], [0, 0]]}}}}})");
  // The error comes when the clips are added. The later Play just returns false and logs nothing
  // more.
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"jumbled\""), std::string::npos) << errors[0];
  Object& o = Make();
  Rig& rig = MakeRig(o);
  Armature& armature = o.Add<Armature>(Armature::Settings{.clips = "jumbled"});
  EXPECT_FALSE(armature.Play("wave"));
  engine->RunTicks(30);
  EXPECT_EQ(ClockwiseAngle(rig, "arm"), 0.0f);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace engine
