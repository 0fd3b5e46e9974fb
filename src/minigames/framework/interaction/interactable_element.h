#pragma once
// Something the player drags onto its place in a game: a pizza topping onto the dough, a sticker
// onto a wheel, a sponge onto a dent. It follows the finger, rises above the rest while held, and
// either lands on its target or goes back where it came from. Games derive from it and hook into
// each step; the hooks do nothing here.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"

namespace engine {
class BoxCollider2D;
class Canvas;
class InputSystem;
class SortingGroup;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace minigames {

class InteractableElement : public engine::Component,
                            public engine::PointerDownHandler,
                            public engine::PointerUpHandler,
                            public engine::BeginDragHandler,
                            public engine::DragHandler,
                            public engine::EndDragHandler,
                            public engine::DropHandler {
 public:
  /// Whether the element is a piece of interface (screen pixels) or a thing seen by the main camera.
  enum class PositionType : int { Canvas = 0, World = 1 };
  /// When the element asks whether it is over its target: at the end of a drag, all the way
  /// through it, or never (the game decides itself).
  enum class InteractableType : int { Drop = 0, Drag = 1, None = 2, CustomDrop = 3 };

  /// Finds the things of the world under a screen point, for a game whose targets are not
  /// interface (a wheel on the car); the interface is asked first.
  using WorldRaycaster = std::function<std::vector<engine::Ref<engine::Object>>(glm::vec2 screenPoint)>;

  struct Settings {
    engine::Ref<foundation::AudioService> SoundController{};
    engine::ClipRef click{};
    InteractableType interactableType = InteractableType::Drop;
    engine::Ref<engine::Object> target{};
    bool smoothMoveToTarget = false;
    std::string defaultSortingLayer = "Default";
    std::string grabbedSortingLayer = "UI";
  };

  /// How long the glide onto the target (or back) takes.
  static constexpr float kGlideSeconds = 0.5f;

  InteractableElement() = default;
  explicit InteractableElement(Settings s);

  /// Handed over by the game: the interface that holds the targets, the input that answers ray
  /// casts, and how the element is placed. Without it every target test misses.
  void Init(engine::Canvas& raycaster, engine::InputSystem& eventSystem, PositionType positionType);
  /// A second look for targets in the world, after the interface.
  void SetWorldRaycaster(WorldRaycaster raycaster) { worldRaycaster = std::move(raycaster); }

  void SetInteractable(bool state);
  void SetActiveMove(bool active) { canMove = active; }
  void SetTarget(engine::Object* newTarget);
  void ChangeLayer(bool grabbed);
  void ResetPosition();
  void HandleSloothMoveToStartPosition();

  glm::vec3 GetPosition(PositionType positionType) const;
  void CheckTarget(bool isDrag);
  /// Everything under the pointer: interface of the element's canvas first, then the world.
  std::vector<engine::Ref<engine::Object>> Raycast(const engine::PointerEventData& pointer) const;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnDrop(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  virtual void Init() {}
  void OnEndDrag(engine::PointerEventData& e) override;
  virtual void DroppedToTarget(engine::Transform& target);
  virtual void ShowPreview(engine::Transform& /*parent*/) {}
  virtual void HandleBeginDrag() {}
  virtual void HandleDrop() {}
  virtual void HandleStartMoveToTarget() {}
  virtual void HandleTargetEnter() {}
  virtual void HandleEndDrag() {}
  virtual void HandleSloothMove(glm::vec3 position);
  virtual void HandPointerUp();
  virtual void HandleDrag() {}
  virtual void HandlePointerDown() {}

  const Settings& settings() const { return config; }
  InteractableType interactableType() const { return config.interactableType; }
  PositionType positionType() const { return _positionType; }
  engine::Object* target() const { return config.target.get(); }
  bool inTrigger() const { return isInTrigger; }
  bool canMoveNow() const { return canMove; }
  bool gliding() const;
  glm::vec3 startPosition() const { return _startPosition; }

  engine::Event<> Drop;
  engine::Event<> ItemDroppedToTarget;
  engine::Event<> BeginDrag;
  engine::Event<> EndDrag;
  engine::Event<> OnTriggerEnter;
  engine::Event<> OnTriggerExit;

 protected:
  Settings config;
  engine::Ref<engine::Canvas> m_Raycaster{};
  engine::PointerEventData m_PointerEventData{};
  engine::Ref<engine::InputSystem> m_EventSystem{};
  engine::Ref<engine::SortingGroup> sortingGroup{};
  engine::Ref<engine::BoxCollider2D> boxCollider2D{};
  glm::vec3 _startPosition{0.0f};
  float _zDistanceToCamera = 0.0f;
  bool canMove = true;
  engine::TweenId tween = 0;
  bool isInTrigger = false;
  PositionType _positionType = PositionType::World;
  WorldRaycaster worldRaycaster{};

 private:
  void OnSceneStart() override;
  void Remember(const engine::PointerEventData& e) { m_PointerEventData = e; }
};

/// The 2D colliders of the world under a screen point, seen through the main camera: the look for
/// targets of an element whose targets are things of the world, not interface.
InteractableElement::WorldRaycaster WorldColliderPicker();

}  // namespace minigames
