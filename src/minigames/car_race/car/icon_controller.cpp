/*
 * Copies the motor of the target's first wheel joint at scene start; a press then shifts that
 * copy's speed by ten, down for right and up for left, while jump changes nothing.
 */
#include "minigames/car_race/car/icon_controller.h"

#include "engine/core/log.h"

namespace car_race {

void IconController::OnSceneStart() {
  engine::Object* car = settings.target.get();
  auto* wheel = car ? car->Get<engine::WheelJoint2D>() : nullptr;
  if (wheel) motor_ = wheel->motor();
}

void IconController::MousePressed() {
  switch (settings.iconType) {
    case IconType::RIGHT:
      engine::log::Info("right clicked");
      motor_.motorSpeed -= kNudge;
      break;
    case IconType::LEFT:
      engine::log::Info("left clicked");
      motor_.motorSpeed += kNudge;
      break;
    case IconType::JUMP:
      break;
  }
}

}  // namespace car_race
