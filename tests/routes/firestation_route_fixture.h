#pragma once
// The fire station's routes as a child plays them: started in the town on a folder owning the
// station and one friend, in by the popup, then the hall's steps by pointer: the tap that sends
// the friend off, the ringing phone, the call and the hang-up, the four garments; later the
// bubbles, a trophy, the party photo and the gift. Every answer's errors, events and sounds are kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "garage_entry.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "minigames/firestation/runner/car_controller.h"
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
      const auto* garment = AwaitTarget(std::string("Garments/") + g, 3.0);
      ASSERT_NE(garment, nullptr) << g << " can be taken";
      if (std::string(g) == "clothes_wear") Shot("dressing");
      Tap(*garment);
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
    Wait(4.5);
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
  /// Ends every picture's name: the window, when a route is played at several.
  std::string shotSuffix;
  glm::vec2 windowSize{1280.0f, 720.0f};
  std::filesystem::path dir;
  std::string customization;
};

}  // namespace routes
