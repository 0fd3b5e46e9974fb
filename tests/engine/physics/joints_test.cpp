// Hinges and wheels: limits, motors, their directions, and a wheel that comes to rest.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using namespace engine;

// Holds the joint tests that take no parameter. Each one builds its scene through Start, which
// also starts the engine, then lets time pass with RunTicks or RunSeconds and reads the joints and
// bodies back by name. Find dereferences what the scene returns, so it may only be given names the
// scene holds. TearDown fails the test if the engine logged an error.
class Joints : public PhysicsTest {};

class HingeLimits : public PhysicsTest, public ::testing::WithParamInterface<JointAngleLimits2D> {};

// A bar pinned at its left end falls clockwise until the lower limit holds it.
TEST_P(HingeLimits, HoldInEitherOrder) {
  Start([&](Scene& s) {
    Object& bar = s.Create("Bar");
    bar.transform().SetPosition(1.0f, 0.0f);
    bar.Add<Rigidbody2D>();
    bar.Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 0.2f}});
    // The bar is two long and centred on (1, 0), so local (-1, 0) puts the pin at the world
    // origin. The weight lies to the right of the pin, which makes the fall clockwise and the
    // angle negative.
    bar.Add<HingeJoint2D>(HingeJoint2D::Settings{.anchor = {-1, 0}, .useLimits = true, .limits = GetParam()});
  });
  auto* hinge = Find("Bar").Get<HingeJoint2D>();
  // Both orders must read back as min -30 and max 45, so {45, -30} has to be sorted by the hinge.
  EXPECT_EQ(hinge->limits().min, -30.0f);
  EXPECT_EQ(hinge->limits().max, 45.0f);
  e.RunSeconds(2.0);
  EXPECT_NEAR(hinge->jointAngle(), -30.0f, 1.5f);
  EXPECT_NEAR(Find("Bar").Get<Rigidbody2D>()->rotation(), -30.0f, 1.5f);
  glm::vec3 tip = Find("Bar").transform().TransformPoint({-1, 0, 0});
  EXPECT_NEAR(tip.x, 0.0f, 0.02f);  // still on its pin
  EXPECT_NEAR(tip.y, 0.0f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Orders, HingeLimits, ::testing::Values(JointAngleLimits2D{-30, 45}, JointAngleLimits2D{45, -30}));

// The speed is in degrees per second. The expected angle is what it gives after about one second,
// so the two numbers match.
struct MotorCase {
  float speed;
  float expectedAngle;
};

class HingeMotor : public PhysicsTest, public ::testing::WithParamInterface<MotorCase> {};

// The angle is measured from the connected body, which is itself turned by 30 degrees.
TEST_P(HingeMotor, TurnsAtItsSpeedFromTheConnectedBody) {
  Start([&](Scene& s) {
    Object& base = s.Create("Base");
    base.transform().SetLocalAngle(30.0f);
    // A kinematic base is not turned by the motor's reaction, so the whole motion shows in the
    // door.
    base.Add<Rigidbody2D>(Rigidbody2D::Settings{.type = BodyType::Kinematic});
    Object& door = s.Create("Door");
    door.transform().SetLocalAngle(30.0f);
    door.Add<Rigidbody2D>(Rigidbody2D::Settings{.gravityScale = 0});
    door.Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {1, 0.2f}});
  });
  // Base and Door both stand at 30 degrees when the joint is made, so the joint angle starts at 0
  // and not at 30.
  Find("Door").Add<HingeJoint2D>(HingeJoint2D::Settings{.connectedBody = Find("Base").Get<Rigidbody2D>(),
                                                        .useMotor = true,
                                                        .motor = {GetParam().speed, 1000}});
  // One tick is 1/60 s, shorter than a 0.02 s step, so the motor has not moved the door yet. A
  // single step at 90 degrees per second would already add 1.8 degrees, far outside the 0.01
  // allowed below.
  e.RunTicks(1);
  auto* hinge = Find("Door").Get<HingeJoint2D>();
  EXPECT_NEAR(hinge->jointAngle(), 0.0f, 0.01f);
  e.RunSeconds(1.0);
  EXPECT_NEAR(hinge->jointAngle(), GetParam().expectedAngle, 3.0f);
  EXPECT_NEAR(hinge->jointSpeed(), GetParam().speed, 0.5f);
  // The body's rotation is in world terms: 30 + 90 = 120 degrees for the first case, 30 - 90 = -60
  // for the second.
  EXPECT_NEAR(Find("Door").Get<Rigidbody2D>()->rotation(), 30.0f + GetParam().expectedAngle, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, HingeMotor, ::testing::Values(MotorCase{90, 90}, MotorCase{-90, -90}));

