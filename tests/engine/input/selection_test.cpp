#include "input_fixture.h"

namespace engine {
namespace {

using testing::InputTest;
using testing::Journal;
using testing::Recorder;

class SelectionTest : public InputTest {
 protected:
  // A row of three buttons, Left, Middle (greyed out) and Right, and one below Left.
  void BuildRow() {
    Build([&](Scene& s) {
      left = &Button(s, "Left", {300, 600});
      middle = &Button(s, "Middle", {900, 600});
      right = &Button(s, "Right", {1500, 600});
      below = &Button(s, "Below", {300, 200});
      middle->SetInteractable(false);
    });
  }
  Selectable& Button(Scene& s, const std::string& name, glm::vec2 at) {
    Object& o = Box(s, name, at);
    o.transform().SetPosition(at.x, at.y);
    o.Add<Recorder>(journal);
    return o.Add<Selectable>();
  }
  void Key(KeyCode k) {
    input->FeedKey(k, true);
    input->FeedKey(k, false);
    engine.Tick();
  }
  std::string Selected() { return Input::SelectedObject() ? Input::SelectedObject()->name() : "none"; }

  Selectable *left = nullptr, *middle = nullptr, *right = nullptr, *below = nullptr;
};

TEST_F(SelectionTest, ArrowsMoveBetweenInteractableSelectablesAndANonInteractableRefuses) {
  BuildRow();
  Key(KeyCode::Right);  // nothing selected yet: the first usable one
  EXPECT_EQ(Selected(), "Left");
  Key(KeyCode::Right);  // automatic: passes over the greyed-out middle
  EXPECT_EQ(Selected(), "Right");
  Key(KeyCode::Up);  // nothing that way
  EXPECT_EQ(Selected(), "Right");

  left->neighbours.right = middle;  // an explicit neighbour that is greyed out refuses
  left->Select();
  Key(KeyCode::Right);
  EXPECT_EQ(Selected(), "Left");
  Key(KeyCode::Down);
  EXPECT_EQ(Selected(), "Below");
}

TEST_F(SelectionTest, EnterSubmitsOnlyToAnInteractableSelection) {
  BuildRow();
  left->Select();
  Key(KeyCode::Enter);
  middle->Select();
  Key(KeyCode::Enter);
  EXPECT_EQ(Take(), Journal{"Left:Submit"});
}

TEST_F(SelectionTest, APressSelectsBeforeTheClickAndTheLastSelectedStays) {
  BuildRow();
  Tap({1500, 600});
  auto* rec = right->object().Get<Recorder>();
  EXPECT_EQ(rec->selectedAtClick, &right->object());
  EXPECT_EQ(Selected(), "Right");

  Tap({1800, 1000});  // on nothing: the selection is cleared, the last one remembered
  EXPECT_EQ(Selected(), "none");
  EXPECT_EQ(Input::LastSelectedObject(), &right->object());
  Key(KeyCode::Left);  // navigation starts again from the last one
  EXPECT_EQ(Selected(), "Right");
}

}  // namespace
}  // namespace engine
