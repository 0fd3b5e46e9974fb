// The fire-truck rescue: the truck stops at each building, friends come down when tapped (Jelvy's
// in order, a wrong one costs a heart), the hose puts the fires out, and the finish completes.
#include "../runner/runner_fixture.h"

#include <set>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/rig.h"

namespace firestation::testing {
namespace {

using foundation::CharactersName;

class TruckTest : public RunnerTest {
 protected:
  bool Stopped() { return !truck().moving() && !truck().IsFreezeCar(); }
  void WaitForStop() { ASSERT_TRUE(RunUntil([&] { return Stopped(); }, 15.0)); }
  /// Brings down the first friend still at the windows and waits until it has run off.
  void BringDown(ExtintionTrigger& b, size_t which = 0) {
    size_t before = b.charactersLeft();
    TapWorld(b.character(which)->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f));
    ASSERT_TRUE(RunUntil([&] { return b.charactersLeft() < before; }, 15.0));
  }
  /// Drags the pipe end onto the pump and turns the valve three times; the camera is back after.
  void ConnectPump() {
    FirePump& pump = *rescue->pump();
    auto& pipe = *pump.parts().interactableElement;
    Press(OnScreen(pipe.transform().position()));
    MoveTo(OnScreen(pipe.transform().position()) + glm::vec2(30.0f, 0.0f));
    MoveTo(OnScreen(pump.parts().targetConnect->transform().position()));
    Release();
    Run(0.6);
    ASSERT_TRUE(pump.parts().hand->activeSelf()) << "the pipe is in";
    for (int turn = 0; turn < 3; ++turn) {
      TapWorld(pump.parts().valve->transform().position());
      Run(1.1);
    }
    Run(2.1);
  }
  /// Holds the hose so that its water lies on the fire until the fire is out.
  void Douse(Fire& fire) {
    Hose& hose = *truck().hose();
    ASSERT_TRUE(RunUntil([&] { return hose.object().activeInHierarchy() && !hose.gliding(); }, 10.0))
        << "truck at " << truck().transform().position().x << (truck().IsFreezeCar() ? " frozen" : "") << (truck().moving() ? " moving" : "");
    // It comes out of the truck, wherever the truck has got to since the last building.
    EXPECT_LT(std::abs(hose.transform().position().x - truck().transform().position().x), 2.5f) << "the hose is on its truck";
    engine::Ref<Fire> target = fire;
    glm::vec3 aim = fire.transform().position() - glm::vec3(2.83f, 1.5f, 0.0f);
    Press(OnScreen(hose.transform().position()));
    MoveTo(OnScreen(hose.transform().position()) + glm::vec2(30.0f, 30.0f));
    MoveTo(OnScreen(aim));
    RunUntil([&] { return !target || !target->burning(); }, 5.0);
    Release();
    Run(0.6);
  }
};

TEST_F(TruckTest, TorvikBringsEveryoneDownPutsOutEveryFireAndFinishes) {
  Rescue(CharactersName::Torvik);
  EXPECT_FALSE(hearts->object().activeSelf());
  EXPECT_FALSE(rescue->jelvyTruck()->object().activeSelf());
  for (size_t i = 0; i < 2; ++i) {
    ExtintionTrigger& b = building(i);
    WaitForStop();
    while (b.charactersLeft() > 0 && !HasFatalFailure()) BringDown(b, b.charactersLeft() - 1);  // any order will do
    while (b.firesLeft() > 0 && !HasFatalFailure()) Douse(*b.fire(0));
    ASSERT_TRUE(RunUntil([&] { return truck().moving(); }, 3.0))
        << "building " << i << " fires " << b.firesLeft() << " friends " << b.charactersLeft() << " hose " << truck().hose()->object().activeSelf();
  }
  ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 20.0));
  Run(1.0);
  EXPECT_EQ(completed, 1);
  auto lines = EventLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "firestation_flows Torvik saving_from_buildings_complete"), lines.end());
}

// The ladder's tip comes to rest at the window of the friend it fetches, on the first floor and on
// the second, and lies folded on the deck again once the friend has landed.
TEST_F(TruckTest, TorvikRaisesTheLadderToEachFriendsWindowAndFoldsItAsTheyLand) {
  Rescue(CharactersName::Torvik);
  engine::Object* body = truck().object().Find("Body");
  ASSERT_NE(body, nullptr);
  auto* rig = body->Get<engine::Rig>();
  ASSERT_TRUE(rig && rig->ready());
  engine::Object* ladder = rig->Bone("ladder");
  ASSERT_NE(ladder, nullptr);
  auto raised = [&] { return std::abs(glm::degrees(glm::eulerAngles(ladder->transform().localRotation()).z)); };
  std::set<int> levels;
  for (size_t i = 0; i < 2; ++i) {
    ExtintionTrigger& b = building(i);
    WaitForStop();
    while (b.charactersLeft() > 0 && !HasFatalFailure()) {
      NotSaveCharacterInFire& c = *b.character(0);
      engine::Ref<NotSaveCharacterInFire> held = c;
      const glm::vec3 window = c.transform().position();
      levels.insert(c.level());
      TapWorld(window + glm::vec3(0.0f, 0.6f, 0.0f));
      ASSERT_TRUE(RunUntil([&] { return !held || held->transform().position().y < window.y - 0.02f; }, 10.0)) << "the friend comes down";
      EXPECT_LT(glm::distance(glm::vec2(rig->AnchorPosition("ladder_tip")), glm::vec2(window)), 0.4f)
          << "the ladder reaches the level " << c.level() << " window";
      ASSERT_TRUE(RunUntil([&] { return !held; }, 10.0)) << "the friend runs off";
      EXPECT_LT(raised(), 0.5f) << "the ladder is folded again";
    }
    while (b.firesLeft() > 0 && !HasFatalFailure()) Douse(*b.fire(0));
    ASSERT_TRUE(RunUntil([&] { return truck().moving(); }, 3.0)) << "on to the next building";
  }
  EXPECT_EQ(levels, (std::set<int>{1, 2})) << "a window on each floor";
}

