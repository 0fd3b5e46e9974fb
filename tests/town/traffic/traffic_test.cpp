// The street's traffic: departures from either end in turn, cars that wait for what is ahead and
// for a friend being put in, rides that end in the middle of the view, and cars in garage parts.
#include <algorithm>

#include "../interactions/interaction_fixture.h"
#include "engine/physics/collider.h"
#include "town/traffic/car_creator.h"
#include "town/traffic/car_interaction.h"
#include "town/traffic/street_car.h"

namespace town::testing {
namespace {

using Status = Interaction::Status;

// A road 20 long with its lanes at -3 and -4, so a trip takes 20 / speed seconds. Tests choose the
// two arguments so that departures and arrivals fall at known times.
foundation::CarSpawnSettings Road(float spawnTime, float speed) {
  foundation::CarSpawnSettings s;
  s.positionX1 = 10.0f;
  s.positionX2 = -10.0f;
  s.positionY1 = -3.0f;
  s.positionY2 = -4.0f;
  s.carSpawnTime = spawnTime;
  s.speed = speed;
  return s;
}

// Drives cars along a short test road and checks when they leave, where they stop and how a ride
// ends. CarCreator keeps the cars and sends them out by its timer or by a direct CarSpawn call;
// each car carries its own CarInteraction, whose claim holds the car and whose start lets it go
// on. Tests with a long spawn time switch the timer out of play and send cars by hand.
class Traffic : public InteractionTest {
 protected:
  void OpenStreet(std::vector<std::string> owned, foundation::CarSpawnSettings road, std::function<void(engine::Scene&)> more = {}) {
    // The owned cars must be set before the scene opens, because the creator has its cars ready as
    // soon as Open returns.
    save->userData.cars = std::move(owned);
    Open("TownScene", [this, road, more](engine::Scene& s) {
      AddMainCamera(s);
      creator = &s.Create("Traffic").Add<CarCreator>(CarCreator::Settings{.carSpawnSettings = road});
      if (more) more(s);
    });
  }
  // Gives the cars on the road in the creator's order, not in order of departure, and skips empty
  // entries.
  std::vector<Car*> Active() const {
    std::vector<Car*> out;
    for (auto& c : creator->cars()) {
      if (c && c->activeSelf()) out.push_back(c->Get<Car>());
    }
    return out;
  }
  // An index out of range throws, so tests check the number of cars first where it is in doubt.
  Car& CarAt(size_t i) const { return *creator->cars().at(i)->Get<Car>(); }

