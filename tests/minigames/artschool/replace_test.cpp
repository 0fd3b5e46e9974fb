// Carrying a page object to the table: the walk there and back, the swap, a press during the walk,
// the walk called off by bumping into the teacher, and the four-sided friend that tells of it.
#include <gtest/gtest.h>

#include "characters/views/multi_view_character_blueprint.h"
#include "characters/views/skins_manager.h"
#include "claw_room_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "minigames/artschool/replace/multi_animator_handler.h"
#include "minigames/artschool/replace/replace_object_gameplay.h"

namespace artschool::testing {
namespace {

using characters::CharacterBlueprint;
using characters::MultiViewCharacterBlueprint;
using Orientation = CharacterBlueprint::Orientation;

// The three stops of the walk: 2 units left from the easel to the aisle, then 3 units up to the
// table. The way there is 5 units and the round trip 10.
constexpr glm::vec3 kEasel{-3.0f, -4.0f, 0.0f};
constexpr glm::vec3 kAisle{-5.0f, -4.0f, 0.0f};
constexpr glm::vec3 kAtTable{-5.0f, -1.0f, 0.0f};
// The hand starts with the car and the table with the house. A swap shows as the two names trading
// places, and a walk that was called off leaves both as they are.
constexpr const char* kInHand = "artschool/as_obj_car";
constexpr const char* kOnTable = "artschool/as_obj_house";

// Builds the friend, the table object, the waypoints and the button by hand, and ties them
// together in a ReplaceObjectGameplay. Lay has to run first, since it fills the pointers that the
// other helpers and the tests use. The scene owns those objects.
class ReplaceTest : public ClawRoomTest {
 protected:
  void Lay() {
    Open();
    // The friends dress from the save; the town's start would have made this.
    if (!engine->appContext().TryResolve<characters::SkinsManager>())
      engine->appContext().BindInstance(characters::MakeSkinsManager(engine->persistentScene()));
    engine::Scene& s = engine->activeScene();
    engine::Object& root = s.Create("Friend");
    root.transform().SetPosition(kEasel);
    std::vector<engine::Ref<CharacterBlueprint>> views;
    // The order matters: Hand() reads the first view, which is the Back one. Each side gets a hand
    // of its own with the same picture.
    for (Orientation f : {Orientation::Back, Orientation::Front, Orientation::Left}) {
      engine::Object& side = root.CreateChild("Side " + std::to_string(static_cast<int>(f)));
      engine::Object& hand = side.CreateChild("Hand");
      foundation::Picture(hand, kInHand, "Characters", 5);
      views.emplace_back(side.Add<CharacterBlueprint>(CharacterBlueprint::Settings{.characterOreintation = f, .handTransform = hand}));
    }
    auto& body = root.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 1.0f}, .isTrigger = true});
    // The body starts switched off, so the friend touches nothing while it stands at the easel.
    body.SetEnabled(false);
    friendView = &root.Add<MultiViewCharacterBlueprint>(MultiViewCharacterBlueprint::Settings{.bluePrints = std::move(views)});

    engine::Object& table = s.Create("Table Object");
    table.transform().SetPosition({-5.0f, -0.5f, 0.0f});
    tableObject = &foundation::Picture(table, kOnTable, "Props", 60);

    engine::Object& ways = s.Create("Waypoints");
    // The order in the list is the order of the walk. The first point is given no position here,
    // yet the tests expect the friend to end at kEasel, where it was standing.
    std::vector<engine::Ref<engine::Object>> points{ways.CreateChild("0"), ways.CreateChild("1"), ways.CreateChild("2")};
    points[1]->transform().SetPosition(kAisle);
    points[2]->transform().SetPosition(kAtTable);

    engine::Object& hud = *s.FindByName("HUD");
    engine::RectTransform& controls = engine::MakeRect(hud, "Replace Controls");
    walkButton = &engine::MakeButton(controls.object(), "ui/button_play", {}, "Walk Button");
    walkButton->rect().Place(engine::Anchor::BottomRight, {-120.0f, 120.0f});

