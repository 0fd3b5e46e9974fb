// The playground on broken scene data: no rope game to pick, a friend with no playground view or
// a view that cannot jump, and a bubble list left empty in the designer file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../../engine/storage/temp_folder.h"
#include "characters/views/blueprint_spawner.h"
#include "characters/views/friend_view.h"
#include "characters/views/skins_manager.h"
#include "foundation/save/save_system.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/game_view.h"
#include "minigames/playground/displays.h"
#include "minigames/playground/jumping_character.h"
#include "minigames/playground/playground.h"
#include "minigames/playground/rope_jump.h"
#include "minigames/playground/rope_variants.h"
#include "playground_fixture.h"

namespace playground {
namespace {

using foundation::BuildingName;
using foundation::CharactersName;

/// The built assets with the playground's designer file replaced by `text`: every other file is
/// the built one, seen through links.
class AssetsWithPlaygroundData {
 public:
  // Only the folders on the way to playground.json are made for real; their other contents are
  // links to the built assets. This needs three passes, one for each level, and each pass leaves
  // out the one name that is replaced by a real folder or file.
  explicit AssetsWithPlaygroundData(const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path built = PUDDLEWICK_BUILD_DIR "/assets";
    const fs::path data = root() / "data", games = data / "minigames";
    // Makes data and minigames in one call, before the loops put links into them.
    fs::create_directories(games);
    for (const auto& e : fs::directory_iterator(built))
      if (e.path().filename() != "data") fs::create_directory_symlink(e.path(), root() / e.path().filename());
    for (const auto& e : fs::directory_iterator(built / "data"))
      if (e.path().filename() != "minigames") fs::create_directory_symlink(e.path(), data / e.path().filename());
    // playground.json must not be linked, or the write below would go through the link and change
    // the built file.
    for (const auto& e : fs::directory_iterator(built / "data" / "minigames"))
      if (e.path().filename() != "playground.json") fs::create_symlink(e.path(), games / e.path().filename());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the constructor returns.
    std::ofstream(games / "playground.json") << text;
  }
  std::filesystem::path root() const { return folder.path() / "assets"; }

 private:
  engine::testing::TempFolder folder;
};

/// Hands the scene its own spawner in place of the run's.
class OwnSpawner : public engine::Installer {
 public:
  explicit OwnSpawner(characters::BlueprintSpawner& spawner) : spawner(spawner) {}
  // Binds the spawner by reference, so the scene resolves this object and not a copy of it.
  void InstallBindings(engine::Container& container) override { container.BindInstance(*spawner); }

 private:
  engine::Ref<characters::BlueprintSpawner> spawner;
};

class PlaygroundBadInput : public testing::PlaygroundTest {
 public:
  /// The playground as the game builds it, then changed by `alter` before it starts.
  void BuildWith(std::function<void(engine::Scene&)> alter) {
    // The scene builder is kept and run later, when the scene is opened, so alter is captured by
    // value. It runs after BuildPlayground, since it changes objects which that call creates.
    engine->RegisterScene(kPlaygroundScene, [alter](engine::Scene& s) {
      BuildPlayground(s);
      alter(s);
    });
  }
  /// The playground whose spawner knows only these views.
  void BuildWithViews(std::vector<characters::BlueprintSpawner::CharacterContext> views) {
    BuildWith([views](engine::Scene& s) {
      engine::Object& o = s.Create("Own Spawner");
      // The spawner is added first because the installer on the same object needs a reference to
      // it.
      auto& spawner = o.Add<characters::BlueprintSpawner>(characters::BlueprintSpawner::Settings{.blueprints = views});
      o.Add<OwnSpawner>(spawner);
    });
  }

  // Turns a point on the logical screen into window pixels, then feeds a press and a release at
  // the same spot. The single tick afterwards lets the game handle both.
  void TapAt(glm::vec2 logical) {
    glm::vec2 at = input->screen().ScreenToWindow(logical);
    input->Feed(0, engine::PointerPhase::Down, at);
    input->Feed(0, engine::PointerPhase::Up, at);
    Run(engine::kTickSeconds);
  }
  void Tap(const engine::Button& b) {
    // Corners 0 and 2 lie opposite each other, so half their sum is the middle of the button.
    auto c = b.rect().WorldCorners();
    TapAt(glm::vec2(c[0] + c[2]) * 0.5f);
  }
  // A missing object, one without a CanvasGroup and one at alpha 0.5 or below all count as not
  // shown.
  bool Shown(const char* name) {
    engine::Object* o = engine->activeScene().FindByName(name);
    auto* group = o ? o->Get<engine::CanvasGroup>() : nullptr;
    return group && group->alpha() > 0.5f;
  }

