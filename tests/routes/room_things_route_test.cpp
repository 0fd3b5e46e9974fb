// The apartment's furniture played by pointer: a friend carried onto the bed sleeps until its bar
// is full, lifted off early it is only a little rested; a friend asking for sleep is carried there
// by a tap on its bubble, from the room or from the street; the stereo plays the friend's own tune;
// the closet opens the dressing room; a won decoration stands in the room only once it is won.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "characters/bubbles/character_bubble.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using nlohmann::json;

/// A record owning Torvik, with the room's decorations that are already won; today's gift is
/// taken, so the calendar stays shut.
void OwnTorvik(const std::filesystem::path& dir, const std::vector<std::string>& unlocked = {}) {
  json user = {{"characters", json::array({{{"name", 0}, {"clothers", json::array()}, {"carriedPrizes", json::array()}}})},
               {"unlockedApartmentObjects", unlocked}};
  auto tomorrow = routes::Options(dir).now->AddSeconds(24.0 * 3600.0);
  user["dailyGiftsData"] = {{"lastDayNumber", 1}, {"nextPrizeDate", tomorrow.ToIso()}, {"dailyGifts", json::array()}};
  engine::PreferenceStore prefs(dir);
  prefs.SetString("UserSaver", user.dump());
  prefs.Save();
}

/// Plays the game once so that every record is written, then empties Torvik's `need` down to
/// `value`, asking for it when `asking`.
void Deplete(const std::filesystem::path& dir, const char* need, float value, bool asking) {
  {
    engine::Playtest first(routes::Options(dir), app::Game());
    ASSERT_TRUE(first.ok()) << first.error();
    first.Wait(0.5);
    first.Quit();
  }
  engine::PreferenceStore prefs(dir);
  json needs = json::parse(prefs.GetString("CharacterNeedsSaver"));
  json& torvik = needs["charactersData"]["Torvik"];
  torvik["data"][need] = value;
  if (asking) {
    // Stored the way the record stores its needs: by name or by number.
    json asked = torvik["currentNeededType"];
    torvik["currentNeededType"] = asked.is_string() ? json(need) : json(std::string(need) == "Energy" ? 1 : 2);
  }
  prefs.SetString("CharacterNeedsSaver", needs.dump());
  prefs.Save();
}

float StoredEnergy(const std::filesystem::path& dir) {
  engine::PreferenceStore prefs(dir);
  return json::parse(prefs.GetString("CharacterNeedsSaver"))["charactersData"]["Torvik"]["data"]["Energy"];
}

struct Room {
  engine::Playtest& p;
  std::vector<std::string> errors{};
  std::vector<std::string> sounds{};
  std::string scene{};

  void Keep(const engine::PlaytestAnswer& a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    sounds.insert(sounds.end(), a.sounds.begin(), a.sounds.end());
    if (!a.scene.empty()) scene = a.scene;
  }
  void Wait(double s) { Keep(p.Wait(s)); }
  std::optional<engine::PlaytestTarget> Target(std::string_view suffix) {
    auto listed = p.Targets();
    Keep(listed);
    for (auto& t : listed.targets) {
      if (t.path.ends_with(suffix)) return t;
    }
    return std::nullopt;
  }
  /// Where the middle of a thing's picture shows, in window pixels: the middle of its reach.
  std::optional<glm::vec2> OnScreen(const std::string& thing) {
    engine::Object* o = p.game().engine().activeScene().FindByName(thing);
    engine::Object* reach = o ? o->Find("Reach") : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!reach || !camera) return std::nullopt;
    return engine::Screen::ScreenToWindow(glm::vec2(camera->WorldToScreenPoint(reach->transform().position())));
  }
  /// Holds the friend, carries it to the thing's picture and lets go there.
  bool CarryTorvikOnto(const std::string& thing) {
    auto from = Target("/Torvik");
    auto to = OnScreen(thing);
    if (!from || !to) {
      ADD_FAILURE() << "Torvik or " << thing << " cannot be reached";
      return false;
    }
    Carry(*from, to->x, to->y);
    return true;
  }
  void Carry(const engine::PlaytestTarget& from, float x, float y) {
    Keep(p.Down(from.x, from.y));
    Wait(0.4);
    for (int i = 1; i <= 12; ++i) Keep(p.Move(from.x + (x - from.x) * i / 12.0f, from.y + (y - from.y) * i / 12.0f));
    Wait(0.2);
    Keep(p.Up());
  }
  /// The thing Torvik is seated on, if any.
  std::string SeatedOn() {
    engine::Object* torvik = p.game().engine().activeScene().FindByName("Torvik");
    if (!torvik || !torvik->parent() || torvik->parent()->name() != "Seat") return "";
    return torvik->parent()->parent()->name();
  }
  bool BarShown(const std::string& thing) {
    engine::Object* o = p.game().engine().activeScene().FindByName(thing);
    engine::Object* bar = o ? o->FindDeep("Bar") : nullptr;
    return bar && bar->activeInHierarchy();
  }
  void ExpectNoErrors() {
    for (const auto& e : errors) ADD_FAILURE() << e;
  }
};

