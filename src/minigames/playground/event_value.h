#pragma once
// A held value that tells its listeners when it changes to something new. Unlike an observable it
// says nothing on subscription and nothing when set to what it already holds.
#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace Base {

template <class T>
class EventValue {
 public:
  using Listener = std::function<void(T)>;

  EventValue() = default;
  explicit EventValue(T value) : value(std::move(value)) {}
  explicit EventValue(Listener listener) { OnValueChanged.Add(std::move(listener)); }
  EventValue(T value, Listener listener) : value(std::move(value)) { OnValueChanged.Add(std::move(listener)); }

  const T& Value() const { return value; }
  void SetValue(T next) {
    if (next == value) return;
    value = std::move(next);
    OnValueChanged(value);
  }

  /// Starts over holding `start`, with `listener` as the only one.
  void Reset(T start, Listener listener) {
    OnValueChanged.Clear();
    value = std::move(start);
    if (listener) OnValueChanged.Add(std::move(listener));
  }

  engine::Event<T> OnValueChanged;

 private:
  T value{};
};

}  // namespace Base
