#pragma once
// The real garage scene, played on the driver's fixed clock from a fresh data folder owning the
// friend, with ways to reach its pieces and to press on things in the world.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../routes/route_support.h"
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"

namespace garage::testing {

class GarageTest : public ::testing::Test {
 protected:
  /// Opens the garage for `who`; `user` is the player record to start from.
  void Open(const std::string& who,
            const std::string& user =
                R"({"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}],"gameData":{"gameBuilding":11,"gameCharacter":0}})",
            glm::ivec2 window = {1280, 720}) {
    dir = routes::Fresh("garage-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", user);
      prefs.Save();
    }
    engine::RunOptions o = routes::Options(dir, window.x, window.y);
    o.scene = "Garage";
    o.character = who;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(0.1));
  }

  void TearDown() override {
    if (p) Keep(p->Quit());
    p.reset();
    for (const auto& e : errors) ADD_FAILURE() << e;
  }

  engine::Scene& scene() { return p->game().engine().activeScene(); }
  template <class T>
  T& Find() {
    T* t = scene().FindObjectOfType<T>(true);
    if (!t) throw std::runtime_error("the garage has no such piece");
    return *t;
  }
  template <class T>
  std::vector<T*> FindAll() {
    return scene().FindObjectsOfType<T>(true);
  }

  /// The window point over a world point, as the driver takes it.
  glm::vec2 WindowOf(glm::vec3 world) {
    engine::Camera* camera = engine::Camera::main();
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    return engine::Screen::ScreenToWindow({screen.x, screen.y});
  }
  engine::PlaytestAnswer TapWorld(glm::vec3 world) {
    glm::vec2 w = WindowOf(world);
    return Keep(p->Tap(w.x, w.y));
  }
  engine::PlaytestAnswer Wait(double seconds) { return Keep(p->Wait(seconds)); }

  engine::PlaytestAnswer Keep(engine::PlaytestAnswer a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    events.insert(events.end(), a.events.begin(), a.events.end());
    return a;
  }
  bool Logged(const std::string& what) const {
    for (const auto& e : events)
      if (e.find(what) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir;
  std::unique_ptr<engine::Playtest> p;
  std::vector<std::string> errors;
  std::vector<std::string> events;
};

}  // namespace garage::testing
