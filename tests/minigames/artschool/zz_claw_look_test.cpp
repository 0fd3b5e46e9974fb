// How the claw machine looks at the three window sizes: swinging with the hearts and the bar,
// holding a grabbed page object, and the teacher caught under it.
#include <gtest/gtest.h>

#include "../../look_shots.h"
#include "claw_room_fixture.h"

namespace artschool::testing {
namespace {

class ClawLookTest : public ClawRoomTest {
 protected:
  void Shoot(const std::string& what) {
    looks::Shoot(*render, *input, [this] { Run(engine::kTickSeconds); }, "artschool_claw_", what, nullptr, {kWindowWidth, kWindowHeight});
  }
};

TEST_F(ClawLookTest, TheMachineSwingingHoldingAGrabAndMeetingTheTeacher) {
  Open();
  ParkTeacher();
  Play(foundation::CharactersName::Scowlox);
  Run(1.4);
  Shoot("swinging");

  HoldClawAt(0.0f);
  PressButton();
  Run(1.6);
  Shoot("grabbed");

  Open();
  teacher->GameEnd();
  Play(foundation::CharactersName::Lunabel);
  Run(1.1);
  glm::vec3 under = claw().object().parent()->transform().TransformPoint({-0.95f, 0.0f, 0.0f});
  teacher->transform().SetPosition({under.x, kFloorLine, 0.0f});
  HoldClawAt(-0.95f);
  PressButton();
  Run(0.5);
  Shoot("teacher_caught");
}

}  // namespace
}  // namespace artschool::testing
