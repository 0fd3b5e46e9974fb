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
    auto* hint = settings.pointerHelper.get();
    engine::Object* spot = settings.pointerPositioner.get();
    if (!hint || !spot) return;
    hint->SetHint(*spot, minigames::Helper::HelperType::UpNDown, ScreenPointOf(spot->transform().position()), "click_on_bumbler", true, false);
  });
}

void Bumbler::MousePressed() {
  if (isClicked) return;
  Garage::PlaySound("InflatingTire");
  isClicked = true;
  if (auto* hint = settings.pointerHelper.get()) hint->Show(false);
  ChangeWheelState();
}

void Bumbler::ChangeWheelState() {
  float duration = 0.0f;
  if (auto* armature = settings.armature.get()) {
    armature->Play(settings.downAnimationName, 1);
    duration = armature->Duration(settings.downAnimationName);
  }
  CallLater(
      *this, duration,
      [this] {
        ++strokes;
        if (FixWheel* w = wheel.get()) w->ChangeState(strokes);
        if (strokes == settings.clickCount) {
          Hide();
        } else {
          isClicked = false;
        }
      },
      true);
}

void Bumbler::Hide() {
  if (auto* hint = settings.pointerHelper.get()) hint->Show(false);
  float x = settings.finishPoint ? settings.finishPoint->transform().position().x : transform().position().x;
  engine::tween::MoveX(transform(), x, settings.hidingTime).Owner(object()).Ease(engine::Ease::OutQuad).OnComplete([this] { OnComplete(); });
}

}  // namespace garage