engine::RunOptions InTheRoom(const std::filesystem::path& dir) {
  auto o = routes::Options(dir);
  o.scene = "ApartmentScene";
  return o;
}

TEST(RoomThingsRoute, CarriedOntoTheBedAFriendSleepsUntilTheBarIsFullAndLiftedOffEarlyOnlyPartly) {
  for (bool early : {false, true}) {
    SCOPED_TRACE(early ? "lifted off early" : "left to sleep");
    auto dir = routes::Fresh(early ? "room-bed-early" : "room-bed");
    OwnTorvik(dir);
    Deplete(dir, "Energy", 0.3f, false);
    float before = StoredEnergy(dir);
    {
      engine::Playtest p(InTheRoom(dir), app::Game());
      ASSERT_TRUE(p.ok()) << p.error();
      Room room{p};
      room.Wait(2.0);
      ASSERT_TRUE(room.CarryTorvikOnto("bed_nap"));
      room.Wait(1.5);
      EXPECT_EQ(room.SeatedOn(), "bed_nap");
      EXPECT_TRUE(room.BarShown("bed_nap"));
      if (early) {
        room.Wait(3.0);
        auto torvik = room.Target("/Torvik");
        ASSERT_TRUE(torvik);
        // Up to the wall above the bed, where nothing is to use.
        room.Carry(*torvik, torvik->x, torvik->y - 250.0f);
        room.Wait(1.0);
        EXPECT_EQ(room.SeatedOn(), "");
        EXPECT_FALSE(room.BarShown("bed_nap"));
      } else {
        // Twenty seconds for a whole night, less the rest it already had.
        room.Wait(20.0);
        EXPECT_EQ(room.SeatedOn(), "") << "it got up once the bar was full";
      }
      room.Keep(p.Quit());
      room.ExpectNoErrors();
    }
    float after = StoredEnergy(dir);
    if (early) {
      EXPECT_GT(after, before + 0.1f);
      EXPECT_LT(after, 0.9f) << "a short nap rests only partly";
    } else {
      EXPECT_GT(after, 0.99f);
    }
    std::filesystem::remove_all(dir);
  }
}

// Dropped on the bed or the toilet, the friend is seen doing it: asleep in the bed, sitting on the
// toilet, drawn over the thing and not hidden behind it, with the thing's bar filling.
TEST(RoomThingsRoute, AFriendDroppedOnTheBedOrTheToiletIsSeenSleepingOrSitting) {
  struct Case {
    const char* thing;
    const char* state;
  };
  for (const Case& c : {Case{"bed_nap", "sitting_sleeping"}, Case{"toilet_visit", "sitting_toilet"}}) {
    SCOPED_TRACE(c.thing);
    auto dir = routes::Fresh(std::string("room-seen-") + c.thing);
    OwnTorvik(dir);
    Deplete(dir, std::string(c.thing) == "bed_nap" ? "Energy" : "Bathroom", 0.2f, false);
    engine::Playtest p(InTheRoom(dir), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    Room room{p};
    room.Wait(2.0);
    ASSERT_TRUE(room.CarryTorvikOnto(c.thing));
    room.Wait(1.5);
    EXPECT_EQ(room.SeatedOn(), c.thing);
    EXPECT_TRUE(room.BarShown(c.thing));
    engine::Object* torvik = p.game().engine().activeScene().FindByName("Torvik");
    auto* animator = torvik ? torvik->Get<engine::Animator>() : nullptr;
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->state(), c.state);
    std::filesystem::create_directories(PUDDLEWICK_BUILD_DIR "/shots");
    room.Keep(p.Shot(std::string(PUDDLEWICK_BUILD_DIR) + "/shots/room_" + c.thing + ".png"));
    room.Keep(p.Quit());
    room.ExpectNoErrors();
    std::filesystem::remove_all(dir);
  }
}

