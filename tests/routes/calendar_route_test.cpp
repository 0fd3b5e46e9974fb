// The day's gift calendar, played by taps alone: a new child's first tap in the apartment brings
// the first two friends, each following day brings the next gift, a coin gift flies into its
// counter, and the post office on the street shows the waiting gift.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "economy/gift/gift_box_animation_control.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"
#include "town/apartment/draggable_object.h"
#include "town/hud/hud.h"

namespace {

using nlohmann::json;
using routes::Fresh;

// In seconds, the unit AddSeconds and SecondsSince work in.
constexpr double kDay = 24.0 * 3600.0;

// Run options for a scene with the clock moved on from the fixed start time in routes::Options. A
// later day is reached by opening the same folder with a larger secondsLater, without playing the
// hours between.
engine::RunOptions At(const std::filesystem::path& dir, const std::string& scene, double secondsLater = 0.0, int width = 1280,
                      int height = 720) {
  auto o = routes::Options(dir, width, height);
  o.scene = scene;
  o.now = o.now->AddSeconds(secondsLater);
  return o;
}

// Reads the player's record through a store of its own, so the tests call it after the block
// holding the game has ended. A folder with no record gives an empty object.
json Record(const std::filesystem::path& dir) {
  engine::PreferenceStore prefs(dir);
  return json::parse(prefs.GetString("UserSaver", "{}"));
}

// The friends' numbers in rising order, so comparisons don't depend on the order in which they
// joined.
std::vector<int> Owned(const json& user) {
  std::vector<int> names;
  for (const auto& c : user["characters"]) names.push_back(c["name"].get<int>());
  std::sort(names.begin(), names.end());
  return names;
}

/// A player who owns Torvik and Tibbet and whose calendar holds these gifts (ids), the first
/// `received` of them taken, the next one due since an hour.
void Prepare(const std::filesystem::path& dir, const std::vector<std::string>& gifts, int received) {
  json user;
  user["characters"] = json::array();
  for (int f : {0, 1}) user["characters"].push_back({{"name", f}, {"clothers", json::array()}, {"carriedPrizes", json::array()}});
  user["coins"] = 100;
  json list = json::array();
  for (size_t i = 0; i < gifts.size(); ++i) {
    // Numbers start at 1. State 0 is taken and 1 is waiting: with received = 1 the first gift gets
    // 0 and the rest 1; with 8 of 8 all are 0 and the set is used up.
    list.push_back({{"prizeId", gifts[i]}, {"num", static_cast<int>(i) + 1}, {"state", static_cast<int>(i) < received ? 0 : 1}});
  }
  // An hour before the game's start time, so the next gift is due from the first moment.
  auto due = routes::Options(dir).now->AddSeconds(-3600.0);
  user["dailyGiftsData"] = {{"lastDayNumber", 8}, {"nextPrizeDate", due.ToIso()}, {"dailyGifts", list}};
  engine::PreferenceStore prefs(dir);
  prefs.SetString("UserSaver", user.dump());
  prefs.SetInt("prize_version", 1);
  prefs.Save();
}

// Wraps a call to the game and hands its answer back unchanged, so errors(p.Wait(1.0)).scene both
// keeps the errors and reads the scene. Report then turns what was gathered into non-fatal
// failures.
struct Errors {
  std::vector<std::string> all;
  engine::PlaytestAnswer operator()(engine::PlaytestAnswer a) {
    all.insert(all.end(), a.errors.begin(), a.errors.end());
    return a;
  }
  void Report() const {
    for (const auto& e : all) ADD_FAILURE() << e;
  }
};

// An object can be found by name while it is hidden, so being found is not enough: it must also be
// active along with its parents.
bool CalendarOpen(engine::Playtest& p) {
  engine::Object* calendar = p.game().engine().activeScene().FindByName("Calendar");
  return calendar && calendar->activeInHierarchy();
}

/// A spot of the room where nothing else listens: the tap is the calendar's "anywhere".
constexpr float kAnywhereX = 640.0f;
// For the 1280x720 screen, near the bottom edge. The test on two screens uses fractions of the
// size instead.
constexpr float kAnywhereY = 660.0f;

/// Opens the room on a day with a gift due, waits for the calendar and takes the gift.
void TakeTheDaysGift(engine::Playtest& p, Errors& errors) {
  // The calendar opens by itself a moment after the room, so the tap must wait for it. The 6 s
  // afterwards let the gift play out before the caller quits.
  errors(p.Wait(1.7));
  // A failed ASSERT leaves just this helper; the caller carries on and checks the record.
  ASSERT_TRUE(CalendarOpen(p)) << "the calendar is open";
  errors(p.Tap(kAnywhereX, kAnywhereY));
  errors(p.Wait(6.0));
}

TEST(CalendarRoute, ANewChildsFirstTapBringsTorvikAndTibbetAndTheNextGiftADayLater) {
  auto dir = Fresh("calendar-first");
  Errors errors;
  {
    // No record is prepared, which is what makes this a new child. The game sits in its own block
    // so that it is gone before the folder is read and removed.
    engine::Playtest p(At(dir, "ApartmentScene"), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    errors(p.Wait(1.7));
    EXPECT_TRUE(p.FindTarget("Calendar/Board/Gift 1/Stamp")) << "the day's gift can be taken";
    EXPECT_FALSE(p.FindTarget("Calendar/Board/Close")) << "the calendar opened by itself has no way out but the gift";
    EXPECT_FALSE(p.FindTarget("HUD/Back"));
    errors(p.Tap(kAnywhereX, kAnywhereY));
    errors(p.Wait(6.0));
    for (const char* name : {"Torvik", "Tibbet"}) {
      // The views are looked up after the wait, since the friends come into the room through the
      // gift.
      engine::Object* view = p.game().engine().activeScene().FindByName(name);
      ASSERT_TRUE(view) << name << " walked in";
      EXPECT_TRUE(view->activeInHierarchy()) << name;
    }
    EXPECT_FALSE(CalendarOpen(p)) << "the calendar closed behind them";
    const engine::PlaytestTarget* back = p.FindTarget("HUD/Back");
    ASSERT_TRUE(back) << "the way back is there again";
    errors(p.Tap(back->x, back->y));
    EXPECT_EQ(errors(p.Wait(1.0)).scene, "TownScene");
    errors(p.Quit());
  }
  json user = Record(dir);
  EXPECT_EQ(Owned(user), (std::vector<int>{0, 1}));
  const json& calendar = user["dailyGiftsData"];
  ASSERT_EQ(calendar["dailyGifts"].size(), 8u);
  // A prize id made of numbers names friends: "0 1" brings friends 0 and 1, Torvik and Tibbet.
  EXPECT_EQ(calendar["dailyGifts"][0]["prizeId"], "0 1");
  EXPECT_EQ(calendar["dailyGifts"][0]["state"], 0) << "taken";
  EXPECT_EQ(calendar["dailyGifts"][1]["state"], 1) << "the next one waits";
  auto next = engine::DateTime::Parse(calendar["nextPrizeDate"].get<std::string>());
  ASSERT_TRUE(next);
  double after = next->SecondsSince(*routes::Options(dir).now);
  EXPECT_GT(after, kDay) << "a day after the tap";
  // The day is counted from the tap, which falls a couple of seconds after the start time, so the
  // difference is a little over a day; 10 s leaves room for that.
  EXPECT_LT(after, kDay + 10.0);
  errors.Report();
  std::filesystem::remove_all(dir);
}

TEST(CalendarRoute, EachDayOnBringsTheNextGiftAndTheFirstWeekBringsEveryFriend) {
  auto dir = Fresh("calendar-week");
  Errors errors;
  for (int day = 0; day < 8; ++day) {
    // The same folder is reopened for each day. A gift falls due a day after the last tap, about
    // 1.7 s into the run, so the extra 60 s puts the next start past it: day 0 makes it due near
    // 86401.7 s and day 1 opens at 86460 s.
    engine::Playtest p(At(dir, "ApartmentScene", day * (kDay + 60.0)), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    TakeTheDaysGift(p, errors);
    errors(p.Quit());
    json gifts = Record(dir)["dailyGiftsData"]["dailyGifts"];
    // After the run with index day, gifts 0 to day are taken and the rest wait: for day = 2 the
    // first three are 0 and the other five 1.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(gifts[i]["state"], i <= day ? 0 : 1) << "day " << day + 1 << ", gift " << i + 1;
  }
  // Eight gifts bring nine friends, as the first one holds two.
  EXPECT_EQ(Owned(Record(dir)), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 9, 11}));
  errors.Report();
  std::filesystem::remove_all(dir);
}

TEST(CalendarRoute, ACoinGiftFliesIntoItsCounterAndTheCalendarOpensAndClosesAgain) {
  auto dir = Fresh("calendar-coins");
  // No gift is taken yet, so the tap takes coins_250.
  Prepare(dir, {"coins_250", "coins_500", "spin_2", "coins_750", "spin_3", "coins_1000", "spin_5", "coins_1500"}, 0);
  Errors errors;
  {
    engine::Playtest p(At(dir, "ApartmentScene"), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    auto opened = errors(p.Wait(1.7));
    // The sounds are looked for in the answer to the very call during which they should play,
    // which ties them to that moment and not just to the run.
    EXPECT_NE(std::find(opened.sounds.begin(), opened.sounds.end(), "openClose"), opened.sounds.end());
    auto tapped = errors(p.Tap(kAnywhereX, kAnywhereY));
    EXPECT_NE(std::find(tapped.sounds.begin(), tapped.sounds.end(), "prize"), tapped.sounds.end());
    // The long wait is split: a second after the tap the counter must be out, and four seconds
    // later the coins have been counted and the calendar is gone.
    errors(p.Wait(1.0));
    engine::Object* counter = p.game().engine().activeScene().FindByName("Calendar Coins");
    ASSERT_TRUE(counter);
    EXPECT_TRUE(counter->activeInHierarchy()) << "the coin counter slid in";
    auto counted = errors(p.Wait(4.0));
    EXPECT_NE(std::find(counted.sounds.begin(), counted.sounds.end(), "coins_paying"), counted.sounds.end()) << "the coins rise";
    EXPECT_FALSE(CalendarOpen(p)) << "the calendar closed by itself";
    const engine::PlaytestTarget* open = p.FindTarget("HUD/Calendar Button");
    ASSERT_TRUE(open) << "the calendar's button is back";
    errors(p.Tap(open->x, open->y));
    errors(p.Wait(1.0));
    // Unlike the calendar that opens by itself with a gift due, the one opened from the button has
    // a cross. No gift is due now, as the day's was just taken.
    const engine::PlaytestTarget* close = p.FindTarget("Calendar/Board/Close");
    ASSERT_TRUE(close) << "opened by the child, the calendar can be closed";
    errors(p.Tap(close->x, close->y));
    errors(p.Wait(0.5));
    EXPECT_FALSE(CalendarOpen(p));
    EXPECT_TRUE(p.FindTarget("HUD/Calendar Button"));
    errors(p.Quit());
  }
  json user = Record(dir);
  // The 100 coins Prepare gave plus the gift's 250.
  EXPECT_EQ(user["coins"], 350) << "the gift's coins were added";
  EXPECT_EQ(user["dailyGiftsData"]["dailyGifts"][0]["state"], 0);
  errors.Report();
  std::filesystem::remove_all(dir);
}

TEST(CalendarRoute, AFurnitureGiftAppearsInItsPlaceInTheRoom) {
  auto dir = Fresh("calendar-furniture");
  Prepare(dir, {"apartment_plant", "coins_500", "spin_2", "coins_750", "spin_3", "coins_1000", "spin_5", "coins_1500"}, 0);
  Errors errors;
  {
    engine::Playtest p(At(dir, "ApartmentScene"), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    errors(p.Wait(1.7));
    // Found although it is hidden, so the same pointer can be followed from locked to shown.
    engine::Object* plant = p.game().engine().activeScene().FindByName("Plant");
    ASSERT_TRUE(plant);
    EXPECT_FALSE(plant->activeInHierarchy()) << "hidden while locked";
    // The argument lets the search include inactive objects; without it the box could not be found
    // before the gift is taken.
    auto* box = p.game().engine().activeScene().FindObjectOfType<economy::GiftBoxAnimationControl>(true);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->object().activeInHierarchy()) << "no box before the gift is taken";
    errors(p.Tap(kAnywhereX, kAnywhereY));
    // The checks follow the box in three steps after the tap: at 1.5 s it stands in the room, at 4
    // s it is open with the gift showing, and at 10 s it is gone and the plant is in place.
    errors(p.Wait(1.5));
    EXPECT_TRUE(box->object().activeInHierarchy()) << "a gift box stands in the room";
    EXPECT_FALSE(CalendarOpen(p)) << "the calendar made way for it";
    errors(p.Wait(2.5));
    engine::SpriteRenderer* shown = box->rewardSpriteRenderer();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->object().activeInHierarchy()) << "the box opened and its gift rose";
    auto* piece = plant->Get<town::DraggableObject>();
    ASSERT_TRUE(piece && piece->GetSpriteRenderer());
    // Compared with the plant's own sprite, not a written name, so the check holds when the art is
    // renamed.
    EXPECT_EQ(shown->spriteName(), piece->GetSpriteRenderer()->spriteName()) << "the plant is what came out";
    EXPECT_FALSE(plant->activeInHierarchy()) << "still in the box";
    errors(p.Wait(6.0));
    EXPECT_FALSE(box->object().activeInHierarchy()) << "the box went once the plant was out";
    EXPECT_TRUE(plant->activeInHierarchy()) << "it came out for the child";
    // Being visible is not enough: a plant left at a partial size when the box goes would fail
    // here.
    EXPECT_NEAR(plant->transform().localScale().x, 1.0f, 0.01f) << "at its own size";
    EXPECT_FALSE(CalendarOpen(p));
    EXPECT_TRUE(p.FindTarget("HUD/Calendar Button")) << "control is back";
    errors(p.Quit());
  }
  json unlocked = Record(dir)["unlockedApartmentObjects"];
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "apartment_plant"), unlocked.end());
  errors.Report();
  std::filesystem::remove_all(dir);
}

