// The care tools and the spots they are brought to: a tool let go elsewhere slides home, one
// brought to a spot completes it in the spot's way, a rubbing tool counts its strokes, a tapped one
// answers its taps.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "interaction_fixture.h"
#include "minigames/framework/interaction/action_item_base.h"
#include "minigames/framework/interaction/action_point_base.h"

namespace minigames {
namespace {

using Condition = ActionItemBase::ActionCondition;
using Mode = ActionPointBase::OnTriggerMode;

// The fixture puts one tool and one spot on the screen and writes the events both raise into one
// shared journal, in the order they come. The tests compare that list, so a change in the order of
// events fails them as surely as a missing event.
class ActionItemsTest : public testing::InteractionTest {
 protected:
  // These are logical screen points, at 100 pixels to the world unit. The touch areas are one unit
  // wide, so about 100 pixels, while the places lie hundreds of pixels apart: nothing touches
  // until a test drags it there.
  static constexpr glm::vec2 kItemAt{500.0f, 300.0f};
  static constexpr glm::vec2 kPointAt{1400.0f, 700.0f};
  static constexpr glm::vec2 kAway{900.0f, 900.0f};

  /// A tool of two pictures (one hidden) with a touch area, at kItemAt unless told.
  ActionItemBase& Item(ActionItemBase::Settings s, glm::vec2 at = kItemAt) {
    engine::Object& o = scene().Create("Plaster");
    o.transform().SetPosition(WorldAt(at));
    o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/button_play", .sortingOrder = 3});
    engine::Object& shine = o.CreateChild("Shine");
    shine.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/button_play", .sortingOrder = 5});
    // Hidden from the start, so a test can tell whether a held tool puts back the drawing order of
    // inactive pictures too.
    shine.SetActive(false);
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 1.0f}});
    // Set here whatever the caller passes, so a test names only the settings it is about.
    s.isInteractable = true;
    ActionItemBase& item = o.Add<ActionItemBase>(s);
    item.OnCompleteDrag.Add([this](ActionItemBase&) { journal.push_back("complete drag"); });
    item.OnPointReached.Add([this](ActionPointBase&, ActionItemBase&) { journal.push_back("point reached"); });
    return item;
  }

  // Builds the spot at kPointAt and lets one tick pass before returning, so a tool made just
  // before it has been through a tick as well.
  ActionPointBase& Point(Mode mode) {
    engine::Object& o = scene().Create("Scratch");
    o.transform().SetPosition(WorldAt(kPointAt));
    o.Add<engine::Rigidbody2D>();
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 1.0f}});
    ActionPointBase& point = o.Add<ActionPointBase>(ActionPointBase::Settings{.triggerMode = mode, .isInteractable = true});
    point.OnTrigger.Add([this](ActionPointBase&, ActionItemBase&) { journal.push_back("trigger"); });
    Run(engine::kTickSeconds);
    return point;
  }

  // Presses, takes a short first step of 30 pixels, jumps to the end and lets 0.05 seconds pass
  // there. The finger stays down: the caller looks at the held tool first and then calls Release
  // itself.
  void DragTo(glm::vec2 from, glm::vec2 to) {
    Press(from);
    MoveTo(from + glm::vec2(30.0f, 0.0f));
    MoveTo(to);
    Run(0.05);
  }

  glm::vec2 ScreenOf(const ActionItemBase& item) { return OnScreen(item.transform().position()); }

  std::vector<std::string> journal;
};

