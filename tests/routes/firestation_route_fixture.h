#pragma once
// The fire station's routes as a child plays them: started in the town on a folder owning the
// station and one friend, in by the popup, then the hall's steps by pointer: the tap that sends
// the friend off, the ringing phone, the call and the hang-up, the four garments; later the
// bubbles, a trophy, the party photo and the gift. Every answer's errors, events and sounds are kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "garage_entry.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "engine/ui/rect_transform.h"
#include "minigames/firestation/runner/car_controller.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "in_sight.h"
#include "played_game.h"
#include "route_support.h"

namespace routes {

class FireStationRouteBase : public PlayedGame {
 protected:
  static constexpr int kStationBuilding = 6;

  /// Starts in the town owning the station and one friend (Torvik unless told); `trophies` is
  /// the saved shelf as JSON (`[{"pointId":1,"trophyId":2}]`), none when empty.
  void StartInTown(const std::string& name, int character = 0, int coins = 30, const std::string& trophies = "",
                   int width = 1280, int height = 720) {
    dir = routes::Fresh(name);
    routes::OwnBuildingAndFriend(dir, kStationBuilding, character, coins);
    if (!trophies.empty()) {
      engine::PreferenceStore prefs(dir);
      auto user = nlohmann::json::parse(prefs.GetString("UserSaver", "{}"));
      user["firestationTrophy"] = nlohmann::json::parse(trophies);
      prefs.SetString("UserSaver", user.dump());
      prefs.Save();
    }
    windowSize = {static_cast<float>(width), static_cast<float>(height)};
    engine::RunOptions o = routes::Options(dir, width, height);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(2.0));
    customization = Customization();
  }

  void TearDown() override {
    PlayedGame::TearDown();
    if (!dir.empty()) {
      EXPECT_EQ(Customization(), customization) << "the friend's kept look is as it was";
      std::filesystem::remove_all(dir);
    }
  }

