// Dunmo's helicopter rescue, played by tapping: each stranded friend lifted aboard and set down on
// the shore, the water run, each fire doused by a tap on the helicopter, and the flight out.
#include <algorithm>

#include "engine/physics/collider.h"
#include "minigames/firestation/helicopter/character_helper.h"
#include "minigames/firestation/helicopter/helicopter.h"
#include "minigames/firestation/helicopter/helicopter_builder.h"
#include "minigames/firestation/helicopter/helicopter_gameplay.h"
#include "minigames/firestation/helicopter/not_saving_character_helicopter.h"
#include "minigames/firestation/helicopter/pressed_fire.h"
#include "minigames/firestation/helicopter/sky_object.h"
#include "rescue_fixture.h"

namespace firestation::testing {
namespace {

using foundation::CharactersName;

// Fixture that starts the helicopter rescue for Dunmo and keeps plain pointers to the helicopter,
// the two stranded friends and the two fires. Each test taps world points and waits for the sum of
// the phases that the tap sets off.
class HelicopterRescueTest : public RescueTest {
 protected:
  // Builds under the station made by the base SetUp, so that must come first. Tests begin 0.3 s
  // into the action, and the ASSERTs stop a test before it would index a friend or fire that is
  // not there.
  void SetUp() override {
    RescueTest::SetUp();
    game = &AddHelicopterRescue(*station, {.pointerHelper = *helper, .positioner = *station});
    game->Complete.Add([this] { completed = true; });
    game->object().SetActive(true);
    game->StartAction(CharactersName::Dunmo);
    Run(0.3);
    heli = game->helicopter();
    for (auto& c : game->skyObject()->characters) stranded.push_back(c.get());
    for (auto& f : game->skyObject()->fires) fires.push_back(f.get());
    ASSERT_TRUE(heli);
    ASSERT_EQ(stranded.size(), 2u);
    ASSERT_EQ(fires.size(), 2u);
  }

  void TapFriend(NotSavingCharacterHelicopter& c) { TapWorld(c.transform().position() + glm::vec3(0.0f, 0.8f, 0.0f)); }
  void TapFire(PressedFire& f) { TapWorld(f.transform().position()); }
  void TapHelicopter() { TapWorld(heli->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f)); }
  /// Lifts every friend, then waits out the shore and the water run.
  void RescueEveryone() {
    // The next friend is tapped only after the flight, the ladder down and the ladder up are over,
    // because a tap on a busy helicopter is ignored.
    for (auto* c : stranded) {
      TapFriend(*c);
      Run(Helicopter::kFlySeconds + 2 * Helicopter::kLadderSeconds + 0.1);
    }
    // After the last friend the helicopter carries on without taps, so one wait covers it all: to
    // the shore, landing, one gap per friend, kLandSeconds a second time, to the water, three
    // scoops and on to the fires.
    Run(Helicopter::kToShoreSeconds + Helicopter::kLandSeconds + Helicopter::kDropOffGap * stranded.size() + Helicopter::kLandSeconds +
        Helicopter::kToWaterSeconds + 3 * Helicopter::kScoopSeconds + Helicopter::kToFiresSeconds + 0.3);
  }

