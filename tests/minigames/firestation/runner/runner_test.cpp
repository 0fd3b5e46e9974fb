// The road race: lines and the arrows, crashes and another go, the shield, coins, the spawners'
// layout, the finish, and the camera.
#include <cmath>

#include "runner_fixture.h"

namespace firestation::testing {
namespace {

using foundation::CharactersName;

// Needs no scene. The outer lines lie one turnValue from startY: -2 + 1.5 = -0.5 and -2 - 1.5 =
// -3.5. With two lines the middle drops to -2.6 and the bottom is locked, yet three entries still
// come back. A count of 1 gives the same layout as 3.
TEST(TrackTest, ThreeLinesOrTwoWithTheBottomLocked) {
  Track track(Track::Settings{.turnValue = 1.5f, .startY = -2.0f, .finishTrack = {}});
  struct Case {
    int count;
    float up, middle, down;
    bool downLocked;
  };
  for (const Case& c : {Case{3, -0.5f, -2.0f, -3.5f, false}, Case{2, -0.5f, -2.6f, -3.5f, true}, Case{1, -0.5f, -2.0f, -3.5f, false}}) {
    auto lines = track.GetTrackPosition(c.count);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].line, Line::Up);
    EXPECT_FLOAT_EQ(lines[0].position, c.up) << c.count;
    EXPECT_FLOAT_EQ(lines[1].position, c.middle) << c.count;
    EXPECT_FLOAT_EQ(lines[2].position, c.down) << c.count;
    EXPECT_FALSE(lines[0].lockPosition || lines[1].lockPosition);
    EXPECT_EQ(lines[2].lockPosition, c.downLocked) << c.count;
  }
}

// Starts on the middle line, so one tap reaches the edge in either direction's half. The 0.4 s
// after a tap is enough for a whole line change; a tap during the change is dropped.
TEST_F(RunnerTest, TheArrowsMoveOneLineAndStopAtTheEdgesOfTheRoad) {
  Drive();
  EXPECT_FLOAT_EQ(CarY(), Line(Line::Middle));
  EXPECT_TRUE(up().object().activeSelf() && down().object().activeSelf());
  Tap(up());
  Tap(up());  // during the change: ignored
  Run(0.4);
  EXPECT_NEAR(CarY(), Line(Line::Up), 1e-4f);
  Tap(up());  // already on top
  Run(0.4);
  EXPECT_NEAR(CarY(), Line(Line::Up), 1e-4f);
  Tap(down());
  Run(0.4);
  Tap(down());
  Run(0.4);
  EXPECT_NEAR(CarY(), Line(Line::Down), 1e-4f);
  Tap(down());
  Run(0.4);
  EXPECT_NEAR(CarY(), Line(Line::Down), 1e-4f);
}

// Reads the two-line layout itself, because the fixture's Line() asks for three lines, whose
// middle lies elsewhere.
TEST_F(RunnerTest, DunmoFliesTwoLinesAndNeverLeavesThem) {
  Drive(CharactersName::Dunmo);
  auto lines = runner->track()->GetTrackPosition(2);
  EXPECT_FLOAT_EQ(CarY(), lines[1].position);
  Tap(down());  // the bottom line is shut
  Run(0.4);
  EXPECT_NEAR(CarY(), lines[1].position, 1e-4f);
  // Up and down again and again: each landing must count as the line, or he would step past it.
  for (int i = 0; i < 3; ++i) {
    // Two taps up, then two down. The second of each pair pushes against an edge, the top of the
    // road or the shut bottom line, and must leave him where he is.
    Tap(up());
    Run(0.4);
    EXPECT_NEAR(CarY(), lines[0].position, 1e-4f);
    Tap(up());
    Run(0.4);
    EXPECT_NEAR(CarY(), lines[0].position, 1e-4f);
    Tap(down());
    Run(0.4);
    Tap(down());
    Run(0.4);
    EXPECT_NEAR(CarY(), lines[1].position, 1e-4f);
  }
}

