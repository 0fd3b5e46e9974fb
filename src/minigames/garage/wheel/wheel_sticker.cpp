#include "minigames/garage/wheel/wheel_sticker.h"

#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/garage/finger_carry.h"
#include "minigames/garage/station_sounds.h"
#include "minigames/garage/wheel/fix_wheel.h"
#include "minigames/garage/wheel/wheel_repair.h"

namespace garage {

// One sticker is in the hand at a time: a pull while it is held only changes its picture, and
// each release either sends it into one hole or drops it, never both.

void WheelSticker::Init() {
  if (isInit) return;
  isInit = true;
  boxCollider2D = Get<engine::BoxCollider2D>();
  mainCamera = engine::Camera::main();
}

void WheelSticker::Show(const std::string& sprite) {
  Init();
  settings.spriteRenderer->SetSprite(sprite);
  boxCollider2D->SetEnabled(true);
  if (isActive) return;
  object().SetActive(true);
  isActive = true;
}

void WheelSticker::LateTick() {
  if (!isActive) return;
  mousePosition = FollowFinger(transform(), mainCamera);
  if (!engine::Input::MouseButtonUp()) return;
  if (settings.wheelRepair->movingSticker) {
    isActive = false;
    object().SetActive(false);
    OnDrop();
    return;
  }
  Release();
}

void WheelSticker::Release() {
  isActive = false;
  if (cachedNailHole) {
    MoveToHole();
    return;
  }
  object().SetActive(false);
  OnDrop();
}

void WheelSticker::TriggeredNailHandler(NailHole& nail) { cachedNailHole = nail; }

void WheelSticker::OnTriggerExit(engine::Collider& other) {
  if (other.object().Get<NailHole>()) cachedNailHole = engine::Ref<NailHole>();
}

void WheelSticker::MoveToHole() {
  // The hole is taken now: the flight switches the trigger off, and no exit will tell us later.
  engine::Ref<NailHole> target = cachedNailHole;
  cachedNailHole = engine::Ref<NailHole>();
  NailHole* hole = target.get();
  if (!hole) return;
  PlaySceneSound("PuttingSticker");
  settings.wheelRepair->movingSticker = true;
  boxCollider2D->SetEnabled(false);
  engine::tween::MoveTo(transform(), hole->transform().position(), settings.moveTime).Owner(object()).OnComplete([this, target] {
    // The hole may have gone with its wheel during the flight.
    if (auto* h = target.get()) h->AddSticker(settings.spriteRenderer->spriteName());
    OnStick();
    object().SetActive(false);
    settings.wheelRepair->movingSticker = false;
  });
}

NailHole* WheelSticker::hole() const { return cachedNailHole.get(); }

}  // namespace garage
