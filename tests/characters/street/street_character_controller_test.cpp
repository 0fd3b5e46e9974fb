/*
 * Drives a friend's street controller with simulated touches and clock ticks, and reads the
 * outcome from the animator parameters, the shadow, the bubbles, the colliders and counted
 * callbacks. The base fixture builds one friend and counts its arrivals and drops; the pace and
 * mood tests feed it tables of cases, and the crossing fixture adds two sidewalks joined by a
 * road. Touches are followed by a Step or a Run before their effect is checked. Listeners are
 * attached after the scene is built, since the controller exists only from then on.
 */
#include "characters/street/street_character_controller.h"

#include <cmath>
#include <memory>
#include <vector>

#include "characters/street/basic_street_character_controller.h"
#include "characters/tasks/task_info.h"
#include "friend_fixture.h"
#include "characters/interactions/interaction.h"
#include "characters/street/pass.h"
#include "characters/street/road.h"
#include "characters/street/sidewalk.h"

namespace characters {
namespace {

using foundation::CharacterNeedType;
using foundation::CharactersName;
using Facing = CharacterBlueprint::Orientation;
using testing::AddFriend;
using testing::Friend;

// Something on the street a friend can be dropped onto; it says yes or no and counts.
class Seat : public town::Interaction {
 public:
  explicit Seat(bool accepts) : accepts(accepts) {}
  // A refusal returns before the claim, so a friend carried over a refusing seat is left with no
  // active interaction.
  bool Initiate(engine::Object& by) override {
    if (!accepts) return false;
    Claim(by);
    return true;
  }
  // Counts and then hands on to the base class, as the cancel below does, so the seat still
  // behaves as an ordinary interaction.
  void StartInteraction(bool resume) override {
    starts++;
    Interaction::StartInteraction(resume);
  }
  void CancelInteraction() override {
    cancels++;
    Interaction::CancelInteraction();
  }

  bool accepts;
  int starts = 0, cancels = 0;
};

// A task that counts its runs.
class CountedTask : public TaskInfo {
 public:
  // The counter belongs to the test and is held by pointer, so it must outlive the task.
  CountedTask(CharacterNeedType need, int* runs) : TaskInfo(CharactersName::Tibbet, need, ""), runs(runs) {}
  void Execute() override { ++*runs; }
  int* runs;
};

// The two needs the tests hand to the controller. Bathroom is full unless given, so a test about
// energy need not mention it.
StreetCharacterController::NeedValues Needs(float energy, float bathroom = 1.0f) {
  return {{CharacterNeedType::Energy, energy}, {CharacterNeedType::Bathroom, bathroom}};
}

// Holds one friend and the counts its callbacks raise. The callbacks capture the fixture itself,
// and the counts are not reset between steps, so a test that expects 1 at the end also proves that
// nothing fired twice.
class StreetCharacterControllerTest : public testing::StreetTest {
 protected:
  void BuildFriend(glm::vec3 at = {0, 0, 0}) {
    Build([&](engine::Scene& s) { f = AddFriend<BasicStreetCharacterController>(s, at); });
    f.controller->OnCharacterDrop.Add([this](StreetCharacterController&) { drops++; });
  }
  void WalkTo(float x) {
    f.controller->WalkTo({x, 0, 0}, 2.0f, [this](StreetCharacterController&) { arrivals++; });
  }
  Facing Faced() const { return f.view->CharacterOrientation(); }

