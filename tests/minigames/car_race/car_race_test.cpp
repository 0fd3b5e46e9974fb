// The car game's run: who drives which map and car, what the records keep, the pause machine and
// its revive, the coins of a run, and what bad stored values or missing resources do.
#include <gtest/gtest.h>

#include <cmath>

#include "car_race_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/session/session_data.h"
#include "minigames/car_race/car/icon_controller.h"
#include "minigames/car_race/level/level_objects.h"
#include "minigames/car_race/resources.h"

namespace car_race::testing {
namespace {

// Starts the run with chosen stored keys, drives it through the controller as the buttons and
// traps would, and lets game time pass with Wait before looking at the car, the records, the store
// and the logged events. Events and errors pile up in the fixture across runs of one test, so
// tests that start several runs clear the events between them. Errors are judged at the end,
// against the texts a test has listed as expected. Car() needs a run that was set up, since it
// dereferences the controller's car.
struct Driver {
  const char* character;
  const char* map;
  const char* car;
};

class WhoDrivesWhat : public CarRaceTest, public ::testing::WithParamInterface<Driver> {};

TEST_P(WhoDrivesWhat, TheFriendPicksTheMapAndTheCar) {
  Start(GetParam().character);
  EXPECT_EQ(Controller().mapName(), GetParam().map);
  EXPECT_EQ(Controller().carName(), GetParam().car);
  EXPECT_TRUE(Logged(std::string(R"("name":")") + GetParam().map + R"(","parameter":"start","value":"level_1")"));
  ASSERT_NE(Controller().driver(), nullptr) << GetParam().character << " is seated";
  // The driver must hang under the chosen car, so that it moves along with it.
  EXPECT_TRUE(Controller().driver()->object().IsChildOf(*Controller().selectedCar()));
}

INSTANTIATE_TEST_SUITE_P(Friends, WhoDrivesWhat,
                         ::testing::Values(Driver{"Lunabel", "city", "zq_car"}, Driver{"Tibbet", "city", "zq_car"},
                                           Driver{"Torvik", "nature", "vambra_car"}, Driver{"Dunmo", "nature", "vambra_car"}));

TEST_F(CarRaceTest, WithNobodyAtTheWheelTheCarDrivesTheNatureMapWithAnEmptySeat) {
  // Set before Start, so that nobody is chosen when the scene sets itself up.
  foundation::SessionData::Instance().ActiveCharacter = foundation::CharactersName::None;
  Start("");
  EXPECT_EQ(Controller().mapName(), "nature");
  EXPECT_EQ(Controller().driver(), nullptr);
  float from = Car().transform().position().x;
  Controller().ForwardButtonClick();
  Wait(2.0);
  EXPECT_GT(Car().transform().position().x, from + 3.0f) << "the empty car still drives";
}

// The unknown choice falls back to the first car, whose levels of 5 give the top speed of 9 and
// the grip of 8. The grip is read from the wheel's own collider, where the physics uses it.
TEST_F(CarRaceTest, TheFirstCarsLevelsSetItsTopSpeedAndGripWhenNoCarIsChosen) {
  Start("Torvik", {}, {{"selected_car", "no_such_car"}});
  EXPECT_FLOAT_EQ(Car().maxSpeed(), 9.0f);
  auto* wheel = Car().backWheel()->connectedBody()->object().Get<engine::CircleCollider2D>();
  EXPECT_FLOAT_EQ(wheel->sharedMaterial()->friction(), 8.0f);
  // The default of -1 tells a level that was written from a key that is missing.
  EXPECT_EQ(engine::Prefs::GetInt("coral_racer_speed", -1), 5) << "a fresh install writes the car's levels";
}

// Two sums are kept: the run's coins drop from 7 to 0 at the start, while the total carries on, 30
// + 3 = 33.
TEST_F(CarRaceTest, ARunStartsWithNoCoinsToPayEvenWhenTheLastOneLeftSome) {
  Start("Torvik", {{"coins", 7}, {"total_coins", 30}});
  EXPECT_EQ(engine::Prefs::GetInt("coins", -1), 0);
  Controller().AddCoins(3, false);
  EXPECT_EQ(engine::Prefs::GetInt("coins", -1), 3);
  EXPECT_EQ(engine::Prefs::GetInt("total_coins", -1), 33);
}

TEST_F(CarRaceTest, TwoTrapsInARowMakeOneGameOverAndTheReviveIsUprightAndStillAtTheFirstsPoint) {
  Start("Torvik");
  Wait(1.0);
  engine::Object& first = Scene().Create("First Revive");
  first.transform().SetPosition({30.0f, 2.0f, 0.0f});
  engine::Object& second = Scene().Create("Second Revive");
  second.transform().SetPosition({60.0f, 2.0f, 0.0f});
  // Nearly upside down, spinning and falling: the revive has to undo each of these, since a moved
  // car that kept its speed or spin would tumble on from the new place.
  auto* body = Car().body();
  body->SetRotation(175.0f);
  body->SetAngularVelocity(200.0f);
  body->SetVelocity({5.0f, -3.0f});
  Controller().AddCoins(4, false);
  Controller().GameOver(static_cast<int>(GameOverTrigger::GameOverReason::WATER), &first);
  // The second trap comes before the first game over has played out. It must not log again, light
  // the fire or move the revive point from x 30 to x 60.
  Controller().GameOver(static_cast<int>(GameOverTrigger::GameOverReason::FIRE), &second);
  // Long enough for the game-over menu to open, which ResumeGame then leaves.
  Wait(2.5);
  int overs = 0;
  for (const auto& e : events) overs += e.find(R"("parameter":"game_over")") != std::string::npos;
  EXPECT_EQ(overs, 1);
  EXPECT_FALSE(Car().fireShown()) << "the second trap only stops the car again";
  ASSERT_TRUE(Controller().gameOverMenu()->isOpen());
  Controller().ResumeGame();
  EXPECT_EQ(Controller().pauseReason(), GameController::PauseReason::NOT_PAUSED);
  EXPECT_NEAR(Car().transform().position().x, 30.0f, 0.01f);
  // The remainder folds whole turns away, so a rotation of 360 counts as upright just as 0 does.
  EXPECT_NEAR(std::remainder(body->rotation(), 360.0f), 0.0f, 0.5f) << "revived upright";
  EXPECT_EQ(body->angularVelocity(), 0.0f);
  EXPECT_EQ(body->velocity(), glm::vec2(0.0f));
  EXPECT_EQ(Controller().coinsCount(), 4) << "the coins of the run stay";
  EXPECT_FALSE(Car().gamePaused());
}

TEST_F(CarRaceTest, WhilePausedTheButtonsDoNothingAndTheWheelsAreHeld) {
  Start("Lunabel");
  Wait(1.5);
  Controller().StopCar();
  // Both presses come while the car is stopped and must not be remembered, or it would set off by
  // itself on release.
  Controller().ForwardButtonClick();
  Controller().JumpButtonClick();
  Wait(0.5);
  EXPECT_EQ(Car().clickedButton(), CarController::CLICKED_BUTTON::NONE);
  EXPECT_EQ(Car().backWheel()->motor().motorSpeed, 0.0f);
  EXPECT_EQ(Car().frontWheel()->motor().motorSpeed, 0.0f);
  Controller().ReleaseCar();
  Controller().ForwardButtonClick();
  Wait(0.5);
  // A negative motor speed is clockwise, which rolls the car forward, to the right.
  EXPECT_LT(Car().backWheel()->motor().motorSpeed, -100.0f) << "freed, forward turns the wheels clockwise";
  Controller().ReleaseGasButton();
  EXPECT_EQ(Car().clickedButton(), CarController::CLICKED_BUTTON::NONE);
}

TEST_F(CarRaceTest, TheExhaustPuffsOnlyWhileTheThrottleIsHeld) {
  Start("Lunabel");
  Wait(1.0);
  EXPECT_FALSE(Car().smoking()) << "a car standing still makes no smoke";
  Controller().ForwardButtonClick();
  Wait(0.3);
  EXPECT_TRUE(Car().smoking());
  // Backward is pressed without letting go of forward first, so the change of button alone has to
  // end the smoke.
  Controller().BackwardButtonClick();
  Wait(0.1);
  EXPECT_FALSE(Car().smoking()) << "backing up makes none";
  Controller().ReleaseGasButton();
  Wait(0.1);
  EXPECT_FALSE(Car().smoking());
}

// The older control icons pointed at the car: a press moves their own copy of its first wheel's
// motor, never the wheel itself.
TEST_F(CarRaceTest, AnOldControlIconNudgesOnlyItsOwnCopyOfTheWheelMotor) {
  Start("Lunabel");
  Wait(1.0);
  using Type = IconController::IconType;
  struct Case {
    const char* name;
    Type type;
    float change;
  };
  const Case cases[] = {{"Left Icon", Type::LEFT, 10.0f}, {"Right Icon", Type::RIGHT, -10.0f}, {"Jump Icon", Type::JUMP, 0.0f}};
  const glm::vec3 car = Car().transform().position();
  std::vector<IconController*> icons;
  for (int i = 0; i < 3; ++i) {
    engine::Object& icon = Scene().Create(cases[i].name);
    // The icons stand at x -3, 0 and +3 from the car and 3 above it. With boxes 1.5 wide they do
    // not overlap, so a tap meets just one.
    icon.transform().SetPosition(car + glm::vec3(-3.0f + 3.0f * static_cast<float>(i), 3.0f, 0.0f));
    // As triggers they can be hit without pushing the car.
    icon.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.5f, 1.5f}, .isTrigger = true});
    icons.push_back(&icon.Add<IconController>(IconController::Settings{.target = engine::Ref(Car().object()), .iconType = cases[i].type}));
  }
  Wait(0.1);
  for (int i = 0; i < 3; ++i) {
    // Both speeds are read just before the tap, so the comparison shows this press alone.
    const float copied = icons[i]->motor().motorSpeed;
    const float wheel = Car().backWheel()->motor().motorSpeed;
    // Asked anew for each icon, so the tap goes to where the icon is on the screen now.
    Note(play->Targets());
    const engine::PlaytestTarget* target = play->FindTarget(cases[i].name);
    ASSERT_NE(target, nullptr) << cases[i].name << " can be pressed";
    Note(play->Tap(target->x, target->y));
    EXPECT_FLOAT_EQ(icons[i]->motor().motorSpeed, copied + cases[i].change) << cases[i].name;
    // The allowance of 1 covers the wheel's own small changes, yet a nudge of 10 that reached the
    // wheel would still show.
    EXPECT_NEAR(Car().backWheel()->motor().motorSpeed, wheel, 1.0f) << cases[i].name << " leaves the car's wheel alone";
  }
}

