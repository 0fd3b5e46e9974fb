#pragma once
// The car standing in the dressing-up bay: it idles, is glad, and drives off after the photo.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Armature;
}

namespace town {
class CustomizationCarBase;
}

namespace garage {

class CustomizationGarageCar : public engine::Component {
 public:
  struct Settings {
    /// May be absent: the car then only bobs and drives.
    engine::Ref<engine::Armature> armature{};
    engine::Ref<town::CustomizationCarBase> customizationCarBase{};
    std::string idleAnimation = "idle";
    std::string happyAnimation = "happy";
    std::string driveAnimation = "drive";
  };

  static constexpr float kDriveSeconds = 1.5f;
  /// How long a one-shot clip lasts when the car has no clip of that name.
  static constexpr float kFallbackClipSeconds = 0.6f;

  CustomizationGarageCar() = default;
  explicit CustomizationGarageCar(Settings s) : settings(std::move(s)) {}

  void Init();
  void PlayAnimation(const std::string& animationName, bool looping);
  /// Once, then `onComplete`; a newer one-shot drops the pending callback.
  void PlayAnimation(const std::string& animationName, std::function<void()> onComplete);
  void Move(glm::vec3 position, std::function<void()> onComplete);
  void PlayHappyAnimation();

  town::CustomizationCarBase* CustomizationCarBase() const { return settings.customizationCarBase.get(); }
  const std::string& lastAnimation() const { return last; }

 private:
  Settings settings;
  engine::RoutineHandle animationRoutine{};
  std::string last;
};

}  // namespace garage
