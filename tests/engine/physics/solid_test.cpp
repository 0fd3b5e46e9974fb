// The 3D set: rays, oriented overlaps, triggers, falling boxes and the ball.
#include "physics_fixture.h"

#include <glm/gtc/quaternion.hpp>

namespace physics_test {
namespace {

using namespace engine;

// Builds 3D scenes whose objects each carry a Recorder, so that trigger callbacks can be read from
// the logs by object name. Tests that need whole steps call the world's Step themselves, while the
// others let the engine's ticks drive it.
class Solid : public PhysicsTest {
 protected:
  // The name serves as both the object's name and its log key, so two objects with one name would
  // share a log. The recorder keeps a pointer to its log, which stays good as more are added
  // because a std::map does not move its elements.
  Object& Place(Scene& s, const std::string& name, glm::vec3 at) {
    Object& o = s.Create(name);
    o.transform().SetPosition(at);
    o.Add<Recorder>(logs[name]);
    return o;
  }
  // The floor is one thick and centred at -0.5, so its top is at y = 0. It has no body and so
  // stays where it is put.
  void AddFloor(Scene& s) { Place(s, "Floor", {0, -0.5f, 0}).Add<BoxCollider3D>(BoxCollider3D::Settings{.size = {20, 1, 20}}); }
};

TEST_F(Solid, RaysHitTurnedBoxesAndSpheresWithinTheMask) {
  Start([&](Scene& s) {
    Object& crate = Place(s, "Crate", {0, 0, 5});
    crate.transform().SetEuler({0, 45, 0});
    crate.Add<BoxCollider3D>(BoxCollider3D::Settings{.size = {2, 2, 2}});
    Object& ball = Place(s, "Ball", {0, 0, 12});
    ball.SetLayer(6);
    ball.Add<SphereCollider3D>(SphereCollider3D::Settings{.radius = 1});
  });
  RaycastHit hit = world().Raycast3D({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "Crate");
  EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-4f);  // its corner faces us
  auto all = world().RaycastAll3D({0, 0, 0}, {0, 0, 1});
  // The size is asserted, not just expected, because the lines below index the second hit.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider->name(), "Ball");
  EXPECT_NEAR(all[1].distance, 11.0f, 1e-4f);
  EXPECT_NEAR(all[1].normal.z, -1.0f, 1e-4f);

  RaycastHit masked = world().Raycast3D({0, 0, 0}, {0, 0, 1}, kNoLimit, LayerBit(6));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked.collider->name(), "Ball");
  // Ball's near side is 11 away, centre 12 less radius 1, so a limit of 10 stops short of it.
  EXPECT_FALSE(world().Raycast3D({0, 0, 0}, {0, 0, 1}, 10.0f, LayerBit(6)));
  // The ray starts inside Crate, which the flag rules out, and the mask leaves out Ball further
  // along, so nothing remains to hit.
  EXPECT_FALSE(world().Raycast3D({0, 0, 5}, {0, 0, 1}, kNoLimit, LayerBit(0), {.hitStartInside = false}));
  EXPECT_EQ(world().Raycast3D({0, 0, 5}, {0, 0, 1}).distance, 0.0f);
}

TEST_F(Solid, OverlapsOfOrientedBoxes) {
  Start([&](Scene& s) {
    Place(s, "Cone", {2.2f, 0, 2.2f}).Add<SphereCollider3D>(SphereCollider3D::Settings{.radius = 0.3f});
    Place(s, "Kerb", {0, 0, -3}).Add<BoxCollider3D>(BoxCollider3D::Settings{.size = {1, 1, 1}, .isTrigger = true});
  });
  // These are half extents: the box is 7 long and 1 wide. Unturned it reaches z = 0.5, while the
  // cone's sphere begins at z = 1.9.
  glm::vec3 half{3.5f, 0.5f, 0.5f};
  // A long box along x misses the cone; turned 45 degrees about y it reaches it.
  EXPECT_TRUE(world().OverlapBox3D({0, 0, 0}, half).empty());
  // The minus sign swings the +x end towards +z, where the cone stands. The cone is about 3.1 away
  // along that diagonal, within the half length of 3.5.
  auto turned = world().OverlapBox3D({0, 0, 0}, half, glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 1, 0)));
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_EQ(turned[0]->name(), "Cone");
  // The sphere reaches z = -2.6 and Kerb's near face is at -2.5, so they overlap by 0.1.
  EXPECT_EQ(world().OverlapSphere({0, 0, -2}, 0.6f).size(), 1u);
  EXPECT_TRUE(world().OverlapSphere({0, 0, -2}, 0.6f, kAllLayers, {.hitTriggers = false}).empty());
}

