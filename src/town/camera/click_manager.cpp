#include "town/camera/click_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "foundation/ui/i_clicable.h"

namespace town {

void ClickManager::OnSceneStart() {
  engine::Input::SetMultiTouch(false);
  if (!settings.cam) settings.cam = engine::Camera::main();
}

void ClickManager::Tick() {
  glm::vec2 pointer = engine::Input::PointerPosition();
  if (engine::Input::MouseButtonDown()) prevMousePos = pointer;
  if (engine::Input::MouseButton() || engine::Input::MouseButtonDown()) {
    mouseDistance += std::abs(pointer.x - prevMousePos.x);
    prevMousePos = pointer;
  }
  if (!engine::Input::MouseButtonUp()) return;
  engine::log::Debug("Up {}", mouseDistance);
  engine::Camera* cam = settings.cam.get();
  auto* world = engine::PhysicsWorld::For(object());
  if (cam && world) {
    point = glm::vec2(cam->ScreenToWorldPoint({pointer.x, pointer.y, -cam->transform().position().z}));
    engine::Collider* hit = world->OverlapPoint(point, static_cast<engine::LayerMask>(settings.layerMask));
    if (hit && mouseDistance < kTapTravel) {
      if (auto* clicable = hit->object().Get<foundation::IClicable>()) clicable->Click();
    }
  }
  mouseDistance = 0.0f;
}

}  // namespace town