TEST_F(ActionItemsTest, AToolLetGoAwayFromAnySpotSlidesHomeAndCanBeTakenAgain) {
  ActionItemBase& item = Item({});
  Run(engine::kTickSeconds);
  int started = 0;
  item.OnStartDrag.Add([&](ActionItemBase&) { ++started; });
  DragTo(kItemAt, kAway);
  EXPECT_NEAR(ScreenOf(item).x, kAway.x, 0.5f);
  // The picture was made with order 3, and holding the tool adds 100 to it.
  EXPECT_EQ(item.MainSprite()->sortingOrder(), 103) << "held above the rest";
  Release();
  EXPECT_FALSE(item.IsInteractable()) << "not while it slides";
  // Release runs a single tick, so the slide is still under way here; the event belongs to the end
  // of the slide, not to the letting go.
  EXPECT_TRUE(journal.empty());
  Run(0.1);
  EXPECT_NEAR(ScreenOf(item).x, kItemAt.x, 0.5f);
  EXPECT_NEAR(ScreenOf(item).y, kItemAt.y, 0.5f);
  EXPECT_EQ(journal, (std::vector<std::string>{"complete drag"}));
  EXPECT_TRUE(item.IsInteractable());
  std::vector<int> orders;
  // The flag takes in inactive children, which is how the hidden picture's 5 comes into the list
  // after the tool's own 3.
  for (auto* sprite : item.object().GetAllInChildren<engine::SpriteRenderer>(true)) orders.push_back(sprite->sortingOrder());
  EXPECT_EQ(orders, (std::vector<int>{3, 5})) << "every picture, the hidden one too, back in its place";
  EXPECT_EQ(started, 1);
  EXPECT_EQ(item.GetTriesCount(), 1);
}

// Each case builds its own tool and spot, drags one onto the other and checks the result while the
// finger is still down. Then it lets go and tries a second tool on the finished spot.
TEST_F(ActionItemsTest, AToolBroughtToASpotCompletesItInTheSpotsWay) {
  struct Case {
    Mode mode;
    const char* what;
  };
  const Case cases[] = {
      {Mode::StickToPoint, "stays on the spot"},
      {Mode::ReturnBack, "goes home"},
      {Mode::Destroy, "shrinks away"},
      {Mode::None, "is left where it is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    std::vector<std::string> lines;
    // The sink writes into a list that lives for one case only, so it has to be removed before the
    // case ends.
    int sink = engine::log::AddSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ActionItemBase& item = Item({});
    ActionPointBase& point = Point(c.mode);
    // Twenty pixels off the centre, so that sticking and being left alone differ: a stuck tool
    // ends at x 1400, an untouched one at 1420.
    DragTo(kItemAt, kPointAt + glm::vec2(20.0f, 0.0f));
    // The finger has not been lifted yet: contact alone completes the spot and takes the tool out
    // of use.
    EXPECT_TRUE(point.IsCompleted());
    EXPECT_FALSE(item.IsInteractable());
    Run(0.15);
    // A dragged tool reports the point before the spot reports its trigger. A rubbing tool does it
    // the other way round.
    EXPECT_EQ(journal, (std::vector<std::string>{"point reached", "trigger"}));
    glm::vec2 at = ScreenOf(item);
    switch (c.mode) {
      case Mode::StickToPoint:
        EXPECT_NEAR(at.x, kPointAt.x, 0.5f);
        break;
      case Mode::ReturnBack:
        EXPECT_NEAR(at.x, kItemAt.x, 0.5f);
        break;
      case Mode::Destroy:
        EXPECT_FLOAT_EQ(item.transform().localScale().x, 0.0f);
        // The tool is switched off and not yet destroyed, so it can still be read here and is
        // destroyed with the others below.
        EXPECT_FALSE(item.object().activeSelf());
        break;
      case Mode::None:
        EXPECT_NEAR(at.x, kPointAt.x + 20.0f, 0.5f);
        // This way leaves nothing to see on the tool, so the line in the log is checked as well.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Triggered"), lines.end());
        break;
    }
    Release();
    Run(0.2);
    engine::log::RemoveSink(sink);
    EXPECT_EQ(journal.size(), 2u) << "letting go of a used tool does nothing";

    // A second tool brought to the finished spot changes nothing.
    ActionItemBase& second = Item({}, kAway);
    DragTo(kAway, kPointAt);
    Release();
    Run(0.2);
    // Two entries from the first tool and one "complete drag" from the second, which finds the
    // spot completed and goes home.
    EXPECT_EQ(journal.size(), 3u) << "only its own slide home";
    EXPECT_TRUE(second.IsInteractable());
    // The next case builds at the same places, so the old tools and the finished spot must be gone
    // before it starts.
    for (engine::Object* o : {&item.object(), &second.object(), &point.object()}) o->Destroy();
    Run(engine::kTickSeconds);
  }
}

TEST_F(ActionItemsTest, ARubbingToolCountsOneStrokeATickAndFinishesAtItsCountUntilReset) {
  ActionItemBase& item = Item({.maxDragPoints = 5.0f, .condition = Condition::ContinuousDragging});
  Run(engine::kTickSeconds);
  Press(kItemAt);
  // Each stroke feeds two samples and then one tick. The offsets alternate, 40 and 45 pixels and
  // then 50 and 55, so the finger is somewhere new in every tick.
  auto stroke = [&](int n) {
    for (int i = 0; i < n; ++i) {
      // Several samples between two ticks are still one movement.
      FeedMove(kItemAt + glm::vec2(40.0f + 10.0f * (i % 2), 5.0f));
      FeedMove(kItemAt + glm::vec2(45.0f + 10.0f * (i % 2), 0.0f));
      Run(engine::kTickSeconds);
    }
  };
  stroke(4);
  // Eight samples over four ticks count as four. One more stroke would reach the limit of five, so
  // the journal is still empty.
  EXPECT_EQ(item.currentDragCount(), 4);
  EXPECT_TRUE(journal.empty());
  stroke(3);
  // Strokes five, six and seven write one entry each, because reaching the count does not stop the
  // tool.
  EXPECT_EQ(journal.size(), 3u) << "the fifth stroke and each after";
  item.ResetDragPoints();
  // Four strokes after the reset stay under five again, so the journal keeps its three entries.
  // Without the reset each of them would add one.
  stroke(4);
  EXPECT_EQ(journal.size(), 3u);
  Release();
  EXPECT_TRUE(item.IsInteractable()) << "a rubbing tool stays in hand";
}

TEST_F(ActionItemsTest, ARubbingToolTouchesASpotEveryVisitWithoutFinishingIt) {
  ActionItemBase& item = Item({.condition = Condition::ContinuousDragging});
  ActionPointBase& point = Point(Mode::StickToPoint);
  Press(kItemAt);
  MoveTo(kItemAt + glm::vec2(30.0f, 0.0f));
  // On the spot, off it and on again: two visits, each giving a "trigger" followed by a "point
  // reached". The spot is of the sticking kind, yet it neither holds the tool nor completes.
  for (glm::vec2 to : {kPointAt, kAway, kPointAt}) {
    MoveTo(to);
    Run(0.05);
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"trigger", "point reached", "trigger", "point reached"}));
  EXPECT_FALSE(point.IsCompleted());
  EXPECT_TRUE(item.IsInteractable());
  Release();
}

