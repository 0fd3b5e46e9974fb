#pragma once
// The farm's routes as a child plays them: started in the town on a folder owning the farm and one
// friend, in by the popup, then every stage by pointer alone: taps on the rocks, the farmer carried
// onto the weed, the tractor dragged along one strip and let go on the other, the farmer carried
// over the holes to sow, water and harvest, and the gift back to the town.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "garage_entry.h"
#include "in_sight.h"
#include "../look_shots.h"
#include "played_game.h"
#include "route_support.h"

namespace routes {

/// The farm's number among the buildings.
inline constexpr int kFarmBuilding = 7;

class FarmRouteBase : public PlayedGame {
 protected:
  /// Starts in the town owning the farm and one friend (by its number: Tibbet 1, Scowlox 5, Lunabel 9, Fennaby 11).
  void StartInTown(const std::string& name, int character, const std::string& friendName, int coins = 30, int width = 1280,
                   int height = 720) {
    who = friendName;
    windowWidth = static_cast<float>(width);
    px = static_cast<float>(height) / 720.0f;
    dir = routes::Fresh(name);
    routes::OwnBuildingAndFriend(dir, kFarmBuilding, character, coins);
    engine::RunOptions o = routes::Options(dir, width, height);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(2.0));
  }

  void TearDown() override {
    PlayedGame::TearDown();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  void EnterFarm() { ASSERT_EQ(routes::EnterBuilding(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, "Farm", "Farm"), "Farm"); }

  /// The screen now, to be looked at; in a look run also held to every look's checks, named by window.
  void Shot(const std::string& what) {
    if (lookWindow.empty()) {
      Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("farm_" + who + "_" + what + ".png")).string()));
      return;
    }
    looks::Shot(*p, std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("farm_look_" + who + "_" + what + "_" + lookWindow + ".png"),
                [this](const engine::PlaytestAnswer& a) { Keep(a); });
  }

  /// Whether a step of the game was logged under this friend's name (or another's, for the guards).
  bool Flow(const std::string& step, const std::string& name = {}) const {
    return Logged(R"("name":"farm_flows","parameter":")" + (name.empty() ? who : name) + R"(","value":")" + step + R"(")");
  }

  /// Waits until the step is logged; false when it is not within `most` seconds.
  bool AwaitFlow(const std::string& step, double most, const std::string& name = {}) {
    for (double waited = 0.0; waited <= most && !Flow(step, name); waited += 0.5) Wait(0.5);
    return Flow(step, name);
  }

  const engine::PlaytestTarget* AwaitTarget(const std::string& suffix, double most) {
    for (double waited = 0.0; waited <= most; waited += 0.5) {
      if (const auto* t = Target(suffix)) return t;
      Wait(0.5);
    }
    return nullptr;
  }

  /// The farmer, where a finger can take it.
  std::optional<glm::vec2> Farmer(double most = 4.0) {
    const auto* t = AwaitTarget("FarmOutside/" + who, most);
    if (!t) return std::nullopt;
    return glm::vec2{t->x, t->y};
  }

  /// The holes, as a finger finds them.
  std::vector<glm::vec2> Holes() {
    std::vector<glm::vec2> out;
    Keep(p->Targets());
    for (int i = 1; i <= 8; ++i) {
      if (const auto* t = p->FindTarget("Holes/Hole " + std::to_string(i))) out.push_back({t->x, t->y});
    }
    return out;
  }

  /// Presses the farmer and carries it through the points, lingering at each.
  bool CarryFarmer(const std::vector<glm::vec2>& through, double linger = 0.3) {
    auto from = Farmer();
    if (!from) return false;
    Keep(p->Down(from->x, from->y));
    Keep(p->Move(from->x + 20.0f, from->y));
    Wait(0.1);
    for (size_t i = 0; i < through.size(); ++i) {
      Keep(p->Move(through[i].x, through[i].y));
      Wait(linger);
      // Half way along, the farmer at work on a hole.
      if (i == through.size() / 2 && !shotWhileCarrying.empty()) {
        Shot(shotWhileCarrying);
        shotWhileCarrying.clear();
      }
    }
    Keep(p->Up());
    Wait(0.2);
    return true;
  }

  /// The rocks tapped one by one, the weed reached by carrying the farmer onto it.
  void ClearTheField() {
    Wait(3.0);
    EXPECT_TRUE(Flow("cleanup_start"));
    Shot("cleanup");
    for (int i = 1; i <= 5; ++i) {
      const auto* rock = AwaitTarget("FarmOutside/Rock " + std::to_string(i), 2.0);
      ASSERT_NE(rock, nullptr) << "rock " << i << " can be tapped";
      Tap(*rock);
      Wait(2.6);
    }
    const auto* weed = Target("FarmOutside/Weed");
    ASSERT_NE(weed, nullptr) << "the weed lies on the field";
    glm::vec2 at{weed->x, weed->y};
    ASSERT_TRUE(CarryFarmer({{at.x + 40.0f, at.y}, at}, 1.2));
    ASSERT_TRUE(AwaitFlow("cleanup_completed", 3.0)) << "the shovel took the weed";
  }

  /// The top strip dragged to its end, the bottom one let go to drive on by itself.
  void Plough() {
    Wait(6.5);
    Shot("tractor");
    auto from = Farmer();
    ASSERT_TRUE(from) << "the tractor can be taken";
    Keep(p->Down(from->x, from->y));
    for (float x = from->x + 60.0f; x < windowWidth - 40.0f; x += 120.0f) {
      Keep(p->Move(x, from->y));
      Wait(0.1);
    }
    Keep(p->Move(windowWidth - 30.0f, from->y));
    Wait(0.4);
    Keep(p->Up());
    Wait(3.2);
    auto bottom = Farmer();
    ASSERT_TRUE(bottom) << "the tractor waits on the bottom strip";
    Keep(p->Down(bottom->x, bottom->y));
    Keep(p->Move(bottom->x - 40.0f, bottom->y));
    Wait(0.1);
    Keep(p->Move(bottom->x - 90.0f, bottom->y));
    Wait(0.1);
    Keep(p->Up());
    ASSERT_TRUE(AwaitFlow("tracktor_completed", 4.0)) << "the tractor drives on to the end of the bottom strip";
  }

  /// The farmer carried over every hole, for the stage that runs now; `shot` names a look half way.
  void OverTheHoles(const std::string& step, double settle, double most, const std::string& shot = {}) {
    Wait(settle);
    shotWhileCarrying = shot;
    std::vector<glm::vec2> holes = Holes();
    ASSERT_EQ(holes.size(), 8u) << "the holes are on the field for " << step;
    for (int round = 0; round < 3 && !Flow(step); ++round) {
      ASSERT_TRUE(CarryFarmer(holes)) << "the farmer can be carried for " << step;
      AwaitFlow(step, most);
    }
    EXPECT_TRUE(Flow(step));
  }

  /// The farmer carried to a point and held there a while.
  bool HoldFarmerAt(glm::vec2 at, double hold) {
    auto from = Farmer();
    if (!from) return false;
    Keep(p->Down(from->x, from->y));
    Keep(p->Move(from->x + 20.0f, from->y));
    Wait(0.1);
    Keep(p->Move((from->x + at.x) / 2.0f, (from->y + at.y) / 2.0f));
    Wait(0.1);
    Keep(p->Move(at.x, at.y));
    if (!shotWhileCarrying.empty()) {
      Wait(0.6);
      Shot(shotWhileCarrying);
      shotWhileCarrying.clear();
      hold -= 0.6;
    }
    Wait(hold);
    Keep(p->Up());
    Wait(0.2);
    return true;
  }

  /// The hole the crow hovers over: the one under its shadow, once the crow stands still above it.
  std::optional<glm::vec2> HoveredHole() {
    auto shadows = routes::InSight("FarmOutside/Crow Shadow", true);
    if (shadows.empty()) return std::nullopt;
    for (glm::vec2 hole : Holes()) {
      // The shadow lies at the hole's foot, the hole's finger area a little above it.
      if (std::abs(hole.x - shadows.front().x) < 4.0f * px && std::abs(hole.y - shadows.front().y) < 40.0f * px) return hole;
    }
    return std::nullopt;
  }

  /// Scowlox's guard: the farmer with the scarecrow under every crow that comes down to a plant.
  /// `shot` names a look of the second visit, when the warning has gone.
  void ScareEveryCrow(const std::string& shot = {}) {
    int visits = 0;
    for (double waited = 0.0; waited < 60.0 && !Flow("crows_catch_completed", "Scowlox") && !Flow("game_lost"); waited += 0.25) {
      if (auto hole = HoveredHole()) {
        if (visits == 1) shotWhileCarrying = shot;
        ASSERT_TRUE(HoldFarmerAt(*hole, 2.6)) << "the farmer can be carried to the crow";
        ++visits;
        waited += 3.0;
        continue;
      }
      Wait(0.25);
    }
    EXPECT_GE(visits, 1);
  }

  /// Tibbet's guard: the first mole tapped, the second reached by carrying the farmer, the rest tapped.
  void HitEveryMole() {
    int moles = 0;
    for (double waited = 0.0; waited < 80.0 && !Flow("mole_catch_completed", "Tibbet") && !Flow("game_lost"); waited += 0.25) {
      Keep(p->Targets());
      const engine::PlaytestTarget* mole = nullptr;
      for (const auto& t : Keep(p->Targets()).targets) {
        if (t.path.ends_with("/Mole")) {
          static engine::PlaytestTarget found;
          found = t;
          mole = &found;
        }
      }
      if (!mole) {
        Wait(0.25);
        continue;
      }
      glm::vec2 at{mole->x, mole->y};
      Wait(0.5);
      if (moles == 1) {
        // Onto the hole itself, where the farmer's hammer reaches the mole.
        ASSERT_TRUE(HoldFarmerAt({at.x + 50.0f * px, at.y + 30.0f * px}, 1.5));
      } else {
        Keep(p->Tap(at.x, at.y));
        Wait(3.2);
      }
      ++moles;
      Wait(1.0);
      waited += 4.0;
    }
    EXPECT_GE(moles, 2);
  }

  /// Grizzet's basket held under the lowest egg until the game ends one way or the other.
  void CatchEggs(double most, bool catching = true) {
    const auto* catcher = AwaitTarget("Hen House/Catcher", 3.0);
    ASSERT_NE(catcher, nullptr) << "Grizzet can be dragged";
    glm::vec2 finger{catcher->x, catcher->y};
    Keep(p->Down(finger.x, finger.y));
    Keep(p->Move(finger.x + 20.0f, finger.y));
    finger.x += 20.0f;
    for (double waited = 0.0; waited < most && !Flow("egg_catching_completed") && !Flow("egg_catching_lost"); waited += 0.1) {
      Wait(0.1);
      if (!catching) continue;
      auto eggs = routes::InSight("Egg", true);
      auto baskets = routes::InSight("Catcher/Basket", true);
      if (eggs.empty() || baskets.empty()) continue;
      // The egg falling lowest; while none falls, the one lowest on the shelves.
      const engine::PlaytestTarget* lowest = nullptr;
      bool falling = false;
      for (const auto& e : eggs) {
        // An egg already down by the basket's rim is past catching.
        if (e.y > baskets.front().y) continue;
        bool drops = false;
        for (const auto& before : lastEggs) drops = drops || (std::abs(before.x - e.x) < 3.0f && e.y > before.y + 2.0f);
        if ((drops && !falling) || (drops == falling && (!lowest || e.y > lowest->y))) lowest = &e;
        falling = falling || drops;
      }
      lastEggs = eggs;
      if (!lowest) continue;
      float offset = baskets.front().x - finger.x;
      finger.x = std::clamp(lowest->x - offset, 10.0f, windowWidth - 10.0f);
      Keep(p->Move(finger.x, finger.y));
    }
    Keep(p->Up());
  }

  /// A folder where Grizzet's last egg target in the hen house was `last`.
  void ReachedEggTarget(int last) {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("ScoreSaver", R"({"buildingScoresDatas":[{"building":7,"characterScoreDatas":[{"name":4,"lastRequierdScore":)" +
                                      std::to_string(last) + "}]}]}");
    prefs.Save();
  }

  int SavedEggTarget() const {
    engine::PreferenceStore prefs(dir);
    auto saved = nlohmann::json::parse(prefs.GetString("ScoreSaver", "{}"), nullptr, false);
    if (!saved.is_object()) return -1;
    for (const auto& b : saved.value("buildingScoresDatas", nlohmann::json::array())) {
      if (b.value("building", 0) != kFarmBuilding) continue;
      for (const auto& c : b.value("characterScoreDatas", nlohmann::json::array())) {
        if (c.value("name", -1) == 4) return c.value("lastRequierdScore", -1);
      }
    }
    return -1;
  }

  /// Presses the gift until the town is back.
  void GiftHome() {
    for (int i = 0; i < 40 && scene != "TownScene"; ++i) {
      if (const auto* gift = Target("Gift")) Tap(*gift);
      Wait(0.5);
    }
    EXPECT_EQ(scene, "TownScene") << "the gift ends the visit in the town";
  }

  /// Closes the town, lowers the playing friend's joy in the store to `joy`, and opens the town again.
  void WithJoy(double joy) {
    Close();
    {
      engine::PreferenceStore prefs(dir);
      auto needs = nlohmann::json::parse(prefs.GetString("CharacterNeedsSaver", "{}"), nullptr, false);
      ASSERT_TRUE(needs.is_object() && needs.contains("charactersData") && needs["charactersData"].contains(who))
          << "the town keeps the friend's needs";
      needs["charactersData"][who]["data"]["Joy"] = joy;
      prefs.SetString("CharacterNeedsSaver", needs.dump());
      prefs.Save();
    }
    engine::RunOptions o = routes::Options(dir);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(2.0));
  }

  double SavedJoy() const {
    engine::PreferenceStore prefs(dir);
    auto needs = nlohmann::json::parse(prefs.GetString("CharacterNeedsSaver", "{}"), nullptr, false);
    if (!needs.is_object() || !needs.contains("charactersData") || !needs["charactersData"].contains(who)) return -1.0;
    const nlohmann::json data = needs["charactersData"][who].value("data", nlohmann::json::object());
    return data.value("Joy", -1.0);
  }

  int SavedCoins() const { return routes::SavedCoins(dir); }

  /// After the last tap of an unfinished visit: the town comes back, `friendName`'s game is logged
  /// as unfinished, and after `quit` the purse holds only the 30 coins it started with.
  void ExpectBackInTownUnpaid(const std::string& friendName, const char* why) {
    for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
    EXPECT_EQ(scene, "TownScene");
    EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Farm","value":")" + friendName + R"(")"));
    Close();
    EXPECT_EQ(SavedCoins(), 30) << why;
  }
  bool Saved(const std::string& key) const { return routes::Saved(dir, key); }

  std::string who;
  std::filesystem::path dir;
  /// The window's width, and its pixels for one of a 720-high window's.
  float windowWidth = 1280.0f;
  float px = 1.0f;
  /// Set in a look run: the window's name, which the shots carry and check.
  std::string lookWindow;
  std::string shotWhileCarrying;
  std::vector<engine::PlaytestTarget> lastEggs;
};

}  // namespace routes
