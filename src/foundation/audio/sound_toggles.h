#pragma once
// The settings panel's switches and sliders for the older sound manager: music on or off, sound
// on or off, and the two volumes. Each sits on a toggle or a slider of the interface kit and
// starts out showing what the manager has.
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace foundation {

/// Shows the music switch and flips it when tapped.
class MusicToggle : public engine::Component {
 public:
  void ButtonClicked(bool on);

 private:
  void OnCreated() override;

  engine::Ref<engine::Toggle> toggle;
  /// Set while the toggle is being brought in line with the manager, so that is not a tap.
  bool ignoreFirstToggleChange = false;
};

/// Shows the effects switch and flips it when tapped.
class SoundToggle : public engine::Component {
 public:
  void ButtonClicked(bool on);

 private:
  void OnCreated() override;

  engine::Ref<engine::Toggle> toggle;
  bool ignoreFirstToggleChange = false;
};

/// A slider for the music or the effects volume; it shows the manager's volume each time it appears.
class VolumeSlider : public engine::Component {
 public:
  enum class Channel { Music, Sound };
  struct Settings {
    Channel channel = Channel::Music;
  };

  explicit VolumeSlider(Settings settings) : settings(settings) {}

 private:
  void OnCreated() override;
  void OnActivated() override;
  bool music() const { return settings.channel == Channel::Music; }

  Settings settings;
};

}  // namespace foundation
