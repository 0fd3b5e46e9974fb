// Trigger and solid contacts: who hears enter, stay and exit, and when.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using namespace engine;

// The ball's side of one case; the zone is the same in all of them. ballBody is read only when
// ballHasBody is true, so its value means nothing in the entries without a body.
struct Pairing {
  const char* name;
  bool ballIsTrigger;
  bool ballHasBody;
  BodyType ballBody;
};

// Joins the physics fixture with a parameter, so each Pairing runs as a test of its own in a fresh
// fixture.
class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<Pairing> {};

// The pairs the solver would never report: no body on either side, kinematic against a plain
// collider, trigger against trigger.
TEST_P(TriggerPairs, TransformMovedCollidersEnterStayAndExit) {
  Pairing p = GetParam();
  Start([&](Scene& s) {
    Thing(s, logs, "Zone", {0, 0}).Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 2}, .isTrigger = true});
    Object& ball = Thing(s, logs, "Ball", {5, 0});
    if (p.ballHasBody) ball.Add<Rigidbody2D>(Rigidbody2D::Settings{.type = p.ballBody});
    ball.Add<CircleCollider2D>(CircleCollider2D::Settings{.radius = 0.5f, .isTrigger = p.ballIsTrigger});
  });
  e.RunTicks(kTicksForFiveSteps);
  EXPECT_TRUE(logs["Zone"].empty());

  // The zone covers x -1 to 1, so a ball of radius 0.5 is clear of it at 5 and overlaps it at 0.5.
  // It is moved by its transform alone, with no velocity to carry it in.
  Find("Ball").transform().SetPosition(0.5f, 0.0f);
  e.RunTicks(kTicksForFiveSteps);
  EXPECT_EQ(Changes(logs["Zone"]), Log{"enter:Ball"});
  // Of the five steps the first raises enter and the other four raise stay, on both sides alike.
  EXPECT_EQ(Count(logs["Zone"], "stay:Ball"), 4);
  EXPECT_EQ(Changes(logs["Ball"]), Log{"enter:Zone"});
  EXPECT_EQ(Count(logs["Ball"], "stay:Zone"), 4);

  Find("Ball").transform().SetPosition(5.0f, 0.0f);
  e.RunTicks(kTicksForFiveSteps);
  EXPECT_EQ(Changes(logs["Zone"]), (Log{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(Changes(logs["Ball"]), (Log{"enter:Zone", "exit:Zone"}));
  // Still 4: the step that raises exit does not raise a stay as well.
  EXPECT_EQ(Count(logs["Zone"], "stay:Ball"), 4);
}

// The last argument turns the name field into the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, TriggerPairs,
                         ::testing::Values(Pairing{"NoBodies", false, false, BodyType::Dynamic},
                                           Pairing{"TriggerAgainstTrigger", true, false, BodyType::Dynamic},
                                           Pairing{"KinematicAgainstPlain", false, true, BodyType::Kinematic},
                                           Pairing{"StaticBody", true, true, BodyType::Static}),
                         [](const auto& info) { return std::string(info.param.name); });

class Contacts : public PhysicsTest {
 protected:
  // A trigger zone with a ball already inside it.
  void StartOverlapping(bool ballColliderOn = true) {
    // Neither object has a body. Passing false switches the collider off inside the builder,
    // before any step could see the overlap, while the object itself stays active.
    Start([&](Scene& s) {
      Thing(s, logs, "Zone", {0, 0}).Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 2}, .isTrigger = true});
      auto& ball = Thing(s, logs, "Ball", {0.5f, 0}).Add<CircleCollider2D>();
      ball.SetEnabled(ballColliderOn);
    });
  }
};

TEST_F(Contacts, ColliderEnabledOverAnOverlapEnters) {
  StartOverlapping(false);
  e.RunTicks(kTicksForFiveSteps);
  EXPECT_TRUE(logs["Zone"].empty());
  Find("Ball").Get<CircleCollider2D>()->SetEnabled(true);
  // Two ticks hold a single physics step here; a second one would add a stay to the log.
  e.RunTicks(2);
  EXPECT_EQ(logs["Zone"], Log{"enter:Ball"});
}

