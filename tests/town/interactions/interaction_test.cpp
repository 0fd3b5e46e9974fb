// The life of a thing a friend uses: claimed while the friend is carried over it, started on the
// drop, counted, finished or cut short, kept across closing the game, and refused to friends whose
// needs it does not serve.
#include <algorithm>

#include "foundation/save/record_text.h"
#include "interaction_fixture.h"
#include "town/interactions/trampoline_interaction.h"

namespace town::testing {
namespace {

using Status = Interaction::Status;

// Takes one timed thing and one friend through claims, starts, endings and reloads on a clock the
// test controls, then checks status, need values, save entries and logged events. The tests put
// needs and saved entries in place before the step that depends on them, because the thing decides
// from that state whether to accept a friend and where its count begins. Time passes through Run,
// so a result depends on the order of setting up, opening, dropping and running.
class Interactions : public InteractionTest {
 protected:
  /// A bed-like thing of `seconds` filling Energy by 0.5 for a whole go, and Torvik beside it.
  void OpenBed(int seconds, bool saved, const std::string& place = "TownScene") {
    // The length and the saved flag are captured by value, so the builder stays usable after
    // OpenBed has returned.
    Open(place, [this, seconds, saved](engine::Scene& s) {
      engine::Object& o = s.Create("Bed");
      auto& affector = AddAffector(o, Energy, 0.5f);
      thing = &o.Add<TrampolineInteraction>(TrampolineInteraction::Settings{.interaction = Timed("bed", seconds, &affector, saved)});
      torvik = &AddFriend(s, CharactersName::Torvik, {2, 0});
    });
  }

  // Both pointers belong to the scene opened last. Every OpenBed overwrites them, and after
  // another scene is opened they must not be used.
  TrampolineInteraction* thing = nullptr;
  characters::StreetCharacterController* torvik = nullptr;
};

TEST_F(Interactions, AFullerNeedStartsLaterAndEndsByTimeFillingInFull) {
  SetValue(CharactersName::Torvik, Energy, 0.5f);
  OpenBed(10, false);
  ASSERT_TRUE(Drop(*thing, *torvik));
  EXPECT_EQ(thing->InteractionStatus(), Status::InProgress);
  // The count begins at the share already filled: 0.5 of 10 s is 5, which leaves 5 s to run.
  EXPECT_EQ(thing->currentInteractionTimeInSec(), 5);
  EXPECT_EQ(torvik->object().parent(), &thing->object()) << "seated";
  // The end comes at 5 + 1.5 = 6.5 s, so 6.4 s lies just before it and 6.6 s just after.
  Run(6.4);
  EXPECT_EQ(thing->InteractionStatus(), Status::InProgress) << "5 s left and 1.5 s more";
  Run(0.2);
  EXPECT_EQ(thing->InteractionStatus(), Status::Inactive);
  EXPECT_EQ(torvik->object().parent(), nullptr) << "back on the street";
  // The full 0.5 is paid although the count began halfway: 0.5 + 0.5 = 1.0, where pay for the time
  // spent would stop at 0.75.
  EXPECT_FLOAT_EQ(Value(CharactersName::Torvik, Energy), 1.0f);
  auto events = Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "interactions,started=Torvik,bed"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "interactions,finished=Torvik,bed"), events.end());
}

// What a friend carried away early gets: the share of the go it did, and nothing for a mere claim
// or for a thing without a timer.
TEST_F(Interactions, LeavingEarlyFillsTheShareDone) {
  struct Case {
    const char* what;
    int seconds;
    bool start;
    double after;
    float share;
  };
  // Energy 0 starts the count at 0, so 3 s of 12 give 0.25. The second case claims without
  // starting, and the third starts but has no length to take a share of; both must report 0.
  for (const Case& c : {Case{"a quarter of the go", 12, true, 3.0, 0.25f}, Case{"dragged across", 12, false, 3.0, 0.0f},
                        Case{"no timer", -1, true, 3.0, 0.0f}}) {
    SCOPED_TRACE(c.what);
    SetValue(CharactersName::Torvik, Energy, 0.0f);
    OpenBed(c.seconds, false);
    // No real share is -1, so a callback that does not come fails the check instead of passing as
    // 0.
    float share = -1.0f;
    thing->OnCharacterExit.Add([&share](CharactersName, float f) { share = f; });
    ASSERT_TRUE(thing->Initiate(torvik->object()));
    if (c.start) thing->AttemptToStartInteraction(false);
    Run(c.after);
    thing->CancelInteraction();
    EXPECT_FLOAT_EQ(share, c.share);
    EXPECT_EQ(thing->InteractionStatus(), Status::Inactive);
  }
}