// A hose let go slides home; taken again on the way, it follows the finger at once and sprays.
TEST_F(TruckTest, TheHoseTakenAgainOnItsWayHomeFollowsTheFinger) {
  Rescue(CharactersName::Torvik);
  ExtintionTrigger& b = building(0);
  WaitForStop();
  BringDown(b);
  Hose& hose = *truck().hose();
  ASSERT_TRUE(RunUntil([&] { return hose.object().activeInHierarchy() && !hose.gliding(); }, 10.0));
  const glm::vec3 home = hose.transform().position();
  const glm::vec3 away = home + glm::vec3(2.0f, 1.5f, 0.0f);
  Press(OnScreen(home));
  MoveTo(OnScreen(home) + glm::vec2(30.0f, 0.0f));
  MoveTo(OnScreen(away));
  Release();
  Run(0.15);
  ASSERT_TRUE(hose.gliding()) << "on its way home";
  const glm::vec3 between = hose.transform().position();
  Press(OnScreen(between));
  MoveTo(OnScreen(between) + glm::vec2(30.0f, 0.0f));
  MoveTo(OnScreen(away));
  Run(0.1);
  EXPECT_LT(glm::distance(glm::vec2(hose.transform().position()), glm::vec2(away)), 0.1f) << "the finger has it";
  EXPECT_TRUE(hose.spraying());
  Release();
  ASSERT_TRUE(RunUntil([&] { return !hose.gliding(); }, 2.0));
  EXPECT_LT(glm::distance(hose.transform().position(), home), 0.01f) << "home is where the first drag began";
}

TEST_F(TruckTest, JelvyConnectsThePumpAndPaysAHeartForTheWrongFriend) {
  Rescue(CharactersName::Jelvy);
  FirePump& pump = *rescue->pump();
  EXPECT_TRUE(pump.object().activeInHierarchy());
  EXPECT_TRUE(hearts->object().activeSelf());
  WaitForStop();
  Run(2.1);
  EXPECT_FLOAT_EQ(engine::Camera::main()->settings.orthographicSize, 2.0f) << "zoomed in on the pump";
  EXPECT_FALSE(truck().hose()->object().activeSelf()) << "no water yet";

  ConnectPump();
  EXPECT_EQ(pump.parts().valve->step(), Valve::kDone);
  EXPECT_FLOAT_EQ(engine::Camera::main()->settings.orthographicSize, 5.4f);
  EXPECT_TRUE(truck().hose()->object().activeSelf());

  // The first building's fires go out while its friend still waits: the truck stays.
  ExtintionTrigger& first = building(0);
  while (first.firesLeft() > 0 && !HasFatalFailure()) Douse(*first.fire(0));
  Run(1.0);
  EXPECT_FALSE(truck().moving());
  BringDown(first);
  ASSERT_TRUE(RunUntil([&] { return truck().moving(); }, 6.0)) << "the last friend down sends the truck on";

  ExtintionTrigger& second = building(1);
  WaitForStop();
  EXPECT_TRUE(truck().dialog()->activeSelf());
  int before = hearts->Hearts();
  TapWorld(second.character(1)->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f));
  EXPECT_EQ(hearts->Hearts(), before - 1);
  EXPECT_EQ(second.charactersLeft(), 2u);
  BringDown(second, 0);
  BringDown(second, 0);
}

TEST_F(TruckTest, JelvyLosesWithTheLastHeartAndTheFriendsNoLongerAnswer) {
  Rescue(CharactersName::Jelvy);
  WaitForStop();
  ExtintionTrigger& b = building(0);
  // One friend at the first building: a lone friend is always the right one. Make the wrong taps
  // at the second building instead, reached once the first is done.
  ConnectPump();
  BringDown(b);
  while (b.firesLeft() > 0 && !HasFatalFailure()) Douse(*b.fire(0));
  ExtintionTrigger& second = building(1);
  ASSERT_TRUE(RunUntil([&] { return truck().moving(); }, 6.0));
  WaitForStop();
  for (int i = 0; i < 3; ++i) {
    TapWorld(second.character(1)->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f));
    Run(0.1);
  }
  EXPECT_EQ(hearts->Hearts(), 0);
  EXPECT_TRUE(result->object().activeSelf());
  EXPECT_FALSE(hearts->object().activeSelf());
  TapWorld(second.character(0)->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f));
  Run(3.0);
  EXPECT_EQ(second.charactersLeft(), 2u);
  EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace firestation::testing
