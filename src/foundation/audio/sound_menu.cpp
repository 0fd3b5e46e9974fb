/*
 * Assembles the menu pieces in layers: a silent button or toggle is made first, then the component
 * that gives it its behaviour is added to the same object. The settings panel stacks two rows in a
 * window over a tinted backdrop, each row pairing a switch with the slider for the same channel.
 * Closing the panel hides it without destroying it, so the settings button can show the same panel
 * again.
 */
#include "foundation/audio/sound_menu.h"

#include "engine/ui/ui_builders.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/ui/helpers/bar_slider.h"

namespace foundation {

using engine::Anchor;
using engine::Object;

namespace {

constexpr engine::Color kBackdrop = engine::Color::Hex(0x3B2C4A, 0.45f);
constexpr glm::vec2 kPanelSize{980.0f, 560.0f};
constexpr float kRowWidth = 820.0f;
constexpr float kSwitchCentre = 70.0f;
// The switch is centred at 70 and the slider starts at 170, both measured from the row's left
// edge.
constexpr float kSliderStart = 170.0f;
// Distance between row centres: they sit at +95 and -95, and with rows 150 high that leaves 40
// between them.
constexpr float kRowGap = 190.0f;

// The menu pieces play the sound manager's click themselves, so the kit's own press sound is off.
engine::Button& SilentButton(Object& parent, std::string_view sprite) {
  engine::Button& button = engine::MakeButton(parent, sprite, nullptr);
  button.SetSound("");
  return button;
}

engine::Toggle& SilentToggle(Object& parent, std::string_view onSprite, std::string_view offSprite, std::string name) {
  engine::Image& image = engine::MakeImage(parent, onSprite, std::move(name));
  // The toggle goes on the image's own object, so callers can add their component beside it.
  return image.object().Add<engine::Toggle>(engine::Toggle::Settings{
      .isOn = true, .onSprite = std::string(onSprite), .offSprite = std::string(offSprite), .sound = ""});
}

// One row of the panel: a switch with its volume slider to the right.
template <class SwitchMaker>
void AddRow(Object& window, float y, SwitchMaker makeSwitch, VolumeSlider::Channel channel, std::string name) {
  engine::RectTransform& row = engine::MakeRect(window, std::move(name));
  row.Place(Anchor::Centre, {0.0f, y}, glm::vec2(kRowWidth, 150.0f));
  auto& toggle = makeSwitch(row.object());
  // The component returned by makeSwitch must share its object with a Toggle, because the result
  // is used without a null check.
  toggle.template Get<engine::Toggle>()->rect().CentreOn(Anchor::Left, {kSwitchCentre, 0.0f});
  // The slider gets what the row has left after its start: 820 - 170 = 650.
  engine::Slider& slider = MakeVolumeSlider(row.object(), channel, kRowWidth - kSliderStart);
  slider.rect().Place(Anchor::Left, {kSliderStart, 0.0f});
}

}  // namespace

// The button must be on the object before BackButton is added, since BackButton looks for it in
// OnCreated. The play and settings buttons depend on the same order.
BackButton& MakeBackButton(Object& parent) { return SilentButton(parent, "ui/button_back").object().Add<BackButton>(); }

PlayButton& MakePlayButton(Object& parent) { return SilentButton(parent, "ui/button_arrow_right").object().Add<PlayButton>(); }

SettingsButton& MakeSettingsButton(Object& parent, engine::Template panel) {
  return SilentButton(parent, "ui/button_settings").object().Add<SettingsButton>(SettingsButton::Settings{std::move(panel)});
}

MusicToggle& MakeMusicToggle(Object& parent) {
  return SilentToggle(parent, "ui/button_music_on", "ui/button_music_off", "Music").object().Add<MusicToggle>();
}

SoundToggle& MakeSoundToggle(Object& parent) {
  return SilentToggle(parent, "ui/button_sound_on", "ui/button_sound_off", "Sound").object().Add<SoundToggle>();
}

engine::Slider& MakeVolumeSlider(Object& parent, VolumeSlider::Channel channel, float width) {
  const bool music = channel == VolumeSlider::Channel::Music;
  engine::Slider& slider = MakeBarSlider(parent, width, music ? "MusicVolume" : "SoundVolume");
  slider.object().Add<VolumeSlider>(VolumeSlider::Settings{.channel = channel});
  return slider;
}

void BuildSoundSettingsPanel(Object& root) {
  auto& rect = root.Add<engine::RectTransform>();
  rect.Stretch();
  root.Add<engine::Image>(engine::Image::Settings{.color = kBackdrop});
  engine::Image& window = engine::MakePanel(root, "ui/panel_popup", kPanelSize, "Window");
  // The explicit reference return type matters: without it the lambda would return the component
  // by value.
  AddRow(window.object(), kRowGap / 2, [](Object& row) -> MusicToggle& { return MakeMusicToggle(row); },
         VolumeSlider::Channel::Music, "MusicRow");
  AddRow(window.object(), -kRowGap / 2, [](Object& row) -> SoundToggle& { return MakeSoundToggle(row); },
         VolumeSlider::Channel::Sound, "SoundRow");
  engine::Button& close = SilentButton(window.object(), "ui/button_close");
  close.rect().CentreOn(Anchor::TopRight, {-30.0f, -30.0f});
  // Holds a Ref instead of a plain reference, so a click after the panel is destroyed does nothing
  // to it.
  close.OnClick.Add(close, [panel = engine::Ref<Object>(root)] {
    SoundManager::Instance().PlayClickSound();
    panel.IfAlive([](Object& p) { p.SetActive(false); });
  });
}

}  // namespace foundation
