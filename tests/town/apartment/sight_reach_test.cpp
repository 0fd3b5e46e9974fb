// A room thing's reach: a friend held in front of its picture, as the eye sees it, is inside, at
// any depth a carried friend can be at, also once the room has scrolled; one held beside it is not.
#include <gtest/gtest.h>

#include "../../engine/physics/physics_fixture.h"
#include "engine/render/camera.h"
#include "town/apartment/sight_reach.h"

namespace town {
namespace {

using physics_test::Log;

class SightReachTest : public physics_test::PhysicsTest {
 protected:
  // The eye at the origin's height, ten in front of the picture plane at z = 0.
  void Build() {
    Start([this](engine::Scene& s) {
      engine::Object& eye = s.Create("Eye");
      eye.SetTag("MainCamera");
      eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
      eye.Add<engine::Camera>(engine::Camera::Settings{.projection = engine::Camera::Projection::Perspective});
      // A picture two wide and one high, to the right of the eye; friends are carried 4 to 8 from the eye.
      engine::Object& thing = s.Create("Thing");
      thing.transform().SetLocalScale(3.0f);
      thing.CreateChild("Reach").Add<SightReach>(
          SightReach::Settings{.pictureMin = {3.0f, 0.0f, 0.0f}, .pictureMax = {5.0f, 1.0f}, .nearZ = -6.0f, .farZ = -2.0f});
      engine::Object& probe = s.Create("Probe");
      probe.Add<engine::SphereCollider3D>(engine::SphereCollider3D::Settings{.radius = 0.05f, .isTrigger = true});
      probe.Add<physics_test::Recorder>(log);
    });
  }
  /// Puts the probe where the eye sees the picture's point `p`, `depth` from the eye, and says
  /// whether it is in the reach.
  bool Inside(glm::vec2 p, float depth) {
    glm::vec3 eye = Find("Eye").transform().position();
    glm::vec3 at = eye + (glm::vec3(p, 0.0f) - eye) * (depth / -eye.z);
    Find("Probe").transform().SetPosition(at);
    log.clear();
    e.RunTicks(kTicksForFiveSteps);
    bool in = physics_test::Count(log, "stay3d:Reach") > 0;
    Find("Probe").transform().SetPosition({0.0f, -50.0f, 0.0f});
    e.RunTicks(kTicksForFiveSteps);
    return in;
  }

  Log log;
};

TEST_F(SightReachTest, AFriendHeldInFrontOfThePictureIsInsideAtEveryCarriedDepthAlsoAfterAScroll) {
  Build();
  for (float scroll : {0.0f, 3.0f, -4.0f}) {
    SCOPED_TRACE(scroll);
    Find("Eye").transform().SetPosition({scroll, 0.0f, -10.0f});
    e.RunTicks(1);
    for (float depth : {4.2f, 6.0f, 7.8f}) {
      EXPECT_TRUE(Inside({4.0f, 0.5f}, depth)) << depth;
      EXPECT_TRUE(Inside({3.4f, 0.8f}, depth)) << "towards a corner, " << depth;
      EXPECT_FALSE(Inside({2.0f, 0.5f}, depth)) << "beside it, " << depth;
      EXPECT_FALSE(Inside({4.0f, 1.8f}, depth)) << "above it, " << depth;
    }
    EXPECT_FALSE(Inside({4.0f, 0.5f}, 2.0f)) << "nearer than any carried friend";
  }
}

}  // namespace
}  // namespace town
