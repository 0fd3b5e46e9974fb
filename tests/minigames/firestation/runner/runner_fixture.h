#pragma once
// The fire station's road race alone in a scene: a main camera with its mover, the interface with
// the coin counter and the pointing hand, and the runner as the station builds it, started for
// one friend. Things to meet on the road are put in front of the vehicle by hand.
#include <gtest/gtest.h>

#include <string>

#include "../../framework/mini_game_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "minigames/firestation/runner/car_controller.h"
#include "minigames/firestation/runner/coin.h"
#include "minigames/firestation/runner/generation_element.h"
#include "minigames/firestation/runner/generator.h"
#include "minigames/firestation/runner/runner.h"
#include "minigames/firestation/runner/runner_builder.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/firestation/runner/track.h"

namespace firestation::testing {

class RunnerTest : public minigames::testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    engine->AddSystem<engine::PhysicsSystem>();
    engine->RegisterScene("Road", [this](engine::Scene& s) { BuildRoad(s); });
  }

  void BuildRoad(engine::Scene& s) {
    engine::Object& cam = s.Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
    camera = &AddRunnerCamera(cam);
    canvas = &engine::MakeCanvas(s, "Canvas");
    coinFrame = &minigames::MakeCoinFrame(canvas->object());
    s.Create("Installer").Add<minigames::MiniGameInstaller>(*coinFrame);
    helper = &minigames::MakeHelper(canvas->object());
    runner = &AddRunner(s, {.canvas = canvas->object(), .camera = *camera, .coinFrame = *coinFrame, .pointer = *helper});
    runner->CompleteRunner.Add([this] { ++completed; });
    runner->OnLose.Add([this] { ++lost; });
  }

  void Drive(foundation::CharactersName who = foundation::CharactersName::Torvik) {
    engine->Start("Road");
    Run(0.05);
    runner->StartGame(who);
    Run(0.05);
  }

  CarController& car() { return *runner->car(); }
  engine::Button& up() { return *runner->parts().right; }
  engine::Button& down() { return *runner->parts().left; }
  LosePanel& panel() { return *runner->parts().losePanel; }
  float CarY() { return car().transform().position().y; }
  float Line(Line l) { return runner->track()->GetTrackPosition(3)[static_cast<int>(l)].position; }

  /// Something of the road standing still on the vehicle's line, `ahead` units in front of it.
  template <class Element = GenerationElement>
  engine::Object& PutAhead(float ahead) {
    engine::Object& o = engine->activeScene().Create("Ahead");
    o.transform().SetPosition({car().transform().position().x + ahead, CarY(), 0.0f});
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 0.6f}, .offset = {0.0f, 0.3f}, .isTrigger = true});
    o.Add<Element>(GenerationElement::Settings{.canMove = false, .explosionEffect = [](engine::Object&) {}, .typePosition = TypePosition::Random});
    return o;
  }

  /// Takes away what was put on the road by hand, as the crash takes the traffic.
  void ClearAhead() {
    while (engine::Object* o = engine->activeScene().FindByName("Ahead", true)) o->DestroyImmediate();
  }

  int Sirens() {
    int n = 0;
    for (auto* s : engine->activeScene().FindObjectsOfType<engine::AudioSource>()) n += s->object().name() == "FireAudioSource";
    return n;
  }

  RunnerCamera* camera = nullptr;
  Runner* runner = nullptr;
  int completed = 0;
  int lost = 0;
};

}  // namespace firestation::testing