TEST_F(Contacts, DisabledComponentsOnTheColliderObjectStillHear) {
  StartOverlapping();
  // Disables the listening component and not the collider, so the contact itself goes on and its
  // events still reach the Recorder.
  Find("Zone").Get<Recorder>()->SetEnabled(false);
  e.RunTicks(kTicksForFiveSteps);
  EXPECT_EQ(Changes(logs["Zone"]), Log{"enter:Ball"});
  EXPECT_EQ(Count(logs["Zone"], "stay:Ball"), 4);
}

TEST_F(Contacts, DeactivatingTheObjectRaisesExitOnTheOtherAtOnce) {
  StartOverlapping();
  e.RunTicks(2);
  // The exit is raised inside this call, before any tick. Code that deactivates an object must
  // expect the other side's callbacks to run before the call returns.
  Find("Ball").SetActive(false);
  EXPECT_EQ(Changes(logs["Zone"]), (Log{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(Changes(logs["Ball"]), Log{"enter:Zone"});  // an inactive object hears nothing
  e.RunTicks(kTicksForFiveSteps);
  // The steps that follow do not report the same parting a second time.
  EXPECT_EQ(Count(logs["Zone"], "exit:Ball"), 1);

  // Coming back over the zone is a new contact, so it enters again rather than picking up with a
  // stay.
  Find("Ball").SetActive(true);
  e.RunTicks(2);
  EXPECT_EQ(Count(logs["Zone"], "enter:Ball"), 2);
}

TEST_F(Contacts, DisablingTheColliderRaisesExitOnBothSides) {
  StartOverlapping();
  e.RunTicks(2);
  // Here the ball's object stays active, so it hears the exit as well, unlike when the whole
  // object is deactivated. Again no tick is needed.
  Find("Ball").Get<CircleCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Changes(logs["Zone"]), (Log{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(Changes(logs["Ball"]), (Log{"enter:Zone", "exit:Zone"}));
}

TEST_F(Contacts, DestroyingTheObjectRaisesExitOnTheOtherOnly) {
  StartOverlapping();
  e.RunTicks(2);
  // The tick lets the destruction take effect before the logs are read. The ball's log can still
  // be read afterwards, as it is kept by the fixture and not by the object.
  Find("Ball").Destroy();
  e.RunTicks(1);
  EXPECT_EQ(Changes(logs["Zone"]), (Log{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(Changes(logs["Ball"]), Log{"enter:Zone"});
}

// Player is persistent and outlives the scene that holds Zone. Its open contact has to be closed
// with an exit, or it would go on counting as inside a zone that is gone.
TEST_F(Contacts, AnUnloadingSceneHearsNothingWhileThoseWhoStayHearTheExit) {
  Start([&](Scene& s) {
    Thing(s, logs, "Zone", {0, 0}).Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 2}, .isTrigger = true});
    Object& player = Thing(s, logs, "Player", {0.5f, 0});
    player.Add<CircleCollider2D>();
    player.MarkPersistent();
  });
  e.RegisterScene("B", [](Scene&) {});
  e.RunTicks(2);
  e.LoadScene("B");
  e.RunTicks(2);
  EXPECT_EQ(Changes(logs["Player"]), (Log{"enter:Zone", "exit:Zone"}));
  EXPECT_EQ(Changes(logs["Zone"]), Log{"enter:Player"});
}

TEST_F(Contacts, ReparentingAndResizingInsideTheCallbackRaiseNothingNew) {
  StartOverlapping();
  Object& holder = e.activeScene().Create("Holder");
  // If the ball were shifted by the holder's offset, it would land at x 3.5, outside the zone even
  // at its new size, and raise an exit. So the test also relies on SetParent keeping the world
  // position.
  holder.transform().SetPosition(3.0f, 1.0f);
  auto* zone = Find("Zone").Get<BoxCollider2D>();
  // Resizes the zone while its own contact is being delivered. The check on the entry limits this
  // to the enter, so the stays do not resize it again.
  Find("Zone").Get<Recorder>()->then = [zone](const std::string& entry) {
    if (entry == "enter:Ball") zone->SetSize({3, 3});
  };
  e.RunTicks(kTicksForFiveSteps);
  Find("Ball").SetParent(&holder);
  e.RunTicks(kTicksForFiveSteps);
  EXPECT_EQ(Changes(logs["Zone"]), Log{"enter:Ball"});
  // Ten steps in all: one enter and nine stays, with no gap where the ball changed parent.
  EXPECT_EQ(Count(logs["Zone"], "stay:Ball"), 9);
  EXPECT_EQ(Changes(logs["Ball"]), Log{"enter:Zone"});
}

TEST_F(Contacts, ContactsQueuedForAColliderJustDisabledAreDropped) {
  Start([&](Scene& s) {
    Thing(s, logs, "Zone", {0, 0}).Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 2}, .isTrigger = true});
    Thing(s, logs, "First", {5, 0}).Add<CircleCollider2D>();
    Thing(s, logs, "Second", {6, 0}).Add<CircleCollider2D>();
  });
  auto* second = Find("Second").Get<CircleCollider2D>();
  // Both balls enter in the same step, and First, made earlier, is delivered first. Its callback
  // switches off Second while the contact of Second is still waiting, so neither Zone nor Second
  // may hear of it.
  Find("Zone").Get<Recorder>()->then = [second](const std::string& entry) {
    if (entry == "enter:First") second->SetEnabled(false);
  };
  // Lets the scene settle with both balls outside, so that the two moves below are seen by one and
  // the same step.
  e.RunTicks(2);
  Find("First").transform().SetPosition(0.5f, 0.0f);
  Find("Second").transform().SetPosition(-0.5f, 0.0f);
  e.RunTicks(kTicksForFiveSteps);
  EXPECT_EQ(Changes(logs["Zone"]), Log{"enter:First"});
  EXPECT_TRUE(logs["Second"].empty());
  EXPECT_EQ(Count(logs["Zone"], "stay:First"), 4);
}

TEST_F(Contacts, DeliveryFollowsCreationOrderNotPlace) {
  Start([&](Scene& s) {
    // The zone spans x -5 to 5 and so holds all three from the start. Their contacts begin in one
    // step, and only the delivery order is in question.
    Thing(s, logs, "Zone", {0, 0}).Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {10, 2}, .isTrigger = true});
    // Made in this order, placed right to left.
    Thing(s, logs, "C", {4, 0}).Add<CircleCollider2D>();
    Thing(s, logs, "A", {0, 0}).Add<BoxCollider2D>();
    Thing(s, logs, "B", {-4, 0}).Add<CircleCollider2D>(CircleCollider2D::Settings{.isTrigger = true});
  });
  e.RunTicks(2);
  EXPECT_EQ(logs["Zone"], (Log{"enter:C", "enter:A", "enter:B"}));
  // No step runs while A is away, so its contact neither ends nor moves to the back of the order.
  Find("A").transform().SetPosition(20.0f, 0.0f);
  Find("A").transform().SetPosition(0.0f, 0.0f);
  e.RunTicks(1);
  // Skips the three enters checked above and compares only what the last tick added.
  EXPECT_EQ(Log(logs["Zone"].begin() + 3, logs["Zone"].end()), (Log{"stay:C", "stay:A", "stay:B"}));
}

