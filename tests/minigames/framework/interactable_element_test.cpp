// Dragging a thing onto its place: following the finger in both kinds of space, the target test of
// each kind of element, the glide, and a held element that may not move.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/image.h"
#include "interaction_fixture.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace minigames {
namespace {

using Type = InteractableElement::InteractableType;
using Place = InteractableElement::PositionType;

/// Counts the hooks a game would fill in.
class CountingElement : public InteractableElement {
 public:
  using InteractableElement::InteractableElement;
  // Counts movements delivered to the element, including those that come while it is forbidden to
  // move.
  int drags = 0;
  // Rises with every movement over the target, unlike Heard's enters, which rises once a visit.
  int targetEnters = 0;
  int glideStarts = 0;

 private:
  void HandleDrag() override { ++drags; }
  void HandleTargetEnter() override { ++targetEnters; }
  void HandleStartMoveToTarget() override { ++glideStarts; }
};

// How often each public event was raised. Tests that go through several rounds assign an empty
// value to start again from zero.
struct Heard {
  int drops = 0, landed = 0, began = 0, ended = 0, enters = 0, exits = 0;
};

// The fixture sets a target picture on the canvas and builds elements either on the canvas or in
// the world. Wire connects each one to the canvas and input and counts its events in heard; Where
// gives its place in screen points, so the same checks serve both kinds.
class InteractableElementTest : public testing::InteractionTest {
 protected:
  static constexpr glm::vec2 kStart{500.0f, 300.0f};
  static constexpr glm::vec2 kTargetAt{1400.0f, 700.0f};
  static constexpr glm::vec2 kAway{900.0f, 800.0f};

  void SetUp() override {
    InteractionTest::SetUp();
    targetPicture = &engine::MakeImage(canvas->object(), "ui/button_play", "Target");
    // Around kTargetAt this covers x 1300 to 1500 and y 600 to 800. Drops 20 or 30 pixels off the
    // centre are still over it, while kStart and kAway lie well outside.
    targetPicture->rect().SetSizeDelta({200.0f, 200.0f});
    targetPicture->rect().CentreOn(engine::Anchor::BottomLeft, kTargetAt);
  }

  /// An element on the interface, started at kStart, its target the picture.
  CountingElement& CanvasElement(InteractableElement::Settings s) {
    engine::Image& picture = engine::MakeImage(canvas->object(), "ui/button_play", "Sticker");
    picture.rect().SetSizeDelta({120.0f, 120.0f});
    picture.rect().CentreOn(engine::Anchor::BottomLeft, kStart);
    s.target = targetPicture->object();
    return Wire(picture.object().Add<CountingElement>(std::move(s)), Place::Canvas);
  }

  /// An element in the world under the main camera, at the world point of kStart.
  CountingElement& WorldElement(InteractableElement::Settings s) {
    engine::Object& o = scene().Create("Sponge");
    o.transform().SetPosition(WorldAt(kStart));
    // At 100 pixels to the unit this is 120 pixels, the size of the canvas element.
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.2f, 1.2f}});
    // A layer other than the two the element is expected to use, so both changes show: "UI" while
    // it is held and "Default" once it is let go.
    o.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Props"});
    s.target = targetPicture->object();
    return Wire(o.Add<CountingElement>(std::move(s)), Place::World);
  }

  CountingElement& Wire(CountingElement& e, Place place) {
    // Init tells the element which space it lives in. A tick follows at the end, so the element is
    // set up before a test presses on it.
    e.Init(*canvas, *input, place);
    e.Drop.Add([this] { ++heard.drops; });
    e.ItemDroppedToTarget.Add([this] { ++heard.landed; });
    e.BeginDrag.Add([this] { ++heard.began; });
    e.EndDrag.Add([this] { ++heard.ended; });
    e.OnTriggerEnter.Add([this] { ++heard.enters; });
    e.OnTriggerExit.Add([this] { ++heard.exits; });
    Run(engine::kTickSeconds);
    return e;
  }

  glm::vec2 Where(const InteractableElement& e) {
    glm::vec3 p = e.transform().position();
    // A canvas position already is a screen point; a world position has to go through the camera.
    return e.positionType() == Place::Canvas ? glm::vec2(p) : OnScreen(p);
  }

  engine::Image* targetPicture = nullptr;
  Heard heard;
};

