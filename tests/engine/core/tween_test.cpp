// Tweens and delayed calls: when they move, who owns them, the order they run in and how they stop.
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::ManualSettings;

/// A component that runs what a test gives it in its callbacks.
struct Hook : Component {
  std::function<void(Hook&)> start;
  std::function<void(Hook&)> tick;
  void OnSceneStart() override {
    // An empty std::function throws when called, so a hook the test left unset is skipped.
    if (start) start(*this);
  }
  void Tick() override {
    if (tick) tick(*this);
  }
};

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    e.AddSystem<TweenSystem>();
    // The build function runs when the scene is loaded, not here, so `thing` stays null until
    // Start("A") below.
    e.RegisterScene("A", [this](Scene& s) { thing = &s.Create("thing"); });
    e.RegisterScene("B", [](Scene& s) { s.Create("other"); });
    e.Start("A");
  }
  float X() const { return thing->transform().localPosition().x; }

  Engine e{ManualSettings()};
  Object* thing = nullptr;
};

TEST_F(TweenTest, FirstMovesOnTheNextTickAndLandsExactlyOnTheEnd) {
  bool done = false;
  tween::MoveTo(thing->transform(), {3.0f, -1.7f, 0.3f}, 0.5f).OnComplete([&] { done = true; });
  EXPECT_EQ(X(), 0.0f);
  e.Tick();
  // A tick is 1/60 s, so the first one covers 1/30 of the half second: 3 / 30 = 0.1 with the
  // default linear ease.
  EXPECT_NEAR(X(), 3.0f / 30.0f, 1e-5f);
  e.RunTicks(28);
  EXPECT_FALSE(done);
  EXPECT_LT(X(), 3.0f);
  e.Tick();  // 30 ticks: exactly half a second
  EXPECT_TRUE(done);
  // Exact, not near: the last step has to write the end value itself, since interpolating to -1.7
  // or 0.3 could leave a rounding error.
  EXPECT_EQ(thing->transform().position(), (glm::vec3{3.0f, -1.7f, 0.3f}));
}

TEST_F(TweenTest, ATweenMadeDuringATickFirstMovesOnTheNext) {
  auto& hook = thing->Add<Hook>();
  int madeAt = -1;
  hook.tick = [&](Hook& h) {
    if (madeAt >= 0) return;
    madeAt = static_cast<int>(e.frame());
    tween::LocalMoveX(h.transform(), 1.0f, 1.0f);
  };
  e.Tick();  // scene start, Tick makes the tween; the tween phase of this tick leaves it alone
  EXPECT_EQ(madeAt, 1);
  EXPECT_EQ(X(), 0.0f);
  e.Tick();
  EXPECT_NEAR(X(), 1.0f / 60.0f, 1e-5f);
}

TEST_F(TweenTest, DelayZeroIsTheNextTickAndDurationZeroAppliesAtOnce) {
  std::vector<std::string> out;
  tween::DelayedCall(0.0f, [&] { out.push_back("call"); });
  // The jump happens before OnComplete is attached, so the completion has to wait for the next
  // tick or this callback would be missed.
  tween::LocalMoveX(thing->transform(), 4.0f, 0.0f).OnComplete([&] { out.push_back("instant done"); });
  EXPECT_EQ(X(), 4.0f);  // inside the creating call
  EXPECT_TRUE(out.empty());
  e.Tick();
  EXPECT_EQ(out, (std::vector<std::string>{"call", "instant done"}));

  // A delay given to an instant tween takes its jump back until the delay is over.
  tween::LocalMoveX(thing->transform(), 9.0f, 0.0f).Delay(0.1f);
  EXPECT_EQ(X(), 4.0f);
  // 0.1 s is six ticks: five leave the old 4, the sixth makes the jump to 9.
  e.RunTicks(5);
  EXPECT_EQ(X(), 4.0f);
  e.Tick();
  EXPECT_EQ(X(), 9.0f);
}

