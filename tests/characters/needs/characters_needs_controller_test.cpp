/*
 * Checks how needs fall while the game runs, how they catch up after hours away, and which rules
 * govern setting, filling and thresholds. Three aliases of one fixture split the tests into those
 * groups. A test first arranges owned friends, starting values and the last online time, then adds
 * the controller, which applies the time away as it is added; running the clock after that brings
 * the decrease of each second. Joy doubles as the answer for a friend that needs nothing, so an
 * expectation of Joy often means no urgent need.
 */
#include "characters/needs/characters_needs_controller.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "needs_fixture.h"

namespace characters {
namespace {

using testing::NeedsTest;
using enum foundation::CharactersName;
using enum foundation::CharacterNeedType;
using foundation::BuildingName;

using NeedsClock = NeedsTest;

TEST_F(NeedsClock, EachSecondEveryFreeOwnedFriendTiresByItsRateTimesItsFactor) {
  Own({Torvik, Tibbet});
  // The first list holds the change per second, the second the change per hour away, and the last
  // number is the factor applied to both friends.
  AddNeeds(Rates({{Energy, -0.01f}, {Bathroom, -0.02f}}, {}, 2.0f));
  Run(3.0);
  for (CharactersName name : {Torvik, Tibbet}) {
    // Three seconds at 0.01 times 2 take 0.06 from 1, and Bathroom loses 3 * 0.02 * 2 = 0.12.
    EXPECT_NEAR(Value(name, Energy), 0.94f, 1e-5);
    EXPECT_NEAR(Value(name, Bathroom), 0.88f, 1e-5);
    EXPECT_NEAR(Value(name, Joy), 1.0f, 1e-5);
  }
  EXPECT_NEAR(Value(Dunmo, Energy), 1.0f, 1e-5) << "a friend not owned stays as it is";

  Own({Dunmo});
  Run(1.0);
  EXPECT_NEAR(Value(Dunmo, Energy), 0.98f, 1e-5) << "a friend owned later joins the next pass";

  // The controller lives outside the scene, so opening another one must neither stop nor restart
  // its clock.
  Scene("ApartmentScene", [](engine::Scene&) {});
  Open("ApartmentScene");
  Run(1.0);
  EXPECT_NEAR(Value(Dunmo, Energy), 0.96f, 1e-5) << "the clock runs on in every scene";
}

TEST_F(NeedsClock, AFriendWithAnEmptyNeedLosesNothingUntilItIsRaised) {
  Own({Jelvy});
  AddNeeds(Rates({{Energy, -0.01f}, {Bathroom, -0.01f}}, {}));
  SetValue(Jelvy, Bathroom, 0.0f);
  Run(3.0);
  // Energy would have dropped to 0.97, but the empty Bathroom holds back every decrease.
  EXPECT_NEAR(Value(Jelvy, Energy), 1.0f, 1e-5);
  EXPECT_EQ(needs->GetCurrentRequiredNeed(Jelvy), Bathroom);
  EXPECT_EQ(needs->GetCurrentCharacterState(Jelvy), CharacterState::RequiringSomethingUrgent);

  needs->SetCharacterNeedValue(Jelvy, Bathroom, 0.5f);
  // Raising the need resets the stored request to Joy, and the friend tires again from the next
  // second.
  EXPECT_EQ(Entry(Jelvy).currentNeededType, Joy);
  EXPECT_NE(prefs().GetString(foundation::SaveSystem::kNeedsKey).find(R"("Bathroom":0.5)"), std::string::npos)
      << "a set need is saved at once";
  Run(1.0);
  EXPECT_NEAR(Value(Jelvy, Energy), 0.99f, 1e-5);
  EXPECT_EQ(needs->GetCurrentCharacterState(Jelvy), CharacterState::Free);
}

TEST_F(NeedsClock, JoyAtZeroAsksForNothing) {
  Own({Dabbit});
  AddNeeds(Rates({{Energy, -0.01f}, {Joy, -0.5f}}, {}));
  // Joy reaches 0 after two seconds and stays there in the third instead of going negative, while
  // Energy goes on falling for all three.
  Run(3.0);
  EXPECT_NEAR(Value(Dabbit, Joy), 0.0f, 1e-5);
  EXPECT_NEAR(Value(Dabbit, Energy), 0.97f, 1e-5) << "still tiring with no fun left";
  EXPECT_EQ(needs->GetCurrentCharacterState(Dabbit), CharacterState::Free);
}

TEST_F(NeedsClock, PausesHoldEveryoneOrOneFriend) {
  Own({Torvik, Tibbet});
  AddNeeds(Rates({{Energy, -0.01f}}, {}));
  Run(1.0);
  needs->PauseTimeDecrease(true);
  Run(3.0);
  EXPECT_NEAR(Value(Torvik, Energy), 0.99f, 1e-5);
  EXPECT_NEAR(Value(Tibbet, Energy), 0.99f, 1e-5);

  needs->PauseTimeDecrease(false);
  Run(engine::kTickSeconds * 2);
  // Three seconds went by in the pause but a single decrease follows, from 0.99 to 0.98 and not to
  // 0.96: the pause does not pile up missed seconds.
  EXPECT_NEAR(Value(Torvik, Energy), 0.98f, 1e-5) << "the second that passed during the pause comes at once";

  needs->PauseCharacterTimeDecrease(Tibbet, true);
  Run(2.0);
  EXPECT_NEAR(Value(Torvik, Energy), 0.96f, 1e-5);
  EXPECT_NEAR(Value(Tibbet, Energy), 0.98f, 1e-5) << "one friend busy in an interaction keeps its values";
  needs->PauseCharacterTimeDecrease(Tibbet, false);
  // Grizzet was never paused and is not owned; releasing such a friend must have no effect on the
  // others.
  needs->PauseCharacterTimeDecrease(Grizzet, false);
  Run(1.0);
  EXPECT_NEAR(Value(Tibbet, Energy), 0.97f, 1e-5);
}

TEST_F(NeedsClock, AnOwnedFriendWithoutNeedsIsAlwaysFullAndFree) {
  Own({Zindle});
  // Set before the controller is added, so both the hours away and the running clock get a chance
  // to lower this friend.
  save->charactersNeedsSaveData.lastOnlineTime = engine::Time::Now().AddSeconds(-10 * 3600.0);
  AddNeeds(Rates({{Energy, -0.01f}}, {{Energy, -1.0f}}));
  Run(3.0);
  EXPECT_FLOAT_EQ(*needs->GetCharacterNeedsValues(Zindle).Find(Energy), 1.0f);
  EXPECT_TRUE(needs->GetCharacterDepletedNeeds(Zindle).empty());
  EXPECT_EQ(needs->GetCurrentRequiredNeed(Zindle), Joy);
  EXPECT_EQ(needs->GetCurrentCharacterState(Zindle), CharacterState::Free);
  needs->SetCharacterNeedValue(Zindle, Energy, 0.0f);
  needs->ChangeCharacterStateValue(Zindle, Energy, -1.0f);
  EXPECT_EQ(needs->GetCurrentRequiredNeed(Zindle), Joy);
  // Reading and changing the needs must not create a saved entry for a friend that has none.
  EXPECT_FALSE(save->charactersNeedsSaveData.charactersData.Contains(Zindle));
}

using TimeAway = NeedsTest;

TEST_F(TimeAway, ClosedHoursLowerFreeFriendsOrEmptyTheOneNeedTheirOrderPicks) {
  struct Case {
    double hoursAway;
    float energyBefore, bathroomBefore;
    float energy, bathroom;
    CharacterNeedType asks;
  };
  // Energy -0.06 an hour (Torvik's factor 1.5 makes it -0.09), Bathroom -0.1; Torvik empties
  // Bathroom before Energy.
  for (const Case& c : {
           // The columns are hours away, Energy and Bathroom before, the same two after, and the
           // need asked for. For 5 hours Energy is 1 - 5 * 0.09 = 0.55 and Bathroom 1 - 5 * 0.1 =
           // 0.5. For -5 hours the signs turn and they rise to 0.5 + 0.45 = 0.95 and 0.4 + 0.5 =
           // 0.9; -50 hours would go past 1 and stops there.
           Case{0, 1, 1, 1, 1, Joy},
           Case{5, 1, 1, 0.55f, 0.5f, Joy},
           Case{12, 1, 1, 1, 0, Bathroom},  // only the need the order picks empties
           Case{12, 1, 0.1f, 1, 0, Bathroom},
           Case{8, 1, 0.5f, 1, 0, Bathroom},        // Energy would be 0.28 but keeps its value
           Case{20, 0.5f, 1, 0, 1, Energy},         // both would empty: the order says Energy
           Case{-5, 0.5f, 0.4f, 0.95f, 0.9f, Joy},  // the clock was set back: the needs rise
           Case{-50, 0.5f, 0.4f, 1, 1, Joy},
       }) {
    SCOPED_TRACE(c.hoursAway);
    // Each case gets a new engine, so the save system has to be created and bound again below
    // before anything uses it.
    Restart();
    prefs().DeleteAll();
    Scene("TownScene", [](engine::Scene&) {});
    Start("TownScene");
    save = &engine->persistentScene().Create("Services").Add<foundation::SaveSystem>();
    engine->appContext().BindInstance(*save);
    Own({Torvik});
    SetValue(Torvik, Energy, c.energyBefore);
    SetValue(Torvik, Bathroom, c.bathroomBefore);
    // The order is part of the case: Energy comes first for the 20 hour case and Bathroom first
    // for the others. When a need would empty, the first such need in this order drops to 0 and
    // the other values are left untouched.
    Entry(Torvik).needsPrioritizationQueue = {c.hoursAway >= 20 ? Energy : Bathroom, Satiation, Shower,
                                              c.hoursAway >= 20 ? Bathroom : Energy};
    // A negative number of hours puts the last online time in the future, as after a clock set
    // back.
    save->charactersNeedsSaveData.lastOnlineTime = engine::Time::Now().AddSeconds(-c.hoursAway * 3600.0);
    auto settings = Rates({}, {{Energy, -0.06f}, {Bathroom, -0.1f}});
    // Addressed by position: entry 0 is Torvik and factor 1 is Energy, so a change in the order
    // Rates builds them would break this.
    settings.characterStatesConfigrations.configrations[0].characterNeedFactors[1].changeMultiplier = 1.5f;
    AddNeeds(std::move(settings));

    // Read with no time run since the controller was added, so the whole change comes from the
    // hours away.
    EXPECT_NEAR(Value(Torvik, Energy), c.energy, 1e-5);
    EXPECT_NEAR(Value(Torvik, Bathroom), c.bathroom, 1e-5);
    EXPECT_NEAR(Value(Torvik, Satiation), 1.0f, 1e-5);
    EXPECT_EQ(needs->GetCurrentRequiredNeed(Torvik), c.asks);
    if (c.asks != Joy) {
      EXPECT_TRUE(NeedsSaved()) << "the emptied need is saved at once";
    }
  }
}

TEST_F(TimeAway, FriendsBusyOrInNeedAreLeftAlone) {
  Own({Torvik, Tibbet, Dunmo});
  // Torvik is busy in an interaction, Tibbet already has an empty need, and Dunmo is free. Three
  // hours at 0.1 lower Dunmo alone, to 0.7.
  save->interactionData.AddActiveInteraction(Torvik, "bed", BuildingName::ApartmentScene);
  SetValue(Tibbet, Bathroom, 0.0f);
  save->charactersNeedsSaveData.lastOnlineTime = engine::Time::Now().AddSeconds(-3 * 3600.0);
  AddNeeds(Rates({}, {{Energy, -0.1f}, {Bathroom, -0.1f}}));
  EXPECT_NEAR(Value(Torvik, Energy), 1.0f, 1e-5);
  EXPECT_EQ(needs->GetCurrentCharacterState(Torvik), CharacterState::InInteraction);
  EXPECT_NEAR(Value(Tibbet, Energy), 1.0f, 1e-5);
  EXPECT_NEAR(Value(Dunmo, Energy), 0.7f, 1e-5);
}

using NeedRules = NeedsTest;

TEST_F(NeedRules, AChangeAboveTheMinimumClearsTheUrgentNeed) {
  struct Case {
    CharacterNeedType changed;
    float from, by;
    bool cleared;
  };
  for (const Case& c : {
           // The minimum is set to 0.3 below: 0 + 0.25 stays under it and the urgent need remains,
           // while 0 + 0.31 passes it and clears.
           Case{Energy, 0.0f, 0.25f, false}, Case{Energy, 0.0f, 0.31f, true},
           Case{Bathroom, 0.5f, 0.1f, true},   // any need rising past its minimum clears the urgent one
           Case{Satiation, 0.2f, 0.0f, true},  // hunger is kept elsewhere: it answers full
           Case{Joy, 0.0f, 0.01f, true},       // play's minimum is 0
       }) {
    SCOPED_TRACE(foundation::Name(c.changed));
    prefs().DeleteAll();
    Own({Lunabel});
    auto settings = Rates({}, {});
    // Entry 7 is Lunabel's configuration.
    for (auto& f : settings.characterStatesConfigrations.configrations[7].characterNeedFactors)
      f.minimumAllowedValue = 0.3f;
    AddNeeds(std::move(settings));
    SetValue(Lunabel, Energy, 0.0f);
    if (c.changed != Energy) SetValue(Lunabel, c.changed, c.from);
    // Confirms that the empty Energy really is the urgent need, since otherwise a cleared result
    // would prove nothing.
    ASSERT_EQ(needs->GetCurrentRequiredNeed(Lunabel), Energy);
    needs->ChangeCharacterStateValue(Lunabel, c.changed, c.by);
    EXPECT_EQ(Entry(Lunabel).currentNeededType, c.cleared ? Joy : Energy);
    needs->object().DestroyImmediate();
  }
}

TEST_F(NeedRules, FillingSetsAnyNeedWhileSettingLeavesHungerAndWashing) {
  Own({Scowlox});
  AddNeeds(Rates({}, {}));
  SetValue(Scowlox, Shower, 0.2f);
  // Setting Shower is ignored and leaves 0.2, whereas filling takes the same need to 1.
  needs->SetCharacterNeedValue(Scowlox, Shower, 0.9f);
  EXPECT_NEAR(Value(Scowlox, Shower), 0.2f, 1e-5);
  needs->FillCharacterStateValue(Scowlox, Shower);
  EXPECT_NEAR(Value(Scowlox, Shower), 1.0f, 1e-5);
}

TEST_F(NeedRules, ThresholdsComeFromTheFactorsWithLoggedFallbacks) {
  Own({Fennaby});
  auto settings = Rates({}, {});
  // Entry 8 is Fennaby's. It keeps a single factor, for Energy, with multiplier 1, minimum 0.25
  // and maximum 0.6, so the other needs have to fall back.
  settings.characterStatesConfigrations.configrations[8].characterNeedFactors = {{Energy, 1.0f, 0.25f, 0.6f}};
  AddNeeds(std::move(settings));
  EXPECT_FLOAT_EQ(needs->CharacterMinimumAllowedValueForState(Fennaby, Energy), 0.25f);
  EXPECT_FLOAT_EQ(needs->CharacterMaximumAllowedValueForState(Fennaby, Energy), 0.6f);
  EXPECT_FLOAT_EQ(needs->CharacterMinimumAllowedValueForState(Fennaby, Joy), 0.0f);
  EXPECT_FLOAT_EQ(needs->CharacterMaximumAllowedValueForState(Fennaby, Joy), 0.5f);
  // Joy has limits of its own, 0 and 0.5, and using them without a factor is not an error.
  EXPECT_TRUE(engine::log::TakeErrors().empty());

  EXPECT_FLOAT_EQ(needs->CharacterMinimumAllowedValueForState(Fennaby, Bathroom), 0.1f);
  EXPECT_FLOAT_EQ(needs->CharacterMaximumAllowedValueForState(Fennaby, Bathroom), 0.8f);
  // One error for each of the two Bathroom lookups. Taking them also empties the log, so the next
  // batch holds only the errors of the missing configuration.
  EXPECT_EQ(engine::log::TakeErrors().size(), 2u);
  needs->characterStatesConfigrations.configrations.clear();
  EXPECT_FLOAT_EQ(needs->CharacterMaximumAllowedValueForState(Fennaby, Energy), 0.8f);
  auto errors = engine::log::TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "No Character Configration For Character Fennaby");