TEST_F(Contacts, IgnoredLayerPairsNeverMeet) {
  Start([&](Scene& s) {
    Object& zone = Thing(s, logs, "Zone", {0, 0});
    zone.SetLayer(3);
    zone.Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 2}, .isTrigger = true});
    Object& ball = Thing(s, logs, "Ball", {0, 0});
    ball.SetLayer(4);
    ball.Add<CircleCollider2D>();
  });
  world().IgnoreLayerCollision(3, 4);
  e.RunTicks(kTicksForFiveSteps);
  EXPECT_TRUE(logs["Zone"].empty());
  // Nothing moves here. Once the pair is allowed again, the overlap that was there all along
  // enters like a new one.
  world().IgnoreLayerCollision(3, 4, false);
  e.RunTicks(2);
  EXPECT_EQ(logs["Zone"], Log{"enter:Ball"});
}

TEST_F(Contacts, SolidContactsEnterWithPointsAndExit) {
  Start([&](Scene& s) {
    // The floor is 1 high and centred at -0.5, so its top is at y 0, where the contact point is
    // expected.
    Thing(s, logs, "Floor", {0, -0.5f}).Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {10, 1}});
    Object& box = Thing(s, logs, "Box", {0, 2});
    box.Add<Rigidbody2D>();
    box.Add<BoxCollider2D>();
  });
  e.RunSeconds(1.5);
  EXPECT_EQ(logs["Box"], Log{"hit:Floor"});
  EXPECT_EQ(logs["Floor"], Log{"hit:Box"});
  const Collision& hit = Find("Box").Get<Recorder>()->lastHit;
  // The collision is told from the listener's side: on Box, ownCollider is the box's own, and the
  // normal points from the floor towards it.
  EXPECT_EQ(hit.ownCollider, Find("Box").Get<BoxCollider2D>());
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-4f);  // the floor pushes the box up
  EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
  EXPECT_GT(hit.relativeVelocity.y, 3.0f);  // the floor came at the falling box from below
  EXPECT_TRUE(Find("Box").Get<BoxCollider2D>()->IsTouching(*Find("Floor").Get<BoxCollider2D>()));

  // Lifting the box by its transform ends a solid contact too, and both sides hear the parting.
  Find("Box").transform().SetPosition(0.0f, 5.0f);
  e.RunTicks(2);
  EXPECT_EQ(logs["Box"], (Log{"hit:Floor", "part:Floor"}));
  EXPECT_EQ(logs["Floor"], (Log{"hit:Box", "part:Box"}));
}

