/*
 * Runs coroutines from one shared scheduler that owns a record for each started routine. Starting
 * a routine registers its record and resumes it at once; each co_await then stores a wait in the
 * record on top of the stack of running routines. RunRoutines polls those waits in start order and
 * resumes the ones that are over. Finished records stay in the list until an end-of-frame pass
 * erases them.
 */
#include "engine/core/routine.h"

#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {
namespace detail {

struct RoutineRecord {
  uint64_t id = 0;
  Routine::Handle frame;
  Ref<Component> host;
  // Tells a routine whose host is gone from one started without a host, since the host reference
  // is empty in both cases.
  bool hosted = false;
  Wait wait;
  uint64_t waitTick = 0;
  uint64_t waitPoint = 0;
  bool running = false;
  bool stopped = false;
  bool finished = false;

  static Routine::Handle Take(Routine& r) { return std::exchange(r.frame, {}); }
};

namespace {

struct Scheduler {
  // Held by pointer, so the addresses in byId and stack stay valid when this vector grows.
  std::vector<std::unique_ptr<RoutineRecord>> records;  // in start order
  std::unordered_map<uint64_t, RoutineRecord*> byId;
  std::vector<RoutineRecord*> stack;
  uint64_t nextId = 1;
  uint64_t point = 0;
};

Scheduler& sched() {
  static Scheduler s;
  return s;
}

void Finish(RoutineRecord& r) {
  r.finished = true;
  if (r.frame) {
    // The record lets go of the frame before destroying it, because destructors of the coroutine's
    // locals run here and may call back into the scheduler; with finished already set, Stop on
    // this record does nothing.
    auto f = std::exchange(r.frame, {});
    f.destroy();
  }
}

void Resume(RoutineRecord& r) {
  auto& s = sched();
  s.stack.push_back(&r);
  r.running = true;
  r.wait = {};
  auto body = [&] { r.frame.resume(); };
  if (Component* host = r.host.get()) {
    Lifecycle::InvokeWith(*host, "a routine", body);
  } else {
    try {
      body();
    } catch (const std::exception& e) {
      log::Error("a routine failed: {}", e.what());
    }
  }
  r.running = false;
  s.stack.pop_back();
  // A stop requested while the body ran takes effect here, once the coroutine is suspended again.
  if (r.stopped || !r.frame || r.frame.done()) Finish(r);
}

void Stop(RoutineRecord& r) {
  if (r.finished) return;
  r.stopped = true;
  // A coroutine frame may be destroyed only while suspended, so a running routine is just marked
  // and Resume finishes it.
  if (!r.running) Finish(r);
}

bool Ready(RoutineRecord& r, bool endOfFrame, uint64_t tick) {
  const Wait& w = r.wait;
  // A wait set in pass 7 can end in end-of-frame pass 8, but one set during pass 8 itself needs a
  // later end-of-frame pass.
  if (w.kind == WaitKind::EndOfFrame) return endOfFrame && sched().point > r.waitPoint;
  // A wait set on frame 10 ends on frame 11 at the earliest, even for zero seconds.
  if (endOfFrame || tick <= r.waitTick) return false;
  auto& e = Engine::Current();
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::Frame: return true;
    case WaitKind::Seconds: return e.gameTime() >= w.until - 1e-9;
    case WaitKind::RealSeconds: return e.clock().RealSeconds() >= w.until - 1e-9;
    // An empty condition never ends an Until wait, but ends a While wait on the first check.
    case WaitKind::Until: return w.condition && w.condition();
    case WaitKind::While: return !w.condition || !w.condition();
    case WaitKind::Routine: {
      auto it = sched().byId.find(w.routine);
      // An unknown id counts as ended: the record was already erased, or the handle was empty
      // because nothing started.
      return it == sched().byId.end() || it->second->finished;
    }
    case WaitKind::EndOfFrame: break;
  }
  return false;
}

}  // namespace

