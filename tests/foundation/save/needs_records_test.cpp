/*
 * Exercises the saved records of the friends' needs, the running interactions and the rewards:
 * their fresh contents, the calls that change them, and the JSON text they are written as. Some
 * questions also write, since asking for a required need or for preferred interactions rotates
 * queues that are part of the saved record. Calls that cannot be met answer with a default or
 * false and log an error, which the tests collect with TakeErrors(). The clock moves only by hand,
 * so time stamps can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/save/characters_needs_save_data.h"
#include "foundation/save/interaction_data.h"
#include "foundation/save/record_text.h"
#include "foundation/save/rewards_data.h"
#include "records_fixture.h"

namespace foundation {
namespace {

using testing::RecordsTest;
using enum CharacterNeedType;

using NeedsRecord = RecordsTest;

// Keeps the order of the record, so the tests compare where a friend stands as well as whether it
// is there.
std::vector<CharactersName> FriendsOf(const CharactersNeedsSaveData& needs) {
  std::vector<CharactersName> out;
  for (const auto& [name, entry] : needs.charactersData) out.push_back(name);
  return out;
}

TEST_F(NeedsRecord, NewRecordHasNineFullFriendsWithTheirOwnOrders) {
  CharactersNeedsSaveData needs;
  using enum CharactersName;
  EXPECT_EQ(FriendsOf(needs), (std::vector{Torvik, Tibbet, Dunmo, Jelvy, Dabbit, Grizzet, Fennaby, Lunabel, Scowlox}));
  EXPECT_EQ(needs.lastOnlineTime, engine::Time::Now());

  std::vector<std::vector<std::string>> wordOrders;
  for (auto& [name, entry] : needs.charactersData) {
    // Joy is what a friend with nothing else to ask for wants. It has a value like the other needs
    // but is not part of the queue checked below.
    EXPECT_EQ(entry.currentNeededType, Joy);
    EXPECT_EQ(entry.data, (EnumMap<CharacterNeedType, float>{{Satiation, 1}, {Energy, 1}, {Bathroom, 1}, {Shower, 1}, {Joy, 1}}));
    // The queue's order is random, so a copy is sorted and only its contents are compared.
    auto queue = entry.needsPrioritizationQueue;
    std::ranges::sort(queue);
    EXPECT_EQ(queue, (std::vector{Satiation, Energy, Bathroom, Shower}));
    auto words = entry.interactionsPrioritizationQueue;
    // Must be noted before the sort below, which would make all the orders equal.
    wordOrders.push_back(words);
    std::ranges::sort(words);
    auto expected = CharactersNeedsSaveData::kInteractionWords;
    std::ranges::sort(expected);
    EXPECT_EQ(words, expected);
  }
  std::ranges::sort(wordOrders);
  // unique() compares neighbours only, hence the sort before it. Reaching the end means that no
  // two friends share an order.
  EXPECT_EQ(std::ranges::unique(wordOrders).begin(), wordOrders.end()) << "each friend is shuffled on its own";

  std::string text = ToText(needs);
  // Needs are written by name where they are keys, but by number as a value: 4 is Joy.
  EXPECT_NE(text.find(R"("data":{"Satiation":1.0,"Energy":1.0,"Bathroom":1.0,"Shower":1.0,"Joy":1.0},"currentNeededType":4})"),
            std::string::npos)
      << text;
  // Searching backwards from position 0 can match only at the start, so this tests a prefix. It
  // stops where the shuffled queue begins.
  EXPECT_EQ(text.rfind(R"({"lastOnlineTime":"2027-01-31T09:00:00.0000000+01:00","charactersData":{"Torvik":{"needsPrioritizationQueue":[)", 0), 0u);
}

TEST_F(NeedsRecord, SavedFriendsReplaceTheirDefaultsInPlace) {
  // Jelvy is one of the nine default friends and is replaced where it stands; Tumbet is not and is
  // added at the end. Each gives a value for just one need.
  std::string text = R"({"lastOnlineTime":"2027-01-30T08:00:00.5+01:00","charactersData":{)"
                     R"("Jelvy":{"needsPrioritizationQueue":[3,2,1,0],"interactionsPrioritizationQueue":["Vet"],)"
                     R"("data":{"Energy":0.3},"currentNeededType":1},)"
                     R"("Tumbet":{"needsPrioritizationQueue":[0],"interactionsPrioritizationQueue":[],"data":{"Joy":0.25}}}})";
  CharactersNeedsSaveData needs;
  // Read over a record that already has its defaults, which is why friends left out of the text
  // are still there afterwards. Queues are replaced rather than merged: Jelvy is left with the
  // single word "Vet".
  ReadText(text, needs);

  using enum CharactersName;
  EXPECT_EQ(FriendsOf(needs), (std::vector{Torvik, Tibbet, Dunmo, Jelvy, Dabbit, Grizzet, Fennaby, Lunabel, Scowlox, Tumbet}));
  // 08:00 at an offset of +01:00 is 07:00 in UTC, so the saved offset must be taken into account.
  EXPECT_EQ(needs.lastOnlineTime, *engine::DateTime::Parse("2027-01-30T07:00:00.5Z"));
  auto& jelvy = *needs.charactersData.Find(Jelvy);
  EXPECT_EQ(jelvy.needsPrioritizationQueue, (std::vector{Shower, Bathroom, Energy, Satiation}));
  EXPECT_EQ(jelvy.interactionsPrioritizationQueue, std::vector<std::string>{"Vet"});
  EXPECT_EQ(jelvy.currentNeededType, Energy);
  EXPECT_FLOAT_EQ(needs.GetCharacterNeedValue(Jelvy, Energy), 0.3f);
  EXPECT_FLOAT_EQ(needs.GetCharacterNeedValue(Jelvy, Bathroom), 1.0f);  // needs the text leaves out stay full
  EXPECT_FLOAT_EQ(needs.GetCharacterNeedValue(Tumbet, Joy), 0.25f);
  EXPECT_NE(ToText(needs).find(R"("data":{"Satiation":1.0,"Energy":0.3,)"), std::string::npos);
}

TEST_F(NeedsRecord, ValuesStayWithinEmptyAndFull) {
  struct Case {
    float start, delta, after;
  };
  CharactersNeedsSaveData needs;
  // 0.9 + 0.3 is cut to 1 and 0.5 - 2 to 0. NaN has to leave the 0.5 alone; it fails every
  // comparison, so an ordinary clamp would let it through into the record.
  for (Case c : {Case{0.9f, 0.3f, 1.0f}, Case{0.5f, -2.0f, 0.0f}, Case{0.5f, -0.25f, 0.25f}, Case{0.5f, NAN, 0.5f}}) {
    needs.SetCharacterNeedValue(CharactersName::Dunmo, Energy, c.start);
    EXPECT_FLOAT_EQ(needs.ChangeCharacterNeedValue(CharactersName::Dunmo, Energy, c.delta), c.after);
    EXPECT_FLOAT_EQ(needs.GetCharacterNeedValue(CharactersName::Dunmo, Energy), c.after);
  }
  // Setting a value is held to the same range as changing one: 7 becomes 1 and -1 becomes 0.
  needs.SetCharacterNeedValue(CharactersName::Dunmo, Bathroom, 7.0f);
  EXPECT_FLOAT_EQ(needs.GetCharacterNeedValue(CharactersName::Dunmo, Bathroom), 1.0f);
  needs.SetCharacterNeedValue(CharactersName::Dunmo, Bathroom, -1.0f);
  EXPECT_FLOAT_EQ(needs.GetCharacterNeedValue(CharactersName::Dunmo, Bathroom), 0.0f);
}

TEST_F(NeedsRecord, OnlyChangesAndQuestionsStampTheTime) {
  CharactersNeedsSaveData needs;
  auto stampedBy = [&](auto call) {
    // Moved on before the call, so a stamp from earlier cannot pass for a new one.
    clock().Advance(10);
    call();
    return needs.lastOnlineTime == engine::Time::Now();
  };
  EXPECT_FALSE(stampedBy([&] { needs.SetCharacterNeedValue(CharactersName::Torvik, Energy, 0.2f); }));
  EXPECT_FALSE(stampedBy([&] { needs.GetCharacterNeedValue(CharactersName::Torvik, Energy); }));
  EXPECT_TRUE(stampedBy([&] { needs.ChangeCharacterNeedValue(CharactersName::Torvik, Energy, 0.1f); }));
  // This question stamps the time even when no need is asked about, so it is not a plain read. The
  // preferred interactions below, in contrast, leave the time alone.
  EXPECT_TRUE(stampedBy([&] { needs.GetCurrentRequiredNeed(CharactersName::Torvik, {}); }));
  EXPECT_TRUE(stampedBy([&] { needs.GetCharacterCurrentNeed(CharactersName::Torvik); }));
  EXPECT_FALSE(stampedBy([&] { needs.GetCurrentPritorizedInteractions(CharactersName::Torvik, {"x"}); }));
}

TEST_F(NeedsRecord, FriendsWithoutNeedsAnswerQuietDefaults) {
  CharactersNeedsSaveData needs;
  const std::string error = "No Character Need Data for character \"ZindleAt All!";
  auto errorsOnce = [&](auto call) {
    call();
    // Taking the errors also empties the list, so each call is judged by its own. Exactly one is
    // wanted: a second message for the same call would fail.
    auto errors = engine::log::TakeErrors();
    return errors.size() == 1 && errors[0].find(error) != std::string::npos;
  };
  EXPECT_TRUE(errorsOnce([&] { EXPECT_EQ(needs.GetCharacterNeedValue(CharactersName::Zindle, Joy), 0.0f); }));
  EXPECT_TRUE(errorsOnce([&] { needs.SetCharacterNeedValue(CharactersName::Zindle, Joy, 0.5f); }));
  EXPECT_TRUE(errorsOnce([&] { EXPECT_EQ(needs.ChangeCharacterNeedValue(CharactersName::Zindle, Joy, 0.5f), 0.0f); }));
  // Energy is asked about, but without an entry the answer is Joy, the same as for a friend that
  // needs nothing.
  EXPECT_TRUE(errorsOnce([&] { EXPECT_EQ(needs.GetCurrentRequiredNeed(CharactersName::Zindle, {Energy}), Joy); }));
  EXPECT_TRUE(errorsOnce([&] { EXPECT_EQ(needs.GetCharacterCurrentNeed(CharactersName::Zindle), Joy); }));
  // All five needs are still in the answer, so a caller that goes through them needs no special
  // case.
  EXPECT_TRUE(errorsOnce([&] { EXPECT_EQ(needs.GetAllCharacterNeedValues(CharactersName::Zindle).size(), 5u); }));
  // The ids come back as they were given, so the friend still has something to choose from.
  EXPECT_TRUE(errorsOnce([&] {
    EXPECT_EQ(needs.GetCurrentPritorizedInteractions(CharactersName::Zindle, {"Vet_bed"}), std::vector<std::string>{"Vet_bed"});
  }));
  // Not even the calls that set or change a value may create an entry; it would end up in the
  // saved text and turn later errors into ordinary answers.
  EXPECT_FALSE(needs.charactersData.Contains(CharactersName::Zindle));
}

TEST_F(NeedsRecord, RequiredNeedRotatesThroughTheQueue) {
  CharactersNeedsSaveData needs;
  auto& torvik = *needs.charactersData.Find(CharactersName::Torvik);
  // Set by hand because a new friend's queue is shuffled. `torvik` refers to the entry inside the
  // record, so it shows each rotation.
  torvik.needsPrioritizationQueue = {Bathroom, Satiation, Energy, Shower};

  // The queue is searched from the front for a need that is asked about. Bathroom is found first,
  // becomes the current need and moves to the back.
  EXPECT_EQ(needs.GetCurrentRequiredNeed(CharactersName::Torvik, {Energy, Bathroom}), Bathroom);
  EXPECT_EQ(torvik.needsPrioritizationQueue, (std::vector{Satiation, Energy, Shower, Bathroom}));
  // Energy now stands before Bathroom, yet Bathroom is kept for as long as it is asked about, and
  // the queue is left alone. Without this rule the friend's wish would change with every call.
  EXPECT_EQ(needs.GetCurrentRequiredNeed(CharactersName::Torvik, {Energy, Bathroom}), Bathroom);  // still asking
  EXPECT_EQ(torvik.needsPrioritizationQueue, (std::vector{Satiation, Energy, Shower, Bathroom}));
  // Bathroom is no longer asked about, so the queue is searched again. Satiation is passed over
  // and keeps its place, and Energy goes to the back.
  EXPECT_EQ(needs.GetCurrentRequiredNeed(CharactersName::Torvik, {Energy}), Energy);
  EXPECT_EQ(torvik.needsPrioritizationQueue, (std::vector{Satiation, Shower, Bathroom, Energy}));
  // With nothing asked about, the friend falls back to Joy, which also becomes its current need.
  EXPECT_EQ(needs.GetCurrentRequiredNeed(CharactersName::Torvik, {}), Joy);
  EXPECT_EQ(needs.GetCharacterCurrentNeed(CharactersName::Torvik), Joy);
}

TEST_F(NeedsRecord, PreferredInteractionsFollowTheWordQueue) {
  CharactersNeedsSaveData needs;
  auto& dabbit = *needs.charactersData.Find(CharactersName::Dabbit);
  dabbit.interactionsPrioritizationQueue = {"stereo", "Pizza", "Vet"};
  std::vector<std::string> required{"vet_bed", "PIZZA_oven", "pizza_table", "kitchen"};

  // Words are tried in queue order against the ids, ignoring case. "stereo" fits none and keeps
  // its place; "Pizza" fits two ids, which come back in the order of `required`, and then moves to
  // the back.
  EXPECT_EQ(needs.GetCurrentPritorizedInteractions(CharactersName::Dabbit, required),
            (std::vector<std::string>{"PIZZA_oven", "pizza_table"}));
  EXPECT_EQ(dabbit.interactionsPrioritizationQueue, (std::vector<std::string>{"stereo", "Vet", "Pizza"}));
  // The same question gets another answer, because "Vet" now stands before "Pizza".
  EXPECT_EQ(needs.GetCurrentPritorizedInteractions(CharactersName::Dabbit, required), std::vector<std::string>{"vet_bed"});

  // No word matches: one id drawn at random, the queue untouched.
  auto before = dabbit.interactionsPrioritizationQueue;
  auto pick = needs.GetCurrentPritorizedInteractions(CharactersName::Dabbit, {"kitchen", "bath"});
  ASSERT_EQ(pick.size(), 1u);
  EXPECT_TRUE(pick[0] == "kitchen" || pick[0] == "bath");
  EXPECT_EQ(dabbit.interactionsPrioritizationQueue, before);
  // Without ids the answer is one empty id and not an empty list, so a caller has to check the id
  // itself.
  EXPECT_EQ(needs.GetCurrentPritorizedInteractions(CharactersName::Dabbit, {}), std::vector<std::string>{""});
}

using InteractionsRecord = RecordsTest;

TEST_F(InteractionsRecord, OneEntryAnInteractionNewestLast) {
  InteractionData data;
  data.AddActiveInteraction(CharactersName::Jelvy, "trampoline", BuildingName::ApartmentScene);
  data.AddActiveInteraction(CharactersName::Torvik, "stereo", BuildingName::ApartmentScene);
  // Gives the next entry a start time of its own, so the check below can tell it from the first
  // two.
  clock().Advance(30);
  // An entry is identified by the interaction's name, so Torvik's replaces Jelvy's although friend
  // and building differ. It goes to the end, behind "stereo".
  data.AddActiveInteraction(CharactersName::Torvik, "trampoline", BuildingName::TownScene);

  ASSERT_EQ(data.activeInteractions.size(), 2u);
  EXPECT_EQ(data.activeInteractions[1],
            (ActiveInteraction{CharactersName::Torvik, BuildingName::TownScene, "trampoline", engine::Time::Now()}));
  EXPECT_EQ(data.GetActiveInteraction("trampoline")->initiatorName, CharactersName::Torvik);
  EXPECT_EQ(data.GetActiveInteractions(CharactersName::Torvik).size(), 2u);
  EXPECT_TRUE(data.GetActiveInteractions(CharactersName::Jelvy).empty());

  data.RemoveActiveInteraction("stereo");
  // Removing what is no longer there must pass without effect.
  data.RemoveActiveInteraction("stereo");
  EXPECT_EQ(data.GetActiveInteraction("stereo"), nullptr);
  EXPECT_EQ(ToText(data), R"({"activeInteractions":[{"initiatorName":0,"buildingName":13,"interactionName":"trampoline",)"
                          R"("interactionStartTime":"2027-01-31T09:00:30.0000000+01:00"}]})");
}

using RewardsRecord = RecordsTest;

TEST_F(RewardsRecord, RewardsAreUnlockedThenTakenOnce) {
  RewardsData book;
  EXPECT_EQ(book.GetRewardState(BuildingName::Farm, "scarecrow"), RewardState::NOT_RECEIVED);
  // Asking for a state must not create an entry for the building.
  EXPECT_TRUE(book.buildingRewardDatas.empty());

  EXPECT_TRUE(book.UnlockReward(BuildingName::Farm, "scarecrow", RevicedByType::In_game));
  // A refused unlock logs an error and changes nothing: the count stays 1 and the reward still
  // counts as received in the game, not by an ad.
  EXPECT_FALSE(book.UnlockReward(BuildingName::Farm, "scarecrow", RevicedByType::Ad));
  EXPECT_EQ(engine::log::TakeErrors(),
            std::vector<std::string>{"the reward with Id scarecrow you are trying to unlock is already UNLOCKED!"});
  EXPECT_EQ(book.numberOfUnlocked, 1);
  EXPECT_EQ(book.GetRewardsData(BuildingName::Farm, "scarecrow")->revicedBy, RevicedByType::In_game);

  EXPECT_TRUE(book.TakeReward(BuildingName::Farm, "scarecrow"));
  EXPECT_FALSE(book.TakeReward(BuildingName::Farm, "scarecrow"));
  EXPECT_FALSE(book.UnlockReward(BuildingName::Farm, "scarecrow", RevicedByType::Ad));
  EXPECT_FALSE(book.TakeReward(BuildingName::Vet, "bandage"));
  // The errors were emptied above, so these three belong to the second take, the late unlock and
  // the take of a reward that was never unlocked.
  EXPECT_EQ(engine::log::TakeErrors(),
            (std::vector<std::string>{
                "the reward with id scarecrow is Already Taken!",
                "the reward with Id scarecrow you are trying to unlock is already UNLOCKED AND TAKEN!",
                "Can't take a reward if it's not unlocked first, try unlocking the reward first or calling "
                "UnlockAndTakeReward() instead"}));
  // The first count covers rewards still waiting to be taken, so taking one moves it over: 1 and 0
  // become 0 and 1.
  EXPECT_EQ(book.numberOfUnlocked, 0);
  EXPECT_EQ(book.numberOfTaken, 1);
  EXPECT_EQ(book.GetBuildingRewardData(BuildingName::Vet), nullptr);

  EXPECT_TRUE(book.UnlockAndTakeReward(BuildingName::Pizza, "oven", RevicedByType::Ad));
  EXPECT_EQ(book.GetRewardState(BuildingName::Pizza, "oven"), RewardState::TAKEN);
  // Buildings stand in the order of their first reward, Farm (7) before Pizza (5). Unlocking and
  // taking in one call leaves the unlocked count at 0 and raises the taken count to 2.
  EXPECT_EQ(ToText(book), R"({"buildingRewardDatas":[)"
                          R"({"buildingName":7,"buildingRewards":[{"rewardId":"scarecrow","rewardState":2,"revicedBy":1}]},)"
                          R"({"buildingName":5,"buildingRewards":[{"rewardId":"oven","rewardState":2,"revicedBy":2}]}],)"
                          R"("numberOfUnlocked":0,"numberOfTaken":2})");
}

TEST_F(RewardsRecord, RewardsByStateAreTheBooksOwnEntries) {
  RewardsData book;
  book.UnlockReward(BuildingName::Farm, "hay", RevicedByType::In_game);
  book.UnlockAndTakeReward(BuildingName::Farm, "tractor", RevicedByType::In_game);
  book.UnlockAndTakeReward(BuildingName::Vet, "bandage", RevicedByType::In_game);
  book.UnlockReward(BuildingName::Farm, "well", RevicedByType::Ad);

  // The answer is grouped by building. Farm comes with "hay" and "well" but without the taken
  // "tractor", and Vet is left out because it has nothing unlocked.
  auto unlocked = book.GetAllRewardsByState(RewardState::UNLOCKED);
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0].buildingName, BuildingName::Farm);
  ASSERT_EQ(unlocked[0].buildingRewards.size(), 2u);
  EXPECT_EQ(unlocked[0].buildingRewards[1]->rewardId, "well");
  // The entries point to the book's own rewards, so this write changes the book, and the book must
  // outlive the answer.
  unlocked[0].buildingRewards[0]->rewardState = RewardState::TAKEN;
  EXPECT_EQ(book.GetRewardState(BuildingName::Farm, "hay"), RewardState::TAKEN);
  // Counts buildings, not rewards: Farm now has "hay" and "tractor" taken, and Vet has "bandage".
  EXPECT_EQ(book.GetAllRewardsByState(RewardState::TAKEN).size(), 2u);
  EXPECT_TRUE(book.GetAllRewardsByState(RewardState::NOT_RECEIVED).empty());
}

}  // namespace
}  // namespace foundation
