#pragma once
// A game opened straight in one of its scenes for a child's folder written by the test: the player
// record owning a friend and buildings, a journal of what the driver answered, and a fixture that
// keeps the running game with ways to reach its pieces.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace routes {

/// The player record of a child who owns one friend and the buildings on the street's first
/// places, about to play the first of them with that friend.
inline nlohmann::json PlayerRecord(int character, const std::vector<int>& buildings, int coins) {
  nlohmann::json user;
  user["characters"] = nlohmann::json::array();
  user["characters"].push_back({{"name", character}, {"clothers", nlohmann::json::array()}, {"carriedPrizes", nlohmann::json::array()}});
  user["coins"] = coins;
  std::vector<int> slots(15, -1);
  std::copy(buildings.begin(), buildings.end(), slots.begin());
  user["purchasedBuildings"] = {{"buildings", slots}};
  user["gameData"] = {{"gameBuilding", buildings.empty() ? -1 : buildings.front()}, {"gameCharacter", character}, {"targetCount", 0}};
  return user;
}

inline void WriteRecord(const std::filesystem::path& dir, const nlohmann::json& user) {
  engine::PreferenceStore prefs(dir);
  prefs.SetString("UserSaver", user.dump());
  prefs.Save();
}

inline nlohmann::json ReadRecord(const std::filesystem::path& dir) {
  engine::PreferenceStore prefs(dir);
  return nlohmann::json::parse(prefs.GetString("UserSaver", "{}"));
}

inline std::string ShotPath(const std::string& name) {
  std::filesystem::create_directories(PUDDLEWICK_BUILD_DIR "/shots");
  return std::string(PUDDLEWICK_BUILD_DIR) + "/shots/" + name;
}

/// Everything the driver answered along a route: errors, events (parsed) and the last scene.
struct Journal {
  std::vector<std::string> errors;
  std::vector<nlohmann::json> events;
  std::string scene;
  engine::PlaytestAnswer operator()(engine::PlaytestAnswer a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    for (const auto& e : a.events) events.push_back(nlohmann::json::parse(e));
    scene = a.scene;
    return a;
  }
  bool Logged(const std::string& name, const std::string& parameter, const std::string& value) const {
    for (const auto& e : events) {
      if (e.value("name", "") == name && e.value("parameter", "") == parameter &&
          e.value("value", nlohmann::json()).dump() == nlohmann::json(value).dump())
        return true;
    }
    return false;
  }
  void Report() const {
    for (const auto& e : errors) ADD_FAILURE() << e;
  }
};

/// A fixture holding the game opened in one scene; every error it logged fails the test. Events
/// are kept as "name parameter value" lines.
class StartedGame : public ::testing::Test {
 protected:
  /// Opens `scene` (for `character`, when given) on a fresh folder holding `user`.
  void Start(const std::string& folder, const nlohmann::json& user, const std::string& scene, const std::string& character = "",
             engine::GameDefinition game = app::Game(), int width = 1280, int height = 720) {
    dir = Fresh(folder);
    WriteRecord(dir, user);
    engine::RunOptions o = Options(dir, width, height);
    o.scene = scene;
    o.character = character;
    play = std::make_unique<engine::Playtest>(o, std::move(game));
    ASSERT_TRUE(play->ok()) << play->error();
  }

  void TearDown() override {
    if (play) Wait(0.0);
    play.reset();
    std::filesystem::remove_all(dir);
    for (const auto& e : errors) ADD_FAILURE() << e;
  }

  void Wait(double seconds) { Note(play->Wait(seconds)); }
  /// A picture of the screen now, beside the other look pictures of the build.
  void Shot(const std::string& name) { Note(play->Shot(ShotPath(name + ".png"))); }
  /// What ends with `suffix`, if a press could reach it now.
  const engine::PlaytestTarget* Target(const std::string& suffix) {
    Note(play->Targets());
    return play->FindTarget(suffix);
  }
  void Tap(const std::string& suffix) {
    const engine::PlaytestTarget* t = Target(suffix);
    ASSERT_TRUE(t) << suffix;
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
    if (!t) throw std::runtime_error(std::string("missing in ") + Active().name());
    return *t;
  }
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

}  // namespace routes
