// A small child at the screen: thousands of taps on what reacts and on nothing, triple taps, drags
// across the screen, two fingers at once, a palm resting on a corner, pauses in the middle of it
// all. Seeded, so a failure replays. Afterwards the game must still take the child back to the
// town by pointer, and every record must still read.
//
// PUDDLEWICK_SOAK_SECONDS makes the same run go on for that long (`./run soak SECONDS`).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using nlohmann::json;
using routes::Fresh;

constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;

const std::vector<std::string> kRecords = {"UserSaver",  "BuildingsSaver",   "CarsSaver",          "RewardsSaver",
                                           "ScoreSaver", "InteractionSaver", "CharacterNeedsSaver", "UserColoringData"};

// What a grown-up would press to get back out, best first.
const std::vector<std::string> kWayOut = {"Back", "Home", "Close", "Exit", "Door Out", "Continue", "Ok", "OK", "No"};

void OwnFriends(const std::filesystem::path& dir, const std::vector<int>& friends, int coins) {
  json user;
  user["coins"] = coins;
  user["characters"] = json::array();
  for (int f : friends) user["characters"].push_back({{"name", f}, {"clothers", json::array()}, {"carriedPrizes", json::array()}});
  // The garage is the child's, beside the apartment, as it is for anyone who plays in it.
  std::vector<int> slots(15, -1);
  slots[0] = 14;
  slots[1] = 11;
  user["purchasedBuildings"] = {{"buildings", slots}};
  engine::PreferenceStore prefs(dir);
  prefs.SetString("UserSaver", user.dump());
  prefs.Save();
}

std::string LastPart(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An error that no toddler may cause: a callback that threw, or an engine part that broke.
bool IsCrash(const std::string& e) { return e.find(" failed") != std::string::npos || e.find("exception") != std::string::npos; }

// What the game may log as its answer to a wild touch: the lines its design gives for taps that
// come too fast or land where nothing can happen. Anything else a child's hand makes it log is a
// fault.
const std::vector<std::string> kAnswersToAWildTouch = {
    "the selection was changed while it was changing",
    // A friend dropped on a thing it is already using.
    "Can not start an in progress Interaction",
    // A tap that asks for a game this town has no scene for yet: the child stays where it was.
    "there is no scene named",
};

bool AnswersAWildTouch(const std::string& line) {
  for (const auto& known : kAnswersToAWildTouch)
    if (line.find(known) != std::string::npos) return true;
  return false;
}

/// Every warning and error logged while it lives.
class LoggedLines {
 public:
  LoggedLines()
      : token(engine::log::AddSink([this](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error) lines.emplace_back(line);
        })) {}
  ~LoggedLines() { engine::log::RemoveSink(token); }
  LoggedLines(const LoggedLines&) = delete;
  LoggedLines& operator=(const LoggedLines&) = delete;

  /// Fails on every distinct line that is not an answer to a wild touch, and prints them all.
  void ExpectOnlyAnswersToAWildTouch() const {
    std::map<std::string, int> distinct;
    for (const auto& l : lines) ++distinct[l.substr(0, 160)];
    for (const auto& [line, n] : distinct) {
      std::printf("  logged %dx: %s\n", n, line.c_str());
      if (!AnswersAWildTouch(line)) ADD_FAILURE() << "logged " << n << "x: " << line;
    }
  }

 private:
  std::vector<std::string> lines;
  int token;
};

class Toddler {
 public:
  Toddler(engine::Playtest& p, unsigned seed) : p(p), rng(seed) {}

  /// One thing a child does; returns the scene it ended in.
  std::string Act() {
    if (targets.empty() || moves % 8 == 0) Refresh();
    ++moves;
    int roll = Pick(0, 99);
    if (roll < 34 && !targets.empty()) {
      const auto& t = targets[static_cast<size_t>(Pick(0, static_cast<int>(targets.size()) - 1))];
      return Take(p.Tap(t.x, t.y));
    }
    if (roll < 52) return Take(p.Tap(X(), Y()));
    if (roll < 60) {
      float x = X(), y = Y();
      Take(p.Tap(x, y));
      Take(p.Tap(x + 3, y - 2));
      return Take(p.Tap(x - 2, y + 3));
    }
    if (roll < 72) return Take(p.Drag(X(), Y(), X(), Y(), Seconds(0.05, 0.8)));
    if (roll < 80) {
      // Two fingers at once, moving apart.
      float x = X(), y = Y();
      Take(p.Down(x, y, 0));
      Take(p.Down(x + 60, y + 20, 1));
      Take(p.Move(x - 80, y, 0));
      Take(p.Move(x + 160, y + 40, 1));
      Take(p.Up(1));
      return Take(p.Up(0));
    }
    if (roll < 86) {
      // The palm rests on a corner, or lifts again.
      if (palmDown) {
        palmDown = false;
        return Take(p.Up(2));
      }
      palmDown = true;
      float cx = Pick(0, 1) ? 20.0f : kWidth - 20.0f, cy = Pick(0, 1) ? 20.0f : kHeight - 20.0f;
      return Take(p.Down(cx, cy, 2));
    }
    if (roll < 90) {
      Take(p.Run(engine::playtest::Pause{}));
      Take(p.Wait(Seconds(0.0, 0.5)));
      return Take(p.Run(engine::playtest::Resume{}));
    }
    return Take(p.Wait(Seconds(0.02, 1.2)));
  }

