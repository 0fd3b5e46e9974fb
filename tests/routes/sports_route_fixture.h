#pragma once
// The pitch's and the court's routes as a child plays them: started in the town on a folder that
// owns the building and one friend, in by the popup, played by pointer, and home by the gift or
// the home button. Every answer's errors, events and sounds are kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "app/game.h"
#include "economy/gift/gift_box_animation_control.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "garage_entry.h"
#include "played_game.h"
#include "route_support.h"

namespace routes {

inline constexpr int kBasketballBuilding = 4;
inline constexpr int kSoccerBuilding = 9;
inline constexpr int kStartCoins = 30;
/// Balls in (goals, hits) that the first game of each friend asks for.
inline constexpr int kTarget = 5;
inline constexpr float kStartJoy = 0.2f;

class SportsRouteBase : public PlayedGame {
 protected:
  void TearDown() override {
    PlayedGame::TearDown();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  /// Starts in the town owning `building` and one friend (Torvik 0, Dunmo 2, Jelvy 3, Dabbit 7),
  /// whose joy is low so that a whole game shows in it.
  void StartInTown(const std::string& name, int building, int character, const std::string& friendName) {
    who = friendName;
    dir = routes::Fresh(name);
    routes::OwnBuildingAndFriend(dir, building, character, kStartCoins);
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("CharacterNeedsSaver", R"({"charactersData":{")" + friendName +
                                                 R"(":{"data":{"Energy":1.0,"Bathroom":1.0,"Satiation":1.0,"Shower":1.0,"Joy":)" +
                                                 std::to_string(kStartJoy) + "}}}}");
      prefs.Save();
    }
    engine::RunOptions o = routes::Options(dir);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(2.0);
  }

  void Enter(const std::string& building) {
    ASSERT_EQ(routes::EnterBuilding(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, building, building), building);
  }

  void Shot(const std::string& what) {
    Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / (prefix + who + "_" + what + ".png")).string()));
  }

  /// Waits, and draws the gift to <prefix><who>_gift.png the first time its box shows its picture.
  engine::PlaytestAnswer Wait(double seconds) {
    engine::PlaytestAnswer last;
    for (double left = seconds; left > 1e-9;) {
      double step = std::min(left, 0.25);
      last = PlayedGame::Wait(step);
      left -= step;
      auto* box = giftShot ? nullptr : engine::FindObjectOfType<economy::GiftBoxAnimationControl>();
      auto* picture = box ? box->rewardSpriteRenderer() : nullptr;
      if (picture && picture->object().activeInHierarchy()) {
        giftShot = true;
        PlayedGame::Wait(0.5);
        Shot("gift");
      }
    }
    return last;
  }

  /// Presses the gift until the town is back.
  void GiftHome() {
    for (int i = 0; i < 40 && scene != "TownScene"; ++i) {
      if (const auto* gift = Target("Gift")) Tap(*gift);
      Wait(0.5);
    }
    EXPECT_EQ(scene, "TownScene") << "the gift ends the visit in the town";
  }

  /// Leaves by the home button and the exit popup's way out.
  void LeaveByHome() {
    const auto* home = Target("GameView/Home");
    ASSERT_NE(home, nullptr) << "the home button is there";
    Tap(*home);
    Wait(0.8);
    const auto* out = Target("ExitPopup/Window/Exit");
    ASSERT_NE(out, nullptr) << "the exit popup offers the way out";
    Tap(*out);
    for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
    EXPECT_EQ(scene, "TownScene");
  }

  /// After a whole game and the gift, the game closed: it was started and completed for the friend,
  /// every ball in paid `coinsPerSuccess` into the purse, the next visit asks for more, the book
  /// moved on (a reward of the building won, unlocked or already taken in the town, or the next
  /// building to unlock), and the friend is happier.
  void ExpectPaidAndMovedOn(const std::string& game, int building, int character, int coinsPerSuccess) {
    EXPECT_TRUE(Logged(R"("name":"game_started","parameter":")" + game + R"(","value":")" + who + "\""));
    EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":")" + game + R"(","value":")" + who + "\""));
    EXPECT_FALSE(Logged(R"("name":"game_incomplete")"));
    EXPECT_GE(SavedCoins(), kStartCoins + kTarget * coinsPerSuccess) << "each success's coins reach the purse";
    EXPECT_EQ(ReachedTarget(building, character), kTarget) << "the next game asks for more";
    engine::PreferenceStore prefs(dir);
    auto book = nlohmann::json::parse(prefs.GetString("RewardsSaver", "{}"), nullptr, false);
    bool won = false;
    if (book.is_object()) {
      for (const auto& b : book.value("buildingRewardDatas", nlohmann::json::array())) {
        if (b.value("buildingName", -1) != building) continue;
        for (const auto& r : b.value("buildingRewards", nlohmann::json::array())) won = won || (r.value("rewardState", 0) >= 1 && r.value("revicedBy", 0) == 1);
      }
    }
    EXPECT_TRUE(won || prefs.GetInt("building_to_unlock", -1) != -1) << "the gift gives the book's next reward: " << book.dump();
    auto needs = nlohmann::json::parse(prefs.GetString("CharacterNeedsSaver", "{}"), nullptr, false);
    float joy = needs.is_object() ? needs.value(nlohmann::json::json_pointer("/charactersData/" + who + "/data/Joy"), 0.0f) : 0.0f;
    EXPECT_GT(joy, kStartJoy + 0.3f) << "a whole game makes " << who << " happier";
  }

  int SavedCoins() const { return routes::SavedCoins(dir); }
  bool Saved(const std::string& key) const { return routes::Saved(dir, key); }
  /// The target the friend last reached in the building, as the score record keeps it.
  int ReachedTarget(int building, int character) const {
    engine::PreferenceStore prefs(dir);
    auto score = nlohmann::json::parse(prefs.GetString("ScoreSaver", "{}"), nullptr, false);
    if (!score.is_object()) return -1;
    for (const auto& b : score.value("buildingScoresDatas", nlohmann::json::array())) {
      if (b.value("building", -1) != building) continue;
      for (const auto& c : b.value("characterScoreDatas", nlohmann::json::array()))
        if (c.value("name", -1) == character) return c.value("lastRequierdScore", 0);
    }
    return 0;
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : events) n += e.find(what) != std::string::npos ? 1 : 0;
    return n;
  }

  std::string who;
  bool giftShot = false;
  std::string prefix = "sports_";
  std::filesystem::path dir;
};

}  // namespace routes
