#pragma once
// The garage's routes as a child plays them: started in the town on a folder owning the garage and
// one friend, into the garage by the popup, through the dressing-up bay, the photo (or on past
// it) and the gift back to the town. Every answer's errors, events and sounds are kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "garage_entry.h"
#include "played_game.h"
#include "route_support.h"

namespace routes {

class GarageRouteBase : public PlayedGame {
 protected:
  /// Starts in the town owning the garage and one friend (Torvik unless told).
  void StartInTown(const std::string& name, int character = 0, int coins = 30) {
    Prepare(name, character, coins);
    Open();
  }

  /// The folder alone, for a route that starts the game itself.
  void Prepare(const std::string& name, int character = 0, int coins = 30) {
    dir = routes::Fresh(name);
    routes::OwnGarageAndFriend(dir, character, coins);
  }

  /// The game on the prepared folder, in the town.
  void Open() {
    engine::RunOptions o = routes::Options(dir);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(2.0));
  }

  void Shot(const std::string& what) {
    Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("garage_" + who + "_" + what + ".png")).string()));
  }

  /// Scrolls to the garage, taps it and picks the friend.
  void EnterGarage() { ASSERT_EQ(routes::EnterGarage(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }), "Garage"); }

  /// Presses at one window point, carries the finger to another and lets go there.
  void Carry(glm::vec2 from, glm::vec2 to, double hold = 0.2) {
    routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, from, {(from + to) * 0.5f, to}, {-20.0f, -10.0f}, hold);
  }

  /// Taps whatever ends with `suffix` while it can be pressed, waiting `gap` between taps.
  int TapWhileThere(const std::string& suffix, double gap, int most) {
    int taps = 0;
    for (; taps < most; ++taps) {
      const auto* t = Target(suffix);
      if (!t) break;
      Tap(*t);
      Wait(gap);
    }
    return taps;
  }


  /// In the bay: buys the first pane of glass, puts it on, and presses OK once it has dropped in.
  void DressUpWithGlass() {
    const auto* tab = AwaitTarget("Tabs/Tab Glass", 10.0);
    ASSERT_NE(tab, nullptr) << "the door comes up on the bay with its tabs";
    Tap(*tab);
    Wait(0.5);
    Shot("custom_glass");
    const auto* buy = Target("Panel Glass/Card 1/Buy");
    ASSERT_NE(buy, nullptr) << "the first pane has its price on it";
    Tap(*buy);
    Wait(1.5);
    EXPECT_EQ(Target("Panel Glass/Card 1/Buy"), nullptr) << "a bought pane has no price any more";
    const auto* card = Target("Panel Glass/Card 1");
    ASSERT_NE(card, nullptr);
    Tap(*card);
    Wait(0.5);
    const auto* ok = AwaitTarget("Ok Holder/Ok", 10.0);
    ASSERT_NE(ok, nullptr) << "OK drops in";
    Tap(*ok);
    Wait(1.0);
    EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":")" + who + R"(","value":"customization")"));
  }

  /// The photo (or the arrow on without one), then the gift, and back to the town.
  void PhotoAndHome(bool takePhoto) {
    const auto* button = AwaitTarget(takePhoto ? "Photo UI/Photo Button" : "Continue Button", 5.0);
    ASSERT_NE(button, nullptr) << "the photo step shows its button";
    Shot("photo");
    Tap(*button);
    const std::string photo = R"("name":"garage_flows","parameter":")" + who + R"(","value":"photo")";
    for (int i = 0; i < 12 && !Logged(photo); ++i) Wait(0.5);
    EXPECT_TRUE(Logged(photo)) << "the car drives off after the photo";
    for (int i = 0; i < 40 && scene != "TownScene"; ++i) {
      if (const auto* gift = Target("Gift")) Tap(*gift);
      Wait(0.5);
    }
    EXPECT_EQ(scene, "TownScene") << "the gift ends the game in the town";
  }

  /// The photos in the data folder's album.
  int Photos() const {
    int count = 0;
    auto shots = dir / "Screenshots";
    if (!std::filesystem::exists(shots)) return 0;
    for (const auto& e : std::filesystem::directory_iterator(shots)) count += e.path().extension() == ".png";
    return count;
  }

  /// The coins in the saved player record, as written so far.
  int SavedCoins() const { return routes::SavedCoins(dir); }

  std::string who = "Torvik";
  std::filesystem::path dir;
};

}  // namespace routes