// The same drag is made on the canvas and in the world. The element must end under the finger both
// times, and go back to its start on release because no glide is set.
TEST_F(InteractableElementTest, AnElementFollowsTheFingerInItsOwnSpace) {
  for (Place place : {Place::Canvas, Place::World}) {
    SCOPED_TRACE(place == Place::Canvas ? "canvas" : "world");
    CountingElement& e = place == Place::Canvas ? CanvasElement({}) : WorldElement({});
    Press(kStart);
    MoveTo(kStart + glm::vec2(40.0f, 0.0f));
    MoveTo(kAway);
    EXPECT_NEAR(Where(e).x, kAway.x, 0.5f);
    EXPECT_NEAR(Where(e).y, kAway.y, 0.5f);
    // Null for the canvas element, which has no sorting group; the checks below allow for that.
    auto* group = e.object().Get<engine::SortingGroup>();
    if (place == Place::World) {
      EXPECT_FLOAT_EQ(e.transform().position().z, 0.0f) << "keeps its depth";
      EXPECT_EQ(engine::SortingLayerName(group->sortingLayer()), "UI") << "held above the rest";
    }
    Release();
    EXPECT_NEAR(Where(e).x, kStart.x, 0.5f) << "let go away from its place, it is back at once";
    if (group) {
      EXPECT_EQ(engine::SortingLayerName(group->sortingLayer()), "Default") << "and back down";
    }
    e.object().Destroy();
    Run(engine::kTickSeconds);
  }
}