TEST_F(CarRaceTest, AnOldCoinCountsOneWhateverItsScoreAndRisesAway) {
  Start("Lunabel");
  Wait(1.0);
  const int before = Controller().coinsCount();
  // Placed on the car itself, so the pick-up happens without driving.
  const glm::vec3 at = Car().transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
  engine::Object& coin = Scene().Create("Old Coin");
  coin.transform().SetPosition(at);
  coin.CreateChild("Picture").Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/icon_coin"});
  coin.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.5f, .isTrigger = true});
  coin.Add<OldScoreItem>(OldScoreItem::Settings{.Score = 100});
  Wait(kPickUpSeconds + 0.2);
  EXPECT_EQ(Controller().coinsCount(), before + 1) << "one coin, not its score";
  EXPECT_GT(coin.transform().position().y, at.y + 0.5f) << "it rises away";
  // With its collider off, the rising coin cannot touch the car again and be counted twice.
  EXPECT_FALSE(coin.Get<engine::CircleCollider2D>()->enabled()) << "taken once only";
}

TEST_F(CarRaceTest, AJumpIsRefusedInTheAir) {
  Start("Lunabel");
  Wait(1.5);
  // The test means something only if the first press really lifts the car, hence the checks before
  // and after it.
  ASSERT_TRUE(Car().isGrounded());
  Controller().JumpButtonClick();
  Wait(0.15);
  ASSERT_FALSE(Car().isGrounded());
  float rising = Car().body()->velocity().y;
  Controller().JumpButtonClick();
  // In this short time gravity alone lowers the upward speed, while a second jump would raise it.
  Wait(0.02);
  EXPECT_LT(Car().body()->velocity().y, rising) << "a second press in the air gives no lift";
}

