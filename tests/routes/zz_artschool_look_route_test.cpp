// The art school as the child sees it at a small 16:9, a 4:3 and a wide 21:9 window: the
// classroom, the open book, the exit popup, the claw machine, and a finished page's walk to the
// wall with the result popup, drawn to artschool_look_*.png in the build folder to be held
// against the art.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../look_shots.h"
#include "art_school_route_fixture.h"

namespace {

class ArtSchoolLook : public routes::ArtSchoolRoute, public ::testing::WithParamInterface<looks::Window> {
 protected:
  void Open(const std::string& friendName) {
    engine::RunOptions o = routes::Options(dir, GetParam().width, GetParam().height);
    o.scene = "ArtSchool";
    o.character = friendName;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(3.0);
  }
  void Shoot(const std::string& what) {
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("artschool_look_" + what + "_" + GetParam().name + ".png");
    looks::Shot(*p, path, [this](const engine::PlaytestAnswer& a) { Keep(a); });
  }
  void Press(const std::string& name) {
    const auto* t = Target(name);
    ASSERT_NE(t, nullptr) << name;
    Tap(*t);
    Wait(1.0);
  }
};

TEST_P(ArtSchoolLook, TheClassroomTheBookAndTheExitPopup) {
  PrepareSchool(std::string("artschool-look-") + GetParam().name);
  Open("Tibbet");
  Shoot("classroom");
  Press("Colouring Book");
  Shoot("book");
  Press("Book/Close");
  Press("GameView/Home");
  Shoot("exit_popup");
}

TEST_P(ArtSchoolLook, TheClawMachine) {
  PrepareSchool(std::string("artschool-look-claw-") + GetParam().name);
  Open("Scowlox");
  Shoot("claw");
}

TEST_P(ArtSchoolLook, AFinishedPageGoesOnTheWall) {
  PrepareSchool(std::string("artschool-look-wall-") + GetParam().name);
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("currentColoringPage", "page_town_house");
    prefs.SetFloat("currentColoringPagePercentage", 0.9f);
    prefs.Save();
  }
  Open("Tibbet");
  Wait(0.5);
  Shoot("walk");
  Wait(2.6);
  Shoot("hang");
  ASSERT_NE(AwaitTarget("/GetCoins", 8.0), nullptr);
  Shoot("result");
}

INSTANTIATE_TEST_SUITE_P(Windows, ArtSchoolLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& info) { return std::string(info.param.name); });

}  // namespace