  CarCreator* creator = nullptr;
};

TEST_F(Traffic, OnlyStreetCarsDriveAndNoneWithoutThem) {
  OpenStreet({"old_car", "zq_unknown"}, Road(1, 1));
  EXPECT_TRUE(creator->cars().empty()) << "not a street car, or not in the catalogue";
  // Three spawn times pass, so departures would have been tried if there were any car to send.
  Run(3);
  EXPECT_TRUE(Active().empty());
}

TEST_F(Traffic, CarsSetOffInTurnFromAnEndToTheOther) {
  OpenStreet({"zq_car_1", "zq_car_2"}, Road(1, 1));
  ASSERT_EQ(creator->cars().size(), 2u);
  EXPECT_TRUE(Active().empty()) << "parked until their turn";
  // The first departure is due at 1 s. The 0.05 s left over moves the car about 0.05 units, so it
  // is still within 0.2 of the end it left.
  Run(1.05);
  ASSERT_EQ(Active().size(), 1u);
  Car& first = CarAt(0);
  float x = first.transform().position().x;
  EXPECT_TRUE(x == 10.0f || (x > -10.0f && x < -9.8f) || (x < 10.0f && x > 9.8f)) << x;
  // Driving left in the back lane, right in the front one.
  EXPECT_EQ(first.transform().position().y, first.direction() < 0 ? -3.0f : -4.0f);
  Run(1.0);
  EXPECT_EQ(Active().size(), 2u);
  // The third turn comes at 3 s, while both cars are still on their 20 s trips.
  Run(1.0);
  EXPECT_EQ(creator->carsActive().size(), 2u) << "every car is out: nothing departs";
}

TEST_F(Traffic, ACarParksAtTheOtherEndUntilItsNextTurn) {
  OpenStreet({"zq_car_1"}, Road(3, 1));
  Run(3.05);
  Car& car = CarAt(0);
  ASSERT_TRUE(car.object().activeSelf());
  float start = car.transform().position().x;
  Run(3.0);
  EXPECT_EQ(creator->carsActive().size(), 1u) << "still driving: nothing departs";
  // The car leaves at 3 s and needs 20 s, so it arrives at about 23 s. The clock now shows 23.55
  // s, before the turn at 24 s that sends it out again.
  Run(17.5);
  EXPECT_FALSE(car.object().activeSelf()) << "arrived and parked";
  EXPECT_TRUE(creator->carsActive().empty());
  EXPECT_FLOAT_EQ(car.transform().position().x, start < 0 ? 10.0f : -10.0f) << "at the other end";
  Run(1.0);
  EXPECT_TRUE(car.object().activeSelf()) << "its turn again";
}

TEST_F(Traffic, TheNextInTurnStillDrivingStartsAgainFromAnEnd) {
  OpenStreet({"zq_car_1", "zq_car_2"}, Road(1, 0.5f));
  Run(2.05);
  ASSERT_EQ(Active().size(), 2u);
  // With one car hidden the road no longer counts as full, so the turn at 3 s goes ahead. That
  // turn belongs to car 0, which is in the middle of its 40 s trip.
  creator->HideCar(CarAt(1));
  float before = CarAt(0).transform().position().x;
  Run(1.0);
  float after = CarAt(0).transform().position().x;
  EXPECT_GT(std::abs(after - before), 0.5f) << "taken out of its run";
  // Driving on at 0.5 would have brought it from about 9.5 to about 9.0 from the middle, so a
  // distance above 9.5 shows a fresh start.
  EXPECT_GT(std::abs(after), 9.5f) << "from an end";
  EXPECT_FALSE(CarAt(1).object().activeSelf());
}

TEST_F(Traffic, ACarWaitsAtACrossingUntilItIsClear) {
  engine::BoxCollider2D* crossing = nullptr;
  OpenStreet({"zq_car_1"}, Road(1, 2), [&](engine::Scene& s) {
    engine::Object& box = s.Create("Crosswalk");
    box.SetLayer(Car::kObstacleLayer);
    // A height of 3 around -3.5 reaches from -5 to -2 and covers both lanes, so the car is stopped
    // whichever way it drives.
    box.transform().SetLocalPosition({0, -3.5f, 0});
    crossing = &box.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 3.0f}, .isTrigger = true});
  });
  Run(1.05);
  Car& car = CarAt(0);
  // At speed 2 a free car would be about 2 units past the middle by now, so stopping short of it
  // is due to the crossing.
  Run(6);
  EXPECT_EQ(car.CurrentState(), Car::CarState::Stopped);
  float x = car.transform().position().x;
  EXPECT_GT(std::abs(x), 1.5f) << "before the crossing";
  Run(1);
  EXPECT_EQ(car.transform().position().x, x);
  crossing->SetEnabled(false);
  Run(0.5);
  EXPECT_EQ(car.CurrentState(), Car::CarState::Moving);
  EXPECT_NE(car.transform().position().x, x);
}

TEST_F(Traffic, ACarWaitsForAFriendBeingPutInAndTheRideEndsMidView) {
  characters::StreetCharacterController* torvik = nullptr;
  OpenStreet({"zq_car_1"}, Road(1000, 0.3f), [&](engine::Scene& s) { torvik = &AddFriend(s, CharactersName::Torvik, {0, -2}); });
  // The timer is set to 1000 s, so this call is what sends the car out.
  creator->CarSpawn();
  Car& car = CarAt(0);
  auto& ride = *car.Get<CarInteraction>();
  Run(1);
  // Claiming and starting are done apart here, unlike in a drop, so the car can be watched while
  // it waits for the friend.
  ASSERT_TRUE(ride.Initiate(torvik->object()));
  Run(2);
  EXPECT_EQ(car.CurrentState(), Car::CarState::Stopped) << "held while claimed, with nothing ahead";
  float waiting = car.transform().position().x;
  Run(1);
  EXPECT_EQ(car.transform().position().x, waiting);
  torvik->SetActiveInteraction(&ride);
  ride.AttemptToStartInteraction(false);
  EXPECT_EQ(torvik->object().parent(), car.driverSlot());
  Run(0.5);
  EXPECT_NE(car.transform().position().x, waiting) << "drives on with its driver";
  // The viewport's x runs from 0 at the left edge of the view to 1 at the right, so the band is a
  // share of the screen and not a world distance.
  auto inBand = [&] {
    float v = engine::Camera::main()->WorldToViewportPoint(car.transform().position()).x;
    return v > CarInteraction::kViewBandMin && v < CarInteraction::kViewBandMax;
  };
  // A ride that is due while the car is outside the middle of the view goes on.
  Run(ride.interactionTimeInSec() + 1.6 - 0.5);
  // The count is full and the closing 1.5 s has passed, yet the ride stays in progress because of
  // where the car is.
  ASSERT_TRUE(ride.timeout());
  ASSERT_FALSE(inBand());
  EXPECT_EQ(ride.InteractionStatus(), Status::InProgress);
  while (ride.InteractionStatus() == Status::InProgress && car.object().activeSelf()) Run(engine::kTickSeconds);
  // The loop also stops if the car parks, so this check makes sure it ended because the ride did.
  EXPECT_EQ(ride.InteractionStatus(), Status::Inactive);
  EXPECT_TRUE(inBand()) << "got off where the child sees it";
  EXPECT_NE(torvik->object().parent(), car.driverSlot());
}