void SetWait(Wait wait) {
  auto& s = sched();
  if (s.stack.empty()) return;
  RoutineRecord& r = *s.stack.back();
  auto& e = Engine::Current();
  // Turns a duration into a point in time: 3 seconds requested at game time 10 gives 13.
  if (wait.kind == WaitKind::Seconds) wait.until += e.gameTime();
  if (wait.kind == WaitKind::RealSeconds) wait.until += e.clock().RealSeconds();
  r.wait = std::move(wait);
  r.waitTick = e.frame();
  r.waitPoint = s.point;
}

// The nested routine runs to its first wait and leaves the stack before the outer co_await
// suspends, so the SetWait that follows reaches the outer record.
uint64_t StartNested(Routine routine) {
  auto& s = sched();
  Component* host = s.stack.empty() ? nullptr : s.stack.back()->host.get();
  return engine::StartRoutine(std::move(routine), host).id;
}

void ReportRoutineError(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    log::Error("a routine failed: {}", ex.what());
  } catch (...) {
    log::Error("a routine failed");
  }
}

void RunRoutines(bool endOfFrame) {
  auto& s = sched();
  ++s.point;
  uint64_t tick = Engine::Current().frame();
  // The count is taken up front, so routines started during this pass are not polled in it;
  // indexing stays valid when they make the vector grow.
  for (size_t i = 0, n = s.records.size(); i < n; ++i) {
    RoutineRecord& r = *s.records[i];
    if (r.finished || r.running) continue;
    if (r.hosted && !r.host) {
      Finish(r);
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(r, endOfFrame, tick);
    } catch (const std::exception& e) {
      log::Error("a routine's wait condition failed: {}", e.what());
      Finish(r);
      continue;
    }
    if (ready) Resume(r);
  }
  if (!endOfFrame) return;
  std::erase_if(s.records, [&](const std::unique_ptr<RoutineRecord>& r) {
    if (!r->finished) return false;
    s.byId.erase(r->id);
    return true;
  });
}

void ResetRoutines() {
  auto& s = sched();
  for (auto& r : s.records) {
    if (r->frame) r->frame.destroy();
  }
  s = Scheduler{};
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (frame) frame.destroy();
    frame = std::exchange(other.frame, {});
  }
  return *this;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

detail::WaitAwaiter Routine::promise_type::await_transform(Seconds s) { return {detail::MakeWait(detail::WaitKind::Seconds, s.seconds)}; }
detail::WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
  return {detail::MakeWait(detail::WaitKind::RealSeconds, s.seconds)};
}

bool RoutineHandle::running() const {
  auto& s = detail::sched();
  auto it = s.byId.find(id);
  return it != s.byId.end() && !it->second->finished;
}

RoutineHandle StartRoutine(Routine routine, Component* host) {
  // The coroutine starts suspended, so returning here destroys its frame with the parameter before
  // any of its body has run.
  if (host && !host->object().activeInHierarchy()) return {};
  auto& s = detail::sched();
  auto rec = std::make_unique<detail::RoutineRecord>();
  rec->id = s.nextId++;
  rec->frame = detail::RoutineRecord::Take(routine);
  rec->host = host;
  rec->hosted = host != nullptr;
  if (!rec->frame) return {};
  detail::RoutineRecord& r = *rec;
  s.byId[r.id] = &r;
  s.records.push_back(std::move(rec));
  // The record is registered first, so the body can start or stop routines during this first run.
  // If it ends right here, the returned handle is non-empty but running() is false.
  detail::Resume(r);
  return RoutineHandle{r.id};
}

void StopRoutine(RoutineHandle handle) {
  auto& s = detail::sched();
  auto it = s.byId.find(handle.id);
  if (it != s.byId.end()) detail::Stop(*it->second);
}

void StopRoutinesOf(const Component& host) {
  auto& s = detail::sched();
  for (auto& r : s.records) {
    if (r->hosted && !r->finished && r->host.get() == &host) detail::Stop(*r);
  }
}

}  // namespace engine