// The level is clamped for play only: 14 plays 10, and 0 and -3 play 1, but the stored number is
// left as it was.
TEST_F(CarRaceTest, AStoredLevelOutsideTheMapPlaysTheNearestAndTheStoreIsKept) {
  // Each bad level logs an error, which would fail the test at its end unless listed here.
  expected = {"is not one of its levels"};
  for (auto [stored, played] : {std::pair{14, 10}, std::pair{0, 1}, std::pair{-3, 1}}) {
    SCOPED_TRACE(stored);
    Start("Lunabel", {{"city_level", stored}});
    EXPECT_EQ(Controller().levelIndex(), played);
    // The closing quote is part of the match, as level_1 would otherwise be found in level_10 too.
    EXPECT_TRUE(Logged(R"("name":"city","parameter":"start","value":"level_)" + std::to_string(played) + "\""));
    EXPECT_EQ(engine::Prefs::GetInt("city_level", -1), stored);
    Note(play->Quit());
    play.reset();
    // The cases 0 and -3 both log level_1, so the line left by one would satisfy the check of the
    // other.
    events.clear();
  }
}

// Without its level, backdrop or car the run is not set up, and the back button still leads home.
TEST_F(CarRaceTest, AMissingLevelBackdropOrCarStopsTheSetUpAndBackStillLeadsHome) {
  struct Case {
    const char* friendName;
    const char* hidden;
  };
  for (const Case c : {Case{"Lunabel", "data/car_race/city/level_1.json"}, Case{"Torvik", "data/car_race/nature/background.json"},
                       Case{"Lunabel", "data/car_race/cars.json"}}) {
    SCOPED_TRACE(c.hidden);
    expected = {"no resource", "stops setting up", "no map or car records", "cannot be read", "not JSON records"};
    // Before Start, which takes the assets folder as it stands at that moment.
    HideAsset(c.hidden);
    Start(c.friendName);
    // Read through the controller, not Car(), because the pointer is null here.
    EXPECT_EQ(Controller().carController(), nullptr) << "no car drives";
    EXPECT_FALSE(Logged(R"("parameter":"start")")) << "no run starts";
    Note(play->Targets());
    const engine::PlaytestTarget* back = play->FindTarget("HUD/Back");
    ASSERT_NE(back, nullptr);
    Note(play->Tap(back->x, back->y));
    // Polls for at most 4 seconds; each Wait updates the scene name from its answer.
    for (int i = 0; i < 8 && scene != "ApartmentScene"; ++i) Wait(0.5);
    EXPECT_EQ(scene, "ApartmentScene");
    Note(play->Quit());
    play.reset();
    events.clear();
    // The mirror's path is the same for each case, so the folder is removed once the run that read
    // from it has ended.
    std::filesystem::remove_all(mirror);
  }
}