  Friend f;
  int arrivals = 0;
  int drops = 0;
};

// One walk: the energy the friend has, how far it goes along x and the time that must take. The
// times fit a pace of 2.5 * (0.6 + 0.4 * energy) units a second: energy 0 gives 1.5, so 5 units
// take 3.33 s; energy 0.5 gives 2.0, so 4 units take 2 s.
struct PaceCase {
  const char* name;
  float energy;
  float distance;
  double seconds;
};

class WalkPace : public StreetCharacterControllerTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(WalkPace, AWalkTakesItsDistanceOverThePaceOfTheFriendsEnergy) {
  const PaceCase& c = GetParam();
  BuildFriend();
  auto task = std::make_shared<TaskInfo>(CharactersName::Tibbet, CharacterNeedType::Joy, "");
  // Set before the walk begins, so the case's pace holds from the first step. The energy comes
  // from the needs passed in, not from the task, which is about Joy.
  f.controller->UpdateNeedsStates(task, Needs(c.energy));
  WalkTo(c.distance);
  EXPECT_NEAR(f.controller->CalculateTime(), c.seconds, 1e-4);
  EXPECT_EQ(Faced(), c.distance > 0 ? Facing::Right : Facing::Front);
  // Stops two ticks short of the expected time and then runs three, which pins the arrival to a
  // narrow window around it: for the rested friend, just before and just after 2 s.
  Run(c.seconds - 2 * engine::kTickSeconds);
  // A walk of no distance may already have arrived by now, so only a real one is checked for
  // arriving too early.
  if (c.distance > 0) {
    EXPECT_EQ(arrivals, 0);
  }
  Run(3 * engine::kTickSeconds);
  EXPECT_EQ(arrivals, 1);
  EXPECT_NEAR(f.transform().position().x, c.distance, 1e-4);
  EXPECT_NEAR(f.transform().position().y, 0.0f, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkPace,
                         ::testing::Values(PaceCase{"Rested", 1.0f, 5.0f, 2.0}, PaceCase{"Tired", 0.0f, 5.0f, 5.0 / 1.5},
                                           PaceCase{"HalfRested", 0.5f, 4.0f, 4.0 / 2.0},
                                           PaceCase{"AlreadyThere", 1.0f, 0.0f, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StreetCharacterControllerTest, AWalkIsRefusedWhileCarryingAPrizeClaimedOrLifted) {
  BuildFriend();
  // Carrying a reward.
  f.controller->ShowRewardBubble({foundation::PrizeModel{.productType = foundation::ProductType::Coins, .amount = 50}});
  WalkTo(3);
  Run(2);
  // Each obstacle is removed before the next is set up, so that every refusal has a single cause.
  f.reward->HideBubble();
  // Claimed by something.
  Seat* seat = nullptr;
  engine::Object& thing = engine->activeScene().Create("Thing");
  seat = &thing.Add<Seat>(true);
  f.controller->SetActiveInteraction(seat);
  WalkTo(3);
  Run(2);
  f.controller->SetActiveInteraction(nullptr);
  // Held by the finger.
  Down({0, 1});
  Run(0.3);
  // Without this the last refusal would prove nothing, as the press might not yet have become a
  // drag.
  ASSERT_TRUE(f.tracker->DragInProgress());
  WalkTo(3);
  Run(2);
  // One check covers all three attempts, since the count is never reset. The position below also
  // catches a walk that set off but had not arrived.
  EXPECT_EQ(arrivals, 0);
  EXPECT_NEAR(f.transform().position().x, 0.0f, 1e-4);
  Up({0, 1});
  Step();
}

// A task's need with its value, and the face expected for it. For Bathroom (3) and Energy (2) the
// strength is 1 minus the value, held to at most 0.99: energy 0.25 gives 0.75, while bathroom
// 0.005 would give 0.995 and ends at 0.99. The Joy and Satiation cases expect face 0 with strength
// 0.
struct MoodCase {
  const char* name;
  CharacterNeedType need;
  float value;
  int emotion;
  float emotionValue;
};

class Mood : public StreetCharacterControllerTest, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(Mood, TheTaskSetsTheFaceAndTheEnergyThePace) {
  const MoodCase& c = GetParam();
  BuildFriend();
  auto task = std::make_shared<TaskInfo>(CharactersName::Tibbet, c.need, "ui/task_joy");
  // The case's value goes into the slot of its own need. In the cases not about Energy, energy
  // stays at 0.5 and the pace is 0.6 + 0.4 * 0.5 = 0.8; the sleepy one walks at 0.7.
  f.controller->UpdateNeedsStates(task, Needs(c.need == CharacterNeedType::Energy ? c.value : 0.5f,
                                              c.need == CharacterNeedType::Bathroom ? c.value : 1.0f));
  EXPECT_EQ(f.animator->GetInt("EmotionID"), c.emotion);
  EXPECT_NEAR(f.animator->GetFloat("Emotion_Value"), c.emotionValue, 1e-5);
  float pace = 0.6f + 0.4f * (c.need == CharacterNeedType::Energy ? c.value : 0.5f);
  EXPECT_NEAR(f.controller->WalkingSpeed(), pace, 1e-5);
  EXPECT_NEAR(f.animator->GetFloat("Anim_Speed"), pace, 1e-5);
  EXPECT_TRUE(f.bubble->shown());
}

INSTANTIATE_TEST_SUITE_P(Cases, Mood,
                         ::testing::Values(MoodCase{"AlmostBursting", CharacterNeedType::Bathroom, 0.005f, 3, 0.99f},
                                           MoodCase{"Sleepy", CharacterNeedType::Energy, 0.25f, 2, 0.75f},
                                           MoodCase{"Playful", CharacterNeedType::Joy, 0.3f, 0, 0.0f},
                                           MoodCase{"Hungry", CharacterNeedType::Satiation, 0.0f, 0, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StreetCharacterControllerTest, NoTaskHidesTheBubbleAndKeepsTheFace) {
  BuildFriend();
  f.controller->UpdateNeedsStates(std::make_shared<TaskInfo>(CharactersName::Tibbet, CharacterNeedType::Energy, ""),
                                  Needs(0.2f));
  f.controller->UpdateNeedsStates(std::shared_ptr<TaskInfo>(), Needs(1.0f));
  EXPECT_FALSE(f.bubble->shown());
  EXPECT_EQ(f.animator->GetInt("EmotionID"), 2);
  // The pace is kept along with the face: 0.6 + 0.4 * 0.2 = 0.68 from the first update, although
  // the second passed full energy, which would have given 1.0.
  EXPECT_NEAR(f.controller->WalkingSpeed(), 0.68f, 1e-5);
}

TEST_F(StreetCharacterControllerTest, DroppedOnNothingItIsLetGoOnceAndTouchableAgainHalfASecondLater) {
  BuildFriend();
  Down({0, 1});
  Run(0.3);
  EXPECT_TRUE(f.animator->GetBool("held"));
  EXPECT_TRUE(f.animator->GetBool("Held"));
  // The body stops taking touches while the friend is held, and stays off for a while after the
  // release.
  EXPECT_FALSE(f.body->enabled());
  EXPECT_TRUE(f.shadow->object().activeSelf());
  EXPECT_EQ(EventNames(), std::vector<std::string>{"character_drag_Tibbet"});
  Move({2, 2});
  Run(0.1);
  // Red tells the child that nothing here takes the friend.
  EXPECT_EQ(f.shadow->color(), (engine::Color{1, 0, 0, 1}));
  Up({2, 2});
  Step();
  EXPECT_EQ(drops, 1);
  EXPECT_FALSE(f.animator->GetBool("held"));
  EXPECT_FALSE(f.shadow->object().activeSelf());
  // Brackets the half second: still off after 0.4 s, on again after 0.55 s. The last count shows
  // that switching the body back on is not reported as another drop.
  Run(0.4);
  EXPECT_FALSE(f.body->enabled());
  Run(0.15);
  EXPECT_TRUE(f.body->enabled());
  EXPECT_EQ(drops, 1);
}

TEST_F(StreetCharacterControllerTest, CarriedOverThingsItClaimsTheOneThatTakesItAndLetsGoWhenMovedOff) {
  Seat* no = nullptr;
  Seat* yes = nullptr;
  Build([&](engine::Scene& s) {
    f = AddFriend<BasicStreetCharacterController>(s, {0, 0, 0});
    // The fence refuses and the bed accepts. Each is a 2 by 2 box, so the bed spans x from 3 to 5
    // and a finger at x = 8 is well clear of it.
    for (auto [x, accepts, seat] : {std::tuple{-4.0f, false, &no}, std::tuple{4.0f, true, &yes}}) {
      engine::Object& o = s.Create(accepts ? "Bed" : "Fence");
      o.transform().SetPosition({x, 0, 0});
      o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2, 2}, .isTrigger = true});
      *seat = &o.Add<Seat>(accepts);
    }
  });
  f.controller->OnCharacterDrop.Add([this](StreetCharacterController&) { drops++; });
  Down({0, 1});
  Run(0.3);
  Move({-4, 1});
  Run(0.1);
  EXPECT_FALSE(f.controller->HasActiveInteraction());
  EXPECT_EQ(f.shadow->color(), (engine::Color{1, 0, 0, 1}));
  Move({4, 1});
  Step();
  EXPECT_EQ(f.controller->ActiveInteraction(), yes);
  // The claim is checked after one tick and the green shadow only after another.
  Step();
  EXPECT_EQ(f.shadow->color(), (engine::Color{0, 1, 0, 1}));
  // Off it again: the claim is given up.
  Move({8, 1});
  Step();
  EXPECT_FALSE(f.controller->HasActiveInteraction());
  EXPECT_EQ(yes->cancels, 1);
  // Back on and let go: the claim stands and the friend is not let go as if dropped on nothing;
  // the thing now has it, and its end lets the friend go.
  Move({4, 1});
  Step();
  Up({4, 1});
  Step();
  EXPECT_EQ(f.controller->ActiveInteraction(), yes);
  EXPECT_EQ(drops, 0);
  // A seat that refused was never claimed, so it must be neither started nor cancelled when the
  // friend moves on.
  EXPECT_EQ(no->starts + no->cancels, 0);
  // Ending the interaction reports the drop that the release over the bed held back.
  f.controller->FinishInteraction();
  EXPECT_EQ(drops, 1);
  EXPECT_FALSE(f.controller->HasActiveInteraction());
  Run(0.6);
  EXPECT_TRUE(f.body->enabled());
}

TEST_F(StreetCharacterControllerTest, ATapRunsTheShownTaskOnceWhetherItLandsOnTheFriendOrItsBubble) {
  BuildFriend();
  int runs = 0;
  f.controller->UpdateNeedsStates(std::make_shared<CountedTask>(CharacterNeedType::Energy, &runs), Needs(0.0f));
  // The bubble's box reaches from y = 2.2 to 3.0 and the body ends at y = 2, so each point hits
  // just one of them. Two taps must give exactly two runs; more would mean that one tap was
  // handled twice.
  for (glm::vec2 at : {glm::vec2{0, 1}, glm::vec2{0, 2.6f}}) {
    Down(at);
    Step();
    Up(at);
    Step();
  }
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(drops, 0);
}

// A task that opens the other place: a tap on the friend leaves the child where it is and bobs
// the bubble; a tap on the bubble itself goes.
TEST_F(StreetCharacterControllerTest, ATripElsewhereRunsOnlyFromTheBubbleAndATapOnTheFriendBobsIt) {
  BuildFriend();
  auto trip = std::make_shared<GlobalInteractionTask>(
      CharactersName::Torvik, GlobalInteraction{.sceneName = foundation::BuildingName::TownScene, .interactionName = "trampoline_bounce",
                                                .needToFill = CharacterNeedType::Joy, .icon = "ui/task_joy"});
  int trips = 0;
  trip->onClick.Add([&](CharactersName, const GlobalInteraction&) { trips++; });
  f.controller->UpdateNeedsStates(trip, Needs(0.0f));
  ASSERT_TRUE(f.bubble->LeadsElsewhere());
  Down({0, 1});
  Step();
  Up({0, 1});
  Step();
  EXPECT_EQ(trips, 0) << "a tap on the friend";
  Run(0.1);
  EXPECT_GT(f.bubble->transform().localScale().x, 1.0f) << "the bubble bobs";
  // The bob must end at the original size, or repeated taps would leave the bubble larger.
  Run(0.5);
  EXPECT_FLOAT_EQ(f.bubble->transform().localScale().x, 1.0f);
  Down({0, 2.6f});
  Step();
  Up({0, 2.6f});
  Step();
  EXPECT_EQ(trips, 1) << "a tap on the bubble";
}

TEST_F(StreetCharacterControllerTest, AFriendCarryingAPrizeIsPoppedByAPressAndPaysOnce) {
  BuildFriend();
  int clicked = 0, popped = 0;
  f.controller->OnRewardBubbleClicked.Add([&] { clicked++; });
  f.reward->OnBubblePopped.Add([&] { popped++; });
  f.controller->ShowRewardBubble({foundation::PrizeModel{.productType = foundation::ProductType::Coins, .amount = 50}});
  Down({0, 1});
  // Longer than the 0.3 s that lifts a friend in the other tests, so this shows that a carried
  // prize blocks the lift; the empty event list at the end confirms that no drag was logged.
  Run(0.4);
  EXPECT_FALSE(f.tracker->DragInProgress());
  Up({0, 1});
  Step();
  // A second tap after the pop must not pay again.
  Down({0, 1});
  Step();
  Up({0, 1});
  Step();
  EXPECT_EQ(popped, 1);
  EXPECT_GE(clicked, 1);
  EXPECT_TRUE(EventNames().empty());
}

// A road crossing at x = 5 between a lower sidewalk at y = -2 (scale 1) and an upper one at
// y = 1 (scale 0.8).
class CrossingTest : public StreetCharacterControllerTest {
 protected:
  void SetUp() override {
    StreetCharacterControllerTest::SetUp();
    Build([&](engine::Scene& s) {
      auto sidewalk = [&](const char* name, float y, float scale) -> town::Sidewalk& {
        engine::Object& o = s.Create(name);
        engine::Object& a = s.Create("Start", &o);
        a.transform().SetPosition({-20, y, 0});
        engine::Object& b = s.Create("End", &o);
        b.transform().SetPosition({20, y, 0});
        return o.Add<town::Sidewalk>(town::Sidewalk::Settings{.startPoint = a, .endPoint = b, .scaleFactor = scale});
      };
      town::Sidewalk& upper = sidewalk("Upper", 1.0f, 0.8f);
      town::Sidewalk& lower = sidewalk("Lower", -2.0f, 1.0f);
      engine::Object& roadObject = s.Create("Crossing");
      engine::Object& down = s.Create("Pass Down", &roadObject);
      down.transform().SetPosition({5, -2, 0});
      // Pass Down stands at the lower end and leads from the lower sidewalk to the upper one. The
      // friend is placed on it, so taking this pass moves it up from y = -2 to y = 1.
      passDown = &down.Add<town::Pass>(town::Pass::Settings{.from = lower, .to = upper});
      engine::Object& up = s.Create("Pass Up", &roadObject);
      up.transform().SetPosition({5, 1, 0});
      auto& passUp = up.Add<town::Pass>(town::Pass::Settings{.from = upper, .to = lower});
      road = &roadObject.Add<town::Road>(town::Road::Settings{.passUp = passUp, .passDown = *passDown});
      f = AddFriend<BasicStreetCharacterController>(s, {5, -2, 0});
    });
    f.controller->OnCharacterDrop.Add([this](StreetCharacterController&) { drops++; });
    // The friend arrives as a pointer because it is null when a crossing is cut short; the null is
    // recorded too, so tests can tell the two endings apart.
    f.controller->OnCrossedRoad.Add([this](StreetCharacterController* who, town::Road& r) {
      crossings.push_back(who);
      EXPECT_EQ(&r, road);
    });
  }

  town::Pass* passDown = nullptr;
  town::Road* road = nullptr;
  std::vector<StreetCharacterController*> crossings;
};

TEST_F(CrossingTest, AFriendLooksThenCrossesToTheFarSidewalkAndShrinksToItsSize) {
  f.controller->GoThroughtCrossRoad(*passDown);
  EXPECT_TRUE(f.controller->IsCrossingRoad());
  EXPECT_EQ(Faced(), Facing::Back);
  // The friend looks before it sets off, so after 1.5 s it has not left the lower sidewalk. By
  // 4.55 s in all it has covered the 3 units and taken on the far sidewalk's scale.
  Run(1.5);
  EXPECT_NEAR(f.transform().position().y, -2.0f, 1e-3);
  Run(3.05);
  EXPECT_NEAR(f.transform().position().y, 1.0f, 1e-4);
  EXPECT_NEAR(f.transform().localScale().x, 0.8f, 1e-5);
  EXPECT_EQ(crossings, std::vector<StreetCharacterController*>{f.controller});
  EXPECT_FALSE(f.controller->IsCrossingRoad());
}

TEST_F(CrossingTest, ACrossingCutShortByALiftOrAStandStillStillOpensTheRoad) {
  // Lifted half way: the road hears it with no friend, and no walk follows.
  f.controller->GoThroughtCrossRoad(*passDown);
  Run(2.5);
  Down({5, 0});
  Run(0.3);
  // Checked while the finger is still down: the lift itself opens the road, not the later release.
  EXPECT_EQ(crossings, std::vector<StreetCharacterController*>{nullptr});
  Up({5, 0});
  Step();
  // Told to stand still half way, as the camera's follow does: the road opens all the same.
  f.controller->SetPosition({5, -2, 0}, 1.0f, false);
  crossings.clear();
  f.controller->GoThroughtCrossRoad(*passDown);
  Run(2.0);
  // No tick runs between this call and the checks, so the road must be told within the call
  // itself.
  f.controller->StayIdle(5, [](StreetCharacterController&) {});
  EXPECT_EQ(crossings, std::vector<StreetCharacterController*>{nullptr});
  EXPECT_FALSE(f.controller->IsCrossingRoad());
  // Outlasts what was left of the crossing, so a leftover step of it would show up as a second
  // report.
  Run(4);
  EXPECT_EQ(crossings.size(), 1u);
}

}  // namespace
}  // namespace characters