TEST_F(TweenTest, DelayedCallFiresAfterItsDelayAndReportsTheElapsedFraction) {
  int calls = 0;
  std::vector<float> fractions;
  tween::DelayedCall(0.5f, [&] { ++calls; }).OnUpdate([&](float f) { fractions.push_back(f); });
  e.RunTicks(29);
  EXPECT_EQ(calls, 0);
  e.Tick();
  EXPECT_EQ(calls, 1);
  // One report per tick, the final one included. An ASSERT, because the next lines index the
  // vector: entry 14 is tick 15 of 30, hence 0.5.
  ASSERT_EQ(fractions.size(), 30u);
  EXPECT_NEAR(fractions[14], 0.5f, 1e-5f);
  EXPECT_EQ(fractions.back(), 1.0f);
  e.RunTicks(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CompletionsDueInOneTickFireInDueOrderThenCreationOrder) {
  std::vector<std::string> out;
  // All three fall due in tick 30; the 0.495 s tween is due earliest within it although made last.
  tween::DelayedCall(0.5f, [&] { out.push_back("call at 0.5"); });
  tween::Value(0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([&] { out.push_back("tween at 0.5"); });
  tween::Value(0.0f, 1.0f, 0.495f, [](float) {}).OnComplete([&] { out.push_back("tween at 0.495"); });
  // 29 ticks are 0.483 s, short of even 0.495 s (29.7 ticks), so nothing may fire yet.
  e.RunTicks(29);
  EXPECT_TRUE(out.empty());
  e.Tick();
  EXPECT_EQ(out, (std::vector<std::string>{"tween at 0.495", "call at 0.5", "tween at 0.5"}));
}

TEST_F(TweenTest, TweensOnOnePropertyRunTogetherAndTheLaterWins) {
  auto setX = [this](float x) { thing->transform().SetLocalPosition({x, 0.0f, 0.0f}); };
  auto first = tween::Value(0.0f, 10.0f, 1.0f, setX).id();
  auto second = tween::Value(0.0f, -10.0f, 1.0f, setX).id();
  e.RunTicks(30);
  EXPECT_TRUE(tween::IsRunning(first));
  EXPECT_TRUE(tween::IsRunning(second));
  // Half way, the first writes 5 and the second, made later, overwrites it with -5.
  EXPECT_NEAR(X(), -5.0f, 1e-4f);
  tween::Cancel(second);
  e.Tick();
  // The first kept advancing while its writes were hidden: after 31 of 60 ticks it stands at 5.17,
  // not back at its start.
  EXPECT_NEAR(X(), 10.0f * 31.0f / 60.0f, 1e-4f);
}

TEST_F(TweenTest, LoopsCountOneWayPasses) {
  struct Case {
    int loops;
    Loop type;
    float halfway;  // the value after 1.5 passes
    float end;
    // One fewer than the passes: the end of the last pass reports through OnComplete instead, so a
    // single pass gives 0.
    int steps;  // step completions
  };
  // Take 1.5 passes of 0 to 1: PingPong is half way back at 0.5, Restart half way up again at 0.5,
  // Incremental goes on from 1 to 1.5.
  for (Case c : {Case{2, Loop::PingPong, 0.5f, 0.0f, 1}, Case{3, Loop::Restart, 0.5f, 1.0f, 2},
                 Case{2, Loop::Incremental, 1.5f, 2.0f, 1}, Case{1, Loop::PingPong, 1.0f, 1.0f, 0}}) {
    float value = -1.0f;
    int steps = 0;
    bool done = false;
    tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
        .Loops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { done = true; });
    e.RunTicks(90);
    if (c.loops > 1) {
      EXPECT_NEAR(value, c.halfway, 1e-4f) << c.loops;
    }
    e.RunTicks(60 * c.loops - 90);
    EXPECT_TRUE(done) << c.loops;
    EXPECT_EQ(value, c.end) << c.loops;
    EXPECT_EQ(steps, c.steps) << c.loops;
    e.RunTicks(60);
  }
}

TEST_F(TweenTest, RoundTripsCountTwicePassesAndEndlessRunsOn) {
  float value = -1.0f;
  bool done = false;
  // Two round trips are four passes of 30 ticks, so 90 ticks end the third pass and 120 finish the
  // tween back at 0.
  tween::Value(0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).RoundTrips(2).OnComplete([&] { done = true; });
  e.RunTicks(90);
  EXPECT_NEAR(value, 1.0f, 1e-4f);  // out, back, out
  EXPECT_FALSE(done);
  e.RunTicks(30);
  EXPECT_TRUE(done);
  EXPECT_EQ(value, 0.0f);

  auto endless = tween::Value(0.0f, 1.0f, 0.1f, [](float) {}).Loops(-1, Loop::PingPong).id();
  e.RunSeconds(30);
  EXPECT_TRUE(tween::IsRunning(endless));
}

TEST_F(TweenTest, APingPongsLegTimeChangesMidwayAndItCanStopAfterTheCurrentLeg) {
  float value = 0.0f;
  bool done = false;
  auto id = tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                .Loops(-1, Loop::PingPong)
                .OnComplete([&] { done = true; })
                .id();
  e.RunTicks(30);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  tween::SetLegDuration(id, 2.0f);  // keeps the progress: half way through a 2 s leg
  // Half a second is a quarter of the new 2 s leg: 0.5 + 0.25 = 0.75.
  e.RunTicks(30);
  EXPECT_NEAR(value, 0.75f, 1e-4f);
  // 30 ticks finish the way out and 30 more come back a quarter, so the new leg time also holds
  // for the next leg.
  e.RunTicks(60);  // the way back has begun
  EXPECT_NEAR(value, 0.75f, 1e-4f);
  tween::StopAfterLeg(id);
  // From 0.75 back to 0 takes 1.5 s, which is 90 ticks; the tween has to complete on the last of
  // them and not before.
  e.RunTicks(89);
  EXPECT_FALSE(done);
  e.Tick();
  EXPECT_TRUE(done);
  EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, PauseResumeAndCompleteNow) {
  bool done = false;
  auto id = tween::LocalMoveX(thing->transform(), 6.0f, 1.0f).OnComplete([&] { done = true; }).id();
  e.RunTicks(10);
  tween::Pause(id);
  EXPECT_TRUE(tween::IsPaused(id));
  float held = X();
  e.RunTicks(100);
  EXPECT_EQ(X(), held);
  tween::Resume(id);
  // Paused time doesn't count: 10 ticks before and 10 after make 20 of 60, a third of the way to
  // 6.
  e.RunTicks(10);
  EXPECT_NEAR(X(), 2.0f, 1e-4f);
  tween::Complete(id);
  EXPECT_TRUE(done);
  EXPECT_EQ(X(), 6.0f);
  EXPECT_FALSE(tween::IsRunning(id));
}

TEST_F(TweenTest, CancelByIdObjectOrAllAndIdsAreNeverReused) {
  Object& other = e.activeScene().Create("other");
  int completions = 0;
  auto count = [&] { ++completions; };
  auto byId = tween::LocalMoveX(thing->transform(), 1.0f, 0.2f).OnComplete(count).id();
  auto ownedByOther = tween::Value(0.0f, 1.0f, 0.2f, [](float) {}).Owner(other).OnComplete(count).id();
  auto onOther = tween::ScaleTo(other.transform(), 2.0f, 0.2f).OnComplete(count).id();
  auto call = tween::DelayedCall(0.2f, count).Owner(other).id();
  auto survivor = tween::LocalMoveY(thing->transform(), 1.0f, 0.2f).OnComplete(count).id();
  EXPECT_LT(byId, ownedByOther);
  EXPECT_LT(call, survivor);

  tween::Cancel(byId);
  tween::CancelAll(other);  // owner or target
  EXPECT_FALSE(tween::IsRunning(byId));
  EXPECT_FALSE(tween::IsRunning(ownedByOther));
  EXPECT_FALSE(tween::IsRunning(onOther));
  EXPECT_FALSE(tween::IsRunning(call));
  EXPECT_TRUE(tween::IsRunning(survivor));
  e.RunTicks(20);
  EXPECT_EQ(completions, 1);

  std::vector<TweenId> ids;
  // Emptying the system each time round invites reuse of a freed id; a reused one would make an
  // old id refer to a new tween.
  for (int i = 0; i < 3; ++i) {
    ids.push_back(tween::DelayedCall(1.0f, count).id());
    tween::CancelAll();
  }
  EXPECT_LT(survivor, ids[0]);
  EXPECT_LT(ids[0], ids[1]);
  EXPECT_LT(ids[1], ids[2]);
  e.RunTicks(120);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween::IsRunning(ids[0]));
}