// Both kinds get the same two taps; only the tool that takes any number is then dragged as well,
// to show that it stays where it is.
TEST_F(ActionItemsTest, ATappedToolAnswersItsTapsAndIsNotPickedUp) {
  for (bool once : {true, false}) {
    SCOPED_TRACE(once ? "one tap only" : "any number of taps");
    ActionItemBase& item = Item({.oneTimeClick = once, .condition = Condition::Clickable});
    Run(engine::kTickSeconds);
    int taps = 0, started = 0;
    item.OnClick.Add([&](ActionItemBase&) { ++taps; });
    item.OnStartDrag.Add([&](ActionItemBase&) { ++started; });
    TapAt(kItemAt);
    TapAt(kItemAt);
    EXPECT_EQ(taps, once ? 1 : 2);
    if (!once) {
      DragTo(kItemAt, kAway);
      Release();
      EXPECT_NEAR(ScreenOf(item).x, kItemAt.x, 0.5f) << "a drag does not move it";
      EXPECT_EQ(started, 0);
      EXPECT_EQ(item.MainSprite()->sortingOrder(), 3);
      // Tries count presses, not answered taps or pick-ups: two taps and one drag make three.
      EXPECT_EQ(item.GetTriesCount(), 3) << "two taps and the press of the drag";
    }
    // The handlers hold references to this round's counters, and the next tool stands in the same
    // place, so this one goes first.
    item.object().Destroy();
    Run(engine::kTickSeconds);
  }
}

}  // namespace
}  // namespace minigames