  /// Back to the town by pointer alone, within a bounded number of presses; "" when stuck.
  std::string GoToTown(int budget) {
    if (palmDown) {
      palmDown = false;
      Take(p.Up(2));
    }
    std::string scene = Take(p.Wait(0.5));
    for (int press = 0; press < budget && scene != "TownScene"; ++press) {
      Refresh();
      const engine::PlaytestTarget* best = nullptr;
      size_t rank = kWayOut.size();
      for (const auto& t : targets) {
        std::string name = LastPart(t.path);
        for (size_t i = 0; i < rank; ++i) {
          if (name.find(kWayOut[i]) != std::string::npos) {
            best = &t;
            rank = i;
            break;
          }
        }
      }
      if (best) {
        Take(p.Tap(best->x, best->y));
      } else if (!targets.empty()) {
        const auto& t = targets[static_cast<size_t>(Pick(0, static_cast<int>(targets.size()) - 1))];
        Take(p.Tap(t.x, t.y));
      }
      scene = Take(p.Wait(1.5));
    }
    return scene == "TownScene" ? scene : "";
  }

  std::vector<std::string> errors;
  std::set<std::string> scenes;
  int moves = 0;

 private:
  void Refresh() { Take(p.Targets()); }
  std::string Take(const engine::PlaytestAnswer& a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    if (!a.scene.empty()) scenes.insert(a.scene);
    if (a.listedTargets) targets = a.targets;
    return a.scene;
  }
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  float X() { return std::uniform_real_distribution<float>(0.0f, kWidth - 1.0f)(rng); }
  float Y() { return std::uniform_real_distribution<float>(0.0f, kHeight - 1.0f)(rng); }
  double Seconds(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

  engine::Playtest& p;
  std::mt19937 rng;
  std::vector<engine::PlaytestTarget> targets;
  bool palmDown = false;
};

std::map<std::string, std::string> Records(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  engine::PreferenceStore prefs(dir);
  for (const auto& r : kRecords) out[r] = prefs.GetString(r, "");
  return out;
}

TEST(ToddlerRoute, ThousandsOfWildTouchesBreakNothingAndTheTownIsAlwaysReachable) {
  auto dir = Fresh("toddler");
  OwnFriends(dir, {0, 1, 2, 7}, 500);  // Torvik, Tibbet, Dunmo, Dabbit
  const char* soak = std::getenv("PUDDLEWICK_SOAK_SECONDS");
  const double seconds = soak ? std::atof(soak) : 0.0;
  const int rounds = seconds > 0 ? 1000000 : 4;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);

