/*
 * Plays the bay car's clips and chains its moves to them: a one-shot clip is a routine that waits
 * out the clip's length and then calls back, which takes Move from the happy clip to the drive and
 * PlayHappyAnimation back to idling.
 */
#include "minigames/garage/customization/customization_garage_car.h"

#include "engine/animation/armature.h"
#include "engine/core/tween.h"

namespace garage {

void CustomizationGarageCar::Init() { PlayAnimation(settings.idleAnimation, true); }

void CustomizationGarageCar::PlayAnimation(const std::string& animationName, bool looping) {
  last = animationName;
  // The bay's cars are drawn still, without an armature; a car with one plays its clips.
  if (auto* armature = settings.armature.get()) armature->Play(animationName, looping ? -1 : 1);
}

void CustomizationGarageCar::PlayAnimation(const std::string& animationName, std::function<void()> onComplete) {
  if (animationRoutine.running()) engine::StopRoutine(animationRoutine);
  animationRoutine = {};
  last = animationName;
  float seconds = kFallbackClipSeconds;
  // Without an armature (see above) the step still takes a clip's usual time.
  if (auto* armature = settings.armature.get()) {
    armature->Play(animationName, 1);
    if (armature->HasClip(animationName)) seconds = armature->Duration(animationName);
  }
  // Passed as parameters, which the coroutine keeps in its frame; captures would die with the
  // temporary lambda.
  animationRoutine = StartRoutine([](CustomizationGarageCar* self, float wait, std::function<void()> done) -> engine::Routine {
    co_await engine::Seconds{wait};
    // Cleared before the callback, which may start the next one-shot and store a new handle here.
    self->animationRoutine = {};
    if (done) done();
  }(this, seconds, std::move(onComplete)));
}

void CustomizationGarageCar::Move(glm::vec3 position, std::function<void()> onComplete) {
  // Without an armature this takes 0.6 seconds for the clip and 1.5 for the drive, so `onComplete`
  // comes after about 2.1.
  PlayAnimation(settings.happyAnimation, [this, position, onComplete = std::move(onComplete)] {
    PlayAnimation(settings.driveAnimation, true);
    engine::tween::MoveTo(transform(), position, kDriveSeconds).OnComplete(onComplete);
  });
}

void CustomizationGarageCar::PlayHappyAnimation() {
  PlayAnimation(settings.happyAnimation, [this] { PlayAnimation(settings.idleAnimation, true); });
}

}  // namespace garage
