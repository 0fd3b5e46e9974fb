#include "minigames/garage/battery/cable.h"

#include "engine/animation/armature.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "minigames/garage/battery/cable_item.h"
#include "minigames/garage/garage.h"

namespace garage {

void Cable::OnTriggerEnter(engine::Collider& other) {
  CableItem* item = other.object().Get<CableItem>();
  // A plug already on its way into a socket is no longer the finger's.
  if (!item || item->isFixed()) return;
  if (item->CableType() != settings.cableType) {
    Garage::PlaySound("WrongCablePut");
    return;
  }
  Garage::PlaySound("ConnectedCablesRight");
  item->FixCable(object());
  engine::Transform& plug = item->transform();
  glm::vec3 rest = settings.targetCable ? settings.targetCable->transform().position() : transform().position();
  engine::Ref<CableItem> moved = *item;
  engine::Ref<Cable> self = *this;
  engine::tween::MoveTo(plug, rest, kSettleSeconds).Owner(item->object());
  engine::tween::ScaleTo(plug, settings.scalePart, kSettleSeconds).Owner(item->object()).OnComplete([moved, self] {
    CableItem* p = moved.get();
    if (!p) return;
    engine::log::Info("Cable = {}", p->object().name());
    // The tween is the plug's; the socket is an object of its own and may be gone first.
    if (Cable* socket = self.get()) socket->HandleCompleteScale(*p);
  });
}

void Cable::HandleCompleteScale(CableItem& plug) {
  PlayAnimation(kCurrentAnimation, true);
  plug.object().Destroy();
  Fix();
}

void Cable::PlayAnimation(const std::string& name, bool looping) {
  settings.armature->Play(name, looping ? -1 : 1);
}

}  // namespace garage
