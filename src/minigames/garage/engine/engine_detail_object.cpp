/*
 * Carries one engine part from the list to its place. Show arms it, LateTick moves it with the
 * finger until the button comes up, and Release then chooses by cachedEngineDetail, which the
 * trigger callbacks keep while the part touches a place of its own type. A hit ends in OnStick
 * after the glide, a miss in OnDrop at once.
 */
#include "minigames/garage/engine/engine_detail_object.h"

#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/garage/finger_carry.h"
#include "minigames/garage/garage.h"

namespace garage {

void EngineDetailObject::Init() {
  if (isInit) return;
  isInit = true;
  boxCollider2D = Get<engine::BoxCollider2D>();
  mainCamera = engine::Camera::main();
}

void EngineDetailObject::Show(const std::string& sprite, EngineDetailType type) {
  Init();
  detailType = type;
  settings.spriteRenderer->SetSprite(sprite);
  boxCollider2D->SetEnabled(true);
  object().SetActive(true);
  isActive = true;
}

void EngineDetailObject::LateTick() {
  if (!isActive) return;
  mousePosition = FollowFinger(transform(), mainCamera);
  if (engine::Input::MouseButtonUp()) Release();
}

void EngineDetailObject::TriggerEntered(engine::Collider& other) {
  auto* detail = other.object().Get<EngineDetail>();
  // Places for other types are passed over, so a Detail3 part held over the Detail5 place still
  // counts as a miss.
  if (detail && detail->EngineDetailType() == detailType) cachedEngineDetail = *detail;
}

void EngineDetailObject::TriggerExited(engine::Collider& other) {
  auto* detail = other.object().Get<EngineDetail>();
  if (detail && detail->EngineDetailType() == detailType) cachedEngineDetail = engine::Ref<EngineDetail>();
}

void EngineDetailObject::Release() {
  // Cleared first, so LateTick stops following the finger and does not fight the glide.
  isActive = false;
  if (cachedEngineDetail) {
    MoveToPlace();
    return;
  }
  object().SetActive(false);
  OnDrop();
  Garage::PlaySound("Incorrect");
}

void EngineDetailObject::MoveToPlace() {
  // The place is taken now: the glide switches our trigger off, and no exit will come.
  engine::Ref<EngineDetail> target = cachedEngineDetail;
  cachedEngineDetail = engine::Ref<EngineDetail>();
  EngineDetail* detail = target.get();
  if (!detail) return;
  boxCollider2D->SetEnabled(false);
  Garage::PlaySound("ItemPlaced");
  engine::tween::MoveTo(transform(), detail->transform().position(), settings.moveTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([this, target] {
        Garage::PlaySound("Correct");
        // The engine may have gone with the scene during the glide.
        if (auto* d = target.get()) d->Show(false);
        // Raised while the part is still active and at its place: the listener in EngineRepair
        // reads its type and position.
        OnStick(*this);
        object().SetActive(false);
      });
}

EngineDetail* EngineDetailObject::place() const { return cachedEngineDetail.get(); }

}  // namespace garage
