#pragma once
// The little car's older screens started straight, on a folder prepared with stored keys, at a
// chosen local time; a screen can be opened again on the same folder another day. Errors the test
// does not expect fail it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"

namespace car_race::testing {

class OldScreenTest : public ::testing::Test {
 protected:
  static constexpr const char* kFirstDay = "2027-01-31T09:00:00+01:00";

  void TearDown() override {
    Stop();
    std::filesystem::remove_all(dir);
    for (const auto& e : errors) {
      bool known = false;
      for (const auto& k : expected) known = known || e.find(k) != std::string::npos;
      if (!known) ADD_FAILURE() << e;
    }
  }

  /// A fresh folder holding these keys.
  void Prepare(const std::vector<std::pair<std::string, int>>& ints = {}, const std::vector<std::pair<std::string, std::string>>& texts = {}) {
    dir = std::filesystem::temp_directory_path() / ("puddlewick-oldscreen-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::PreferenceStore prefs(dir);
    for (const auto& [k, v] : ints) prefs.SetInt(k, v);
    for (const auto& [k, v] : texts) prefs.SetString(k, v);
    prefs.Save();
  }

  /// The screen on the prepared folder at `now`.
  void Open(const std::string& scene, const std::string& now = kFirstDay, glm::ivec2 window = {1280, 720}) {
    Stop();
    engine::RunOptions o;
    o.dataDir = dir.string();
    o.assetsDir = PUDDLEWICK_BUILD_DIR "/assets";
    o.seed = 3;
    o.now = engine::DateTime::Parse(now);
    o.scene = scene;
    o.width = window.x;
    o.height = window.y;
    play = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(play->ok()) << play->error();
    Wait(0.3);
  }

  void Stop() {
    if (play) Note(play->Quit());
    play.reset();
  }

  void Wait(double seconds) { Note(play->Wait(seconds)); }
  void Note(const engine::PlaytestAnswer& a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    events.insert(events.end(), a.events.begin(), a.events.end());
  }
  int Stored(const std::string& key, int fallback = -1) {
    if (play) return engine::Prefs::GetInt(key, fallback);
    engine::PreferenceStore prefs(dir);
    return prefs.GetInt(key, fallback);
  }
  std::string StoredText(const std::string& key) {
    if (play) return engine::Prefs::GetString(key, "");
    engine::PreferenceStore prefs(dir);
    return prefs.GetString(key, "");
  }

  engine::Scene& Scene() { return play->game().engine().activeScene(); }

  std::unique_ptr<engine::Playtest> play;
  std::filesystem::path dir;
  std::vector<std::string> errors;
  std::vector<std::string> events;
  std::vector<std::string> expected;
  int runs = 0;
};

}  // namespace car_race::testing
