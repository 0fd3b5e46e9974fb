#pragma once
// The little car's routes as a child plays them: into the apartment from the town, a friend
// carried onto the rug, and the held buttons driving the car over the level to its flag. Where
// the car is is read from the scene, never set; every step is a press.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "characters/views/character_blueprint.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "minigames/car_race/car/car_controller.h"
#include "minigames/car_race/game_controller.h"
#include "minigames/car_race/level/level_objects.h"
#include "played_game.h"
#include "route_support.h"

namespace routes {

class CarRaceRouteBase : public PlayedGame {
 protected:
  /// A folder owning the apartment on the street's first place and one friend, today's gift taken
  /// so the calendar stays shut; `extra` preference keys are set as well.
  void Prepare(const std::string& name, int character, int coins, const std::vector<std::pair<std::string, int>>& extra = {}) {
    dir = Fresh("car-" + name);
    nlohmann::json user;
    user["coins"] = coins;
    user["characters"] = nlohmann::json::array({{{"name", character}, {"clothers", nlohmann::json::array()}, {"carriedPrizes", nlohmann::json::array()}}});
    std::vector<int> slots(15, -1);
    slots[0] = 14;
    user["purchasedBuildings"] = {{"buildings", slots}};
    auto tomorrow = Options(dir).now->AddSeconds(24.0 * 3600.0);
    user["dailyGiftsData"] = {{"lastDayNumber", 1}, {"nextPrizeDate", tomorrow.ToIso()}, {"dailyGifts", nlohmann::json::array()}};
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", user.dump());
    prefs.SetInt("rc_characters_count", 1);
    for (const auto& [key, value] : extra) prefs.SetInt(key, value);
    prefs.Save();
  }

  void Open(const std::string& sceneName, const std::string& character = {}) {
    engine::RunOptions o = Options(dir, width, height);
    o.scene = sceneName;
    o.character = character;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(1.0);
  }

  /// From the street into the room, then the friend carried onto the rug.
  void RugFromTheTown(const std::string& friendName) {
    // The street is scrolled until the apartment is in view, then tapped.
    for (int attempt = 0; attempt < 12 && scene != "ApartmentScene"; ++attempt) {
      if (const auto* door = Target("Building ApartmentScene"); door && door->x > 200 && door->x < 1080) {
        Tap(*door);
        Wait(1.5);
        continue;
      }
      float way = attempt < 6 ? 1.0f : -1.0f;
      Keep(p->Drag(640 - 300 * way, 500, 640 + 300 * way, 500, 0.4));
      Wait(1.5);
    }
    ASSERT_EQ(scene, "ApartmentScene") << "the apartment opens from the street";
    Wait(1.5);
    const engine::PlaytestTarget* who = nullptr;
    for (int i = 0; i < 6 && !who; ++i) {
      who = Target("/" + friendName);
      if (!who) Wait(0.5);
    }
    ASSERT_NE(who, nullptr) << friendName << " is in the room";
    glm::vec2 rug = OnScreen("rug_racing");
    engine::PlaytestTarget from = *who;
    Keep(p->Down(from.x, from.y));
    Wait(0.4);
    for (int i = 1; i <= 12; ++i) Keep(p->Move(from.x + (rug.x - from.x) * i / 12.0f, from.y + (rug.y - from.y) * i / 12.0f));
    Wait(0.2);
    Keep(p->Up());
    for (int i = 0; i < 10 && scene != "CarRace"; ++i) Wait(0.5);
  }

  /// Where a room thing's reach shows, in window pixels.
  glm::vec2 OnScreen(const std::string& thing) {
    engine::Object* o = Scene().FindByName(thing);
    engine::Object* reach = o ? o->Find("Reach") : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!reach || !camera) {
      ADD_FAILURE() << thing << " is not in the room";
      return {0.0f, 0.0f};
    }
    return engine::Screen::ScreenToWindow(glm::vec2(camera->WorldToScreenPoint(reach->transform().position())));
  }

  engine::Scene& Scene() { return p->game().engine().activeScene(); }
  car_race::GameController* Controller() { return Scene().FindObjectOfType<car_race::GameController>(true); }
  float CarX() {
    auto* c = Controller();
    auto* car = c ? c->carController() : nullptr;
    return car ? car->transform().position().x : 0.0f;
  }

  /// Where a trap's near edge lies, left to right, for those a car must jump.
  std::vector<float> JumpMarks() {
    std::vector<float> marks;
    for (auto* trap : Scene().FindObjectsOfType<car_race::GameOverTrigger>(true)) {
      if (trap->object().name() == "River") continue;
      if (auto* box = trap->object().Get<engine::Collider>()) marks.push_back(box->bounds().min.x);
    }
    std::sort(marks.begin(), marks.end());
    return marks;
  }

  const engine::PlaytestTarget& Button(const std::string& name) {
    const auto* t = Target("HUD/" + name);
    if (!t) {
      ADD_FAILURE() << name << " cannot be pressed";
      static engine::PlaytestTarget none{};
      return none;
    }
    buttons[name] = *t;
    return buttons[name];
  }

  /// Holds forward, lifting and pressing again now and then (a lift or a ferry takes the car's
  /// controls away while it carries it), and jumps before each trap unless told not to; until the
  /// scene shows the result or `seconds` have passed. Whether the result showed.
  bool DriveToTheFlag(double seconds, bool jump = true) {
    engine::PlaytestTarget forward = Button("Forward");
    engine::PlaytestTarget leap = Button("Jump");
    std::vector<float> marks = jump ? JumpMarks() : std::vector<float>{};
    size_t next = 0;
    double driven = 0.0;
    while (driven < seconds) {
      Keep(p->Down(forward.x, forward.y, 0));
      for (int step = 0; step < 15 && driven < seconds; ++step, driven += 0.1) {
        Wait(0.1);
        // The car's nose is 1.8 ahead of its middle; a jump's highest point comes 4 or 5 units on.
        if (next < marks.size() && CarX() + 1.8f > marks[next] - 2.6f) {
          // A jump asked for while a wheel is off the road is refused: ask again while there is time.
          if (Controller()->carController()->isGrounded()) {
            Keep(p->Down(leap.x, leap.y, 1));
            Keep(p->Up(1));
          }
          if (CarX() + 1.8f > marks[next] - 1.2f || !Controller()->carController()->isGrounded()) ++next;
        }
        if (watch) watch();
        if (ResultShown()) {
          Keep(p->Up(0));
          return true;
        }
      }
      Keep(p->Up(0));
      Wait(0.05);
    }
    return ResultShown();
  }

  bool ResultShown() {
    auto* c = Controller();
    return c && c->pauseReason() == car_race::GameController::PauseReason::LEVEL_END && Target("GetCoins") != nullptr;
  }

  int Pref(const std::string& key, int fallback = -1) {
    engine::PreferenceStore prefs(dir);
    return prefs.GetInt(key, fallback);
  }

  nlohmann::json User() {
    engine::PreferenceStore prefs(dir);
    return nlohmann::json::parse(prefs.GetString("UserSaver", "{}"), nullptr, false);
  }

  std::filesystem::path dir;
  int width = 1280;
  int height = 720;
  std::map<std::string, engine::PlaytestTarget> buttons;
  /// Looks at the scene after every step of a drive.
  std::function<void()> watch;
};

}  // namespace routes
