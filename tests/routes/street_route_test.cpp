// Friends on the street, played by finger alone: lifted and dropped, put on playthings, cars and
// buildings, stopping the traffic at a crossing, paying what they carry, and found with the
// navigator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using nlohmann::json;

/// Prepares the data folder with the player record `user` (and more records), then starts the
/// game in the town.
engine::RunOptions InTown(const std::filesystem::path& dir, const std::string& user,
                          const std::vector<std::pair<std::string, std::string>>& more = {}) {
  engine::PreferenceStore prefs(dir);
  prefs.SetString("UserSaver", user);
  for (const auto& [key, text] : more) prefs.SetString(key, text);
  prefs.Save();
  engine::RunOptions o = routes::Options(dir);
  o.scene = "TownScene";
  return o;
}

/// One friend and the starting purse.
std::string Owning(int friendId, const std::string& carried = "[]", const std::string& cars = "[]") {
  return R"({"coins":100,"characters":[{"name":)" + std::to_string(friendId) + R"(,"clothers":[],"carriedPrizes":)" + carried +
         R"(}],"cars":)" + cars + "}";
}

bool Logged(const std::vector<std::string>& events, const std::string& what) {
  return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.find(what) != std::string::npos; });
}

/// Everything the game answered during a route, so that an error anywhere fails it.
struct Played {
  std::vector<std::string> events, sounds, errors;
  std::string scene;
  void Add(const engine::PlaytestAnswer& a) {
    events.insert(events.end(), a.events.begin(), a.events.end());
    sounds.insert(sounds.end(), a.sounds.begin(), a.sounds.end());
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    if (!a.scene.empty()) scene = a.scene;
  }
  void Wait(engine::Playtest& p, double seconds) {
    for (double t = 0; t < seconds; t += 0.5) Add(p.Wait(std::min(0.5, seconds - t)));
  }
};

/// Where a target is now, in window pixels; y < 0 when it is not on screen.
struct Spot {
  float x = 0, y = -1;
  bool shown() const { return y >= 0; }
};
Spot Find(engine::Playtest& p, Played& played, const std::string& suffix) {
  played.Add(p.Targets());
  if (const engine::PlaytestTarget* t = p.FindTarget(suffix)) return {t->x, t->y};
  return {};
}

/// Drags the street (by its sky, where nothing is picked up) until `suffix` stands within the
/// middle of the window; `towards` is +1 to look right, -1 to look left.
Spot Bring(engine::Playtest& p, Played& played, const std::string& suffix, int towards) {
  for (int step = 0; step < 20; ++step) {
    Spot s = Find(p, played, suffix);
    if (s.shown() && s.x > 320 && s.x < 960) return s;
    float shift = s.shown() ? std::clamp(s.x - 640.0f, -500.0f, 500.0f) : 500.0f * static_cast<float>(towards);
    played.Add(p.Drag(640 + shift * 0.5f, 200, 640 - shift * 0.5f, 200, 0.6));
    played.Wait(p, 1.5);
  }
  return Find(p, played, suffix);
}

/// Presses the friend, holds it past the lift's delay and carries it to `to` in small steps.
void Carry(engine::Playtest& p, Played& played, Spot from, Spot to, bool release = true) {
  played.Add(p.Down(from.x, from.y));
  played.Add(p.Wait(0.3));
  for (int i = 1; i <= 10; ++i) {
    float k = static_cast<float>(i) / 10.0f;
    played.Add(p.Move(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k));
    played.Add(p.Wait(0.05));
  }
  if (release) played.Add(p.Up());
}

/// Moves the finger from `from` to `to` in small steps.
void Slide(engine::Playtest& p, Played& played, Spot from, Spot to) {
  for (int i = 1; i <= 10; ++i) {
    float k = static_cast<float>(i) / 10.0f;
    played.Add(p.Move(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k));
    played.Add(p.Wait(0.05));
  }
}

