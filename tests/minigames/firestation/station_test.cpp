// The station's own pieces on a small scene: the trophy shelf and its saved trophies, the
// trophy catalogue's file, a coin bubble, the party's photo and the animation-event steering.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../framework/mini_game_fixture.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/bubbles/bubble.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/hall/firestation_scene.h"
#include "minigames/firestation/party/final_scene.h"
#include "minigames/firestation/shelf/shelf_controller.h"
#include "minigames/firestation/trophy.h"
#include "minigames/framework/animation/animation_controller.h"

namespace firestation {
namespace {

using foundation::TrophyData;

// The shelf tests share one route: write trophies through save(), build a shelf with MakeShelf,
// which loads them, then compare FilledSlots with what should stand there. The save has to be
// written first, because the shelf reads it as it comes alive.
class StationTest : public minigames::testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    engine->AddSystem<engine::AnimationSystem>(std::string(PUDDLEWICK_BUILD_DIR) + "/assets/rigs");
    Start();
    catalogue.trophies = {{.ID = 1, .trophy = TrophyPicture("firestation/fs_trophy_cup")},
                          {.ID = 2, .trophy = TrophyPicture("firestation/fs_trophy_star")}};
    // Bound before any test body runs, so only trophy ids 1 and 2 are known to the shelves made
    // later; any other id counts as unknown.
    engine->activeScene().container().BindInstance(catalogue);
  }

  foundation::SaveSystem& save() { return engine->appContext().Resolve<foundation::SaveSystem>(); }

  /// A shelf of one board with `slots` slots (ids 1 up), holding what the save holds.
  ShelfController& MakeShelf(int slots) {
    engine::Scene& s = engine->activeScene();
    engine::Object& root = s.Create("Shelf");
    // The root stays inactive until slots, board and controller are all attached, then goes live
    // in one step, so nothing starts on a half-built shelf. The short run afterwards gives it time
    // to fill.
    root.SetActive(false);
    std::vector<engine::Ref<TrophySlot>> list;
    for (int i = 0; i < slots; ++i) list.emplace_back(root.CreateChild("Slot").Add<TrophySlot>(TrophySlot::Settings{.Id = i + 1}));
    auto& board = root.Add<Shelf>(Shelf::Settings{.trophySlots = std::move(list)});
    auto& shelf = root.Add<ShelfController>(ShelfController::Settings{.shelfs = {board}});
    root.SetActive(true);
    Run(0.05);
    return shelf;
  }

  // Gathers ids into a set, so tests compare which slots are taken without depending on the order
  // of the slots.
  std::set<int> FilledSlots(const ShelfController& shelf) const {
    std::set<int> out;
    for (const auto& slot : shelf.slots()) {
      if (slot->Trophy()) out.insert(slot->Id);
    }
    return out;
  }

  TrophyCatalogue catalogue;
};

TEST_F(StationTest, SavedTrophiesStandInTheirSlotsAndEntriesNamingNoSlotOrTrophyAreLeftOut) {
  // Each entry is slot first, trophy second. With four slots and trophies 1 and 2, {9, 1} names no
  // slot and {3, 7} no trophy, which leaves slots 2 and 4.
  save().GetFirestationTrophys() = {TrophyData{2, 1}, TrophyData{9, 1}, TrophyData{3, 7}, TrophyData{4, 2}};
  ShelfController& shelf = MakeShelf(4);
  EXPECT_EQ(FilledSlots(shelf), (std::set<int>{2, 4}));
  EXPECT_EQ(save().GetFirestationTrophys().size(), 4u) << "loading changes nothing saved";
}

TEST_F(StationTest, ABroughtTrophyGoesToAFreeSlotAtRandomAndIsAddedToTheSave) {
  save().GetFirestationTrophys() = {TrophyData{1, 2}};
  ShelfController& shelf = MakeShelf(4);
  std::set<int> chosen;
  // Slot 1 is taken, so three rounds must use up slots 2, 3 and 4, and the save grows to 2, 3,
  // then 4 entries. Comparing the chosen slots as a set proves each was used once while leaving
  // the random order open.
  for (int round = 0; round < 3; ++round) {
    shelf.CreateTrophy(1);
    const auto& saved = save().GetFirestationTrophys();
    ASSERT_EQ(saved.size(), static_cast<size_t>(2 + round));
    EXPECT_EQ(saved.back().trophyId, 1);
    EXPECT_NE(saved.back().pointId, 1) << "an occupied slot is never chosen";
    chosen.insert(saved.back().pointId);
  }
  EXPECT_EQ(chosen, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(FilledSlots(shelf), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(StationTest, AFullShelfOrATrophyNotInTheCatalogueAddsNothing) {
  struct Case {
    const char* what;
    std::vector<TrophyData> saved;
    int brought;
  };
  // Each case has one obstacle only: trophy 1 is known but both slots are taken, while 42 meets
  // two free slots but is in no catalogue.
  for (const Case& c : {Case{"full shelf", {TrophyData{1, 1}, TrophyData{2, 2}}, 1}, Case{"unknown trophy", {}, 42}}) {
    save().GetFirestationTrophys() = c.saved;
    ShelfController& shelf = MakeShelf(2);
    shelf.CreateTrophy(c.brought);
    EXPECT_EQ(save().GetFirestationTrophys().size(), c.saved.size()) << c.what;
    shelf.object().Destroy();
    Run(0.05);
  }
}

TEST_F(StationTest, TheCatalogueFileKeepsEveryTrophyWithAnIdAndAPictureAndLeavesOutTheRest) {
  std::filesystem::path file = folder.path() / "trophies.json";
  // The unnamed stream closes at the end of this statement, so the whole text is on disk before
  // Load reads it. Of the four entries, one has a word for its ID and one has no ID, so 3 and 5
  // remain.
  std::ofstream(file) << R"({"trophies": [{"ID": 3, "sprite": "firestation/fs_trophy_cup"}, {"ID": "four", "sprite": "x"},
                                           {"sprite": "firestation/fs_trophy_star"}, {"ID": 5, "sprite": "firestation/fs_trophy_bell"}]})";
  TrophyCatalogue loaded = TrophyInstaller::Load(file.string());
  ASSERT_EQ(loaded.trophies.size(), 2u);
  EXPECT_NE(loaded.Find(3), nullptr);
  EXPECT_NE(loaded.Find(5), nullptr);
  EXPECT_EQ(loaded.Find(4), nullptr);
}

