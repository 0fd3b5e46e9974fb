#pragma once
// Plays a character's named animations, on one of two back ends: a clip player per facing (the
// left and the right view, each with its own name prefix), or one armature for both. Callers ask by
// name or by a `FarmAnimation`, which the component's table maps to a name. When a clip of the
// facing back end ends, the component reports which animation it was to its subclass.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Armature;
}

namespace minigames {

enum class AnimationType : int { Skeletal = 0, Armature = 1 };

/// The animations a working character can be asked for.
enum class FarmAnimation : int {
  Idle = 0, WalkWithShovel = 1, ShovelCleanHole = 2, WalkPlantSeeds = 3, WalkPutSeedsToHole = 4, WalkWaterPlants = 5,
  WaterPlants = 6, Collecting = 7, PullVegetables = 8, Walking = 9, RidingTractor = 10, IdlePlant = 11, IdleWater = 12,
  IdleCollect = 13, IdleSeeds = 14, ScareCrowStandingStop = 15, IdleBlink = 16,
};

/// One row of the table: an animation and its clip's name without the facing's prefix.
struct AnimationState {
  FarmAnimation farmAnimation = FarmAnimation::Idle;
  std::string animationName{};
};

enum class AnimationPose : int { FrontLeft = 0, FrontRight = 1 };

/// Which clip set a facing draws with; a scene's note, no operation reads it.
struct SkeletalPose {
  AnimationPose animationPose = AnimationPose::FrontLeft;
  std::string skeleton{};
};

class CharacterAnimator : public engine::Component {
 public:
  struct Settings {
    /// What draws each facing; only the current one is enabled.
    engine::Ref<engine::Component> leftView{};
    engine::Ref<engine::Component> rightView{};
    engine::Ref<engine::Armature> rightViewSkeleton{};
    engine::Ref<engine::Armature> leftViewSkeleton{};
    std::vector<AnimationState> animations{};
    std::string rightPrefix{};
    std::string leftPrefix{};
    AnimationType animationType = AnimationType::Skeletal;
    engine::Ref<engine::Armature> armature{};
    /// The facing played before the first turn.
    engine::Ref<engine::Armature> skeletonAnimation{};
  };

  CharacterAnimator() = default;
  explicit CharacterAnimator(Settings s) : settings(std::move(s)) {}

  /// Faces right and listens for the ends of that facing's clips.
  void InitAnimations();
  /// True shows the left view and plays its clips, false the right one.
  void FlipX(bool x);
  void PlayAnimationByType(FarmAnimation animation, bool looping);
  void PlayAnimationByName(const std::string& name, bool looping);
  void StopAnimation();
  void SetLayer(int layer);

  /// Declared for listeners; the animator itself never raises it.
  engine::Event<FarmAnimation> CompleteAnimation;

  const std::string& currentPrefix() const { return prefix; }
  engine::Armature* skeletonAnimation() const { return settings.skeletonAnimation.get(); }

 protected:
  virtual void HandleCompleteAnimation(FarmAnimation /*animation*/) {}

 private:
  void OnClipEnded(const std::string& clip);

  Settings settings;
  std::string prefix{};
  engine::Ref<engine::Armature> listened{};
};

}  // namespace minigames
