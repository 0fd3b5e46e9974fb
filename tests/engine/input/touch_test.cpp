/*
 * Drives the input system by finger number and by key, and compares the journal with the state
 * polled through Input. Feeding only queues a sample; the following engine.Tick() applies it, and
 * polled values then describe that tick. Edges such as a button going down, a key going up or a
 * tap last for one tick, so they have to be read before the next one. With multi-touch off one
 * finger is followed at a time, and with it on each finger has its own press, drag and click.
 */
#include "input_fixture.h"

namespace engine {
namespace {

using testing::InputTest;
using testing::Journal;
using testing::Recorder;

class TouchTest : public InputTest {
 protected:
  void BuildTwoButtons() {
    Build([&](Scene& s) {
      Box(s, "A", {400, 500}).Add<Recorder>(journal);
      Box(s, "B", {1400, 500}).Add<Recorder>(journal);
    });
  }
  // Drops hover entries by their suffix and keeps the rest in order, so {"A:Enter", "A:Down"}
  // becomes {"A:Down"}. Tests that use it do not depend on when hovering changes.
  static Journal Presses(const Journal& j) {
    Journal out;
    for (auto& e : j) {
      if (!e.ends_with("Enter") && !e.ends_with("Exit")) out.push_back(e);
    }
    return out;
  }
};

TEST_F(TouchTest, WithMultiTouchOffASecondFingerDisturbsNothing) {
  BuildTwoButtons();
  Down({400, 500}, 0);
  engine.Tick();
  Down({1400, 500}, 1);  // a resting palm on B
  Move({1400, 600}, 1);
  engine.Tick();
  EXPECT_EQ(Presses(Take()), Journal{"A:Down"});
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(400, 500));

  // Lifting the ignored finger must not release the press that finger 0 still holds.
  Up({1400, 600}, 1);
  engine.Tick();
  EXPECT_TRUE(Input::MouseButton());
  EXPECT_FALSE(Input::MouseButtonUp());
  Up({400, 500}, 0);
  engine.Tick();
  EXPECT_EQ(Presses(Take()), (Journal{"A:Up", "A:Click"}));

  // Once the first finger is up, another one is followed.
  Tap({1400, 500}, 3);
  EXPECT_EQ(Presses(Take()), (Journal{"B:Down", "B:Up", "B:Click"}));
}

TEST_F(TouchTest, WithMultiTouchOnEachFingerPressesOnItsOwnUntilTheSceneEnds) {
  engine.RegisterScene("Other", [](Scene&) {});
  Build([&](Scene& s) {
    Box(s, "A", {400, 500}).Add<Recorder>(journal);
    Box(s, "B", {1400, 500}).Add<Recorder>(journal);
    // Set by the builder, so the setting belongs to this scene. It is still on after Build and is
    // gone once another scene is loaded.
    Input::SetMultiTouch(true);
  });
  ASSERT_TRUE(Input::MultiTouch());

  // Three presses in one tick are delivered in the order they were fed. B hears Down twice because
  // fingers 1 and 2 each press it.
  Down({400, 500}, 0);
  Down({1400, 500}, 1);
  Down({1410, 500}, 2);  // two fingers on one button
  engine.Tick();
  EXPECT_EQ(Presses(Take()), (Journal{"A:Down", "B:Down", "B:Down"}));
  ASSERT_EQ(Input::TouchCount(), 3);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  // Finger 2 goes from y 500 to 700, off B, whose top edge is at 600. The other two have no new
  // sample and count as stationary.
  Move({1410, 700}, 2);
  engine.Tick();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(2).delta, glm::vec2(0, 200));
  EXPECT_EQ(Presses(Take()), (Journal{"B:BeginDrag", "B:Drag"}));  // only the moving finger drags

  // Finger 1 clicks B although finger 2 is still dragging it: one finger's drag does not cancel
  // another's press.
  Up({1400, 500}, 1);
  engine.Tick();
  EXPECT_EQ(Presses(Take()), (Journal{"B:Up", "B:Click"}));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::MouseButton());  // finger 0 is still the mouse
  Up({400, 500}, 0);
  Up({1410, 700}, 2);
  engine.Tick();
  Take();
  // A lifted touch is still listed in the tick that ends it. Fingers 0 and 2 ended just now, while
  // finger 1 ended a tick earlier and has dropped out.
  EXPECT_EQ(Input::TouchCount(), 2);
  engine.Tick();
  EXPECT_EQ(Input::TouchCount(), 0);

  LoadScene("Other");
  engine.Tick();
  EXPECT_FALSE(Input::MultiTouch());
}

