#pragma once
// What the kit's routes share: a data folder prepared with the friend, the garage and its book, a
// game started in the town or straight in a scene, and the garage's stations played by pointer.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/scene.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"
#include "minigames/framework/coin_frame.h"
#include "garage_entry.h"
#include "route_support.h"

namespace routes {

using nlohmann::json;

constexpr int kGarage = static_cast<int>(foundation::BuildingName::Garage);
constexpr int kArtSchool = static_cast<int>(foundation::BuildingName::ArtSchool);
constexpr int kStartCoins = 30;

/// The garage's reward book with every game reward unlocked and put out in the town.
inline json FinishedGarageBook() {
  json rewards = json::array();
  for (const char* id : {"garage_prop_street_lamp", "garage_prop_flower_pot_tulips", "garage_tree_tall",
                         "garage_prop_flower_pot_daisies", "garage_bush_round", "garage_prop_hydrant"}) {
    rewards.push_back({{"rewardId", id}, {"rewardState", 2}, {"revicedBy", 1}});
  }
  return {{"buildingRewardDatas", json::array({{{"buildingName", kGarage}, {"buildingRewards", rewards}}})},
          {"numberOfUnlocked", 0},
          {"numberOfTaken", static_cast<int>(rewards.size())}};
}

struct Child {
  int character = static_cast<int>(foundation::CharactersName::Torvik);
  /// Whether the building after the garage in the street's order is owned too.
  bool nextOwned = true;
  bool bookFinished = false;
};

class FrameworkRoute : public ::testing::Test {
 protected:
  void Prepare(const std::string& name, const Child& child) {
    dir = Fresh(name);
    json user;
    user["coins"] = kStartCoins;
    user["characters"] = json::array({{{"name", child.character}, {"clothers", json::array()}, {"carriedPrizes", json::array()}}});
    std::vector<int> slots(15, -1);
    slots[0] = kGarage;
    if (child.nextOwned) slots[1] = kArtSchool;
    user["purchasedBuildings"] = {{"buildings", slots}};
    // What a game opened straight from the driver plays: the garage, with this friend.
    user["gameData"] = {{"gameBuilding", kGarage}, {"gameCharacter", child.character}, {"targetCount", 0}};
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", user.dump());
    prefs.SetInt("rc_characters_count", 1);
    if (child.bookFinished) prefs.SetString("RewardsSaver", FinishedGarageBook().dump());
    prefs.Save();
  }

  /// Starts the game on the prepared folder, in the town unless told.
  void Open(const std::string& sceneName = "TownScene", const std::string& character = "") {
    engine::RunOptions o = Options(dir);
    o.scene = sceneName;
    o.character = character;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(2.0);
  }

  /// Stops the game, saving as closing the window does.
  void Close() {
    if (!p) return;
    Keep(p->Quit());
    p.reset();
  }

  void TearDown() override {
    Close();
    for (const auto& e : errors) {
      bool expected = false;
      for (const auto& known : expectedErrors) expected = expected || e.find(known) != std::string::npos;
      if (!expected) ADD_FAILURE() << e;
    }
    std::filesystem::remove_all(dir);
  }

  engine::PlaytestAnswer Keep(engine::PlaytestAnswer a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    for (const auto& e : a.events) events.push_back(json::parse(e));
    sounds.insert(sounds.end(), a.sounds.begin(), a.sounds.end());
    scene = a.scene;
    return a;
  }
  bool Sounded(const std::string& what) const {
    for (const auto& s : sounds)
      if (s.find(what) != std::string::npos) return true;
    return false;
  }
  engine::PlaytestAnswer Wait(double s) { return Keep(p->Wait(s)); }
  engine::PlaytestAnswer Tap(const engine::PlaytestTarget& t) { return Keep(p->Tap(t.x, t.y)); }
  const engine::PlaytestTarget* Target(const std::string& suffix) {
    Keep(p->Targets());
    return p->FindTarget(suffix);
  }
  bool Logged(const std::string& name, const std::string& parameter, const std::string& value) const {
    for (const auto& e : events)
      if (e.value("name", "") == name && e.value("parameter", "") == parameter && e.value("value", json()) == json(value)) return true;
    return false;
  }
  bool LoggedName(const std::string& name) const {
    for (const auto& e : events)
      if (e.value("name", "") == name) return true;
    return false;
  }
  void WaitForScene(const std::string& name, double most) {
    for (double t = 0; t < most && scene != name; t += 0.5) Wait(0.5);
  }
  void Shot(const std::string& what) {
    std::filesystem::create_directories(PUDDLEWICK_BUILD_DIR "/shots");
    Keep(p->Shot(std::string(PUDDLEWICK_BUILD_DIR) + "/shots/framework_" + what + ".png"));
  }

