// The claw machine: the page objects dealt for the friend, the claw coming in and swinging on its
// row of the movers' table, a grab, misses at the dead line and at the teacher (one a drop), the
// hearts, and Grizzet's single try.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "claw_room_fixture.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "minigames/artschool/claw/real_time_progress_bar.h"
#include "minigames/framework/ai_goal_keeper_settings.h"
#include "minigames/framework/hearts_system.h"

namespace artschool::testing {
namespace {

using foundation::CharactersName;

// Local y at which the claw finishes coming in. The other heights are multiples of it: 0.8 times,
// about 2.70, is where the claw stops after a drop, and 2 times, 6.74, is where it goes when it is
// out for good.
constexpr float kTop = 3.37f;
/// Local x of the claw's frame past every object: a drop there meets only the dead line.
constexpr float kPastTheObjects = -0.95f;

// An object without a SpriteRenderer gives an empty name, so a comparison with a sprite name fails
// as an ordinary mismatch and no null pointer is followed.
std::string SpriteOf(engine::Object& o) {
  auto* picture = o.Get<engine::SpriteRenderer>();
  return picture ? picture->spriteName() : std::string{};
}

// Both helpers leave the claw ready for the next step: StartClaw ends with it swinging, and
// MissAtTheDeadLine waits out the whole drop and rise. A test can therefore read lives and height
// straight after either call, or miss several times in a row.
class ClawTest : public ClawRoomTest {
 protected:
  /// The friend's game dealt, the teacher out of the way and the claw in and swinging.
  void StartClaw(CharactersName who) {
    Open();
    // The teacher has to be moved before the claw starts, because a drop that meets her counts as
    // a miss.
    ParkTeacher();
    Play(who);
    // The claw is in place after 1.05 seconds, as the swing test checks, so 1.1 leaves a few ticks
    // to spare. A press made earlier does nothing.
    Run(1.1);
    // An ASSERT inside a helper returns from the helper only, so the test body still runs on after
    // a failure here.
    ASSERT_TRUE(claw().prepared());
  }
  /// Drops the claw past the objects and lets it come back up.
  void MissAtTheDeadLine() {
    HoldClawAt(kPastTheObjects);
    PressButton();
    // Long enough for the drop, the dead line and the way back up to 0.8 * kTop. A shorter run
    // would leave the claw still moving when the next press comes.
    Run(1.8);
  }
  int Count(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }
};

// Covers both halves of the deal: first DealPages alone, which picks the page ids and their order,
// then Play, which lays the pages out on the objects of the friend's group.
TEST_F(ClawTest, TheDealPutsTheCurrentPageFirstThenUnfinishedOnesAndHidesSpareObjects) {
  Open();
  auto pages = FivePages();
  // A page at 0.9 is already passed over as finished: page_house is in neither of the two deals
  // below.
  records->SaveColoredPageProgress("page_house", 0.9f);
  auto ids = [](const std::vector<coloring::ColoringPage>& deal) {
    std::vector<std::string> out;
    for (const auto& p : deal) out.push_back(p.pageId);
    return out;
  };
  // With the car current, the list is walked in order and the house is skipped, which gives car,
  // flower, sun. With the sun current, the sun moves to the front and the rest start again from
  // the top of the list: sun, car, flower. Both deals stop at three pages.
  EXPECT_EQ(ids(gameplay->DealPages(pages, pages[0])), (std::vector<std::string>{"page_car", "page_flower", "page_sun"}));
  EXPECT_EQ(ids(gameplay->DealPages(pages, pages[3])), (std::vector<std::string>{"page_sun", "page_car", "page_flower"}));

  // The house was saved above, so after this loop no unfinished page is left to fill the deal.
  for (const char* id : {"page_car", "page_flower", "page_sun", "page_apple"}) records->SaveColoredPageProgress(id, 1.0f);
  // The seed makes the run repeatable. The checks below still don't depend on which finished pages
  // are drawn, only on the first page, the size and there being no repeats.
  engine::Rand().Seed(7);
  auto fallback = ids(gameplay->DealPages(pages, pages[2]));
  // Has to be an ASSERT, since calling front() on an empty vector is undefined.
  ASSERT_GE(fallback.size(), 2u) << "with only finished pages left, finished ones fill the deal";
  EXPECT_EQ(fallback.front(), "page_flower");
  // A set drops duplicates, so the two sizes are equal only when each page id occurs once.
  EXPECT_EQ(std::set<std::string>(fallback.begin(), fallback.end()).size(), fallback.size()) << "no page twice";

  // A fourth object and one without a picture in Lunabel's group: the bare one is passed over,
  // the fourth has no page left and hides.
  engine::Object& group = Find("lunabelObjects");
  engine::Object& bare = group.CreateChild("Stand");
  // Index 1 puts the bare object between the first two page objects. The group then reads: first
  // object, Stand, second object, third object, TableObject 4.
  bare.SetSiblingIndex(1);
  engine::Object& extra = group.CreateChild("TableObject 4");
  foundation::Picture(extra, "artschool/as_obj_sun", "Props", 53);
  Play(CharactersName::Lunabel, {pages[1], pages[2]});
  EXPECT_TRUE(group.activeSelf());
  EXPECT_EQ(SpriteOf(group.child(0)), "artschool/as_obj_house");
  EXPECT_EQ(gameplay->mainObj(), &group.child(0));
  EXPECT_TRUE(bare.activeSelf());
  std::vector<bool> shown;
  // Starts at 2 because children 0 and 1 are checked above. Child 2 takes the second page, the
  // flower, while children 3 and 4 are left without one.
  for (size_t i = 2; i < group.childCount(); ++i) shown.push_back(group.child(i).activeSelf());
  EXPECT_EQ(SpriteOf(group.child(2)), "artschool/as_obj_flower");
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false})) << "two pages dealt: the rest of the objects hide";
  EXPECT_FALSE(Find("grizzetObjects").activeSelf());
}