TEST(CalendarRoute, ThePostOfficeMarksTheWaitingGiftAndShowsTheCalendarOverTheStreet) {
  auto dir = Fresh("calendar-post");
  // The first gift is taken and the second is due, so the second is the one the post office has to
  // mark.
  Prepare(dir, {"0 1", "coins_500", "spin_2", "coins_750", "spin_3", "coins_1000", "spin_5", "coins_1500"}, 1);
  Errors errors;
  {
    engine::Playtest p(At(dir, "TownScene"), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    errors(p.Wait(1.0));
    engine::Object* marker = p.game().engine().activeScene().FindByName("Gift Marker");
    ASSERT_TRUE(marker);
    // A second in, the marker must still be hidden; the next 1.5 s must bring both the marker and
    // its sound. This order shows that the post office turns it on, rather than it standing there
    // from the start.
    EXPECT_FALSE(marker->activeInHierarchy()) << "not marked before the post office looks";
    auto marked = errors(p.Wait(1.5));
    EXPECT_TRUE(marker->activeInHierarchy()) << "the day's gift is marked";
    EXPECT_NE(std::find(marked.sounds.begin(), marked.sounds.end(), "newPrizeAppear"), marked.sounds.end());
    // Along the street to the post office, by finger.
    for (int step = 0; step < 30 && !p.FindTarget("Street/Post Office"); ++step) {
      // Dragging from right to left pulls the street along towards the post office; the pause lets
      // it settle before the next look. The loop gives up after 30 drags.
      errors(p.Drag(1000, 400, 400, 400, 0.4));
      errors(p.Wait(0.6));
    }
    // Looked up again because the loop may also have ended by running out of drags, which the
    // ASSERT then catches.
    const engine::PlaytestTarget* office = p.FindTarget("Street/Post Office");
    ASSERT_TRUE(office);
    errors(p.Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / "calendar_post_office_1280x720.png").string()));
    errors(p.Tap(office->x, office->y));
    errors(p.Wait(1.0));
    const engine::PlaytestTarget* close = p.FindTarget("Calendar/Board/Close");
    ASSERT_TRUE(close) << "the calendar is shown";
    town::HUD* hud = p.game().engine().activeScene().FindObjectOfType<town::HUD>(true);
    ASSERT_TRUE(hud);
    // The HUD counts the calendar as an open window, and must go back to Close once the cross is
    // tapped; otherwise the street would stay held.
    EXPECT_EQ(hud->CurrentState(), town::UIState::Open) << "the street holds still under the calendar";
    errors(p.Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / "calendar_post_office_view_1280x720.png").string()));
    errors(p.Tap(close->x, close->y));
    errors(p.Wait(1.0));
    EXPECT_FALSE(p.FindTarget("Calendar/Board/Close"));
    EXPECT_TRUE(p.FindTarget("Street/Post Office")) << "back on the street";
    EXPECT_EQ(hud->CurrentState(), town::UIState::Close);
    errors(p.Quit());
  }
  json gifts = Record(dir)["dailyGiftsData"]["dailyGifts"];
  // State 2 lies between waiting (1) and taken (0): the post office has shown the gift, but its
  // content has not been given.
  EXPECT_EQ(gifts[1]["state"], 2) << "marked, and taken only at home";
  errors.Report();
  std::filesystem::remove_all(dir);
}

