#pragma once
// What every sticker carries: it tells the stickers' controller when it is pressed, moved, let go
// or tapped, and follows the finger while held unless told to stay (a sticker still in the strip).
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace coloring {

class StickersController;

namespace Coloring {

class DragDropTracker;
using DragDropTrackerEvent = engine::Event<DragDropTracker&>;

class DragDropTracker : public engine::Component, public engine::PointerDownHandler, public engine::PointerClickHandler {
 public:
  DragDropTracker() = default;
  /// A copy (a sticker cloned off the strip) starts with no listeners and no drag.
  DragDropTracker(const DragDropTracker& other) : engine::Component(other), DisableLocationUpdate(other.DisableLocationUpdate) {}

  DragDropTrackerEvent OnStartDragHandler;
  DragDropTrackerEvent OnMoveHandler;
  DragDropTrackerEvent OnStopDragHandler;
  DragDropTrackerEvent OnClickHandler;

  /// The sticker stays where it is while dragged.
  bool DisableLocationUpdate = false;
  glm::vec3 DragStartLocation{std::numeric_limits<float>::infinity()};
  glm::vec3 PreviousLocation{0.0f};

  bool dragging() const { return dragInProgress_; }
  /// A logical screen point where this sticker lies in the world (its depth set to 10).
  glm::vec3 GetWorldPosition(glm::vec2 screenPoint) const { return {screenPoint, 10.0f}; }
  glm::vec3 TotalDistance() const;
  /// Puts the sticker back under the finger after it changed parent.
  void ParetChanged();

 private:
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void Tick() override;

  bool dragInProgress_ = false;
  glm::vec3 touchToPivotOffset_{0.0f};
};

}  // namespace Coloring

/// Puts an interface element's pivot at a world point, whatever its parent (its anchors a point).
void PlaceAtWorld(engine::Object& element, glm::vec3 world);

}  // namespace coloring
