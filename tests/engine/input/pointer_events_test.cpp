/*
 * Feeds presses, moves, releases and cancels at logical screen points, and checks the exact
 * journal that the handlers write in response. Samples wait until the next engine.Tick(), so
 * whatever is fed between two ticks is handled together, and where a tick falls decides what a
 * case proves. Take() returns the journal and empties it, so an expectation covers just the events
 * since the one before. The order within a journal is part of what is checked, not only its
 * content.
 */
#include "input_fixture.h"

namespace engine {
namespace {

using testing::InputTest;
using testing::Journal;
using testing::Clicker;
using testing::Recorder;

class PointerEventsTest : public InputTest {};

// Only Icon has a hitbox, and only its ancestors have handlers. Enter and Exit go to both
// ancestors, the nearer first, while Down, Up and Click stop at Button. The release is 10 pixels
// off the press but still on Icon, whose half width is 100, so it clicks.
TEST_F(PointerEventsTest, APressRisesToTheNearestHandlerInOrder) {
  Build([&](Scene& s) {
    Object& panel = s.Create("Panel");
    panel.Add<Recorder>(journal);
    Object& button = s.Create("Button", &panel);
    button.Add<Recorder>(journal);
    Object& icon = Box(s, "Icon", {500, 500}, {200, 200}, &button);  // a picture with no handler
    (void)icon;
  });
  Down({500, 500});
  engine.Tick();
  EXPECT_EQ(Take(), (Journal{"Button:Enter", "Panel:Enter", "Button:Down"}));
  Up({510, 500});
  engine.Tick();
  EXPECT_EQ(Take(), (Journal{"Button:Up", "Button:Click", "Button:Exit", "Panel:Exit"}));
}

// The cases share one scene, so each must leave the pointer up and the journal empty for the next.
// B spans x 800 to 1000 and has its own handlers, yet hears nothing at (900, 500), because the Up
// belongs to the button that took the press.
TEST_F(PointerEventsTest, AClickNeedsTheSameHandlerAndAnInteractableOneAtRelease) {
  struct Case {
    const char* what;
    glm::vec2 release;
    bool interactableAtRelease;
    Journal expected;
  };
  const Case cases[] = {
      {"released on it", {500, 500}, true, {"A:Down", "A:Up", "A:Click"}},
      {"greyed out while held", {500, 500}, false, {"A:Down", "A:Up"}},
      {"released on another button", {900, 500}, true, {"A:Down", "A:Up"}},
      {"released on nothing", {1500, 900}, true, {"A:Down", "A:Up"}},
  };
  Clicker* a = nullptr;
  Build([&](Scene& s) {
    a = &Box(s, "A", {500, 500}).Add<Clicker>(journal);
    Box(s, "B", {900, 500}).Add<Clicker>(journal);
  });
  for (const Case& c : cases) {
    // The greyed-out case leaves this false, and the following press has to begin on an
    // interactable button.
    a->interactable = true;
    Down({500, 500});
    engine.Tick();
    // Set between the two ticks, so the press sees an interactable button and only the release
    // sees the value of the case.
    a->interactable = c.interactableAtRelease;
    Up(c.release);
    engine.Tick();
    EXPECT_EQ(Take(), c.expected) << c.what;
  }
}

TEST_F(PointerEventsTest, DragsComeOnlyOnMovementAtMostOnceATickAndEndAfterTheRelease) {
  Recorder* item = nullptr;
  Build([&](Scene& s) {
    item = &Box(s, "Item", {500, 500}).Add<Recorder>(journal);
    Box(s, "Bin", {1200, 500}).Add<Recorder>(journal);
  });
  Down({500, 500});
  engine.Tick();
  Take();

  Move({505, 505});  // within the threshold: no drag yet
  engine.Tick();
  EXPECT_EQ(Take(), Journal{});

  // Three moves before one tick give one Drag. Its delta is the sum, 540 - 500 = 40, counted from
  // the press because no earlier Drag reported any of it.
  Move({520, 500});
  Move({530, 500});
  Move({540, 500});
  engine.Tick();
  EXPECT_EQ(Take(), (Journal{"Item:BeginDrag", "Item:Drag"}));
  EXPECT_EQ(item->dragDeltas.back(), glm::vec2(40, 0));

  engine.Tick();  // held still
  engine.Tick();
  EXPECT_EQ(Take(), Journal{});

  // The delta runs from the last Drag: 1200 - 540 = 660. Hovering is updated before the drag is
  // delivered.
  Move({1200, 500});
  engine.Tick();
  EXPECT_EQ(Take(), (Journal{"Item:Exit", "Bin:Enter", "Item:Drag"}));
  EXPECT_EQ(item->dragDeltas.back(), glm::vec2(660, 0));

  // Item, at x 400 to 600, is no longer under the pointer, so it gets Up and no Click. Bin takes
  // the drop before Item hears that the drag is over.
  input->Feed(0, PointerPhase::Up);  // where it last was, as the driver's `up`
  engine.Tick();
  EXPECT_EQ(Take(), (Journal{"Item:Up", "Bin:Drop", "Item:EndDrag", "Bin:Exit"}));
}

// The box spans x 100 to 900, so the release at 600 is still on it. One object takes both the
// press and the drag, so the click survives the drag, and it also receives its own Drop.
TEST_F(PointerEventsTest, AMoveAndAReleaseInOneTickDragOnceBeforeTheRelease) {
  Build([&](Scene& s) { Box(s, "Item", {500, 500}, {800, 800}).Add<Recorder>(journal); });
  Down({500, 500});
  engine.Tick();
  Take();
  Move({600, 500});
  Up({600, 500});
  engine.Tick();
  EXPECT_EQ(Take(), (Journal{"Item:BeginDrag", "Item:Drag", "Item:Up", "Item:Click", "Item:Drop", "Item:EndDrag",
                             "Item:Exit"}));
}

// A scroll view behind its buttons: the view takes the drag, the button is let go and not clicked.
class DragOnly : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  // Keeps the address of the journal, which must outlive this component.
  explicit DragOnly(Journal& j) : journal(&j) {}

