#pragma once
// The friend who rides the big wheel: walks to the handle, presses it and cheers at the prize.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace characters {
class CharacterBlueprint;
}

namespace economy {

class FerrisPlayer : public engine::Component {
 public:
  struct Settings {
    std::string walkingAnimation = "walking";
    std::string happyAnimation = "happy";
    std::string spinAnimation = "press";
  };

  FerrisPlayer() = default;
  explicit FerrisPlayer(Settings s) : settings(std::move(s)) {}

  void Move(float endPoint, float time, std::function<void()> callback);
  /// Plays a clip of the friend's; looping or once.
  void Play(const std::string& clip, bool loop);
  void StopClip(const std::string& clip);

  const std::string& WalkingAnimation() const { return settings.walkingAnimation; }
  const std::string& HappyAnimation() const { return settings.happyAnimation; }
  const std::string& SpinAnimation() const { return settings.spinAnimation; }

 private:
  characters::CharacterBlueprint* character() const;

  Settings settings;
};

}  // namespace economy
