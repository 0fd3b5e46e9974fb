/*
 * Two components share the work: PliersNailDetect knows what the jaws touched and whether they
 * hold a nail, while Pliers owns the dragging and the visible state. The jaws know nothing of
 * Pliers and report through three events, which Pliers subscribes to in InitEvents.
 */
#pragma once
// The pliers of the wheel close-up: they follow the finger, pull a nail when their jaws touch
// one, and drop it into the bin.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "minigames/garage/wheel/nail_triggered_object.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace garage {

class TrashBin;

/// The jaws of the pliers.
class PliersNailDetect : public NailTriggeredObject {
 public:
  struct Settings {
    /// The nail seen flying into the bin.
    engine::Ref<engine::Object> nailForAnimation{};
  };
  static constexpr float kThrowSeconds = 0.5f;

  PliersNailDetect() = default;
  explicit PliersNailDetect(Settings s) : settings(std::move(s)) {}

  void TriggeredNailHandler(NailHole& nail) override;
  void TriggeredTrashBin(TrashBin& bin);
  // True from the pull until the thrown nail has landed in the bin.
  bool holdsNail() const { return isTakeNail; }

  // For each nail the three events come in this order: pulled, bin touched, landed.
  engine::Event<> OnTriggeredNail;
  engine::Event<> OnTriggeredTrashBin;
  engine::Event<> OnDroppedNail;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
  bool isTakeNail = false;
  // Set only while a nail is in flight.
  bool trigerredBin = false;
};

class Pliers : public engine::Component, public engine::PressListener {
 public:
  // The jaws' detector is enabled in Ready alone; ChangeState keeps the two in step.
  enum class PliersState : int { Ready = 0, Closed = 1, TakeNail = 2 };
  struct PliersStateSprites {
    PliersState State = PliersState::Ready;
    std::string Sprite;
  };
  struct Settings {
    engine::Ref<engine::SpriteRenderer> pliersSpriteRenderer{};
    engine::Ref<PliersNailDetect> pliersNailDetect{};
    std::vector<PliersStateSprites> pliersStates{};
  };

  Pliers() = default;
  explicit Pliers(Settings s) : settings(std::move(s)) {}

  void ChangeState(PliersState state);
  void InitEvents();
  void Init();
  void ShowPliers();
  void HidePliers();
  glm::vec3 GetMousePosition() const;
  PliersState state() const { return currentState; }
  bool grabbed() const { return isGrabbed; }

  engine::Event<> OnPliersTaken;
  engine::Event<> OnPliersDropped;
  // Passes on the jaws' OnDroppedNail, so a listener can count binned nails without reaching the
  // detector.
  engine::Event<> OnDropNail;

 private:
  void MousePressed() override { PointerPressed(); }
  void MouseReleased() override { PointerReleased(); }
  void LateTick() override;
  void PointerPressed();
  void PointerReleased();

  Settings settings;
  bool isGrabbed = false;
  PliersState currentState = PliersState::Closed;
  // Last pointer position sampled, in world space with z 0.
  glm::vec3 mousePosition{0.0f};
  // From the pointer to the pliers' origin, fixed at the moment of the grab.
  glm::vec3 grabbedOffset{0.0f};
  engine::Ref<engine::Camera> mainCamera;
};

}  // namespace garage