TEST_F(InteractableElementTest, EachKindTestsItsTargetAtItsOwnMoment) {
  // The three numbers are the expected counts of the enter, exit and end events for the whole
  // path, release included.
  struct Case {
    Type type;
    int enters, exits, ended;
    const char* what;
  };
  // Over the target, still over it, away, over it again, let go.
  const Case cases[] = {
      {Type::Drag, 2, 1, 0, "a drag element snaps on while over its target, once a visit, and hears it leave"},
      {Type::Drop, 0, 0, 1, "a drop element without a glide never looks: it simply goes home"},
      {Type::None, 0, 0, 0, "none neither looks nor reports an end"},
      {Type::CustomDrop, 0, 0, 0, "a custom drop leaves the end to the game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heard = {};
    CountingElement& e = CanvasElement({.interactableType = c.type});
    Press(kStart);
    MoveTo(kStart + glm::vec2(40.0f, 0.0f));
    MoveTo(kTargetAt);
    if (c.type == Type::Drag) {
      EXPECT_NEAR(Where(e).x, kTargetAt.x, 0.5f) << "on its place at once";
      EXPECT_TRUE(e.inTrigger());
    }
    // Still inside the picture, so the drag element hears its hook again but no second enter
    // event.
    MoveTo(kTargetAt + glm::vec2(20.0f, 10.0f));
    MoveTo(kAway);
    // The second visit. For the drag element the path makes two enters, one exit and three hook
    // calls: arriving, moving within the target and arriving again.
    MoveTo(kTargetAt);
    Release();
    EXPECT_EQ(heard.began, 1);
    EXPECT_EQ(heard.enters, c.enters);
    EXPECT_EQ(heard.exits, c.exits);
    EXPECT_EQ(heard.ended, c.ended);
    EXPECT_EQ(heard.drops, 1) << "every release is a drop";
    EXPECT_EQ(e.targetEnters, c.type == Type::Drag ? 3 : 0) << "the hook hears every movement over the target";
    // This holds for every kind, even though the finger is lifted right over the target.
    EXPECT_NEAR(Where(e).x, kStart.x, 0.5f) << "without a glide the end of the drag puts it home";
    e.object().Destroy();
    Run(engine::kTickSeconds);
  }
}

// Released at kAway, the element travels to its target by itself. The end of the drag is reported
// at once, the landing only when the glide is over.
TEST_F(InteractableElementTest, AGlidingElementLandsOnItsTargetHalfASecondAfterRelease) {
  CountingElement& e = CanvasElement({.smoothMoveToTarget = true});
  Press(kStart);
  MoveTo(kStart + glm::vec2(40.0f, 0.0f));
  MoveTo(kAway);
  Release();
  EXPECT_TRUE(e.gliding());
  EXPECT_EQ(e.glideStarts, 1);
  EXPECT_EQ(heard.ended, 1);
  Run(0.25);
  glm::vec2 halfway = (kAway + kTargetAt) * 0.5f;
  // Half way between (900, 800) and (1400, 700) is (1150, 750). The glide covers 500 pixels across
  // in half a second, so 40 pixels allow for 0.04 seconds of difference from ticks.
  EXPECT_NEAR(Where(e).x, halfway.x, 40.0f) << "linear, half way at half time";
  EXPECT_EQ(heard.landed, 0);
  Run(0.3);
  EXPECT_FALSE(e.gliding());
  EXPECT_EQ(heard.landed, 1);
  EXPECT_NEAR(Where(e).x, kTargetAt.x, 0.5f);
  EXPECT_NEAR(Where(e).y, kTargetAt.y, 0.5f);

  // Even a tap sets it gliding to its place; a press during the glide stays quiet.
  heard = {};
  // The element lies on its target after landing, so it is put back by hand to give the tap
  // something to start from.
  e.transform().SetPosition({kStart, 0.0f});
  TapAt(kStart);
  EXPECT_TRUE(e.gliding());
  Run(0.6);
  EXPECT_EQ(heard.landed, 1);
}

TEST_F(InteractableElementTest, ADropElementLetGoOverItsTargetWhileGlidingLandsAtOnce) {
  CountingElement& e = CanvasElement({.smoothMoveToTarget = true});
  Press(kStart);
  MoveTo(kStart + glm::vec2(40.0f, 0.0f));
  // Thirty pixels off the centre is over the target but not on its place, so the snap from x 1430
  // to 1400 can be seen.
  MoveTo(kTargetAt + glm::vec2(30.0f, 0.0f));
  Release();
  EXPECT_FALSE(e.gliding()) << "the glide is called off";
  EXPECT_EQ(heard.enters, 1);
  EXPECT_EQ(heard.landed, 1);
  EXPECT_NEAR(Where(e).x, kTargetAt.x, 0.5f);
  // Longer than a whole glide, so one still running would have landed by now and raised the count
  // to 2.
  Run(0.6);
  EXPECT_EQ(heard.landed, 1) << "no second landing from a forgotten glide";
}

TEST_F(InteractableElementTest, AnElementThatMayNotMoveStaysAndOnlyWritesWhy) {
  std::vector<std::string> lines;
  int sink = engine::log::AddSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  CountingElement& e = CanvasElement({.smoothMoveToTarget = true});
  // The glide is switched on as well, to show that forbidding movement stops both the following
  // and the glide on release.
  e.SetActiveMove(false);
  Press(kStart);
  MoveTo(kStart + glm::vec2(40.0f, 0.0f));
  MoveTo(kTargetAt);
  // One for the short first step and one for the jump to the target; the press is not a movement.
  EXPECT_EQ(e.drags, 2) << "the hook still hears each movement";
  Release();
  engine::log::RemoveSink(sink);
  EXPECT_NEAR(Where(e).x, kStart.x, 0.5f);
  EXPECT_FALSE(e.gliding());
  EXPECT_EQ(heard.ended, 0);
  EXPECT_EQ(heard.landed, 0);
  // The text must match the logged line exactly, down to the backtick.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "can`t move"), lines.end());
}

TEST_F(InteractableElementTest, AHeldElementHearsOneMovementATickHoweverManyTheFingerMakes) {
  CountingElement& e = WorldElement({});
  Press(kStart);
  for (int tick = 1; tick <= 4; ++tick) {
    // Five samples a tick, at 21 to 25 pixels in the first and 41 to 45 in the second, so all are
    // different places. Twenty samples in four ticks make four movements.
    for (int sample = 1; sample <= 5; ++sample) FeedMove(kStart + glm::vec2(20.0f * tick + sample, 0.0f));
    Run(engine::kTickSeconds);
  }
  // A tick without new samples, which must not add a movement.
  Run(engine::kTickSeconds);
  EXPECT_EQ(e.drags, 4);
  Release();
}

TEST_F(InteractableElementTest, ADragElementFindsAWorldTargetThroughTheGamesRaycaster) {
  engine::Object& wheel = scene().Create("Wheel");
  wheel.transform().SetPosition(WorldAt(kTargetAt));
  CountingElement& e = CanvasElement({.interactableType = Type::Drag});
  // Takes the place of the picture given in the settings, which lies at the same point.
  e.SetTarget(&wheel);
  // The wheel has no collider, so it is this function that reports it, when the asked point is
  // within 100 pixels. Anywhere else the list is empty and there is no target.
  e.SetWorldRaycaster([&](glm::vec2 at) {
    std::vector<engine::Ref<engine::Object>> hits;
    if (glm::distance(at, kTargetAt) < 100.0f) hits.emplace_back(wheel);
    return hits;
  });
  Press(kStart);
  MoveTo(kStart + glm::vec2(40.0f, 0.0f));
  MoveTo(kTargetAt + glm::vec2(10.0f, 0.0f));
  EXPECT_EQ(heard.enters, 1);
  // A drag element lands on arriving over its target, so this is already counted before the
  // release.
  EXPECT_EQ(heard.landed, 1);
  Release();
}

}  // namespace
}  // namespace minigames
