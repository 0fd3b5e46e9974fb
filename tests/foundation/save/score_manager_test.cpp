/*
 * Checks how score targets climb, how a reached target is saved, and what a building and friend
 * without a ladder get. Start() puts a save system and a score manager on one object, and the
 * tests pass the manager a small table from Ladder() or the shipped one. GetNextScore() reads the
 * target from the table and the last score in the save system; MoveToNextScore() stores that
 * target as reached, which raises the next.
 */
#include "foundation/save/score_manager.h"

#include <gtest/gtest.h>

#include "engine/render/asset_store.h"
#include "foundation/save/record_text.h"
#include "foundation/save/save_system.h"
#include "records_fixture.h"

namespace foundation {
namespace {

class ScoreTargets : public testing::RecordsTest {
 protected:
  // The manager is given just the table, so the save system is bound in the application context
  // before the manager is added. Destroying the returned manager's object removes both, and "save"
  // is then stale until the next Start().
  ScoreManager& Start(BuildingsScore table) {
    auto& object = engine.persistentScene().Create("Services");
    save = &object.Add<SaveSystem>();
    engine.appContext().BindInstance(*save);
    return object.Add<ScoreManager>(std::move(table));
  }
  // The step comes before the top here, but CharacterScore takes the top first, so the last two
  // numbers change places.
  static BuildingsScore Ladder(int startingScore, int step, int maxScore) {
    CharacterScore ladder{CharactersName::Jelvy, "ui/icon_coin", "Score", "goals", startingScore, maxScore, step, "goal"};
    return BuildingsScore{{BuildingScore{BuildingName::Soccer, {ladder}}}};
  }
  SaveSystem* save = nullptr;
};

TEST_F(ScoreTargets, TargetsClimbByTheStepUpToTheTop) {
  struct Case {
    int startingScore, step, maxScore, lastReached;
    std::vector<int> targets;  // the target now, then after each reached one
  };
  // The expected targets equal the last score plus the step, raised to the start and capped at the
  // top, with 0 as the last score when none is stored. From 12 with step 5 that gives 17, then 22;
  // from 28 it gives 33, cut to 30.
  for (const Case& c : {
           Case{10, 5, 30, -1, {10, 15, 20, 25, 30, 30}},
           Case{3, 5, 30, -1, {5, 10}},    // a start below the step begins at the step
           Case{10, 5, 30, 28, {30, 30}},  // never above the top
           Case{10, 5, 30, 12, {17, 22}},
           Case{10, 5, 8, -1, {8, 8}},
       }) {
    prefs.DeleteAll();
    ScoreManager& scores = Start(Ladder(c.startingScore, c.step, c.maxScore));
    if (c.lastReached >= 0) save->scoreData.SetLastRequiredScore(BuildingName::Soccer, CharactersName::Jelvy, c.lastReached);
    std::vector<int> targets;
    for (size_t i = 0; i < c.targets.size(); ++i) {
      targets.push_back(scores.GetNextScore(BuildingName::Soccer, CharactersName::Jelvy));
      scores.MoveToNextScore(BuildingName::Soccer, CharactersName::Jelvy);
    }
    EXPECT_EQ(targets, c.targets) << c.startingScore << "/" << c.step << "/" << c.maxScore << " from " << c.lastReached;
    scores.object().DestroyImmediate();
  }
}

TEST_F(ScoreTargets, ReachedTargetsAreSavedAtOnce) {
  ScoreManager& scores = Start(Ladder(10, 5, 30));
  scores.MoveToNextScore(BuildingName::Soccer, CharactersName::Jelvy);
  EXPECT_EQ(engine::PreferenceStore(dir.path()).GetString("ScoreSaver"),
            R"({"buildingScoresDatas":[{"building":9,"characterScoreDatas":[{"name":3,"lastRequierdScore":10}]}]})");
  EXPECT_EQ(scores.GetCharacterScoreDiscription(BuildingName::Soccer, CharactersName::Jelvy), "Score 15 goals");
  EXPECT_EQ(scores.GetCharacterScoreIcon(BuildingName::Soccer, CharactersName::Jelvy), "ui/icon_coin");
  EXPECT_TRUE(scores.IsScoreRequired(BuildingName::Soccer, CharactersName::Jelvy));
}

TEST_F(ScoreTargets, PairsWithoutALadderHaveNoTarget) {
  BuildingsScore table = Ladder(10, 5, 30);
  // Only the building's first row counts.
  table.buildingScores.push_back(
      BuildingScore{BuildingName::Soccer, {CharacterScore{CharactersName::Torvik, "", "", "", 1, 9, 1, ""}}});
  ScoreManager& scores = Start(table);

  EXPECT_FALSE(scores.IsScoreRequired(BuildingName::Soccer, CharactersName::Torvik));
  EXPECT_FALSE(scores.IsScoreRequired(BuildingName::Farm, CharactersName::Jelvy));
  EXPECT_EQ(scores.GetCharacterScoreIcon(BuildingName::Farm, CharactersName::Jelvy), std::nullopt);
  EXPECT_EQ(scores.GetCharacterScoreDiscription(BuildingName::Farm, CharactersName::Jelvy), std::nullopt);
  EXPECT_EQ(scores.GetNextScore(BuildingName::Farm, CharactersName::Jelvy), 0);
  // One error after several lookups: asking for the icon, the text or whether a score is required
  // stays silent, and GetNextScore() is the call that logs.
  EXPECT_EQ(engine::log::TakeErrors(),
            std::vector<std::string>{"No score data found for building Farm and character Jelvy"});

  scores.MoveToNextScore(BuildingName::Farm, CharactersName::Jelvy);
  engine::log::TakeErrors();
  // Moving on without a ladder still saves a row for the pair, with the target of 0 as its last
  // score.
  EXPECT_EQ(ToText(save->scoreData), R"({"buildingScoresDatas":[{"building":7,"characterScoreDatas":[{"name":3,"lastRequierdScore":0}]}]})");
  EXPECT_EQ(engine::PreferenceStore(dir.path()).GetString("ScoreSaver"), ToText(save->scoreData));
}

TEST_F(ScoreTargets, TheShippedLaddersRead) {
  engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(PUDDLEWICK_BUILD_DIR "/assets"));
  BuildingsScore table = BuildingsScore::Load();
  EXPECT_FALSE(table.buildingScores.empty());
  ScoreManager& scores = Start(table);
  EXPECT_EQ(scores.GetCharacterScoreDiscription(BuildingName::Pizza, CharactersName::Tibbet), "Bake 3 pizzas");
  // A target of one takes the singular.
  EXPECT_EQ(scores.GetCharacterScoreDiscription(BuildingName::ArtSchool, CharactersName::Lunabel), "Paint 1 picture");

  EXPECT_TRUE(BuildingsScore::Load("data/score/none.json").buildingScores.empty());
  EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
  // Takes the shipped assets away again, so that later tests do not depend on them.
  engine::AssetStore::SetDefault(nullptr);
}

}  // namespace
}  // namespace foundation
