/*
 * Slides the jack in, counts pumps of its handle and tips the car by the count. Activate picks the
 * side and hooks up the handle; the active flag then decides whether a tap is taken. An accepted
 * tap plays the press animation, and only when its time is up is the tap counted and the car
 * tipped or Complete raised. The lever listens to the same handle by itself.
 */
#include "minigames/garage/wheel/jack_controller.h"

#include <cmath>
#include <cstdlib>

#include "engine/animation/armature.h"
#include "engine/core/tween.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/station_sounds.h"
#include "minigames/garage/wheel/wheels.h"

namespace garage {

void JackArm::Init() {
  // The holders, and the head, belong to a jack drawn in more pieces than the garage's.
  if (settings.jackArmHolder) settings.jackArm->SetParent(settings.jackArmHolder.get(), true);
  // Head and holder are both optional; unless both are set, the head keeps its present parent.
  if (auto* head = settings.jackHead.get(); head && settings.jackHeadHolder) head->SetParent(settings.jackHeadHolder.get(), true);
  settings.jackHand->OnClicked.Add(*this, [this] { Rotate(); });
}

void JackArm::Rotate() {
  engine::Transform& lever = settings.jackArm->transform();
  // Only z changes; x and y are passed back as read so the turn leaves them alone.
  glm::vec3 angles = lever.localEuler();
  engine::tween::LocalRotateTo(lever, {angles.x, angles.y, angles.z - settings.stepAngleRotation}, kTurnSeconds).Owner(object());
}

JackController::JackController(Settings s) : settings(std::move(s)) {
  // A jack that would finish before it starts lifting could never tip the car.
  if (settings.completeStage < settings.upAfterStage) settings.completeStage = settings.upAfterStage + 1;
}

void JackController::Activate(GarageCar& car) {
  garageCar = car;
  Wheels* wheels = car.wheels();
  WheelType flat = wheels ? wheels->CurrentWheelType() : WheelType::Left;
  if (wheels) {
    // The jack goes under the other wheel, so the car tips up off the flat one.
    size_t other = static_cast<size_t>(std::abs(static_cast<int>(flat) - 1));
    // The index flips between the two wheels: a flat wheel of value 0 gives 1, and 1 gives 0. With
    // no wheels the jack keeps its default x of 0.
    xShowPosition = wheels->GetWheel(other).wheelModel->transform().position().x;
  }
  FlipX(flat == WheelType::Left);
  if (!object().activeSelf()) {
    object().SetActive(true);
    Garage::PlaySound("JackComing");
    engine::tween::MoveX(transform(), xShowPosition, kSlideSeconds).Owner(object()).OnComplete([this] {
      // Set only when the slide ends, so taps on a jack still moving do nothing here.
      active = true;
      CallLater(*this, kHintDelay, [this] {
        glm::vec3 at = settings.pointerPositioner->transform().position();
        settings.pointer->SetHint(settings.jackArm->object(), minigames::Helper::HelperType::UpNDown, ScreenPointOf(at),
                                  "click_on_jack", true, false);
      });
    });
  }
  settings.jackHand->OnClicked.Add(*this, [this] { JackHand_OnClicked(); });
  settings.jackArm->Init();
}

void JackController::Hide() {
  settings.pointer->Show(false);
  object().SetActive(false);
}

void JackController::FlipX(bool state) {
  glm::vec3 scale = transform().localScale();
  // Taking the absolute value first makes the facing depend on the state alone, not on the sign
  // the scale had before.
  scale.x = state ? std::abs(scale.x) : -std::abs(scale.x);
  transform().SetLocalScale(scale);
  if (!state) direction = -direction;
}

void JackController::PlayAnimation(const std::string& name, bool looping, std::function<void()> callback) {
  settings.armature->Play(name, looping ? -1 : 1);
  // The callback is timed by the clip's length, so a looping animation calls it once, after the
  // first pass.
  CallLater(*this, settings.armature->Duration(name), std::move(callback));
}

void JackController::JackHand_OnClicked() {
  if (!active) return;
  settings.pointer->Show(false);
  Garage::PlaySound("JackPress");
  // Closed until the press animation is over, so quick taps cannot overlap or be counted twice.
  active = false;
  PlayAnimation("hand_down", false, [this] { HandleEndHandDown(); });
}

void JackController::HandleEndHandDown() {
  active = true;
  ++taps;
  // With the default settings taps 1 and 2 only pump, 3 and 4 tip the car, and 5 completes without
  // a further tilt.
  if (taps == settings.completeStage) {
    // Cleared before Complete, so its listeners find the jack inactive and later taps are ignored.
    active = false;
    Complete();
    foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Torvik), "jack");
    return;
  }
  if (taps > settings.upAfterStage) MoveCarUp(taps);
}

void JackController::MoveCarUp(int stage) {
  engine::Transform& car = garageCar->transform();
  float z0 = car.position().z;
  // The tilt comes from the tap count, not from adding to the last one. By default tap 3 takes off
  // 2 and tap 4 takes off 4; a direction of -1 adds them instead.
  float angle = z0 - settings.upAngle * static_cast<float>(stage - settings.upAfterStage) * static_cast<float>(direction);
  engine::tween::RotateTo(car, {0.0f, 0.0f, angle}, kTiltSeconds).Owner(object());
}

}  // namespace garage
