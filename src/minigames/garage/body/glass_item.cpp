#include "minigames/garage/body/glass_item.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace garage {

void GlassItem::Tick() {
  engine::Camera* camera = engine::Camera::main();
  if (laid || !camera) return;
  glm::vec2 pointer = engine::Input::PointerPosition();
  glm::vec3 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, -camera->transform().position().z});
  transform().SetPosition({at.x, at.y, 0.0f});
}

void GlassUIItem::OnCreated() {
  auto* pane = dynamic_cast<GlassItem*>(spriteItem());
  if (!pane) return;
  pane->SetCarType(garageCarType);
  pane->GlassChanged.Add(*this, [this] { object().Destroy(); });
}

void GlassUIItem::OnDestroyed() {
  // A pane still in the hand goes with its card; the one laid in the window finishes its way.
  auto* pane = dynamic_cast<GlassItem*>(spriteItem());
  if (pane && !pane->isLaid()) pane->object().Destroy();
}

}  // namespace garage
