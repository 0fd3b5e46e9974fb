#pragma once
// Where the player hears from, usually on the camera. Spatial sounds pan by where they are from it.
// The pause and the master volume belong to the whole game, not to one listener.
#include "engine/core/object.h"

namespace engine {

class AudioListener : public Component {
 public:
  /// Holds every sound except those of sources set to ignore the listener's pause.
  static void SetPaused(bool paused);
  static bool paused();
  /// The volume of everything, 0 to 1.
  static void SetVolume(float volume);
  static float volume();

 private:
  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace engine