  /// The things of the world whose path holds `part` (or ends with it), where the child sees them on the window,
  /// whether a finger moves them or not: a car in the traffic, a fire the hose puts out, a truck.
  std::vector<engine::PlaytestTarget> InSight(const std::string& part, bool endsWith = false) {
    return routes::InSight(part, endsWith);
  }
  /// Where the picture drawn by the object at the end of `path` lies on the window now (window
  /// pixels, top left first); nothing when no such picture is drawn.
  std::optional<std::pair<glm::vec2, glm::vec2>> DrawnOnTheWindow(const std::string& path) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    const engine::ScreenLayout& screen = engine::Screen::layout();
    for (auto* sprite : p->game().engine().activeScene().FindObjectsOfType<engine::SpriteRenderer>()) {
      if (!sprite->object().path().ends_with(path)) continue;
      engine::Bounds b;
      if (!sprite->DrawnBounds(b)) continue;
      glm::vec2 lo = screen.ScreenToWindow(glm::vec2(cam->WorldToScreenPoint(b.min)));
      glm::vec2 hi = screen.ScreenToWindow(glm::vec2(cam->WorldToScreenPoint(b.max)));
      return std::pair{glm::min(lo, hi), glm::max(lo, hi)};
    }
    return std::nullopt;
  }
  /// Whether the picture drawn by the object at the end of `path` stands wholly on the window now
  /// (`slack` pixels past an edge allowed).
  bool WhollyOnTheWindow(const std::string& path, float slack = 2.0f) {
    auto drawn = DrawnOnTheWindow(path);
    if (!drawn) return false;
    const engine::ScreenLayout& screen = engine::Screen::layout();
    auto [from, to] = *drawn;
    return from.x >= -slack && from.y >= -slack && to.x <= screen.output.x + slack && to.y <= screen.output.y + slack;
  }
  /// Waits until something of the world whose path holds `part` is in sight.
  bool AwaitInSight(const std::string& part, double most) {
    for (double waited = 0.0; waited <= most; waited += 0.5) {
      if (!InSight(part).empty()) return true;
      Wait(0.5);
    }
    return false;
  }
  bool Flow(const std::string& step) const { return Logged(R"("name":"firestation_flows","parameter":")" + who + R"(","value":")" + step + "\""); }
  /// Where each step event of the station came, in order.
  std::vector<std::string> Flows() const { return Values("firestation_flows", who); }
  void Shot(const std::string& what) {
    Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("firestation_" + who + "_" + what + shotSuffix + ".png")).string()));
  }

  void EnterStation() {
    soundsBeforeStation = sounds.size();
    ASSERT_EQ(routes::EnterBuilding(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, "FireStation", "FireStation"),
              "FireStation");
  }

  /// The hall by pointer: the tap once the arrows show, the ringing phone, the call, the hang-up.
  void AnswerTheCall() {
    // The advert card that opens every game closes after two seconds.
    Wait(2.5);
    Shot("hall");
    Keep(p->Tap(windowSize.x * 0.7f, windowSize.y * 0.42f));
    EXPECT_TRUE(Flow("phone_scene_start"));
    const auto* wall = AwaitTarget("First Scene/Wall Phone", 6.0);
    ASSERT_NE(wall, nullptr) << "the ringing phone can be pressed";
    // The friend walks the hall to the phone, the camera following.
    Wait(6.0);
    wall = Target("First Scene/Wall Phone");
    ASSERT_NE(wall, nullptr);
    Tap(*wall);
    Wait(0.6);
    Shot("phone");
    const auto* call = AwaitTarget("Phone/Call", 3.0);
    ASSERT_NE(call, nullptr) << "the phone's green button shows";
    Tap(*call);
    Wait(0.5);
    EXPECT_TRUE(Flow("phone_call_accepted"));
    EXPECT_EQ(Target("Phone/Call"), nullptr) << "the button is away while the caller talks";
    const auto* hangUp = AwaitTarget("Phone/Call", 14.0);
    ASSERT_NE(hangUp, nullptr) << "the hang-up button comes back after the call";
    Tap(*hangUp);
    Wait(0.8);
    EXPECT_TRUE(Flow("phone_scene_complete"));
  }

  /// Each garment pressed and let go: it glides onto the friend.
  void Dress() {
    for (const char* g : {"clothes_head", "clothes_wear", "clothes_boot_l", "clothes_boot_r"}) {
      const auto* found = AwaitTarget(std::string("Garments/") + g, 3.0);
      ASSERT_NE(found, nullptr) << g << " can be taken";
      const engine::PlaytestTarget garment = *found;
      if (std::string(g) == "clothes_wear") {
        Shot("dressing");
        // The closet stands whole, its sign clear of the home button and the stage bar along the top.
        EXPECT_TRUE(WhollyOnTheWindow("Clothes Scene/Closet")) << "the closet stands whole on the window";
        auto closet = DrawnOnTheWindow("Clothes Scene/Closet");
        const auto* home = Target("GameView/Home");
        auto* bar = p->game().engine().activeScene().FindObjectOfType<minigames::ActivityProgressBar>();
        engine::Object* frame = bar ? bar->object().Find("Frame") : nullptr;
        auto* barRect = frame ? frame->Get<engine::RectTransform>() : nullptr;
        ASSERT_TRUE(closet && home && barRect);
        float barBottom = engine::Screen::ScreenToWindow(glm::vec2(barRect->WorldCorners()[0])).y;
        EXPECT_GT(closet->first.y, home->y + home->h * 0.5f) << "the closet's sign shows below the home button";
        EXPECT_GT(closet->first.y, barBottom) << "the closet's sign shows below the stage bar";
      }
      Tap(garment);
      Wait(0.8);
    }
    Wait(2.5);
    EXPECT_TRUE(Flow("wear_clothes_complete"));
  }

  /// The road by its arrow buttons, as a child watching it would steer: a car close ahead on the
  /// vehicle's line sends it to a free line; after a crash, another go.
  void DriveToTheFinish(double most = 90.0) {
    constexpr float kLookAhead = 7.0f;
    constexpr float kSameLine = 0.7f;
    constexpr float kLineGap = 1.4f;
    for (double driven = 0.0; driven < most && !Flow("runner_complete"); driven += 0.25) {
      if (const auto* retry = Target("LosePanel/Window/Retry")) {
        Tap(*retry);
        Wait(0.5);
        continue;
      }
      engine::Scene& s = p->game().engine().activeScene();
      auto* car = s.FindObjectOfType<firestation::CarController>();
      if (!car) {
        Wait(0.25);
        continue;
      }
      glm::vec3 at = car->transform().position();
      auto blocked = [&](float y) {
        for (size_t i = 0; i < s.rootCount(); ++i) {
          engine::Object& o = s.root(i);
          if (o.name().rfind("Traffic ", 0) != 0 || !o.activeInHierarchy()) continue;
          glm::vec3 t = o.transform().position();
          if (t.x - at.x > -1.0f && t.x - at.x < kLookAhead && std::abs(t.y - y) < kSameLine) return true;
        }
        return false;
      };
      if (blocked(at.y)) {
        // The road's lines lie 1.4 apart round -3; the top and bottom ones have only one way out.
        bool top = at.y > -2.3f, bottom = at.y < -3.7f;
        const char* way = (!top && !blocked(at.y + kLineGap)) || bottom ? "Canvas/Up" : "Canvas/Down";
        if (const auto* arrow = Target(way)) Tap(*arrow);
      }
      Wait(0.25);
    }
    EXPECT_TRUE(Flow("runner_complete")) << "the road is driven to its finish";
  }

  /// The truck at each burning building: every friend at a window brought down by a tap, then
  /// the hose carried over the fires until they are out.
  void RescueFromTheTruck(double most = 120.0) {
    for (double spent = 0.0; spent < most && !Flow("saving_from_buildings_complete"); spent += 0.5) {
      auto listed = Keep(p->Targets());
      const engine::PlaytestTarget *trapped = nullptr, *hose = nullptr, *fire = nullptr;
      // The fires take no finger, only the hose's water: the child sees where they burn.
      auto fires = InSight("/Fire", true);
      if (!fires.empty()) fire = &fires.front();
      for (const auto& t : listed.targets) {
        if (!trapped && t.path.find("/Trapped") != std::string::npos) trapped = &t;
        if (!hose && t.path.find("Hose") != std::string::npos) hose = &t;
      }
      if (trapped) {
        Tap(*trapped);
        Wait(1.0);
      } else if (hose && fire) {
        glm::vec2 from{hose->x, hose->y}, to{fire->x, fire->y};
        routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, from, {(from + to) * 0.5f, to, to + glm::vec2{20.0f, -20.0f}},
                      {-20.0f, -10.0f}, 2.0);
      } else {
        Wait(0.5);
      }
    }
    if (!Flow("saving_from_buildings_complete")) {
      Shot("truck_unfinished");
      for (const auto& t : p->Targets().targets) std::printf("  target %s\n", t.path.c_str());
    }
    EXPECT_TRUE(Flow("saving_from_buildings_complete")) << "every friend is saved and every fire is out";
  }

  /// Jelvy's first stop by pointer: the pipe carried onto the pump's connector, the valve turned three times.
  void ConnectThePump() {
    ASSERT_NE(AwaitTarget("Pipe End", 10.0), nullptr) << "the pump's pipe waits for a finger";
    // The truck stops at the first building and the camera closes in on the pump.
    for (double waited = 0.0; waited < 6.0; waited += 0.25) {
      const engine::Camera* cam = engine::Camera::main();
      if (cam && cam->settings.orthographicSize < 2.05f) break;
      Wait(0.25);
    }
    Wait(0.25);
    Shot("pump");
    for (const char* part : {"Pump/Picture", "Pump/Valve/Picture", "Pump/Pipe End/Picture"}) {
      EXPECT_TRUE(WhollyOnTheWindow(part)) << part << " stands whole in the close view";
    }
    const auto* pipe = AwaitTarget("Pipe End", 2.0);
    // The connector takes the pipe, not a finger: the child sees where it is.
    auto connector = InSight("Pump/Connector", true);
    ASSERT_TRUE(pipe && !connector.empty());
    glm::vec2 from{pipe->x, pipe->y}, to{connector.front().x, connector.front().y};
    routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, from, {(from + to) * 0.5f, to}, {0.0f, 0.0f}, 1.0);
    Wait(0.8);
    for (int turn = 0; turn < 3; ++turn) {
      const auto* valve = AwaitTarget("Pump/Valve", 2.0);
      ASSERT_NE(valve, nullptr) << "turn " << turn;
      if (turn == 1) Shot("valve");
      Tap(*valve);
      Wait(1.2);
    }
    Wait(2.2);
  }

  /// What Jelvy's truck rescue came to.
  struct TruckPlay {
    int wrongTaps = 0;
    int brought = 0;
  };
  /// Jelvy's buildings after the pump, by pointer: where two friends wait, `wrong` taps on the
  /// lower one (the higher window's friend is first in line), each once the truck has answered
  /// the last; then the friends in order, and the hose over the fires. Ends with the buildings
  /// done, or with the lose popup.
  TruckPlay RescueInOrder(minigames::HeartsSystem& hearts, int wrong, double most = 150.0) {
    TruckPlay play;
    for (double spent = 0.0; spent < most && !Flow("saving_from_buildings_complete"); spent += 0.5) {
      if (Target("ResultView/Window/GetCoins")) break;
      auto listed = Keep(p->Targets());
      std::vector<const engine::PlaytestTarget*> trapped;
      const engine::PlaytestTarget *hose = nullptr, *fire = nullptr;
      auto fires = InSight("/Fire", true);
      if (!fires.empty()) fire = &fires.front();
      for (const auto& t : listed.targets) {
        if (t.path.find("/Trapped") != std::string::npos) trapped.push_back(&t);
        if (!hose && t.path.find("Hose") != std::string::npos) hose = &t;
      }
      if (trapped.size() >= 2 && play.wrongTaps < wrong) {
        const engine::PlaytestTarget* lower = trapped.front();
        for (const auto* t : trapped) {
          if (t->y > lower->y) lower = t;
        }
        int before = hearts.Hearts();
        Tap(*lower);
        Wait(0.3);
        if (hearts.Hearts() != before - 1) continue;
        if (++play.wrongTaps == 1) Shot("jelvy_wrong_friend");
        Wait(2.0);  // the truck says no and the hint shows
      } else if (!trapped.empty()) {
        const engine::PlaytestTarget* upper = trapped.front();
        for (const auto* t : trapped) {
          if (t->y < upper->y) upper = t;
        }
        size_t before = trapped.size();
        Tap(*upper);
        Wait(1.0);
        // Counted once the friend has run off (about seven seconds for the higher window).
        for (int i = 0; i < 20; ++i) {
          size_t now = 0;
          for (const auto& t : Keep(p->Targets()).targets) now += t.path.find("/Trapped") != std::string::npos;
          if (now < before) {
            ++play.brought;
            break;
          }
          Wait(0.5);
        }
      } else if (hose && fire) {
        glm::vec2 a{hose->x, hose->y}, b{fire->x, fire->y};
        routes::Carry(*p, [this](engine::PlaytestAnswer x) { return Keep(x); }, a, {(a + b) * 0.5f, b, b + glm::vec2{20.0f, -20.0f}},
                      {-20.0f, -10.0f}, 2.0);
      } else {
        Wait(0.5);
      }
    }
    return play;
  }

  /// The road as the child sees it, for every friend: the vehicle goes by itself; the child moves
  /// it off the line of whatever car is close ahead, onto a line that is clear, and takes the
  /// retry after a crash. Dunmo's road has two lines, further apart.
  void DriveBySight() {
    for (int i = 0; i < 400 && !Flow("runner_complete"); ++i) {
      Keep(p->Targets());
      if (const auto* retry = p->FindTarget("LosePanel/Window/Retry")) {
        Tap(*retry);
      } else if (auto car = InSight("Runner/Car", true); !car.empty()) {
        Dodge(car.front(), InSight("Traffic "));
      }
      Wait(0.2);
    }
    ASSERT_TRUE(Flow("runner_complete")) << "the road is driven to its end";
  }

  /// Dunmo on the island by pointer: each stranded friend lifted, then each fire and the
  /// helicopter's water over it.
  void LiftAndDouse() {
    Wait(1.0);
    Shot("island");
    for (const char* friendOnIsland : {"Island/Stranded 1", "Island/Stranded 2"}) {
      TapWhenShown(friendOnIsland, 6.0);
      Wait(3.4);
    }
    Wait(16.0);
    Shot("fires");
    for (const char* fire : {"Island/Fire 1/Flames", "Island/Fire 2/Flames"}) {
      TapWhenShown(fire, 4.0);
      Wait(1.3);
      TapWhenShown("Island/Helicopter", 2.0);
      Wait(1.8);
    }
    EXPECT_TRUE(Flow("saving_from_sky_complete"));
  }

  /// Dabbit at sea by pointer: a ring to each sinking friend, spot by spot, then the harbour.
  void ThrowTheRings() {
    Wait(4.0);
    Shot("sinking");
    TapWhenShown("Rescue Spot 1/Swimmer 1.1", 2.0);
    Wait(7.5);
    Shot("second_spot");
    for (const char* swimmer : {"Rescue Spot 2/Swimmer 2.1", "Rescue Spot 2/Swimmer 2.2"}) {
      TapWhenShown(swimmer, 2.0);
      Wait(2.6);
    }
    for (int i = 0; i < 30 && !Flow("saving_from_water_complete"); ++i) Wait(0.5);
    Shot("harbour");
    EXPECT_TRUE(Flow("saving_from_water_complete"));
  }

  /// Taps the first target ending with `suffix` that shows within `most` seconds.
  void TapWhenShown(const std::string& suffix, double most) {
    const auto* t = AwaitTarget(suffix, most);
    ASSERT_NE(t, nullptr) << suffix << " can be pressed";
    Tap(*t);
  }

  /// A rescue played by tapping what it offers (the friends waiting for help, the fires) until
  /// its step is reported, the home button left alone.
  void RescueByTaps(const std::string& done, double most = 90.0) {
    for (double spent = 0.0; spent < most && !Flow(done); spent += 0.5) {
      auto listed = Keep(p->Targets());
      const engine::PlaytestTarget* pick = nullptr;
      for (const auto& t : listed.targets) {
        if (t.path.find("GameView") != std::string::npos || t.path.find("Canvas/") == 0) continue;
        pick = &t;
        break;
      }
      if (pick) Tap(*pick);
      Wait(0.5);
    }
    EXPECT_TRUE(Flow(done)) << "the rescue is played to its end";
  }

  /// Pops the bubbles as they come, then picks the first trophy on offer.
  void PopBubblesAndPickTrophy() {
    const auto* first = AwaitTarget("Bubbles Scene/Bubble 1", 15.0);
    if (!first) {
      for (const auto& t : p->Targets().targets) std::printf("  target %s\n", t.path.c_str());
      Shot("no_bubble");
    }
    ASSERT_NE(first, nullptr) << "the first bubble waits for its tap";
    Shot("bubbles");
    Tap(*first);
    for (int i = 0; i < 30 && !Flow("bubbles_game_completed"); ++i) {
      Keep(p->Targets());
      for (const auto& t : p->Targets().targets) {
        if (t.path.find("Bubbles Scene/Bubble ") != std::string::npos) {
          Tap(t);
          break;
        }
      }
      Wait(0.5);
    }
    const auto* box = AwaitTarget("Trophy View/Trophy Box 1", 6.0);
    ASSERT_NE(box, nullptr) << "the trophies are offered";
    Shot("trophies");
    Tap(*box);
    Wait(1.5);
    EXPECT_TRUE(Flow("trophy_selected"));
    EXPECT_TRUE(Logged(R"("name":"firestation_flows","parameter":"trophy_selected_id","value":1)"));
  }

  /// The host brings the trophy; the photo; the walk to the shelf; the gift, and home.
  void PartyPhotoAndHome() {
    const auto* photo = AwaitTarget("Take Picture", 6.0);
    ASSERT_NE(photo, nullptr) << "the photo button shows at the party";
    // The host brings the trophy over, hands it to the friend and walks off the stage.
    Wait(7.5);
    Shot("party");
    photo = Target("Take Picture");
    ASSERT_NE(photo, nullptr);
    Tap(*photo);
    Wait(5.0);
    Shot("shelf_walk");
    for (int i = 0; i < 40 && scene != "TownScene"; ++i) {
      if (const auto* gift = Target("Gift")) Tap(*gift);
      Wait(0.5);
    }
    EXPECT_EQ(scene, "TownScene") << "the gift ends the game in the town";
  }

  /// The station's own sounds (those the town had not played before it) still playing now.
  std::vector<std::string> StationSoundsOn() { return SoundsStillOnSince(soundsBeforeStation); }

  /// A game that ended before its end: back in the town with "game_incomplete", nothing of the
  /// station still sounding there, and after closing, the coins as they were.
  void ExpectLeftUnfinished(int coins = 30) {
    for (int i = 0; i < 16 && scene != "TownScene"; ++i) Wait(0.5);
    EXPECT_EQ(scene, "TownScene");
    EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"FireStation","value":")" + who + "\""));
    EXPECT_FALSE(Logged(R"("name":"game_completed")"));
    Wait(1.5);
    for (const auto& name : StationSoundsOn()) ADD_FAILURE() << name << " plays on in the town";
    Keep(p->Quit());
    p.reset();
    EXPECT_EQ(SavedUser().value("coins", -1), coins) << "a game left before its end pays nothing";
  }

  /// The lose popup as it shows, and its button pressed: the game ends unfinished.
  void TakeTheLosePopup(const std::string& shot, double most = 20.0) {
    const auto* lost = AwaitTarget("ResultView/Window/GetCoins", most);
    ASSERT_NE(lost, nullptr) << "the lose popup shows";
    Wait(0.8);  // the popup has grown in
    Shot(shot);
    lost = Target("ResultView/Window/GetCoins");
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(StationSoundsOn().empty()) << "the station still sounds behind its popup";
    Tap(*lost);
    ExpectLeftUnfinished();
  }

  void Dodge(const engine::PlaytestTarget& car, const std::vector<engine::PlaytestTarget>& all) {
    // How far ahead the child looks and how far apart the lines are, in window pixels: a world
    // unit is a tenth of the window's height and a bit.
    const float unit = windowSize.y / 10.8f;
    const float lookAhead = 5.7f * unit, lineGap = 1.4f * unit, wideLineGap = 2.0f * unit;
    if (middle < 0.0f) middle = car.y;
    auto blocked = [&](float y) {
      for (const auto& t : all) {
        if (t.path.rfind("Traffic ", 0) != 0) continue;
        bool sameLine = std::abs(t.y - y) < car.h * 0.5f;
        bool close = t.x - t.w * 0.5f - (car.x + car.w * 0.5f) < lookAhead && t.x + t.w * 0.5f > car.x - car.w * 0.5f;
        if (sameLine && close) return true;
      }
      return false;
    };
    if (!blocked(car.y)) return;
    // Dunmo drives on the middle line and the one above it; the others on three.
    std::vector<float> lines = who == "Dunmo" ? std::vector<float>{middle - wideLineGap, middle}
                                              : std::vector<float>{middle - lineGap, middle, middle + lineGap};
    for (float line : lines) {
      float step = std::abs(line - car.y);
      if (step < 0.5f * lineGap || step > wideLineGap + 0.5f * lineGap || blocked(line)) continue;
      if (const auto* button = p->FindTarget(line < car.y ? "/Up" : "/Down")) {
        Tap(*button);
        return;
      }
    }
  }
  /// Where the vehicle starts, on the middle line (window y); unknown before the drive.
  float middle = -1.0f;

  nlohmann::json SavedUser() const {
    engine::PreferenceStore prefs(dir);
    return nlohmann::json::parse(prefs.GetString("UserSaver", "{}"), nullptr, false);
  }

  /// The friend's kept look, as its file holds it ("" without one).
  std::string Customization() const {
    std::string id = who;
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto file = dir / (id + "_customizations");
    if (!std::filesystem::exists(file)) return "";
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string who = "Torvik";
  /// How many sounds had played before the station opened: the town's.
  size_t soundsBeforeStation = 0;
  /// Ends every picture's name: the window, when a route is played at several.
  std::string shotSuffix;
  glm::vec2 windowSize{1280.0f, 720.0f};
  std::filesystem::path dir;
  std::string customization;
};

}  // namespace routes
