// The kinds of things: playthings that pose the friend and swell under it, the stereo and its
// tunes, doors into other places and the closet, and the door that opens on a tap.
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "town/interactions/closet_interaction.h"
#include "foundation/session/session_data.h"
#include "interaction_fixture.h"
#include "town/interactions/clickable_scene_loader.h"
#include "town/interactions/interaction_builders.h"
#include "town/interactions/scene_loader_interaction.h"
#include "town/interactions/stereo_interaction.h"
#include "town/interactions/tire_swing_interaction.h"
#include "town/interactions/trampoline_interaction.h"

namespace town::testing {
namespace {

using Status = Interaction::Status;

// Drops friends on each kind of thing in a small scene and follows the effect to where it shows:
// the animator's parameters, the thing's scale, the music volume, the saved character or the
// active scene. Builders run inside Open and fill the pointers a test declared beforehand, so
// these are valid only once Open returns. Drop claims the thing, ties it to the friend and starts
// it; after that Run lets it end by time, or CancelInteraction cuts it short.
class InteractionKinds : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    SetValue(CharactersName::Torvik, Energy, 0.3f);
  }
  characters::StreetCharacterController* torvik = nullptr;
};

TEST_F(InteractionKinds, APlaythingPosesItsFriendAndKeepsItsSizeUseAfterUse) {
  TrampolineInteraction* trampoline = nullptr;
  Open("TownScene", [&](engine::Scene& s) {
    trampoline = &AddTrampoline(s, {.at = {0, -3}});
    torvik = &AddFriend(s, CharactersName::Torvik, {3, -3});
  });
  auto* animator = trampoline->Get<engine::Animator>();
  auto* view = torvik->characterBlueprint.get();
  // Taken before the first go and compared after both. A swell that did not return fully would add
  // up from one use to the next, which a single go could miss.
  glm::vec3 size = trampoline->transform().localScale();
  for (int go = 0; go < 2; ++go) {
    ASSERT_TRUE(Drop(*trampoline, *torvik));
    EXPECT_TRUE(animator->GetBool("Active"));
    EXPECT_EQ(animator->GetInt("Char_ID"), view->AnimationCharacterId());
    // A view without an animator falls back to 11 and passes, so the pose is checked only where
    // the friend has one.
    EXPECT_EQ(view->Animator() ? view->Animator()->GetInt("Street_Interactive_ID") : 11, 11);
    Run(trampoline->interactionTimeInSec() + 2.0);
    EXPECT_EQ(trampoline->InteractionStatus(), Status::Inactive) << "ends by time";
    EXPECT_FALSE(animator->GetBool("Active"));
    EXPECT_EQ(animator->GetInt("Char_ID"), 0);
    EXPECT_EQ(trampoline->transform().localScale(), size) << "go " << go;
  }
}

TEST_F(InteractionKinds, ATyreSwingCancelledMidSwellReturnsToItsSize) {
  TireSwingInteraction* swing = nullptr;
  Open("TownScene", [&](engine::Scene& s) {
    swing = &AddTireSwing(s, {.at = {0, -3}});
    torvik = &AddFriend(s, CharactersName::Torvik, {3, -3});
  });
  glm::vec3 size = swing->transform().localScale();
  for (int go = 0; go < 2; ++go) {
    // Claiming alone is enough to start the swell, so there is no need for a full Drop. The cancel
    // comes 0.1 s in, and the size must be back in the same call, with no tick between.
    ASSERT_TRUE(swing->Initiate(torvik->object()));
    Run(0.1);
    swing->CancelInteraction();
    EXPECT_EQ(swing->transform().localScale(), size);
  }
}

TEST_F(InteractionKinds, TheStereoPlaysTheFriendsTuneUnderQuieterMusicAndGivesTheMusicBack) {
  StereoInteraction* stereo = nullptr;
  characters::StreetCharacterController* zindle = nullptr;
  // The fixture owns only Torvik and Tibbet, so Zindle is opened in the save before the scene with
  // him is built.
  save->OpenCharacter(CharactersName::Zindle);
  Open("ApartmentScene", [&](engine::Scene& s) {
    stereo = &AddStereo(s, {.at = {0, -3}});
    torvik = &AddFriend(s, CharactersName::Torvik, {3, -3});
    zindle = &AddFriend(s, CharactersName::Zindle, {-3, -3});
  });
  // A volume unlike the lowered 0.3 shows that the stereo returns the music to what it was before.
  audio->VolumeMusic(0.9f);
  auto* source = stereo->Get<engine::AudioSource>();
  ASSERT_TRUE(Drop(*stereo, *torvik));
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->name(), "dance_torvik");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(audio->VolumeMusic(), 0.3f);
  Run(1);
  stereo->CancelInteraction();
  EXPECT_FLOAT_EQ(audio->VolumeMusic(), 0.9f);
  EXPECT_FALSE(source->isPlaying());

  // A friend without a tune dances to none; the music still comes back at the end.
  ASSERT_TRUE(Drop(*stereo, *zindle));
  EXPECT_FALSE(source->isPlaying());
  // This go ends by time where the first was cancelled, so both ways of ending are seen to restore
  // the volume.
  Run(stereo->interactionTimeInSec() + 2.0);
  EXPECT_EQ(stereo->InteractionStatus(), Status::Inactive);
  EXPECT_FLOAT_EQ(audio->VolumeMusic(), 0.9f);
}

