#pragma once
// The fire station's road race alone in a scene: a main camera with its mover, the interface with
// the coin counter and the pointing hand, and the runner as the station builds it, started for
// one friend. Things to meet on the road are put in front of the vehicle by hand.
#include <gtest/gtest.h>

#include <string>

#include "../../framework/interaction_fixture.h"
#include "engine/animation/animation_system.h"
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
#include "minigames/firestation/fires/extintion_trigger.h"
#include "minigames/firestation/fires/fire.h"
#include "minigames/firestation/fires/fire_pump.h"
#include "minigames/firestation/fires/hose.h"
#include "minigames/firestation/fires/trapped_character.h"
#include "minigames/firestation/truck/extinction_fire.h"
#include "minigames/firestation/truck/fire_car.h"
#include "minigames/firestation/truck/truck_builder.h"
#include "minigames/framework/hearts_system.h"

namespace firestation::testing {

class RunnerTest : public minigames::testing::InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    engine->AddSystem<engine::AnimationSystem>(PUDDLEWICK_BUILD_DIR "/assets/rigs");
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
    hearts = &minigames::MakeHeartsSystem(canvas->object(), 3);
    hearts->Hide();
    result = &minigames::MakeResultView(canvas->object(), coinFrame, nullptr);
    rescue = &AddExtinctionFire(s, {.camera = *camera, .hearts = *hearts, .resultView = *result, .controller = nullptr});
    runner->CompleteRunner.Add([this] { ++completed; });
    runner->OnLose.Add([this] { ++lost; });
  }

  void Drive(foundation::CharactersName who = foundation::CharactersName::Torvik) {
    engine->LoadScene("Road");
    Run(0.05);
    runner->StartGame(who);
    Run(0.05);
  }

  /// The truck street straight away, the camera where the road race leaves it.
  void Rescue(foundation::CharactersName who) {
    engine->LoadScene("Road");
    Run(0.05);
    glm::vec3 at = camera->transform().position();
    camera->transform().SetPosition({kFinishViewX, at.y, at.z});
    rescue->object().SetActive(true);
    rescue->StartAction(who);
    rescue->Complete.Add([this] { ++completed; });
    Run(0.05);
  }
  FireCar& truck() { return *rescue->currentTruck(); }
  ExtintionTrigger& building(size_t i) { return *rescue->buildings().at(i); }
  /// Runs until `done` holds, at most `limit` seconds.
  template <class F>
  bool RunUntil(F done, double limit) {
    for (double t = 0; t < limit; t += engine::kTickSeconds) {
      if (done()) return true;
      Run(engine::kTickSeconds);
    }
    return done();
  }
  void TapWorld(glm::vec3 at) {
    Press(OnScreen(at));
    Release();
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
  minigames::HeartsSystem* hearts = nullptr;
  ExtinctionFire* rescue = nullptr;
  Runner* runner = nullptr;
  int completed = 0;
  int lost = 0;
};

}  // namespace firestation::testing
