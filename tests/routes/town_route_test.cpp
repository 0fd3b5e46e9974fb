// The town played by pointer alone: the street laid out on a first start, scrolled by a finger,
// its props and the apartment entrance tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using routes::Fresh;

// Every test in this file that starts a game passes through here, so each starts directly on the
// street; the directory decides which saved records the game finds there.
engine::RunOptions TownOptions(const std::filesystem::path& dir, int width = 1280, int height = 720) {
  engine::RunOptions o = routes::Options(dir, width, height);
  o.scene = "TownScene";
  return o;
}

// Matches whole strings, unlike HasEvent and Shows, which accept a part: "tap" is not found in a
// list that holds just "tapped".
bool Has(const std::vector<std::string>& list, const std::string& what) {
  return std::find(list.begin(), list.end(), what) != list.end();
}

bool HasEvent(const engine::PlaytestAnswer& a, const std::string& part) {
  return std::any_of(a.events.begin(), a.events.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

// The name after "Building " of a target's last path part, or "".
std::string BuildingOf(const engine::PlaytestTarget& t) {
  // A path ending in "/Building Pizza" gives "Pizza": the prefix with its space is 9 characters
  // long. A path without a slash is taken whole, and a target that is no building gives "", which
  // the caller skips.
  auto slash = t.path.rfind('/');
  std::string last = slash == std::string::npos ? t.path : t.path.substr(slash + 1);
  return last.starts_with("Building ") ? last.substr(9) : "";
}

// A target that is not found gives -1e9, far outside any screen position, so the scroll test can
// tell a missing target from a real one by comparing with -1e8.
float XOf(engine::Playtest& p, const std::string& suffix) {
  const engine::PlaytestTarget* t = p.FindTarget(suffix);
  return t ? t->x : -1e9f;
}

TEST(TownRoute, AFreshStartLaysEveryConfiguredBuildingOnItsSlotAndResetsTheVisitFlags) {
  auto dir = Fresh("town-start");
  {
    // Both flags are seeded with the opposite of what is expected at the end (0 becomes 1, 1
    // becomes 0), so a start that leaves them alone fails. The inner block closes this store
    // before the game opens the same directory.
    engine::PreferenceStore before(dir);
    before.SetInt("basketball_success", 0);
    before.SetInt("art_school_entered", 1);
    before.Save();
  }
  engine::Playtest p(TownOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  auto start = p.Wait(2.0);
  EXPECT_EQ(start.scene, "TownScene");
  // The message after << is evaluated just when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(start.errors.empty()) << start.errors.front();
  EXPECT_TRUE(HasEvent(start, "townscene_enter"));
  EXPECT_TRUE(HasEvent(start, "TownScene"));

  // Along the street from its left end, each building is met once, in the configured order.
  std::vector<std::string> met;
  // Targets are read before each drag, so the view at the start counts too. A drag moves the
  // finger 600 pixels left, less than the 1280 pixel width, so neighbouring views can show the
  // same building again; Has keeps the first meeting.
  for (int step = 0; step < 30; ++step) {
    auto seen = p.Targets();
    std::vector<engine::PlaytestTarget> here = seen.targets;
    // Sorting by x makes the order within one view run left to right, whatever order the targets
    // were listed in.
    std::sort(here.begin(), here.end(), [](auto& a, auto& b) { return a.x < b.x; });
    for (auto& t : here) {
      std::string b = BuildingOf(t);
      if (!b.empty() && !Has(met, b)) met.push_back(b);
    }
    p.Drag(1000, 400, 400, 400, 0.4);
    p.Wait(0.6);
  }
  EXPECT_EQ(met, (std::vector<std::string>{"ApartmentScene", "Pizza", "Farm", "Basketball", "Garage", "ArtSchool", "FireStation",
                                           "Soccer", "Vet", "Playground"}));
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();

  // Opened after Quit, so it reads what the finished run left on disk. The fallbacks of -1 below
  // differ from the expected values, so a missing key fails as well.
  engine::PreferenceStore after(dir);
  EXPECT_EQ(after.GetInt("basketball_success", -1), 1);
  EXPECT_EQ(after.GetInt("art_school_entered", -1), 0);
  auto user = nlohmann::json::parse(after.GetString("UserSaver"));
  std::vector<int> slots = user["purchasedBuildings"]["buildings"].get<std::vector<int>>();
  // The index is the lot and -1 an empty one. The ten numbers at indexes 4 to 13 match in count
  // the ten names met along the street.
  EXPECT_EQ(slots, (std::vector<int>{-1, -1, -1, -1, 14, 5, 7, 4, 11, 8, 6, 9, 10, 12, -1}));
  auto buildings = nlohmann::json::parse(after.GetString("BuildingsSaver"));
  EXPECT_EQ(buildings["buildings"].size(), 9u) << "a record for each configured building";
}

// A configuration naming a place the street has no lot for, and a building won in a game: the
// street keeps what it can show, and the won building takes the next lot.
TEST(TownRoute, TheStreetShowsOnlyWhatItHasALotForAndAWonBuildingTakesTheNextOne) {
  // toUnlock is stored before the start; slots and keptKey are what the records must hold after
  // the run.
  struct Case {
    int toUnlock;
    std::vector<int> slots;
    int keptKey;
  };
  // All three cases configure Pizza, FerrisWheel and Farm, and FerrisWheel leaves no gap: 14, 5, 7
  // fill indexes 4 to 6. Then 11 takes index 7 and its key turns to -1; 99 is not placed and its
  // key stays; 5 already stands at index 5, so it is not placed twice and its key stays too.
  for (const Case& c : {Case{11, {-1, -1, -1, -1, 14, 5, 7, 11, -1, -1, -1, -1, -1, -1, -1}, -1},
                        Case{99, {-1, -1, -1, -1, 14, 5, 7, -1, -1, -1, -1, -1, -1, -1, -1}, 99},
                        Case{5, {-1, -1, -1, -1, 14, 5, 7, -1, -1, -1, -1, -1, -1, -1, -1}, 5}}) {
    SCOPED_TRACE(c.toUnlock);
    // Each case has a directory of its own, so no case starts from the lots another one saved.
    auto dir = Fresh("town-lots-" + std::to_string(c.toUnlock));
    {
      engine::PreferenceStore before(dir);
      before.SetString("Settings", R"({"buildings":["Pizza","FerrisWheel","Farm"],"buildingOpenDelays":[0,0,0]})");
      before.SetInt("building_to_unlock", c.toUnlock);
      before.Save();
    }
    engine::Playtest p(TownOptions(dir), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    auto start = p.Wait(2.0);
    EXPECT_TRUE(start.errors.empty()) << start.errors.front();
    p.Quit();
    engine::PreferenceStore after(dir);
    auto user = nlohmann::json::parse(after.GetString("UserSaver"));
    EXPECT_EQ(user["purchasedBuildings"]["buildings"].get<std::vector<int>>(), c.slots);
    // The fallback is 0, so the expected -1 must really be stored; a removed key would fail.
    EXPECT_EQ(after.GetInt("building_to_unlock", 0), c.keptKey);
  }
}

// On a first start the street's first picture already holds every building at its size; only a
// building won in a game grows in, where the child sees it appear.
TEST(TownRoute, TheFirstPictureHoldsTheStreetWholeAndOnlyAWonBuildingGrowsIn) {
  auto dir = Fresh("town-first-picture");
  {
    engine::PreferenceStore before(dir);
    before.SetString("Settings", R"({"buildings":["Pizza","FerrisWheel","Farm"],"buildingOpenDelays":[0,0,0]})");
    before.SetInt("building_to_unlock", 11);
    before.Save();
  }
  engine::Playtest p(TownOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  // The wait is kept this short because the sizes read next must be those before any growing has
  // had time to show.
  auto first = p.Wait(0.02);
  ASSERT_EQ(first.scene, "TownScene");
  p.Shot(PUDDLEWICK_BUILD_DIR "/town_first_picture.png");
  // Looks the building up afresh on each call. A missing or inactive building gives -1, which
  // keeps it apart from the 0 of one that is present but has not grown yet.
  auto scaleOf = [&p](const std::string& building) {
    engine::Object* b = p.game().engine().activeScene().FindByName("Building " + building, false);
    return b && b->activeInHierarchy() ? b->transform().localScale().x : -1.0f;
  };
  const std::vector<std::string> owned = {"ApartmentScene", "Pizza", "Farm"};
  std::vector<float> atFirst;
  for (const auto& b : owned) atFirst.push_back(scaleOf(b));
  EXPECT_EQ(scaleOf("Garage"), 0.0f) << "the won building waits to grow in";
  p.Wait(2.0);
  // atFirst was filled before the two second wait, so comparing it with the size now shows that
  // the owned buildings did not grow in between.
  for (size_t i = 0; i < owned.size(); ++i) {
    EXPECT_GT(atFirst[i], 0.0f) << owned[i] << " is on the street from the first picture";
    EXPECT_FLOAT_EQ(atFirst[i], scaleOf(owned[i])) << owned[i] << " is at its size from the first picture";
  }
  EXPECT_GT(scaleOf("Garage"), 0.0f) << "the won building has grown in";
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

// Searches the targets carried by the answer itself, so it needs one that lists them, such as that
// of Targets().
bool Shows(const engine::PlaytestAnswer& a, const std::string& part) {
  return std::any_of(a.targets.begin(), a.targets.end(), [&](auto& t) { return t.path.find(part) != std::string::npos; });
}

// A building still under construction bounces its countdown instead of opening; one the records
// know nothing of is open.
TEST(TownRoute, AClosedBuildingOpensNoPopupAndOneWithoutARecordCountsAsOpen) {
  auto dir = Fresh("town-closed");
  {
    engine::PreferenceStore before(dir);
    // Just Pizza gets a record, which leaves Farm as the building without one. The two raw strings
    // join into a single JSON text.
    before.SetString("BuildingsSaver", R"({"buildingRewards":{},"buildings":{"Pizza":)"
                                       R"({"state":1,"openDate":"2027-02-05T09:00:00.0000000+01:00","isFirstOpen":true}}})");
    before.Save();
  }
  engine::Playtest p(TownOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(2.0);
  p.Drag(900, 400, 400, 400, 0.6);
  // The drag can leave the street gliding; the wait lets it settle before positions are looked up
  // and tapped.
  p.Wait(3.0);
  const engine::PlaytestTarget* pizza = p.FindTarget("Building Pizza");
  ASSERT_NE(pizza, nullptr);
  auto tapped = p.Tap(pizza->x, pizza->y);
  EXPECT_FALSE(HasEvent(tapped, "choosing_popup"));
  EXPECT_FALSE(Has(p.Wait(0.8).sounds, "tap")) << "no click sound while closed";
  EXPECT_FALSE(Shows(p.Targets(), "ChoosingPopUp"));

  const engine::PlaytestTarget* farm = p.FindTarget("Building Farm");
  ASSERT_NE(farm, nullptr);
  tapped = p.Tap(farm->x, farm->y);
  EXPECT_TRUE(HasEvent(tapped, R"("value":"Farm")")) << "the choosing popup is asked for the farm";
  EXPECT_TRUE(Has(p.Wait(0.2).sounds, "tap"));
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

TEST(TownRoute, ADragScrollsTheStreetAndAFlickGlidesOnUntilItRests) {
  auto dir = Fresh("town-scroll");
  engine::Playtest p(TownOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(2.0);
  float before = XOf(p, "Ferris Wheel");
  ASSERT_GT(before, -1e8f) << "the ferris wheel is on screen at the start";
  // The finger travels 300 pixels left in 0.2 seconds. The street must have moved more than 250 by
  // the release, and more than 20 further in the half second after it.
  p.Drag(900, 400, 600, 400, 0.2);
  float released = XOf(p, "Ferris Wheel");
  EXPECT_LT(released, before - 250) << "the street follows the finger";
  p.Wait(0.5);
  float glided = XOf(p, "Ferris Wheel");
  EXPECT_LT(glided, released - 20) << "a flick keeps the street gliding";
  p.Wait(4.0);
  float settled = XOf(p, "Ferris Wheel");
  // Rest is shown by two equal readings a second apart, after four seconds for the glide to run
  // out.
  p.Wait(1.0);
  EXPECT_FLOAT_EQ(XOf(p, "Ferris Wheel"), settled) << "the glide comes to rest";

  // Left of the apartment there is nothing to scroll to.
  for (int i = 0; i < 6; ++i) p.Drag(200, 400, 1200, 400, 0.2);
  p.Wait(3.0);
  float home = XOf(p, "Building ApartmentScene");
  EXPECT_NEAR(home, 640, 2.0f) << "the apartment entrance is the street's left end";
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

TEST(TownRoute, ATappedPropDoesItsActWithItsSound) {
  auto dir = Fresh("town-prop");
  engine::Playtest p(TownOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(1.0);
  const engine::PlaytestTarget* mailbox = p.FindTarget("Prop mail_box 0");
  ASSERT_NE(mailbox, nullptr);
  float x = mailbox->x, y = mailbox->y;
  auto tapped = p.Tap(x, y);
  // Sound and events are checked in the answer to the tap itself, so the prop must react at once,
  // without a further wait.
  EXPECT_TRUE(Has(tapped.sounds, "wink"));
  EXPECT_TRUE(HasEvent(tapped, "WorkingObjects"));
  EXPECT_TRUE(HasEvent(tapped, "Prop mail_box 0"));
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

TEST(TownRoute, TheApartmentEntranceLeadsIntoTheApartmentAndItsDoorBackOut) {
  auto dir = Fresh("town-home");
  engine::Playtest p(TownOptions(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(2.0);
  const engine::PlaytestTarget* home = p.FindTarget("Building ApartmentScene");
  ASSERT_NE(home, nullptr);
  p.Tap(home->x, home->y);
  auto inside = p.Wait(0.5);
  EXPECT_EQ(inside.scene, "ApartmentScene");
  // And the room's door leads back out to the street, once the day's calendar is closed.
  std::string scene = inside.scene;
  // Close is tried before the door, so whatever lies open is shut first. With one thing to close
  // this takes two turns, Close and then Door Out; six is the limit, and finding neither ends the
  // test.
  for (int i = 0; i < 6 && scene != "TownScene"; ++i) {
    const engine::PlaytestTarget* way = p.FindTarget("Close");
    if (!way) way = p.FindTarget("Door Out");
    ASSERT_NE(way, nullptr);
    p.Tap(way->x, way->y);
    scene = p.Wait(1.0).scene;
  }
  EXPECT_EQ(scene, "TownScene");
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

}  // namespace