TEST(CalendarRoute, AUsedUpSetIsRedrawnByThePostOfficeNumberedFromOne) {
  auto dir = Fresh("calendar-post-redraw");
  // All eight gifts are taken and the next is due, so there is nothing left to mark until a new
  // set is drawn.
  Prepare(dir, {"0 1", "coins_500", "spin_2", "coins_750", "spin_3", "coins_1000", "spin_5", "coins_1500"}, 8);
  Errors errors;
  {
    engine::Playtest p(At(dir, "TownScene"), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    // The time in which the post office marks a gift in the route above, 1 s and then 1.5 s.
    errors(p.Wait(2.5));
    errors(p.Quit());
  }
  json calendar = Record(dir)["dailyGiftsData"];
  ASSERT_EQ(calendar["dailyGifts"].size(), 8u);
  // The new set has the usual numbers from 1 to 8. Its first gift is already marked, as the post
  // office draws and marks in the same visit, and the others wait.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(calendar["dailyGifts"][i]["num"], i + 1);
    EXPECT_EQ(calendar["dailyGifts"][i]["state"], i == 0 ? 2 : 1);
  }
  // Still the 8 that Prepare wrote, although a new set was drawn.
  EXPECT_EQ(calendar["lastDayNumber"], 8) << "the post office leaves the count alone";
  errors.Report();
  std::filesystem::remove_all(dir);
}

