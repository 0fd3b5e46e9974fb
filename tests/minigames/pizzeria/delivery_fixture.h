#pragma once
// Grizzet's pizza ride as the game runs it, opened straight away for a child who owns Grizzet and
// the pizzeria, with a hand on the rider, the camera, the map screen and the chosen route.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "minigames/pizzeria/delivery/camera_movement.h"
#include "minigames/pizzeria/delivery/route.h"
#include "minigames/pizzeria/delivery/runner_delivery.h"
#include "minigames/pizzeria/delivery/start_delivery_view.h"

namespace pizzeria::testing {

class DeliveryTest : public ::testing::Test {
 protected:
  static constexpr int kStartCoins = 50;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("puddlewick-delivery-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    nlohmann::json user;
    user["characters"] = nlohmann::json::array();
    user["characters"].push_back({{"name", 4}, {"clothers", nlohmann::json::array()}, {"carriedPrizes", nlohmann::json::array()}});
    user["coins"] = kStartCoins;
    std::vector<int> slots(15, -1);
    slots[0] = 5;
    slots[1] = 6;
    user["purchasedBuildings"] = {{"buildings", slots}};
    user["gameData"] = {{"gameBuilding", 5}, {"gameCharacter", 4}, {"targetCount", 0}};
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
    o.scene = "Pizza.Runner";
    o.character = "Grizzet";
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
    if (!t) throw std::runtime_error("missing in the ride");
    return *t;
  }
  RunnerDelivery& rider() { return Find<RunnerDelivery>(); }
  CameraMovement& camera() { return Find<CameraMovement>(); }
  StartDeliveryView& map() { return Find<StartDeliveryView>(); }
  /// The route built from the first card, ridden from its start.
  Level& ChooseFirst() {
    Tap("Canvas/Map Screen/First Road");
    return Find<Level>();
  }
  /// Takes the route's obstacles away, for a test of something else than crashing.
  void ClearRoad() {
    for (auto* o : Active().FindObjectsOfType<ObstacleRunner>()) o->object().SetActive(false);
  }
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

}  // namespace pizzeria::testing