TEST_F(TouchTest, PolledButtonStateLastsOneTickAndATapBetweenTicksIsBoth) {
  Build([&](Scene&) {});
  Down({100, 100});
  engine.Tick();
  EXPECT_TRUE(Input::MouseButtonDown());
  EXPECT_TRUE(Input::MouseButton());
  engine.Tick();
  EXPECT_FALSE(Input::MouseButtonDown());
  EXPECT_TRUE(Input::MouseButton());
  Up({100, 100});
  engine.Tick();
  EXPECT_TRUE(Input::MouseButtonUp());
  EXPECT_FALSE(Input::MouseButton());

  // Down and up arrive before the same tick, so both edges are reported while the button itself
  // reads as not held. In window pixels, (300, 200) is (300 / 2, (1080 - 200) / 2) = (150, 440).
  Tap({300, 200});
  EXPECT_TRUE(Input::MouseButtonDown());
  EXPECT_TRUE(Input::MouseButtonUp());
  EXPECT_FALSE(Input::MouseButton());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(300, 200));
  EXPECT_EQ(Input::PointerWindowPosition(), glm::vec2(150, 440));
}

// Whether a press was a tap is decided once, by the distance that starts a drag, with or without
// anything under the finger to take the drag.
TEST_F(TouchTest, ATapIsLetGoWithoutEverGoingFurtherThanTheDragThreshold) {
  Build([&](Scene&) {});
  const glm::vec2 at{600, 400};
  struct Case {
    const char* what;
    std::vector<glm::vec2> path;  // where the finger is, tick by tick, before it lets go there
    bool tap;
  };
  // Steps are offsets from the press point, not from one another. A distance equal to the
  // threshold is still a tap. The last case lets go exactly where it pressed and is no tap, since
  // the furthest distance counts and not the final one.
  const std::vector<Case> cases = {
      {"still", {}, true},
      {"a wobble to the threshold", {{kDragThreshold, 0}}, true},
      {"a wobble on a slant", {{-7, 7}}, true},
      {"just past it sideways", {{kDragThreshold + 1, 0}}, false},
      {"just past it upwards", {{0, -kDragThreshold - 1}}, false},
      {"out and back again", {{40, 0}, {0, 0}}, false},
  };
  for (const Case& c : cases) {
    Down(at);
    engine.Tick();
    EXPECT_FALSE(Input::Tapped()) << c.what;
    // An empty path lets go at the press point itself.
    glm::vec2 last = at;
    for (glm::vec2 step : c.path) {
      last = at + step;
      Move(last);
      engine.Tick();
    }
    Up(last);
    engine.Tick();
    EXPECT_EQ(Input::Tapped(), c.tap) << c.what;
    engine.Tick();
    EXPECT_FALSE(Input::Tapped()) << c.what << ": for one tick only";
  }
  Down(at);
  engine.Tick();
  Cancel();
  engine.Tick();
  EXPECT_TRUE(Input::MouseButtonUp());
  EXPECT_FALSE(Input::Tapped()) << "a cancelled touch is no tap";

  // The press that changed the scene (a game's last tap) lifts in the next one: no tap there.
  engine.RegisterScene("Next", [](Scene&) {});
  // The press is made in the old scene, and the tick after LoadScene brings in the new one before
  // the finger lifts. The release is still polled there, but it is not a tap.
  Down(at);
  engine.Tick();
  engine.LoadScene("Next");
  engine.Tick();
  Up(at);
  engine.Tick();
  EXPECT_TRUE(Input::MouseButtonUp());
  EXPECT_FALSE(Input::Tapped()) << "a press from the scene before is no tap in this one";
  Down(at);
  engine.Tick();
  Up(at);
  engine.Tick();
  EXPECT_TRUE(Input::Tapped()) << "the next press is a tap again";
}

TEST_F(TouchTest, KeysAndTheHorizontalAxis) {
  Build([&](Scene&) {});
  input->FeedKey(KeyCode::Right, true);
  engine.Tick();
  EXPECT_TRUE(Input::KeyDown(KeyCode::Right));
  EXPECT_EQ(Input::HorizontalAxisRaw(), 1.0f);
  // The smoothed axis climbs by its speed times one tick of 1/60 second, while the raw one jumps
  // straight to 1. After a further second it rests at exactly 1.
  EXPECT_NEAR(Input::HorizontalAxis(), Input::kAxisSpeed / 60.0f, 1e-6);
  engine.RunSeconds(1.0);
  EXPECT_EQ(Input::HorizontalAxis(), 1.0f);
  EXPECT_FALSE(Input::KeyDown(KeyCode::Right));

  // Both changes land in one tick, and A pulls the axis to the left. Were the old value of 1 kept,
  // the result would be 1 minus one step instead of minus one step.
  input->FeedKey(KeyCode::Right, false);
  input->FeedKey(KeyCode::A, true);
  engine.Tick();
  EXPECT_TRUE(Input::KeyUp(KeyCode::Right));
  EXPECT_NEAR(Input::HorizontalAxis(), -Input::kAxisSpeed / 60.0f, 1e-6);  // turned: starts again from 0

  // No release of A is ever fed, so losing focus has to let go of the held key.
  input->LoseFocus();
  engine.Tick();
  EXPECT_FALSE(Input::KeyHeld(KeyCode::A));
  EXPECT_EQ(Input::HorizontalAxisRaw(), 0.0f);
}

}  // namespace
}  // namespace engine
