/*
 * Gives engine modules one door into the private state of objects, components, scenes and load
 * operations. Callbacks go through Invoke, or through InvokeWith when they carry an argument, so a
 * throwing component does not stop the caller. The running and started flags change here together
 * with the ticking mark in the handle table, which lets the frame loop judge a component without
 * reading it. The raw accessors only read or write a field, so their callers must keep the tree
 * consistent themselves.
 */
#pragma once
// Inside the engine: how objects and components move through their lifecycle. Not for game code.
#include <utility>
#include <functional>
#include <vector>

#include "engine/core/engine.h"

namespace engine::detail {

// Has no state of its own: the functions are static, and the struct exists so that other classes
// can befriend a single name.
struct Lifecycle {
  static void Attached(Component& c);
  /// OnCreated if it has not run, then OnActivated if the component now runs.
  static void Wake(Component& c);
  static void ActivateTree(Object& o);
  static void DeactivateTree(Object& o);
  static void ComponentEnabledChanged(Component& c);
  static void DestroyObjectNow(Object& o);
  static void DestroyComponentNow(Component& c);
  static void TeardownScene(Scene& s);
  // Object::Destroy and Component::Destroy set the doomed flag before calling these, so a second
  // Destroy does not ask again.
  static void RequestDestroy(Object& o);
  static void RequestDestroy(Component& c);
  static void BeginBuild();
  static void EndBuild();
  static bool building();
  static Container& ContainerFor(Object& o);
  /// Calls a callback of a component, catching and logging what it throws.
  static void Invoke(Component& c, const char* what, void (Component::*callback)());
  static void InvokeWith(Component& c, const char* what, const std::function<void()>& fn);
  static void Inject(Component& c);
  static void QueueStart(Component& c);
  static void CallTick(Component& c) { Invoke(c, "Tick", &Component::Tick); }
  static void CallLateTick(Component& c) { Invoke(c, "LateTick", &Component::LateTick); }
  static void CallPhysicsTick(Component& c) { Invoke(c, "PhysicsTick", &Component::PhysicsTick); }
  // The hook is a bit mask, tested against the bits the component has recorded as unused.
  static bool HookUnused(const Component& c, unsigned char hook) { return (c.unusedHooks & hook) != 0; }
  static constexpr unsigned char kTickHook = Component::kTickHook;
  static constexpr unsigned char kLateTickHook = Component::kLateTickHook;
  static constexpr unsigned char kPhysicsTickHook = Component::kPhysicsTickHook;
  static void CallPause(Component& c, bool paused);
  // The raw pointer channel, for the input module.
  static void CallMousePressed(Component& c) { Invoke(c, "MousePressed", &Component::MousePressed); }
  static void CallMouseDragged(Component& c) { Invoke(c, "MouseDragged", &Component::MouseDragged); }
  static void CallMouseReleased(Component& c) { Invoke(c, "MouseReleased", &Component::MouseReleased); }
  static void CallStart(Component& c) { Invoke(c, "OnSceneStart", &Component::OnSceneStart); }
  static bool Created(const Component& c) { return c.created; }
  static bool Running(const Component& c) { return c.running; }
  static bool Started(const Component& c) { return c.started; }
  // A slot is marked ticking only while its component is both running and started, and either flag
  // may be set first. Running without started leaves it resting; SetStarted then marks it ticking,
  // and a later SetRunning(false) returns it to resting while started stays true. Writing the
  // fields directly would leave the mark out of step.
  static void SetStarted(Component& c) {
    c.started = true;
    detail::SetTicking(c.handleId(), c.running);
  }
  static void SetRunning(Component& c, bool running) {
    c.running = running;
    detail::SetTicking(c.handleId(), running && c.started);
  }
  static void SetStartQueued(Component& c, bool q) { c.startQueued = q; }
  // Ownership stays with the caller: Object takes the owning pointer out of the old list before
  // this call and puts it into the new list afterwards.
  static void MoveToScene(Object& o, Scene& s);
  // These three return the owning lists themselves, so erasing an entry destroys it unless its
  // pointer was moved out first.
  static std::vector<std::unique_ptr<Object>>& Roots(Scene& s) { return s.roots; }
  static std::vector<std::unique_ptr<Object>>& Children(Object& o) { return o.children; }
  static std::vector<std::unique_ptr<Component>>& Components(Object& o) { return o.components; }
  // Writes the back pointer alone. The children lists, the pose and the active state are left to
  // the caller.
  static void SetParentRaw(Object& o, Object* parent) { o.parentObject = parent; }
  static void SetOwner(Component& c, Object& o) { c.owner = &o; }
  static void SetEverActive(Object& o) { o.everActive = true; }
  static auto Cloner(const Component& c) { return c.cloner; }
  static auto Injector(const Component& c) { return c.injector; }
  static void SetLoadProgress(LoadOperation& op, float v) { op.value = v; }
  // A failed load counts as finished too, but keeps the progress it had: one that fails at 0.9
  // stays at 0.9, while a success ends at 1.
  static void FinishLoad(LoadOperation& op, bool failed) {
    op.finished = true;
    op.failure = failed;
    if (!failed) op.value = 1.0f;
  }

  // Physics contacts reach a component's private callbacks through these; a throw is logged.
  enum class Contact { Enter, Stay, Exit };
  // The lambdas are written inside this struct so that they may call the private callbacks. They
  // capture by reference, so they must not outlive the call.
  static void DeliverTrigger(Component& c, Collider& other, Contact phase) {
    switch (phase) {
      case Contact::Enter: return InvokeWith(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
      case Contact::Stay: return InvokeWith(c, "OnTriggerStay", [&] { c.OnTriggerStay(other); });
      case Contact::Exit: return InvokeWith(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
    }
  }
  /// Solid contacts have no stay.
  static void DeliverCollision(Component& c, const Collision& collision, Contact phase) {
    // A Stay phase matches neither test and is dropped.
    if (phase == Contact::Enter) InvokeWith(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
    if (phase == Contact::Exit) InvokeWith(c, "OnCollisionExit", [&] { c.OnCollisionExit(collision); });
  }
  static void DeliverTrigger3D(Component& c, Collider3D& other, Contact phase) {
    switch (phase) {
      case Contact::Enter: return InvokeWith(c, "OnTriggerEnter3D", [&] { c.OnTriggerEnter3D(other); });
      case Contact::Stay: return InvokeWith(c, "OnTriggerStay3D", [&] { c.OnTriggerStay3D(other); });
      case Contact::Exit: return InvokeWith(c, "OnTriggerExit3D", [&] { c.OnTriggerExit3D(other); });
    }
  }
};

}  // namespace engine::detail