struct DriveCase {
  float motorSpeed;
  float direction;  // +1 right, -1 left
};

class WheelDrive : public PhysicsTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(WheelDrive, NegativeMotorSpeedTurnsClockwiseAndDrivesRight) {
  Start([&](Scene& s) {
    // The offset puts the road's top at y = 0, so wheels of radius 0.4 centred at y = 0.4 start
    // just touching it.
    s.Create("Road").Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {200, 1}, .offset = {0, -0.5f}});
    Object& car = s.Create("Car");
    car.transform().SetPosition(0.0f, 1.0f);
    car.Add<Rigidbody2D>();
    car.Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 0.4f}});
    for (float side : {-0.7f, 0.7f}) {
      Object& wheel = s.Create(side < 0 ? "Back" : "Front");
      wheel.transform().SetPosition(side, 0.4f);
      wheel.Add<Rigidbody2D>();
      wheel.Add<CircleCollider2D>(CircleCollider2D::Settings{.radius = 0.4f});
    }
  });
  for (const char* name : {"Back", "Front"}) {
    Rigidbody2D* wheel = Find(name).Get<Rigidbody2D>();
    Find("Car").Add<WheelJoint2D>(WheelJoint2D::Settings{.connectedBody = wheel,
                                                         .anchor = wheel->position() - glm::vec2(0, 1),
                                                         .useMotor = true,
                                                         .motor = {GetParam().motorSpeed, 50}});
  }
  e.RunSeconds(2.0);
  // The direction folds both cases into one check: driving left needs x below -2. At 360 degrees
  // per second a wheel of radius 0.4 rolls about 2.5 units a second, or 5 in two seconds, which
  // leaves room for getting up to speed.
  EXPECT_GT(GetParam().direction * Find("Car").transform().position().x, 2.0f);
  float spin = Find("Back").Get<Rigidbody2D>()->angularVelocity();
  EXPECT_GT(spin * GetParam().motorSpeed, 0.0f);
  EXPECT_NEAR(Find("Car").Get<WheelJoint2D>()->jointSpeed(), GetParam().motorSpeed, 20.0f);
  EXPECT_NEAR(Find("Car").transform().position().y, 1.0f, 0.2f);  // hanging on its springs, not fallen through
}

INSTANTIATE_TEST_SUITE_P(Directions, WheelDrive, ::testing::Values(DriveCase{-360, 1}, DriveCase{360, -1}));

TEST_F(Joints, ASpinningWheelWithDampingComesToExactlyZero) {
  Start([&](Scene& s) {
    Object& wheel = s.Create("Wheel");
    wheel.Add<Rigidbody2D>(Rigidbody2D::Settings{.angularDrag = 2, .angularVelocity = 720});
    wheel.Add<CircleCollider2D>();
    // The hinge holds the wheel at the origin against gravity while leaving it free to spin.
    wheel.Add<HingeJoint2D>();
  });
  auto* wheel = Find("Wheel").Get<Rigidbody2D>();
  e.RunSeconds(1.0);
  EXPECT_GT(wheel->angularVelocity(), 10.0f);
  e.RunSeconds(9.0);
  // Drag that takes a share of the speed each step only approaches zero, so the exact comparison
  // also needs the body to be brought to a full stop as it falls asleep.
  EXPECT_EQ(wheel->angularVelocity(), 0.0f);
  EXPECT_TRUE(wheel->IsSleeping());
  uint64_t stamp = Find("Wheel").transform().changeStamp();
  e.RunSeconds(1.0);
  EXPECT_EQ(Find("Wheel").transform().changeStamp(), stamp);  // a sleeping body writes nothing back
  EXPECT_NEAR(Find("Wheel").transform().position().y, 0.0f, 0.01f);
}