// For each friend the claw's limits, speed and step must equal its row of the table, and then six
// swings are followed to see that the targets stay within that row.
TEST_F(ClawTest, EachFriendSwingsOnItsOwnRowToAlternateSidesWithinIt) {
  auto table = minigames::AIGoalKeeperSettings::Load();
  struct Case {
    CharactersName who;
    int row;
  };
  // Grizzet plays from row 1, while Scowlox and Lunabel share row 0. The room is opened again for
  // each case, so no claw starts from where the last one stopped.
  for (Case c : {Case{CharactersName::Grizzet, 1}, Case{CharactersName::Scowlox, 0}, Case{CharactersName::Lunabel, 0}}) {
    SCOPED_TRACE(foundation::Name(c.who));
    Open();
    ParkTeacher();
    Play(c.who);
    minigames::AISettings row = *table.GetSettings(c.row);
    EXPECT_EQ(claw().leftPos(), row.minX);
    EXPECT_EQ(claw().rightPos(), row.maxX);
    EXPECT_EQ(claw().swingVelocity(), row.velocity);
    EXPECT_EQ(claw().delta(), row.deltaX);

    // Pressed before any time has run, while the claw is still on its way in. The claw reaching
    // kTop and being prepared after the run below also shows that the press was not kept for
    // later.
    PressButton();
    EXPECT_FALSE(claw().movingY()) << "the button does nothing while the claw comes in";
    Run(1.05);
    EXPECT_NEAR(claw().transform().localPosition().y, kTop, 1e-3);
    ASSERT_TRUE(claw().prepared());

    std::vector<int> sides;
    for (int swing = 0; swing < 6; ++swing) {
      sides.push_back(claw().direction());
      // The target and the direction are both noted before time runs, and the loop below steps one
      // tick at a time until either differs, which marks the start of the next swing.
      float target = claw().swingTarget();
      EXPECT_GE(target, row.minX);
      EXPECT_LE(target, row.maxX);
      // A swing goes at least half of deltaX from the middle, or to maxX where that is nearer.
      // With a deltaX of 1.0 and a maxX of 0.4, for instance, the least distance is min(0.5, 0.4)
      // = 0.4. The 1e-4 allows for float rounding.
      EXPECT_GE(std::abs(target), std::min(row.deltaX * 0.5f, row.maxX) - 1e-4f);
      while (claw().swingTarget() == target && claw().direction() == sides.back()) Run(engine::kTickSeconds);
    }
    // Six swings give five neighbouring pairs, and in each pair the direction has to change sign.
    for (size_t i = 1; i < sides.size(); ++i) EXPECT_EQ(sides[i], -sides[i - 1]);
  }
}

