/*
 * Checks how scene loads are requested, applied and reported. Register adds scenes A, B and C,
 * each counting its builds and holding one Journaled component named after it, so the counts and
 * the journal show what was built and when. LoadScene returns an operation to watch, and a
 * successful load is applied in a later tick.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journaled;
using testing::ManualSettings;

class SceneLoadTest : public EngineTest {
 protected:
  void Register(Engine& e) {
    for (std::string name : {"A", "B", "C"}) {
      // The name is copied because the lambda runs long after the loop variable is gone.
      e.RegisterScene(name, [this, name](Scene& s) {
        ++builds[name];
        s.Create(name).Add<Journaled>(journal);
      });
    }
  }
  std::map<std::string, int> builds;
};

TEST_F(SceneLoadTest, RequestsInOneTickCollapseIntoOneLoadOfTheLast) {
  Engine e(ManualSettings());
  Register(e);
  e.Start("A");
  auto first = e.LoadScene("B");
  auto second = e.LoadScene("C");
  // Both requests share one operation, so the first caller also sees it done, although C was
  // loaded instead of B.
  EXPECT_EQ(first, second);
  e.Tick();
  EXPECT_EQ(e.activeScene().name(), "C");
  EXPECT_EQ(builds["B"], 0);
  EXPECT_EQ(builds["C"], 1);
  EXPECT_TRUE(first->done());
  // A further tick must not apply the same load twice.
  e.Tick();
  EXPECT_EQ(builds["C"], 1);
}

TEST_F(SceneLoadTest, OldSceneGoesBeforeTheNewOneIsBuilt) {
  Engine e(ManualSettings());
  Register(e);
  e.Start("A");
  // Lets A's start and first tick pass, so that the journal below holds only the change of scene.
  e.Tick();
  journal.clear();
  e.LoadScene("B");
  e.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Tick", "A:Deactivated", "A:Destroyed", "B:Created", "B:Activated"}));
}

TEST_F(SceneLoadTest, HeldLoadStopsAtNineTenthsUntilReleased) {
  Engine e(ManualSettings());
  Register(e);
  e.Start("A");
  auto op = e.LoadScene("B", {.holdActivation = true});
  bool completed = false;
  op->OnCompleted.Add([&] { completed = true; });
  e.RunTicks(30);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->done());
  EXPECT_EQ(e.activeScene().name(), "A");
  op->AllowActivation();
  e.Tick();
  EXPECT_EQ(e.activeScene().name(), "B");
  EXPECT_TRUE(op->done());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_TRUE(completed);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndTheCurrentSceneStaysUsable) {
  Engine e(ManualSettings());
  Register(e);
  e.Start("A");
  e.Tick();
  // An unknown name fails inside the call, without waiting for a tick.
  auto op = e.LoadScene("Nowhere");
  EXPECT_TRUE(op->failed());
  auto errors = log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Nowhere"), std::string::npos);
  journal.clear();
  e.Tick();
  EXPECT_EQ(e.activeScene().name(), "A");
  EXPECT_EQ(journal, (std::vector<std::string>{"A:Tick"}));
}

TEST_F(SceneLoadTest, SceneLoadedEventComesAfterActivationAndBeforeAnyStart) {
  Engine e(ManualSettings());
  Register(e);
  std::vector<std::string> seen;
  // The last journal entry at the moment of the event shows which callback came just before it.
  e.OnSceneLoaded.Add([&](Scene& s) { seen.push_back("loaded " + s.name() + " after " + journal.back()); });
  e.OnActiveSceneChanged.Add([&](const std::string& from, const std::string& to) { seen.push_back(from + "->" + to); });
  e.Start("A");
  e.LoadScene("B");
  e.Tick();
  // Nothing was active before the first Start, so the name it changes from is empty.
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded A after A:Activated", "->A", "loaded B after B:Activated", "A->B"}));
}

TEST_F(SceneLoadTest, ReloadBuildsTheCurrentSceneAgain) {
  Engine e(ManualSettings());
  Register(e);
  e.Start("A");
  e.ReloadScene();
  e.Tick();
  // One build from Start and one from the reload.
  EXPECT_EQ(builds["A"], 2);
}

}  // namespace
}  // namespace engine
