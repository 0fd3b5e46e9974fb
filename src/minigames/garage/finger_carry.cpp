/*
 * Maps the pointer's screen position into the world and moves the carried object there, flattening
 * depth to zero.
 */
#include "minigames/garage/finger_carry.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace garage {

glm::vec3 FollowFinger(engine::Transform& carried, engine::Ref<engine::Camera>& camera) {
  if (!camera) {
    // The camera found here is stored in the caller's handle, so later calls skip this lookup.
    if (engine::Camera* main = engine::Camera::main()) camera = *main;
  }
  engine::Camera* seeing = camera.get();
  if (!seeing) return carried.position();
  glm::vec2 screen = engine::Input::PointerPosition();
  glm::vec3 world = seeing->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  glm::vec3 at{world.x, world.y, 0.0f};
  carried.SetPosition(at);
  return at;
}

}  // namespace garage
