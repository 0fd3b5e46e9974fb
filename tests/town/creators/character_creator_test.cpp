// Friends come into the street and the room: when, where, who stays away, and how a trip from the
// other place or the navigator's pick is handed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../../characters/creators/creators_fixture.h"
#include "engine/core/log.h"
#include "engine/physics/physics3d.h"
#include "characters/interactions/interaction.h"
#include "characters/street/sidewalk.h"
#include "town/apartment/room_character_creator.h"
#include "town/street/street_character_creator.h"

namespace characters::testing {
namespace {

using enum foundation::CharactersName;
using foundation::SessionData;

// Tests register their scenes with Place, start one, give the save its friends with Own and then
// let time run in small steps. The creator is reached through a pointer set while the scene is
// built, or looked up in the active scene once a scene has been loaded again.
class CharacterCreatorTest : public CreatorsTest {
 protected:
  /// The street: sidewalks at heights 1 (far, scale 0.8) and -2 (near, scale 1) from x -10 to 10.
  StreetCharacterCreator& AddStreet(engine::Scene& s, std::vector<engine::Ref<town::Interaction>> interactions = {}) {
    auto sidewalk = [&s](const char* name, float y, float scale) -> town::Sidewalk& {
      engine::Object& o = s.Create(name);
      // The end points are children of the sidewalk but are given world positions, so the numbers
      // below are where friends really stand.
      engine::Object& a = s.Create(std::string(name) + " Start", &o);
      a.transform().SetPosition({-10.0f, y, 0.0f});
      engine::Object& b = s.Create(std::string(name) + " End", &o);
      b.transform().SetPosition({10.0f, y, 0.0f});
      return o.Add<town::Sidewalk>(town::Sidewalk::Settings{.startPoint = a, .endPoint = b, .scaleFactor = scale});
    };
    // Both sidewalks have to exist before the creator, since its settings refer to them.
    auto& upper = sidewalk("Upper", 1.0f, 0.8f);
    auto& lower = sidewalk("Lower", -2.0f, 1.0f);
    StreetCharacterCreator::Settings settings;
    settings.base.interactions = std::move(interactions);
    settings.UpperSidewalk = upper;
    settings.LowerSidewalk = lower;
    return s.Create("Characters").Add<StreetCharacterCreator>(std::move(settings));
  }
};

TEST_F(CharacterCreatorTest, FriendsComeAfterTheSceneStartsThenTheTripEndsThenTheBubblesShow) {
  StreetCharacterCreator* creator = nullptr;
  Place("TownScene", [&](engine::Scene& s) { creator = &AddStreet(s); });
  engine->Start("TownScene");
  // Owning comes after Start but before the first tick, early enough for the creator to find the
  // friend when it brings everybody in.
  Own({Torvik});
  save->userData.ChangeCharacter(Torvik, [](foundation::CharacterData& c) { c.carriedPrizes = {"coins_50"}; });
  // This street has no bed, so the trip will be dropped. The name going empty is the sign that the
  // creator has looked at it.
  SessionData::Instance().GlobalInteractionClicked = "bed";
  engine->Tick();  // the scene starts
  EXPECT_TRUE(creator->kidsOnScene().empty());
  Run(0.01);
  ASSERT_EQ(Names(*creator), std::vector{Torvik});
  EXPECT_EQ(SessionData::Instance().GlobalInteractionClicked, "bed") << "the trip is looked at after the friends came";
  Run(0.01);
  EXPECT_TRUE(SessionData::Instance().GlobalInteractionClicked.empty());
  // Empties the error log, so nothing noted about the missing bed is left for later checks.
  engine::log::TakeErrors();
  auto* bubble = creator->GetCharacter(Torvik)->rewardBubble.get();
  // The two short runs and 0.95 make 0.97 seconds, just before the bubble; the next 0.05 takes the
  // clock to 1.02, just after it.
  Run(0.95);
  EXPECT_FALSE(bubble->IsShown);
  Run(0.05);
  EXPECT_TRUE(bubble->IsShown) << "one second after the start the carried coins show";
}

TEST_F(CharacterCreatorTest, StreetFriendsStandAtEvenStepsEachOnASidewalk) {
  StreetCharacterCreator* creator = nullptr;
  Place("TownScene", [&](engine::Scene& s) { creator = &AddStreet(s); });
  engine->Start("TownScene");
  Own({Torvik, Tibbet, Dunmo});
  Run(0.1);
  ASSERT_EQ(creator->kidsOnScene().size(), 3u);
  std::vector<float> xs;
  for (const auto& view : creator->kidsOnScene()) {
    glm::vec3 p = view->transform().position();
    xs.push_back(p.x);
    // Which of the two sidewalks a friend gets is left open; the height must merely be one of them
    // exactly.
    EXPECT_TRUE(p.y == 1.0f || p.y == -2.0f) << "on a sidewalk, not at " << p.y;
  }
  // The street is 20 long and three friends cut it into four parts of 5: -10 + 5, -10 + 10 and -10
  // + 15. The ends themselves stay free.
  EXPECT_EQ(xs, (std::vector<float>{-5.0f, 0.0f, 5.0f})) << "a quarter, half and three quarters along";
}

TEST_F(CharacterCreatorTest, TheOrderOfComingChangesFromOneStartToTheNext) {
  StreetCharacterCreator* creator = nullptr;
  Place("TownScene", [&](engine::Scene& s) { creator = &AddStreet(s); });
  engine->Start("TownScene");
  // Five friends can come in 120 orders, so with an even shuffle four starts would all agree about
  // once in 1.7 million runs.
  Own({Torvik, Tibbet, Dunmo, Jelvy, Grizzet});
  std::set<std::vector<CharactersName>> orders;
  for (int i = 0; i < 4; ++i) {
    engine->LoadScene("TownScene");
    Run(0.1);
    // Each load makes a new scene with its own creator, so it is looked up again instead of being
    // kept from an earlier round.
    orders.insert(Names(*engine->activeScene().FindObjectOfType<StreetCharacterCreator>()));
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(CharacterCreatorTest, AFriendBusyInTheOtherPlaceStaysAway) {
  struct Case {
    const char* scene;
    BuildingName busyIn;
    bool comes;
  } cases[] = {
      {"TownScene", BuildingName::ApartmentScene, false},
      {"TownScene", BuildingName::TownScene, true},
      {"ApartmentScene", BuildingName::TownScene, false},
      {"ApartmentScene", BuildingName::ApartmentScene, true},
  };
  Place("TownScene", [&](engine::Scene& s) { AddStreet(s); });
  Place("ApartmentScene", [&](engine::Scene& s) { s.Create("Characters").Add<RoomCharacterCreator>(); });
  engine->Start("TownScene");
  Own({Torvik, Tibbet});
  for (const Case& c : cases) {
    // Without this the record of the case before would still keep Tibbet busy, perhaps in the
    // other place.
    save->interactionData.activeInteractions.clear();
    // Tibbet alone is busy; Torvik is free and has to come in every case, which shows that the
    // creator did bring friends in.
    save->interactionData.AddActiveInteraction(Tibbet, "bed", c.busyIn);
    engine->LoadScene(c.scene);
    Run(0.1);
    // Looked up by the base class, because the street and the room have different creators.
    auto* creator = engine->activeScene().FindObjectOfType<CharacterCreator>();
    EXPECT_TRUE(creator->GetCharacter(Torvik)) << c.scene;
    EXPECT_EQ(creator->GetCharacter(Tibbet) != nullptr, c.comes) << c.scene << " busy in " << foundation::Name(c.busyIn);
  }
}

TEST_F(CharacterCreatorTest, BringingAFriendTwiceChangesNothing) {
  StreetCharacterCreator* creator = nullptr;
  Place("TownScene", [&](engine::Scene& s) { creator = &AddStreet(s); });
  engine->Start("TownScene");
  Own({Torvik});
  Run(0.1);
  auto* first = creator->GetCharacter(Torvik);
  glm::vec3 at = first->transform().position();
  // Asks for a quite different place, x 7 on the near sidewalk. The friend already here must keep
  // both its object and its position. This happens 0.1 seconds in, while it still takes its first
  // rest, so a walk cannot blur the comparison.
  creator->CreateCharacter(Torvik, true, {7.0f, -2.0f, 0.0f}, true);
  EXPECT_EQ(creator->kidsOnScene().size(), 1u);
  EXPECT_EQ(creator->GetCharacter(Torvik), first);
  EXPECT_EQ(first->transform().position(), at);
}

TEST_F(CharacterCreatorTest, ANewFriendStandsThreeToFiveSecondsBeforeItsFirstWalk) {
  StreetCharacterCreator* creator = nullptr;
  Place("TownScene", [&](engine::Scene& s) { creator = &AddStreet(s); });
  engine->Start("TownScene");
  Own({Torvik});
  Run(0.05);
  glm::vec3 start = At(*creator, Torvik);
  // Together with the 0.05 before it this makes 2.95 seconds, just short of the shortest rest.
  Run(2.9);
  EXPECT_EQ(At(*creator, Torvik), start);
  bool moved = false;
  // The rest may last up to five seconds, so the friend is looked at once a second for at most
  // twelve more, and the loop ends as soon as its x has changed.
  for (int i = 0; i < 12 && !moved; ++i) {
    Run(1.0);
    moved = At(*creator, Torvik).x != start.x;
  }
  EXPECT_TRUE(moved) << "it wanders once its first rest is over";
}

TEST_F(CharacterCreatorTest, CarriedCoinsAreCollectedOnceAndSaved) {
  StreetCharacterCreator* creator = nullptr;
  Place("TownScene", [&](engine::Scene& s) { creator = &AddStreet(s); });
  engine->Start("TownScene");
  Own({Torvik});
  // Two prizes that can be paid and one that nobody knows. The unknown one must not stop the
  // others from being paid, and it leaves the list along with them.
  save->userData.ChangeCharacter(Torvik, [](foundation::CharacterData& c) { c.carriedPrizes = {"coins_50", "spin_2", "unknown"}; });
  Run(1.1);
  auto* bubble = creator->GetCharacter(Torvik)->rewardBubble.get();
  ASSERT_TRUE(bubble->IsShown);
  int coins = save->userData.GetCoins();
  int spins = save->userData.GetSpins();
  bubble->Pop();
  // The payment comes between 0.4 and 0.6 seconds after the pop, so the coins are still the old
  // ones here.
  Run(0.4);
  EXPECT_EQ(save->userData.GetCoins(), coins);
  Run(0.2);
  EXPECT_EQ(save->userData.GetCoins(), coins + 50);
  EXPECT_EQ(save->userData.GetSpins(), spins + 2);
  EXPECT_TRUE(save->userData.characters.items().front().carriedPrizes.empty());
  // The list is empty by now, so popping again must neither pay nor bring the bubble back.
  bubble->Pop();
  Run(2.0);
  EXPECT_FALSE(bubble->IsShown);
  EXPECT_EQ(save->userData.GetCoins(), coins + 50) << "a second tap pays nothing";
}

// A plain thing of the place, named, standing at x.
town::Interaction& AddThing(engine::Scene& s, const std::string& name, float x) {
  engine::Object& o = s.Create(name);
  o.transform().SetPosition({x, 0.0f, 0.0f});
  town::Interaction::Settings settings;
  // The trip test puts this same name into the session as the thing the friend was sent to.
  settings.interactionName = name;
  return o.Add<town::Interaction>(settings);
}

TEST_F(CharacterCreatorTest, AFriendSentFromTheOtherPlaceLandsTwoUnitsFromItsThingTowardsTheMiddle) {
  struct Case {
    float thingX;
    // Two units towards x 0: 5 gives 3 and -5 gives -3. A thing exactly in the middle has no side
    // nearer to it, and the friend then lands to the right, at 2.
    float arrivalX;
  } cases[] = {{5.0f, 3.0f}, {-5.0f, -3.0f}, {0.0f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thingX);
    // Gives each case a fresh engine and save. The framework has already called SetUp once and
    // will call TearDown once more at the end, so the calls still pair up.
    TearDown();
    SetUp();
    StreetCharacterCreator* creator = nullptr;
    Place("TownScene", [&](engine::Scene& s) {
      auto& thing = AddThing(s, "trampoline", c.thingX);
      creator = &AddStreet(s, {thing});
    });
    engine->Start("TownScene");
    Own({Torvik, Tibbet});
    // The name and the friend must be in the session before the first tick, because the creator
    // reads them when it brings the friends in. Torvik is there too, and it is Tibbet that has to
    // land beside the thing.
    SessionData::Instance().GlobalInteractionClicked = "trampoline";
    SessionData::Instance().ActiveCharacter = Tibbet;
    engine->Tick();
    Run(0.01);
    EXPECT_EQ(At(*creator, Tibbet).x, c.arrivalX);
    EXPECT_TRUE(creator->startedFromGlobalInteractionClick());
    Run(0.02);
    // The trip is used up, so a later load of the street would not send the friend again.
    EXPECT_TRUE(SessionData::Instance().GlobalInteractionClicked.empty());
    engine::log::TakeErrors();
  }
}

TEST_F(CharacterCreatorTest, ATripToAThingThatIsNotHereIsDroppedAndTheFriendStandsAnywhere) {
  StreetCharacterCreator* creator = nullptr;
  Place("TownScene", [&](engine::Scene& s) { creator = &AddStreet(s); });
  engine->Start("TownScene");
  Own({Tibbet});
  // The street is built without any things, so this name finds nothing. Tibbet must still come,
  // and the trip must not stay behind in the session.
  SessionData::Instance().GlobalInteractionClicked = "swing";
  SessionData::Instance().ActiveCharacter = Tibbet;
  Run(0.1);
  EXPECT_TRUE(creator->GetCharacter(Tibbet));
  EXPECT_TRUE(SessionData::Instance().GlobalInteractionClicked.empty());
}

TEST_F(CharacterCreatorTest, ATaskOfTheOtherPlaceSendsTheFriendThere) {
  struct Case {
    const char* from;
    BuildingName thingIn;
    const char* opened;
  } cases[] = {
      {"TownScene", BuildingName::ApartmentScene, "ApartmentScene"},
      {"ApartmentScene", BuildingName::TownScene, "TownScene"},
      {"TownScene", BuildingName::TownScene, "TownScene"},  // the same place: nothing happens
  };
  Place("TownScene", [&](engine::Scene& s) { AddStreet(s); });
  Place("ApartmentScene", [&](engine::Scene& s) { s.Create("Characters").Add<RoomCharacterCreator>(); });
  engine->Start("TownScene");
  Own({Dunmo});
  for (const Case& c : cases) {
    // The session outlives a scene, so a trip from the case before would otherwise be taken up by
    // this load.
    SessionData::Instance() = SessionData{};
    engine->LoadScene(c.from);
    Run(0.005);
    auto* creator = engine->activeScene().FindObjectOfType<CharacterCreator>();
    creator->GlobalInteractionBubbleClicked(Dunmo, GlobalInteraction{c.thingIn, "bed", foundation::CharacterNeedType::Energy, ""});
    // True when the thing is in another place than the creator. From the street a thing in the
    // apartment gives true, and the last row, street to street, gives false and must leave the
    // session empty.
    bool sent = c.thingIn != (std::string_view(c.from) == "TownScene" ? BuildingName::TownScene : BuildingName::ApartmentScene);
    EXPECT_EQ(SessionData::Instance().GlobalInteractionClicked, sent ? "bed" : "") << c.from;
    engine->Tick();
    EXPECT_EQ(engine->activeScene().name(), c.opened) << c.from;
    if (sent) {
      EXPECT_EQ(SessionData::Instance().ActiveCharacter, Dunmo);
    }
    // Lets the opened place take up the trip before the next case starts. Neither place has a bed
    // here, so what that logs is taken away.
    Run(0.1);
    engine::log::TakeErrors();
  }
}

TEST_F(CharacterCreatorTest, TheNavigatorsPickInTheOtherPlaceIsFollowedThereOnce) {
  Place("TownScene", [&](engine::Scene& s) { AddStreet(s); });
  Place("ApartmentScene", [&](engine::Scene& s) { s.Create("Characters").Add<RoomCharacterCreator>(); });
  engine->Start("ApartmentScene");
  Own({Jelvy});
  Run(0.1);
  engine->activeScene().FindObjectOfType<CharacterCreator>()->FollowCharacter(Jelvy, false);
  // The pick travels in the session, since this creator goes away with its scene. The street's
  // creator reads it after the load.
  EXPECT_EQ(SessionData::Instance().ClickedCharacterFromNavigator, Jelvy);
  engine->Tick();
  EXPECT_EQ(engine->activeScene().name(), "TownScene");
  Run(0.1);
  // Back to None after one use; left standing, it would be followed again at the next load.
  EXPECT_EQ(SessionData::Instance().ClickedCharacterFromNavigator, None);
}

}  // namespace
}  // namespace characters::testing
