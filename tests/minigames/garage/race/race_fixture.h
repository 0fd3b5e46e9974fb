#pragma once
// The race as the game runs it, started straight away for a child who owns Dabbit and the garage,
// with a hand on its cars, drivers, buttons and camera.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/garage/race/car.h"
#include "minigames/garage/race/race_camera_controller.h"
#include "minigames/garage/race/race_car_control.h"
#include "minigames/garage/race/race_cars_ai_manager.h"
#include "minigames/garage/race/race_cars_manager.h"
#include "minigames/garage/race/race_control_ui.h"
#include "minigames/garage/race/track_path.h"

namespace garage::testing {

class RaceTest : public ::testing::Test {
 protected:
  static constexpr int kStartCoins = 100;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("puddlewick-race-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    nlohmann::json user;
    user["characters"] = nlohmann::json::array();
    user["characters"].push_back({{"name", 7}, {"clothers", nlohmann::json::array()}, {"carriedPrizes", nlohmann::json::array()}});
    user["coins"] = kStartCoins;
    std::vector<int> slots(15, -1);
    slots[0] = 11;
    slots[1] = 8;
    user["purchasedBuildings"] = {{"buildings", slots}};
    user["gameData"] = {{"gameBuilding", 11}, {"gameCharacter", 7}, {"targetCount", 0}};
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", user.dump());
      prefs.Save();
    }
    engine::RunOptions o;
    o.dataDir = dir.string();
    o.assetsDir = PUDDLEWICK_BUILD_DIR "/assets";
    o.seed = 3;
    o.now = engine::DateTime::Parse("2027-01-31T09:00:00+01:00");
    o.scene = "DabbitRace";
    play = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(play->ok()) << play->error();
    Wait(0.05);
  }

  void TearDown() override {
    if (play) Wait(0.0);
    play.reset();
    std::filesystem::remove_all(dir);
    for (const auto& e : errors) ADD_FAILURE() << e;
  }

  void Wait(double seconds) { Note(play->Wait(seconds)); }
  void Tap(const char* target) {
    Note(play->Targets());
    const engine::PlaytestTarget* t = play->FindTarget(target);
    ASSERT_TRUE(t) << target;
    Note(play->Tap(t->x, t->y));
  }
  void Note(const engine::PlaytestAnswer& a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    for (const auto& e : a.events) {
      auto j = nlohmann::json::parse(e);
      std::string line = j.value("name", "") + " " + j.value("parameter", "");
      if (j.contains("value") && j["value"].is_string()) line += " " + j["value"].get<std::string>();
      events.push_back(line);
    }
    scene = a.scene;
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(events.begin(), events.end(), line)); }

  engine::Scene& Active() { return play->game().engine().activeScene(); }
  template <class T>
  T& Find() {
    T* t = Active().FindObjectOfType<T>(true);
    if (!t) throw std::runtime_error("missing in the race");
    return *t;
  }
  RaceCarsManager& manager() { return Find<RaceCarsManager>(); }
  RaceCarControl& control() { return Find<RaceCarControl>(); }
  RaceControlUI& ui() { return Find<RaceControlUI>(); }
  TrackPath& track() { return Find<TrackPath>(); }
  DabbitRace::Car& player() { return *control().PlayerCar(); }
  std::vector<DabbitRace::Car*> cars() { return Active().FindObjectsOfType<DabbitRace::Car>(true); }
  int coins() { return ui().coinFrame()->Coins(); }
  /// Waits, in steps, until `done` holds or `limit` seconds have gone.
  template <class F>
  bool WaitFor(F done, double limit, double step = 0.1) {
    for (double t = 0; t < limit; t += step) {
      if (done()) return true;
      Wait(step);
    }
    return done();
  }

  std::filesystem::path dir;
  std::unique_ptr<engine::Playtest> play;
  std::vector<std::string> errors;
  std::vector<std::string> events;
  std::string scene;
};

}  // namespace garage::testing