TEST_F(Solid, TriggersEnterStayAndExit) {
  Start([&](Scene& s) {
    Place(s, "Goal", {0, 0, 0}).Add<BoxCollider3D>(BoxCollider3D::Settings{.size = {2, 2, 2}, .isTrigger = true});
    Place(s, "Ball", {5, 0, 0}).Add<SphereCollider3D>();
  });
  Find("Ball").transform().SetPosition({1.2f, 0, 0});
  e.RunTicks(kTicksForFiveSteps);
  EXPECT_EQ(Changes(logs["Goal"]), Log{"enter3d:Ball"});
  // Of the five steps the first reports the enter and the other four a stay each.
  EXPECT_EQ(Count(logs["Goal"], "stay3d:Ball"), 4);
  EXPECT_EQ(Changes(logs["Ball"]), Log{"enter3d:Goal"});
  Find("Ball").transform().SetPosition({5, 0, 0});
  // Two ticks last 1/30 s, longer than one step, so at least one step sees the move.
  e.RunTicks(2);
  EXPECT_EQ(Changes(logs["Goal"]), (Log{"enter3d:Ball", "exit3d:Ball"}));
  Find("Ball").transform().SetPosition({0, 0, 0});
  e.RunTicks(2);
  Find("Ball").Get<SphereCollider3D>()->SetEnabled(false);
  // No tick follows the disabling, so the exit must be raised within the call. The count of 2
  // includes the exit from moving away earlier.
  EXPECT_EQ(Count(logs["Goal"], "exit3d:Ball"), 2);
}

TEST_F(Solid, BoxesFallAndRestOnStaticBoxes) {
  Start([&](Scene& s) {
    AddFloor(s);
    Object& crate = Place(s, "Crate", {0, 3, 0});
    // A turn about the upright axis keeps the bottom face level, so the crate still rests with its
    // centre at 0.5.
    crate.transform().SetEuler({0, 30, 0});
    crate.Add<BoxCollider3D>();
    crate.Add<Rigidbody3D>();
  });
  e.RunSeconds(0.3);
  EXPECT_LT(Find("Crate").transform().position().y, 3.0f - 0.3f);
  e.RunSeconds(2.7);
  auto* body = Find("Crate").Get<Rigidbody3D>();
  EXPECT_NEAR(Find("Crate").transform().position().y, 0.5f, 0.01f);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
  glm::vec3 rest = Find("Crate").transform().position();
  e.RunSeconds(1.0);
  // Exact equality is meant: a sleeping body must not drift at all.
  EXPECT_EQ(Find("Crate").transform().position(), rest);

  // A floor that rises into it wakes it and lifts it; one taken away lets it fall.
  Find("Floor").transform().Translate({0, 0.2f, 0});
  e.RunSeconds(0.1);
  EXPECT_NEAR(Find("Crate").transform().position().y, 0.7f, 0.01f);
  Find("Floor").SetActive(false);
  e.RunSeconds(0.5);
  EXPECT_LT(Find("Crate").transform().position().y, 0.0f);
}

TEST_F(Solid, TheBallTakesAOneStepForceUpToItsSpeedCap) {
  Start([&](Scene& s) {
    AddFloor(s);
    Object& ball = Place(s, "Ball", {0, 0.5f, 0});
    ball.Add<SphereCollider3D>();
    // Without friction the speed along the floor changes only through the forces the test applies,
    // which the exact figures below rely on.
    ball.Add<Rigidbody3D>(Rigidbody3D::Settings{.mass = 2, .friction = 0});
  });
  auto* ball = Find("Ball").Get<Rigidbody3D>();
  e.RunSeconds(0.2);
  ball->AddForce({100, 0, 0});
  // Stepping the world directly gives exactly one step, which a number of ticks would not. The
  // force then adds 100 / 2 * 0.02 = 1 to the speed.
  world().Step(0.02);
  EXPECT_NEAR(ball->velocity().x, 100.0f / 2.0f * 0.02f, 1e-4f);
  world().Step(0.02);
  EXPECT_NEAR(ball->velocity().x, 1.0f, 1e-4f);  // the force lasted one step
  EXPECT_NEAR(Find("Ball").transform().position().y, 0.5f, 0.01f);  // rolling on the floor

  ball->SetMaxSpeed(0.5f);
  // A velocity change ignores mass, so the speed would go from 1 to 11 if the cap did not cut it
  // to 0.5.
  ball->AddForce({10, 0, 0}, ForceMode::VelocityChange);
  world().Step(0.02);
  EXPECT_NEAR(glm::length(ball->velocity()), 0.5f, 1e-4f);

  ball->SetKinematic(true);
  Find("Ball").transform().SetPosition({0, 4, 0});
  e.RunSeconds(0.5);
  // Once kinematic, the ball neither falls nor carries on with the speed it had, so it stays
  // exactly where the transform put it.
  EXPECT_EQ(Find("Ball").transform().position(), glm::vec3(0, 4, 0));
}

}  // namespace
}  // namespace physics_test
