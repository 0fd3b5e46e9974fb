#pragma once
// The older screens' menu pieces built from the interface sheet: back, play and settings
// buttons, the music and sound switches, the two volume sliders, and the settings panel that
// holds the switches and sliders.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/menu_buttons.h"
#include "foundation/audio/sound_toggles.h"

namespace foundation {

BackButton& MakeBackButton(engine::Object& parent);
PlayButton& MakePlayButton(engine::Object& parent);
SettingsButton& MakeSettingsButton(engine::Object& parent, engine::Template panel);

/// The note button: on while the music plays.
MusicToggle& MakeMusicToggle(engine::Object& parent);
/// The speaker button: on while effects sound.
SoundToggle& MakeSoundToggle(engine::Object& parent);
/// A bar with a knob for one volume, `width` canvas pixels long.
engine::Slider& MakeVolumeSlider(engine::Object& parent, VolumeSlider::Channel channel, float width);

/// The settings panel: music and sound, each a switch beside its volume, and a cross that puts
/// the panel away. It fills its parent and takes every press behind it.
void BuildSoundSettingsPanel(engine::Object& root);

}  // namespace foundation
