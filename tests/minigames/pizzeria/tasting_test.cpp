// Tibbet's tasting by taps and drags: a drink, a seasoning squeezed on, four slices, the pour and
// the drink, then the hand-over; the advert machine, whether its advert pays or not; the cup.
#include <cmath>

#include "engine/physics/collider.h"
#include "tasting_fixture.h"

namespace pizzeria::testing {
namespace {

// Plays the tasting through the window as a player would, with taps, drags and waits, and judges
// it by the logged events and by which objects are active. A target that cannot be pressed yet is
// not found, so Target serves both to aim and to prove that a step is still locked. The first test
// walks the whole chain, and the others branch off at the choice of drink. The last test starts
// its own game at three window sizes.
const std::string kMachines = "Tasting Corner/Right Side/Drink Machines/";

TEST_F(TastingTest, ADrinkASeasoningFourSlicesAndThePourEndTheTastingInOrder) {
  EXPECT_EQ(Count("Tibbet_eat_flow id start"), 1);
  Shot("tasting_start");
  Tap(kMachines + "Juice");
  Wait(0.7);
  EXPECT_EQ(Count("pizza_drink_chosen Tibbet Drink Machines, Juice"), 1);
  Degustation& d = stage();
  EXPECT_TRUE(d.parts().currentBottle->object().activeSelf());
  EXPECT_FALSE(d.parts().currentCupOfWater->object().activeSelf());
  EXPECT_TRUE(d.parts().glass->activeSelf());
  EXPECT_FALSE(Target(kMachines + "Water")) << "the other machines are locked";

  ASSERT_TRUE(WaitFor([&] { return Target("Cabinet/Ketchup") != nullptr; }, 2.0)) << "the cabinet comes in and opens";
  Shot("tasting_cabinet");
  Tap("Cabinet/Ketchup");
  Wait(0.8);
  EXPECT_EQ(Count("pizza_seasoning_choosen Tibbet Ketchup"), 1);
  EXPECT_TRUE(d.parts().pizza->activeSelf()) << "the slices come out";
  // The slices are already visible here, so this separates being shown from being ready to press.
  EXPECT_FALSE(Target("Slice 1")) << "not before the seasoning is on";

  // Squeeze: drag the bottle over the plate and hold it there.
  const engine::PlaytestTarget* bottle = Target("Seasoning/Ketchup");
  ASSERT_TRUE(bottle);
  // The plate answers no press of its own, so it is found beside the bottle: the bottle stands
  // 1.9 units (127 window pixels at 1280x720) right of the plate's middle.
  float bx = bottle->x, by = bottle->y, px = bx - 127.0f, py = by;
  Note(play->Down(bx, by));
  // Ten steps of 12.7 pixels with short waits between them make a drag of about 0.3 s, so the
  // bottle travels instead of jumping.
  for (int i = 1; i <= 10; ++i) {
    Note(play->Move(bx + (px - bx) * static_cast<float>(i) / 10.0f, by + (py - by) * static_cast<float>(i) / 10.0f));
    Wait(0.03);
  }
  // The pointer stays down during this wait, which is when the bottle is held over the plate and
  // squeezes.
  Wait(1.5);
  Shot("tasting_squeeze");
  Note(play->Up());
  Wait(0.1);
  const auto& left = d.parts().spreadController->blobsLeft();
  // The list has to be there before its size is read through the pointer below.
  ASSERT_TRUE(left);
  EXPECT_LE(left->size(), 6u) << "blobs were squeezed onto the slices";

  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    // The next slice cannot be tapped while the last one is being eaten, so each pass waits for
    // its target to come back.
    ASSERT_TRUE(WaitFor([&] { return Target("Slice " + std::to_string(k)) != nullptr; }, 3.0)) << "free again after the last one";
    Tap("Slice " + std::to_string(k));
    Wait(0.7);
    EXPECT_EQ(d.slicesLeft(), static_cast<size_t>(4 - k));
  }
  EXPECT_EQ(Count("Tibbet_eat_flow id pizza_eaten"), 1);
  ASSERT_TRUE(WaitFor([&] { return Target("Table Bottle") != nullptr; }, 3.0));
  Tap("Table Bottle");
  Wait(1.0);
  Shot("tasting_pour");
  Wait(1.0);
  EXPECT_EQ(Count("Tibbet_eat_flow id drink"), 1);
  auto& starter = Find<TastingStarter>();
  // Pouring alone must not end the stage. The hand-over may come only after the drinking that
  // follows.
  EXPECT_EQ(starter.handedOver, 0);
  ASSERT_TRUE(WaitFor([&] { return starter.handedOver == 1; }, 5.0)) << "4.2 s of drinking";
  EXPECT_EQ(Count("pizza_flows Tibbet eat"), 1);
  EXPECT_FALSE(d.parts().eatingObject->activeSelf());
  std::vector<std::string> flow;
  for (const auto& e : events) {
    // The prefix is 19 characters long, so substr(19) leaves just the step's name, such as
    // "start". The list then checks the order, which the separate counts cannot.
    if (e.rfind("Tibbet_eat_flow id ", 0) == 0) flow.push_back(e.substr(19));
  }
  EXPECT_EQ(flow, (std::vector<std::string>{"start", "drink_choosen", "seasoning_choosen", "pizza_eaten", "drink"}));
}

TEST_F(TastingTest, DraggingTheAdvertMachineWithoutItsRewardLocksNothing) {
  // The advert is made to fail before the machine is touched, so the drag leads to no reward.
  adverts().SetFailing(true);
  const engine::PlaytestTarget* shake = Target(kMachines + "Shake");
  ASSERT_TRUE(shake);
  Note(play->Drag(shake->x, shake->y, shake->x - 200, shake->y + 60, 0.4));
  Wait(0.8);
  Degustation& d = stage();
  EXPECT_FALSE(d.parts().currentBottle->object().activeSelf());
  EXPECT_FALSE(d.parts().currentCupOfWater->object().activeSelf());
  ASSERT_TRUE(Target(kMachines + "Juice")) << "the free machines still answer";
  Tap(kMachines + "Juice");
  Wait(0.7);
  EXPECT_EQ(Count("pizza_drink_chosen Tibbet Drink Machines, Juice"), 1);
}

TEST_F(TastingTest, TheAdvertMachinesRewardTurnsEveryMachineButOnlyThePressedOneIsChosen) {
  Tap(kMachines + "Shake");
  ASSERT_TRUE(WaitFor([&] { return Count("pizza_drink_chosen Tibbet Drink Machines, Shake") == 1; }, 6.0));
  EXPECT_EQ(Count("pizza_drink_chosen Tibbet Drink Machines, Juice"), 0);
  // The true argument brings in inactive objects too; the pressed machine is hidden by now and
  // would be missed without it.
  auto machines = Active().FindObjectsOfType<BottleAutomat>(true);
  for (BottleAutomat* m : machines) {
    SCOPED_TRACE(m->object().name());
    // Adding 360 before the remainder brings equal turns to one value: -180 and 180 both come out
    // as 180.
    EXPECT_NEAR(std::fmod(m->transform().localEuler().y + 360.0f, 360.0f), 180.0f, 0.5f);
    EXPECT_EQ(m->object().activeSelf(), m->object().name() != "Shake");
  }
  EXPECT_TRUE(stage().parts().currentBottle->object().activeSelf());
}

TEST_F(TastingTest, WaterComesInTheCupAndTheCupGetsTheDrink) {
  Tap(kMachines + "Water");
  Wait(0.7);
  Degustation& d = stage();
  // The opposite of the juice test: water shows the cup and leaves the bottle hidden.
  EXPECT_FALSE(d.parts().currentBottle->object().activeSelf());
  ASSERT_TRUE(d.parts().currentCupOfWater->object().activeSelf());
  EXPECT_EQ(d.parts().currentCupOfWater->cachedView().fullBottle, "pizzeria/pz_cup_full");
  EXPECT_FALSE(Target("Table Cup")) << "it waits for the slices";
}

}  // namespace
}  // namespace pizzeria::testing

