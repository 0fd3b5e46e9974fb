// Toggles and groups: events when set in code, and a group's old choice off before the new one on.
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Checks toggles through the journal, where AddToggle's listener writes the name and the new state
// at each change event. Toggles are changed both by code and by taps, and the checks compare the
// event order, the state and the sprite. In a group the old choice must report off before the new
// one reports on.
class ToggleTest : public UiTest {
 protected:
  Toggle& AddToggle(Object& parent, const std::string& name, glm::vec2 at, ToggleGroup* group, bool on = false) {
    Toggle& t = MakeToggle(parent, "ui/tab_small", "ui/tab_small_off", group, nullptr, name);
    // Set silently and before the listener is added, so a toggle that starts on leaves nothing in
    // the journal.
    if (on) t.SetIsOnWithoutNotify(true);
    t.rect().Place(Anchor::BottomLeft, at);
    t.OnValueChanged.Add([this, name](bool v) { journal.push_back(name + (v ? ":on" : ":off")); });
    return t;
  }
};

TEST_F(ToggleTest, SettingInCodeRaisesTheEventOnlyForARealChange) {
  Canvas& hud = Hud();
  Toggle& sound = AddToggle(hud.object(), "Sound", {100, 100}, nullptr);

  // Five calls, three events: the second call changes nothing and the silent one reports nothing.
  // That silent call did switch the toggle off, so the next SetIsOn(true) is a real change.
  sound.SetIsOn(true);
  sound.SetIsOn(true);
  sound.SetIsOnWithoutNotify(false);
  sound.SetIsOn(true);
  sound.SetIsOn(false);

  EXPECT_EQ(journal, (Journal{"Sound:on", "Sound:on", "Sound:off"}));
  EXPECT_FALSE(sound.isOn());
  EXPECT_EQ(sound.Get<Image>()->spriteName(), "ui/tab_small_off");
}

TEST_F(ToggleTest, AGroupTurnsTheOldChoiceOffBeforeTheNewOneOn) {
  Canvas& hud = Hud();
  auto& group = hud.object().Add<ToggleGroup>();
  Toggle& red = AddToggle(hud.object(), "Red", {100, 100}, &group, true);
  AddToggle(hud.object(), "Green", {300, 100}, &group);
  Toggle& blue = AddToggle(hud.object(), "Blue", {500, 100}, &group);
  engine->Tick();

  blue.SetIsOn(true);  // in code
  EXPECT_EQ(journal, (Journal{"Red:off", "Blue:on"}));
  EXPECT_FALSE(red.isOn());
  EXPECT_EQ(group.active(), &blue);

  journal.clear();
  Tap(CentreOf(red.rect()));  // by a tap
  EXPECT_EQ(journal, (Journal{"Blue:off", "Red:on"}));
  EXPECT_EQ(red.Get<Image>()->spriteName(), "ui/tab_small");
  EXPECT_EQ(blue.Get<Image>()->spriteName(), "ui/tab_small_off");
}

TEST_F(ToggleTest, TappingTheChosenToggleKeepsItUnlessTheGroupAllowsNone) {
  for (bool allowNone : {false, true}) {
    SCOPED_TRACE(allowNone ? "switch-off allowed" : "one always chosen");
    journal.clear();
    Canvas& hud = Hud();
    auto& group = hud.object().Add<ToggleGroup>(ToggleGroup::Settings{.allowSwitchOff = allowNone});
    Toggle& only = AddToggle(hud.object(), "Only", {100, 100}, &group, true);
    engine->Tick();

    Tap(CentreOf(only.rect()));

    EXPECT_EQ(only.isOn(), !allowNone);
    // Where one must stay chosen, the tap may not even cause an off followed by an on: the journal
    // stays empty.
    EXPECT_EQ(journal, allowNone ? Journal{"Only:off"} : Journal{});
    // The next pass puts its toggle at the same spot, so the old canvas has to be gone before that
    // tap.
    hud.object().DestroyImmediate();
  }
}

}  // namespace
}  // namespace engine::testing