// Follows one crash through its stages: the vehicle stops and the arrows vanish at once, the panel
// comes later, and the retry resets the road but not the lives.
TEST_F(RunnerTest, ACrashCostsALifeAndAnotherGoStartsTheRoadAgain) {
  Drive();
  // Gives the panel a number to show and the retry something to clear: "4" on the label, then 0.
  coinFrame->IncreeseCoins(4);
  float startX = car().transform().position().x;
  PutAhead(2.0f);
  Run(0.5);
  // The retry starts again near startX, so an obstacle left on the road would be hit a second
  // time.
  ClearAhead();
  EXPECT_FALSE(car().moving());
  EXPECT_FALSE(up().object().activeSelf());
  EXPECT_FALSE(panel().object().activeSelf());
  Run(1.0);
  EXPECT_EQ(runner->lives(), 2);
  ASSERT_TRUE(panel().object().activeSelf());
  EXPECT_EQ(panel().object().FindDeep("Label")->Get<engine::Label>()->text(), "4");
  EXPECT_TRUE(runner->parts().carGenerator->Spawned().empty());

  Tap(*panel().retry());
  Run(0.1);
  EXPECT_FALSE(panel().object().activeSelf());
  EXPECT_EQ(coinFrame->Coins(), 0);
  EXPECT_TRUE(car().moving());
  // The vehicle is already driving again for 0.1 s at this point, hence the wide tolerance.
  EXPECT_NEAR(car().transform().position().x, startX, 1.0f);
  EXPECT_LT(runner->parts().progress->value(), 0.01f);
  // Exactly one siren: the new go must neither lose the sound nor add a second one.
  EXPECT_EQ(Sirens(), 1);
  EXPECT_EQ(runner->lives(), 2);
  EXPECT_EQ(lost, 0);
}

// Lives carry over from one go to the next: 2, 1, 0. The first two crashes offer the panel, while
// the third raises OnLose once and shows no panel.
TEST_F(RunnerTest, TheThirdCrashLosesWhateverTheRetriesBetween) {
  Drive();
  for (int crash = 1; crash <= 3; ++crash) {
    PutAhead(1.5f);
    Run(0.3);
    ClearAhead();
    Run(1.3);
    EXPECT_EQ(runner->lives(), 3 - crash);
    if (crash < 3) {
      ASSERT_TRUE(panel().object().activeSelf());
      Tap(*panel().retry());
      Run(0.1);
    }
  }
  EXPECT_EQ(lost, 1);
  EXPECT_FALSE(panel().object().activeSelf());
  EXPECT_EQ(completed, 0);
}

// Both shields are picked up within the first second. If they added up, the second obstacle would
// be absorbed too; instead it stops the vehicle.
TEST_F(RunnerTest, TheShieldTakesOneBumpAndASecondShieldIsLost) {
  Drive();
  PutAhead<Shield>(1.0f);
  PutAhead<Shield>(3.0f);
  Run(1.0);
  EXPECT_TRUE(car().shielded());
  // The Ref turns empty when its object is destroyed, so it can be tested after the bump where a
  // plain pointer would dangle.
  engine::Ref<engine::Object> bumped = PutAhead(2.0f);
  Run(0.35);
  EXPECT_FALSE(bumped);
  EXPECT_NE(engine->activeScene().FindByName("Explosion", false), nullptr);
  EXPECT_TRUE(car().moving());
  EXPECT_FALSE(car().shielded());
  PutAhead(2.0f);
  Run(0.6);
  EXPECT_FALSE(car().moving());
}

