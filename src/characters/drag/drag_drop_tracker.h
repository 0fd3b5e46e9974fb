#pragma once
// The finger on a friend or a piece of food: a press held for a moment lifts the thing, which
// then follows the finger over the scene's background until it is let go; a quick tap is a click.
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

#include "engine/render/camera.h"

namespace characters {

class DragDropTracker;

/// Raised with the tracker that saw the gesture.
using DragDropTrackerEvent = engine::Event<DragDropTracker&>;

class DragDropTracker : public engine::Component, public engine::PointerDownHandler, public engine::PointerClickHandler {
 public:
  /// How long a press must be held before it lifts the object.
  static constexpr float kDragStartDelay = 0.2f;
  /// How far the background ray looks.
  static constexpr float kBackgroundRayLength = 100.0f;
  /// The object layer named "Background": the floor and walls a lifted thing is moved over.
  static constexpr int kBackgroundLayer = 8;

  DragDropTrackerEvent OnStartDragHandler;
  DragDropTrackerEvent OnMoveHandler;
  DragDropTrackerEvent OnStopDragHandler;
  DragDropTrackerEvent OnClickHandler;

  /// The camera for converting a screen point that misses the background; the main one at start.
  engine::Ref<engine::Camera> CameraReference;
  /// Set: the object stays where it is during a drag while move events still come every tick.
  bool DisableLocationUpdate = false;
  /// Where the object stood when its drag began; infinitely far before the first drag.
  glm::vec3 DragStartLocation{kFar};
  /// Where the object stood before the last move.
  glm::vec3 PreviousLocation{0.0f};

  bool DragInProgress() const { return dragInProgress_; }
  /// The world point under the finger now minus `DragStartLocation`.
  glm::vec3 TotalDistance() const;
  /// A screen point (logical pixels, z the depth in front of the camera) on the background, or
  /// at that depth when the background is not under it.
  glm::vec3 GetWorldPosition(glm::vec3 screenPosition) const;
  /// After the object moved to another parent during a drag: under the finger again.
  void ParetChanged();
  /// Whether the last press landed on `part` or something inside it.
  bool PressWasOn(const engine::Object& part) const;

 private:
  static constexpr float kFar = std::numeric_limits<float>::infinity();

  void OnSceneStart() override;
  void Tick() override;
  void OnParentChanged() override;
  void OnPointerDown(engine::PointerEventData& e) override { PointerPressed(e); }
  void OnPointerClick(engine::PointerEventData& e) override { PointerClicked(e); }

  virtual void PointerPressed(engine::PointerEventData& e);
  virtual void PointerClicked(engine::PointerEventData& e);
  void StartDrag();
  void FollowFinger();
  glm::vec2 PointerScreenPosition() const;

  bool dragInProgress_ = false;
  glm::vec3 touchToPivotOffset_{0.0f};
  // The nearest canvas above and the friend's controller, kept as components so that anything
  // carrying a tracker can be copied without knowing either.
  engine::Ref<engine::Component> canvas_;
  /// Game time at which the pending lift begins; negative when none is pending. A timer of the
  /// tracker's own rather than a tween, so that a walk cancelling the friend's tweens cannot eat it.
  double delayedStartDragTime_ = -1.0;
  /// The pending lift's id, new for each press; 0 when none is pending.
  int delayedStartDragTweenId_ = 0;
  int lastStartDragId_ = 0;
  /// The press popped the reward bubble, so its release is no click.
  bool pressTookReward_ = false;
  engine::Ref<engine::Object> pressedObject_;
  engine::Ref<engine::Component> streetCharacterController_;
  /// Game time of the last press, for the click log.
  double pointerDownTime = 0.0;
};

}  // namespace characters
