#pragma once
// Routines: C++20 coroutines that wait for time, frames or conditions.
// A routine runs to its first wait inside the call that starts it. Every wait lasts at least until
// the next resumption point: frame, seconds and condition waits resume in a later tick's routine
// phase, end-of-frame waits at the next end of frame. Waiters resume in start order. Deactivating
// the host stops its routines; one that is running runs on to its next wait.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

class Component;

struct Seconds {
  double seconds;
};
struct RealSeconds {
  double seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

/// Names a started routine; cheap to copy. Empty when starting did nothing.
struct RoutineHandle {
  uint64_t id = 0;
  bool running() const;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
struct RoutineRecord;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

 private:
  friend struct detail::RoutineRecord;
  friend RoutineHandle StartRoutine(Routine routine, Component* host);
  explicit Routine(Handle h) : frame(h) {}
  Handle frame;
};

/// Starts a routine with an optional host component. Component::StartRoutine is the usual form.
RoutineHandle StartRoutine(Routine routine, Component* host = nullptr);
void StopRoutine(RoutineHandle handle);
void StopRoutinesOf(const Component& host);

namespace detail {

enum class WaitKind { None, Frame, Seconds, RealSeconds, EndOfFrame, Until, While, Routine };

struct Wait {
  WaitKind kind = WaitKind::None;
  double until = 0.0;
  std::function<bool()> condition;
  uint64_t routine = 0;
};

/// Records the wait of the routine being resumed; the scheduler decides when it is over.
void SetWait(Wait wait);
/// Starts a nested routine on the same host as the running one and returns its id.
uint64_t StartNested(Routine routine);
void ReportRoutineError(std::exception_ptr e);

inline Wait MakeWait(WaitKind kind, double until = 0.0, std::function<bool()> condition = {}, uint64_t routine = 0) {
  Wait w;
  w.kind = kind;
  w.until = until;
  w.condition = std::move(condition);
  w.routine = routine;
  return w;
}

struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) { SetWait(std::move(wait)); }
  void await_resume() const noexcept {}
};

}  // namespace detail

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { detail::ReportRoutineError(std::current_exception()); }

  detail::WaitAwaiter await_transform(Seconds s);
  detail::WaitAwaiter await_transform(RealSeconds s);
  detail::WaitAwaiter await_transform(NextFrame) { return {detail::MakeWait(detail::WaitKind::Frame)}; }
  detail::WaitAwaiter await_transform(EndOfFrame) { return {detail::MakeWait(detail::WaitKind::EndOfFrame)}; }
  detail::WaitAwaiter await_transform(WaitUntil w) { return {detail::MakeWait(detail::WaitKind::Until, 0, std::move(w.condition))}; }
  detail::WaitAwaiter await_transform(WaitWhile w) { return {detail::MakeWait(detail::WaitKind::While, 0, std::move(w.condition))}; }
  detail::WaitAwaiter await_transform(RoutineHandle h) { return {detail::MakeWait(detail::WaitKind::Routine, 0, {}, h.id)}; }
  /// co_await AnotherRoutine(): runs it on the same host and waits for it to end.
  detail::WaitAwaiter await_transform(Routine r) { return {detail::MakeWait(detail::WaitKind::Routine, 0, {}, detail::StartNested(std::move(r)))}; }
};

}  // namespace engine
