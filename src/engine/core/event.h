#pragma once
// Events, observable values and observable lists.
// Listeners are called in subscription order on a snapshot taken when the event is raised, so a
// listener added or removed during a raise changes only later raises. A listener with an owner
// goes away silently once its owner has died. An exception in one listener is logged; the others
// still run.
#include <utility>
#include <algorithm>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace engine {

using ListenerId = uint64_t;

namespace detail {
ListenerId NextListenerId();
void ReportListenerError(const std::exception& e);
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Add(Listener fn) { return Push(HandleId{}, nullptr, std::move(fn)); }
  ListenerId Add(const Entity& owner, Listener fn) { return Push(owner.handleId(), nullptr, std::move(fn)); }
  template <class C>
  ListenerId Add(C& owner, void (C::*method)(Args...)) {
    auto fn = [&owner, method](Args... a) { (owner.*method)(a...); };
    if constexpr (std::is_base_of_v<Entity, C>) return Push(owner.handleId(), MethodKey(owner, method), fn);
    return Push(HandleId{}, MethodKey(owner, method), fn);
  }

  void Remove(ListenerId id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
  }
  /// Removes the latest subscription of this method on this owner.
  template <class C>
  void Remove(C& owner, void (C::*method)(Args...)) {
    auto key = MethodKey(owner, method);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (it->key && *it->key == *key) {
        entries.erase(std::next(it).base());
        return;
      }
    }
  }
  void RemoveAll(const Entity& owner) {
    auto id = owner.handleId();
    std::erase_if(entries, [id](const Entry& e) { return e.owner == id; });
  }
  void Clear() { entries.clear(); }
  size_t count() const {
    return std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return OwnerAlive(e); });
  }

  void operator()(Args... args) const { Raise(args...); }
  void Raise(Args... args) const {
    if (entries.empty()) return;
    std::vector<Entry> snapshot = entries;
    for (const Entry& e : snapshot) {
      if (!OwnerAlive(e)) continue;
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        detail::ReportListenerError(ex);
      }
    }
    // Drop listeners whose owners died; done after the raise so the snapshot stays in order.
    auto& self = const_cast<Event&>(*this);
    std::erase_if(self.entries, [](const Entry& e) { return !OwnerAlive(e); });
  }

 private:
  struct Key {
    const void* object;
    std::vector<char> method;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    ListenerId id;
    HandleId owner;
    std::shared_ptr<Key> key;
    Listener fn;
  };

  template <class C, class M>
  static std::shared_ptr<Key> MethodKey(C& owner, M method) {
    auto k = std::make_shared<Key>();
    k->object = &owner;
    k->method.resize(sizeof(M));
    std::memcpy(k->method.data(), &method, sizeof(M));
    return k;
  }
  static bool OwnerAlive(const Entry& e) { return e.owner.slot == 0 || detail::IsAlive(e.owner); }

  ListenerId Push(HandleId owner, std::shared_ptr<Key> key, Listener fn) {
    auto id = detail::NextListenerId();
    entries.push_back(Entry{id, owner, std::move(key), std::move(fn)});
    return id;
  }

  std::vector<Entry> entries;
};

/// A value that tells its subscribers when it changes; a new subscriber is called at once.
template <class T>
class Observable {
 public:
  Observable() = default;
  explicit Observable(T initial) : current(std::move(initial)) {}

  const T& get() const { return current; }
  operator const T&() const { return current; }

  /// Changes the value; subscribers hear only a real change.
  void Set(T value) {
    if (current == value) return;
    current = std::move(value);
    changed(current);
  }
  void SetAndNotify(T value) {
    current = std::move(value);
    changed(current);
  }
  Observable& operator=(T value) {
    Set(std::move(value));
    return *this;
  }

  ListenerId Subscribe(std::function<void(const T&)> fn) {
    auto id = changed.Add(fn);
    fn(current);
    return id;
  }
  ListenerId Subscribe(const Entity& owner, std::function<void(const T&)> fn) {
    auto id = changed.Add(owner, fn);
    fn(current);
    return id;
  }
  void Unsubscribe(ListenerId id) { changed.Remove(id); }

 private:
  T current{};
  Event<const T&> changed;
};

/// A list that tells its listeners what was added, removed or replaced.
template <class T>
class ObservableList {
 public:
  Event<size_t, const T&> OnAdd;
  Event<size_t, const T&> OnRemove;
  Event<size_t, const T&> OnReplace;
  Event<> OnReset;
  Event<size_t> OnCountChanged;

  const std::vector<T>& items() const { return list; }
  size_t size() const { return list.size(); }
  bool empty() const { return list.empty(); }
  const T& operator[](size_t i) const { return list.at(i); }
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }

  void Add(T item) { Insert(list.size(), std::move(item)); }
  void Insert(size_t index, T item) {
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(item));
    index = std::min(index, list.size() - 1);
    OnAdd(index, list[index]);
    OnCountChanged(list.size());
  }
  bool Remove(const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    RemoveAt(static_cast<size_t>(it - list.begin()));
    return true;
  }
  void RemoveAt(size_t index) {
    if (index >= list.size()) return;
    T old = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    OnRemove(index, old);
    OnCountChanged(list.size());
  }
  void Replace(size_t index, T item) {
    if (index >= list.size()) return;
    list[index] = std::move(item);
    OnReplace(index, list[index]);
  }
  void Clear() {
    list.clear();
    OnReset();
    OnCountChanged(0);
  }

 private:
  std::vector<T> list;
};

}  // namespace engine