  LoggedLines logged;
  engine::Playtest p(routes::Options(dir, static_cast<int>(kWidth), static_cast<int>(kHeight)), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Toddler child(p, 11);
  for (int round = 0; round < rounds; ++round) {
    for (int i = 0; i < 300; ++i) child.Act();
    std::string scene = child.GoToTown(40);
    ASSERT_EQ(scene, "TownScene") << "stuck after " << child.moves << " moves";
    if (seconds > 0 && std::chrono::steady_clock::now() >= until) break;
  }
  auto last = p.Quit();
  child.errors.insert(child.errors.end(), last.errors.begin(), last.errors.end());

  for (const auto& e : child.errors) {
    if (IsCrash(e)) ADD_FAILURE() << e;
  }
  logged.ExpectOnlyAnswersToAWildTouch();
  std::string visited;
  for (const auto& s : child.scenes) visited += s + " ";
  std::printf("  %d moves through: %s\n", child.moves, visited.c_str());

  for (const auto& [name, text] : Records(dir)) {
    if (text.empty()) continue;
    EXPECT_TRUE(json::accept(text)) << name << " no longer reads";
  }
  std::filesystem::remove_all(dir);
}


// Each place started on its own, so every scene gets its share of the child however the wandering
// run above happens to go: a few hundred wild moves, then back to the town by pointer.
struct Place {
  const char* scene;
  const char* character;
};

class ToddlerInEachPlace : public ::testing::TestWithParam<Place> {};

TEST_P(ToddlerInEachPlace, WildTouchesBreakNothingAndTheTownIsReachable) {
  const Place place = GetParam();
  auto dir = Fresh(std::string("toddler-") + place.scene + "-" + place.character);
  OwnFriends(dir, {0, 1, 2, 3, 7}, 500);  // Torvik, Tibbet, Dunmo, Jelvy, Dabbit
  engine::RunOptions options = routes::Options(dir, static_cast<int>(kWidth), static_cast<int>(kHeight));
  options.scene = place.scene;
  options.character = place.character;
  LoggedLines logged;
  engine::Playtest p(options, app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  Toddler child(p, 17);
  for (int i = 0; i < 200; ++i) child.Act();
  EXPECT_EQ(child.GoToTown(40), "TownScene") << "stuck after " << child.moves << " moves";
  auto last = p.Quit();
  child.errors.insert(child.errors.end(), last.errors.begin(), last.errors.end());
  for (const auto& e : child.errors) {
    if (IsCrash(e)) ADD_FAILURE() << e;
  }
  logged.ExpectOnlyAnswersToAWildTouch();
  for (const auto& [name, text] : Records(dir)) {
    if (text.empty()) continue;
    EXPECT_TRUE(json::accept(text)) << name << " no longer reads";
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Places, ToddlerInEachPlace,
                         ::testing::Values(Place{"ApartmentScene", "Torvik"}, Place{"DressingRoomScene", "Tibbet"},
                                           Place{"Feeding", "Tibbet"}, Place{"Garage", "Torvik"}, Place{"Garage", "Dunmo"},
                                           Place{"Garage", "Jelvy"}, Place{"Garage", "Dabbit"}, Place{"DabbitRace", "Dabbit"},
                                           Place{"WheelOfFourtune", "Torvik"}, Place{"FerrisWheel", "Torvik"},
                                           Place{"FireStation", "Torvik"}, Place{"FireStation", "Jelvy"}, Place{"FireStation", "Dunmo"},
                                           Place{"FireStation", "Dabbit"}, Place{"Pizza", "Lunabel"}, Place{"Pizza", "Scowlox"},
                                           Place{"Pizza", "Fennaby"}, Place{"Pizza", "Tibbet"}, Place{"Pizza", "Grizzet"},
                                           Place{"Pizza.Runner", "Grizzet"}, Place{"Vet", "Dunmo"}, Place{"Vet", "Torvik"},
                                           Place{"Vet", "Jelvy"}, Place{"Vet", "Dabbit"},
                                           Place{"Soccer", "Torvik"}, Place{"Soccer", "Dunmo"}, Place{"Soccer", "Jelvy"},
                                           Place{"Soccer", "Dabbit"}, Place{"Basketball", "Torvik"}, Place{"Basketball", "Dunmo"},
                                           Place{"Basketball", "Jelvy"}, Place{"Basketball", "Dabbit"},
                                           Place{"Farm", "Fennaby"},
                                           Place{"Farm", "Scowlox"}, Place{"Farm", "Tibbet"}, Place{"Farm", "Lunabel"}, Place{"Farm", "Grizzet"},
                                           Place{"Playground", "Tibbet"}, Place{"Playground", "Grizzet"},
                                           Place{"Playground", "Scowlox"}, Place{"Playground", "Fennaby"}, Place{"ColoringAlbum", "Tibbet"},
                                           Place{"ColoringScene", "Tibbet"}, Place{"ArtSchool", "Tibbet"}, Place{"ArtSchool", "Grizzet"},
                                           Place{"ArtSchool", "Scowlox"}, Place{"ArtSchool", "Lunabel"},
                                           Place{"MemoryGame", "Lunabel"},
                                           Place{"CarRace", "Lunabel"}, Place{"CarRace", "Torvik"}, Place{"intro", "Lunabel"},
                                           Place{"car_garage", "Lunabel"}, Place{"car_maps", "Torvik"}, Place{"car_map_splash", "Lunabel"},
                                           Place{"car_bonus", "Lunabel"}, Place{"car_level_map", "Lunabel"}),
                         [](const ::testing::TestParamInfo<Place>& info) {
                           std::string name = std::string(info.param.scene) + "_" + info.param.character;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