    gameplay = &s.Create("Replace Object").Add<ReplaceObjectGameplay>(ReplaceObjectGameplay::Settings{
        .tableObject = *tableObject, .waypoints = points, .button = *walkButton, .uiControls = controls.object()});
    gameplay->onReplace.Add([this] { ++replaced; });
    gameplay->SetCharacter(*friendView);
    // Back is the painting pose, and the walk is expected to end in it again.
    friendView->Turn(Orientation::Back, true);
    // Lets a few ticks pass before the first press, which works out its place from the corners of
    // the button.
    Run(0.1);
  }

  // Presses the button through the input system and not by calling the gameplay, so a walk starts
  // only if the button is really hit. The finger goes down and up before the one tick that handles
  // both.
  void PressWalk() {
    auto c = walkButton->rect().WorldCorners();
    // Half the sum of two opposite corners is the middle of the button: corners at (10, 20) and
    // (50, 40) give (30, 30). The result is converted because Feed takes window coordinates.
    glm::vec2 at = input->screen().ScreenToWindow(glm::vec2(c[0] + c[2]) * 0.5f);
    input->Feed(0, engine::PointerPhase::Down, at);
    input->Feed(0, engine::PointerPhase::Up, at);
    Run(engine::kTickSeconds);
  }

  // Reads the Back view's hand even while another side is showing, so a swap has to reach that
  // hidden hand as well.
  std::string Hand() {
    return friendView->bluePrints()[0]->HandTransform()->Get<engine::SpriteRenderer>()->spriteName();
  }
  glm::vec3 At() { return friendView->transform().position(); }
  void StandTeacherAt(glm::vec3 p) {
    // Without ending her game she would walk on from the place she is given.
    teacher->GameEnd();
    teacher->transform().SetPosition({p.x, p.y, 0.0f});
  }

  MultiViewCharacterBlueprint* friendView = nullptr;
  engine::SpriteRenderer* tableObject = nullptr;
  engine::Button* walkButton = nullptr;
  ReplaceObjectGameplay* gameplay = nullptr;
  // Counts onReplace. A walk with a swap may raise it by one only, and a walk that was called off
  // not at all.
  int replaced = 0;
};

// The run is cut into stages: on the way, at the swap, and back at the easel.
TEST_F(ReplaceTest, TheFriendSwapsItsObjectAtTheTableAndWalksBackToPaint) {
  Lay();
  // Far to the right of the walk, which stays between x -5 and -3.
  StandTeacherAt({6.0f, kFloorLine, 0.0f});
  PressWalk();
  EXPECT_TRUE(gameplay->moving());
  Run(0.5);
  glm::vec3 halfway = At();
  // The friend is already under way here, as the later check on halfway shows. Had this press
  // restarted the walk or called it off, the friend would not be at the aisle's x 0.6 seconds
  // later.
  PressWalk();
  Run(0.6);
  EXPECT_NEAR(At().x, kAisle.x, 1e-3) << "a press during the walk changes nothing";
  EXPECT_LT(halfway.x, kEasel.x);
  EXPECT_EQ(friendView->CharacterOrientation(), Orientation::Front);

  // Some 3.1 seconds in, the swap is done but the friend is not yet home, so completed() says that
  // the objects were exchanged, not that the walk is over.
  Run(2.0);
  EXPECT_EQ(replaced, 1);
  EXPECT_TRUE(gameplay->completed());
  EXPECT_EQ(tableObject->spriteName(), kInHand);
  EXPECT_EQ(Hand(), kOnTable);
  EXPECT_FALSE(engine->activeScene().FindByName("Replace Controls")->activeSelf());

  Run(4.2);
  EXPECT_FALSE(gameplay->moving());
  EXPECT_NEAR(glm::distance(At(), kEasel), 0.0f, 1e-3);
  EXPECT_EQ(friendView->CharacterOrientation(), Orientation::Back);
  EXPECT_FALSE(friendView->ActiveCharacterBlueprint()->HandTransform()->activeSelf()) << "painting, hands free";
  // Checked again at the end, so the walk home must not swap a second time.
  EXPECT_EQ(replaced, 1);
}

