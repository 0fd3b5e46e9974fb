#pragma once
// The car game as the game runs it, started straight in the run for one friend, with a hand on
// its controller, its car and its records. Errors the test does not expect fail it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include <unistd.h>

#include "app/game.h"
#include "characters/views/character_blueprint.h"
#include "engine/physics/collider.h"
#include "engine/ui/popup.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "minigames/car_race/car/car_controller.h"
#include "minigames/car_race/game_controller.h"
#include "minigames/car_race/records/records.h"

namespace car_race::testing {

class CarRaceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (play) Note(play->Quit());
    play.reset();
    std::filesystem::remove_all(dir);
    if (!mirror.empty()) std::filesystem::remove_all(mirror);
    for (const auto& e : errors) {
      bool known = false;
      for (const auto& k : expected) known = known || e.find(k) != std::string::npos;
      if (!known) ADD_FAILURE() << e;
    }
  }

  /// A fresh folder with these stored keys, and the run started for `character`.
  void Start(const std::string& character, const std::vector<std::pair<std::string, int>>& ints = {},
             const std::vector<std::pair<std::string, std::string>>& texts = {}, glm::ivec2 window = {1280, 720}) {
    dir = std::filesystem::temp_directory_path() / ("puddlewick-car-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
      engine::PreferenceStore prefs(dir);
      for (const auto& [k, v] : ints) prefs.SetInt(k, v);
      for (const auto& [k, v] : texts) prefs.SetString(k, v);
      prefs.Save();
    }
    engine::RunOptions o;
    o.dataDir = dir.string();
    o.assetsDir = assetsDir;
    o.seed = 3;
    o.now = engine::DateTime::Parse("2027-01-31T09:00:00+01:00");
    o.scene = startScene;
    o.width = window.x;
    o.height = window.y;
    o.character = character;
    play = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(play->ok()) << play->error();
    Wait(0.5);
  }

  /// The game's files as they are but for one, which is missing: a tree of links to the real ones.
  void HideAsset(const std::string& relative) {
    namespace fs = std::filesystem;
    mirror = fs::temp_directory_path() / ("puddlewick-car-assets-" + std::to_string(::getpid()));
    fs::remove_all(mirror);
    fs::path from = PUDDLEWICK_BUILD_DIR "/assets";
    fs::path to = mirror;
    fs::create_directories(to);
    const fs::path hidden(relative);
    for (auto part = hidden.begin(); part != hidden.end(); ++part) {
      const bool last = std::next(part) == hidden.end();
      for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() == *part) continue;
        fs::create_symlink(entry.path(), to / entry.path().filename());
      }
      if (last) break;
      from /= *part;
      to /= *part;
      fs::create_directories(to);
    }
    assetsDir = mirror.string();
  }

  void Wait(double seconds) { Note(play->Wait(seconds)); }
  void Note(const engine::PlaytestAnswer& a) {
    scene = a.scene;
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    events.insert(events.end(), a.events.begin(), a.events.end());
  }
  bool Logged(const std::string& what) const {
    for (const auto& e : events)
      if (e.find(what) != std::string::npos) return true;
    return false;
  }

  engine::Scene& Scene() { return play->game().engine().activeScene(); }
  GameController& Controller() { return *Scene().FindObjectOfType<GameController>(true); }
  CarController& Car() { return *Controller().carController(); }

  std::unique_ptr<engine::Playtest> play;
  std::filesystem::path dir;
  /// The scene a run starts in.
  std::string startScene = "CarRace";
  /// The scene the last answer was given in.
  std::string scene;
  std::string assetsDir = PUDDLEWICK_BUILD_DIR "/assets";
  std::filesystem::path mirror;
  std::vector<std::string> errors;
  std::vector<std::string> events;
  std::vector<std::string> expected;
  int runs = 0;
};

}  // namespace car_race::testing
