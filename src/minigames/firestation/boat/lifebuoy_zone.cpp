/*
 * Turns a press into a world point through the main camera and hands it to listeners; without a
 * camera nothing is raised.
 */
#include "minigames/firestation/boat/lifebuoy_zone.h"

#include "engine/render/camera.h"

namespace firestation {

void LifebuoyZone::OnPointerDown(engine::PointerEventData& e) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec3 world = camera->ScreenToWorldPoint({e.position.x, e.position.y, 0.0f});
  PressedToWater(world);
}

}  // namespace firestation