  // Kept in the fixture because the asset store reads from its temporary folder, which must last
  // as long as the store is in use.
  std::optional<AssetsWithPlaygroundData> data;
};

TEST_F(PlaygroundBadInput, WithNoGameToPlayOnlyTheHomeButtonLeaves) {
  struct Case {
    const char* what;
    std::function<void(PlaygroundBadInput&)> build;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"no rope game",
       [](PlaygroundBadInput& t) {
         t.BuildWith([](engine::Scene& s) {
           // All three friends' ropes go while the scene is still being built, so none is there
           // when the game looks for one.
           for (const char* rope : {"Rope Tibbet", "Rope Grizzet", "Rope Fennaby"}) s.FindByName(rope)->DestroyImmediate();
         });
       },
       "the playground has no rope game for Tibbet"},
      {"no playground view", [](PlaygroundBadInput& t) { t.BuildWithViews({}); }, "Character for blueprint wasnt found (Tibbet, Playground)"},
      {"a view that cannot jump",
       [](PlaygroundBadInput& t) {
         // The view is found by building and name, but it is a plain FriendView with nothing on it
         // that jumps. This gets past the lookup that fails in the case above.
         t.BuildWithViews({{.buildingName = BuildingName::Playground,
                            .name = CharactersName::Tibbet,
                            .blueprint = characters::FriendView(BuildingName::Playground, CharactersName::Tibbet)}});
       },
       "the playground's view of Tibbet has no jumper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework calls SetUp once for a whole test, so each case closes the running engine and
    // opens a fresh one. The scene is then registered by build before Start opens it.
    TearDown();
    SetUp();
    c.build(*this);
    Start(CharactersName::Tibbet);
    // Takes the errors out of the log, so the expected one is judged here. Exactly one is allowed:
    // the cause is named once, with no trail of later failures.
    auto errors = engine::log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();

    // Long past the countdown and a few turns: nothing moves and nothing counts.
    Run(6.0);
    EXPECT_FALSE(Shown("Countdown"));
    EXPECT_FALSE(Shown("Jump Panel"));
    EXPECT_FALSE(Shown("Start Panel"));
    // Inactive animators are searched too, so a rope that is merely hidden is also checked for
    // swinging.
    for (auto* rope : engine::FindObjectsOfType<engine::Animator>(true)) {
      if (rope->object().name() == "Rope") {
        EXPECT_FALSE(rope->GetBool("Swing")) << "the rope stays still";
      }
    }
    EXPECT_EQ(The<PointsController>().Points(), 0);
    engine::Object* banner = engine->activeScene().FindByName("AchievementsBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->activeInHierarchy()) << "no target is announced for a game that never began";
    auto lines = EventLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("playground_flows"); }), 0)
        << ::testing::PrintToString(lines);

    auto& view = The<minigames::GameView>();
    ASSERT_NE(view.home(), nullptr);
    Tap(*view.home());
    // Gives the exit popup time to open before its button is pressed.
    Run(0.6);
    ASSERT_NE(view.exitPopup()->exitGame(), nullptr);
    Tap(*view.exitPopup()->exitGame());
    Run(2.0);
    EXPECT_EQ(engine->activeScene().name(), "TownScene");
    // The lines are read again because leaving the game logs a new event after the first reading.
    lines = EventLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "game_incomplete Playground Tibbet"), lines.end()) << ::testing::PrintToString(lines);
  }
}

TEST_F(PlaygroundBadInput, AnEmptyBubbleListFloatsNoBubbleAndSaysSoOnce) {
  // Only the coins list is empty; the rope, the delay and the swing keep usable values, so the
  // rest of the game can start.
  data.emplace(R"({"rope": {"jumpForce": 2.9, "lives": 3, "startGameSpeed": 1.0, "maxGameSpeed": 1.8,
                                            "increasingSpeedMultiplier": 0.02},
                                   "bubbles": {"generateRewardsDelay": 2.25, "coins": []},
                                   "swing": {"levelTime": 60, "healthCount": 3}})");
  // The order matters: the engine from the first SetUp is closed, the store is swapped, and only
  // then does SetUp build a new engine on the changed assets.
  TearDown();
  store = std::make_shared<engine::AssetStore>(data->root());
  SetUp();
  std::vector<std::string> said;
  // Added before Start, so a message given while the scene loads is caught too.
  int sink = engine::log::AddSink([&said](engine::LogLevel, std::string_view line) {
    if (line.find("bubble") != std::string_view::npos) said.emplace_back(line);
  });
  Start(CharactersName::Fennaby);
  auto* rope = engine::FindObjectsOfType<RopeJumpWithRewardsController>().front();
  // The rope starts after the countdown: no bubble is on its way.
  Run(3.1);
  ASSERT_TRUE(rope->gameIsStarted());
  EXPECT_FALSE(rope->rewardPending());
  // Asked for one outright, and for one after the wait: still none.
  rope->GetRandomReward();
  rope->GenerateRandomReward();
  EXPECT_FALSE(rope->rewardPending());
  // Longer than the 2.25 s delay in the data, so a bubble that had been put on a wait would have
  // appeared by now.
  Run(2.5);
  EXPECT_FALSE(The<RewardObject>().object().activeSelf()) << "no bubble";
  // The sink writes into said by reference, so it is removed before that local vector goes away.
  engine::log::RemoveSink(sink);
  // A bubble was wanted at the start and asked for twice more, yet the message may appear only
  // once.
  EXPECT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
}

}  // namespace
}  // namespace playground
