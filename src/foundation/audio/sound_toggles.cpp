#include "foundation/audio/sound_toggles.h"

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/sound_manager.h"

namespace foundation {

namespace {

// Subscribes the handler, then brings the toggle in line with the switch without it counting as
// a tap: the change event that follows only clears the flag.
template <class T>
void FollowSwitch(T& component, engine::Ref<engine::Toggle>& toggle, bool& ignoreFirst, bool switchOn) {
  toggle = component.template Get<engine::Toggle>();
  ignoreFirst = false;
  engine::Toggle* t = toggle.get();
  if (!t) return;
  t->OnValueChanged.Add(component, [&component](bool on) { component.ButtonClicked(on); });
  if (t->isOn() != switchOn) {
    ignoreFirst = true;
    t->SetIsOn(switchOn);
  }
}

}  // namespace

void MusicToggle::OnCreated() {
  FollowSwitch(*this, toggle, ignoreFirstToggleChange, SoundManager::Instance().MusicEnabled());
}

void MusicToggle::ButtonClicked(bool) {
  if (ignoreFirstToggleChange) {
    ignoreFirstToggleChange = false;
    return;
  }
  SoundManager& manager = SoundManager::Instance();
  manager.PlayClickSound();
  manager.ToggleMusicEnable();
}

void SoundToggle::OnCreated() {
  FollowSwitch(*this, toggle, ignoreFirstToggleChange, SoundManager::Instance().SoundEnabled());
}

void SoundToggle::ButtonClicked(bool on) {
  if (ignoreFirstToggleChange) {
    ignoreFirstToggleChange = false;
    return;
  }
  SoundManager& manager = SoundManager::Instance();
  // Heard only when the sound is going off: while it is off the manager plays nothing.
  manager.PlayClickSound();
  manager.ToggleSoundEnable(on);
}

void VolumeSlider::OnCreated() {
  if (auto* slider = Get<engine::Slider>()) {
    slider->OnValueChanged.Add(*this, [this](float v) {
      SoundManager& manager = SoundManager::Instance();
      music() ? manager.MusicVolume(v) : manager.SoundVolume(v);
    });
  }
}

void VolumeSlider::OnActivated() {
  SoundManager& manager = SoundManager::Instance();
  if (auto* slider = Get<engine::Slider>()) slider->SetValueWithoutNotify(music() ? manager.MusicVolume() : manager.SoundVolume());
}

}  // namespace foundation
