// Bodies, transforms and worlds: poses in both directions, switches, mass, and who steps what.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using namespace engine;

class Bodies : public PhysicsTest {
 protected:
  // Builds a scene with a single box and nothing for it to land on, and returns its body. Start
  // has to come first, because Find needs the built scene.
  Rigidbody2D& StartWithBox(Rigidbody2D::Settings settings = {}, glm::vec2 at = {0, 5}) {
    Start([&](Scene& s) {
      Object& box = s.Create("Box");
      box.transform().SetPosition(at.x, at.y);
      box.Add<Rigidbody2D>(settings);
      box.Add<BoxCollider2D>();
    });
    return *Find("Box").Get<Rigidbody2D>();
  }
};

TEST_F(Bodies, FallAndWriteTheirPoseBack) {
  Rigidbody2D& box = StartWithBox();
  e.RunSeconds(0.5);
  float y = Find("Box").transform().position().y;
  // The drop is half of gravity times 0.5 squared, about 1.23, which leaves y near 3.77. The
  // tolerance leaves room for the world moving in fixed steps rather than along the exact curve.
  EXPECT_NEAR(y, 5.0f - 0.5f * kStandardGravity * 0.25f, 0.1f);
  EXPECT_EQ(box.position().y, y);
  EXPECT_LT(box.velocity().y, -4.5f);
}

// Covers a kinematic body moved through its parent and a collider with no body at all. Seat sits
// at local x 1, so moving Cart to 10 puts it at 11.
TEST_F(Bodies, WritingATransformMovesTheBodiesBelowItAtOnce) {
  Start([&](Scene& s) {
    Object& cart = s.Create("Cart");
    Object& seat = s.Create("Seat", &cart);
    seat.transform().SetLocalPosition({1, 0, 0});
    seat.Add<Rigidbody2D>(Rigidbody2D::Settings{.type = BodyType::Kinematic});
    seat.Add<BoxCollider2D>();
    s.Create("Sign").Add<CircleCollider2D>();
  });
  e.RunTicks(2);
  Find("Cart").transform().SetPosition(10.0f, 0.0f);
  Find("Sign").transform().SetPosition(-10.0f, 0.0f);
  // No tick runs between the moves and these queries, so the answers show that writing a transform
  // reaches the world straight away. The origin, where Sign stood, must be empty too.
  EXPECT_EQ(Names(world().OverlapPointAll({11, 0})), Log{"Seat"});
  EXPECT_EQ(Names(world().OverlapPointAll({-10, 0})), Log{"Sign"});
  EXPECT_TRUE(world().OverlapPointAll({0, 0}).empty());
  EXPECT_EQ(Find("Seat").Get<Rigidbody2D>()->position(), glm::vec2(11, 0));
}

TEST_F(Bodies, AnglesAreUnwrappedDegrees) {
  // With no gravity and no angular drag the spin stays constant: 360 degrees a second for 2
  // seconds is 720, which is not wrapped back to 0.
  Rigidbody2D& box = StartWithBox({.gravityScale = 0, .angularDrag = 0, .angularVelocity = 360});
  e.RunSeconds(2.0);
  EXPECT_NEAR(box.rotation(), 720.0f, 0.5f);
  EXPECT_NEAR(box.angularVelocity(), 360.0f, 0.01f);
  // Writing the transform keeps the count of turns.
  Find("Box").transform().SetEuler({0, 0, 90});
  // The box has made two full turns, so an angle of 90 is read as 720 + 90 = 810.
  EXPECT_NEAR(box.rotation(), 810.0f, 0.01f);
}

TEST_F(Bodies, TypeAndSimulatedSwitches) {
  Rigidbody2D& box = StartWithBox();
  box.SetBodyType(BodyType::Static);
  e.RunSeconds(0.5);
  EXPECT_EQ(Find("Box").transform().position().y, 5.0f);
  box.SetBodyType(BodyType::Dynamic);
  box.SetSimulated(false);
  e.RunSeconds(0.5);
  EXPECT_EQ(Find("Box").transform().position().y, 5.0f);
  EXPECT_EQ(world().OverlapPoint({0, 5}), nullptr);  // colliders of a body that is not simulated take nothing
  // The collider can be found again at once, before any step. The fall then starts from y 5, as
  // nothing moved the box while it was switched off.
  box.SetSimulated(true);
  EXPECT_NE(world().OverlapPoint({0, 5}), nullptr);
  e.RunSeconds(0.5);
  EXPECT_LT(Find("Box").transform().position().y, 4.0f);
}

