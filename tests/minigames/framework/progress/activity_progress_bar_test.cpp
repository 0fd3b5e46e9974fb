// The stage bar: its cells from the stage lists, the line filling stage by stage, the friend's
// needs, and the end gift from the reward book (a reward, the next building or coins) that pays
// the game's coins once and ends the game.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "stage_bar_fixture.h"

namespace minigames {
namespace {

using foundation::BuildingName;
using foundation::CharacterNeedType;
using foundation::CharactersName;
using foundation::RewardState;
using foundation::RevicedByType;

// Drives the stage bar inside the running Garage scene and follows it from its first cell to the
// gift's payout and the return to town. StartOwning builds the scene from the fixture's wiring, so
// a test that changes the wiring or withCounter does it before that call. A Generate call then
// builds the cells, a short Run lets the row be laid out so positions can be measured, and
// MoveToNextItem ticks one cell at a time. The tick that completes the last cell starts the gift,
// and longer Runs carry its animation on to the coins and the scene change.
class ActivityProgressBarTest : public testing::StageBarTest {};

TEST_F(ActivityProgressBarTest, EachStageTicksACellFillsTheLineToTheNextAndFeedsTheFriend) {
  StartOwning(true);
  bar->GenerateStages(CharactersName::Torvik, BuildingName::Garage);
  ASSERT_EQ(bar->elements().size(), 6u);
  Run(0.05);
  // The short Run before this lets the row place its cells, which the position checks below depend
  // on.
  EXPECT_EQ(fill(), 0.0f);
  EXPECT_FALSE(bar->object().GetInChildren<engine::RowLayout>(true)->enabled()) << "the cells keep their places";
  float width = bar->line()->rect().sizeDelta().x;
  EXPECT_NEAR(width, GiftX() - CellX(0), 0.01f) << "the line runs from the first cell to the gift";
  EXPECT_GT(width, 0.0f);

  // Starting from a low 0.1 leaves room for the five stages below: they add 5/6 of 0.6, which is
  // 0.5, and bring joy to 0.6. The clock does not run between the two readings, so the difference
  // comes from the bar's moves alone.
  save().SetCharacterNeedValue(CharactersName::Torvik, CharacterNeedType::Joy, 0.1f);
  float joy = save().GetCharacterNeedValue(CharactersName::Torvik, CharacterNeedType::Joy);
  for (int k = 1; k < 6; ++k) {
    bar->MoveToNextItem();
    EXPECT_TRUE(bar->elements()[k - 1]->IsFinished());
    EXPECT_FALSE(bar->elements()[k]->IsFinished());
    // The fill is a share of the distance from the first cell to the gift, not a count of stages.
    // After k moves the line reaches the cell at index k, the first one not yet ticked.
    EXPECT_NEAR(fill(), (CellX(k) - CellX(0)) / (GiftX() - CellX(0)), 1e-4f) << "the fill ends at cell " << k + 1;
    EXPECT_FALSE(bar->giftGiven());
  }
  float fed = save().GetCharacterNeedValue(CharactersName::Torvik, CharacterNeedType::Joy) - joy;
  EXPECT_NEAR(fed, 5.0f / 6.0f * 0.6f, 1e-3f) << "each stage gives a sixth of a whole game's joy";
  EXPECT_EQ(bar->elements()[4]->checkMark()->color().a, 1.0f);
  EXPECT_EQ(bar->elements()[4]->stageIcon()->color().a, 0.5f);

  // Stepping back from stage 5 to 4 unticks the cell at index 4, so two moves are needed to
  // finish: one ticks it again and the other ticks the sixth cell, which gives the gift within the
  // same call.
  bar->MoveToPrevItem();
  EXPECT_FALSE(bar->elements()[4]->IsFinished());
  EXPECT_EQ(bar->elements()[4]->checkMark()->color().a, 0.0f);
  EXPECT_EQ(bar->currentStage(), 4);
  bar->MoveToNextItem();
  bar->MoveToNextItem();
  EXPECT_EQ(fill(), 1.0f);
  EXPECT_TRUE(bar->giftGiven());
  bar->MoveToNextItem();  // past the last cell: nothing
  EXPECT_EQ(bar->currentStage(), 6);
}

TEST_F(ActivityProgressBarTest, TheLastStageRevealsTheNextRewardPaysTheGameOnceAndLeavesForTheTown) {
  StartOwning(true, CharactersName::Dabbit);
  economy::GameReward* next = book().GetNextReward(BuildingName::Garage);
  ASSERT_NE(next, nullptr);
  // The id and picture are copied now, because unlocking makes this reward no longer the next one,
  // and the checks below must still name it.
  std::string id = next->Id(), picture = next->RewardSprite();
  int before = save().userData.GetCoins();
  coinFrame->IncreeseCoins(12);
  int given = 0;
  bar->GenerateStages(CharactersName::Dabbit, BuildingName::Garage);
  Run(0.05);
  // Dabbit's garage list has three stages, so the third move starts the gift.
  for (int i = 0; i < 3; ++i) bar->MoveToNextItem();
  // Listening only after the last move is early enough: the clock has not moved since, and the
  // gift reports itself given much later in its animation.
  box().onRewardGiven.Add([&] { ++given; });
  engine::Object& home = gameView->home()->object();
  EXPECT_FALSE(home.activeSelf()) << "a won game offers no way home that would count it as given up";

  // The Runs add up from the last move: at 0.6 s the gift cell is in flight, at 1.6 s the box is
  // open to view and the reward already unlocked, and at 2.8 s the reward's picture shows.
  Run(0.6);
  EXPECT_TRUE(bar->object().Find("Gift")) << "the gift cell flies from the bar";
  Run(1.0);
  EXPECT_TRUE(box().object().activeSelf());
  EXPECT_FALSE(bar->gift()->activeSelf());
  EXPECT_EQ(book().GetRewardData(BuildingName::Garage, id).rewardState, RewardState::UNLOCKED);
  EXPECT_EQ(book().GetRewardData(BuildingName::Garage, id).revicedBy, RevicedByType::In_game);
  Run(1.2);
  EXPECT_EQ(box().rewardSpriteRenderer()->spriteName(), picture);
  EXPECT_TRUE(box().rewardSpriteRenderer()->object().activeInHierarchy());

  Run(12.0);
  EXPECT_EQ(given, 1);
  EXPECT_EQ(save().userData.GetCoins(), before + 12) << "the game's coins, once";
  EXPECT_EQ(SceneName(), "TownScene");
  // Events from the start of the game are still in this list, so the two endings are counted
  // instead of comparing the whole list.
  std::vector<std::string> lines = EventLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "game_completed Garage Dabbit"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "game_incomplete Garage Dabbit"), 0);
}