TEST_F(Traffic, ARideParkedAtTheEndGoesOnWhenTheCarDrivesAgain) {
  characters::StreetCharacterController* torvik = nullptr;
  OpenStreet({"zq_car_1"}, Road(1000, 4), [&](engine::Scene& s) { torvik = &AddFriend(s, CharactersName::Torvik, {0, -2}); });
  creator->CarSpawn();
  Car& car = CarAt(0);
  auto& ride = *car.Get<CarInteraction>();
  ASSERT_TRUE(Drop(ride, *torvik));
  // At speed 4 the trip takes 20 / 4 = 5 s, so 6 s is enough to arrive and park.
  Run(6);
  ASSERT_FALSE(car.object().activeSelf()) << "arrived and parked with its rider";
  int counted = ride.currentInteractionTimeInSec();
  creator->CarSpawn();
  Run(3);
  EXPECT_GT(ride.currentInteractionTimeInSec(), counted) << "the count goes on";
  // The limit of 2400 ticks turns a ride that does not end into a failed check instead of an
  // endless loop. A parked car is sent out again by hand, since the ride needs it on the road to
  // finish.
  for (int i = 0; i < 40 * 60 && ride.InteractionStatus() == Status::InProgress; ++i) {
    if (!car.object().activeSelf()) creator->CarSpawn();
    Run(engine::kTickSeconds);
  }
  EXPECT_EQ(ride.InteractionStatus(), Status::Inactive) << "and the rider gets off";
}

// The street cars as shipped: each is built, its body wide enough that every obstacle stops it,
// and the road's settings let every car finish its trip before its turn comes round again.
TEST_F(Traffic, TheStreetCarsAsShipped) {
  auto road = foundation::CarSpawnSettings::Load();
  EXPECT_GT(road.positionX1, 0.0f);
  EXPECT_LE(road.positionX2, 0.0f);
  // Four cars take turns, so a car's turn returns after four spawn times. A longer trip would have
  // it pulled out of its run and started again from an end.
  EXPECT_LT(std::abs(road.positionX1 - road.positionX2) / road.speed, 4.0f * road.carSpawnTime);
  std::vector<std::string> names;
  for (const auto& c : carRepository.carsList) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"zq_car_1", "zq_car_2", "zq_car_4", "zq_car_5"}));
  save->userData.cars = names;
  // This uses the shipped traffic setup, not the short road of the other tests.
  Open("TownScene", [this](engine::Scene& s) { creator = &AddTraffic(s); });
  ASSERT_EQ(creator->cars().size(), names.size());
  std::vector<std::string> rides;
  for (size_t i = 0; i < names.size(); ++i) {
    Car& car = CarAt(i);
    // Cars are parked inactive until their turn, so each is switched on before its parts are
    // checked.
    car.object().SetActive(true);
    auto* body = car.Get<engine::BoxCollider2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_GE(body->size().x, 1.92f) << names[i];
    EXPECT_GE(car.additionalRayPos(), 1.25f) << names[i];
    EXPECT_NE(car.driverSlot(), nullptr);
    auto* ride = car.Get<CarInteraction>();
    ASSERT_NE(ride, nullptr);
    // Rides are not kept across closing the game.
    EXPECT_FALSE(ride->saveProgress());
    rides.push_back(ride->interactionName());
  }
  // std::unique finds just neighbouring duplicates, so the names are sorted first; it returns the
  // end when none repeat.
  std::sort(rides.begin(), rides.end());
  EXPECT_EQ(std::unique(rides.begin(), rides.end()), rides.end()) << "each ride has its own name";
}

}  // namespace
}  // namespace town::testing