TEST_F(StationTest, TheGameCatalogueHasEveryTrophyTheChoiceOffers) {
  TrophyCatalogue game = TrophyInstaller::Load();
  // These ids are written out by hand, so a trophy newly offered must be added here to be covered.
  for (int offered : {1, 2, 3}) EXPECT_NE(game.Find(offered), nullptr) << offered;
}

TEST_F(StationTest, APoppedBubblePaysItsCoinsOnceHoweverOftenItIsPressed) {
  engine::Object& o = engine->activeScene().Create("Bubble");
  auto& picture = o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "firestation/fs_bubble_coins_1"});
  auto& bubble = o.Add<Bubble>(Bubble::Settings{
      .spriteRenderer = picture, .coin = [](engine::Object& c) { c.Add<engine::SpriteRenderer>(); }, .speed = 0.0f});
  bubble.Init(BonusCoin{.coin = 3, .coinSprite = "firestation/fs_bubble_coins_3"}, *coinFrame, 200);
  int collected = 0;
  // Summing gives 3 whether the coins are reported together or one by one; a second payment would
  // make it 6.
  bubble.Collect.Add([&](int n) { collected += n; });
  int before = coinFrame->Coins();
  bubble.Blob();
  Run(0.3);
  // This second press comes 0.3 seconds after the first. The longer run that follows leaves time
  // for late coins to reach the counter before the totals are compared.
  bubble.Blob();
  Run(3.0);
  EXPECT_EQ(collected, 3);
  EXPECT_EQ(coinFrame->Coins() - before, 3) << "three single coins, each counted once";
}

TEST_F(StationTest, APhotoTakenBeforeTheHostHandsTheTrophyOverStillBringsTheChosenTrophyHome) {
  engine::Object& o = engine->activeScene().Create("Party");
  auto& party = o.Add<FinalScene>();
  // No trophy has the id -1, so reading 2 later proves the event fired. The handler keeps only the
  // last id and does not count the two calls.
  int brought = -1;
  party.GetTrophy.Add([&](int id) { brought = id; });
  party.SetTrophy(2);
  party.HandleTakePicture();
  party.HandleTakePicture();
  EXPECT_EQ(brought, 2);
}

TEST_F(StationTest, AClipFreezesStopsOrHidesWhatItAnimatesAndSaysWhen) {
  struct Case {
    const char* call;
    bool dontFreeze;
    const char* name;
    float speed;
    bool animating;
    bool shown;
    int told;
  };
  // Freeze sets the speed to 0 but leaves the animator enabled, and dontFreeze keeps the speed at
  // 1. The two Stopper cases differ only in the object's name: "PlayButton" goes on animating.
  // DeActivator also hides the object. Every call reports completion once, even where it changes
  // nothing.
  for (const Case& c : {Case{"Freeze", false, "Ladder", 0.0f, true, true, 1}, Case{"Freeze", true, "Ladder", 1.0f, true, true, 1},
                        Case{"Stopper", false, "Ladder", 1.0f, false, true, 1}, Case{"Stopper", false, "PlayButton", 1.0f, true, true, 1},
                        Case{"DeActivator", false, "Ladder", 1.0f, false, false, 1}}) {
    engine::Object& o = engine->activeScene().Create(c.name);
    auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "firefighter"});
    auto& steer = o.Add<minigames::AnimationController>(minigames::AnimationController::Settings{.dontFreeze = c.dontFreeze});
    int told = 0;
    steer.onComplete.Add([&] { ++told; });
    if (std::string(c.call) == "Freeze") steer.Freeze();
    if (std::string(c.call) == "Stopper") steer.Stopper();
    if (std::string(c.call) == "DeActivator") steer.DeActivator();
    EXPECT_EQ(animator.speed(), c.speed) << c.call << " " << c.name;
    EXPECT_EQ(animator.enabled(), c.animating) << c.call << " " << c.name;
    EXPECT_EQ(o.activeSelf(), c.shown) << c.call;
    EXPECT_EQ(told, c.told) << c.call;
    // Called in every case, but the speed is checked again only where Freeze had really brought it
    // to 0.
    steer.UnFreeze();
    if (!c.dontFreeze && std::string(c.call) == "Freeze") {
      EXPECT_EQ(animator.speed(), 1.0f) << "unfrozen";
    }
    o.Destroy();
  }
}

}  // namespace
}  // namespace firestation
