// Keys between the toolkit's controls, and the slider by pointer.
#include "ui_fixture.h"

#include "engine/ui/slider.h"

namespace engine::testing {
namespace {

class ControlsTest : public UiTest {
 protected:
  // Each button writes its own name to the journal when pressed, so a test can compare which
  // buttons were pressed and in what order.
  Button& Named(Object& parent, const std::string& name, glm::vec2 offset) {
    Button& b = MakeButton(parent, "ui/button_ok", [this, name] { journal.push_back(name); }, name);
    b.rect().Place(Anchor::Centre, offset);
    return b;
  }
  // Press and release are both fed before the single tick, so no key is still held when the next
  // call begins.
  void Key(KeyCode k) {
    input->FeedKey(k, true);
    input->FeedKey(k, false);
    engine->Tick();
  }
};

TEST_F(ControlsTest, ArrowKeysMoveBetweenButtonsAndEnterPressesTheSelectedOne) {
  Canvas& hud = Hud();
  Button& left = Named(hud.object(), "Left", {-300, 0});
  Button& middle = Named(hud.object(), "Middle", {0, 0});
  Object& shelf = MakeRect(hud.object(), "Shelf").object();
  auto& dead = shelf.Add<CanvasGroup>(CanvasGroup::Settings{.interactable = false});
  Named(shelf, "Right", {300, 0});
  // Left has no neighbour set, so the first Right key must find Middle by position. Middle names
  // its neighbour outright, and the dead group must still be able to refuse that choice.
  middle.neighbours.right = *shelf.FindDeep("Right")->Get<Button>();
  engine->Tick();

  left.Select();
  Key(KeyCode::Right);
  EXPECT_EQ(Input::SelectedObject(), &middle.object()) << "the nearest that way on screen";
  Key(KeyCode::Right);
  EXPECT_EQ(Input::SelectedObject(), &middle.object()) << "refused: its group is not interactable";
  Key(KeyCode::Enter);
  EXPECT_EQ(journal, Journal{"Middle"});

  dead.SetInteractable(true);
  Key(KeyCode::Right);
  Key(KeyCode::Enter);
  EXPECT_EQ(journal, (Journal{"Middle", "Right"}));
}

TEST_F(ControlsTest, ASliderJumpsToAPressAndFollowsADrag) {
  Canvas& hud = Hud();
  Image& bar = MakePanel(hud.object(), "ui/loading_bar_frame", {400, 71}, "Volume");
  RectTransform& fill = MakeRect(bar.object(), "Fill");
  // A value of 2 in the range 0 to 10 fills a fifth of the 400 wide bar, which gives the 80
  // expected below.
  auto& slider = bar.object().Add<Slider>(Slider::Settings{.min = 0, .max = 10, .value = 2, .wholeNumbers = true, .fill = fill});
  std::vector<float> heard;
  slider.OnValueChanged.Add([&](float v) { heard.push_back(v); });
  engine->Tick();
  EXPECT_NEAR(fill.size().x, 80, 1e-3f) << "the fill follows the value from the start";

  // The bar spans x 760 to 1160, so 1060 is 300 / 400 of the way: 7.5, which whole numbers round
  // to 8.
  Tap({960 + 100, 540});  // three quarters along
  EXPECT_EQ(slider.value(), 8.0f);
  Drag({960 + 100, 540}, {960 + 400, 540}, 5);  // past the end
  EXPECT_EQ(slider.value(), 10.0f);
  // Only changes are reported. The drag starts where the tap was, which gives 8 again, and points
  // beyond 1160 stay at 10, yet each value is heard once.
  EXPECT_EQ(heard, (std::vector<float>{8, 9, 10}));
  EXPECT_NEAR(fill.size().x, 400, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
