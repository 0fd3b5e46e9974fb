#pragma once
// The pizzeria's routes as a child plays them: started in the town on a folder owning the
// pizzeria and one friend, in by the popup, then every step of the kitchen by pointer alone: the
// taps that take the order and its coin, a shape, the dough ball, the wheel held down, the ladles
// carried over the pizza, the toppings, the oven's dial and button, the four cuts, a sticker.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "minigames/pizzeria/decoration/finnish_decorator.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "garage_entry.h"
#include "in_sight.h"
#include "../look_shots.h"
#include "played_game.h"
#include "route_support.h"
#include "started_game.h"

namespace routes {

class PizzaRouteBase : public PlayedGame {
 public:
  static constexpr int kPizzaBuilding = 5;

  PizzaRouteBase() { awaitStep = 0.25; }

  // Routes are written as free steps too, which play through these.
  using PlayedGame::AwaitTarget;
  using PlayedGame::Keep;
  using PlayedGame::Logged;
  using PlayedGame::p;
  using PlayedGame::scene;
  using PlayedGame::Tap;
  using PlayedGame::Wait;

  void StartInTown(const std::string& name, int character, int coins = 30, int width = 1280, int height = 720) {
    dir = routes::Fresh(name);
    routes::OwnBuildingAndFriend(dir, kPizzaBuilding, character, coins);
    engine::RunOptions o = routes::Options(dir, width, height);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(2.0));
  }

  /// Opens the kitchen straight for `who` (by its number) at a window of its own, the screens'
  /// pictures named by that window and held to the look rules.
  void StartInKitchen(const std::string& name, int character, int width, int height, int coins = 30) {
    dir = routes::Fresh(name);
    routes::WriteRecord(dir, routes::PlayerRecord(character, {kPizzaBuilding}, coins));
    engine::RunOptions o = routes::Options(dir, width, height);
    o.scene = "Pizza";
    o.character = who;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    window = std::to_string(width) + "x" + std::to_string(height);
    Wait(0.5);
  }

