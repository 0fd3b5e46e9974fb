// The apartment: the child's friends are in the room, dressed and spread across it, and a piece of
// furniture the child moved stands where it was put after the game is closed and opened again.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using nlohmann::json;
using routes::Fresh;

/// A player record owning these friends in their own clothes.
void OwnFriends(const std::filesystem::path& dir, const std::vector<int>& friends) {
  // A friend's "name" is a number, not text: 0, 1 and 2 stand for Torvik, Tibbet and Dunmo. The
  // empty lists mean no clothes and no prizes of the friend's own, and an empty `friends` still
  // writes an empty array.
  json user;
  user["characters"] = json::array();
  for (int f : friends) {
    json c = {{"name", f}, {"clothers", json::array()}, {"carriedPrizes", json::array()}};
    user["characters"].push_back(c);
  }
  // The record goes into the same folder the game is given later, and it has to be saved before
  // the Playtest is created.
  engine::PreferenceStore prefs(dir);
  prefs.SetString("UserSaver", user.dump());
  prefs.Save();
}

// Starts straight in the apartment, without the way through the town. At the default size the
// middle of the screen is (640, 360), the point the wardrobe test taps.
engine::RunOptions InTheRoom(const std::filesystem::path& dir, int width = 1280, int height = 720) {
  auto o = routes::Options(dir, width, height);
  o.scene = "ApartmentScene";
  return o;
}

// Returns the earlier errors followed by those of this answer, so passing the list back in keeps
// it growing: one old error and two new ones give three, oldest first. Leaving out the second
// argument starts a new list.
std::vector<std::string> Collect(const engine::PlaytestAnswer& a, std::vector<std::string> errors = {}) {
  errors.insert(errors.end(), a.errors.begin(), a.errors.end());
  return errors;
}