TEST_F(TweenTest, TweensDieWithTheirTargetOrOwnerButNotOnDeactivation) {
  Object& target = e.activeScene().Create("target");
  Object& owner = e.activeScene().Create("owner");
  bool done = false;
  auto onTarget = tween::LocalMoveX(target.transform(), 1.0f, 1.0f).id();
  auto owned = tween::Value(0.0f, 1.0f, 1.0f, [](float) {}).Owner(owner).id();
  auto onThing = tween::LocalMoveX(thing->transform(), 2.0f, 0.5f).OnComplete([&] { done = true; }).id();
  thing->SetActive(false);
  owner.SetActive(false);
  e.RunTicks(10);
  EXPECT_TRUE(tween::IsRunning(owned));
  target.Destroy();
  owner.Destroy();
  e.Tick();
  EXPECT_FALSE(tween::IsRunning(onTarget));
  EXPECT_FALSE(tween::IsRunning(owned));
  EXPECT_TRUE(tween::IsRunning(onThing));
  e.RunTicks(30);
  EXPECT_TRUE(done);
  EXPECT_EQ(X(), 2.0f);
}

TEST_F(TweenTest, PersistentOwnersOutliveASceneChangeWhileTheScenesOwnDie) {
  int serviceValue = 0, sceneValue = 0;
  TweenId serviceOnScreen = 0, screenOnService = 0, serviceCall = 0, sceneCall = 0;
  Object* service = nullptr;
  e.RegisterScene("Owned", [&](Scene& s) {
    service = &s.Create("service");
    service->MarkPersistent();
    // A local of this build function, so the service's hook, which runs later, copies the pointer;
    // `service` lives in the test and can be captured by reference.
    Object* screen = &s.Create("screen");
    // The service made these in its own callback: it owns them.
    service->Add<Hook>().start = [&, screen](Hook&) {
      tween::Value(0, 1000, 100.0f, [&](int) { ++serviceValue; });
      // 10 s is far more than the ticks run below, so a tween found not running was ended by the
      // scene change and hadn't finished.
      serviceCall = tween::DelayedCall(10.0f, [] {}).id();
      serviceOnScreen = tween::LocalMoveX(screen->transform(), 1.0f, 10.0f).id();  // dies with its target
    };
    screen->Add<Hook>().start = [&](Hook&) {
      tween::Value(0, 1000, 100.0f, [&](int) { ++sceneValue; });
      sceneCall = tween::DelayedCall(10.0f, [] {}).id();
      screenOnService = tween::LocalMoveX(service->transform(), 1.0f, 10.0f).id();  // dies with its owner
    };
  });
  e.LoadScene("Owned");
  e.RunTicks(3);
  EXPECT_TRUE(tween::IsRunning(serviceOnScreen));
  EXPECT_TRUE(tween::IsRunning(screenOnService));
  e.LoadScene("B");
  e.Tick();
  // Read only after the tick that carries out the switch to B, so the differences below count
  // ticks in B alone.
  int serviceBefore = serviceValue, sceneBefore = sceneValue;
  e.RunTicks(5);
  // The setter runs once a tick even when the int repeats (it rises by 10 a second over 60 ticks),
  // so five ticks add 5.
  EXPECT_EQ(serviceValue, serviceBefore + 5);
  EXPECT_EQ(sceneValue, sceneBefore);
  EXPECT_TRUE(tween::IsRunning(serviceCall));
  EXPECT_FALSE(tween::IsRunning(sceneCall));
  EXPECT_FALSE(tween::IsRunning(serviceOnScreen));
  EXPECT_FALSE(tween::IsRunning(screenOnService));
  float x = service->transform().localPosition().x;
  e.RunTicks(5);
  EXPECT_EQ(service->transform().localPosition().x, x);
}

