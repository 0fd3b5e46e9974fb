/*
 * Runs the pump as a cycle of press, handle animation and wheel step. Each accepted press shuts
 * out further ones until the stroke's animation time has passed. The stroke that reaches the click
 * count sends the pump away, and OnComplete fires once it arrives.
 */
#include "minigames/garage/wheel/bumbler.h"

#include "engine/animation/armature.h"
#include "engine/core/tween.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/station_sounds.h"
#include "minigames/garage/wheel/fix_wheel.h"

namespace garage {

void Bumbler::Init(FixWheel& w) {
  wheel = w;
  object().SetActive(true);
  CallLater(*this, kHintDelay, [this] {
    engine::Object& spot = *settings.pointerPositioner;
    settings.pointerHelper->SetHint(spot, minigames::Helper::HelperType::UpNDown, ScreenPointOf(spot.transform().position()),
                                    "click_on_bumbler", true, false);
  });
}

void Bumbler::MousePressed() {
  if (isClicked) return;
  Garage::PlaySound("InflatingTire");
  isClicked = true;
  settings.pointerHelper->Show(false);
  ChangeWheelState();
}

void Bumbler::ChangeWheelState() {
  settings.armature->Play(settings.downAnimationName, 1);
  CallLater(
      *this, settings.armature->Duration(settings.downAnimationName),
      [this] {
        // Counted before the wheel is told, so the wheel gets 1 for the first stroke and, by
        // default, 6 for the last.
        ++strokes;
        wheel->ChangeState(strokes);
        // After the last stroke isClicked stays true, so presses are ignored while the pump rolls
        // off.
        if (strokes == settings.clickCount) {
          Hide();
        } else {
          isClicked = false;
        }
      },
      true);
}

void Bumbler::Hide() {
  settings.pointerHelper->Show(false);
  float x = settings.finishPoint->transform().position().x;
  engine::tween::MoveX(transform(), x, settings.hidingTime).Owner(object()).Ease(engine::Ease::OutQuad).OnComplete([this] { OnComplete(); });
}

}  // namespace garage