/// Lifts the friend and carries it to the target named `what`, holding it at the window's edge
/// while the street scrolls until the target shows; false when it never does. A lifted friend
/// is no target of its own, so the finger is followed instead.
bool CarryTo(engine::Playtest& p, Played& played, const std::string& who, const std::string& what, int towards) {
  Spot from = Find(p, played, who);
  if (!from.shown()) return false;
  Spot finger{from.x, 250.0f};
  Carry(p, played, from, finger, false);
  Spot edge{towards > 0 ? 1250.0f : 30.0f, 250.0f};
  for (double t = 0; t < 40.0; t += 0.5) {
    Spot target = Find(p, played, what);
    if (target.shown() && target.x > 200 && target.x < 1080) {
      Slide(p, played, finger, target);
      played.Add(p.Up());
      return true;
    }
    if (finger.x != edge.x) {
      Slide(p, played, finger, edge);
      finger = edge;
    }
    played.Add(p.Wait(0.5));
  }
  played.Add(p.Up());
  return false;
}

json Record(const std::filesystem::path& dir, const std::string& key) {
  engine::PreferenceStore store(dir);
  return json::parse(store.GetString(key));
}

void ExpectNoErrors(const Played& played) {
  for (const auto& e : played.errors) ADD_FAILURE() << e;
}

