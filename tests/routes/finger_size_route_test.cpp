// Every place a child meets, walked target by target at 1280x720: whatever a finger can press is
// at least 60 window pixels each way (90 on the 1080-high logical screen), its picture or the
// area round it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

// Opens scenes one at a time and measures whatever can be pressed in them. A Walk owns the running
// game and gathers undersized targets and engine errors as it goes, without failing at once. Each
// test checks that the game started, alternates waits, taps and Look calls, and ends with
// ExpectFingerSized, which turns everything gathered into failures.
constexpr float kFinger = 60.0f;

constexpr const char* kFriends =
    R"({"coins":2000,"characters":[{"name":0},{"name":2},{"name":3},{"name":7}],"purchasedBuildings":{"buildings":[11]}})";

struct Walk {
  std::unique_ptr<engine::Playtest> p;
  std::vector<std::string> errors;
  std::vector<std::string> small;

  // Writes the save and lets the store go out of scope before the game starts on that folder. A
  // failed start is not reported here, so callers check p->ok() first.
  Walk(const std::string& name, const std::string& scene, const std::string& character) {
    auto dir = routes::Fresh("finger-" + name);
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", kFriends);
      prefs.Save();
    }
    engine::RunOptions o = routes::Options(dir);
    o.scene = scene;
    o.character = character;
    p = std::make_unique<engine::Playtest>(o, app::Game());
  }
  // Quits the game even when a failed ASSERT returns early from the test.
  ~Walk() {
    if (p) p->Quit();
  }

  void Keep(const engine::PlaytestAnswer& a) { errors.insert(errors.end(), a.errors.begin(), a.errors.end()); }
  void Wait(double s) { Keep(p->Wait(s)); }

  /// Notes every target on the screen now that is smaller than a finger.
  void Look(const std::string& where) {
    engine::PlaytestAnswer a = p->Targets();
    Keep(a);
    // A start value larger than any real target, so the first one replaces it; on an empty screen
    // the printed line shows 1000000000 and no path.
    float least = 1e9f;
    std::string leastPath;
    for (const auto& t : a.targets) {
      if (std::min(t.w, t.h) < least) {
        least = std::min(t.w, t.h);
        leastPath = t.path;
      }
      // Strictly smaller, so 60x60 passes while 120x59 is noted. A target seen in several looks is
      // noted each time, under its own place.
      if (t.w < kFinger || t.h < kFinger)
        small.push_back(where + ": " + t.path + " " + std::to_string(int(t.w)) + "x" + std::to_string(int(t.h)));
    }
    std::string all;
    // Keeps the last part of the path; without a slash, npos + 1 wraps to 0 and the whole path is
    // printed.
    for (const auto& t : a.targets) all += " [" + t.path.substr(t.path.rfind('/') + 1) + "]";
    std::printf("  %s: %zu targets, the least %d px (%s)%s\n", where.c_str(), a.targets.size(), int(least), leastPath.c_str(), all.c_str());
  }
  // Asks for the targets afresh before searching, and returns false when none matches so that the
  // caller can decide to stop.
  bool Tap(const std::string& suffix) {
    Keep(p->Targets());
    const engine::PlaytestTarget* t = p->FindTarget(suffix);
    if (!t) return false;
    Keep(p->Tap(t->x, t->y));
    return true;
  }
};

// ADD_FAILURE does not stop the test, so one run lists every small target and every error.
void ExpectFingerSized(Walk& w) {
  for (const auto& s : w.small) ADD_FAILURE() << "smaller than a finger: " << s;
  for (const auto& e : w.errors) ADD_FAILURE() << e;
}

TEST(FingerSizeRoute, TheTownItsShopAndItsBookTakeAFingerEverywhere) {
  Walk w("town", "TownScene", "");
  ASSERT_TRUE(w.p->ok()) << w.p->error();
  w.Wait(2.0);
  w.Look("town");
  ASSERT_TRUE(w.Tap("/Shop")) << "the shop button";
  w.Wait(0.8);
  w.Look("shop");
  for (const char* tab : {"Tabs/Energy", "Tabs/Characters"}) {
    ASSERT_TRUE(w.Tap(tab)) << tab;
    w.Wait(0.5);
    w.Look(std::string("shop ") + tab);
  }
  ASSERT_TRUE(w.Tap("ShopPopUp/Window/Close"));
  w.Wait(0.8);
  ASSERT_TRUE(w.Tap("BookButton")) << "the book button";
  w.Wait(1.2);
  w.Look("book");
  ExpectFingerSized(w);
}

TEST(FingerSizeRoute, TheApartmentTakesAFingerEverywhere) {
  Walk w("apartment", "ApartmentScene", "");
  ASSERT_TRUE(w.p->ok()) << w.p->error();
  w.Wait(3.0);
  w.Look("apartment");
  ExpectFingerSized(w);
}

struct Place {
  const char* scene;
  const char* character;
};

class FingerSizeInPlace : public ::testing::TestWithParam<Place> {};

// Matches anywhere in the path, so a target lying under a parent called Home or Exit is left alone
// too.
bool WayOut(const std::string& path) {
  for (const char* out : {"Home", "Back", "Exit", "Close", "Door Out"})
    if (path.find(out) != std::string::npos) return true;
  return false;
}

// The wheels and each garage station, looked at as they open and then as a curious child taps
// its way through, one thing after another, never the way out.
TEST_P(FingerSizeInPlace, EveryTargetTakesAFinger) {
  const Place place = GetParam();
  Walk w(std::string(place.scene) + "-" + place.character, place.scene, place.character);
  ASSERT_TRUE(w.p->ok()) << w.p->error();
  w.Wait(3.0);
  for (int step = 0; step < 40; ++step) {
    w.Look(std::string(place.scene) + " step " + std::to_string(step));
    engine::PlaytestAnswer a = w.p->Targets();
    w.Keep(a);
    std::vector<engine::PlaytestTarget> next;
    for (const auto& t : a.targets)
      if (!WayOut(t.path)) next.push_back(t);
    // An empty screen uses up one of the 40 steps, and skipping on also keeps the % below from
    // dividing by zero.
    if (next.empty()) {
      w.Wait(1.0);  // something is on its way in
      continue;
    }
    // The step number rotates through a list rebuilt each time: with 5 targets, step 7 taps index
    // 2.
    const auto& t = next[static_cast<size_t>(step) % next.size()];
    w.Keep(w.p->Tap(t.x, t.y));
    w.Wait(0.8);
  }
  ExpectFingerSized(w);
}

INSTANTIATE_TEST_SUITE_P(Places, FingerSizeInPlace,
                         ::testing::Values(Place{"WheelOfFourtune", "Torvik"}, Place{"FerrisWheel", "Torvik"},
                                           Place{"Garage", "Torvik"}, Place{"Garage", "Dunmo"}, Place{"Garage", "Jelvy"},
                                           Place{"Garage", "Dabbit"}),
                         [](const ::testing::TestParamInfo<Place>& info) {
                           // The garage appears four times, so the friend's name is needed to keep
                           // the test names unique, as in Garage_Dunmo.
                           return std::string(info.param.scene) + "_" + info.param.character;
                         });

}  // namespace
