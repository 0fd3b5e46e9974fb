#pragma once
// Things the child carries across the garage with a finger (an engine part, a tyre sticker):
// each frame they stand under the finger, and a let-go sends them to their place or drops them.
#include <glm/vec3.hpp>

#include "engine/core/handle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace garage {

/// Puts `carried` under the finger, on the ground plane, and returns that point. Without a
/// camera (`camera` is filled from the main one when empty) it stays where it is.
glm::vec3 FollowFinger(engine::Transform& carried, engine::Ref<engine::Camera>& camera);

}  // namespace garage
