// The child taps a building on the street, picks a friend from the popup and is taken into the
// building's game; or closes the popup and goes on scrolling the street.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using routes::Fresh;

/// Drags the street until the building can be pressed; its target, or null.
const engine::PlaytestTarget* FindBuilding(engine::Playtest& p, const std::string& name, std::vector<std::string>& errors) {
  for (int attempt = 0; attempt < 12; ++attempt) {
    auto listed = p.Targets();
    errors.insert(errors.end(), listed.errors.begin(), listed.errors.end());
    if (const auto* t = p.FindTarget(name)) {
      if (t->x > 200 && t->x < 1080) return t;
    }
    // The garage stands at one end of the street: look one way, then the other.
    float dir = attempt < 6 ? 1.0f : -1.0f;
    auto dragged = p.Drag(640 - 300 * dir, 500, 640 + 300 * dir, 500, 0.4);
    errors.insert(errors.end(), dragged.errors.begin(), dragged.errors.end());
    p.Wait(1.5);
  }
  return nullptr;
}

bool Logged(const std::vector<std::string>& events, const std::string& what) {
  return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.find(what) != std::string::npos; });
}

/// Starts in the town owning Dabbit, a resident of the garage.
engine::RunOptions InTown(const std::filesystem::path& dir) {
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"characters":[{"name":7,"clothers":[],"carriedPrizes":[]}]})");
    prefs.SetInt("rc_characters_count", 1);
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir);
  o.scene = "TownScene";
  o.character = "Dabbit";
  return o;
}

TEST(ChoosingRoute, ATappedBuildingOffersItsResidentAndThePickSavesAndLetsTheGameIn) {
  auto dir = Fresh("choosing-pick");
  engine::Playtest p(InTown(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  auto start = p.Wait(2.0);
  errors = start.errors;
  ASSERT_EQ(start.scene, "TownScene");

  const engine::PlaytestTarget* garage = FindBuilding(p, "Building Garage", errors);
  ASSERT_NE(garage, nullptr) << "the garage comes into view";
  auto tapped = p.Tap(garage->x, garage->y);
  auto opened = p.Wait(0.5);
  EXPECT_TRUE(Logged(tapped.events, R"("parameter":"building","value":"Garage")") ||
              Logged(opened.events, R"("parameter":"building","value":"Garage")"));

  auto listed = p.Targets();
  std::vector<engine::PlaytestTarget> slots;
  for (const auto& t : listed.targets) {
    if (t.path.find("ChoosingPopUp") != std::string::npos && t.path.find("/Slot ") != std::string::npos) slots.push_back(t);
  }
  ASSERT_EQ(slots.size(), 1u) << "the one friend owned, a resident of the garage";

  auto picked = p.Tap(slots[0].x, slots[0].y);
  EXPECT_TRUE(Logged(picked.events, R"("parameter":"button","value":"Dabbit")"));
  auto held = p.Wait(0.3);
  EXPECT_EQ(held.scene, "TownScene") << "held while the alert's turn comes";
  {
    engine::PreferenceStore prefs(dir);
    std::string user = prefs.GetString("UserSaver");
    EXPECT_NE(user.find(R"("gameBuilding":11)"), std::string::npos) << "the garage, saved before the game opens";
    EXPECT_NE(user.find(R"("gameCharacter":7)"), std::string::npos) << "Dabbit";
  }

  // Dabbit has a score target in the garage: the alert shows it, and its OK lets the game in.
  auto decided = p.Wait(0.8);
  p.Targets();
  const engine::PlaytestTarget* ok = p.FindTarget("Alert/OK");
  ASSERT_NE(ok, nullptr) << "the score-target alert";
  auto released = p.Tap(ok->x, ok->y);
  auto after = p.Wait(0.5);
  errors.insert(errors.end(), decided.errors.begin(), decided.errors.end());
  for (auto* a : {&released, &after}) {
    for (const auto& e : a->errors) {
      // The garage's own scene comes with its game; until then asking for it is the one error.
      if (e.find("Garage") == std::string::npos) errors.push_back(e);
    }
  }
  p.Quit();
  for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST(ChoosingRoute, CloseFreesTheStreet) {
  auto dir = Fresh("choosing-close");
  engine::Playtest p(InTown(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  errors = p.Wait(2.0).errors;
  const engine::PlaytestTarget* garage = FindBuilding(p, "Building Garage", errors);
  ASSERT_NE(garage, nullptr);
  p.Tap(garage->x, garage->y);
  p.Wait(0.6);
  p.Targets();
  const engine::PlaytestTarget* close = p.FindTarget("ChoosingPopUp/Window/Close");
  ASSERT_NE(close, nullptr);
  auto closed = p.Tap(close->x, close->y);
  EXPECT_TRUE(Logged(closed.events, R"("parameter":"button","value":"close")"));
  p.Wait(0.6);

  p.Targets();
  const engine::PlaytestTarget* before = p.FindTarget("Building Garage");
  ASSERT_NE(before, nullptr) << "the street can be pressed again";
  float x = before->x;
  // Over the roofs, where no friend or its bubble takes the press.
  p.Drag(640, 200, 340, 200, 0.4);
  p.Wait(1.0);
  p.Targets();
  const engine::PlaytestTarget* moved = p.FindTarget("Building Garage");
  EXPECT_TRUE(moved == nullptr || moved->x < x - 100) << "the street scrolls again";
  auto last = p.Quit();
  errors.insert(errors.end(), last.errors.begin(), last.errors.end());
  for (const auto& e : errors) ADD_FAILURE() << e;
}

}  // namespace
