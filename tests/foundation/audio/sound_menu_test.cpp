// Sounds of the interface: a button's own sound, and the older menus' switches, sliders and
// settings panel, all tapped as a child would.
#include "audio_fixture.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/audio/sound_menu.h"
#include "foundation/audio/ui_button_sound.h"

namespace foundation::testing {
namespace {

// Adds the interface to the shared sound fixture, then lets a test tap a component by finding the
// middle of its laid-out rectangle, so that sounds are set off through real input rather than by
// calling handlers.
class InterfaceSoundTest : public GameSoundTest {
 protected:
  void SetUp() override {
    GameSoundTest::SetUp();
    AddInterface();
  }
  static glm::vec2 CentreOf(const engine::RectTransform& rt) {
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (10, 20) and (50,
    // 40) give (30, 30).
    auto c = rt.WorldCorners();
    return glm::vec2(c[0] + c[2]) * 0.5f;
  }
  // The component's object must carry a RectTransform, because the result of Get is dereferenced
  // at once.
  void TapOn(const engine::Component& c) { Tap(CentreOf(*c.object().Get<engine::RectTransform>())); }
};

// Separates the two moments a UIButtonSound can play: the click, which counts once in each case,
// and the tap, which adds a second play only with playAudio set. The last case shows that the
// click sound needs no Button beside it.
TEST_F(InterfaceSoundTest, AButtonsOwnSoundPlaysOnItsClickAndTwiceWhenAlsoAskedOnTheTap) {
  struct Case {
    const char* name;
    bool button;
    bool playAudio;
    int plays;
  };
  const Case cases[] = {
      {"a button", true, false, 1},
      {"a button that also plays on the tap", true, true, 2},
      {"a picture without a button", false, false, 1},
  };
  StartIn("Room", [](engine::Scene&) {});
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Canvas& hud = engine::MakeCanvas(engine->activeScene(), "HUD " + std::to_string(i++));
    engine::Image& picture = engine::MakeImage(hud.object(), "ui/button_ok");
    if (c.button) picture.object().Add<engine::Button>().SetSound("");
    auto& sound = picture.object().Add<UIButtonSound>(UIButtonSound::Settings{.audioClip = "coin", .playAudio = c.playAudio});
    TapOn(sound);
    // Names takes a count here, so two plays are expected as {"coin", "coin"}.
    EXPECT_EQ(Played(), Names(static_cast<size_t>(c.plays), "coin"));
    // The canvas is destroyed and a tick run before the next case, so that an earlier picture is
    // not left to answer a later tap.
    hud.object().Destroy();
    engine->Tick();
  }
}

class SoundMenuTest : public InterfaceSoundTest {
 protected:
  /// A menu scene with the real sound manager and the given pieces on its canvas.
  void StartMenu(std::function<void(engine::Object& canvas)> build) {
    // The builder is captured by copy, so the scene function does not depend on this method's
    // parameter staying alive.
    StartIn("Menu", [build](engine::Scene& scene) {
      // The manager is made before the pieces, so it already exists while they are being built.
      MakeSoundManager(scene);
      build(engine::MakeCanvas(scene, "Menu").object());
    });
    engine->Tick();
  }
  SoundManager& Manager() { return SoundManager::Instance(); }
};

TEST_F(SoundMenuTest, AMusicSwitchStartsAsTheMusicIsAndATapFlipsIt) {
  // The preference has to be stored before the menu starts, because the switch takes its first
  // state from it during the start.
  engine::Prefs::SetInt("music_enable", 0);
  StartMenu([](engine::Object& canvas) { MakeMusicToggle(canvas); });
  auto& toggle = *engine::FindObjectOfType<engine::Toggle>();
  EXPECT_FALSE(toggle.isOn()) << "made on, it switches to the stored music switch";
  EXPECT_FALSE(Manager().MusicEnabled()) << "without flipping the music";
  EXPECT_TRUE(Played().empty()) << "and without a click";

  TapOn(toggle);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(Manager().MusicEnabled());
  // The fallback of -1 is neither on nor off, so a key that was never written fails the check.
  EXPECT_EQ(engine::Prefs::GetInt("music_enable", -1), 1);
  EXPECT_EQ(Played(), (Names{"click"}));
}

TEST_F(SoundMenuTest, TheSoundSwitchClicksOnlyWhileTheSoundIsStillOn) {
  StartMenu([](engine::Object& canvas) { MakeSoundToggle(canvas); });
  auto& toggle = *engine::FindObjectOfType<engine::Toggle>();
  EXPECT_TRUE(toggle.isOn());
  // The click is asked for before the switch takes effect. This tap finds the sound on and clicks,
  // then turns it off; the next one finds it off and stays silent, although it turns the sound
  // back on.
  TapOn(toggle);
  EXPECT_FALSE(Manager().SoundEnabled());
  EXPECT_TRUE(sounds->listenerPaused());
  EXPECT_EQ(engine::Prefs::GetInt("sound_enable", -1), 0);
  EXPECT_EQ(Played(), (Names{"click"}));
  TapOn(toggle);
  EXPECT_TRUE(Manager().SoundEnabled());
  EXPECT_FALSE(sounds->listenerPaused());
  // Played() gives only what has sounded since it was last read, so the click of the first tap is
  // not seen again here.
  EXPECT_TRUE(Played().empty()) << "it was off when the click was asked for";
}

TEST_F(SoundMenuTest, TheSettingsPanelOpensOnceAndItsSlidersSetTheStoredVolumes) {
  StartMenu([](engine::Object& canvas) {
    // The button is given the function that builds the panel, not a finished panel, so nothing of
    // the panel exists until the first tap.
    MakeSettingsButton(canvas, BuildSoundSettingsPanel).Get<engine::Button>()->rect().Place(engine::Anchor::TopRight, {-60, -60});
  });
  auto& button = *engine::FindObjectOfType<SettingsButton>();
  TapOn(button);
  ASSERT_NE(button.panel(), nullptr);
  // Kept to compare with the panel that the second opening shows.
  engine::Ref<engine::Object> panel = *button.panel();
  auto sliders = engine::FindObjectsOfType<engine::Slider>();
  ASSERT_EQ(sliders.size(), 2u);
  // The order of the found sliders matters: the music slider comes first, and the different
  // starting values, 0.5 and 1.0, would show a swap.
  engine::Slider& music = *sliders[0];
  EXPECT_FLOAT_EQ(music.value(), 0.5f) << "the first run's music volume";
  EXPECT_FLOAT_EQ(sliders[1]->value(), 1.0f);

  // A tap three quarters along the music bar's knob stretch.
  auto& stretch = *music.object().Find("Knob Area")->Get<engine::RectTransform>();
  auto corners = stretch.WorldCorners();
  // Adds 0.75 of the width and half the height to corner 0: with corners at (100, 40) and (300,
  // 60) the tap lands at (250, 50).
  Tap(glm::vec2(corners[0]) + (glm::vec2(corners[2]) - glm::vec2(corners[0])) * glm::vec2(0.75f, 0.5f));
  EXPECT_NEAR(Manager().MusicVolume(), 0.75f, 0.01f);
  EXPECT_NEAR(engine::Prefs::GetFloat("music_volume"), 0.75f, 0.01f);

  TapOn(*panel->Find("Window/button_close")->Get<engine::Button>());
  // Closing only switches the panel off. The object stays alive, which is what lets the same one
  // come back.
  EXPECT_FALSE(panel->activeSelf());
  // Changed while the panel is hidden, so the slider can show 0.25 only if it is refreshed on
  // opening; otherwise it would still stand near 0.75.
  Manager().MusicVolume(0.25f);
  TapOn(button);
  EXPECT_EQ(button.panel(), panel.get()) << "the same panel comes back";
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FLOAT_EQ(music.value(), 0.25f) << "showing the volume as it is now";
  // One click each for opening, closing and opening again. The tap on the slider adds none.
  EXPECT_EQ(Played(), (Names{"click", "click", "click"}));
}

}  // namespace
}  // namespace foundation::testing