TEST_F(Bodies, MassCentreAndImpulses) {
  Rigidbody2D& box = StartWithBox({.mass = 2, .gravityScale = 0});
  e.RunTicks(1);
  EXPECT_FLOAT_EQ(box.mass(), 2.0f);
  // An impulse changes velocity at once by impulse over mass, 2 / 2 = 1, with no step in between.
  // Gravity is off, so nothing else adds to it.
  box.AddForce({2, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(box.velocity().x, 1.0f, 1e-5f);
  box.SetCenterOfMass({0.25f, 0});
  EXPECT_NEAR(box.worldCenterOfMass().x, 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(box.mass(), 2.0f);

  // Pushing a body off its centre turns it; a frozen rotation does not.
  box.SetVelocity({0, 0});
  // The centre of mass is at x 0.25 and the push acts at x 1, so the lever is 0.75 and the upward
  // push turns the box the positive way.
  box.AddForceAtPosition({0, 1}, {1, 5}, ForceMode2D::Impulse);
  EXPECT_GT(box.angularVelocity(), 1.0f);
  // Cleared first, so that an exact 0 after the same push shows that the frozen body took on no
  // spin.
  box.SetAngularVelocity(0);
  box.SetFreezeRotation(true);
  box.AddForceAtPosition({0, 1}, {1, 5}, ForceMode2D::Impulse);
  EXPECT_EQ(box.angularVelocity(), 0.0f);
  EXPECT_FLOAT_EQ(box.mass(), 2.0f);
}

TEST_F(Bodies, KinematicMovePositionPushesAndArrives) {
  Start([&](Scene& s) {
    Object& pusher = s.Create("Pusher");
    pusher.Add<Rigidbody2D>(Rigidbody2D::Settings{.type = BodyType::Kinematic});
    pusher.Add<BoxCollider2D>();
    Object& crate = s.Create("Crate");
    crate.transform().SetPosition(1.5f, 0.0f);
    crate.Add<Rigidbody2D>(Rigidbody2D::Settings{.gravityScale = 0});
    crate.Add<BoxCollider2D>();
  });
  auto* pusher = Find("Pusher").Get<Rigidbody2D>();
  // Steps the world directly, so each target gets exactly one step. The targets are 0.04 apart and
  // the last is 0.04 * 25 = 1.0.
  for (int i = 1; i <= 25; ++i) {
    pusher->MovePosition({0.04f * static_cast<float>(i), 0.0f});
    world().Step(0.02);
  }
  EXPECT_NEAR(Find("Pusher").transform().position().x, 1.0f, 1e-4f);
  // The speed needed to reach a target does not linger after the last step, or the pusher would
  // drift on.
  EXPECT_EQ(pusher->velocity(), glm::vec2(0.0f));
  EXPECT_GT(Find("Crate").transform().position().x, 1.9f);
}

TEST_F(Bodies, AutomaticSteppingCanBeSwitchedOff) {
  StartWithBox();
  physics->SetAutoSimulation(false);
  e.RunSeconds(0.5);
  EXPECT_EQ(Find("Box").transform().position().y, 5.0f);
  // A step by hand works with automatic stepping off. One step of 0.02 lowers the box by only a
  // few thousandths, hence the plain comparison with 5.
  world().Step(0.02);
  EXPECT_LT(Find("Box").transform().position().y, 5.0f);
}

TEST_F(Bodies, SeparateWorldsAreSteppedByHand) {
  Start([&](Scene& s) {
    Object& preview = s.Create("Preview");
    preview.Add<SeparatePhysicsWorld>();
    Object& toy = s.Create("Toy", &preview);
    toy.transform().SetPosition(0.0f, 5.0f);
    toy.Add<Rigidbody2D>();
    toy.Add<CircleCollider2D>();
  });
  PhysicsWorld& own = Find("Preview").Get<SeparatePhysicsWorld>()->world();
  // Running the engine leaves the separate world alone, and the toy's collider is found there and
  // not in the main world.
  e.RunSeconds(0.5);
  EXPECT_EQ(Find("Toy").transform().position().y, 5.0f);
  EXPECT_EQ(world().OverlapPoint({0, 5}), nullptr);
  EXPECT_NE(own.OverlapPoint({0, 5}), nullptr);
  EXPECT_EQ(Find("Toy").Get<Rigidbody2D>()->world(), &own);
  // 25 steps of 0.02 make half a second, long enough to fall about 1.2 from y 5.
  for (int i = 0; i < 25; ++i) own.Step(0.02);
  EXPECT_LT(Find("Toy").transform().position().y, 4.0f);
}

}  // namespace
}  // namespace physics_test