// The loop stops at the first tick with a coin counted, or after 120 ticks. The extra second
// afterwards shows that the same coin is not counted twice.
TEST_F(RunnerTest, ACoinCountsOneJustAfterItIsScooped) {
  Drive();
  engine::Object& holder = engine->activeScene().Create("Coin Holder");
  holder.transform().SetPosition({car().transform().position().x + 1.5f, CarY(), 0.0f});
  engine::Object& pickup = holder.CreateChild("Pickup");
  pickup.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.8f, 0.8f}, .offset = {0.0f, 0.4f}, .isTrigger = true});
  pickup.Add<Coin>();
  int ticks = 0;
  while (coinFrame->Coins() == 0 && ticks < 120) {
    Run(engine::kTickSeconds);
    ++ticks;
  }
  EXPECT_EQ(coinFrame->Coins(), 1);
  EXPECT_TRUE(car().moving());
  Run(1.0);
  EXPECT_EQ(coinFrame->Coins(), 1);
}

// The first object stands one step past the start, not on it: with a start of 500 and a step of 3
// they land at 503, 506, 509. A count of 2.5 places three objects, and 0 places none.
TEST_F(RunnerTest, SpawnersLayOutFromTheirStartOneStepApart) {
  Drive(CharactersName::Dunmo);
  auto lines = runner->track()->GetTrackPosition(2);
  auto& s = engine->activeScene();
  auto stand = [](TypePosition where) {
    // Captures the place by value, because the returned function is called after stand has
    // returned and its parameter is gone.
    return [where](engine::Object& root) {
      root.Add<GenerationElement>(GenerationElement::Settings{.canMove = false, .explosionEffect = {}, .typePosition = where});
    };
  };
  struct Case {
    float count;
    TypePosition where;
    size_t placed;
  };
  for (const Case& c : {Case{2.5f, TypePosition::Random, 3}, Case{0.0f, TypePosition::Random, 0}, Case{12.0f, TypePosition::Random, 12},
                        Case{4.0f, TypePosition::Bottom, 4}}) {
    auto& g = s.Create("Spawner").Add<Generator>(Generator::Settings{.startPosX = 500.0f, .step = 3.0f, .count = c.count, .objects = {stand(c.where)}});
    g.Generate(lines);
    auto made = g.Spawned();
    ASSERT_EQ(made.size(), c.placed) << c.count;
    for (size_t i = 0; i < made.size(); ++i) {
      glm::vec3 at = made[i]->transform().position();
      EXPECT_FLOAT_EQ(at.x, 500.0f + 3.0f * static_cast<float>(i + 1));
      // Bottom uses the lowest line although it is locked in the two-line layout, while Random
      // keeps to the two open lines.
      if (c.where == TypePosition::Bottom) {
        EXPECT_FLOAT_EQ(at.y, lines[2].position);
      } else {
        EXPECT_TRUE(at.y == lines[0].position || at.y == lines[1].position) << at.y;
      }
    }
    // Each case lays out from the same start, so its objects are removed before the next one.
    g.ClearObjects();
  }
}

// Sparks come at about 2 s and 4 s: none at 1.9, one at 2.1, two at 4.6. Stopping the traffic ends
// the firing and leaves no spark in the scene 3 s later.
TEST_F(RunnerTest, AFireworkCartSendsASparkUpEveryTwoSecondsUntilTheTrafficGoes) {
  Drive(CharactersName::Dunmo);
  auto& s = engine->activeScene();
  auto& traffic = s.Create("Carts").Add<CarGenerator>(Generator::Settings{.startPosX = 30.0f, .step = 1.0f, .count = 1.0f, .objects = {}});
  traffic.SetCars({[](engine::Object& root) {
    root.Add<Rocket>(GenerationElement::Settings{.canMove = false, .explosionEffect = {}, .typePosition = TypePosition::Random},
                     [](engine::Object& spark) { spark.Add<Bullet>(); });
  }});
  // The cart gets a single line of its own at height 40 instead of the track's lines.
  traffic.Generate({{.line = Line::Up, .position = 40.0f}});
  auto sparks = [&] { return s.FindObjectsOfType<Bullet>().size(); };
  Run(1.9);
  EXPECT_EQ(sparks(), 0u);
  Run(0.2);
  ASSERT_EQ(sparks(), 1u);
  float from = s.FindObjectOfType<Bullet>()->transform().position().y;
  Run(1.5);
  // Still the only spark at this moment, so the search finds the same one as before. It climbs
  // about 5 units in 1.5 s.
  EXPECT_NEAR(s.FindObjectOfType<Bullet>()->transform().position().y, from + 5.0f, 1.0f);
  Run(1.0);
  EXPECT_EQ(sparks(), 2u);
  traffic.StopCars();
  Run(3.0);
  EXPECT_EQ(sparks(), 0u);
}

