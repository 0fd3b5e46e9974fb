#pragma once
// Inside the physics module: the 2D solver's vectors and body types in the engine's terms.
#include <box2d/box2d.h>

#include <glm/glm.hpp>

#include "engine/physics/rigidbody.h"

namespace engine::detail {

inline b2Vec2 B2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 G(const b2Vec2& v) { return {v.x, v.y}; }

inline b2BodyType SolverType(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

}  // namespace engine::detail
