/*
 * Moves the car, plays clips on its armature and gives the stations access to the buttons and
 * parts placed on it. MoveTo starts the driving clip itself but does not end it on arrival; that
 * takes a call to Stop.
 */
#include "minigames/garage/garage_car.h"

#include "engine/animation/armature.h"
#include "engine/core/tween.h"
#include "minigames/framework/button_2d.h"
#include "minigames/garage/wheel/wheels.h"

namespace garage {

void GarageCar::PlayAnimation(const std::string& name, bool looping) {
  settings.armature->Play(name, looping ? -1 : 1);
}

void GarageCar::SetPosition(glm::vec3 position) { transform().SetPosition(position); }

void GarageCar::MoveTo(glm::vec3 position, std::function<void()> callback) {
  PlayAnimation("normal_drive", true);
  // The tween is owned by the car's object, and an empty callback is allowed.
  engine::tween::MoveTo(transform(), position, kDriveSeconds).Owner(object()).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void GarageCar::Stop() {
  settings.armature->Stop();
}

}  // namespace garage

namespace garage {
// These getters return null when the part was not set for this car or has gone, so check before
// use.
minigames::Button2D* GarageCar::FixDents() const { return settings.fixDents.get(); }
minigames::Button2D* GarageCar::FixEnergy() const { return settings.fixEnergy.get(); }
minigames::Button2D* GarageCar::FixWheels() const { return settings.fixWheels.get(); }
minigames::Button2D* GarageCar::FixMotor() const { return settings.fixMotor.get(); }
Wheels* GarageCar::wheels() const { return settings.brokenWheel.get(); }
engine::Armature* GarageCar::armature() const { return settings.armature.get(); }
}  // namespace garage