// The vehicle is set 1 unit before the finish and crosses it within the first 0.3 s. Completion is
// absent after 3.3 s and there after 3.7 s, which brackets the 3.5 s wait. Traffic is cleared at
// the finish; the coins are checked once the runner has handed over.
TEST_F(RunnerTest, TheFinishStopsTheCameraAndHandsOverThreeAndAHalfSecondsLater) {
  Drive(CharactersName::Jelvy);
  car().transform().SetPosition({kFinishX - 1.0f, CarY(), 0.0f});
  Run(0.3);
  EXPECT_EQ(camera->target(), nullptr);
  EXPECT_FALSE(up().object().activeSelf());
  EXPECT_FALSE(runner->parts().progress->object().activeSelf());
  EXPECT_TRUE(runner->parts().carGenerator->Spawned().empty());
  float cameraX = camera->transform().position().x;
  Run(3.0);
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(camera->transform().position().x, cameraX);
  Run(0.4);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(runner->object().activeInHierarchy());
  EXPECT_TRUE(runner->parts().coinGenerator->Spawned().empty());
  EXPECT_EQ(Sirens(), 0);
}

TEST_F(RunnerTest, TheCameraCatchesUpAtItsSpeedAndUnzoomsOnlyAfterAZoom) {
  Drive();
  engine::Object& mark = engine->activeScene().Create("Mark");
  // The camera rests offsetX behind its target, so this mark leaves it exactly 20 units to travel.
  // At speed 10 it is halfway after 1 s and has arrived by 3 s, without overshooting.
  mark.transform().SetPosition({camera->transform().position().x + camera->offsetX() + 20.0f, 0.0f, 0.0f});
  camera->SetTarget(&mark.transform(), 10.0f);
  float x0 = camera->transform().position().x;
  Run(1.0);
  EXPECT_NEAR(camera->transform().position().x - x0, 10.0f, 0.3f);
  Run(2.0);
  EXPECT_FLOAT_EQ(camera->transform().position().x, mark.transform().position().x - camera->offsetX());

  // Following is switched off so that only the zoom can move the camera from here on.
  camera->SetTarget(nullptr, 30.0f);
  auto* cam = engine::Camera::main();
  glm::vec3 at = camera->transform().localPosition();
  // With no zoom before it, this must leave the size at the 5.4 set when the road was built.
  camera->UnZoom();
  Run(2.1);
  EXPECT_FLOAT_EQ(cam->settings.orthographicSize, 5.4f);
  // Zooming changes both the size and the local position, here 1 unit down, and the UnZoom below
  // must bring both back. Each wait of 2.1 s lets the change finish.
  camera->ZoomTo(2.0f, {0.0f, -1.0f, 0.0f});
  Run(2.1);
  EXPECT_FLOAT_EQ(cam->settings.orthographicSize, 2.0f);
  EXPECT_NEAR(camera->transform().localPosition().y, at.y - 1.0f, 1e-4f);
  camera->UnZoom();
  Run(2.1);
  EXPECT_FLOAT_EQ(cam->settings.orthographicSize, 5.4f);
  EXPECT_NEAR(camera->transform().localPosition().y, at.y, 1e-4f);
}

}  // namespace
}  // namespace firestation::testing