TEST_F(Interactions, ADragAcrossAUsedThingFillsNothing) {
  SetValue(CharactersName::Torvik, Energy, 0.0f);
  OpenBed(4, false);
  ASSERT_TRUE(Drop(*thing, *torvik));
  // From Energy 0 the go takes 4 + 1.5 = 5.5 s, so it is over after 6 s.
  Run(6);
  float rested = Value(CharactersName::Torvik, Energy);
  // Emptied again so that any fill from the second claim shows. A count left over from the
  // finished go would pay out on the cancel below.
  SetValue(CharactersName::Torvik, Energy, 0.0f);
  ASSERT_TRUE(thing->Initiate(torvik->object()));
  thing->CancelInteraction();
  EXPECT_FLOAT_EQ(Value(CharactersName::Torvik, Energy), 0.0f) << "the last go's count is not reused (it had filled " << rested << ")";
}

TEST_F(Interactions, StartingTwiceIsRefusedAndALateRewardPaysNothing) {
  SetValue(CharactersName::Torvik, Energy, 0.3f);
  OpenBed(4, true);
  ASSERT_TRUE(Drop(*thing, *torvik));
  // The drop has already started the go. This second start must log exactly one error and leave
  // the running go to end normally.
  thing->AttemptToStartInteraction(false);
  auto errors = engine::log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Can not start an in progress Interaction"), std::string::npos);
  Run(6);
  ASSERT_EQ(thing->InteractionStatus(), Status::Inactive);
  // Copied after the go has ended and paid, so the two late finishing calls are measured against
  // the final prizes.
  auto carried = save->userData.GetCharacter(CharactersName::Torvik)->carriedPrizes;
  thing->FinishInteractionWithAd();
  thing->FinishInteraction();
  EXPECT_EQ(save->userData.GetCharacter(CharactersName::Torvik)->carriedPrizes, carried);
}

TEST_F(Interactions, ASavedGoIsKeptPaidAndForgotten) {
  SetValue(CharactersName::Torvik, Energy, 0.3f);
  OpenBed(4, true);
  ASSERT_TRUE(Drop(*thing, *torvik));
  auto* entry = save->interactionData.GetActiveInteraction("bed");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->initiatorName, CharactersName::Torvik);
  EXPECT_EQ(entry->buildingName, foundation::BuildingName::TownScene);
  EXPECT_NE(prefs().GetString(foundation::SaveSystem::kInteractionKey).find("bed"), std::string::npos) << "saved at once";
  Run(6);
  EXPECT_EQ(save->interactionData.GetActiveInteraction("bed"), nullptr);
  // The stored text must match the data after removal too; otherwise a finished go would come back
  // at the next launch.
  EXPECT_EQ(prefs().GetString(foundation::SaveSystem::kInteractionKey), foundation::ToText(save->interactionData));
  EXPECT_FALSE(save->userData.GetCharacter(CharactersName::Torvik)->carriedPrizes.empty()) << "coins to carry home";
}

TEST_F(Interactions, AnApartmentGoIsSavedAsTheApartments) {
  SetValue(CharactersName::Torvik, Energy, 0.3f);
  OpenBed(4, true, "ApartmentScene");
  ASSERT_TRUE(Drop(*thing, *torvik));
  EXPECT_EQ(save->interactionData.GetActiveInteraction("bed")->buildingName, foundation::BuildingName::ApartmentScene);
}

TEST_F(Interactions, AGoSavedBeforeClosingResumesWithTheTimeGone) {
  // Closed 100 s into a 60 s go: it ends 1.5 s after its friend is back.
  save->interactionData.AddActiveInteraction(CharactersName::Torvik, "bed", foundation::BuildingName::TownScene);
  // With 100 s gone the 60 s count is already full, so just the closing 1.5 s remains, checked at
  // 1.4 s and 1.6 s.
  save->interactionData.activeInteractions[0].interactionStartTime = engine::Time::Now().AddSeconds(-100);
  OpenBed(60, true);
  auto* view = torvik->characterBlueprint.get();
  thing->LoadState({engine::Ref<characters::CharacterBlueprint>(*view)});
  EXPECT_EQ(thing->InteractionStatus(), Status::InProgress);
  // Loading has to restore both sides: the friend points at the thing again, and its blueprint is
  // no longer available for other uses.
  EXPECT_EQ(torvik->ActiveInteraction(), thing);
  EXPECT_FALSE(view->Available());
  Run(1.4);
  EXPECT_EQ(thing->InteractionStatus(), Status::InProgress);
  Run(0.2);
  EXPECT_EQ(thing->InteractionStatus(), Status::Inactive);
  EXPECT_EQ(save->interactionData.GetActiveInteraction("bed"), nullptr);
}