TEST(RoomThingsRoute, ATapOnTheBubbleOfAFriendThatNeedsTheToiletCarriesItThereFromTheRoomOrFromTheStreet) {
  for (const char* start : {"ApartmentScene", "TownScene"}) {
    SCOPED_TRACE(start);
    auto dir = routes::Fresh(std::string("room-task-") + start);
    OwnTorvik(dir);
    Deplete(dir, "Bathroom", 0.0f, true);
    auto options = routes::Options(dir);
    options.scene = start;
    engine::Playtest p(options, app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    Room room{p};
    std::optional<engine::PlaytestTarget> bubble;
    for (int i = 0; i < 40 && !bubble; ++i) {
      room.Wait(0.5);
      bubble = room.Target("Torvik/NeedBubble");
    }
    ASSERT_TRUE(bubble) << "Torvik asks for the toilet";
    room.Keep(p.Tap(bubble->x, bubble->y));
    room.Wait(4.0);
    EXPECT_EQ(room.scene, "ApartmentScene");
    EXPECT_EQ(room.SeatedOn(), "toilet_visit");
    room.Keep(p.Quit());
    room.ExpectNoErrors();
    std::filesystem::remove_all(dir);
  }
}

// A friend whose bubble asks for something out on the street, tapped on its body: the child stays
// in the room and the bubble bobs; the bubble itself is the way out.
TEST(RoomThingsRoute, ATapOnAFriendAskingForTheStreetLeavesTheChildInTheRoom) {
  auto dir = routes::Fresh("room-trip");
  OwnTorvik(dir);
  Deplete(dir, "Joy", 0.0f, true);
  engine::Playtest p(InTheRoom(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Room room{p};
  characters::CharacterBubble* need = nullptr;
  for (int i = 0; i < 40 && !(need && need->shown()); ++i) {
    room.Wait(0.5);
    engine::Object* o = p.game().engine().activeScene().FindByName("NeedBubble");
    need = o ? o->Get<characters::CharacterBubble>() : nullptr;
  }
  ASSERT_TRUE(need && need->shown()) << "Torvik asks for something";
  ASSERT_TRUE(need->LeadsElsewhere()) << "the bubble asks for the street";
  std::optional<engine::PlaytestTarget> bear = room.Target("/Torvik");
  ASSERT_TRUE(bear) << "the bear can be pressed";
  room.Keep(p.Tap(bear->x, bear->y + bear->h / 4));
  room.Wait(2.0);
  EXPECT_EQ(room.scene, "ApartmentScene") << "a tap on the bear";
  std::optional<engine::PlaytestTarget> bubble = room.Target("Torvik/NeedBubble");
  ASSERT_TRUE(bubble) << "the bubble still asks";
  room.Keep(p.Tap(bubble->x, bubble->y));
  for (int i = 0; i < 10 && room.scene == "ApartmentScene"; ++i) room.Wait(0.5);
  EXPECT_EQ(room.scene, "TownScene") << "a tap on the bubble goes out";
  room.Keep(p.Quit());
  room.ExpectNoErrors();
  std::filesystem::remove_all(dir);
}

TEST(RoomThingsRoute, TheStereoPlaysTheFriendsOwnTune) {
  auto dir = routes::Fresh("room-stereo");
  OwnTorvik(dir);
  engine::Playtest p(InTheRoom(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Room room{p};
  room.Wait(2.0);
  ASSERT_TRUE(room.CarryTorvikOnto("stereo_dance"));
  room.Wait(1.0);
  EXPECT_EQ(room.SeatedOn(), "stereo_dance");
  EXPECT_NE(std::find(room.sounds.begin(), room.sounds.end(), "dance_torvik"), room.sounds.end());
  room.Keep(p.Quit());
  room.ExpectNoErrors();
  std::filesystem::remove_all(dir);
}

TEST(RoomThingsRoute, AFriendCarriedOntoTheClosetOpensTheDressingRoom) {
  auto dir = routes::Fresh("room-closet");
  OwnTorvik(dir);
  engine::Playtest p(InTheRoom(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Room room{p};
  room.Wait(2.0);
  // The closet stands at the far end: the room is scrolled a little that way first.
  room.Keep(p.Drag(1000.0f, 120.0f, 800.0f, 120.0f, 1.5));
  room.Wait(2.0);
  ASSERT_TRUE(room.CarryTorvikOnto("closet_clothes"));
  room.Wait(1.0);
  EXPECT_EQ(room.scene, "DressingRoomScene");
  room.Keep(p.Quit());
  room.ExpectNoErrors();
  std::filesystem::remove_all(dir);
}

TEST(RoomThingsRoute, AWonDecorationStandsInTheRoomOnlyOnceItIsWon) {
  for (bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "not won");
    auto dir = routes::Fresh(won ? "room-prize-won" : "room-prize");
    OwnTorvik(dir, won ? std::vector<std::string>{"apartment_plant"} : std::vector<std::string>{});
    engine::Playtest p(InTheRoom(dir), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    Room room{p};
    room.Wait(1.5);
    auto shown = [&](const char* name) { return p.game().engine().activeScene().Find(name)->activeInHierarchy(); };
    EXPECT_EQ(shown("Movable Furniture/Plant"), won);
    EXPECT_FALSE(shown("Movable Furniture/Lamp")) << "another prize, not won";
    EXPECT_TRUE(shown("Movable Furniture/Table")) << "ordinary furniture is always there";
    room.Keep(p.Quit());
    room.ExpectNoErrors();
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
