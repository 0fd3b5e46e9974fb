// The needs' and tasks' designer data as shipped: it reads, every friend is tuned, only tiredness
// and the toilet run down while the game is closed, and every picture it names is baked.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../../engine/core/test_support.h"
#include "characters/needs/characters_needs_controller.h"
#include "characters/tasks/tasks_manager.h"
#include "engine/render/asset_store.h"
#include "foundation/catalogues/buildings_repository.h"

namespace characters {
namespace {

using enum foundation::CharacterNeedType;

// Points the default asset store at the assets in the build directory for the length of one test.
// The base set-up runs first and the base tear-down last, so the store is installed and removed
// while the engine test's own environment stands. Resetting it to null keeps this store from
// carrying over into the next test.
struct NeedsData : engine::testing::EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(PUDDLEWICK_BUILD_DIR "/assets"));
  }
  void TearDown() override {
    engine::AssetStore::SetDefault(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(NeedsData, EveryFriendIsTunedAndOnlyTirednessAndTheToiletRunDown) {
  auto settings = CharactersNeedsController::LoadSettings();
  for (CharactersName name : foundation::kFriends) {
    const CharacterNeedsChangeFactors* tuning = settings.characterStatesConfigrations.CharacterChanges(name);
    // ASSERT rather than EXPECT, here and for each factor, because the pointer is dereferenced
    // right after; a missing entry ends the test with the friend's name instead of a crash.
    ASSERT_NE(tuning, nullptr) << foundation::Name(name);
    for (CharacterNeedType need : {Satiation, Energy, Bathroom, Shower}) {
      const NeedChangeFactor* factor = tuning->Factor(need);
      ASSERT_NE(factor, nullptr) << foundation::Name(name) << " " << foundation::Name(need);
      EXPECT_GT(factor->changeMultiplier, 0.0f);
      EXPECT_LT(factor->minimumAllowedValue, factor->maxmumAllowedValue);
    }
  }
  std::set<CharacterNeedType> awayNeeds;
  for (const auto& [need, rate] : settings.baseOutGameTimeNeedsChangeRate) {
    awayNeeds.insert(need);
    EXPECT_LT(rate, 0.0f);
  }
  // Compared as whole sets, so a missing Energy or Bathroom rate fails just as an additional need
  // does.
  EXPECT_EQ(awayNeeds, (std::set{Energy, Bathroom}))
      << "an away rate on another need could be chosen as the empty one and hold the real decay";
  for (CharacterNeedType need : {Energy, Bathroom}) {
    const float* rate = settings.baseInGameTimeNeedsChangeRate.Find(need);
    ASSERT_NE(rate, nullptr);
    EXPECT_LT(*rate, 0.0f);
  }
}

TEST_F(NeedsData, EveryBuildingGameHasABakedTaskPictureAndThingsElsewhereAreDistinct) {
  auto settings = TasksManager::LoadSettings();
  auto buildings = foundation::BuildingsRepository::Load();
  for (const foundation::BuildingInfo& b : buildings.buildList) {
    // A building with no residents needs no task picture, so it is left out of the check.
    if (b.residents.empty()) continue;
    const std::string* icon = settings.defaultTaskIcons.Find(b.name);
    ASSERT_NE(icon, nullptr) << foundation::Name(b.name);
    EXPECT_NE(engine::Assets().FindSprite(*icon), nullptr) << *icon;
  }
  std::set<std::string> seen;
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(settings.globalInteractionsData.globalInteractions.empty());
  for (const GlobalInteraction& g : settings.globalInteractionsData.globalInteractions) {
    EXPECT_TRUE(g.sceneName == BuildingName::ApartmentScene || g.sceneName == BuildingName::TownScene) << g.interactionName;
    EXPECT_NE(engine::Assets().FindSprite(g.icon), nullptr) << g.icon;
    // The key joins need and interaction name, so one name may serve two needs, but a second Joy
    // entry called trampoline_bounce would make the insert report false and fail.
    EXPECT_TRUE(seen.insert(std::string(foundation::Name(g.needToFill)) + "/" + g.interactionName).second)
        << g.interactionName << " twice for one need";
  }
}

}  // namespace
}  // namespace characters