TEST_F(Interactions, ASavedGoCutShortCountsTheClockAndAMissingFriendIsKept) {
  save->interactionData.AddActiveInteraction(CharactersName::Tibbet, "bed", foundation::BuildingName::TownScene);
  OpenBed(60, true);
  // Torvik is the one friend offered, while the entry names Tibbet, so the search finds nobody.
  thing->LoadState({engine::Ref<characters::CharacterBlueprint>(*torvik->characterBlueprint)});
  auto errors = engine::log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Character could not be found"), std::string::npos);
  EXPECT_NE(save->interactionData.GetActiveInteraction("bed"), nullptr) << "kept for when Tibbet comes";
}

TEST_F(Interactions, ACancelledSavedGoCountsTheWallClock) {
  SetValue(CharactersName::Torvik, Energy, 0.0f);
  OpenBed(20, true);
  float share = -1.0f;
  thing->OnCharacterExit.Add([&share](CharactersName, float f) { share = f; });
  ASSERT_TRUE(Drop(*thing, *torvik));
  // No tick runs during these 10 s. A count kept by ticks would report a share near 0, while the
  // clock gives 10 / 20 = 0.5.
  clock->Advance(10.0);  // the clock runs on while the game is away
  Run(engine::kTickSeconds);
  thing->CancelInteraction();
  EXPECT_NEAR(share, 0.5f, 0.01f);
  EXPECT_EQ(save->interactionData.GetActiveInteraction("bed"), nullptr);
}

// The need gate: a friend is turned away from a thing that does nothing for what it needs now.
TEST_F(Interactions, TheNeedGate) {
  struct Case {
    const char* what;
    float energy;
    float bathroom;
    bool accepted;
  };
  // The thing fills Energy. It is refused when Energy is full, and also when Bathroom is at 0,
  // even though Energy 0.3 alone would be accepted.
  for (const Case& c : {Case{"tired and free", 0.3f, 1.0f, true}, Case{"rested", 1.0f, 1.0f, false},
                        Case{"in need of the toilet", 0.3f, 0.0f, false}, Case{"in need of sleep", 0.0f, 1.0f, true}}) {
    SCOPED_TRACE(c.what);
    SetValue(CharactersName::Torvik, Energy, c.energy);
    SetValue(CharactersName::Torvik, Bathroom, c.bathroom);
    OpenBed(10, false);
    EXPECT_EQ(thing->Initiate(torvik->object()), c.accepted);
  }
}

TEST_F(Interactions, AFriendBusyInASavedGoIsAcceptedOnlyByItsOwnThing) {
  save->interactionData.AddActiveInteraction(CharactersName::Torvik, "other", foundation::BuildingName::ApartmentScene);
  // Energy 0.3 passes the need gate, so the refusal comes from the saved entry, which names
  // another thing.
  SetValue(CharactersName::Torvik, Energy, 0.3f);
  OpenBed(10, false);
  EXPECT_FALSE(thing->Initiate(torvik->object()));
}

TEST_F(Interactions, LeavingThePlaceDuringAGoThatIsNotKeptLetsTheNeedsRunOn) {
  SetValue(CharactersName::Torvik, Energy, 0.5f);
  OpenBed(30, false);
  ASSERT_TRUE(Drop(*thing, *torvik));
  EXPECT_TRUE(needs->pausedCharactersFromTimeDecrease.contains(CharactersName::Torvik));
  // The go is neither finished nor cancelled here; closing the scene alone has to lift the pause,
  // or Torvik's needs would stay frozen.
  Open("Elsewhere", [](engine::Scene&) {});
  EXPECT_FALSE(needs->pausedCharactersFromTimeDecrease.contains(CharactersName::Torvik));
}

}  // namespace
}  // namespace town::testing