TEST_F(InteractionKinds, ADoorwaySendsTheFriendOnAMomentLater) {
  SceneLoaderInteraction* toyBox = nullptr;
  // An empty scene under the target's name gives the load somewhere to arrive.
  Scene("MemoryGame", [](engine::Scene&) {});
  Open("ApartmentScene", [&](engine::Scene& s) {
    toyBox = &AddMemoryGame(s, {.at = {0, -3}});
    torvik = &AddFriend(s, CharactersName::Torvik, {3, -3});
  });
  ASSERT_TRUE(Drop(*toyBox, *torvik));
  // The friend is recorded at the drop, before the scene changes, so the next scene can already
  // find who came. The scene itself is still the old one at 0.05 s and the new one by 0.15 s.
  EXPECT_EQ(foundation::SessionData::Instance().ActiveCharacter, CharactersName::Torvik);
  Run(0.05);
  EXPECT_EQ(engine->activeScene().name(), "ApartmentScene");
  Run(0.1);
  EXPECT_EQ(engine->activeScene().name(), "MemoryGame");
}

TEST_F(InteractionKinds, TheClosetDressesTheFriendDroppedOnIt) {
  ClosetInteraction* closet = nullptr;
  Scene("DressingRoomScene", [](engine::Scene&) {});
  Open("ApartmentScene", [&](engine::Scene& s) {
    closet = &AddCloset(s, {.at = {0, -3}});
    AddFriend(s, CharactersName::Torvik, {3, -3});
    // Here the pointer holds Tibbet, the second friend in the scene. Had the closet taken the
    // first friend it found, Torvik would be saved instead.
    torvik = &AddFriend(s, CharactersName::Tibbet, {3, -3});
  });
  ASSERT_TRUE(Drop(*closet, *torvik));
  EXPECT_EQ(save->userData.gameData.gameCharacter, CharactersName::Tibbet);
  Run(0.2);
  EXPECT_EQ(engine->activeScene().name(), "DressingRoomScene");
}

// A door opens on a short tap that hardly moves, and only then.
TEST_F(InteractionKinds, ADoorOpensOnlyOnAShortStillTap) {
  struct Case {
    const char* what;
    // Seconds between the press and the move; the slide below is in logical points, 100 to a world
    // unit.
    double hold;
    float slide;
    bool opens;
  };
  for (const Case& c : {Case{"a tap", 0.2, 0.0f, true}, Case{"a long press", 0.6, 0.0f, false},
                        Case{"a swipe", 0.2, 30.0f, false}}) {
    SCOPED_TRACE(c.what);
    // Registered and reopened for each case, because the tap that succeeds leaves the apartment.
    Scene("TownScene", [](engine::Scene&) {});
    Open("ApartmentScene", [](engine::Scene& s) {
      AddMainCamera(s);
      engine::Object& door = s.Create("Door");
      // The door sits at the origin, which the camera shows at the screen's centre, (960, 540). A
      // slide of 30 points is 0.3 units, well inside the half width of 1, so the swipe is refused
      // for its movement and not for leaving the door.
      door.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2, 3}, .isTrigger = true});
      door.Add<ClickableSceneLoader>(ClickableSceneLoader::Settings{.sceneToLoad = foundation::BuildingName::TownScene,
                                                                    .interactionName = "apartment_door"});
    });
    Finger(engine::PointerPhase::Down, {960, 540});
    Run(c.hold);
    Finger(engine::PointerPhase::Move, {960 + c.slide, 540});
    Finger(engine::PointerPhase::Up, {960 + c.slide, 540});
    Run(0.1);
    EXPECT_EQ(engine->activeScene().name(), c.opens ? "TownScene" : "ApartmentScene");
  }
  auto events = Events();
  // Events() reads the whole run without emptying it. One event for three presses means the long
  // press and the swipe logged nothing.
  EXPECT_EQ(std::count(events.begin(), events.end(), "interactions,apartment_door=clicked"), 1);
}

}  // namespace
}  // namespace town::testing