TEST_F(Contacts, SharedMaterialFrictionChangesLive) {
  auto ice = std::make_shared<PhysicsMaterial2D>(0.0f);
  Start([&](Scene& s) {
    // Floor and box hold the same material object, so one later change reaches both sides of the
    // contact. The offset puts the floor's top at y 0, and the box starts resting on it.
    s.Create("Floor").Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {100, 1}, .offset = {0, -0.5f}, .material = ice});
    Object& box = s.Create("Box");
    box.transform().SetPosition(0.0f, 0.5f);
    box.Add<Rigidbody2D>(Rigidbody2D::Settings{.velocity = {3, 0}});
    box.Add<BoxCollider2D>(BoxCollider2D::Settings{.material = ice});
  });
  auto* box = Find("Box").Get<Rigidbody2D>();
  e.RunSeconds(0.5);
  EXPECT_NEAR(box->velocity().x, 3.0f, 0.01f);
  // The change has to reach a contact that already exists. With friction 1 on both sides the box
  // slows by about 9.8 a second, so a speed of 3 is gone in roughly a third of a second, well
  // within the next run.
  ice->SetFriction(1.0f);
  e.RunSeconds(1.0);
  EXPECT_NEAR(box->velocity().x, 0.0f, 0.01f);
}

TEST_F(Contacts, TriggerStayGoesOnWhileTheBodyCarryingItSleeps) {
  Start([&](Scene& s) {
    Thing(s, logs, "Zone", {0, 0}).Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {4, 4}, .isTrigger = true});
    // The shelf's top is at y -1, inside the zone that reaches down to -2, so the box comes to
    // rest while still overlapping the zone.
    s.Create("Shelf").Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {4, 1}, .offset = {0, -1.5f}});
    Object& box = s.Create("Box");
    box.Add<Rigidbody2D>();
    box.Add<BoxCollider2D>();
  });
  e.RunSeconds(3.0);
  // Stops the test if the box is still awake, since the count below would then say nothing about
  // sleeping bodies.
  ASSERT_TRUE(Find("Box").Get<Rigidbody2D>()->IsSleeping());
  // Drops the enter and the stays from the time the box was still moving. One second at 0.02 a
  // step is then 50 steps with one stay each.
  logs["Zone"].clear();
  e.RunSeconds(1.0);
  EXPECT_EQ(Count(logs["Zone"], "stay:Box"), 50);
}

}  // namespace
}  // namespace physics_test