// With only the garage owned, the gift points to the next building and leaves the book's reward
// untouched. The building is stored in the prefs under kBuildingToUnlockKey; the default of -1
// makes a missing key fail the check.
TEST_F(ActivityProgressBarTest, WhileTheNextBuildingIsNotOwnedTheGiftShowsThatBuildingAndEndsWithoutCoins) {
  StartOwning(false);
  std::string id = book().GetNextReward(BuildingName::Garage)->Id();
  int before = save().userData.GetCoins();
  bar->GenerateStages(CharactersName::Jelvy, BuildingName::Garage);
  Run(0.05);
  for (int i = 0; i < 4; ++i) bar->MoveToNextItem();
  Run(3.0);
  EXPECT_EQ(engine::Prefs::GetInt(ActivityProgressBar::kBuildingToUnlockKey, -1), static_cast<int>(BuildingName::ArtSchool));
  EXPECT_EQ(box().rewardSpriteRenderer()->spriteName(), book().GetBuildingRewards(BuildingName::ArtSchool)->buildingSpriteBig);
  EXPECT_EQ(book().GetRewardData(BuildingName::Garage, id).rewardState, RewardState::NOT_RECEIVED);
  Run(8.0);
  EXPECT_EQ(save().userData.GetCoins(), before) << "an empty counter pays nothing";
  EXPECT_EQ(SceneName(), "TownScene");
}