  void TearDown() override {
    PlayedGame::TearDown();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  /// What ends with `suffix`: a thing a press reaches, or else a thing of the kitchen in sight that
  /// takes what is carried onto it (the pizza under a ladle, the oil tank under its bottle).
  const engine::PlaytestTarget* Target(const std::string& suffix) override {
    Keep(p->Targets());
    if (const auto* t = p->FindTarget(suffix)) return t;
    std::vector<engine::PlaytestTarget> seen = routes::InSight(suffix, true);
    if (seen.empty()) return nullptr;
    inSight = seen.front();
    return &inSight;
  }
  engine::PlaytestTarget inSight;
  /// The kitchen's steps under the playing friend's name, in order.
  std::vector<std::string> Flows() const { return Values("pizza_flows", who); }
  bool Flow(const std::string& step) const {
    for (const auto& f : Flows())
      if (f == step) return true;
    return false;
  }
  void Shot(const std::string& what) {
    if (window.empty()) {
      Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("pizza_" + who + "_" + what + ".png")).string()));
      return;
    }
    looks::Shot(*p, std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("pizza_look_" + who + "_" + what + "_" + window + ".png"),
                [this](const engine::PlaytestAnswer& a) { Keep(a); });
  }
  /// The window of a look run; empty on a route run.
  std::string window;

  /// The interface piece at `path` lies wholly on the screen (logical pixels, as the canvas lays it out).
  void ExpectWhole(const std::string& path) {
    engine::Object* o = p->game().engine().activeScene().Find(path);
    ASSERT_NE(o, nullptr) << path;
    const auto* rect = o->Get<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << path;
    auto corners = rect->WorldCorners();
    glm::vec2 screen = engine::Screen::size();
    EXPECT_TRUE(corners[0].x >= 0.0f && corners[0].y >= 0.0f && corners[2].x <= screen.x && corners[2].y <= screen.y)
        << path << " in the " << window << " window: from (" << corners[0].x << ", " << corners[0].y << ") to (" << corners[2].x
        << ", " << corners[2].y << ") on a " << screen.x << "x" << screen.y << " screen";
  }
  nlohmann::json SavedUser() const {
    engine::PreferenceStore prefs(dir);
    return nlohmann::json::parse(prefs.GetString("UserSaver", "{}"), nullptr, false);
  }

  /// Up to the oven's start, as every friend's visit goes: the order, a round pizza rolled and
  /// cut, sauce, cheese and toppings, and the oven.
  void ToTheOven() {
    TakeTheOrder();
    ChooseShape("circle");
    RollAndCut();
    Spread("sauce");
    Spread("cheese");
    LayToppings();
    Bake();
  }

  /// Home, the exit popup (shot as `shot` when named), and its Exit, back to the town.
  void LeaveByHomeAndExit(const std::string& shot = {}) {
    const auto* home = AwaitTarget("GameView/Home", 2.0);
    ASSERT_NE(home, nullptr);
    Tap(*home);
    Wait(0.8);
    if (!shot.empty()) Shot(shot);
    const auto* exit = AwaitTarget("ExitPopup/Window/Exit", 2.0);
    ASSERT_NE(exit, nullptr) << "the exit popup asks";
    Tap(*exit);
    for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
    EXPECT_EQ(scene, "TownScene");
  }

  void EnterPizzeria() {
    ASSERT_EQ(routes::EnterBuilding(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, "Pizza", "Pizza"), "Pizza");
  }

  /// The friend walks in and talks; a tap anywhere, and a tap on its coin.
  void TakeTheOrder() {
    // The advert card that opens every game closes after two seconds; the friend walks in meanwhile.
    Wait(6.5);
    Shot("order");
    Keep(p->Tap(640.0f, 500.0f));
    Wait(0.6);
    // A finger that stays down a moment has held out the coin and taken it already.
    if (const auto* coin = AwaitTarget("Coin Point/Coin/Picture", 1.0)) Tap(*coin);
    Wait(2.5);
    EXPECT_TRUE(Flow("order_acceptance"));
  }

  void ChooseShape(const std::string& shape) {
    const auto* button = AwaitTarget("Shape Row/Shape " + shape, 3.0);
    ASSERT_NE(button, nullptr) << "the shape " << shape << " can be chosen";
    Shot("shapes");
    if (!window.empty()) ExpectWhole("Canvas/Shape Row/Shape Coins");
    Tap(*button);
    Wait(0.8);
  }

  /// A dough ball onto the board, the rolling, and the wheel held round the shape.
  void RollAndCut() {
    const auto* ball = AwaitTarget("Dough Ball 1", 2.0);
    ASSERT_NE(ball, nullptr) << "a dough ball can be taken";
    Tap(*ball);
    Wait(2.6);
    EXPECT_TRUE(Flow("dough_putting"));
    const auto* wheel = AwaitTarget("Cutting Wheel/Press", 2.0);
    ASSERT_NE(wheel, nullptr) << "the wheel waits on the outline";
    Shot("dough");
    Keep(p->Down(wheel->x, wheel->y));
    Wait(4.5);
    Keep(p->Up());
    Wait(3.5);
    EXPECT_TRUE(Flow("dough_cut"));
  }

  /// Takes the side view's coin when it is held out.
  void PayCoin(const std::string& step) {
    const auto* coin = AwaitTarget("Coin Point/Coin/Picture", 3.0);
    ASSERT_NE(coin, nullptr) << "the friend pays for " << step;
    Tap(*coin);
    Wait(2.4);
  }

  /// A ladle carried from its pot over the pizza and let go.
  void Spread(const std::string& kind) {
    const auto* ladle = AwaitTarget("Ladle " + kind, 3.0);
    ASSERT_NE(ladle, nullptr) << "the " << kind << " ladle can be taken";
    const auto* pizza = Target("Pizza Target");
    ASSERT_NE(pizza, nullptr);
    Shot(kind);
    routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, {ladle->x, ladle->y},
                  {{pizza->x + 60.0f, pizza->y - 40.0f}, {pizza->x - 60.0f, pizza->y + 40.0f}, {pizza->x, pizza->y}});
    Wait(0.8);
    PayCoin(kind);
  }

  /// Each topping: the lower bowl's piece first, then the upper one's; the right one stays.
  void LayToppings() {
    if (AwaitTarget("Bowl Up Piece", 2.0)) Shot("toppings");
    for (int round = 0; round < 4 && !Flow("finnish_decoration"); ++round) {
      for (const char* bowl : {"Bowl Down Piece", "Bowl Up Piece"}) {
        const auto* piece = AwaitTarget(bowl, 2.0);
        if (!piece) break;
        Tap(*piece);
        Wait(1.4);
      }
    }
    EXPECT_TRUE(Flow("finnish_decoration"));
    PayCoin("toppings");
  }

  /// The first topping's wrong piece tapped: it glides over and comes back, and nothing is laid.
  void WrongPieceFirst() {
    ASSERT_NE(AwaitTarget("Bowl Up Piece", 3.0), nullptr);
    engine::Scene& kitchen = p->game().engine().activeScene();
    auto* toppings = kitchen.FindObjectOfType<pizzeria::FinnishDecorator>();
    ASSERT_NE(toppings, nullptr);
    std::string wrong;
    for (auto* item : kitchen.FindObjectsOfType<pizzeria::DecorationItem>())
      if (!item->CurrentItem()) wrong = item->object().name();
    ASSERT_FALSE(wrong.empty()) << "one of the two pieces is the wrong one";
    const auto* piece = Target(wrong);
    ASSERT_NE(piece, nullptr);
    Tap(*piece);
    Wait(1.4);
    EXPECT_EQ(toppings->index(), 0) << "the wrong piece lays nothing";
    EXPECT_FALSE(toppings->filling());
    EXPECT_NE(Target(wrong), nullptr) << "the wrong piece is back in its bowl";
  }

  void Bake() {
    const auto* dial = AwaitTarget("Oven/Dial", 3.0);
    ASSERT_NE(dial, nullptr) << "the oven's dial can be turned";
    Shot("oven");
    Tap(*dial);
    Wait(1.0);
    EXPECT_TRUE(Flow("oven_dial"));
    const auto* start = Target("Oven/Start Button");
    ASSERT_NE(start, nullptr);
    Tap(*start);
  }

  /// Scowlox's oven: every part that flew out dragged home, and the oil bottle poured if the cork flew.
  void MendTheOven() {
    Wait(4.5);
    Shot("broken");
    const auto carry = [this](const engine::PlaytestTarget& from, const engine::PlaytestTarget& to) {
      routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, {from.x, from.y}, {{(from.x + to.x) / 2, (from.y + to.y) / 2}, {to.x, to.y}});
      Wait(0.5);
    };
    for (int round = 0; round < 3; ++round) {
      for (const char* part : {"gear", "spring", "pipe"}) {
        const auto* piece = Target(std::string("Oven/Part ") + part);
        const auto* home = Target(std::string("Works/") + part + " Home");
        if (piece && home) carry(*piece, *home);
      }
      if (const auto* bottle = AwaitTarget("Oil Bottle", 1.5)) {
        const auto* tank = Target("Works/Oil Tank");
        ASSERT_NE(tank, nullptr);
        carry(*bottle, *tank);
        Wait(3.0);
      }
    }
  }

  /// Fennaby's spills rubbed away with the sponge, the finger resting on each a while.
  void WipeTheSpills() {
    Wait(4.5);
    Shot("spills");
    const auto* sponge = AwaitTarget("Sponge", 2.0);
    ASSERT_NE(sponge, nullptr) << "the sponge is put out";
    std::vector<glm::vec2> spills;
    // The spills take the sponge, not a press: they are found where the child sees them.
    for (const auto& t : routes::InSight("Spill", true)) spills.push_back({t.x, t.y});
    ASSERT_FALSE(spills.empty()) << "sauce has spilled";
    Keep(p->Down(sponge->x, sponge->y));
    Keep(p->Move(sponge->x - 30.0f, sponge->y));
    Wait(0.1);
    for (glm::vec2 at : spills) {
      Keep(p->Move(at.x, at.y));
      for (int i = 0; i < 12; ++i) {
        Keep(p->Move(at.x + ((i % 2) ? 8.0f : -8.0f), at.y));
        Wait(0.2);
      }
    }
    Keep(p->Up());
    Wait(1.0);
  }

  void CutInFour() {
    for (int cut = 0; cut < 4; ++cut) {
      const auto* cutter = AwaitTarget("Cutter", 14.0);
      ASSERT_NE(cutter, nullptr) << "the cutter waits for cut " << cut + 1;
      if (cut == 0) Shot("cutting");
      Tap(*cutter);
      Wait(1.1);
    }
    EXPECT_TRUE(Flow("pizza_cut"));
  }

  void StickSticker() {
    const auto* sticker = AwaitTarget("Sticker star", 6.0);
    ASSERT_NE(sticker, nullptr) << "the sticker book opens";
    const auto* lid = Target("Box Lid");
    ASSERT_NE(lid, nullptr);
    Shot("stickers");
    routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, {sticker->x, sticker->y}, {{lid->x, lid->y + 20.0f}, {lid->x, lid->y}});
    Wait(0.8);
    PayCoin("the box");
  }

  /// The gift opens with the bar's last step; its tap ends the game in the town.
  void GiftAndHome() {
    bool seen = false;
    for (int i = 0; i < 60 && scene != "TownScene"; ++i) {
      if (const auto* gift = Target("Gift")) {
        if (!seen) Shot("gift");
        seen = true;
        Tap(*gift);
      }
      Wait(0.5);
    }
    EXPECT_EQ(scene, "TownScene") << "the gift ends the game in the town";
  }

  std::string who = "Lunabel";
  std::filesystem::path dir;
};

}  // namespace routes