namespace pizzeria::testing {
namespace {

// The corner as it first shows, on a small, a square-ish and a very wide screen.
TEST(TastingLook, TheCornerShowsWholeOnEveryScreen) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    auto dir = routes::Fresh("tasting-look-" + size);
    engine::RunOptions o = routes::Options(dir, width, height);
    o.scene = kTastingScene;
    o.character = "Tibbet";
    std::vector<std::string> errors;
    {
      // The game lives in an inner block, so it is closed before its folder is removed below.
      engine::Playtest p(o, app::Game({RegisterTastingCorner}));
      ASSERT_TRUE(p.ok()) << p.error();
      // Errors are gathered from each answer and reported after the game has closed, so one of
      // them does not cut the run short.
      auto note = [&errors](const engine::PlaytestAnswer& a) { errors.insert(errors.end(), a.errors.begin(), a.errors.end()); };
      note(p.Wait(0.6));
      note(p.Shot(routes::ShotPath("tasting_" + size + ".png")));
      note(p.Targets());
      // Every machine can be pressed, wherever the screen's edges fall.
      for (const char* machine : {"Juice", "Water", "Shake"}) {
        const engine::PlaytestTarget* t = p.FindTarget(std::string("Drink Machines/") + machine);
        ASSERT_TRUE(t) << machine;
        EXPECT_GT(t->x, 0.0f);
        EXPECT_LT(t->x, static_cast<float>(width));
      }
      note(p.Quit());
    }
    for (const auto& e : errors) ADD_FAILURE() << e;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace pizzeria::testing
