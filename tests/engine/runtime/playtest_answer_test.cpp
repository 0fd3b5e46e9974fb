// The driver's answer says what was logged since the one before: errors and warnings each in their
// own list, once, in the order they came, and in the JSON line a client reads.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/runtime/playtest.h"

namespace engine {
namespace {

// Logs a warning, an error and a second warning in its second tick.
class Grumbler : public Component {
  int ticks = 0;
  void Tick() override {
    if (++ticks != 2) return;
    log::Warning("the kettle is cold");
    log::Error("the kettle is missing");
    log::Warning("the cups are gone");
  }
};

TEST(PlaytestAnswer, CarriesWhatWasLoggedSinceTheLastAnswerOnce) {
  auto dir = std::filesystem::temp_directory_path() / ("puddlewick-answer-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  RunOptions o;
  o.dataDir = dir.string();
  o.assetsDir = PUDDLEWICK_BUILD_DIR "/assets";
  Playtest driver(o, GameDefinition{.firstScene = "Room", .setup = [](Engine& e, const RunOptions&) {
                                      e.RegisterScene("Room", [](Scene& s) { s.Create("Grumbler").Add<Grumbler>(); });
                                    }});
  ASSERT_TRUE(driver.ok()) << driver.error();
  auto answer = driver.Wait(0.5);
  EXPECT_EQ(answer.warnings, (std::vector<std::string>{"the kettle is cold", "the cups are gone"}));
  EXPECT_EQ(answer.errors, (std::vector<std::string>{"the kettle is missing"}));
  auto line = nlohmann::json::parse(answer.ToJson());
  EXPECT_EQ(line["warnings"], nlohmann::json({"the kettle is cold", "the cups are gone"}));
  EXPECT_EQ(line["errors"], nlohmann::json({"the kettle is missing"}));

  auto next = driver.Wait(0.5);
  EXPECT_TRUE(next.warnings.empty());
  EXPECT_TRUE(next.errors.empty());
  EXPECT_EQ(nlohmann::json::parse(next.ToJson())["warnings"], nlohmann::json::array());
  driver.Quit();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
