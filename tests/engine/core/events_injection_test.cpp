/*
 * Exercises events, observables, dependency injection, the seeded generator and date parsing
 * against a real engine on a manual clock. The injection tests register scenes whose build lambdas
 * add components, and Start builds the scene, so what each Construct received can be read right
 * after it. Bindings come from an application installer lambda and from an Installer component
 * placed in the scene. Tests that provoke errors drain them with log::TakeErrors, since the
 * fixture's teardown fails on those left over.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::ManualSettings;

class EventsTest : public EngineTest {};

TEST_F(EventsTest, ListenersRunInOrderOnASnapshot) {
  Event<int> ev;
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference; the real id is stored
  // below, before the first raise reads it.
  ListenerId second = 0;
  ev.Add([&](int v) {
    calls.push_back("one " + std::to_string(v));
    ev.Remove(second);                                  // removed during the raise: still called this time
    ev.Add([&](int) { calls.push_back("late"); });     // added during the raise: only next time
  });
  second = ev.Add([&](int) { calls.push_back("two"); });
  ev(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"one 1", "two"}));
  calls.clear();
  // Now "two" is gone and one "late" is heard. The first listener adds another "late" here, which
  // this raise does not call either.
  ev(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"one 2", "late"}));
}

TEST_F(EventsTest, ListenerGoesWithItsOwnerAndOneFailureDoesNotStopTheRest) {
  Engine e(ManualSettings());
  e.RegisterScene("A", [](Scene&) {});
  e.Start("A");
  struct Listener : Component {
    int heard = 0;
    void Hear() { ++heard; }
  };
  Event<> ev;
  auto& l = e.activeScene().Create("l").Add<Listener>();
  ev.Add(l, &Listener::Hear);
  ev.Add(l, &Listener::Hear);  // twice is allowed
  // Throws from the middle of the list, so the counter added after it shows that the raise went
  // on.
  ev.Add([] { throw std::runtime_error("listener broke"); });
  int after = 0;
  ev.Add([&] { ++after; });
  ev();
  EXPECT_EQ(l.heard, 2);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  ev.Remove(l, &Listener::Hear);
  l.object().Destroy();
  e.Tick();
  ev();
  // The throwing lambda and the counter remain; both Hear registrations are gone once Remove has
  // run and their owner is destroyed.
  EXPECT_EQ(ev.count(), 2u);
  // The second raise threw again, so its error is taken here or teardown would fail the test.
  log::TakeErrors();
}

TEST_F(EventsTest, ObservableCallsANewSubscriberAtOnceAndOnRealChanges) {
  Observable<int> coins(5);
  std::vector<int> seen;
  coins.Subscribe([&](const int& v) { seen.push_back(v); });
  // Assigning the value already held tells nobody: seen gets 5 from Subscribe and 8 from the next
  // assignment.
  coins = 5;
  coins = 8;
  EXPECT_EQ(seen, (std::vector<int>{5, 8}));
}

struct Audio {
  int volume = 3;
};
struct Prizes {
  Audio* audio = nullptr;
  void Construct(Audio& a) { audio = &a; }
};
struct Kettle : Component {
  Ref<Audio> audio;
  Ref<Prizes> prizes;
  void Construct(Audio& a, Prizes& p) {
    audio = a;
    prizes = p;
  }
};
struct Base : Component {
  int baseCalls = 0;
  void Construct(Audio&) { ++baseCalls; }
};
// Its Construct hides the one in Base, so the ConstructBase alias names the class whose Construct
// has to run as well; the test expects each exactly once.
struct Derived : Base {
  using ConstructBase = Base;
  int ownCalls = 0;
  void Construct(Prizes&) { ++ownCalls; }
};
struct Installs : Installer {
  void InstallBindings(Container& c) override { c.BindSingle<Prizes>(); }
};

TEST_F(EventsTest, InjectionFromSceneAndApplicationContexts) {
  Engine e(ManualSettings());
  Audio audio;
  int installs = 0;
  e.SetApplicationInstaller([&](Container& c, Scene&) {
    ++installs;
    c.BindInstance(audio);
  });
  Kettle* kettle = nullptr;
  Derived* derived = nullptr;
  e.RegisterScene("A", [&](Scene& s) {
    s.Create("installer").Add<Installs>();
    kettle = &s.Create("kettle").Add<Kettle>();
    derived = &s.Create("derived").Add<Derived>();
  });
  e.RegisterScene("B", [&](Scene& s) { s.Create("installer").Add<Installs>(); });
  e.Start("A");
  ASSERT_TRUE(kettle->audio);
  EXPECT_EQ(kettle->audio->volume, 3);
  // Prizes is bound in the scene, yet its own Construct receives the Audio bound for the
  // application.
  EXPECT_EQ(kettle->prizes->audio, &audio);
  EXPECT_EQ(derived->baseCalls, 1);
  EXPECT_EQ(derived->ownCalls, 1);
  e.LoadScene("B");
  e.Tick();
  // Loading B ran the scene's own installer but not the application's, which ran once for the
  // engine.
  EXPECT_EQ(installs, 1);
}

TEST_F(EventsTest, AMissingBindingNamesTheTypeAndWhoAsked) {
  Engine e(ManualSettings());
  // No installer here, so Kettle's Construct cannot be given its Audio.
  e.RegisterScene("A", [](Scene& s) { s.Create("HUD").CreateChild("Kettle").Add<Kettle>(); });
  e.Start("A");
  auto errors = log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Audio"), std::string::npos);
  EXPECT_NE(errors[0].find("HUD/Kettle"), std::string::npos);
}

TEST_F(EventsTest, SeededGeneratorIsTheSameForTheSameSeed) {
  Random a(11), b(11), c(12);
  std::vector<int> ra, rb, rc;
  for (int i = 0; i < 8; ++i) {
    ra.push_back(a.Range(0, 1000));
    rb.push_back(b.Range(0, 1000));
    rc.push_back(c.Range(0, 1000));
  }
  EXPECT_EQ(ra, rb);
  EXPECT_NE(ra, rc);
  for (int i = 0; i < 1000; ++i) {
    // The upper bound of an integer range is left out: 3 to 5 gives 3 or 4.
    int v = a.Range(3, 5);
    ASSERT_TRUE(v == 3 || v == 4);
    float f = a.Value();
    ASSERT_TRUE(f >= 0.0f && f <= 1.0f);
  }
}

TEST_F(EventsTest, DatesRoundTripAsIsoLocalTimes) {
  auto d = DateTime::Parse("2027-01-31T09:00:00.5+01:00");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->ToIso(), "2027-01-31T09:00:00.5000000+01:00");
  EXPECT_EQ(d->hour(), 9);
  EXPECT_EQ(DateTime::Parse(d->ToIso())->utc, d->utc);
  // 09:00 plus 15 hours is midnight, so 31 January becomes day 1.
  EXPECT_EQ(d->AddSeconds(15 * 3600).day(), 1);
  EXPECT_FALSE(DateTime::Parse("not a date"));
}

}  // namespace
}  // namespace engine
