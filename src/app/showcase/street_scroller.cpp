#include "app/showcase/street_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace app {

void StreetScroller::OnBeginDrag(engine::PointerEventData&) {
  dragging = true;
  glide = 0.0f;
}

void StreetScroller::OnDrag(engine::PointerEventData& e) {
  float dx = -e.delta.x / settings.pixelsPerUnit;
  MoveCamera(dx);
  draggedThisTick += dx;
}

void StreetScroller::OnEndDrag(engine::PointerEventData&) { dragging = false; }

void StreetScroller::Tick() {
  float dt = engine::Time::delta();
  if (dt <= 0.0f) return;
  if (dragging) {
    // The glide a release would start: the finger's speed, smoothed over a few ticks.
    float speed = draggedThisTick / dt;
    glide = glide * 0.6f + speed * 0.4f;
    draggedThisTick = 0.0f;
    return;
  }
  draggedThisTick = 0.0f;
  if (std::abs(glide) < 0.01f) {
    glide = 0.0f;
    return;
  }
  MoveCamera(glide * dt);
  glide *= std::pow(settings.keepPerSecond, dt);
}

void StreetScroller::MoveCamera(float dx) {
  auto& t = settings.camera->transform();
  glm::vec3 p = t.position();
  // The view's half width depends on the window's shape, so the limits are worked out each time.
  float half = settings.camera->HalfExtent().x;
  float lo = settings.minX + half, hi = std::max(lo, settings.maxX - half);
  float x = std::clamp(p.x + dx, lo, hi);
  if (x == lo || x == hi) glide = 0.0f;
  t.SetPosition({x, p.y, p.z});
}

}  // namespace app
