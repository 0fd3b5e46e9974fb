/*
 * Turns queued samples into events and polled state once a tick, in PointerEvents(). It clears the
 * last tick's edges, applies the samples in order, handles the movement left over, then updates
 * the keys and rebuilds the touch list. Presses and releases send their events while the samples
 * are applied, and each first brings the hit under the pointer up to date, except a cancel.
 * Handlers run in the middle of this work, so objects are held through Ref and read again after
 * calls that may destroy them. Selection is shared by presses, which set it, and keys, which move
 * it and submit to it.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/input/collider_hits.h"
#include "engine/input/selectable.h"

namespace engine {

using detail::Lifecycle;

namespace {

// Enter and exit handlers are left out on purpose: a component that only reacts to hovering does
// not make its object a press target.
bool IsPressHandler(Component& c) {
  return dynamic_cast<PressListener*>(&c) || dynamic_cast<PointerDownHandler*>(&c) || dynamic_cast<PointerUpHandler*>(&c) ||
         dynamic_cast<PointerClickHandler*>(&c) || dynamic_cast<BeginDragHandler*>(&c) ||
         dynamic_cast<DragHandler*>(&c) || dynamic_cast<EndDragHandler*>(&c) || dynamic_cast<DropHandler*>(&c);
}

/// The collider a press reaches on the raw channel: the topmost hit, unless the interface lies
/// over it.
const PointerHit* RawTarget(const std::vector<PointerHit>& hits) {
  // Relies on the hits being sorted, topmost first: a collider in second place behind an interface
  // graphic gets nothing. The result points into the vector, so it is valid only while that lives.
  if (hits.empty() || hits.front().interface()) return nullptr;
  return &hits.front();
}

/// Whether something on the collider's own object answers presses without pointer events.
bool HearsRaw(Object& o) {
  for (Component* c : o.GetAll<Component>()) {
    if (dynamic_cast<PressListener*>(c)) return true;
  }
  return false;
}

// Up is +y, so navigation works in a space where y grows upwards, unlike window pixels, which
// count from the top left.
glm::vec2 DirectionOf(NavigationDirection d) {
  switch (d) {
    case NavigationDirection::Up: return {0, 1};
    case NavigationDirection::Down: return {0, -1};
    case NavigationDirection::Left: return {-1, 0};
    case NavigationDirection::Right: return {1, 0};
  }
  return {0, 0};
}

Selectable* NeighbourOf(Selectable& s, NavigationDirection d) {
  switch (d) {
    case NavigationDirection::Up: return s.neighbours.up.get();
    case NavigationDirection::Down: return s.neighbours.down.get();
    case NavigationDirection::Left: return s.neighbours.left.get();
    case NavigationDirection::Right: return s.neighbours.right.get();
  }
  return nullptr;
}

Selectable* EnabledSelectable(Object* o) {
  if (!o || !o->activeInHierarchy()) return nullptr;
  for (Selectable* s : o->GetAll<Selectable>()) {
    if (s->enabled()) return s;
  }
  return nullptr;
}

bool Usable(Selectable* s) { return s && s->IsInteractable() && s->object().activeInHierarchy(); }

}  // namespace

InputSystem::InputSystem() {
  // Hits are gathered in the order the providers were added and sorted stably, so a flat collider
  // comes before a 3D one when HitAbove ranks neither higher.
  AddProvider<Collider2DHits>();
  AddProvider<Collider3DHits>();
}
InputSystem::~InputSystem() = default;

void InputSystem::SetWindowSize(int width, int height) {
  if (width < 1 || height < 1) return;
  windowLayout = ScreenLayout::For({width, height});
}

void InputSystem::Feed(int finger, PointerPhase phase, glm::vec2 windowPixels) {
  queue.push_back({.kind = Sample::Kind::Pointer, .finger = finger, .phase = phase, .window = windowPixels});
}

void InputSystem::Feed(int finger, PointerPhase phase) {
  // The window field stays at zero here and is no real point; hasPosition = false makes Apply use
  // the finger's last position instead.
  queue.push_back({.kind = Sample::Kind::Pointer, .finger = finger, .phase = phase, .hasPosition = false});
}

void InputSystem::FeedKey(KeyCode key, bool down) {
  queue.push_back({.kind = Sample::Kind::Key, .key = key, .down = down});
}

void InputSystem::LoseFocus() { queue.push_back({.kind = Sample::Kind::Focus}); }

void InputSystem::PointerEvents() {
  // Must come before the samples, since it clears the edges that they set.
  BeginTick();
  // Samples fed while these are handled wait for the next tick.
  std::vector<Sample> batch = std::exchange(queue, {});
  for (const Sample& s : batch) Apply(s);
  // One call per pointer, however many moves were queued: three moves in a batch give one OnDrag,
  // at the last point. A released pointer has had moved cleared and is passed over.
  for (auto& [finger, p] : pointers) {
    if (p.moved) HandleMovement(p);
  }
  // After the pointers, so that a press and Enter in the same tick submit to the object just
  // selected.
  UpdateKeys();
  // Last, to catch the final phases and positions. Handlers called earlier in this phase still see
  // the previous tick's touches.
  RebuildTouches();
}

void InputSystem::BeginTick() {
  primaryDownTick = primaryUpTick = primaryTapTick = false;
  // Ended pointers are dropped here and not in Release, so polled state can show them for one tick
  // and Release leaves the map's entries in place for the loops that walk it.
  std::erase_if(pointers, [](const auto& entry) { return entry.second.endedThisTick; });
  for (auto& [finger, p] : pointers) {
    p.tickStart = p.window;
    if (p.held) p.phase = TouchPhase::Stationary;
  }
  for (auto& k : keys) k.down = k.up = false;
}

void InputSystem::Apply(const Sample& s) {
  switch (s.kind) {
    case Sample::Kind::Key:
      SetKey(s.key, s.down);
      return;
    case Sample::Kind::Focus:
      // Release only marks an entry as ended, so the map can be walked while it is called.
      for (auto& [finger, p] : pointers) {
        if (p.held) Release(p, true);
      }
      // Only keys that were held get an up edge; SetKey ignores the rest.
      for (int k = 0; k < kKeyCount; ++k) SetKey(static_cast<KeyCode>(k), false);
      return;
    case Sample::Kind::Pointer:
      break;
  }
  // Until the first pointer sample primaryWindow is just (0, 0), and pointerOverInterface()
  // answers false rather than test that corner.
  seenPointer = true;
  auto known = pointers.find(s.finger);
  if (!s.hasPosition && known == pointers.end()) return;  // nowhere to put it
  glm::vec2 at = s.hasPosition ? s.window : known->second.window;
  switch (s.phase) {
    case PointerPhase::Down:
      Press(s.finger, at);
      return;
    case PointerPhase::Move:
      Move(s.finger, at);
      return;
    case PointerPhase::Up:
    case PointerPhase::Cancel: {
      auto it = pointers.find(s.finger);
      // Drops the release of a finger whose press was never followed, such as a second finger with
      // multi-touch off.
      if (it == pointers.end() || !it->second.held) return;
      bool cancelled = s.phase == PointerPhase::Cancel;
      // The release point counts as movement, so a finger lifted far from its last sample can
      // still become a drag. A cancel's position is not used.
      if (!cancelled) Move(s.finger, at);
      Release(it->second, cancelled);
      return;
    }
  }
}

// Asked for presses and hovering only: a finger already held goes on moving and can be released
// even if multi-touch is switched off meanwhile. A pointer that merely hovers blocks nobody.
bool InputSystem::Follows(int finger) const {
  if (multiTouch()) return true;
  for (auto& [f, p] : pointers) {
    if (p.held) return f == finger;
  }
  return true;
}

void InputSystem::Press(int finger, glm::vec2 window) {
  auto found = pointers.find(finger);
  // A second Down for a held finger is taken as a move, so no press is sent twice and the running
  // drag is kept.
  if (found != pointers.end() && found->second.held) {
    Move(finger, window);
    return;
  }
  if (!Follows(finger)) return;

  Pointer& p = pointers[finger];
  // Everything from the previous press is reset except the hovered object. Without it, a mouse
  // already over a button would send OnPointerEnter again when pressed. The reset also clears
  // endedThisTick, so a finger lifted and pressed again in one tick is not erased at the next.
  Ref<Object> hovered = p.hovered;
  p = Pointer{};
  p.hovered = hovered;
  p.finger = finger;
  p.window = p.tickStart = window;
  p.screen = p.lastDrag = screen().WindowToScreen(window);
  p.held = true;
  p.downOrder = ++downCounter;
  p.phase = TouchPhase::Began;
  // The role is taken only at a press. With fingers 0 and 1 down, lifting 0 leaves no primary;
  // finger 1 does not inherit it, and the next new press does.
  if (primary < 0) {
    primary = finger;
    primaryDownTick = true;
  }
  if (finger == primary) primaryWindow = window;

  PointerEventData& d = p.data;
  d.finger = finger;
  d.position = d.pressPosition = p.screen;
  d.windowPosition = window;
  // Sends enter and exit events too, so an object hears OnPointerEnter before OnPointerDown.
  std::vector<PointerHit> hits = UpdateHit(p);
  d.pressHit = d.hit;
  Ref<Object> hit = d.hit.object;

  if (finger == primary) {
    if (const PointerHit* c = RawTarget(hits)) {
      // Remembered for the whole press: MouseDragged and MouseReleased go to this object even when
      // the pointer has left it.
      p.rawTarget = c->object;
      RaiseRaw(p.rawTarget.get(), &Lifecycle::CallMousePressed);
    }
  }

  // Selection changes before OnPointerDown is sent. A press on empty space, or on something that
  // cannot be used, clears it.
  SelectFromPress(hit.get());
  d.pressed = SendToHandler<PointerDownHandler>(hit.get(), "OnPointerDown",
                                                [&](PointerDownHandler& h) { h.OnPointerDown(d); });
  // The receivers of up, click and drag are fixed at the press, after the down handlers have run;
  // the hit reads as null if one of them destroyed the object.
  p.upTarget = FindHandler<PointerUpHandler>(hit.get());
  d.clickTarget = FindHandler<PointerClickHandler>(hit.get());
  d.dragged = FindHandler<DragHandler>(hit.get());
  p.eligibleForClick = true;
}

void InputSystem::Move(int finger, glm::vec2 window) {
  auto found = pointers.find(finger);
  if (found == pointers.end() || !found->second.held) {
    // A pointer moving with nothing pressed: the mouse hovering.
    if (!Follows(finger)) return;
    // A hovering pointer that reports the same point again costs no new raycast.
    if (found != pointers.end() && found->second.window == window) return;
    Pointer& p = pointers[finger];
    p.finger = p.data.finger = finger;
    p.window = p.tickStart = window;
    p.screen = screen().WindowToScreen(window);
    p.moved = true;
    // While a finger is held, another pointer that hovers must not shift the polled primary
    // position.
    if (primary < 0) primaryWindow = window;
    return;
  }
  Pointer& p = found->second;
  if (p.window == window) return;
  p.window = window;
  p.screen = screen().WindowToScreen(window);
  p.moved = true;
  // Began lasts for the whole tick of the press, even if the finger also moved in it; the movement
  // still shows in the touch's delta.
  if (p.phase != TouchPhase::Began) p.phase = TouchPhase::Moved;
  if (finger == primary) primaryWindow = window;
}

void InputSystem::HandleMovement(Pointer& p) {
  p.moved = false;
  PointerEventData& d = p.data;
  d.position = p.screen;
  d.windowPosition = p.window;
  UpdateHit(p);
  if (!p.held) return;

  // The raw channel has no threshold: the smallest movement sends MouseDragged.
  if (p.finger == primary) RaiseRaw(p.rawTarget.get(), &Lifecycle::CallMouseDragged);

  // One rule for every press, whether or not anything takes the drag.
  if (glm::distance(p.screen, d.pressPosition) > kDragThreshold) p.travelled = true;
  if (Object* drag = d.dragged.get(); drag && !d.dragging && p.travelled) {
    d.dragging = true;
    // lastDrag is still the press point and is not moved on here, so OnBeginDrag and the OnDrag
    // right after it carry the same delta. Pressed at x 100 and first past the threshold at 130,
    // both get 30; a next move to 135 gives 5.
    d.delta = p.screen - p.lastDrag;
    SendTo<BeginDragHandler>(*drag, "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
    // Another object took the drag: the pressed one is let go now, and cannot be clicked.
    if (Object* up = p.upTarget.get(); up && up != d.dragged.get()) {
      // Cleared before the call, so Release does not send a second OnPointerUp.
      p.upTarget = nullptr;
      SendTo<PointerUpHandler>(*up, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    }
    // An object that takes both drag and click stays clickable after being dragged, if it is still
    // under the pointer at release.
    if (d.clickTarget && d.clickTarget.get() != d.dragged.get()) p.eligibleForClick = false;
  }
  if (d.dragging) {
    // Read again, as OnBeginDrag may have destroyed the object.
    if (Object* drag = d.dragged.get()) {
      d.delta = p.screen - p.lastDrag;
      p.lastDrag = p.screen;
      SendTo<DragHandler>(*drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(d); });
    }
  }
}

void InputSystem::Release(Pointer& p, bool cancelled) {
  PointerEventData& d = p.data;
  if (!cancelled) {
    // The last movement is delivered before the release events, so the final OnDrag comes ahead of
    // OnPointerUp. A cancel skips it and keeps the last known hit.
    if (p.moved) {
      HandleMovement(p);
    } else {
      UpdateHit(p);  // the world may have moved under a still finger
    }
  }
  p.moved = false;

  if (p.finger == primary) {
    RaiseRaw(p.rawTarget.get(), &Lifecycle::CallMouseReleased);
    p.rawTarget = nullptr;
  }
  if (Object* up = p.upTarget.get()) {
    SendTo<PointerUpHandler>(*up, "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(d); });
  }
  p.upTarget = nullptr;
  if (!cancelled && p.eligibleForClick) {
    Object* click = d.clickTarget.get();
    // The click handler is looked up again from the release point: pressing a button's label and
    // lifting over its icon still clicks, as both rise to the same button, while lifting elsewhere
    // does not. An object disabled during the press is not clicked.
    if (click && FindHandler<PointerClickHandler>(d.hit.object.get()) == click && IsInteractable(*click)) {
      SendTo<PointerClickHandler>(*click, "OnPointerClick", [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    }
  }
  p.eligibleForClick = false;
  if (d.dragging) {
    // OnDrop comes before OnEndDrag. A cancelled drag is dropped on nothing but still ends, so the
    // dragged object can clean up.
    if (!cancelled) {
      SendToHandler<DropHandler>(d.hit.object.get(), "OnDrop", [&](DropHandler& h) { h.OnDrop(d); });
    }
    if (Object* drag = d.dragged.get()) {
      SendTo<EndDragHandler>(*drag, "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
  }
  // A released pointer hovers over nothing. A mouse that stays over a button gets its exit now and
  // a new enter with its next move.
  Hover(p, nullptr);

  // Changed only after the events, so handlers above still find the primary pointer held through
  // Input, and mouseUp() is not yet true for this release.
  p.held = false;
  p.endedThisTick = true;
  p.phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
  if (p.finger == primary) {
    primary = -1;
    primaryUpTick = true;
    primaryTapTick = !cancelled && !p.travelled && !p.fromAnotherScene;
  }
}

std::vector<PointerHit> InputSystem::UpdateHit(Pointer& p) {
  std::vector<PointerHit> hits = RaycastAll(p.screen);
  // With no hits the object is null, and Hover then sends exits for all that was under the
  // pointer.
  p.data.hit = hits.empty() ? PointerHit{} : hits.front();
  Hover(p, p.data.hit.object.get());
  return hits;
}

// Moving from panel/a/label to panel/b sends exits to label and a, then an enter to b. The panel
// is an ancestor of both and hears nothing.
void InputSystem::Hover(Pointer& p, Object* now) {
  Object* before = p.hovered.get();
  if (before == now) return;
  p.hovered = now;
  std::set<const Object*> nowChain;
  for (Object* o = now; o; o = o->parent()) nowChain.insert(o);
  // Objects the pointer left, up to the first one it is still over.
  const Object* shared = nullptr;
  // Both lists are complete before the first event, and hold Refs, because a handler may destroy
  // or move objects while they are walked.
  std::vector<Ref<Object>> left;
  for (Object* o = before; o; o = o->parent()) {
    if (nowChain.count(o)) {
      shared = o;
      break;
    }
    left.emplace_back(*o);
  }
  std::vector<Ref<Object>> entered;
  for (Object* o = now; o && o != shared; o = o->parent()) entered.emplace_back(*o);
  for (auto& r : left) {
    if (Object* o = r.get()) {
      SendTo<PointerExitHandler>(*o, "OnPointerExit", [&](PointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
  }
  for (auto& r : entered) {
    if (Object* o = r.get()) {
      SendTo<PointerEnterHandler>(*o, "OnPointerEnter", [&](PointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
  }
}

void InputSystem::RaiseRaw(Object* target, void (*call)(Component&)) {
  if (!target || !target->activeInHierarchy()) return;
  // Works on a snapshot, since a receiver may add or remove components. Each is checked just
  // before its call, so one that an earlier receiver destroyed or disabled is skipped.
  std::vector<Ref<Component>> receivers;
  for (Component* c : target->GetAll<Component>()) receivers.emplace_back(*c);
  for (auto& r : receivers) {
    Component* c = r.get();
    if (c && c->isActiveAndEnabled()) call(*c);
  }
}

std::vector<PointerHit> InputSystem::RaycastAll(glm::vec2 screenPoint) {
  PointerQuery q{screenPoint, screen().ScreenToWindow(screenPoint)};
  std::vector<PointerHit> hits;
  for (auto& provider : providers) provider->Raycast(q, hits);
  // Providers may report inactive objects or disabled sources; they go before sorting so that they
  // cannot cover what lies beneath. A hit without a source is kept.
  std::erase_if(hits, [](const PointerHit& h) {
    Object* o = h.object.get();
    if (!o || !o->activeInHierarchy()) return true;
    Component* source = h.source.get();
    return source && !source->isActiveAndEnabled();
  });
  std::stable_sort(hits.begin(), hits.end(), HitAbove);
  return hits;
}

std::vector<PointerTarget> InputSystem::Targets() {
  std::vector<TargetBounds> candidates;
  for (auto& provider : providers) provider->Targets(candidates);
  std::vector<PointerTarget> out;
  std::set<const Object*> listed;
  for (auto& c : candidates) {
    Object* o = c.object.get();
    // An object with several colliders is listed once. It is marked only when accepted, so if one
    // collider's centre is covered, another may still qualify.
    if (!o || !o->activeInHierarchy() || listed.count(o)) continue;
    std::vector<PointerHit> hits = RaycastAll(c.centre);
    // Only what lies on top answers, and only when something listens: pointer events up its
    // chain, or the raw channel and the scenes' tap tests on a collider's own object.
    bool onTop = !hits.empty() && hits.front().object.get() == o;
    bool answers = detail::NearestWith(o, &IsPressHandler) || (c.kind != HitKind::Interface && HearsRaw(*o));
    if (!onTop || !answers) continue;
    listed.insert(o);
    // The centre is converted as a point, the size only scaled: a logical width of 100 at scale 2
    // is 200 window pixels.
    out.push_back({o->path(), screen().ScreenToWindow(c.centre), c.size * screen().scale});
  }
  return out;
}

void InputSystem::SetMultiTouch(bool on) {
  Scene* owner = nullptr;
  // The scene of the component now running owns the setting; outside any component it is the
  // active scene.
  if (Component* c = CurrentComponent()) {
    owner = &c->scene();
  } else if (Engine::Exists() && Engine::Current().hasActiveScene()) {
    owner = &Engine::Current().activeScene();
  }
  if (!owner || (Engine::Exists() && owner == &Engine::Current().persistentScene())) {
    baseMultiTouch = on;
    return;
  }
  // There is one slot, so a later scene's choice replaces an earlier one's. While it is filled it
  // also hides baseMultiTouch, which shows again once the owner unloads.
  sceneMultiTouch = {owner, on};
}

void InputSystem::SceneUnloading(Scene& scene) {
  // The owner is known only by its address, so the entry has to go with the scene, before another
  // could be created at the same place.
  if (sceneMultiTouch.owner == &scene) sceneMultiTouch = {};
  // A finger still down on the thing that changed the scene lifts over the next one: that is the
  // end of the old press, not a tap on whatever the new scene has there.
  for (auto& [finger, p] : pointers) {
    if (!p.held) continue;
    p.fromAnotherScene = true;
    p.eligibleForClick = false;
  }
}

// Selection and keys.

void InputSystem::SetSelected(Object* object) {
  // Stops OnSelect and OnDeselect handlers from changing the selection in turn, which could
  // otherwise recurse without end.
  if (selecting) {
    log::Warning("the selection was changed while it was changing; the change is ignored");
    return;
  }
  Object* before = selectedObject.get();
  if (before == object) return;
  selecting = true;
  Ref<Object> old = selectedObject;
  // Set before either event, so both handlers already see the new selection.
  selectedObject = object;
  // Not cleared on deselection: Navigate uses it to return to where the keys were last.
  if (object) lastSelectedObject = object;
  if (Object* o = old.get()) SendTo<DeselectHandler>(*o, "OnDeselect", [](DeselectHandler& h) { h.OnDeselect(); });
  if (object) SendTo<SelectHandler>(*object, "OnSelect", [](SelectHandler& h) { h.OnSelect(); });
  selecting = false;
}

void InputSystem::SelectFromPress(Object* hit) {
  Object* target = FindHandler<Selectable>(hit);
  SetSelected(target && IsInteractable(*target) ? target : nullptr);
}

void InputSystem::Navigate(NavigationDirection direction) {
  Selectable* from = EnabledSelectable(selectedObject.get());
  // With nothing selected, the direction is ignored: the first key press only brings back the last
  // selection, or else the first usable selectable found.
  if (!from) {
    Selectable* start = EnabledSelectable(lastSelectedObject.get());
    if (!Usable(start)) {
      start = nullptr;
      for (Selectable* s : FindObjectsOfType<Selectable>()) {
        if (Usable(s)) {
          start = s;
          break;
        }
      }
    }
    if (start) SetSelected(&start->object());
    return;
  }
  if (Selectable* next = NeighbourOf(*from, direction)) {
    // A neighbour set by hand is final: if it cannot be used the selection stays, with no search
    // by position.
    if (Usable(next)) SetSelected(&next->object());
    return;
  }
  glm::vec2 origin = from->NavigationPoint();
  glm::vec2 dir = DirectionOf(direction);
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* s : FindObjectsOfType<Selectable>()) {
    if (s == from || !Usable(s)) continue;
    glm::vec2 d = s->NavigationPoint() - origin;
    float along = glm::dot(d, dir);
    if (along <= 0.0f) continue;
    // Straight ahead is preferred to nearer but off to the side.
    float score = along + 2.0f * std::abs(d.x * dir.y - d.y * dir.x);
    // Going right, a candidate at (10, 0) scores 10 and one at (4, 5) scores 4 + 2 * 5 = 14, so
    // the farther one straight ahead wins. On equal scores the first found stays.
    if (!best || score < bestScore) {
      best = s;
      bestScore = score;
    }
  }
  if (best) SetSelected(&best->object());
}

void InputSystem::Submit() {
  Object* o = selectedObject.get();
  // Checked at each submit, as the object may have been deactivated or disabled since it was
  // selected.
  if (!o || !o->activeInHierarchy() || !IsInteractable(*o)) return;
  SendTo<SubmitHandler>(*o, "OnSubmit", [](SubmitHandler& h) { h.OnSubmit(); });
}

void InputSystem::SetKey(KeyCode k, bool down) {
  KeyState& s = keys[static_cast<int>(k)];
  // Repeated downs of a held key are ignored, so keyDown() is true for one tick per press. A tap
  // within one tick leaves both down and up set with held false.
  if (down && !s.held) {
    s.held = s.down = true;
  } else if (!down && s.held) {
    s.held = false;
    s.up = true;
  }
}

bool InputSystem::keyHeld(KeyCode k) const { return keys[static_cast<int>(k)].held; }
bool InputSystem::keyDown(KeyCode k) const { return keys[static_cast<int>(k)].down; }
bool InputSystem::keyUp(KeyCode k) const { return keys[static_cast<int>(k)].up; }

float InputSystem::horizontalAxisRaw() const {
  float right = keyHeld(KeyCode::Right) || keyHeld(KeyCode::D) ? 1.0f : 0.0f;
  float left = keyHeld(KeyCode::Left) || keyHeld(KeyCode::A) ? 1.0f : 0.0f;
  return right - left;
}

void InputSystem::UpdateKeys() {
  float target = horizontalAxisRaw();
  // The product is negative only when the direction turned; on letting go the target is 0, so the
  // axis eases back instead of jumping.
  if (target * axis < 0.0f) axis = 0.0f;
  float step = Input::kAxisSpeed * static_cast<float>(kTickSeconds);
  // min and max stop it at the target: with a step of 0.1, 0.95 goes to 1 and not 1.05.
  axis = target > axis ? std::min(target, axis + step) : std::max(target, axis - step);

  // Acts on the down edge, so holding an arrow moves once. Enter comes last and submits to
  // whatever the arrows just selected.
  if (keyDown(KeyCode::Up)) Navigate(NavigationDirection::Up);
  if (keyDown(KeyCode::Down)) Navigate(NavigationDirection::Down);
  if (keyDown(KeyCode::Left)) Navigate(NavigationDirection::Left);
  if (keyDown(KeyCode::Right)) Navigate(NavigationDirection::Right);
  if (keyDown(KeyCode::Enter)) Submit();
}

void InputSystem::RebuildTouches() {
  std::vector<const Pointer*> live;
  for (auto& [finger, p] : pointers) {
    // Leaves out pointers that only hover.
    if (p.held || p.endedThisTick) live.push_back(&p);
  }
  // The map is ordered by finger number, so finger 3 pressed before finger 1 needs this to come
  // first.
  std::sort(live.begin(), live.end(), [](const Pointer* a, const Pointer* b) { return a->downOrder < b->downOrder; });
  touchList.clear();
  for (const Pointer* p : live) {
    touchList.push_back({p->finger, p->phase, p->screen, p->window,
                         p->screen - screen().WindowToScreen(p->tickStart)});
  }
}

bool InputSystem::mouseHeld() const { return primary >= 0; }

bool InputSystem::pointerOverInterface() {
  // Casts a new ray rather than using the stored hit, so a panel that opened under a still finger
  // counts.
  if (primary >= 0) return pointerOverInterface(primary);
  if (!seenPointer) return false;
  auto hits = RaycastAll(screen().WindowToScreen(primaryWindow));
  return !hits.empty() && hits.front().interface();
}

bool InputSystem::pointerOverInterface(int finger) {
  auto it = pointers.find(finger);
  if (it == pointers.end()) return false;
  auto hits = RaycastAll(it->second.screen);
  return !hits.empty() && hits.front().interface();
}

}  // namespace engine
