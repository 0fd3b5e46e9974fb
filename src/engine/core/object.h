#pragma once
// The scene tree: named, tagged, layered objects that carry components.
// A component's callbacks are private virtuals; the engine calls them in the order of the
// architecture notes (docs/architecture.md): injection, OnCreated, OnActivated, OnSceneStart,
// then every tick PhysicsTick, Tick and LateTick; OnDeactivated and OnDestroyed on the way out.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Container;
class Scene;
class Collider;
class Collider3D;
struct Collision;
struct RoutineHandle;
class Routine;

namespace detail {
struct Lifecycle;
template <class C>
void InjectThunk(Component& c, Container& k);
}  // namespace detail

class Object final : public Entity {
 public:
  Object(Scene& scene, std::string name);
  ~Object() override;

  const std::string& name() const { return objectName; }
  void SetName(std::string n) { objectName = std::move(n); }
  const std::string& tag() const { return objectTag; }
  void SetTag(std::string t) { objectTag = std::move(t); }
  bool CompareTag(std::string_view t) const { return objectTag == t; }
  int layer() const { return objectLayer; }
  void SetLayer(int l) { objectLayer = l; }

  Transform& transform() { return xform; }
  const Transform& transform() const { return xform; }

  bool activeSelf() const { return selfActive; }
  bool activeInHierarchy() const;
  /// Runs OnCreated and OnActivated (or OnDeactivated) of the subtree inside this call.
  void SetActive(bool active);

  Object* parent() const { return parentObject; }
  size_t childCount() const { return children.size(); }
  Object& child(size_t index) const { return *children.at(index); }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  /// Moves this object under another (nullptr: a root of its scene), keeping its world pose unless told not to.
  void SetParent(Object* newParent, bool keepWorldPose = true);
  bool IsChildOf(const Object& ancestor) const;

  /// A new child; its components' lifecycle runs as they are added, unless a build is under way.
  Object& CreateChild(std::string childName);

  template <class T, class... A>
  T& Add(A&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  std::vector<T*> GetAll() const;
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetInParent() const;
  size_t componentCount() const { return components.size(); }
  Component& component(size_t index) const { return *components.at(index); }

  /// The descendant at a path of names such as "Panel/Close"; an empty path is this object.
  Object* Find(std::string_view path) const;
  /// The first descendant (depth first, this object included) with this name.
  Object* FindDeep(std::string_view name, bool includeInactive = true);
  /// Names from the scene root down, joined by '/'.
  std::string path() const;

  Scene& scene() const { return *ownerScene; }
  /// Destroys the object and its subtree at the end of the tick; calling it twice is harmless.
  void Destroy();
  /// Destroys it now. Use only where nothing up the call stack can still hold it.
  void DestroyImmediate();
  bool destroyRequested() const { return doomed; }
  /// Keeps the object (a root) alive across scene loads.
  void MarkPersistent();

 private:
  friend class Scene;
  friend class Component;
  friend struct detail::Lifecycle;

  Component& Attach(std::unique_ptr<Component> c, void (*injector)(Component&, Container&),
                    std::unique_ptr<Component> (*cloner)(const Component&));
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  Scene* ownerScene;
  std::string objectName;
  std::string objectTag = "Untagged";
  int objectLayer = 0;
  Transform xform{*this};
  bool selfActive = true;
  bool doomed = false;
  bool everActive = false;
  Object* parentObject = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
};

/// Something an object does in the game. Derive, override the callbacks you need (privately).
class Component : public Entity {
 public:
  Component() = default;
  /// A copy (for cloning) belongs to no object yet and has run no callback.
  Component(const Component& other) : Entity(other), isEnabled(other.isEnabled), startOrder(other.startOrder) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Object& object() const { return *owner; }
  Transform& transform() const { return owner->transform(); }
  Scene& scene() const { return owner->scene(); }
  const std::string& name() const { return owner->name(); }

  bool enabled() const { return isEnabled; }
  /// Raises OnActivated or OnDeactivated when that changes whether the component runs.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* Get() const { return owner->Get<T>(); }

  /// Starts a routine hosted by this component; it runs to its first wait before this returns.
  /// On an inactive object it does nothing and returns an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  /// Lower numbers start first within a tick's scene starts; the default is 0.
  void SetStartOrder(int order) { startOrder = order; }
  int startOrderValue() const { return startOrder; }

  /// Removes this component at the end of the tick.
  void Destroy();

 private:
  friend class Object;
  friend struct detail::Lifecycle;

  virtual void OnCreated() {}
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  virtual void OnSceneStart() {}
  // The defaults mark the hook unused, and the loop stops calling it for this component; so an
  // override never calls the base version.
  virtual void PhysicsTick() { unusedHooks |= kPhysicsTickHook; }
  virtual void Tick() { unusedHooks |= kTickHook; }
  virtual void LateTick() { unusedHooks |= kLateTickHook; }
  virtual void OnDestroyed() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnParentChanged() {}

  // Physics contacts, delivered after the step to the collider's own object (also when disabled).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*c*/) {}
  virtual void OnCollisionExit(const Collision& /*c*/) {}
  virtual void OnTriggerEnter3D(Collider3D& /*other*/) {}
  virtual void OnTriggerStay3D(Collider3D& /*other*/) {}
  virtual void OnTriggerExit3D(Collider3D& /*other*/) {}

  // The raw pointer channel: on the pressed collider's own object, unless an interface graphic or a
  // popup's backdrop lies over it.
  virtual void MousePressed() {}
  virtual void MouseDragged() {}
  virtual void MouseReleased() {}

  Object* owner = nullptr;
  void (*injector)(Component&, Container&) = nullptr;
  std::unique_ptr<Component> (*cloner)(const Component&) = nullptr;
  bool isEnabled = true;
  bool injected = false;
  bool created = false;
  bool running = false;  // OnActivated was the last of the two raised
  bool started = false;
  bool startQueued = false;
  bool doomed = false;
  int startOrder = 0;
  static constexpr unsigned char kPhysicsTickHook = 1, kTickHook = 2, kLateTickHook = 4;
  unsigned char unusedHooks = 0;
};

namespace detail {
template <class C>
std::unique_ptr<Component> CloneThunk(const Component& c) {
  if constexpr (std::is_copy_constructible_v<C>) {
    return std::make_unique<C>(static_cast<const C&>(c));
  } else {
    return nullptr;
  }
}
}  // namespace detail

template <class T, class... A>
T& Object::Add(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "Add takes a component type");
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *c;
  Attach(std::move(c), &detail::InjectThunk<T>, &detail::CloneThunk<T>);
  return ref;
}

template <class T>
T* Object::Get() const {
  for (auto& c : components) {
    if (c->doomed) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
  std::vector<T*> out;
  for (auto& c : components) {
    if (c->doomed) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
void Object::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (auto& c : components) {
    if (c->doomed) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (auto& ch : children) {
    if (!includeInactive && !ch->selfActive) continue;
    ch->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* Object::GetInParent() const {
  for (const Object* o = this; o; o = o->parentObject) {
    if (auto* t = o->Get<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine

#include "engine/core/container.h"
