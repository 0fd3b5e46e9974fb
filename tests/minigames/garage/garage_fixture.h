#pragma once
// The real garage scene, played on the driver's fixed clock from a fresh data folder owning the
// friend, with ways to reach its pieces and to press on things in the world.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../routes/played_game.h"
#include "../../routes/route_support.h"
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"

namespace garage::testing {

class GarageTest : public routes::PlayedGame {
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
  std::filesystem::path dir;
};

}  // namespace garage::testing