  needs->ChangeCharacterStateValue(Fennaby, Energy, -0.5f);
  EXPECT_NEAR(Value(Fennaby, Energy), 1.0f, 1e-5) << "a friend without a configuration does not change";
  // Empties the log so that errors from the refused change do not carry over.
  engine::log::TakeErrors();
}

TEST_F(NeedRules, AFillIsWorthItPastAFifthOrWhenFinished) {
  struct Case {
    float value, fraction;
    bool exceeds;
  };
  Own({Grizzet});
  AddNeeds(Rates({}, {}));
  // What counts is the value plus the fraction, and it must be greater than 0.2: 0.1 + 0.1 only
  // reaches it and fails, while 0.15 + 0.1 = 0.25 passes.
  for (const Case& c : {Case{0.0f, 0.2f, false}, Case{0.0f, 0.21f, true}, Case{0.1f, 0.1f, false},
                        Case{0.15f, 0.1f, true}, Case{0.0f, 1.0f, true}, Case{0.0f, 0.0f, false}}) {
    SetValue(Grizzet, Energy, c.value);
    EXPECT_EQ(needs->DidCharacterExceedFillingThreshold(Grizzet, Energy, c.fraction), c.exceeds)
        << c.value << " + " << c.fraction;
  }
}

}  // namespace
}  // namespace characters
