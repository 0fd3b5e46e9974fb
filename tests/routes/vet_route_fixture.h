#pragma once
// The clinic's routes as a child plays them: started in the town on a folder owning the clinic and
// one friend, in by the popup, each care step played by carrying the bag's tools to the friend,
// and the gift back to the town. Every answer's errors, events and sounds are kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "garage_entry.h"
#include "in_sight.h"
#include "../look_shots.h"
#include "played_game.h"
#include "route_support.h"
#include "started_game.h"

namespace routes {

/// The clinic's number among the buildings.
inline constexpr int kVetBuilding = 10;

class VetRouteBase : public PlayedGame {
 protected:
  /// Starts in the town owning the clinic and one friend (by its number: Torvik 0, Dunmo 2, Jelvy 3, Dabbit 7).
  void StartInTown(const std::string& name, int character, const std::string& friendName, int coins = 30) {
    who = friendName;
    dir = routes::Fresh(name);
    routes::OwnBuildingAndFriend(dir, kVetBuilding, character, coins);
    engine::RunOptions o = routes::Options(dir);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(2.0));
  }

  /// Opens the clinic straight for the friend (by its number) at a window of its own, the screens'
  /// pictures named by that window and held to the look rules.
  void StartInClinic(const std::string& name, int character, const std::string& friendName, int width, int height, int coins = 30) {
    who = friendName;
    dir = routes::Fresh(name);
    routes::WriteRecord(dir, routes::PlayerRecord(character, {kVetBuilding}, coins));
    engine::RunOptions o = routes::Options(dir, width, height);
    o.scene = "Vet";
    o.character = friendName;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    window = std::to_string(width) + "x" + std::to_string(height);
    Wait(0.5);
  }

  void EnterClinic() {
    soundsBeforeClinic = sounds.size();
    ASSERT_EQ(routes::EnterBuilding(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, "Vet", "Vet"), "Vet");
  }
  /// The clinic's own sounds (those the town had not played before it) still playing now.
  std::vector<std::string> ClinicSoundsOn() { return SoundsStillOnSince(soundsBeforeClinic); }
  size_t soundsBeforeClinic = 0;

  void Shot(const std::string& what) {
    if (window.empty()) {
      Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("vet_" + who + "_" + what + ".png")).string()));
      return;
    }
    looks::Shot(*p, std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("vet_look_" + who + "_" + what + "_" + window + ".png"),
                [this](const engine::PlaytestAnswer& a) { Keep(a); });
  }
  /// The window of a look run; empty on a route run.
  std::string window;


  /// Carries the tool ending with `tool` to each spot in turn (each spot found as it can be
  /// reached), lingering `hold` at each; false when the tool or a spot is not there.
  bool CarryTo(const std::string& tool, const std::vector<std::string>& spots, double hold = 0.3) {
    const auto* t = AwaitTarget(tool, 3.0);
    if (!t) {
      for (const auto& x : Keep(p->Targets()).targets) std::printf("  target %s\n", x.path.c_str());
      return false;
    }
    glm::vec2 from{t->x, t->y};
    std::vector<glm::vec2> at;
    for (const auto& spot : spots) {
      // A spot takes a dropped tool, not a press: it is found where the child sees it.
      std::vector<engine::PlaytestTarget> seen = OnPatient(spot);
      if (seen.empty()) {
        std::printf("  no spot %s in sight\n", spot.c_str());
        return false;
      }
      at.push_back({seen.front().x, seen.front().y});
    }
    Keep(p->Down(from.x, from.y));
    Keep(p->Move(from.x - 20.0f, from.y - 10.0f));
    Wait(0.1);
    glm::vec2 last = from;
    for (glm::vec2 a : at) {
      Keep(p->Move((last.x + a.x) * 0.5f, (last.y + a.y) * 0.5f));
      Wait(0.1);
      Keep(p->Move(a.x, a.y));
      Wait(hold);
      // A little rub on the spot.
      Keep(p->Move(a.x + 12.0f, a.y + 6.0f));
      Wait(0.1);
      Keep(p->Move(a.x, a.y));
      Wait(0.1);
      // Up off the spot, so the next one is entered afresh.
      Keep(p->Move(a.x, a.y - 130.0f));
      Wait(0.1);
      last = {a.x, a.y - 130.0f};
    }
    Keep(p->Up());
    Wait(0.2);
    return true;
  }

  /// Presses the tool, carries it onto the spot and rubs it there with small strokes for `strokes`
  /// ticks of movement (about one rubbing step each); the finger stays down.
  void Rub(glm::vec2 at, int strokes) {
    for (int i = 0; i < strokes; ++i) {
      float dx = (i % 2 == 0) ? 14.0f : -14.0f;
      Keep(p->Move(at.x + dx, at.y + ((i / 2) % 2 == 0 ? 4.0f : -4.0f)));
      Keep(p->Wait(1.0 / 60.0));
    }
  }

  /// The centre of what ends with `suffix`, or nothing.
  std::optional<glm::vec2> Where(const std::string& suffix) {
    if (const auto* t = Target(suffix)) return glm::vec2{t->x, t->y};
    std::vector<engine::PlaytestTarget> seen = OnPatient(suffix);
    if (seen.empty()) return std::nullopt;
    return glm::vec2{seen.front().x, seen.front().y};
  }
  /// The spots ending with `suffix` in sight, leaving out the spare ones parked away from the rooms.
  std::vector<engine::PlaytestTarget> OnPatient(const std::string& suffix) {
    std::vector<engine::PlaytestTarget> seen = routes::InSight(suffix, true);
    std::erase_if(seen, [](const engine::PlaytestTarget& t) { return t.path.starts_with("Parked Spots"); });
    return seen;
  }

  bool Flow(const std::string& mission) const {
    return Logged(R"("name":"vet_flows","parameter":")" + who + R"(","value":")" + mission + R"(")");
  }

  /// Presses the gift until the town is back.
  void GiftHome() {
    bool seen = false;
    for (int i = 0; i < 40 && scene != "TownScene"; ++i) {
      if (const auto* gift = Target("Gift")) {
        if (!seen) Shot("gift");
        seen = true;
        Tap(*gift);
      }
      Wait(0.5);
    }
    EXPECT_EQ(scene, "TownScene") << "the gift ends the visit in the town";
  }

  int SavedCoins() const { return routes::SavedCoins(dir); }
  bool Saved(const std::string& key) const { return routes::Saved(dir, key); }

  std::string who;
  std::filesystem::path dir;
};

}  // namespace routes
