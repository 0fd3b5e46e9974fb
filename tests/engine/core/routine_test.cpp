/*
 * Checks when coroutine routines run, wait, resume and stop. The fixture builds a scene with one
 * Host component, and each test starts routines on that host and then ticks the engine, with
 * thirty ticks to half a second. Routines report through references to the test's locals, which
 * must stay alive for as long as a routine can still resume.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::ManualSettings;

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Start runs this lambda, so host is set before a test body begins.
    e.RegisterScene("A", [this](Scene& s) { host = &s.Create("host").Add<Host>(); });
    e.Start("A");
  }
  struct Host : Component {};
  Engine e{ManualSettings()};
  Host* host = nullptr;
};

// The name is taken by value because the coroutine uses it after its waits, when a temporary made
// from a literal at the call would be gone.
Routine Steps(std::vector<std::string>& out, std::string name) {
  out.push_back(name + " begins");
  co_await NextFrame{};
  out.push_back(name + " frame");
  co_await Seconds{0.5};
  out.push_back(name + " half second");
}

TEST_F(RoutineTest, RunsToTheFirstWaitInsideStartAndResumesInLaterTicks) {
  std::vector<std::string> out;
  host->StartRoutine(Steps(out, "r"));
  EXPECT_EQ(out, (std::vector<std::string>{"r begins"}));
  e.Tick();
  EXPECT_EQ(out.size(), 2u);
  // Now 29 ticks into the half-second wait, one short of its end.
  e.RunTicks(29);
  EXPECT_EQ(out.size(), 2u);
  e.Tick();  // 30 ticks after the wait began: exactly half a second
  EXPECT_EQ(out.back(), "r half second");
}

TEST_F(RoutineTest, WaitersResumeInStartOrder) {
  std::vector<std::string> out;
  host->StartRoutine(Steps(out, "first"));
  host->StartRoutine(Steps(out, "second"));
  e.Tick();
  EXPECT_EQ(out, (std::vector<std::string>{"first begins", "second begins", "first frame", "second frame"}));
}

Routine ZeroSeconds(int& stage) {
  stage = 1;
  // Even a wait of zero seconds suspends: stage is still 1 when StartRoutine returns.
  co_await Seconds{0};
  stage = 2;
  co_await EndOfFrame{};
  stage = 3;
}

TEST_F(RoutineTest, EveryWaitLastsUntilTheNextResumptionPoint) {
  int stage = 0;
  host->StartRoutine(ZeroSeconds(stage));
  EXPECT_EQ(stage, 1);
  e.Tick();
  // Resumed in this tick's routine phase, then waited for this tick's end of frame.
  EXPECT_EQ(stage, 3);
}

Routine WaitsFor(bool& flag, int& done) {
  co_await WaitUntil{[&] { return flag; }};
  ++done;
}

Routine Inner(int& order) {
  co_await NextFrame{};
  // Each step appends a digit, so 0 becomes 1 here and 12 in Outer; the wrong order could not give
  // 12.
  order = order * 10 + 1;
}

Routine Outer(int& order) {
  co_await Inner(order);
  order = order * 10 + 2;
}

TEST_F(RoutineTest, ConditionAndNestedRoutineWaits) {
  bool flag = false;
  int done = 0;
  host->StartRoutine(WaitsFor(flag, done));
  e.RunTicks(3);
  EXPECT_EQ(done, 0);
  flag = true;
  e.Tick();
  EXPECT_EQ(done, 1);

  int order = 0;
  auto h = host->StartRoutine(Outer(order));
  EXPECT_TRUE(h.running());
  e.RunTicks(3);
  EXPECT_EQ(order, 12);
  EXPECT_FALSE(h.running());
}

Routine StopsItself(Component& c, int& after) {
  c.StopAllRoutines();
  ++after;  // still running: it goes on to its next wait
  co_await NextFrame{};
  ++after;
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButARunningOneReachesItsNextWait) {
  std::vector<std::string> out;
  host->StartRoutine(Steps(out, "r"));
  host->object().SetActive(false);
  // Long enough for both waits in Steps to pass, had the routine lived on.
  e.RunTicks(60);
  EXPECT_EQ(out.size(), 1u);

  // Starting on an inactive object does nothing.
  auto h = host->StartRoutine(Steps(out, "never"));
  EXPECT_FALSE(h);
  EXPECT_EQ(out.size(), 1u);

  host->object().SetActive(true);
  int after = 0;
  host->StartRoutine(StopsItself(*host, after));
  e.RunTicks(3);
  // Only the increment before the wait ran; the one after NextFrame is never reached.
  EXPECT_EQ(after, 1);
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
  host->StartRoutine(Throws());
  // The throw comes in the first tick; the second shows that the ended routine is not resumed and
  // logs nothing more.
  e.RunTicks(2);
  auto errors = log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

}  // namespace
}  // namespace engine
