#pragma once
// Pointer events and the interfaces that receive them. A component takes an event by deriving
// from its handler interface as well as from Component:
//
//   class Door : public Component, public PointerClickHandler {
//     void OnPointerClick(PointerEventData& e) override;
//   };
//
// An event starts at the hit object and rises up the parent chain to the nearest object with an
// enabled component that handles it; every enabled handler of that kind on that object gets it.
// A disabled component is passed over, as if it were not there.
//
// One press, in order: enter (the objects newly under the pointer), down; while held and moved,
// begin drag once the pointer has gone more than kDragThreshold from where it was pressed, then at
// most one drag a tick, only on movement; at release: up, click, drop, end drag, exit. A click
// needs the press and the release to reach the same click handler and asks that object again
// whether it is interactable. When a drag is taken by another object than the one pressed (a
// scroll view behind its buttons), the pressed object gets its up at once and no click. A
// cancelled touch or lost focus gives up and end drag, never a click or a drop.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/input/hit_provider.h"

namespace engine {

class Object;
class Component;

/// How far, in logical screen pixels, a pointer must move from its press before a drag begins:
/// about a child's fingertip wobble.
inline constexpr float kDragThreshold = 10.0f;

/// The smallest pressable area each way, in logical screen pixels: a child's fingertip, about a
/// centimetre. A control drawn smaller still takes presses in that much round its centre.
inline constexpr float kFingerPixels = 90.0f;

/// One pointer's press, from down to up; the same record is passed to every event of that press.
struct PointerEventData {
  /// 0 is the mouse or the first finger.
  int finger = 0;
  /// Logical screen point now, and in window pixels.
  glm::vec2 position{0.0f};
  glm::vec2 windowPosition{0.0f};
  /// Movement since the last drag event (in a drag event), on the logical screen.
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  /// The topmost hit under the pointer now, and the one that took the press.
  PointerHit hit;
  PointerHit pressHit;
  /// The objects that took the press, the click and the drag (empty when none did).
  Ref<Object> pressed;
  Ref<Object> clickTarget;
  Ref<Object> dragged;
  bool dragging = false;
};

/// A component that answers a press on its collider's own object without pointer events: through
/// the raw channel or a scene's own tap test. It marks the collider as pressable, so the playtest
/// driver's `targets` lists it; a collider that nothing answers (a trigger that friends walk onto)
/// is not a target.
class PressListener {
 public:
  virtual ~PressListener() = default;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
/// The object that takes a drag is the nearest one with a DragHandler; begin and end drag go to
/// that object's BeginDragHandler and EndDragHandler components.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
/// Raised on the nearest handler under the pointer where a drag is released, before end drag.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};

/// Anything that can be greyed out. A click, a submit and key navigation ask every enabled
/// Interactable on the object; an object without one is interactable.
class Interactable {
 public:
  virtual ~Interactable() = default;
  virtual bool IsInteractable() const = 0;
};

namespace detail {
Object* NearestWith(Object* from, bool (*matches)(Component&));
void DeliverTo(Object& target, bool (*matches)(Component&), const char* what,
               const std::function<void(Component&)>& call);
template <class H>
bool IsHandler(Component& c) {
  return dynamic_cast<H*>(&c) != nullptr;
}
}  // namespace detail

/// The nearest object, from `from` up the parent chain, with an enabled component of type H.
template <class H>
Object* FindHandler(Object* from) {
  return detail::NearestWith(from, &detail::IsHandler<H>);
}

/// Calls `call` on every enabled H of the nearest such object from `from` up; returns that object.
/// Toolkit pieces use it to pass an event on (a button handing its drag to the scroll view).
template <class H, class F>
Object* SendToHandler(Object* from, const char* what, F&& call) {
  Object* target = FindHandler<H>(from);
  if (target) {
    detail::DeliverTo(*target, &detail::IsHandler<H>, what,
                      [&](Component& c) { call(*dynamic_cast<H*>(&c)); });
  }
  return target;
}

/// Calls `call` on every enabled H of exactly this object.
template <class H, class F>
void SendTo(Object& target, const char* what, F&& call) {
  detail::DeliverTo(target, &detail::IsHandler<H>, what, [&](Component& c) { call(*dynamic_cast<H*>(&c)); });
}

/// Whether every enabled Interactable on the object says yes.
bool IsInteractable(const Object& o);

}  // namespace engine