// Follows one grab through its two events: the claw's OnCatch hands over the object, and the
// gameplay's OnCatch tells the classroom that the game is done.
TEST_F(ClawTest, AGrabHangsThePageObjectOnTheClawAndEndsTheGameForPicking) {
  StartClaw(CharactersName::Scowlox);
  int catches = 0;
  engine::Object* caught = nullptr;
  gameplay->OnCatch.Add([&] { ++catches; });
  claw().OnCatch.Add([&](engine::Object* o) { caught = o; });
  // The results of these two calls are thrown away, so that the searches further down find what
  // the grab caused and not what the start of the game logged.
  Events();
  Played();
  HoldClawAt(0.0f);
  PressButton();
  EXPECT_EQ(SpriteOf(Find("Claw Button")), "artschool/as_claw_button_pressed");
  // Enough time for the claw to reach the object but not to finish its lift, so the height is
  // checked only after the longer run below.
  Run(0.6);

  ASSERT_EQ(catches, 1);
  // The pointer is followed in the next lines, so the test has to stop here if no object was
  // passed.
  ASSERT_TRUE(caught);
  EXPECT_EQ(SpriteOf(*caught), "artschool/as_obj_house") << "the middle object is the second page dealt";
  EXPECT_EQ(caught->parent(), &Find("Grab"));
  EXPECT_TRUE(gameplay->objectBeenCought());
  EXPECT_EQ(gameplay->mainObj(), caught);
  engine::Object& group = Find("scowloxObjects");
  // The caught object now hangs under Grab and is no longer a child of this group, so each child
  // that remains has to be hidden.
  for (size_t i = 0; i < group.childCount(); ++i) EXPECT_FALSE(group.child(i).activeSelf()) << "only the grabbed object stays";
  // The event's value is compared by building the same type from a string, so an event that
  // carries a different value under the same name and parameter does not match.
  bool complete = false;
  for (const auto& e : Events())
    if (e.name == "art_school_flows" && e.parameter == "catcher_Scowlox_catching" && e.value == decltype(e.value){std::string("complete")})
      complete = true;
  EXPECT_TRUE(complete);
  EXPECT_EQ(Count(Played(), "artschool_claw_up"), 1) << "the drop";

  // Now the lift is over: 0.8 * 3.37 is about 2.70. The x checked next is still 0, so a claw that
  // holds something no longer swings.
  Run(2.5);
  EXPECT_NEAR(claw().transform().localPosition().y, 0.8f * kTop, 1e-3) << "lifted, holding the object";
  EXPECT_NEAR(claw().transform().localPosition().x, 0.0f, 1e-3);
  EXPECT_EQ(engine->activeScene().FindByName("Claw Bar"), nullptr) << "the full bar has gone";
  EXPECT_FALSE(Find("Claw Button").activeSelf());
  EXPECT_EQ(gameplay->lives(), 3);

  engine::Event<> leaving;
  claw().HideControlsOn(leaving);
  // The grab has already hidden the button. It is switched on again so that the last check can
  // pass only if the event hides it.
  Find("Claw Button").SetActive(true);
  leaving();
  EXPECT_FALSE(Find("Claw Button").activeSelf()) << "the controls hide as the classroom leaves";
}

// Three misses take the lives from 3 to 2, 1 and 0. The hearts empty from index 0 upwards, but
// only the first two do, and OnLose fires once, with the third miss.
TEST_F(ClawTest, EachMissCostsAHeartAndTheThirdLosesWithTheLastHeartStillFull) {
  StartClaw(CharactersName::Lunabel);
  int lost = 0;
  gameplay->OnLose.Add([&] { ++lost; });
  auto& hearts = *engine->activeScene().FindByName("Claw Hearts")->Get<minigames::HeartsSystem>();
  EXPECT_TRUE(hearts.object().activeInHierarchy());

  MissAtTheDeadLine();
  EXPECT_EQ(gameplay->lives(), 2);
  EXPECT_EQ(hearts.heart(0)->spriteName(), "ui/icon_heart_empty");
  EXPECT_NEAR(claw().transform().localPosition().y, 0.8f * kTop, 1e-3);
  EXPECT_TRUE(claw().swinging()) << "back up, the claw swings again";
  EXPECT_FALSE(gameplay->objectBeenCought());

  MissAtTheDeadLine();
  EXPECT_EQ(gameplay->lives(), 1);
  // Still no loss with one life left, so OnLose belongs to the last miss and not to each one.
  EXPECT_EQ(lost, 0);
  MissAtTheDeadLine();
  EXPECT_EQ(gameplay->lives(), 0);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(hearts.heart(1)->spriteName(), "ui/icon_heart_empty");
  EXPECT_EQ(hearts.heart(2)->spriteName(), "ui/icon_heart_full") << "the loss popup follows at once";
  // After the loss the claw rises further than after an ordinary miss, to 2 * 3.37 = 6.74, and
  // does not swing again.
  Run(1.0);
  EXPECT_NEAR(claw().transform().localPosition().y, 2.0f * kTop, 1e-3) << "out for good";
  EXPECT_FALSE(claw().swinging());
  EXPECT_FALSE(Find("Claw Button").activeSelf());
  engine::Object& group = Find("lunabelObjects");
  // The spare objects are shrunk to zero scale and not switched off, so the scale is what tells
  // which ones have gone.
  EXPECT_NE(group.child(0).transform().localScale(), glm::vec3(0.0f)) << "the current page's object stays";
  EXPECT_EQ(group.child(1).transform().localScale(), glm::vec3(0.0f));
  EXPECT_EQ(group.child(2).transform().localScale(), glm::vec3(0.0f));
}