TEST_F(ReplaceTest, BumpingIntoTheTeacherSendsTheFriendBackWithItsObjectAndALaterWalkStillSwaps) {
  Lay();
  // She stands 0.4 above the aisle point. The friend's box is 1 unit high and reaches from -4.5 to
  // -3.5 there, so the two meet around the corner, before the table.
  StandTeacherAt({kAisle.x, -3.6f, 0.0f});
  PressWalk();
  Run(1.6);
  EXPECT_TRUE(teacher->disableMove()) << "caught on the way to the table";
  // Time enough to walk home from the aisle. Nothing was exchanged, so both pictures and the
  // counter must be as at the start.
  Run(4.5);
  EXPECT_FALSE(gameplay->moving());
  EXPECT_NEAR(glm::distance(At(), kEasel), 0.0f, 1e-3);
  EXPECT_FALSE(gameplay->completed());
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(Hand(), kInHand);
  EXPECT_EQ(tableObject->spriteName(), kOnTable);

  // The same gameplay is used again without laying the scene anew, which shows that a walk called
  // off leaves it ready for another.
  StandTeacherAt({6.0f, kFloorLine, 0.0f});
  PressWalk();
  // Covers the whole round trip, which takes a little over 7 seconds in the test above.
  Run(7.5);
  EXPECT_TRUE(gameplay->completed());
  EXPECT_EQ(tableObject->spriteName(), kInHand);
  EXPECT_NEAR(glm::distance(At(), kEasel), 0.0f, 1e-3);
}

// First checks that exactly the chosen side is active and that animator() follows it, then that
// OnTriggerEntered fires for the teacher and not for other colliders.
TEST_F(ReplaceTest, TheFourSidedFriendShowsOneSideAndTellsWhenItTouchesTheTeacher) {
  Open();
  engine::Scene& s = engine->activeScene();
  engine::Object& root = s.Create("Four Sides");
  root.transform().SetPosition({-8.0f, 3.0f, 0.0f});
  MultiAnimatorHandler::Settings settings;
  engine::Object* sides[4];
  // In the order of the View values, since the checks below compare the index of a side with the
  // number of the view.
  const char* names[] = {"Back", "Front", "Left", "Right"};
  for (int i = 0; i < 4; ++i) {
    sides[i] = &root.CreateChild(names[i]);
    sides[i]->Add<engine::Rig>(engine::Rig::Settings{.rig = "claw"});
    sides[i]->Add<engine::Animator>(engine::Animator::Settings{.controller = "claw"});
  }
  settings.backView = *sides[0];
  settings.frontView = *sides[1];
  settings.leftView = *sides[2];
  settings.rightView = *sides[3];
  root.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 1.0f}, .isTrigger = true});
  auto& handler = root.Add<MultiAnimatorHandler>(std::move(settings));
  int touches = 0;
  handler.OnTriggerEntered.Add([&] { ++touches; });

  using View = MultiAnimatorHandler::View;
  for (View v : {View::Back, View::Front, View::Left, View::Right}) {
    handler.currentView(v);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sides[i]->activeSelf(), i == static_cast<int>(v));
    EXPECT_EQ(handler.animator(), sides[static_cast<int>(v)]->Get<engine::Animator>());
  }
  // A value outside the four views matches no side, so all of them are hidden and none is left
  // over from the last view.
  handler.currentView(static_cast<View>(7));
  for (engine::Object* side : sides) EXPECT_FALSE(side->activeSelf());

  engine::Object& easel = s.Create("Easel");
  easel.transform().SetPosition({-8.0f, 0.0f, 0.0f});
  easel.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 1.0f}, .isTrigger = true});
  // The friend first spends some ticks 3 units away, so moving it onto the easel is a real entry
  // into a trigger. Both boxes are 1 unit high and are clear of each other at that distance.
  Run(0.1);
  root.transform().SetPosition({-8.0f, 0.0f, 0.0f});
  Run(0.1);
  EXPECT_EQ(touches, 0) << "only the teacher counts";
  StandTeacherAt({0.0f, kFloorLine, 0.0f});
  // One unit above her position the friend's box covers 0.5 to 1.5 units over the floor line,
  // which is where it meets her collider.
  root.transform().SetPosition({0.0f, kFloorLine + 1.0f, 0.0f});
  Run(0.1);
  EXPECT_EQ(touches, 1);
}

}  // namespace
}  // namespace artschool::testing