// The calendar as the child sees it, on a 16:9 and a wide 21:9 screen, drawn to calendar_*.png in
// the build folder: open on the first day, the friends' gift taken, and a coin gift on its way.
TEST(CalendarRoute, TheCalendarAndItsGiftsAreDrawnWholeOnBothScreens) {
  struct Screen {
    const char* name;
    int width, height;
  };
  for (Screen screen : {Screen{"1280x720", 1280, 720}, Screen{"2520x1080", 2520, 1080}}) {
    // Draws one picture, named after the moment and the screen, such as
    // calendar_first_day_1280x720.png, and checks that the file was written. The answer is
    // returned so its errors can be gathered like any other.
    auto shot = [&](engine::Playtest& p, const std::string& what) {
      auto file = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("calendar_" + what + "_" + screen.name + ".png");
      auto a = p.Shot(file.string());
      EXPECT_TRUE(std::filesystem::exists(file)) << file;
      return a;
    };
    Errors errors;
    auto dir = Fresh(std::string("calendar-look-") + screen.name);
    {
      engine::Playtest p(At(dir, "ApartmentScene", 0.0, screen.width, screen.height), app::Game());
      ASSERT_TRUE(p.ok()) << p.error();
      errors(p.Wait(1.7));
      errors(shot(p, "first_day"));
      // Fractions of the screen keep the tap in the same free spot on both sizes: about (640, 662)
      // on the first and (1260, 994) on the second.
      errors(p.Tap(screen.width * 0.5f, screen.height * 0.92f));
      errors(p.Wait(0.6));
      errors(shot(p, "friends_taken"));
      errors(p.Wait(3.0));
      errors(shot(p, "friends_arrive"));
      errors(p.Quit());
    }
    std::filesystem::remove_all(dir);
    // The coin gift needs a prepared record, so the new child's folder is dropped and a second one
    // is made.
    dir = Fresh(std::string("calendar-look-coins-") + screen.name);
    Prepare(dir, {"coins_250", "coins_500", "spin_2", "coins_750", "spin_3", "coins_1000", "spin_5", "coins_1500"}, 0);
    {
      engine::Playtest p(At(dir, "ApartmentScene", 0.0, screen.width, screen.height), app::Game());
      ASSERT_TRUE(p.ok()) << p.error();
      errors(p.Wait(1.7));
      errors(p.Tap(screen.width * 0.5f, screen.height * 0.92f));
      // Timed to land while the coins are on their way: the coin route finds the counter out 1 s
      // after the tap and the calendar closed by 5 s.
      errors(p.Wait(1.4));
      errors(shot(p, "coins_fly"));
      errors(p.Quit());
    }
    std::filesystem::remove_all(dir);
    // Reported inside the loop, where a new Errors is made for each screen.
    errors.Report();
  }
}

}  // namespace
