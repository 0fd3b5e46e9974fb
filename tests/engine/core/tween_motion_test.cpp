// What tweens move and how: eases, keyed curves, transforms, literal rotations, paths, shakes,
// sequences, unscaled time and values reached through a getter and a setter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::ManualSettings;

// Shared by the end point test and the landing test; an ease left out of this list is covered by
// neither.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,   Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint, Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce};

// Holds a started scene with a single object for the tweens to move. The tween system is added
// before Start, and sixty ticks make one second, so RunTicks(15) is a quarter of a second.
class TweenMotionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    e.AddSystem<TweenSystem>();
    e.RegisterScene("A", [this](Scene& s) { thing = &s.Create("thing"); });
    e.Start("A");
  }
  Transform& t() { return thing->transform(); }
  glm::vec3 Pos() { return t().localPosition(); }

  Engine e{ManualSettings()};
  Object* thing = nullptr;
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(TweenEase, EveryEaseRunsFromExactlyZeroToExactlyOneWithItsShape) {
  for (Ease ease : kAllEases) {
    // Compared without tolerance, since a tween must not begin or finish a rounding error away
    // from its values.
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << static_cast<int>(ease);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << static_cast<int>(ease);
  }
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // The expected values follow from the formulas. InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625,
  // OutExpo at 0.5 is 1 - 2^-5 = 0.96875, and InCirc at 0.5 is 1 - sqrt(1 - 0.25).
  for (Case c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                 Case{Ease::InOutCubic, 0.25f, 0.0625f}, Case{Ease::InQuint, 0.5f, 0.03125f},
                 Case{Ease::InSine, 0.5f, 1.0f - std::cos(std::numbers::pi_v<float> / 4.0f)},
                 Case{Ease::OutExpo, 0.5f, 0.96875f}, Case{Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
                 Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::InOutQuad, 0.5f, 0.5f}}) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease);
  }
  // Back overshoots, more with a larger overshoot; elastic swings past the end.
  float peak = 0.0f, bigger = 0.0f, elastic = 0.0f;
  // Samples the curve in steps of a hundredth to find each maximum, because the overshoot lies
  // somewhere before the end.
  for (float x = 0.0f; x < 1.0f; x += 0.01f) {
    peak = std::max(peak, Evaluate(Ease::OutBack, x));
    bigger = std::max(bigger, Evaluate(Ease::OutBack, x, EaseShape{.overshoot = 3.0f}));
    elastic = std::max(elastic, Evaluate(Ease::OutElastic, x));
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_GT(bigger, peak);
  EXPECT_GT(elastic, 1.1f);
}