TEST_F(ActivityProgressBarTest, AFinishedBookGivesCoinsThatFlyAHundredEachIntoTheGameCounterAndArePaidWithIt) {
  StartOwning(true, CharactersName::Dunmo);
  FinishBook();
  int before = save().userData.GetCoins();
  // These 7 coins prove that the gift adds to the game's counter instead of replacing it: five
  // pile coins at 100 each bring it to 507, and that whole sum is then paid to the child.
  coinFrame->IncreeseCoins(7);
  int given = 0;
  bar->GenerateStages(CharactersName::Dunmo, BuildingName::Garage);
  Run(0.05);
  for (int i = 0; i < 4; ++i) bar->MoveToNextItem();
  box().onRewardGiven.Add([&] { ++given; });
  Run(3.2);
  EXPECT_TRUE(box().coins()->activeInHierarchy());
  EXPECT_EQ(engine::log::TakeErrors().size(), 1u) << "the book says there is nothing to unlock";
  Run(5.0);
  EXPECT_EQ(coinFrame->Coins(), 7 + economy::GiftBoxAnimationControl::kPileCoins * 100);
  Run(10.0);
  EXPECT_EQ(given, 1);
  EXPECT_EQ(save().userData.GetCoins(), before + 507);
  EXPECT_EQ(SceneName(), "TownScene");
}

TEST_F(ActivityProgressBarTest, WithoutTheGameCounterAFinishedBookPaysAFlatSixHundredThroughThePopupAndEnds) {
  // Must come before StartOwning, since the scene reads it while building and then wires the bar
  // without a counter.
  withCounter = false;
  StartOwning(true, CharactersName::Dunmo);
  FinishBook();
  int before = save().userData.GetCoins();
  int given = 0;
  bar->GenerateStages(CharactersName::Dunmo, BuildingName::Garage);
  Run(0.05);
  for (int i = 0; i < 4; ++i) bar->MoveToNextItem();
  box().onRewardGiven.Add([&] { ++given; });
  Run(15.0);
  engine::log::TakeErrors();
  EXPECT_EQ(save().userData.GetCoins(), before + economy::GiftBoxAnimationControl::kPopupCoins);
  EXPECT_EQ(given, 0) << "the popup ends the game itself";
  EXPECT_EQ(SceneName(), "TownScene");
}

TEST_F(ActivityProgressBarTest, HowManyCellsAreBuiltAndTicked) {
  StartOwning(true);
  struct Case {
    const char* what;
    std::function<void()> generate;
    size_t cells;
    int ticked;
  };
  // The cases share one bar, so the cell counts also show that each Generate call replaces the
  // cells of the one before. Skipping two of three stages starts the bar at stage 2, while
  // skipping all three starts it at 0 with no gift, so a bar never opens already finished.
  std::vector<Case> cases = {
      {"a cap below the list", [&] { bar->GenerateStages(CharactersName::Torvik, BuildingName::Garage, 2); }, 2, 0},
      {"skip two of three", [&] { bar->GenerateStagesAndSkipStages(CharactersName::Dabbit, BuildingName::Garage, 2); }, 3, 2},
      {"skip all three", [&] { bar->GenerateStagesAndSkipStages(CharactersName::Dabbit, BuildingName::Garage, 3); }, 3, 0},
      {"duplicates", [&] { bar->GenerateDuplicateStages(CharactersName::Jelvy, BuildingName::Garage, 5); }, 5, 0},
  };
  for (const Case& c : cases) {
    c.generate();
    Run(0.05);
    EXPECT_EQ(bar->elements().size(), c.cells) << c.what;
    EXPECT_EQ(bar->currentStage(), c.ticked) << c.what;
    EXPECT_FALSE(bar->giftGiven()) << c.what;
  }
  // Two cells of a list of six are sized as if all six were there.
  bar->GenerateStages(CharactersName::Torvik, BuildingName::Garage, 2);
  // The width is read before the next call, which rebuilds the cells.
  float capped = bar->elements()[0]->Get<engine::RectTransform>()->sizeDelta().x;
  bar->GenerateStages(CharactersName::Torvik, BuildingName::Garage);
  EXPECT_FLOAT_EQ(bar->elements()[0]->Get<engine::RectTransform>()->sizeDelta().x, capped);
  // Duplicates all show the first stage's picture.
  bar->GenerateDuplicateStages(CharactersName::Jelvy, BuildingName::Garage, 3);
  EXPECT_EQ(bar->elements()[2]->stageIcon()->spriteName(), "garage/car_windows");
}

