// A game that asks to end stops after that tick and saves as closing the window does.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/game_app.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"

namespace engine {
namespace {

// Asks to quit in its third tick; its pause writes a value, as the game's saving does.
class Leaver : public Component {
 public:
  int ticks = 0;

 private:
  void Tick() override {
    if (++ticks == 3) Engine::Current().RequestQuit();
  }
  void OnPause(bool paused) override {
    if (paused) Prefs::SetInt("saved_at_tick", ticks);
  }
};

GameDefinition LeavingGame() {
  return GameDefinition{.firstScene = "Room", .setup = [](Engine& e, const RunOptions&) {
                          e.RegisterScene("Room", [](Scene& s) { s.Create("Leaver").Add<Leaver>(); });
                        }};
}

RunOptions Headless(const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  RunOptions o;
  o.dataDir = dir.string();
  o.assetsDir = PUDDLEWICK_BUILD_DIR "/assets";
  o.headless = true;
  return o;
}

TEST(Quit, TheGameStopsAfterTheTickThatAskedAndSavesAsClosingDoes) {
  auto dir = std::filesystem::temp_directory_path() / ("puddlewick-quit-" + std::to_string(::getpid()));
  {
    GameApp app(Headless(dir), LeavingGame());
    ASSERT_TRUE(app.ok()) << app.error();
    app.Step(10);
    EXPECT_TRUE(app.hasQuit());
    EXPECT_EQ(app.engine().frame(), 3u);
  }
  EXPECT_EQ(PreferenceStore(dir).GetInt("saved_at_tick"), 3);

  Playtest driver(Headless(dir), LeavingGame());
  ASSERT_TRUE(driver.ok()) << driver.error();
  EXPECT_TRUE(driver.Wait(1.0).quit) << "the driver says the game has ended";
  EXPECT_FALSE(driver.Wait(1.0).errors.empty()) << "and takes no more commands";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
