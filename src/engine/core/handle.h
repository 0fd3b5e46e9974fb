#pragma once
// Generation-checked handles. Objects and components register in one slot table; a handle keeps a
// slot and the generation it saw, so it reads as empty once its target is gone, also across scenes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct HandleId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool operator==(const HandleId&) const = default;
};

/// Thrown when an empty handle is used. The frame loop catches it per callback and logs it.
class EmptyHandle : public std::runtime_error {
 public:
  explicit EmptyHandle(const std::string& what) : std::runtime_error(what) {}
};

/// Anything a handle can point at: objects and components.
class Entity {
 public:
  Entity();
  virtual ~Entity();
  /// A copy is a new entity with a handle of its own.
  Entity(const Entity&) : Entity() {}
  Entity& operator=(const Entity&) { return *this; }

  HandleId handleId() const { return id; }

 private:
  HandleId id;
};

namespace detail {
bool IsAlive(HandleId id);
/// The frame loop's view of a component, kept beside its slot so that the loop can pass over the
/// many components that are not running (hidden popups, pages not shown) without reading them.
enum class SlotState : unsigned char { Gone, Resting, Ticking };
SlotState StateOf(HandleId id);
void SetTicking(HandleId id, bool ticking);
[[noreturn]] void ThrowEmpty(const char* type);
/// While a subtree is being cloned, copied handles are noted so they can be pointed at the copy.
extern bool cloning;
void NoteClonedRef(void* ref, void (*fix)(void* ref, Entity* (*remap)(HandleId)));
}  // namespace detail

/// A reference that never dangles. For objects and components it is generation-checked; for plain
/// services (which live as long as their container) it is a plain reference that may be unset.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) { Set(&target); }
  Ref(T* target) { Set(target); }
  Ref(const Ref& other) : ptr(other.ptr), id(other.id) { NoteClone(); }
  Ref& operator=(const Ref& other) {
    ptr = other.ptr;
    id = other.id;
    NoteClone();
    return *this;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr(other.ptr), id(other.id) { NoteClone(); }

  Ref& operator=(T& target) { Set(&target); return *this; }
  Ref& operator=(T* target) { Set(target); return *this; }
  Ref& operator=(std::nullptr_t) { ptr = nullptr; id = {}; return *this; }

  /// The target, or nullptr when unset or gone.
  T* get() const {
    if (!ptr) return nullptr;
    if (id.slot != 0 && !detail::IsAlive(id)) return nullptr;  // only entities carry a handle
    return ptr;
  }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }

  /// Calls `f(target)` only while the target is alive: the form for a call that may arrive after
  /// its object is gone (a late answer, a delayed call), which then does nothing.
  template <class F>
  void IfAlive(F&& f) const {
    if (T* t = get()) f(*t);
  }

  template <class U>
  Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

  template <class U>
  bool operator==(const Ref<U>& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  friend class Ref;

  // Only pointing a handle at something needs the whole type; holding, copying and reading one
  // do not, so a component's settings may hold handles to types its header only declares.
  void Set(T* target) {
    ptr = target;
    if constexpr (std::is_base_of_v<Entity, T>) {
      id = target ? static_cast<const Entity*>(target)->handleId() : HandleId{};
      fromEntity = [](Entity* e) -> T* { return dynamic_cast<T*>(e); };
    }
  }
  void NoteClone() {
    if (detail::cloning && ptr && id.slot != 0) detail::NoteClonedRef(this, &Ref::Fix);
  }
  static void Fix(void* self, Entity* (*remap)(HandleId)) {
    auto* r = static_cast<Ref*>(self);
    if (Entity* e = remap(r->id); e && fromEntity) {
      if (T* t = fromEntity(e)) {
        r->ptr = t;
        r->id = e->handleId();
      }
    }
  }
  // How to find the T in an entity, noted by the first handle pointed at one.
  static inline T* (*fromEntity)(Entity*) = nullptr;
  T& Checked() const {
    T* t = get();
    if (!t) detail::ThrowEmpty(typeid(T).name());
    return *t;
  }

  T* ptr = nullptr;
  HandleId id;
};

}  // namespace engine