TEST_F(ActivityProgressBarTest, AFriendWithoutStagesGetsNoBarAndTheGameGoesOn) {
  // Only Torvik is listed, and with no stages, which gives two different cases: Dunmo has no entry
  // at all, while Torvik has an empty one. The list is replaced before StartOwning because the bar
  // takes its wiring when the scene is built.
  wiring.stages = std::make_shared<ProgressBarStages>(ProgressBarStages{
      .stages = {StagesByCharacter{.characterName = CharactersName::Torvik}}});
  StartOwning(true);
  bar->GenerateStages(CharactersName::Dunmo, BuildingName::Garage);
  EXPECT_EQ(engine::log::TakeErrors(), std::vector<std::string>{"No stages data available for this character!"});
  EXPECT_TRUE(bar->elements().empty());
  EXPECT_EQ(bar->gift(), nullptr);
  Run(3.0);
  EXPECT_FALSE(bar->giftGiven());
  EXPECT_EQ(SceneName(), "Garage");

  bar->GenerateDuplicateStages(CharactersName::Torvik, BuildingName::Garage, 3);
  // The earlier TakeErrors emptied the log, so this one error belongs to the duplicate call.
  EXPECT_EQ(engine::log::TakeErrors().size(), 1u) << "copies need a first stage to copy";

  // An empty list builds no cell, so the gift comes at the end of the first frame.
  bar->GenerateStages(CharactersName::Torvik, BuildingName::Garage);
  EXPECT_TRUE(bar->elements().empty());
  EXPECT_NE(bar->gift(), nullptr);
  EXPECT_FALSE(bar->giftGiven());
  // A single tick separates building the empty bar from giving its gift; the gift is not given
  // inside GenerateStages itself.
  Run(engine::kTickSeconds);
  EXPECT_TRUE(bar->giftGiven());
  EXPECT_EQ(fill(), 1.0f);
}

TEST_F(ActivityProgressBarTest, ABarBuiltHiddenLaysItselfOutWhenShown) {
  StartOwning(true);
  bar->object().SetActive(false);
  bar->GenerateStages(CharactersName::Dunmo, BuildingName::Garage);
  // The stage advances although nothing can be drawn yet. Once the bar is shown and laid out, the
  // fill catches up to the cell at index 1.
  bar->MoveToNextItem();
  EXPECT_EQ(fill(), 0.0f) << "a row that was never laid out has nothing to measure, so nothing is filled";
  Run(0.5);
  EXPECT_TRUE(bar->object().GetInChildren<engine::RowLayout>(true)->enabled()) << "still waiting to be laid out";
  bar->object().SetActive(true);
  Run(0.05);
  EXPECT_NEAR(bar->line()->rect().sizeDelta().x, GiftX() - CellX(0), 0.01f);
  // Guards the division below: if the cells and the gift all sat at one spot, the expected fill
  // would have no meaning.
  EXPECT_GT(GiftX() - CellX(0), 0.0f);
  EXPECT_FALSE(bar->object().GetInChildren<engine::RowLayout>(true)->enabled());
  EXPECT_NEAR(fill(), (CellX(1) - CellX(0)) / (GiftX() - CellX(0)), 1e-4f);
  EXPECT_GT(fill(), 0.0f);
}

}  // namespace
}  // namespace minigames
