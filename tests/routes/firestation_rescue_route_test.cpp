// The rescues at sea and on the island, played from the town by pointer alone: Dunmo's helicopter
// lifts every stranded friend and douses every fire, with the shelf already full; Dabbit's boat
// throws a ring to each sinking friend; a friend left to sink, or rings thrown at nobody, lose the
// game with nothing paid.
#include <algorithm>
#include <string>

#include "firestation_route_fixture.h"

namespace routes {
namespace {

class RescueRoute : public FireStationRouteBase {
 protected:
  void ToTheRescue(const std::string& name, int character, const std::string& trophies = "") {
    who = name;
    StartInTown("firestation-" + name, character, 30, trophies);
    EnterStation();
    AnswerTheCall();
    Dress();
    DriveBySight();
  }
};

// Every slot of both boards taken: the new trophy has nowhere to stand, and the game ends as ever.
constexpr const char* kFullShelf = R"([{"pointId":1,"trophyId":1},{"pointId":2,"trophyId":2},{"pointId":3,"trophyId":3},
  {"pointId":4,"trophyId":4},{"pointId":5,"trophyId":5},{"pointId":6,"trophyId":1},{"pointId":7,"trophyId":2},{"pointId":8,"trophyId":3}])";

TEST_F(RescueRoute, DunmoLiftsEveryStrandedFriendAndDousesEveryFireByHelicopterThoughTheShelfIsFull) {
  who = "Dunmo";
  StartInTown("firestation-Dunmo", 2, 30, kFullShelf);
  EnterStation();
  AnswerTheCall();
  Dress();
  firestation::CarController* car = nullptr;
  for (double waited = 0.0; waited < 10.0 && !car; waited += 0.25) {
    car = p->game().engine().activeScene().FindObjectOfType<firestation::CarController>();
    if (!car) Wait(0.25);
  }
  ASSERT_NE(car, nullptr) << "Dunmo's vehicle takes the road";
  EXPECT_EQ(std::count_if(car->lines().begin(), car->lines().end(), [](const auto& line) { return !line.lockPosition; }), 2)
      << "Dunmo's road has two lines";
  DriveBySight();
  LiftAndDouse();
  PopBubblesAndPickTrophy();
  PartyPhotoAndHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"FireStation","value":"Dunmo")")) << "a full shelf still ends the game";
  Keep(p->Quit());
  p.reset();
  EXPECT_GT(SavedUser().value("coins", 0), 30) << "the counter's coins are paid";
  EXPECT_EQ(SavedUser().value("firestationTrophy", nlohmann::json::array()), nlohmann::json::parse(kFullShelf))
      << "the full shelf is kept as it was";
}

TEST_F(RescueRoute, DabbitThrowsARingToEachSinkingFriendAndLandsThemAtTheHarbour) {
  ToTheRescue("Dabbit", 7);
  ThrowTheRings();
  EXPECT_TRUE(Sounded("ThrowRope"));
  PopBubblesAndPickTrophy();
  PartyPhotoAndHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"FireStation","value":"Dabbit")"));
}

TEST_F(RescueRoute, AFriendLeftToSinkLosesTheGameAndNothingIsPaid) {
  ToTheRescue("Dabbit", 7);
  TakeTheLosePopup("sunk");
}

TEST_F(RescueRoute, ThreeRingsThrownAtNobodyLoseDabbitsHeartsAndTheGame) {
  ToTheRescue("Dabbit", 7);
  const auto* swimmer = AwaitTarget("Rescue Spot 1/Swimmer 1.1", 6.0);
  ASSERT_NE(swimmer, nullptr) << "a friend sinks";
  auto* hearts = p->game().engine().activeScene().FindObjectOfType<minigames::HeartsSystem>(true);
  ASSERT_NE(hearts, nullptr);
  int misses = 0;
  for (int tap = 0; tap < 8 && misses < 3; ++tap) {
    // The sea where nobody swims: halfway from the spot's mark to the friend, and lower down in
    // the water (a press on the sea rises to the spot, whose zone makes it a throw).
    swimmer = Target("Rescue Spot 1/Swimmer 1.1");
    const auto* spot = Target("Sea/Rescue Spot 1");
    ASSERT_TRUE(spot && swimmer) << "miss " << misses;
    int before = hearts->Hearts();
    Keep(p->Tap((spot->x + swimmer->x) * 0.5f, swimmer->y + swimmer->h));
    // A ring flies, falls in the empty sea and costs a heart; a new one comes to hand.
    for (int i = 0; i < 6 && hearts->Hearts() == before; ++i) Wait(0.25);
    if (hearts->Hearts() < before && ++misses == 1) Shot("ring_missed");
    Wait(1.0);
  }
  EXPECT_EQ(misses, 3);
  EXPECT_EQ(hearts->Hearts(), 0) << "each ring in the empty sea took a heart";
  TakeTheLosePopup("hearts_lost", 4.0);
}

}  // namespace
}  // namespace routes
