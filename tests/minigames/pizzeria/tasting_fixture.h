#pragma once
// Tibbet's tasting corner on a scene of its own, as the kitchen would build it: the corner under a
// flat camera, the kit over it, and the stage started at once by a stand-in for the kitchen's
// stage machine, which notes when the tasting hands over.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/runtime/playtest.h"
#include "engine/services/adverts.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/scene_mono_installer.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/framework/state.h"
#include "minigames/pizzeria/scene/tasting_scene.h"
#include "minigames/pizzeria/tasting/degustation.h"
#include "minigames/pizzeria/tasting/drinks.h"
#include "minigames/pizzeria/tasting/pizza_slice.h"
#include "minigames/pizzeria/tasting/seasoning.h"

namespace pizzeria::testing {

inline constexpr const char* kTastingScene = "TastingCorner";

/// Starts the tasting once the corner has wired itself, as the kitchen does after the cutting.
class TastingStarter : public engine::Component, public minigames::StateSwitcher {
 public:
  explicit TastingStarter(Degustation& stage) : stage(stage) {}
  int handedOver = 0;

 protected:
  void SwitchStateOfType(const std::type_info&, std::any) override {}

 private:
  void OnSceneStart() override {
    stage->Init(*this);
    stage->StartState(std::any{});
  }
  engine::Ref<Degustation> stage;
};

inline void BuildTastingCorner(engine::Scene& s) {
  engine::Object& camera = s.Create("Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  camera.Add<engine::Camera>(engine::Camera::Settings{});
  engine::Object& sounds = s.Create("Sounds");
  auto& table = sounds.Add<foundation::AudioSceneData>(foundation::AudioSceneData::Settings{.clips = {"tap", "click", "pop", "coin", "pour", "eat", "drink"}});
  sounds.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = engine::Ref(table)});
  minigames::Kit kit = minigames::AddKit(s, "Pizza");
  s.Create("Installer").Add<minigames::MiniGameInstaller>(*kit.coinFrame);
  engine::Object& starterObject = s.Create("Kitchen");
  TastingStarter* starter = nullptr;
  Degustation& stage = AddTastingCorner(s, TastingHooks{.kit = kit, .parent = nullptr, .onFinished = [&s] {
                                                          if (auto* t = s.FindObjectOfType<TastingStarter>(true)) ++t->handedOver;
                                                        }});
  starter = &starterObject.Add<TastingStarter>(stage);
  starter->SetStartOrder(100);
}

inline void RegisterTastingCorner(engine::Engine& e) { e.RegisterScene(kTastingScene, BuildTastingCorner); }

class TastingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("puddlewick-tasting-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    nlohmann::json user;
    user["characters"] = nlohmann::json::array();
    user["characters"].push_back({{"name", 1}, {"clothers", nlohmann::json::array()}, {"carriedPrizes", nlohmann::json::array()}});
    user["coins"] = 20;
    std::vector<int> slots(15, -1);
    slots[0] = 5;
    user["purchasedBuildings"] = {{"buildings", slots}};
    user["gameData"] = {{"gameBuilding", 5}, {"gameCharacter", 1}, {"targetCount", 0}};
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", user.dump());
      prefs.Save();
    }
    engine::RunOptions o;
    o.dataDir = dir.string();
    o.assetsDir = PUDDLEWICK_BUILD_DIR "/assets";
    o.seed = 3;
    o.now = engine::DateTime::Parse("2027-01-31T09:00:00+01:00");
    o.width = 1280;
    o.height = 720;
    o.scene = kTastingScene;
    o.character = "Tibbet";
    play = std::make_unique<engine::Playtest>(o, app::Game({RegisterTastingCorner}));
    ASSERT_TRUE(play->ok()) << play->error();
    Wait(0.1);
  }

  void TearDown() override {
    if (play) Wait(0.0);
    play.reset();
    std::filesystem::remove_all(dir);
    for (const auto& e : errors) ADD_FAILURE() << e;
  }

  void Wait(double seconds) { Note(play->Wait(seconds)); }
  /// A picture of the screen now, beside the other look pictures of the build.
  void Shot(const std::string& name) {
    std::filesystem::create_directories(PUDDLEWICK_BUILD_DIR "/shots");
    Note(play->Shot(std::string(PUDDLEWICK_BUILD_DIR) + "/shots/" + name + ".png"));
  }
  const engine::PlaytestTarget* Target(const std::string& suffix) {
    Note(play->Targets());
    return play->FindTarget(suffix);
  }
  void Tap(const std::string& suffix) {
    const engine::PlaytestTarget* t = Target(suffix);
    ASSERT_TRUE(t) << suffix;
    Note(play->Tap(t->x, t->y));
  }
  void Note(const engine::PlaytestAnswer& a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    for (const auto& e : a.events) {
      auto j = nlohmann::json::parse(e);
      std::string line = j.value("name", "") + " " + j.value("parameter", "");
      if (j.contains("value") && j["value"].is_string()) line += " " + j["value"].get<std::string>();
      events.push_back(line);
    }
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(events.begin(), events.end(), line)); }
  engine::Scene& Active() { return play->game().engine().activeScene(); }
  template <class T>
  T& Find() {
    T* t = Active().FindObjectOfType<T>(true);
    if (!t) throw std::runtime_error("missing in the tasting");
    return *t;
  }
  Degustation& stage() { return Find<Degustation>(); }
  engine::LocalAdverts& adverts() { return play->game().engine().system<engine::ServicesSystem>()->adverts(); }
  template <class F>
  bool WaitFor(F done, double limit, double step = 0.1) {
    for (double t = 0; t < limit; t += step) {
      if (done()) return true;
      Wait(step);
    }
    return done();
  }

  std::filesystem::path dir;
  std::unique_ptr<engine::Playtest> play;
  std::vector<std::string> errors;
  std::vector<std::string> events;
};

}  // namespace pizzeria::testing
