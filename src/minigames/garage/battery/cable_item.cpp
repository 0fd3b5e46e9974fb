#include "minigames/garage/battery/cable_item.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace garage {

void CableItem::FixCable(engine::Object& parent) {
  fixed = true;
  object().SetParent(&parent);
  FixedCable();
}

void CableItem::Tick() {
  engine::Camera* camera = engine::Camera::main();
  if (fixed || !camera) return;
  glm::vec2 pointer = engine::Input::PointerPosition();
  glm::vec3 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, -camera->transform().position().z});
  transform().SetPosition({at.x, at.y, 0.0f});
}

void CablePartUIItem::OnCreated() {
  auto* plug = dynamic_cast<CableItem*>(spriteItem());
  if (!plug) {
    engine::log::Error("a cable card carries no cable plug");
    return;
  }
  plug->SetCableType(cableType);
  plug->FixedCable.Add(*this, [this] { Destroy(); });
}

void CablePartUIItem::OnDestroyed() {
  // A plug still in the hand goes with its card; one in a socket finishes its way in.
  auto* plug = dynamic_cast<CableItem*>(spriteItem());
  if (plug && !plug->isFixed()) plug->object().Destroy();
}

}  // namespace garage