  HelicopterGameplay* game = nullptr;
  Helicopter* heli = nullptr;
  std::vector<NotSavingCharacterHelicopter*> stranded;
  std::vector<PressedFire*> fires;
  bool completed = false;
};

// Goes through the rescue in order, checking the state at the end of each phase. Waits are built
// from the helicopter's own constants, so changing a duration there moves the test along with it.
TEST_F(HelicopterRescueTest, EveryFriendIsLiftedAndSetDownThenEveryFireIsDousedAndTheHelicopterLeaves) {
  EXPECT_TRUE(HintShown()) << "the hand shows a friend to tap";
  for (size_t i = 0; i < stranded.size(); ++i) {
    TapFriend(*stranded[i]);
    EXPECT_FALSE(HintShown());
    Run(Helicopter::kFlySeconds + 2 * Helicopter::kLadderSeconds + 0.1);
    // Friends are counted one by one: 1 aboard after the first lift, 2 after the second.
    ASSERT_EQ(heli->aboard().size(), i + 1) << "friend " << i;
    EXPECT_FALSE(stranded[i]->object().activeSelf()) << "aboard, out of sight";
  }
  Run(Helicopter::kToShoreSeconds + Helicopter::kLandSeconds + Helicopter::kDropOffGap * 2 + 0.1);
  for (size_t i = 0; i < stranded.size(); ++i) {
    EXPECT_TRUE(stranded[i]->object().activeSelf());
    EXPECT_EQ(stranded[i]->object().parent()->name(), "Shore Seat " + std::to_string(i + 1)) << "seats in rescue order";
    EXPECT_FALSE(stranded[i]->available());
  }
  Run(Helicopter::kLandSeconds + Helicopter::kToWaterSeconds + 3 * Helicopter::kScoopSeconds + Helicopter::kToFiresSeconds + 0.2);
  // Having reached the fires the helicopter uses the flipped offset; the hover position below is
  // the fire's x plus this value.
  EXPECT_FLOAT_EQ(heli->offset(), Helicopter::kFlippedOffset);
  EXPECT_TRUE(std::all_of(fires.begin(), fires.end(), [](PressedFire* f) { return f->isActive(); }));

  // One round per fire: Avariable until a fire is tapped, ReadyToTap once over it, NotAvariable
  // while the water falls, and Avariable again when the fire is out. The last fire ends in the
  // same state, before the flight out.
  for (size_t i = 0; i < fires.size(); ++i) {
    TapHelicopter();
    EXPECT_EQ(heli->state(), HelicopterState::Avariable) << "a tap before it is over a fire does nothing";
    TapFire(*fires[i]);
    Run(Helicopter::kFlySeconds + 0.1);
    ASSERT_EQ(heli->state(), HelicopterState::ReadyToTap);
    EXPECT_NEAR(heli->transform().position().x, fires[i]->transform().position().x + Helicopter::kFlippedOffset, 1e-4f);
    TapHelicopter();
    EXPECT_EQ(heli->state(), HelicopterState::NotAvariable) << "the water falls";
    Run(PressedFire::kShrinkSeconds + PressedFire::kOutAfter + 0.1);
    // The shrinking is done on the fire's parent object, so the scale is read there.
    EXPECT_FLOAT_EQ(fires[i]->object().parent()->transform().localScale().x, 0.0f);
    EXPECT_EQ(heli->state(), HelicopterState::Avariable);
  }
  // The log line is due as soon as the last fire is out, while Complete waits for another
  // kOutSeconds of flight.
  EXPECT_TRUE(Logged("firestation_flows Dunmo saving_from_sky_complete"));
  EXPECT_FALSE(completed) << "not before the helicopter has flown out";
  Run(Helicopter::kOutSeconds + 0.1);
  EXPECT_TRUE(completed);
}

// Covers taps that come too early: on a fire before there is water, and on a second friend while
// the first is being fetched.
TEST_F(HelicopterRescueTest, TapsWhileTheHelicopterIsBusyAreIgnoredAndTheFriendCanBeTappedAgain) {
  float start = heli->transform().position().x;
  TapFire(*fires[0]);
  Run(0.2);
  EXPECT_FLOAT_EQ(heli->transform().position().x, start) << "a fire takes no tap before the helicopter has water";

  TapFriend(*stranded[0]);
  // 0.3 s into the flight to the first friend, so the second tap meets a busy helicopter.
  Run(0.3);
  TapFriend(*stranded[1]);
  EXPECT_FALSE(HintShown());
  Run(Helicopter::kFlySeconds + 2 * Helicopter::kLadderSeconds);
  ASSERT_EQ(heli->aboard().size(), 1u);
  EXPECT_EQ(heli->aboard()[0].get(), stranded[0]);
  // The two flags part ways here: the ignored tap has already made saved() true, but available()
  // stays true until the friend is really lifted. That is what lets the later tap work.
  EXPECT_TRUE(stranded[1]->available()) << "still waiting on the island";
  EXPECT_TRUE(stranded[1]->saved()) << "but it has stopped calling";

  TapFriend(*stranded[1]);
  Run(Helicopter::kFlySeconds + 2 * Helicopter::kLadderSeconds + 0.1);
  EXPECT_EQ(heli->aboard().size(), 2u);
}

// Once the helicopter hovers over a fire, it must drop its water there before another fire can
// call it. The position is noted after arrival, and a full flight time after the second tap it has
// not changed.
TEST_F(HelicopterRescueTest, AFireTappedWhileTheHelicopterHoversOverAnotherIsIgnored) {
  RescueEveryone();
  TapFire(*fires[0]);
  Run(Helicopter::kFlySeconds + 0.1);
  float over = heli->transform().position().x;
  TapFire(*fires[1]);
  Run(Helicopter::kFlySeconds + 0.1);
  EXPECT_FLOAT_EQ(heli->transform().position().x, over);
  TapHelicopter();
  Run(PressedFire::kShrinkSeconds + PressedFire::kOutAfter + 0.1);
  EXPECT_TRUE(fires[0]->hit());
  EXPECT_FALSE(fires[1]->hit()) << "the water fell where the helicopter was";
}

// The friend who plays must not also be the one waiting for rescue. The order is shuffled, so only
// the count and the names are checked: 12 looks for each of the three choices, none with the
// player's name in it.
TEST_F(RescueTest, NobodyWaitingToBeRescuedWearsTheFriendWhoPlays) {
  for (CharactersName who : {CharactersName::Dunmo, CharactersName::Dabbit, CharactersName::ToChange}) {
    auto looks = ShuffledWithout(RescuedLooks(), who);
    EXPECT_EQ(looks.size(), 12u) << foundation::Name(who);
    for (const auto& look : looks) EXPECT_EQ(look.name.find(foundation::Name(who)), std::string::npos) << look.name;
  }
}

}  // namespace
}  // namespace firestation::testing
