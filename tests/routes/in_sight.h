#pragma once
// Finding the things of the world a route aims at by where the child sees them, whether a finger
// presses them or not: a car in the traffic, a fire the hose puts out, a sore spot a tool is dropped on.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/playtest.h"

namespace routes {

/// The enabled colliders whose path holds `part` (or ends with it) and whose middle lies on the
/// window, with their window rectangles.
inline std::vector<engine::PlaytestTarget> InSight(const std::string& part, bool endsWith = false) {
  std::vector<engine::PlaytestTarget> out;
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return out;
  const engine::ScreenLayout& screen = engine::Screen::layout();
  for (engine::Collider* c : engine::FindObjectsOfType<engine::Collider>()) {
    engine::Bounds2D b = c->bounds();
    std::string path = c->object().path();
    if (!c->enabled() || b.empty || (endsWith ? !path.ends_with(part) : path.find(part) == std::string::npos)) continue;
    float z = c->transform().position().z;
    glm::vec2 lo = screen.ScreenToWindow(glm::vec2(cam->WorldToScreenPoint({b.min, z})));
    glm::vec2 hi = screen.ScreenToWindow(glm::vec2(cam->WorldToScreenPoint({b.max, z})));
    glm::vec2 centre = (lo + hi) * 0.5f, size = glm::abs(hi - lo);
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.output.x || centre.y > screen.output.y) continue;
    out.push_back({path, centre.x, centre.y, size.x, size.y});
  }
  return out;
}

}  // namespace routes
