#pragma once
// A tool the player moves in a care game: dragged onto a sore spot, rubbed over it, or tapped.
// It rises above the rest while held and slides home (or to where it sticks) when let go.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween_ease.h"
#include "engine/input/pointer_events.h"
#include "minigames/framework/interaction/action_interfaces.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace minigames {

class ActionItemBase : public engine::Component,
                       public IActionItem,
                       public engine::PointerDownHandler,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
 public:
  /// Drag it onto a point (it slides back when let go elsewhere), rub it about (it counts its
  /// movements and stays in hand), or tap it.
  enum class ActionCondition : int { DragNDrop = 0, ContinuousDragging = 1, Clickable = 2 };

  /// Where a let-go item goes and stays, instead of home: a place on the interface.
  struct ClickerHelper {
    bool isSticking = false;
    engine::Ref<engine::Object> target{};
  };

  struct Settings {
    bool isInteractable = false;
    /// Seconds of every slide of the item.
    float snapTime = 0.1f;
    /// Movements of a rub that finish it.
    float maxDragPoints = 100.0f;
    bool oneTimeClick = false;
    ActionCondition condition = ActionCondition::DragNDrop;
    engine::Ease easyType = engine::Ease::OutSine;
    ClickerHelper clickerHelper{};
  };

  /// How far a held item's pictures rise in the drawing order.
  static constexpr int OrderIncrementer = 100;

  ActionItemBase() = default;
  explicit ActionItemBase(Settings s);

  bool IsInteractable() const { return isInteractable; }
  glm::vec3 DefaultPosition() const { return defaultPosition; }
  glm::vec2 DragDelta() const { return dragDelta; }
  engine::SpriteRenderer* MainSprite() const;
  const Settings& settings() const { return config; }

  engine::ListenerId AddOnCompleteDrag(std::function<void(ActionItemBase&)> listener) override;
  void RemoveOnCompleteDrag(engine::ListenerId id) override;
  void SetInteractable(bool state) override;
  void SetDragging(bool dragging) { isDragging = dragging; }
  void ResetDragPoints() { currentDragPoints = 0; }
  int GetTriesCount() const { return tryCount; }
  int currentDragCount() const { return currentDragPoints; }
  ActionCondition GetCondition() const { return config.condition; }
  void SetCondition(ActionCondition condition) { config.condition = condition; }
  void SetTarget(engine::Object* target) { config.clickerHelper.target = target; }

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  virtual void CheckDragCount();
  virtual void OnActionPointReached(ActionPointBase& point);
  virtual void CompleteDrag();
  void OnPointerDown(engine::PointerEventData& e) override;
  virtual void IncreaseSpriteOrder(int increaseFor);
  virtual void DecreaseSpriteOrder(int decreaseFor);

  engine::Event<ActionItemBase&> OnCompleteDrag;
  engine::Event<ActionItemBase&> OnClick;
  engine::Event<ActionItemBase&> OnStartDrag;
  engine::Event<ActionPointBase&, ActionItemBase&> OnPointReached;

 protected:
  void OnCreated() override;

  Settings config;
  bool isInteractable = false;
  bool isDragging = false;
  glm::vec3 defaultPosition{0.0f};
  glm::vec2 dragDelta{0.0f};
  int tryCount = 0;
  int currentDragPoints = 0;
  engine::Ref<engine::Camera> cam{};
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
};

}  // namespace minigames
