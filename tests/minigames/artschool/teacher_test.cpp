// The art teacher: her walk between the ends, announced turns (at most one a walk), the caught-you
// pause with its silence, and her two happy looks.
#include <gtest/gtest.h>

#include <algorithm>

#include "claw_room_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace artschool::testing {
namespace {

// Some tests use the room's own teacher, who has an animator and a collider. Others use a bare
// Walker, whose bounds and chance of turning are set so that each turn can be worked out
// beforehand.
class TeacherTest : public ClawRoomTest {
 protected:
  /// A teacher of her own, without a rig, walking between -bound and bound.
  ArtTeacher& Walker(float chance, bool oncePerWalk, float bound = 1.0f) {
    engine::Object& o = engine->activeScene().Create("Walker");
    engine::Object& view = o.CreateChild("View");
    ArtTeacher::Settings s;
    s.speed = 2.0f;
    s.minValueX = -bound;
    s.maxValueX = bound;
    s.switchMoveChance = chance;
    s.switchWhenReachEnd = oncePerWalk;
    s.fieldOfView = view;
    return o.Add<ArtTeacher>(std::move(s));
  }
  // Played() hands over the sounds since it was last called, so each call counts only the alerts
  // since the one before. Calling it twice in a row gives 0 the second time.
  int Alerts() {
    auto played = Played();
    return static_cast<int>(std::count(played.begin(), played.end(), "artschool_teacher_alert"));
  }
  // The footsteps are the ambience of the sound manager. No ambience source counts as silence.
  bool Footsteps() {
    engine::AudioSource* ambience = foundation::SoundManager::Instance().ambienceSource();
    return ambience && ambience->isPlaying();
  }
};

TEST_F(TeacherTest, SheWalksToEachEndTurnsMirroredAndWalksBack) {
  Open();
  ParkTeacher();
  // With a chance of 0 there are no announced turns, so each change of direction comes from
  // reaching an end.
  ArtTeacher& walker = Walker(0.0f, true);
  float step = walker.config().speed * engine::kTickSeconds;
  float lowest = 0.0f, highest = 0.0f;
  std::vector<float> directions;
  // At 60 ticks a second, 200 ticks are 3.33 seconds, or about 6.7 units at speed 2. From 0 she
  // turns after 1, 3 and 5 units and would turn again at 7, which gives the four directions
  // expected below.
  for (int tick = 0; tick < 200; ++tick) {
    Run(engine::kTickSeconds);
    float x = walker.transform().localPosition().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    // Notes a direction only when it differs from the last one, so the list holds one entry for
    // each walk.
    if (directions.empty() || directions.back() != walker.direction().x) directions.push_back(walker.direction().x);
    EXPECT_EQ(walker.transform().localScale().x > 0.0f, walker.direction().x > 0.0f) << "she faces the way she walks";
  }
  EXPECT_EQ(directions, (std::vector<float>{1.0f, -1.0f, 1.0f, -1.0f}));
  // She may pass an end by up to two ticks of walking before she turns.
  EXPECT_LE(highest, 1.0f + 2.0f * step);
  EXPECT_GE(lowest, -1.0f - 2.0f * step);
  EXPECT_TRUE(walker.object().child(0).activeSelf()) << "her view shows while she walks";
  EXPECT_TRUE(Footsteps());
}

TEST_F(TeacherTest, AnAnnouncedTurnComesASecondAfterItsAlertAndOnceAWalkWhenSoSet) {
  struct Case {
    bool oncePerWalk;
    int alertsInHalfASecond;
  };
  // With a chance of 1 an alert comes as soon as it is allowed: once in a walk in the first case,
  // and on each tick in the second, where half a second at 60 ticks gives 30.
  for (Case c : {Case{true, 1}, Case{false, 30}}) {
    SCOPED_TRACE(c.oncePerWalk);
    Open();
    ParkTeacher();
    ArtTeacher& walker = Walker(1.0f, c.oncePerWalk, 5.0f);
    Played();
    Run(0.5);
    EXPECT_EQ(Alerts(), c.alertsInHalfASecond);
    if (!c.oncePerWalk) continue;
    EXPECT_EQ(walker.direction().x, 1.0f) << "the turn waits a second";
    // Makes 1.02 seconds in all, just past the one second between alert and turn.
    Run(0.52);
    EXPECT_EQ(walker.direction().x, -1.0f);
    EXPECT_LT(walker.transform().localScale().x, 0.0f);
    Run(2.0);
    EXPECT_EQ(Alerts(), 0) << "no second turn before an end";
    // At the left end a new walk begins, and with it a new announced turn.
    Run(1.6);
    EXPECT_EQ(walker.direction().x, 1.0f);
    EXPECT_EQ(Alerts(), 1);
  }
}

// The pause lasts two seconds from the latest touch. While it lasts, her view is hidden, the
// footsteps stop and she does not move at all.
TEST_F(TeacherTest, CaughtSheStandsSilentAndUnseeingAndATouchStartsThePauseAgain) {
  Open();
  teacher->transform().SetLocalPosition({0.0f, kFloorLine, 0.0f});
  engine::Object& view = *teacher->object().Find("FieldOfView");
  engine::Collider* own = teacher->object().Get<engine::Collider>();
  ASSERT_TRUE(own);
  EXPECT_EQ(own->name(), "Teacher");
  EXPECT_TRUE(own->isTrigger());
  Run(0.5);
  EXPECT_TRUE(Footsteps());
  Played();

  teacher->PlayConfusedAnimation();
  Run(0.1);
  float x = teacher->transform().localPosition().x;
  EXPECT_EQ(teacher->characterAnimator()->state(), ArtTeacher::kCaught);
  EXPECT_FALSE(view.activeSelf());
  EXPECT_FALSE(Footsteps());
  auto played = Played();
  EXPECT_NE(std::find(played.begin(), played.end(), "artschool_teacher_ohno"), played.end());

  // The second touch comes 1.5 seconds into the first pause. At the next check 3.3 seconds have
  // passed since the first touch but only 1.8 since the second, so she stands only because the
  // pause began again. After another 0.3 it is over.
  Run(1.4);
  teacher->PlayConfusedAnimation();
  Run(1.8);
  EXPECT_TRUE(teacher->disableMove()) << "the second touch started the two seconds again";
  // Compared exactly, since a standing teacher must not drift even a little.
  EXPECT_EQ(teacher->transform().localPosition().x, x);
  Run(0.3);
  EXPECT_FALSE(teacher->disableMove());
  EXPECT_EQ(teacher->characterAnimator()->state(), ArtTeacher::kWalking);
  EXPECT_TRUE(view.activeSelf());
  EXPECT_NE(teacher->transform().localPosition().x, x);
}

TEST_F(TeacherTest, PleasedOrClappingSheStandsAndAfterTheGameSheWalksNoMore) {
  Open();
  Run(0.2);
  teacher->DisableCharacterMoving(true);
  Run(0.1);
  // The argument picks the look as well as the stop: true stands her still and pleased, and false
  // sends her walking again.
  EXPECT_EQ(teacher->characterAnimator()->state(), ArtTeacher::kPleased);
  float x = teacher->transform().localPosition().x;
  Run(0.5);
  EXPECT_EQ(teacher->transform().localPosition().x, x);
  teacher->DisableCharacterMoving(false);
  Run(0.2);
  EXPECT_EQ(teacher->characterAnimator()->state(), ArtTeacher::kWalking);
  EXPECT_NE(teacher->transform().localPosition().x, x);

  Played();
  teacher->PlayHappyAtEndGame();
  // Ending the game after the happy look must not replace the clapping with another state.
  teacher->GameEnd();
  Run(0.1);
  EXPECT_EQ(teacher->characterAnimator()->state(), ArtTeacher::kClapping);
  auto played = Played();
  EXPECT_NE(std::find(played.begin(), played.end(), "artschool_teacher_happy"), played.end());
  // The same call set her walking in the first half of this test. After GameEnd it must have no
  // effect.
  teacher->DisableCharacterMoving(false);
  x = teacher->transform().localPosition().x;
  Run(0.5);
  EXPECT_EQ(teacher->transform().localPosition().x, x) << "the game is over";
}

}  // namespace
}  // namespace artschool::testing
