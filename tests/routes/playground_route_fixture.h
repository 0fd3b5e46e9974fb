#pragma once
// The playground's routes as a child plays them: started in the town on a folder owning the
// playground and one friend, in by the popup, then the rope jumped as it comes down in front of
// the friend's feet, or the swing pushed back whenever it leans; the popup's coins collected and
// home. Every answer's errors, events and sounds are kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "garage_entry.h"
#include "in_sight.h"
#include "played_game.h"
#include "route_support.h"

namespace routes {

/// The playground's number among the buildings.
inline constexpr int kPlaygroundBuilding = 12;
inline constexpr int kPlaygroundStartCoins = 40;
inline constexpr double kTick = 1.0 / 60.0;

class PlaygroundRouteBase : public PlayedGame {
 protected:
  /// Starts in the town owning the playground and one friend (Tibbet 1, Grizzet 4, Scowlox 5, Fennaby 11).
  void StartInTown(const std::string& name, int character, const std::string& friendName) {
    who = friendName;
    dir = routes::Fresh(name);
    routes::OwnBuildingAndFriend(dir, kPlaygroundBuilding, character, kPlaygroundStartCoins);
    engine::RunOptions o = routes::Options(dir);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(2.0));
  }

  void EnterPlayground() {
    ASSERT_EQ(routes::EnterBuilding(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, "Playground", "Playground"), "Playground");
  }

  void Shot(const std::string& what) {
    Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("playground_" + who + "_" + what + ".png")).string()));
  }

  /// How high the rope's middle is over the tiles, in window pixels, while it is in sight.
  std::optional<float> RopeHeight() {
    auto rope = routes::InSight("Rope Trigger", true);
    auto ground = routes::InSight("Ground", true);
    if (rope.empty() || ground.empty()) return std::nullopt;
    const float tiles = ground.front().y - ground.front().h * 0.5f;
    return tiles - rope.front().y;
  }

  /// Plays the rope for at most `seconds`, pressing `jump` as the rope comes down in front of the
  /// feet, as a child watching it would; stops early once `done` holds. Returns the jumps made.
  int JumpTheRope(double seconds, const std::function<void()>& jump, const std::function<bool()>& done) {
    int jumps = 0;
    std::optional<float> before;
    for (double t = 0.0; t < seconds && !done(); t += kTick) {
      Wait(kTick);
      std::optional<float> now = RopeHeight();
      // The rope passes the shins on its way down just before it reaches the feet.
      if (now && before && *now < *before - 1.0f && *now > 20.0f && *now < 100.0f) {
        jump();
        ++jumps;
      }
      before = now;
    }
    return jumps;
  }

  /// Waits (at most `most` seconds) until something ending with `suffix` can be pressed.
  const engine::PlaytestTarget* AwaitTarget(const std::string& suffix, double most) {
    for (double waited = 0.0; waited <= most; waited += 0.25) {
      if (const auto* t = Target(suffix)) return t;
      Wait(0.25);
    }
    return nullptr;
  }

  /// Taps what ends with `suffix` when it can be pressed; false when it cannot.
  bool Press(const std::string& suffix) {
    const auto* t = Target(suffix);
    if (!t) return false;
    Tap(*t);
    return true;
  }

  /// Waits for the popup's collect button, takes the coins and waits for the town.
  bool CollectAndGoHome(double most = 12.0) {
    const engine::PlaytestTarget* take = nullptr;
    for (double waited = 0.0; waited < most && !(take = Target("Window/GetCoins")); waited += 0.5) Wait(0.5);
    if (!take) return false;
    Tap(*take);
    for (int i = 0; i < 20 && scene != "TownScene"; ++i) Wait(0.5);
    return scene == "TownScene";
  }

  /// The coins the popup offers, as its label shows them.
  int Offered() {
    for (engine::Label* l : engine::FindObjectsOfType<engine::Label>()) {
      if (l->object().path().ends_with("Window/Amount/Label") && l->object().activeInHierarchy()) {
        try {
          return std::stoi(l->text());
        } catch (...) {
          return -1;
        }
      }
    }
    return -1;
  }

  bool Flow(const std::string& parameter, const std::string& value) const {
    return Logged(R"("name":"playground_flows","parameter":")" + parameter + R"(","value":")" + value + R"(")");
  }

  nlohmann::json Record(const std::string& key) const {
    engine::PreferenceStore prefs(dir);
    return nlohmann::json::parse(prefs.GetString(key, "{}"), nullptr, false);
  }
  int SavedCoins() const { return routes::SavedCoins(dir); }
  bool Saved(const std::string& key) const { return routes::Saved(dir, key); }

  std::string who;
  std::filesystem::path dir;
};

}  // namespace routes