// One drop can fail twice, first at the dead line and then at the teacher on the way up. The two
// contacts together may cost only one heart.
TEST_F(ClawTest, ADropThatMeetsTheTeacherOnItsWayUpStillCostsOneHeart) {
  StartClaw(CharactersName::Scowlox);
  // The offset is in the space of the claw's parent, but the teacher is placed in world
  // coordinates, so it is converted first.
  glm::vec3 under = claw().object().parent()->transform().TransformPoint({kPastTheObjects, 0.0f, 0.0f});
  // Limits the callback to the first failure. Without it each later failure would place the
  // teacher again.
  bool moved = false;
  claw().OnCatchFailed.Add([&] {
    if (moved) return;
    // She walks into the claw just as it turns back up from the dead line.
    moved = true;
    teacher->transform().SetPosition({under.x, kFloorLine, 0.0f});
  });
  Played();
  MissAtTheDeadLine();
  // Without this the checks below could pass on a plain dead line miss in which she was never
  // moved.
  ASSERT_TRUE(moved);
  EXPECT_TRUE(teacher->disableMove()) << "she was touched and stands";
  EXPECT_EQ(Count(Played(), "artschool_teacher_ohno"), 1);
  EXPECT_EQ(gameplay->lives(), 2) << "one drop, one heart";

  // Standing where she is, she is what the next drop meets: that one is a miss of its own.
  Run(1.0);
  MissAtTheDeadLine();
  EXPECT_EQ(gameplay->lives(), 1);
}

// Grizzet's miss ends in the same state as a grab: the object counts as caught and OnCatch fires
// once, although nothing hangs on the claw.
TEST_F(ClawTest, GrizzetsOneMissEndsTheClawAndLetsThePageOpen) {
  StartClaw(CharactersName::Grizzet);
  int catches = 0;
  gameplay->OnCatch.Add([&] { ++catches; });
  EXPECT_FALSE(Find("Claw Hearts").activeInHierarchy()) << "Grizzet has no hearts";
  MissAtTheDeadLine();
  EXPECT_TRUE(gameplay->objectBeenCought());
  EXPECT_EQ(catches, 1) << "the classroom points at the easel, as after a grab";
  Run(1.0);
  EXPECT_NEAR(claw().transform().localPosition().y, 2.0f * kTop, 1e-3);
  EXPECT_FALSE(Find("Claw Button").activeSelf());
  engine::Object& group = Find("grizzetObjects");
  // No object was grabbed, so the main object is still the first in the group, the one for the
  // current page.
  EXPECT_EQ(gameplay->mainObj(), &group.child(0));
  EXPECT_EQ(group.child(1).transform().localScale(), glm::vec3(0.0f));
  EXPECT_EQ(group.child(2).transform().localScale(), glm::vec3(0.0f));
}

