#pragma once
// A game played through the driver by a test: every answer's errors, events and sounds are kept
// with the scene it last showed, and at the end the game is closed and every error it logged fails
// the test, bar those the test says it expects.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"

namespace routes {

class PlayedGame : public ::testing::Test {
 protected:
  void TearDown() override {
    Close();
    for (const auto& e : errors) {
      bool expected = false;
      for (const auto& known : expectedErrors) expected = expected || e.find(known) != std::string::npos;
      if (!expected) ADD_FAILURE() << e;
    }
  }

  /// Stops the game, saving as closing the window does.
  void Close() {
    if (!p) return;
    Keep(p->Quit());
    p.reset();
  }

  engine::PlaytestAnswer Keep(engine::PlaytestAnswer a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    events.insert(events.end(), a.events.begin(), a.events.end());
    sounds.insert(sounds.end(), a.sounds.begin(), a.sounds.end());
    if (!a.scene.empty()) scene = a.scene;
    return a;
  }
  engine::PlaytestAnswer Wait(double seconds) { return Keep(p->Wait(seconds)); }
  engine::PlaytestAnswer Tap(const engine::PlaytestTarget& t) { return Keep(p->Tap(t.x, t.y)); }
  /// What ends with `suffix`, if a press could reach it now.
  virtual const engine::PlaytestTarget* Target(const std::string& suffix) {
    Keep(p->Targets());
    return p->FindTarget(suffix);
  }
  /// Waits, `awaitStep` at a time, until a `Target` ends with `suffix`.
  const engine::PlaytestTarget* AwaitTarget(const std::string& suffix, double most) {
    for (double waited = 0.0; waited <= most; waited += awaitStep) {
      if (const auto* t = Target(suffix)) return t;
      Wait(awaitStep);
    }
    return nullptr;
  }
  /// The values of the events named `name` with `parameter` (a game's steps under the playing
  /// friend's name), in order.
  std::vector<std::string> Values(const std::string& name, const std::string& parameter) const {
    std::vector<std::string> out;
    for (const auto& e : events) {
      auto j = nlohmann::json::parse(e, nullptr, false);
      if (j.is_object() && j.value("name", "") == name && j.value("parameter", "") == parameter) out.push_back(j.value("value", ""));
    }
    return out;
  }

  /// The sounds first heard after the first `mark` of `sounds` (those the game had not played
  /// before them) that are still playing now: what a place left sounding behind it.
  std::vector<std::string> SoundsStillOnSince(size_t mark) {
    mark = std::min(mark, sounds.size());
    std::set<std::string> before(sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(mark));
    std::set<std::string> after(sounds.begin() + static_cast<std::ptrdiff_t>(mark), sounds.end());
    std::vector<std::string> on;
    auto* audio = p ? p->game().engine().system<engine::AudioSystem>() : nullptr;
    if (!audio) return on;
    for (const auto& name : after) {
      if (!before.contains(name) && audio->CountPlaying(name) > 0) on.push_back(name);
    }
    return on;
  }

  /// Whether an event (as its JSON text) or a sound holds `what`.
  bool Logged(const std::string& what) const { return Holds(events, what); }
  bool Sounded(const std::string& what) const { return Holds(sounds, what); }

  std::unique_ptr<engine::Playtest> p;
  std::vector<std::string> errors;
  std::vector<std::string> events;
  std::vector<std::string> sounds;
  std::string scene;
  /// Parts of error lines the test knows will come.
  std::vector<std::string> expectedErrors;
  double awaitStep = 0.5;

 private:
  static bool Holds(const std::vector<std::string>& lines, const std::string& what) {
    for (const auto& line : lines)
      if (line.find(what) != std::string::npos) return true;
    return false;
  }
};

}  // namespace routes