TEST_F(CarRaceTest, AMissingResourceIsLoggedAndGivesNoTemplate) {
  expected = {"no resource"};
  Start("Lunabel");
  // The city has ten levels, so 11 has no resource. An empty result tests as false, and callers
  // must check it before use.
  EXPECT_FALSE(LoadResource("city/level_11"));
  EXPECT_FALSE(LoadResource("bus_car"));
  EXPECT_TRUE(LoadResource("nature/background"));
}

struct Completion {
  int current;
  int finished;
  int after;
};

class LevelCompletion : public CarRaceTest, public ::testing::WithParamInterface<Completion> {};

// Finishing level 3 when 5 is reached changes nothing, finishing 5 opens 6, and finishing 10 stays
// at 10. The level after the current one reads as locked in each case, even 11, which does not
// exist.
TEST_P(LevelCompletion, OnlyTheLevelReachedOpensTheNextAndNeverPastTheLast) {
  Start("Lunabel", {{"city_level", GetParam().current}});
  MapInfo* city = MapsInfo::Instance()->GetMapInfo("city");
  city->LevelCompleted(GetParam().finished);
  EXPECT_EQ(city->CurrentLevel(), GetParam().after);
  EXPECT_EQ(engine::Prefs::GetInt("city_level", -1), GetParam().after);
  EXPECT_FALSE(city->IsLockedLevel(city->CurrentLevel()));
  EXPECT_TRUE(city->IsLockedLevel(city->CurrentLevel() + 1));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCompletion, ::testing::Values(Completion{5, 3, 5}, Completion{5, 5, 6}, Completion{10, 10, 10}));

TEST_F(CarRaceTest, StoredLocksReadAsStoredAndUnknownNamesFallBackToTheFirstRecord) {
  Start("Lunabel", {{"lilac_racer_locked", 2}, {"coral_racer_locked", 1}});
  CarsInfo& cars = *CarsInfo::Instance();
  EXPECT_FALSE(cars.GetCarInfo("lilac_racer")->Locked()) << "only 1 is locked";
  // The stored 2 is also rewritten as 0, so the store holds a plain open lock afterwards.
  EXPECT_EQ(engine::Prefs::GetInt("lilac_racer_locked", -1), 0);
  EXPECT_TRUE(cars.GetCarInfo("coral_racer")->Locked());
  // The two lookups differ: an unknown car gives null, which the caller has to check, while an
  // unknown map gives the first map.
  EXPECT_EQ(cars.GetCarInfo("no_car"), nullptr);
  EXPECT_EQ(MapsInfo::Instance()->GetMapInfo("moon")->name, "city");
}

}  // namespace
}  // namespace car_race::testing