TEST(TweenEase, KeyedCurvesAreHermiteBetweenKeys) {
  // A key gives time, value and then its tangents; tangents of 1 between (0, 0) and (1, 1) make a
  // straight line.
  EaseCurve straight{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
  EXPECT_NEAR(straight.Evaluate(0.3f), 0.3f, 1e-6f);
  EaseCurve flat{{0.0f, 0.0f}, {1.0f, 1.0f}};  // flat tangents: smoothstep
  // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
  // Keys may come in any order. Outside their times the curve holds the nearest end value, here 1
  // before time 0 and 2 after time 1.
  EaseCurve unordered{{1.0f, 2.0f}, {0.0f, 1.0f}};
  EXPECT_EQ(unordered.Evaluate(-1.0f), 1.0f);
  EXPECT_EQ(unordered.Evaluate(5.0f), 2.0f);
}

TEST_F(TweenMotionTest, EasedTweensLandExactlyOnTheirEndValues) {
  std::vector<float> last(std::size(kAllEases), 0.0f);
  for (size_t i = 0; i < std::size(kAllEases); ++i) {
    // The index is captured by value, as the setter runs in later ticks when the loop is over.
    tween::Value(0.3f, 7.9f, 0.37f, [&last, i](float v) { last[i] = v; }).Ease(kAllEases[i]);
  }
  // 0.37 seconds is 22.2 ticks, so the end falls inside tick 23 and the tween must not run past
  // its value.
  e.RunTicks(23);
  for (size_t i = 0; i < last.size(); ++i) EXPECT_EQ(last[i], 7.9f) << static_cast<int>(kAllEases[i]);
}

TEST_F(TweenMotionTest, AKeyedCurveEaseCanLeaveAndComeBack) {
  float value = -1.0f;
  EaseCurve hop{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
  tween::Value(2.0f, 4.0f, 1.0f, [&](float v) { value = v; }).Ease(hop);
  e.RunTicks(30);
  EXPECT_NEAR(value, 4.0f, 1e-4f);
  e.RunTicks(30);
  // The curve ends at 0, so the finished tween rests on its start value of 2 and not on its target
  // of 4.
  EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenMotionTest, PerAxisTweensLeaveTheOtherAxesAndCombine) {
  t().SetLocalPosition({1.0f, 2.0f, 3.0f});
  tween::LocalMoveX(t(), 5.0f, 0.5f);
  tween::LocalMoveY(t(), -2.0f, 0.5f);
  tween::ScaleZ(t(), 4.0f, 0.5f);
  e.RunTicks(15);
  // Half way, x has gone from 1 to 3 and y from 2 to 0, while z keeps its 3.
  ExpectNear(Pos(), {3.0f, 0.0f, 3.0f});
  e.RunTicks(15);
  EXPECT_EQ(Pos(), (glm::vec3{5.0f, -2.0f, 3.0f}));
  EXPECT_EQ(t().localScale(), (glm::vec3{1.0f, 1.0f, 4.0f}));

  tween::MoveBy(t(), {1.0f, 1.0f, 0.0f}, 0.5f);
  tween::MoveTo(t(), glm::vec2{0.0f, 0.0f}, 0.0f).Delay(0.6f);  // after the offset; keeps z
  e.RunTicks(30);
  // The offset counts from where the earlier moves ended: (5, -2, 3) plus (1, 1, 0).
  EXPECT_EQ(Pos(), (glm::vec3{6.0f, -1.0f, 3.0f}));
  // The delay of 0.6 seconds is 36 ticks, so the instant move lands on the last of these six.
  e.RunTicks(6);
  EXPECT_EQ(Pos(), (glm::vec3{0.0f, 0.0f, 3.0f}));
}

TEST_F(TweenMotionTest, RotationsAreLiteralDegreesSoThreeSixtyIsAFullTurn) {
  tween::LocalRotateZ(t(), 360.0f, 1.0f);
  // A quarter of a literal 360 is 90 degrees; an end angle reduced to 0 would not turn at all.
  e.RunTicks(15);
  EXPECT_NEAR(t().localAngle(), 90.0f, 1e-3f);
  e.RunTicks(30);
  EXPECT_NEAR(t().localAngle(), 270.0f, 1e-3f);
  e.RunTicks(15);
  // The quaternion's w is the cosine of half the angle, so after a full turn it may be -1; the
  // sign is dropped because both mean the same rotation.
  EXPECT_NEAR(std::abs(t().localRotation().w), 1.0f, 1e-6f);

  // The next tween starts from the literal 360 it left, so going to 180 turns back through 270.
  tween::LocalRotateZ(t(), 180.0f, 1.0f);
  // Half way from 360 to 180 is 270, whereas a start read back as 0 would give 90.
  e.RunTicks(30);
  EXPECT_NEAR(t().localAngle(), 270.0f, 1e-3f);

  e.RunTicks(30);
  tween::RotateTo(t(), {0.0f, 0.0f, -90.0f}, 0.5f);  // from 180 down through 45 at half way
  e.RunTicks(15);
  EXPECT_NEAR(t().localAngle(), 45.0f, 1e-3f);
}

TEST_F(TweenMotionTest, PathsPassTheirWaypointsAndReportThemAtTheStartAndEachLap) {
  std::vector<int> seen;
  // The path runs from the current position through the two points. Waypoint 0 is that start, and
  // the given points are 1 and 2.
  auto id = tween::MovePath(t(), {{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}, 1.0f)
                .Loops(2)
                .OnWaypoint([&](int i) { seen.push_back(i); })
                .id();
  e.RunTicks(30);
  ExpectNear(Pos(), {1.0f, 0.0f, 0.0f});
  // The middle waypoint falls right on tick 30, so its report is checked one tick later.
  e.Tick();
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  tween::Pause(id);
  e.RunTicks(10);
  tween::Resume(id);  // nothing said again on resume
  // The ten paused ticks do not count: 31 and 29 make the 60 ticks of one lap, so waypoint 2 is
  // reported and then 0 for the next lap.
  e.RunTicks(29);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
  e.RunTicks(60);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(Pos(), (glm::vec3{1.0f, 1.0f, 0.0f}));
  EXPECT_FALSE(tween::IsRunning(id));
}

TEST_F(TweenMotionTest, ClosedPathsReturnToTheStartAndCatmullRomCurvesThroughTheWaypoints) {
  std::vector<int> seen;
  t().SetLocalPosition({0.0f, 0.0f, 0.0f});
  tween::MovePath(t(), {{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}, 1.0f, {.closed = true})
      .Loops(2)
      .OnWaypoint([&](int i) { seen.push_back(i); });
  e.RunTicks(120);
  // The closing leg reports waypoint 0 on arrival. Between the laps that arrival and the new start
  // are reported as one 0, and the last 0 is the final return.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(Pos(), (glm::vec3{0.0f, 0.0f, 0.0f}));

  tween::MovePath(t(), {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, 1.0f, {.type = PathType::CatmullRom});
  e.RunTicks(15);
  // A quarter of the time is half way to (1, 1), where a straight line would have y at 0.5.
  EXPECT_GT(Pos().y, 0.5f);  // bowed outwards, above the straight line there
  e.RunTicks(15);
  ExpectNear(Pos(), {1.0f, 1.0f, 0.0f}, 1e-3f);
  e.RunTicks(30);
  EXPECT_EQ(Pos(), (glm::vec3{2.0f, 0.0f, 0.0f}));
}

TEST_F(TweenMotionTest, UnscaledTweensIgnoreTheTimeScale) {
  e.SetTimeScale(0.0f);
  bool called = false;
  auto scaled = tween::LocalMoveX(t(), 1.0f, 0.5f).id();
  tween::LocalMoveY(t(), 1.0f, 0.5f).Unscaled();
  tween::DelayedCall(0.5f, [&] { called = true; }).Unscaled();
  e.RunTicks(30);
  EXPECT_EQ(Pos().x, 0.0f);
  EXPECT_EQ(Pos().y, 1.0f);
  EXPECT_TRUE(called);
  // At a time scale of zero the scaled tween has not moved, but it must wait and not be dropped.
  EXPECT_TRUE(tween::IsRunning(scaled));
  e.SetTimeScale(2.0f);
  // At double speed the untouched half second takes 15 ticks in place of 30.
  e.RunTicks(15);
  EXPECT_EQ(Pos().x, 1.0f);
}

TEST_F(TweenMotionTest, SequencesLayStepsOutInTimeAndEachReadsItsStartWhenReached) {
  std::vector<std::string> out;
  // Move and scale share the first 0.5 seconds, the interval ends at 0.75 and the callback fires
  // there, in tick 45. The last move then runs until 1.0, which is tick 60.
  tween::Sequence()
      .Append(tween::LocalMoveX(t(), 1.0f, 0.5f))
      .Join(tween::ScaleTo(t(), 2.0f, 0.5f))
      .AppendInterval(0.25f)
      .AppendCallback([&] { out.push_back("call"); })
      .Append(tween::LocalMoveX(t(), 0.0f, 0.25f).OnComplete([&] { out.push_back("step"); }))
      .OnComplete([&] { out.push_back("done"); });
  e.RunTicks(30);
  EXPECT_EQ(Pos().x, 1.0f);
  EXPECT_EQ(t().localScale(), glm::vec3(2.0f));
  e.RunTicks(10);
  t().SetLocalPosition({5.0f, 0.0f, 0.0f});  // the last step has not read its start yet
  // This is tick 44, one before the callback is due.
  e.RunTicks(4);
  EXPECT_TRUE(out.empty());
  e.Tick();
  EXPECT_EQ(out, (std::vector<std::string>{"call"}));
  e.RunTicks(6);
  // Six of the last step's 15 ticks have passed, so x is 5 * (1 - 0.4) = 3. It would be lower had
  // the step read its start when the sequence was built.
  EXPECT_NEAR(Pos().x, 3.0f, 1e-4f);
  e.RunTicks(9);
  EXPECT_EQ(Pos().x, 0.0f);
  // The step's own completion is called before that of the whole sequence.
  EXPECT_EQ(out, (std::vector<std::string>{"call", "step", "done"}));
}

TEST_F(TweenMotionTest, ALoopingSequenceRewindsItsStepsAndCallsAgain) {
  int calls = 0, laps = 0;
  auto id = tween::Sequence()
                .Append(tween::LocalMoveX(t(), 2.0f, 0.5f))
                .Append(tween::LocalMoveY(t(), 3.0f, 0.0f))  // an instant step waits for its moment
                .InsertCallback(0.25f, [&] { ++calls; })
                .Loops(2)
                .OnStepComplete([&] { ++laps; })
                .id();
  EXPECT_EQ(Pos().y, 0.0f);
  e.RunTicks(20);
  EXPECT_EQ(Pos().y, 0.0f);
  e.RunTicks(11);  // the lap ended in tick 30 and the next one began in it
  EXPECT_EQ(calls, 1);
  // The instant move to 3 came at the very end of the lap, and the rewind has put y back to 0.
  EXPECT_EQ(Pos().y, 0.0f);
  EXPECT_NEAR(Pos().x, 2.0f / 30.0f, 1e-4f);  // back at the start, one tick into the second lap
  e.RunTicks(29);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Pos(), (glm::vec3{2.0f, 3.0f, 0.0f}));
  // OnStepComplete marks the passage from one lap to the next, so the end of the final lap does
  // not count.
  EXPECT_EQ(laps, 1);
  EXPECT_FALSE(tween::IsRunning(id));
}

TEST_F(TweenMotionTest, OnlyFreshTweensJoinASequence) {
  auto old = tween::LocalMoveX(t(), 1.0f, 1.0f);
  e.Tick();
  // The tween has already been ticked, so Append refuses it with a logged error and leaves it
  // running by itself.
  tween::Sequence().Append(old);
  auto errors = log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(tween::IsRunning(old.id()));
}

struct Tint : Component {
  glm::vec4 colour{1.0f};
};

/// A colour with no arithmetic of its own, only a Mix beside it.
struct Rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
  bool operator==(const Rgba&) const = default;
};
Rgba Mix(const Rgba& x, const Rgba& y, float t) {
  // Weighting both ends gives exactly p at 0 and exactly q at 1, which p + (q - p) * t does not
  // promise after rounding.
  auto m = [t](float p, float q) { return p * (1.0f - t) + q * t; };
  return {m(x.r, y.r), m(x.g, y.g), m(x.b, y.b), m(x.a, y.a)};
}

TEST_F(TweenMotionTest, GetterSetterTweensDieWithTheComponentTheyBelongTo) {
  auto& tint = thing->Add<Tint>();
  auto fade = tween::To(tint, [&tint] { return tint.colour; }, [&tint](glm::vec4 c) { tint.colour = c; },
                        glm::vec4{1.0f, 0.0f, 0.0f, 0.0f}, 0.5f)
                  .id();
  glm::vec2 point{0.0f};
  // Has no owner, so it runs to its end after the component below is destroyed.
  tween::Value(glm::vec2{0.0f}, glm::vec2{2.0f, -2.0f}, 0.5f, [&](glm::vec2 v) { point = v; });
  e.RunTicks(15);
  EXPECT_NEAR(tint.colour.a, 0.5f, 1e-5f);
  EXPECT_NEAR(point.y, -1.0f, 1e-5f);
  tint.Destroy();
  // Destroy waits for the end of the tick, and the fade is gone once that tick is over.
  e.Tick();
  EXPECT_FALSE(tween::IsRunning(fade));
  e.RunTicks(20);  // the setter would write into a destroyed component
  EXPECT_EQ(point, (glm::vec2{2.0f, -2.0f}));

  auto& other = thing->Add<Tint>();
  Object& holder = e.activeScene().Create("holder");
  // The owner is set to another object, yet cancelling by the component's own object must still
  // find this tween.
  auto second = tween::To(other, [&other] { return other.colour.r; }, [&other](float r) { other.colour.r = r; }, 0.0f, 1.0f)
                    .Owner(holder)
                    .id();
  tween::CancelAll(*thing);  // the component's object counts as the target
  EXPECT_FALSE(tween::IsRunning(second));

  Rgba paint{1.0f, 1.0f, 1.0f, 1.0f};
  tween::To([&] { return paint; }, [&](Rgba c) { paint = c; }, Rgba{0.0f, 0.5f, 1.0f, 0.0f}, 0.5f).Loops(2, Loop::Incremental);
  e.RunTicks(15);
  EXPECT_NEAR(paint.g, 0.75f, 1e-5f);
  // An incremental second loop would carry g on from 0.5 to 0 if Rgba could be added; here it runs
  // from 1 to 0.5 again.
  e.RunTicks(45);
  EXPECT_EQ(paint, (Rgba{0.0f, 0.5f, 1.0f, 0.0f}));  // no arithmetic, so each pass is a plain one
}

class TweenShakeTest : public EngineTest {
 protected:
  // Runs one shake in an engine of its own and returns the position after each tick. Traces
  // therefore share no state, and only the seed can make them differ.
  static std::vector<glm::vec3> Trace(uint64_t seed) {
    Engine e(ManualSettings(seed));
    e.AddSystem<TweenSystem>();
    e.RegisterScene("A", [](Scene& s) { s.Create("thing").transform().SetLocalPosition({1.0f, 2.0f, 3.0f}); });
    e.Start("A");
    Transform& t = e.activeScene().root(0).transform();
    tween::ShakePosition(t, 0.5f, {0.3f, 0.2f, 0.0f});
    std::vector<glm::vec3> trace;
    // The shake lasts 30 ticks; one more records where the object rests afterwards.
    for (int i = 0; i < 31; ++i) {
      e.Tick();
      trace.push_back(t.localPosition());
    }
    return trace;
  }
};

TEST_F(TweenShakeTest, ShakesFollowTheSeedStayWithinTheirStrengthAndEndWhereTheyStarted) {
  auto first = Trace(7);
  EXPECT_EQ(first, Trace(7));
  EXPECT_NE(first, Trace(8));
  // An object that never moved would pass all the limits below, so some movement is asked for as
  // well.
  bool moved = false;
  for (glm::vec3 p : first) {
    EXPECT_LE(std::abs(p.x - 1.0f), 0.3f + 1e-5f);
    EXPECT_LE(std::abs(p.y - 2.0f), 0.2f + 1e-5f);
    // The strength on z is zero, so no tolerance is needed.
    EXPECT_EQ(p.z, 3.0f);
    moved = moved || p != glm::vec3{1.0f, 2.0f, 3.0f};
  }
  EXPECT_TRUE(moved);
  // Index 29 is tick 30, the last of the shake, which must put back the exact start position.
  EXPECT_EQ(first[29], (glm::vec3{1.0f, 2.0f, 3.0f}));
}

}  // namespace
}  // namespace engine