TEST(ApartmentRoute, TheOwnedFriendsAreInTheRoomSpreadAcrossIt) {
  auto dir = Fresh("apartment-friends");
  OwnFriends(dir, {0, 1, 2});  // Torvik, Tibbet, Dunmo
  engine::Playtest p(InTheRoom(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  auto errors = Collect(p.Wait(1.5));
  // The answer of the first wait went into Collect, so a short second wait is made to read the
  // scene's name.
  EXPECT_EQ(p.Wait(0.1).scene, "ApartmentScene");
  std::vector<float> xs;
  for (const char* name : {"Torvik", "Tibbet", "Dunmo"}) {
    engine::Object* view = p.game().engine().activeScene().FindByName(name);
    ASSERT_TRUE(view) << name << " is in the room";
    EXPECT_TRUE(view->activeInHierarchy()) << name;
    xs.push_back(view->transform().position().x);
  }
  // The test does not care who stands where. Sorting leaves only the gaps between neighbours: -3,
  // 0 and 3 would give two gaps of 3, while two friends in one spot would give 0.
  std::sort(xs.begin(), xs.end());
  EXPECT_GT(xs[1] - xs[0], 2.0f) << "spread out, not in a heap";
  EXPECT_GT(xs[2] - xs[1], 2.0f);
  errors = Collect(p.Quit(), errors);
  // Errors are gathered through the whole visit, quitting included, and each is reported as a
  // failure of its own.
  for (const auto& e : errors) ADD_FAILURE() << e;
  std::filesystem::remove_all(dir);
}

// Each visit has its own block, so the first game is gone before the second opens the same folder.
// Only what was saved there can carry the table's new place across.
TEST(ApartmentRoute, MovedFurnitureStandsWhereItWasPutAfterARestart) {
  auto dir = Fresh("apartment-furniture");
  OwnFriends(dir, {0});
  // Declared outside the blocks because the second visit compares with where the table stood in
  // the first.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<std::string> errors;
  {
    engine::Playtest p(InTheRoom(dir), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    errors = Collect(p.Wait(1.0));
    const engine::PlaytestTarget* table = p.FindTarget("Movable Furniture/Table");
    ASSERT_TRUE(table) << "the table can be picked up";
    x1 = table->x;
    y1 = table->y;
    x2 = x1 - 200.0f;
    y2 = y1 - 20.0f;
    errors = Collect(p.Down(x1, y1), errors);
    // The pointer rests on the table for 0.4 s before it moves.
    errors = Collect(p.Wait(0.4), errors);
    // Ten equal steps of 20 pixels in x and 2 in y. From (700, 400) the first goes to (680, 398)
    // and the last exactly to (500, 380).
    for (int i = 1; i <= 10; ++i) errors = Collect(p.Move(x1 + (x2 - x1) * i / 10.0f, y1 + (y2 - y1) * i / 10.0f), errors);
    errors = Collect(p.Up(), errors);
    errors = Collect(p.Wait(2.5), errors);
    errors = Collect(p.Quit(), errors);
  }
  {
    engine::Playtest p(InTheRoom(dir), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    errors = Collect(p.Wait(1.0), errors);
    const engine::PlaytestTarget* table = p.FindTarget("Movable Furniture/Table");
    ASSERT_TRUE(table);
    // The limit is half the 200 pixel drag, which leaves room for the table to settle a little off
    // the drop point. A table first seen at 700 must now be left of 600; one back at 700 fails.
    EXPECT_LT(table->x, x1 - 100.0f) << "it stands where it was dropped, not where the room first put it";
    errors = Collect(p.Quit(), errors);
  }
  for (const auto& e : errors) ADD_FAILURE() << e;
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// A friend tapped as a child taps, quick or with a short hold, stays a friend in the room.
TEST(ApartmentRoute, ATapOnAFriendLeavesTheChildInTheRoom) {
  auto dir = Fresh("apartment-friend-tap");
  OwnFriends(dir, {0});
  engine::Playtest p(InTheRoom(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  auto errors = Collect(p.Wait(1.0));
  // `bear` will point into this answer's targets, so the answer is kept in a variable that
  // outlives it.
  auto listed = p.Targets();
  const engine::PlaytestTarget* bear = nullptr;
  for (const auto& t : listed.targets)
    if (t.path.find("Torvik") != std::string::npos && !bear) bear = &t;
  ASSERT_NE(bear, nullptr) << "the bear can be pressed";
  const float x = bear->x, y = bear->y;
  errors = Collect(p.Tap(x, y), errors);
  auto after = p.Wait(1.0);
  errors = Collect(after, errors);
  EXPECT_EQ(after.scene, "ApartmentScene") << "a quick tap on the bear";
  // The second tap is held for 0.3 s, shorter than the 0.4 s the table is held before it is
  // dragged.
  errors = Collect(p.Down(x, y), errors);
  errors = Collect(p.Wait(0.3), errors);
  errors = Collect(p.Up(), errors);
  after = p.Wait(1.0);
  errors = Collect(after, errors);
  EXPECT_EQ(after.scene, "ApartmentScene") << "a tap held a moment on the bear";

  errors = Collect(p.Quit(), errors);
  for (const auto& e : errors) ADD_FAILURE() << e;
  std::filesystem::remove_all(dir);
}

// The wardrobe, tapped, opens the dressing room for the bear.
TEST(ApartmentRoute, TheWardrobeOpensTheDressingRoom) {
  auto dir = Fresh("apartment-wardrobe");
  OwnFriends(dir, {0});
  engine::Playtest p(InTheRoom(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  auto errors = Collect(p.Wait(1.0));
  std::string scene = "ApartmentScene";
  bool tapped = false;
  // At most eight rounds of about a second, ending as soon as the scene changes. With the calendar
  // open, the first round taps it away, the next finds the wardrobe and taps it, and the new scene
  // ends the loop.
  for (int i = 0; i < 8 && scene == "ApartmentScene"; ++i) {
    errors = Collect(p.Targets(), errors);
    if (const engine::PlaytestTarget* wardrobe = p.FindTarget("closet_clothes")) {
      // Tells a wardrobe that never could be pressed from one that was pressed and opened nothing.
      tapped = true;
      errors = Collect(p.Tap(wardrobe->x, wardrobe->y), errors);
    } else {
      errors = Collect(p.Tap(640, 360), errors);  // the day's calendar covers the room: a tap takes its gift
    }
    auto after = p.Wait(1.0);
    errors = Collect(after, errors);
    scene = after.scene;
  }
  EXPECT_TRUE(tapped) << "the wardrobe can be pressed";
  EXPECT_EQ(scene, "DressingRoomScene");
  errors = Collect(p.Quit(), errors);
  for (const auto& e : errors) ADD_FAILURE() << e;
  std::filesystem::remove_all(dir);
}

}  // namespace