TEST_F(Joints, AJointIsMadeAgainWhenItsBodiesComeBack) {
  Start([&](Scene& s) {
    Object& bar = s.Create("Bar");
    bar.transform().SetPosition(1.0f, 0.0f);
    bar.Add<Rigidbody2D>();
    bar.Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 0.2f}});
    bar.Add<HingeJoint2D>(HingeJoint2D::Settings{.anchor = {-1, 0}});
  });
  e.RunTicks(2);
  auto* hinge = Find("Bar").Get<HingeJoint2D>();
  EXPECT_TRUE(hinge->connected());
  Find("Bar").Get<Rigidbody2D>()->SetEnabled(false);
  // No tick runs between disabling the body and this check, so the joint must let go at once.
  EXPECT_FALSE(hinge->connected());
  Find("Bar").Get<Rigidbody2D>()->SetEnabled(true);
  e.RunSeconds(1.0);
  EXPECT_TRUE(hinge->connected());
  // The bar's left end is still at the origin, so the new joint holds the same point as the first.
  // An unpinned bar would have dropped several units in that second.
  glm::vec3 tip = Find("Bar").transform().TransformPoint({-1, 0, 0});
  EXPECT_NEAR(glm::length(glm::vec2(tip)), 0.0f, 0.02f);
}

TEST_F(Joints, FixedAndDistanceJointsHoldTheirBodies) {
  Start([&](Scene& s) {
    Object& lamp = s.Create("Lamp");
    lamp.transform().SetPosition(0.0f, -2.0f);
    lamp.Add<Rigidbody2D>();
    lamp.Add<CircleCollider2D>();
    // No length is given, so the joint keeps the distance it starts with: from (0, -2) to (1, 0)
    // is the square root of 1 + 4.
    lamp.Add<DistanceJoint2D>(DistanceJoint2D::Settings{.connectedAnchor = {1, 0}});  // hung from (1, 0)
    Object& frame = s.Create("Frame");
    frame.transform().SetPosition(5.0f, 0.0f);
    frame.Add<Rigidbody2D>();
    frame.Add<BoxCollider2D>();
    Object& picture = s.Create("Picture");
    picture.transform().SetPosition(6.0f, 0.0f);
    picture.Add<Rigidbody2D>();
    picture.Add<BoxCollider2D>();
  });
  // The joint ties Picture to Frame and not to the world, so the pair still falls.
  Find("Picture").Add<FixedJoint2D>(FixedJoint2D::Settings{.connectedBody = Find("Frame").Get<Rigidbody2D>()});
  e.RunSeconds(1.0);
  glm::vec2 lamp(Find("Lamp").transform().position());
  EXPECT_NEAR(glm::distance(lamp, glm::vec2(1, 0)), std::sqrt(5.0f), 0.02f);
  EXPECT_GT(lamp.x, 0.2f);  // it swung on its string rather than falling straight
  glm::vec2 frame(Find("Frame").transform().position()), picture(Find("Picture").transform().position());
  EXPECT_LT(frame.y, -3.0f);  // they fall together
  EXPECT_NEAR(glm::distance(frame, picture), 1.0f, 0.01f);
  EXPECT_NEAR(Find("Frame").Get<Rigidbody2D>()->rotation(), Find("Picture").Get<Rigidbody2D>()->rotation(), 0.1f);
}

}  // namespace
}  // namespace physics_test
