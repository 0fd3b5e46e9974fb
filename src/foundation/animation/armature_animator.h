#pragma once
// Plays an armature's clip a number of times and then goes back to its idle clip: a friend waves
// twice and returns to breathing.
#include <string>

#include "engine/animation/armature.h"
#include "engine/core/object.h"

namespace foundation {

class ArmatureAnimator : public engine::Component {
 public:
  struct Settings {
    std::string currentIdle{};
  };

  explicit ArmatureAnimator(Settings settings) : settings(std::move(settings)) {}

  /// Takes the armature to play on and starts the idle clip as often as it says.
  void Init(engine::Armature& armature);
  /// `playTimes`: -1 the clip's own count (and no return to idle), 0 endless, n > 0 n passes.
  /// With 0 or more the idle clip follows once the play is over (one pass for an endless play);
  /// a later play does not call off that return.
  void PlayAnimation(const std::string& name, int playTimes);

  const std::string& currentIdle() const { return settings.currentIdle; }

 private:
  Settings settings;
  engine::Ref<engine::Armature> armature;
};

}  // namespace foundation
