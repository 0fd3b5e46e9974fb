#pragma once
// The street under the child's finger: dragging slides the camera along it, a flick keeps it
// gliding and slowing, and it never passes the street's ends.
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"

namespace app {

class StreetScroller : public engine::Component,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
 public:
  struct Settings {
    engine::Ref<engine::Camera> camera;
    /// The street's ends in world x: the camera's view stays between them.
    float minX = 0.0f;
    float maxX = 0.0f;
    /// Logical screen pixels to world units.
    float pixelsPerUnit = 100.0f;
    /// The share of its speed a glide keeps after one second.
    float keepPerSecond = 0.06f;
  };

  explicit StreetScroller(Settings settings) : settings(std::move(settings)) {}

  float velocity() const { return glide; }

 private:
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void Tick() override;
  void MoveCamera(float dx);

  Settings settings;
  float glide = 0.0f;  // world units a second
  bool dragging = false;
  float draggedThisTick = 0.0f;
};

}  // namespace app
