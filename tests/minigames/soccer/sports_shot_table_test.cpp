// A shot table short of rows, given in place of the shipped one: the pitch's score item without a
// row for the first shot and the court's panels past the table keep an empty label, the log says
// which row is missing, and nothing fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../routes/route_support.h"
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"
#include "engine/ui/label.h"
#include "minigames/basketball/basketball_game.h"
#include "minigames/soccer/soccer_score_controller.h"

namespace soccer {
namespace {

namespace fs = std::filesystem;

/// Rows for the shots 0 and 2 only: none for the first shot on the pitch, two for ten panels.
constexpr const char* kShortTable = R"({"reward":[{"shot":0,"coins":3},{"shot":2,"coins":4}]})";

/// Links every entry of `from` into `to` but `except`.
void LinkAllBut(const fs::path& from, const fs::path& to, const std::string& except) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    if (entry.path().filename() == except) continue;
    if (entry.is_directory()) {
      fs::create_directory_symlink(entry.path(), to / entry.path().filename());
    } else {
      fs::create_symlink(entry.path(), to / entry.path().filename());
    }
  }
}

class ShortShotTable : public ::testing::Test {
 protected:
  void Open(const std::string& scene, const std::string& who) {
    dir = routes::Fresh("short-shot-table-" + scene);
    const fs::path built = PUDDLEWICK_BUILD_DIR "/assets";
    const fs::path assets = dir / "assets";
    LinkAllBut(built, assets, "data");
    LinkAllBut(built / "data", assets / "data", "minigames");
    LinkAllBut(built / "data" / "minigames", assets / "data" / "minigames", "shot_rewards.json");
    std::ofstream(assets / "data" / "minigames" / "shot_rewards.json") << kShortTable;
    engine::RunOptions o = routes::Options(dir / "save");
    o.assetsDir = assets.string();
    o.scene = scene;
    o.character = who;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
  }
  void Play(double seconds) {
    auto a = p->Wait(seconds);
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    warnings.insert(warnings.end(), a.warnings.begin(), a.warnings.end());
  }
  bool Warned(const std::string& what) const {
    for (const auto& w : warnings)
      if (w.find(what) != std::string::npos) return true;
    return false;
  }
  void TearDown() override {
    if (p) {
      auto last = p->Quit();
      errors.insert(errors.end(), last.errors.begin(), last.errors.end());
    }
    for (const auto& e : errors) ADD_FAILURE() << e;
    fs::remove_all(dir);
  }

  std::unique_ptr<engine::Playtest> p;
  fs::path dir;
  std::vector<std::string> errors, warnings;
};

TEST_F(ShortShotTable, ThePitchsScoreItemWithoutARowForTheFirstShotShowsNoAmount) {
  Open("Soccer", "Torvik");
  Play(8.0);
  auto* item = engine::FindObjectOfType<ScoreItemView>();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->object().activeInHierarchy()) << "the item still shows the ball";
  ASSERT_NE(item->parts().coinLabel.get(), nullptr);
  EXPECT_EQ(item->parts().coinLabel->text(), "");
  EXPECT_TRUE(Warned("The shot table has no row for shot 1"));
}

TEST_F(ShortShotTable, TheCourtsPanelsPastTheTableShowNoAmount) {
  Open("Basketball", "Torvik");
  Play(2.5);
  std::vector<std::string> shown;
  for (auto* panel : engine::FindObjectsOfType<basketball::StatePanelView>()) {
    auto* label = panel->object().GetInChildren<engine::Label>();
    ASSERT_NE(label, nullptr);
    shown.push_back(label->text());
  }
  ASSERT_EQ(shown.size(), 10u);
  std::vector<std::string> expected(10, "");
  expected[0] = "3";
  expected[1] = "4";
  std::sort(shown.begin(), shown.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(shown, expected) << "the two rows' amounts, and eight empty labels";
  EXPECT_TRUE(Warned("The shot table has no row for panel 2"));
}

}  // namespace
}  // namespace soccer