TEST_F(TweenTest, OutsideAnyCallbackTheTargetOwnsAndInACallbackItsTweensOwner) {
  Object& other = e.activeScene().Create("other");
  TweenId inner = 0;
  // Value has no target, so CancelAll(other) can find the inner tween only through the owner it
  // takes from the tween whose callback made it.
  tween::LocalMoveX(other.transform(), 1.0f, 0.1f).OnComplete([&] {
    inner = tween::Value(0.0f, 1.0f, 5.0f, [](float) {}).id();  // owned by `other`, like its maker
  });
  auto outer = tween::LocalMoveX(other.transform(), 1.0f, 5.0f).id();
  e.RunTicks(6);
  ASSERT_NE(inner, 0u);
  EXPECT_TRUE(tween::IsRunning(inner));
  tween::CancelAll(other);
  EXPECT_FALSE(tween::IsRunning(inner));
  EXPECT_FALSE(tween::IsRunning(outer));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersRunOn) {
  auto& hook = thing->Add<Hook>();
  bool after = false;
  hook.start = [&](Hook&) {
    // Made first, so it throws before the second call in the same tick; `after` turns true only if
    // the phase goes on past the exception.
    tween::DelayedCall(0.0f, [] { throw std::runtime_error("boom"); });
    tween::DelayedCall(0.0f, [&] { after = true; });
  };
  e.RunTicks(2);
  EXPECT_TRUE(after);
  auto errors = log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  // The lambda throws only "boom", so the name has to come from the owner, the object whose
  // callback made the call.
  EXPECT_NE(errors[0].find("thing"), std::string::npos);
}

// No fixture here, since TweenTest would add the TweenSystem this test has to do without.
TEST(TweenWithoutSystem, CallsLogAnErrorAndDoNothing) {
  log::SetConsoleLevel(LogLevel::Error);
  // Drops errors left by earlier tests, so errors[0] below comes from this one.
  log::TakeErrors();
  Engine e(ManualSettings());
  e.RegisterScene("A", [](Scene& s) { s.Create("thing"); });
  e.Start("A");
  Object& thing = e.activeScene().root(0);
  // Zero duration would move the thing inside the call if the system were there, and Ease shows
  // that the empty handle can still be chained.
  auto t = tween::LocalMoveX(thing.transform(), 1.0f, 0.0f).Ease(Ease::OutBack);
  EXPECT_EQ(t.id(), 0u);
  EXPECT_FALSE(tween::IsRunning(t.id()));
  e.Tick();
  EXPECT_EQ(thing.transform().localPosition().x, 0.0f);
  auto errors = log::TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("TweenSystem"), std::string::npos);
}

}  // namespace
}  // namespace engine
