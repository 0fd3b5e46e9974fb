// Placing interface rectangles by presets, pivots and anchors.
#include "foundation/ui/rect_preset_apply_utils.h"

#include <stdexcept>

#include "../../engine/ui/ui_fixture.h"

namespace foundation {
namespace {

using engine::RectTransform;
using R = RectPresetApplyUtils;

// Checks the placing of rectangles by pivot, anchor and preset, using a child inside a parent of
// known place and size. The tests change the child through the helpers and compare its settings,
// or its points on the screen, with values worked out by hand. Some then run a tick, because the
// next layout must agree with the new place. The parent spans 100 to 900 across and 60 to 460 up.
class RectPresetsTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Canvas& hud = Hud();
    parent = &engine::MakeBox(hud.object(), engine::Color::White(), {800, 400}, "Parent").rect();
    parent->Place(engine::Anchor::BottomLeft, {100, 60});
    child = &engine::MakeBox(parent->object(), engine::Color::White(), {100, 50}, "Child").rect();
    child->CentreOn(engine::Anchor::Centre, {30, -20});
  }

  static glm::vec2 World(const RectTransform& r, glm::vec2 share) { return R::GetPositionOnRect(r, share, true); }

  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

TEST_F(RectPresetsTest, MovingThePivotLeavesTheRectangleWhereItIs) {
  auto corners = child->WorldCorners();
  glm::vec3 before = child->transform().localPosition();
  R::SetPivot(*child, glm::vec2(0, 0));
  // The local position follows the pivot, so going from the middle of a 100 by 50 rectangle to its
  // lower left corner takes off half of each side.
  EXPECT_EQ(child->transform().localPosition() - before, glm::vec3(-50, -25, 0));
  engine->Tick();
  EXPECT_EQ(child->WorldCorners(), corners) << "still there after the next layout";
  R::SetPivot(*child, TextAnchor::UpperRight);
  EXPECT_EQ(child->pivot(), glm::vec2(1, 1));
  EXPECT_EQ(child->WorldCorners(), corners);
}

TEST_F(RectPresetsTest, NewAnchorsKeepTheSize) {
  child->Stretch({10, 20, 30, 40});
  glm::vec2 size = child->rect().size;
  // The insets are taken off in pairs: 800 - 10 - 30 = 760 and 400 - 20 - 40 = 340.
  EXPECT_EQ(size, glm::vec2(760, 340));
  // Once both anchors meet in a point the parent no longer lends any size, so the whole 760 by 340
  // must be carried by the child itself.
  R::AnchorToPoint(*child, {0.25f, 0.75f});
  EXPECT_EQ(child->anchorMin(), child->anchorMax());
  EXPECT_EQ(child->rect().size, size);
  R::AnchorAndPivotToPoint(*child, {0, 0});
  EXPECT_EQ(child->pivot(), glm::vec2(0, 0));
  EXPECT_EQ(child->rect().size, size);
}

TEST_F(RectPresetsTest, EveryPresetPutsThatPointOfTheRectangleOnThatPointOfItsParent) {
  struct Case {
    TextAnchor preset;
    glm::vec2 point;
  };
  for (Case c : {Case{TextAnchor::UpperLeft, {0, 1}}, Case{TextAnchor::UpperCenter, {0.5f, 1}}, Case{TextAnchor::UpperRight, {1, 1}},
                 Case{TextAnchor::MiddleLeft, {0, 0.5f}}, Case{TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                 Case{TextAnchor::MiddleRight, {1, 0.5f}}, Case{TextAnchor::LowerLeft, {0, 0}},
                 Case{TextAnchor::LowerCenter, {0.5f, 0}}, Case{TextAnchor::LowerRight, {1, 0}}}) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    EXPECT_EQ(R::ToViewportCoords(c.preset), c.point);
    // Each case starts from an off-centre pivot and a small offset, so anything left of either
    // would put the child off the mark.
    child->Set({.pivot = {0.2f, 0.9f}, .anchoredPosition = {13, -7}, .sizeDelta = {100, 50}});
    R::ApplyAnchorPreset(*child, c.preset, true, true);
    EXPECT_EQ(child->anchorMin(), c.point);
    EXPECT_EQ(child->pivot(), c.point);
    EXPECT_EQ(child->rect().size, glm::vec2(100, 50));
    glm::vec2 mine = World(*child, c.point), theirs = World(*parent, c.point);
    EXPECT_NEAR(mine.x, theirs.x, 1e-3f);
    EXPECT_NEAR(mine.y, theirs.y, 1e-3f);
    engine->Tick();
    mine = World(*child, c.point);
    EXPECT_NEAR(mine.x, theirs.x, 1e-3f) << "the layout keeps it there";
    EXPECT_NEAR(mine.y, theirs.y, 1e-3f);
  }
}

TEST_F(RectPresetsTest, EdgesCornersAndCentreInItsOwnSpaceAndInTheWorld) {
  child->Set({.pivot = {0.5f, 0.5f}, .sizeDelta = {100, 50}});
  EXPECT_EQ(R::Center(*child, false), glm::vec2(0, 0));
  EXPECT_EQ(R::LowerLeftCorner(*child, false), glm::vec2(-50, -25));
  EXPECT_EQ(R::UpperRightCorner(*child, false), glm::vec2(50, 25));
  EXPECT_EQ(R::LowerRightCorner(*child, false), glm::vec2(50, -25));
  EXPECT_EQ(R::UpperLeftCorner(*child, false), glm::vec2(-50, 25));
  EXPECT_EQ(R::Width(*child), 100.0f);
  EXPECT_EQ(R::Height(*child), 50.0f);
  // The parent's middle is 100 + 400 across and 60 + 200 up the screen.
  EXPECT_EQ(R::Center(*child, true), glm::vec2(500, 260));
  EXPECT_EQ(R::LeftEdgeX(*child, true), 450.0f);
  EXPECT_EQ(R::RightEdgeX(*child, true), 550.0f);
  EXPECT_EQ(R::LowerEdgeY(*child, true), 235.0f);
  EXPECT_EQ(R::UpperEdgeY(*child, true), 285.0f);
  // A quarter of the way across is 450 + 25 = 475, and a share of 1 upwards is the top edge at
  // 285.
  EXPECT_EQ(R::GetPositionOnRect(*child, {0.25f, 1}, true), glm::vec2(475, 285));
}

TEST_F(RectPresetsTest, MisuseIsRaisedToTheCaller) {
  engine::Object& loose = scene().Create("Loose");
  // The tag does have a parent object, but one without a rectangle, and that counts as having
  // none.
  auto& alone = loose.CreateChild("Tag").Add<RectTransform>();
  try {
    R::PositionRelativeToParent(alone, TextAnchor::MiddleCenter);
    ADD_FAILURE() << "placed without a parent rectangle";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Tag needs to have a parent to be positioned relative to it.");
  }
  try {
    // 12 is none of the nine presets, and the message must name the number.
    R::ToViewportCoords(static_cast<TextAnchor>(12));
    ADD_FAILURE() << "an unknown preset";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Didn't account for 12");
  }
  child->object().CreateChild("Plain");
  // The child is placed before the call goes down to its own child, which has no rectangle and
  // raises the error. Nothing is undone, so the child keeps its new anchors.
  EXPECT_THROW(R::ApplyAnchorPresetRecursively(*parent, TextAnchor::LowerLeft, true, false), std::invalid_argument);
  EXPECT_EQ(child->anchorMin(), glm::vec2(0, 0)) << "what came before the plain child was done";
}

}  // namespace
}  // namespace foundation