TEST(StreetRoute, AFriendHeldAndDroppedOnNothingLandsOnASidewalkAndWalksOn) {
  auto dir = routes::Fresh("street-drop");
  engine::Playtest p(InTown(dir, Owning(0)), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Played played;
  played.Wait(p, 2.0);
  Spot torvik = Find(p, played, "Characters/Torvik");
  ASSERT_TRUE(torvik.shown()) << "the camera starts on the one friend";

  // Up into the sky, where nothing takes it.
  Carry(p, played, torvik, {torvik.x - 400, 150}, false);
  Spot held = Find(p, played, "Characters/Torvik");
  EXPECT_LT(held.y, torvik.y - 150) << "the friend follows the finger";
  played.Add(p.Up());
  EXPECT_TRUE(Logged(played.events, "character_drag_Torvik"));
  played.Wait(p, 1.0);
  Spot landed = Find(p, played, "Characters/Torvik");
  EXPECT_GT(landed.y, 440) << "back down on a sidewalk";
  played.Wait(p, 8.0);
  Spot later = Find(p, played, "Characters/Torvik");
  EXPECT_TRUE(!later.shown() || std::abs(later.x - landed.x) > 5) << "and walks on";
  played.Add(p.Quit());
  ExpectNoErrors(played);
}

TEST(StreetRoute, AFriendOnAPlaythingFillsItsBarLeavesAndIsHappier) {
  auto dir = routes::Fresh("street-plaything");
  engine::Playtest p(InTown(dir, Owning(0), {{"CharacterNeedsSaver",
                                             R"({"charactersData":{"Torvik":{"data":{"Energy":1.0,"Bathroom":1.0,)"
                                             R"("Satiation":1.0,"Shower":1.0,"Joy":0.2}}}})"}}),
                     app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Played played;
  played.Wait(p, 2.0);
  ASSERT_TRUE(CarryTo(p, played, "Characters/Torvik", "Street/trampoline_apple_picking", -1));
  played.Wait(p, 4.0);
  EXPECT_TRUE(Logged(played.events, R"("parameter":"started","value":"Torvik,trampoline_apple_picking")"));
  EXPECT_FALSE(Logged(played.events, R"("parameter":"finished")")) << "halfway through the go";
  played.Wait(p, 8.0);
  EXPECT_TRUE(Logged(played.events, R"("parameter":"finished","value":"Torvik,trampoline_apple_picking")"));
  played.Wait(p, 1.0);
  EXPECT_GT(Find(p, played, "Characters/Torvik").y, 440) << "it has left the tree for the sidewalk";
  played.Add(p.Quit());
  ExpectNoErrors(played);
  float joy = Record(dir, "CharacterNeedsSaver")["charactersData"]["Torvik"]["data"]["Joy"].get<float>();
  EXPECT_GT(joy, 0.45f) << "a whole go fills Joy by 0.3";
}

// Torvik lives by the garage and goes in; Tibbet does not, and is put back on the sidewalk.
TEST(StreetRoute, AResidentDroppedOnItsBuildingGoesInAndANonResidentIsRefused) {
  struct Case {
    int friendId;
    const char* name;
    bool resident;
  };
  for (const Case& c : {Case{0, "Torvik", true}, Case{1, "Tibbet", false}}) {
    SCOPED_TRACE(c.name);
    auto dir = routes::Fresh(std::string("street-building-") + c.name);
    engine::Playtest p(InTown(dir, Owning(c.friendId)), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    Played played;
    played.Wait(p, 2.0);
    Spot garage = Find(p, played, "Building Garage");
    int towards = !garage.shown() ? 1 : garage.x > 640 ? 1 : -1;
    ASSERT_TRUE(CarryTo(p, played, std::string("Characters/") + c.name, "Building Garage", towards));
    played.Wait(p, 1.0);
    Spot ok = Find(p, played, "Alert/OK");
    EXPECT_EQ(ok.shown(), c.resident) << "the garage's score target is shown to a resident only";
    if (ok.shown()) {
      // A second tap on OK asks for nothing more.
      played.Add(p.Tap(ok.x, ok.y));
      played.Wait(p, 1.0);
      played.Add(p.Tap(ok.x, ok.y));
    }
    played.Wait(p, 1.5);
    if (!c.resident) {
      EXPECT_EQ(played.scene, "TownScene");
      EXPECT_GT(Find(p, played, "Characters/Tibbet").y, 440) << "put back on a sidewalk";
    }
    played.Add(p.Quit());
    json user = Record(dir, "UserSaver");
    EXPECT_EQ(user["gameData"]["gameBuilding"] == 11, c.resident) << "the garage is saved as the game to play";
    EXPECT_EQ(user["gameData"]["gameCharacter"] == 0, c.resident);
    if (c.resident) {
      EXPECT_EQ(played.scene, "Garage") << "the resident goes in to play";
    }
    for (const auto& e : played.errors) ADD_FAILURE() << e;
  }
}

// Coins a friend brought along show in its bubble; a tap flies them to the counter and pays them
// once.
TEST(StreetRoute, ATapOnAFriendPaysWhatItCarriesOnce) {
  auto dir = routes::Fresh("street-carried");
  engine::Playtest p(InTown(dir, Owning(0, R"(["coins_50"])")), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Played played;
  played.Wait(p, 2.0);
  Spot torvik = Find(p, played, "Characters/Torvik");
  ASSERT_TRUE(torvik.shown());
  played.Add(p.Tap(torvik.x, torvik.y));
  played.Wait(p, 3.0);
  json user = Record(dir, "UserSaver");
  EXPECT_EQ(user["coins"], 150);
  EXPECT_TRUE(user["characters"][0]["carriedPrizes"].empty());
  torvik = Find(p, played, "Characters/Torvik");
  played.Add(p.Tap(torvik.x, torvik.y));
  played.Wait(p, 3.0);
  played.Add(p.Quit());
  EXPECT_EQ(Record(dir, "UserSaver")["coins"], 150) << "a second tap pays nothing";
  ExpectNoErrors(played);
}

// A go on the swing survives the game being closed: the next start puts the friend back on it,
// the go ends, and the reward it leaves is paid by a tap.
TEST(StreetRoute, AGoInterruptedByQuittingResumesEndsAndLeavesARewardToTap) {
  auto dir = routes::Fresh("street-resume");
  const std::string needs = R"({"charactersData":{"Torvik":{"data":{"Energy":1.0,"Bathroom":1.0,)"
                            R"("Satiation":1.0,"Shower":1.0,"Joy":0.2}}}})";
  {
    engine::Playtest p(InTown(dir, Owning(0), {{"CharacterNeedsSaver", needs}}), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    Played played;
    played.Wait(p, 2.0);
    ASSERT_TRUE(CarryTo(p, played, "Characters/Torvik", "Street/trampoline_apple_picking", -1));
    played.Wait(p, 2.0);
    ASSERT_TRUE(Logged(played.events, R"("parameter":"started","value":"Torvik,trampoline_apple_picking")"));
    played.Add(p.Quit());
    ExpectNoErrors(played);
  }
  EXPECT_NE(Record(dir, "InteractionSaver").dump().find("trampoline_apple_picking"), std::string::npos) << "the go is saved";
  int coins = Record(dir, "UserSaver")["coins"].get<int>();

  // The child comes back a few seconds later.
  engine::RunOptions again = routes::Options(dir);
  again.scene = "TownScene";
  again.now = again.now->AddSeconds(8.0);
  engine::Playtest p(again, app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Played played;
  played.Wait(p, 12.0);
  EXPECT_TRUE(Logged(played.events, R"("parameter":"finished","value":"Torvik,trampoline_apple_picking")")) << "the go resumed and ended";
  json carried = Record(dir, "UserSaver")["characters"][0]["carriedPrizes"];
  EXPECT_FALSE(carried.empty()) << "the go left a reward";
  Spot torvik = Find(p, played, "Characters/Torvik");
  if (!torvik.shown()) {
    Bring(p, played, "Street/trampoline_apple_picking", -1);
    torvik = Find(p, played, "Characters/Torvik");
  }
  ASSERT_TRUE(torvik.shown());
  played.Add(p.Tap(torvik.x, torvik.y));
  played.Wait(p, 3.0);
  played.Add(p.Quit());
  json user = Record(dir, "UserSaver");
  EXPECT_GT(user["coins"].get<int>(), coins) << "the reward is paid";
  EXPECT_TRUE(user["characters"][0]["carriedPrizes"].empty());
  ExpectNoErrors(played);
}

// A friend asking in its bubble to play in a building of its own goes there on a tap.
TEST(StreetRoute, ATapOnABuildingTaskMakesTheFriendTheOneToPlay) {
  auto dir = routes::Fresh("street-task");
  engine::Playtest p(InTown(dir, Owning(7)), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Played played;
  played.Wait(p, 2.0);
  Spot bubble = Find(p, played, "Characters/Dabbit/NeedBubble");
  ASSERT_TRUE(bubble.shown()) << "Dabbit shows a task";
  played.Add(p.Tap(bubble.x, bubble.y));
  played.Wait(p, 2.0);
  played.Add(p.Quit());
  json game = Record(dir, "UserSaver")["gameData"];
  EXPECT_EQ(game["gameCharacter"], 7);
  int building = game["gameBuilding"].get<int>();
  const std::vector<int> homes = {11, 6, 9, 4, 10};  // the garage, fire station, pitch, court and vet
  EXPECT_NE(std::find(homes.begin(), homes.end(), building), homes.end()) << building;
  for (const auto& e : played.errors) {
    // Until the buildings' games exist, asking for one is the one error.
    if (e.find("no scene named") == std::string::npos) ADD_FAILURE() << e;
  }
}

/// The first street car on screen, or none.
Spot FindCar(engine::Playtest& p, Played& played) {
  engine::PlaytestAnswer listed = p.Targets();
  played.Add(listed);
  for (const auto& t : listed.targets) {
    if (t.path.find("Traffic/zq_car") != std::string::npos) return {t.x, t.y};
  }
  return {};
}

/// The owned friend whose target stands nearest the middle of the window, within `slack` pixels.
std::string FriendInTheMiddle(engine::Playtest& p, Played& played, const std::vector<std::string>& names, float slack) {
  std::string best;
  float nearest = slack;
  for (const std::string& name : names) {
    Spot s = Find(p, played, "Characters/" + name);
    if (s.shown() && std::abs(s.x - 640.0f) < nearest) {
      nearest = std::abs(s.x - 640.0f);
      best = name;
    }
  }
  return best;
}

// Of three friends spread along the street, the one that is worn out is where the camera goes
// first.
TEST(StreetRoute, TheCameraStartsOnTheFriendInNeed) {
  auto dir = routes::Fresh("street-in-need");
  json user = json::parse(Owning(0));
  user["characters"].push_back({{"name", 1}, {"clothers", json::array()}, {"carriedPrizes", json::array()}});
  user["characters"].push_back({{"name", 2}, {"clothers", json::array()}, {"carriedPrizes", json::array()}});
  auto full = [](double energy) {
    return R"({"data":{"Energy":)" + std::to_string(energy) + R"(,"Bathroom":1.0,"Satiation":1.0,"Shower":1.0,"Joy":1.0}})";
  };
  const std::string needs =
      R"({"charactersData":{"Torvik":)" + full(1.0) + R"(,"Tibbet":)" + full(0.0) + R"(,"Dunmo":)" + full(1.0) + "}}";
  engine::Playtest p(InTown(dir, user.dump(), {{"CharacterNeedsSaver", needs}}), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Played played;
  played.Wait(p, 3.0);
  EXPECT_EQ(FriendInTheMiddle(p, played, {"Torvik", "Tibbet", "Dunmo"}, 250.0f), "Tibbet");
  played.Add(p.Quit());
  ExpectNoErrors(played);
}

// The navigator in the corner steps through the friends: a tap on a face brings the camera to a
// friend on the street, and a friend in the apartment (asleep in its bed) opens the apartment.
TEST(StreetRoute, TheNavigatorStepsThroughTheFriendsAndTakesTheChildToEach) {
  auto dir = routes::Fresh("street-navigator");
  json user = json::parse(Owning(0));
  user["characters"].push_back({{"name", 1}, {"clothers", json::array()}, {"carriedPrizes", json::array()}});
  user["characters"].push_back({{"name", 2}, {"clothers", json::array()}, {"carriedPrizes", json::array()}});
  // Today's calendar gift is taken, so nothing covers the room.
  user["dailyGiftsData"] = {{"nextPrizeDate", "2027-02-01T09:00:00+01:00"}};
  const std::string asleep = R"({"activeInteractions":[{"initiatorName":2,"buildingName":14,"interactionName":"bed_nap",)"
                             R"("interactionStartTime":"2027-01-31T08:59:50+01:00"}]})";
  engine::Playtest p(InTown(dir, user.dump(), {{"InteractionSaver", asleep}}), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Played played;
  played.Wait(p, 3.0);
  EXPECT_FALSE(Find(p, played, "Characters/Dunmo").shown()) << "Dunmo sleeps in the apartment";
  Spot face = Find(p, played, "Character Navigator/Frame/Face");
  Spot next = Find(p, played, "Character Navigator/Next");
  Spot previous = Find(p, played, "Character Navigator/Previous");
  ASSERT_TRUE(face.shown() && next.shown() && previous.shown()) << "the navigator is in its corner";

  // The street's two friends come first, each brought to the middle of the street by a tap.
  const std::vector<std::string> outside = {"Torvik", "Tibbet"};
  std::vector<std::string> met;
  for (int step = 0; step < 2; ++step) {
    if (step > 0) played.Add(p.Tap(next.x, next.y));
    played.Add(p.Tap(face.x, face.y));
    played.Wait(p, 2.5);
    EXPECT_EQ(played.scene, "TownScene");
    met.push_back(FriendInTheMiddle(p, played, outside, 200.0f));
  }
  ASSERT_EQ(met.size(), 2u);
  EXPECT_FALSE(met[0].empty());
  EXPECT_FALSE(met[1].empty());
  EXPECT_NE(met[0], met[1]) << "the arrow shows the other friend";

  // Back twice from the second friend wraps round to the last one, who is in the apartment.
  played.Add(p.Tap(previous.x, previous.y));
  played.Add(p.Tap(previous.x, previous.y));
  played.Add(p.Tap(face.x, face.y));
  played.Wait(p, 2.0);
  EXPECT_EQ(played.scene, "ApartmentScene");
  played.Wait(p, 1.0);
  EXPECT_TRUE(Find(p, played, "Character Navigator/Frame/Face").shown()) << "the room has the navigator too";
  played.Add(p.Quit());
  ExpectNoErrors(played);
}

// Held over the road, a friend is taken in by the first car that comes along, rides with it and
// gets off where the child can see it.
TEST(StreetRoute, AFriendHeldOverTheRoadRidesTheCarThatComesAndGetsOff) {
  auto dir = routes::Fresh("street-car");
  engine::Playtest p(InTown(dir, Owning(0, "[]", R"(["zq_car_1"])")), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Played played;
  played.Wait(p, 2.0);
  Spot torvik = Find(p, played, "Characters/Torvik");
  ASSERT_TRUE(torvik.shown());
  // The friend's feet hang over both lanes.
  Spot road{torvik.x, 530.0f};
  Carry(p, played, torvik, road, false);
  bool met = false;
  for (double t = 0; t < 60.0 && !met; t += 0.25) {
    played.Add(p.Wait(0.25));
    Spot car = FindCar(p, played);
    // The car stops as it takes the friend in, its bonnet under the friend.
    met = car.shown() && std::abs(car.x - road.x) < 200.0f;
  }
  played.Add(p.Wait(1.0));
  played.Add(p.Up());
  ASSERT_TRUE(met) << "a car came by";
  played.Wait(p, 1.0);
  EXPECT_TRUE(Logged(played.events, R"("parameter":"started","value":"Torvik,)")) << "the ride began";
  // The ride is over once its time is up and the car is in view again: it drives off, parks at
  // the road's end and comes back by on a later trip.
  for (double t = 0; t < 120.0 && !Logged(played.events, R"("parameter":"finished")"); t += 0.5) played.Add(p.Wait(0.5));
  EXPECT_TRUE(Logged(played.events, R"("parameter":"finished","value":"Torvik,)")) << "the ride ended";
  played.Wait(p, 1.0);
  Spot off = Find(p, played, "Characters/Torvik");
  EXPECT_TRUE(off.shown() && off.x > 0 && off.x < 1280) << "off the car, in view";
  played.Add(p.Quit());
  ExpectNoErrors(played);
}

/// The street cars on screen.
std::vector<Spot> Cars(engine::Playtest& p, Played& played) {
  engine::PlaytestAnswer listed = p.Targets();
  played.Add(listed);
  std::vector<Spot> cars;
  for (const auto& t : listed.targets) {
    if (t.path.find("Traffic/zq_car") != std::string::npos) cars.push_back({t.x, t.y});
  }
  return cars;
}

/// The car nearest `x`, or none.
Spot NearestCar(const std::vector<Spot>& cars, float x) {
  Spot best;
  for (const Spot& c : cars) {
    if (!best.shown() || std::abs(c.x - x) < std::abs(best.x - x)) best = c;
  }
  return best;
}

// A friend put down at the first crossing walks over the road, and a car coming along waits for
// it at the crossing and drives on once the friend is across.
TEST(StreetRoute, AFriendOnACrossingStopsTheCarsUntilItHasCrossed) {
  auto dir = routes::Fresh("street-crossing");
  engine::Playtest p(InTown(dir, Owning(0, "[]", R"(["zq_car_1"])")), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Played played;
  played.Wait(p, 2.0);
  Spot torvik = Find(p, played, "Characters/Torvik");
  ASSERT_TRUE(torvik.shown());
  const float halfBody = p.FindTarget("Characters/Torvik")->h * 0.5f;

  // Up into the sky and along the street to the crossing between the bench and the traffic light.
  Spot finger{torvik.x, 200.0f};
  Carry(p, played, torvik, finger, false);
  // Which way the crossing lies, by a building in view: the street's lots from left to right.
  const std::vector<std::pair<std::string, float>> lots = {
      {"Building ApartmentScene", 0.0f}, {"Building Pizza", 13.0f}, {"Building Farm", 19.5f}, {"Building Basketball", 26.0f},
      {"Building Garage", 39.0f},        {"Building ArtSchool", 45.5f}, {"Building FireStation", 58.5f},
      {"Building Soccer", 65.0f},        {"Building Vet", 71.5f},      {"Building Playground", 78.0f}};
  Spot light, bench;
  for (double t = 0; t < 40.0; t += 0.5) {
    light = Find(p, played, "Prop traffic_light 3");
    bench = Find(p, played, "Prop bench 2");
    if (light.shown() && bench.shown() && bench.x > 40 && light.x < 1240) break;
    float towards = 1.0f;
    if (light.shown()) {
      towards = light.x < 640 ? -1.0f : 1.0f;
    } else {
      for (const auto& [lot, x] : lots) {
        if (p.FindTarget(lot)) towards = x > 32.5f ? -1.0f : 1.0f;
      }
    }
    Spot edge{towards < 0 ? 30.0f : 1250.0f, 200.0f};
    if (finger.x != edge.x) {
      Slide(p, played, finger, edge);
      finger = edge;
    }
    played.Add(p.Wait(0.5));
  }
  ASSERT_TRUE(light.shown() && bench.shown()) << "the crossing came into view";
  // The bench stands at 31, the crossing at 32.5 and the light at 33.7 along the street.
  Spot centre{light.x, 200.0f};
  Slide(p, played, finger, centre);
  finger = centre;
  played.Wait(p, 1.5);
  light = Find(p, played, "Prop traffic_light 3");
  bench = Find(p, played, "Prop bench 2");
  ASSERT_TRUE(light.shown() && bench.shown());
  const float perUnit = (light.x - bench.x) / 2.7f;
  const float crossing = bench.x + 1.5f * perUnit;
  const float kerb = bench.y + p.FindTarget("Prop bench 2")->h * 0.5f + 0.15f * perUnit;
  Spot above{crossing, 200.0f};
  Slide(p, played, finger, above);

  // Held over the crossing until a car comes along towards it.
  Spot before;
  bool coming = false;
  for (double t = 0; t < 90.0 && !coming; t += 0.25) {
    Spot car = NearestCar(Cars(p, played), crossing);
    played.Add(p.Wait(0.25));
    Spot later = NearestCar(Cars(p, played), crossing);
    float gap = std::abs(later.x - crossing);
    // Far enough off that the friend is on the crossing before the car gets there.
    coming = car.shown() && later.shown() && gap > 250 && gap < 450 && std::abs(later.x - crossing) < std::abs(car.x - crossing) - 1;
    before = later;
  }
  ASSERT_TRUE(coming) << "a car came towards the crossing";
  const float side = before.x < crossing ? -1.0f : 1.0f;
  Slide(p, played, above, {crossing, kerb - halfBody});
  played.Add(p.Up());

  // While the friend crosses, no car drives over the crossing. (A car standing at it is hidden
  // from the finger by the crossing's box, so it is seen again once the road is open.)
  float startY = -1, lastY = -1;
  bool passedWhileCrossing = false;
  for (double t = 0; t < 6.0; t += 0.25) {
    played.Add(p.Wait(0.25));
    Spot me = Find(p, played, "Characters/Torvik");
    if (me.shown()) {
      if (startY < 0) startY = me.y;
      lastY = me.y;
    }
    Spot car = NearestCar(Cars(p, played), crossing);
    if (car.shown() && (car.x - crossing) * side < 0) passedWhileCrossing = true;
  }
  EXPECT_GT(std::abs(lastY - startY), 40.0f) << "the friend walked over the road";
  EXPECT_FALSE(passedWhileCrossing) << "no car drove over the crossing while the friend was on it";

  // Once the friend is across, the car shows again where it waited, just short of the crossing,
  // and drives on over it.
  Spot waited;
  bool drove = false;
  for (double t = 0; t < 10.0 && !drove; t += 0.25) {
    played.Add(p.Wait(0.25));
    Spot car = NearestCar(Cars(p, played), waited.shown() ? waited.x : crossing);
    if (!car.shown()) continue;
    if (!waited.shown()) {
      // Another car further off may come into view first.
      if (std::abs(car.x - crossing) > 300.0f) continue;
      waited = car;
    }
    drove = (car.x - crossing) * side < 0 || std::abs(car.x - waited.x) > 60.0f;
  }
  ASSERT_TRUE(waited.shown()) << "the car is seen again by the crossing";
  EXPECT_GT((waited.x - crossing) * side, 0.0f) << "it waited short of the crossing";
  EXPECT_TRUE(drove) << "the car drove on";
  played.Add(p.Quit());
  ExpectNoErrors(played);
}

}  // namespace
