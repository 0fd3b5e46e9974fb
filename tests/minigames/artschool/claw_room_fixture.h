#pragma once
// A corner of the classroom to try the claw machine and the teacher in: the wall and floor, the
// half table, the machine, Tinta walking along the back, the colouring records and an overlay for
// the hearts and the bar. The real sound manager plays, so the sounds can be counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/core/services_world.h"
#include "app/wiring/application_installer.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/services/analytics.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/scene/scene_pieces.h"
#include "minigames/artschool/claw/automated_catcher.h"
#include "minigames/artschool/claw/catcher_gameplay.h"
#include "minigames/artschool/teacher/art_teacher.h"
#include "minigames/coloring/records/coloring_pages_data.h"
#include "minigames/coloring/records/coloring_pages_handler.h"

namespace artschool::testing {

inline std::vector<coloring::ColoringPage> FivePages() {
  return {{"page_car", "artschool/as_obj_car"},
          {"page_house", "artschool/as_obj_house"},
          {"page_flower", "artschool/as_obj_flower"},
          {"page_sun", "artschool/as_obj_sun"},
          {"page_apple", "artschool/as_obj_apple"}};
}

class ClawRoomTest : public engine::testing::ServicesWorldTest {
 protected:
  static constexpr const char* kScene = "Claw Room";
  /// The teacher's feet, on the floor line.
  static constexpr float kFloorLine = -4.1f;

  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.physics = true, .render = true, .audio = true, .input = true, .ui = true, .rigs = Assets() + "/rigs"});
    engine->SetApplicationInstaller(app::InstallApplication);
    engine->RegisterScene(kScene, [this](engine::Scene& s) { Build(s); });
  }

  void Build(engine::Scene& s) {
    foundation::AddCamera(s);
    if (!foundation::SoundManager::Existing() || !foundation::SoundManager::Existing()->soundSource())
      foundation::MakeSoundManager(s);
    engine::Canvas& hud = engine::MakeCanvas(s, "HUD");
    engine::Object& room = s.Create("Room");
    foundation::AddSprite(s, &room, "Wall", "artschool/as_wall", "Background", 0, {0.0f, -5.4f});
    foundation::AddSprite(s, &room, "Floor", "artschool/as_floor", "Far", 0, {0.0f, -5.4f});
    engine::Object& table = foundation::Child(room, "Table", {5.6f, -4.3f}, 0.8f);
    foundation::Picture(table, "artschool/as_table_half", "Props", 10);
    records = &s.Create("Records").Add<coloring::ColoringPagesHandler>();
    teacher = &AddArtTeacher(room, {0.0f, kFloorLine}, -6.0f, 6.0f);
    gameplay = &AddClawMachine(room, hud.object(), *records);
  }

  void Open() {
    engine->Start(kScene);
    Run(0.1);
  }

  /// The classroom's part: the machine switched on and the friend's game dealt.
  void Play(foundation::CharactersName who, std::vector<coloring::ColoringPage> pages = FivePages()) {
    gameplay->object().SetActive(true);
    gameplay->InitCatcherGameplay(who, pages, pages.front());
  }

  /// Keeps the teacher out of the claw's way, standing at the far left.
  void ParkTeacher() {
    teacher->GameEnd();
    teacher->transform().SetLocalPosition({-6.0f, kFloorLine, 0.0f});
  }

  AutomatedCatcher& claw() { return gameplay->catcher(); }
  engine::Object& Find(std::string_view name) {
    engine::Object* o = engine->activeScene().FindByName(name);
    if (!o) throw std::runtime_error(std::string("no ") + std::string(name));
    return *o;
  }

  /// A press and release over a world point, as a finger would give it.
  void TapWorld(glm::vec3 world) {
    glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(world);
    glm::vec2 at = input->screen().ScreenToWindow({screen.x, screen.y});
    input->Feed(0, engine::PointerPhase::Down, at);
    input->Feed(0, engine::PointerPhase::Up, at);
    Run(engine::kTickSeconds);
  }
  void PressButton() {
    engine::Object& button = Find("Claw Button");
    TapWorld(button.transform().position() + glm::vec3(0.0f, 0.6f, 0.0f));
  }

  /// Holds the claw still over a local x of its frame, ready for a drop.
  void HoldClawAt(float x) {
    claw().CancleHorizontalTween();
    glm::vec3 p = claw().transform().localPosition();
    claw().transform().SetLocalPosition({x, p.y, p.z});
  }

  std::vector<std::string> Played() { return audio->TakePlayedSounds(); }
  std::vector<engine::AnalyticsEvent> Events() { return services->analytics().TakeEvents(); }

  coloring::ColoringPagesHandler* records = nullptr;
  ArtTeacher* teacher = nullptr;
  CatcherGameplay* gameplay = nullptr;
};

}  // namespace artschool::testing