// The claw steered by hand, which no friend plays in the classroom: it carries an object of its
// own, swaps it with the one lying on the table, and gives up when it meets the teacher.
TEST_F(ClawTest, AHandSteeredClawSwapsWhatItCarriesWithTheTableAndGivesUpAtTheTeacher) {
  // Plain pointers to objects that the scene owns. They are good only until the room is opened
  // again, so the second half of the test takes a new set from lay().
  struct Parts {
    Catcher* claw;
    engine::Object* carried;
    engine::Object* lying;
    engine::Object* spot;
    engine::Object* hang;
  };
  // Builds a small table with the claw above it. In the frame's space the claw starts at y 4,
  // rests at 2 and has the table at 0.3. Both boxes are 0.4 high, so they touch when the centres
  // are 0.4 apart, with the claw at about 0.7, after 1.3 units of descent.
  auto lay = [this]() {
    engine::Scene& s = engine->activeScene();
    engine::Object& frame = s.Create("Hand Claw Frame");
    frame.transform().SetPosition({-3.0f, -2.0f, 0.0f});
    engine::Object& table = frame.CreateChild("Craft Table");
    table.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    // Table and claw are both triggers, so their overlap is reported without one pushing the other
    // away.
    table.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 0.4f}, .isTrigger = true});
    engine::Object& spot = table.CreateChild("Spot");
    engine::Object& lying = spot.CreateChild("Lying");
    foundation::Picture(lying, "artschool/as_obj_house", "Props", 60);
    engine::Object& clawObject = frame.CreateChild("Hand Claw");
    clawObject.transform().SetLocalPosition({0.0f, 4.0f, 0.0f});
    clawObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.4f, 0.4f}, .isTrigger = true});
    engine::Object& controls = s.Create("Hand Controls");
    engine::Object& hang = foundation::Child(clawObject, "Hang", {0.0f, -0.3f});
    engine::Object& carried = hang.CreateChild("Carried");
    foundation::Picture(carried, "artschool/as_obj_car", "Props", 61);
    Catcher::Settings settings;
    settings.placeHolder = hang;
    settings.uiControls = controls;
    settings.table = ClawTable{.tablePlaceHolder = spot, .tableObject = lying, .name = "Craft Table"};
    settings.attachedObject = carried;
    // Local y at which the claw rests once it has come in. It was created at 4.0, and that is also
    // where it ends after a swap or a meeting with the teacher.
    settings.height = 2.0f;
    Catcher& claw = clawObject.Add<Catcher>(std::move(settings));
    return Parts{&claw, &carried, &lying, &spot, &hang};
  };

  Open();
  ParkTeacher();
  Parts p = lay();
  Run(1.1);
  ASSERT_TRUE(p.claw->prepared()) << "a hand-steered claw comes in by itself";
  EXPECT_NEAR(p.claw->transform().localPosition().y, 2.0f, 1e-3);
  int catches = 0, finals = 0;
  p.claw->OnCatch.Add([&](engine::Object* o) {
    ++catches;
    // A swap passes null to OnCatch, unlike a grab in the classroom, which passes the object. A
    // listener has to be ready for both.
    EXPECT_EQ(o, nullptr);
  });
  p.claw->OnCatcherFinalReset.Add([&] { ++finals; });
  Played();
  // One small pull is enough: the claw goes on down by itself until it meets something or is
  // released.
  p.claw->MoveYAxis(-0.05f);
  EXPECT_EQ(Count(Played(), "artschool_claw_down"), 1);
  Run(0.6);
  ASSERT_EQ(catches, 1);
  EXPECT_EQ(p.lying->parent(), p.hang) << "the table's object goes up with the claw";
  EXPECT_EQ(p.carried->parent(), p.spot) << "and the carried one lies on the table";
  EXPECT_TRUE(p.claw->beenCought());
  // About 2.3 seconds after the pull the claw has been through its final reset and is back at the
  // height it was created at.
  Run(1.7);
  EXPECT_EQ(finals, 1);
  EXPECT_NEAR(p.claw->transform().localPosition().y, 4.0f, 1e-3);

  Open();
  // Opening the room again replaced the scene, so the pointers from the first half must not be
  // used any more.
  p = lay();
  Run(1.1);
  p.claw->MoveYAxis(-0.05f);
  // Short enough that the claw is still above the table when it is let go, so nothing is swapped
  // and it can be pulled again.
  Run(0.2);
  p.claw->onRelease();
  Run(0.2);
  EXPECT_NEAR(p.claw->transform().localPosition().y, 2.0f, 1e-3) << "let go, it springs back up";
  EXPECT_FALSE(p.claw->beenCought());
  glm::vec3 under = p.claw->transform().position();
  // Ends her walk, so that she stays where she is put while the claw comes down.
  teacher->GameEnd();
  teacher->transform().SetPosition({under.x, under.y - 2.6f, 0.0f});
  p.claw->MoveYAxis(-0.05f);
  Run(0.6);
  EXPECT_TRUE(teacher->disableMove());
  // This flag is also true after a swap. It says that the claw is finished, not that it got
  // something, so the parent checked next is what tells the two endings apart.
  EXPECT_TRUE(p.claw->beenCought());
  EXPECT_EQ(p.lying->parent(), p.spot) << "nothing was swapped";
  EXPECT_FALSE(engine->activeScene().FindByName("Hand Controls")->activeSelf());
  Run(1.2);
  EXPECT_NEAR(p.claw->transform().localPosition().y, 4.0f, 1e-3) << "out for good";
}

}  // namespace
}  // namespace artschool::testing