 private:
  void OnBeginDrag(PointerEventData&) override { journal->push_back("View:BeginDrag"); }
  void OnDrag(PointerEventData&) override { journal->push_back("View:Drag"); }
  void OnEndDrag(PointerEventData&) override { journal->push_back("View:EndDrag"); }
  Journal* journal;
};

TEST_F(PointerEventsTest, ADragTakenByAParentLetsThePressedChildGoWithoutAClick) {
  Build([&](Scene& s) {
    Object& view = Box(s, "View", {960, 540}, {1000, 800});
    view.Add<DragOnly>(journal);
    // Drawn after its view, so on top of it.
    Box(s, "Button", {960, 540}, {200, 200}, &view, HitKind::Interface, PointerHit::InterfaceRank(0, 0, 1))
        .Add<Clicker>(journal);
  });
  // Both samples fall in one tick, and the press is still delivered before the drag starts. The
  // move of 60 stays on the button, which reaches y 640, so it is the parent's drag that ends the
  // press and not the finger leaving.
  Down({960, 540});
  Move({960, 600});
  engine.Tick();
  EXPECT_EQ(Take(), (Journal{"Button:Down", "View:BeginDrag", "Button:Up", "View:Drag"}));
  // The button already had its Up when the view took the drag, so a release over it brings neither
  // a second Up nor a click.
  Move({960, 540});  // back over the button
  Up({960, 540});
  engine.Tick();
  EXPECT_EQ(Take(), (Journal{"View:Drag", "View:EndDrag"}));
}

// The release point is still on Item, which handles clicks and drops, so their absence comes from
// the way the press ended. Polled state still reports the button as going up.
TEST_F(PointerEventsTest, ACancelOrALostFocusReleasesADragWithoutClickOrDrop) {
  for (bool focus : {false, true}) {
    SCOPED_TRACE(focus ? "lost focus" : "cancelled touch");
    Build([&](Scene& s) {
      Box(s, "Item", {500, 500}, {800, 800}).Add<Recorder>(journal);
    });
    Down({500, 500});
    Move({600, 500});
    engine.Tick();
    Take();
    if (focus) {
      input->LoseFocus();
    } else {
      Cancel();
    }
    engine.Tick();
    EXPECT_EQ(Take(), (Journal{"Item:Up", "Item:EndDrag", "Item:Exit"}));
    EXPECT_FALSE(Input::MouseButton());
    EXPECT_TRUE(Input::MouseButtonUp());
  }
}

// Just the Recorder on Child is disabled. Its hitbox still takes the hit, and the events pass on
// to the parent's handler.
TEST_F(PointerEventsTest, DisabledHandlersGetNothing) {
  Recorder* own = nullptr;
  Build([&](Scene& s) {
    Object& parent = s.Create("Parent");
    parent.Add<Recorder>(journal);
    Object& child = Box(s, "Child", {500, 500}, {200, 200}, &parent, HitKind::Collider2D);
    own = &child.Add<Recorder>(journal);
    own->SetEnabled(false);
  });
  Tap({500, 500});
  EXPECT_EQ(Take(), (Journal{"Parent:Enter", "Parent:Down", "Parent:Up", "Parent:Click", "Parent:Exit"}));
}

}  // namespace
}  // namespace engine
