#pragma once
// A friend's cut-out figure by the big wheel, played by hand: it walks, settles back into its idle,
// and can be turned to face the other way.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Armature;
}

namespace economy {

class FerKidAnimation : public engine::Component {
 public:
  static constexpr const char* kWalkClip = "walking";
  static constexpr const char* kIdleClip = "idle_1";
  /// Seconds the walk takes to blend into the idle.
  static constexpr float kFadeSeconds = 0.3f;

  struct Settings {
    /// The rig the figure is drawn with.
    std::string skeletonData{};
    engine::Ref<engine::Armature> armature{};
    /// The clip set the figure plays.
    std::string armatureName{};
  };

  FerKidAnimation() = default;
  explicit FerKidAnimation(Settings s) : settings(std::move(s)) {}

  void Drive();
  void Stop();
  void FlipXAnimation();

  const Settings& parts() const { return settings; }

 private:
  Settings settings;
};

}  // namespace economy