  engine::PreferenceStore& Store() { return p->game().engine().system<engine::PreferenceSystem>()->store(); }
  json User() { return json::parse(Store().GetString("UserSaver", "{}")); }
  /// The child's coins as the running game holds them.
  int Coins() { return p->game().engine().appContext().Resolve<foundation::SaveSystem>().userData.GetCoins(); }
  /// The child's coins as the data folder holds them once the game has stopped.
  int SavedCoins() {
    Close();
    engine::PreferenceStore saved(dir);
    return json::parse(saved.GetString("UserSaver", "{}")).value("coins", -1);
  }
  engine::Object* Find(const std::string& name) { return p->game().engine().activeScene().FindByName(name); }
  bool Shown(const std::string& name) {
    engine::Object* o = Find(name);
    return o && o->activeInHierarchy();
  }
  /// The coins the game's own counter holds now.
  int Counter() {
    engine::Object* o = Find("CoinFrame");
    auto* frame = o ? o->Get<minigames::CoinFrame>() : nullptr;
    return frame ? frame->Coins() : -1;
  }

  /// Scrolls to the garage, taps it and picks the friend.
  void EnterGarage() {
    routes::EnterGarage(*p, [this](engine::PlaytestAnswer a) { return Keep(a); });
    WaitForScene("Garage", 5.0);
    ASSERT_EQ(scene, "Garage");
  }

  /// Dabbit's engine, the shortest of the garage's stations: parts on, oil in, smudges off, up to
  /// the coins of the repair.
  void MendDabbitsEngine() {
    const auto* fix = Target("Car/Fix Motor");
    ASSERT_NE(fix, nullptr) << "the engine button stands on the car";
    Tap(*fix);
    Wait(3.5);
    struct Place {
      const char* part;
      glm::vec2 at;
    };
    const Place places[] = {{"Filter", {-2.0f, 0.8f}}, {"Cap", {0.0f, 0.9f}}, {"Wedge", {2.0f, 0.74f}},
                            {"Gear", {-1.3f, -1.0f}},  {"Pipe", {1.2f, -1.0f}}};
    for (const Place& place : places) {
      const auto* part = Target(std::string("Part ") + place.part);
      if (!part) continue;
      glm::vec2 to = Workshop(place.at);
      float x = part->x, y = part->y;
      Keep(p->Down(x, y));
      Keep(p->Move(x - 90, y));
      Wait(0.1);
      Keep(p->Move(to.x, to.y));
      Wait(0.1);
      Keep(p->Up());
      Wait(0.8);
    }
    ASSERT_TRUE(Logged("garage_flows", "Dabbit", "engine_repair"));
    Wait(1.6);
    glm::vec2 can = Workshop({7.2f, -4.1f});
    glm::vec2 filler = Workshop({4.3f, 0.6f});
    Keep(p->Drag(can.x, can.y, filler.x, filler.y, 0.6));
    Wait(4.2);
    ASSERT_TRUE(Logged("garage_flows", "Dabbit", "engine_refill"));
    Wait(1.5);
    const glm::vec2 nozzle{0.94f, 2.55f};
    const glm::vec2 smudges[] = {{-2.9f, -1.75f}, {2.95f, 1.9f}, {0.2f, -2.05f}, {-0.9f, 2.0f}};
    glm::vec2 grip = Workshop({-7.2f, -3.7f});
    Keep(p->Down(grip.x, grip.y));
    Keep(p->Move(grip.x + 20, grip.y - 20));
    Wait(0.1);
    for (glm::vec2 smudge : smudges) {
      glm::vec2 at = Workshop(smudge - nozzle);
      Keep(p->Move(at.x, at.y));
      Wait(0.4);
    }
    Keep(p->Up());
    ASSERT_TRUE(Logged("garage_flows", "Dabbit", "engine_cleaning"));
  }

  /// Everything between the repair's coins and the last stage: for Dabbit, the door rolls down,
  /// the race opens and one lap is steered by the lane buttons and a nitro. The race's bar has its
  /// last cell still open when the lap is over.
  void FinishAfterRepair() {
    WaitForScene("DabbitRace", 30.0);
    ASSERT_EQ(scene, "DabbitRace") << "the race follows the engine";
    ASSERT_TRUE(routes::SteerOneLap(*p, [this](engine::PlaytestAnswer a) { return Keep(a); })) << "the race's buttons";
    for (int i = 0; i < 40 && !Logged("garage_flows", "Dabbit", "dabbit_race"); ++i) Wait(1.0);
    ASSERT_TRUE(Logged("garage_flows", "Dabbit", "dabbit_race")) << "the lap ends the race";
  }

  /// The workshop seen whole: 5.4 world units to half of a 720-high window.
  static glm::vec2 Workshop(glm::vec2 world) {
    const float perUnit = 360.0f / 5.4f;
    return {640.0f + world.x * perUnit, 360.0f - world.y * perUnit};
  }

  std::filesystem::path dir;
  std::unique_ptr<engine::Playtest> p;
  std::vector<std::string> errors;
  /// Error lines the route provokes on purpose.
  std::vector<std::string> expectedErrors;
  std::vector<json> events;
  std::vector<std::string> sounds;
  std::string scene;
};

}  // namespace routes
