/*
 * Moves tweened values over time, alone or as steps of a sequence, and calls game code at their
 * starts, updates and ends. Creation registers a record under an id; options and controls look it
 * up by that id and do nothing once it is gone. In a tick, TweenSystem::Tweens advances the
 * top-level records, which write their values and run start and update callbacks at once but queue
 * completions, waypoints and sequence calls. The queue is fired after the last record has moved,
 * then ended records are swept. Cancelling or finishing only sets a flag, so a record outlives the
 * callback that ended it.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace detail {

// Times within a tick are compared with this much slack, so 30 ticks are exactly half a second.
constexpr double kSlack = 1e-6;
// A pass shorter than a tick can wrap many times in one tick; past this many the rest is skipped.
constexpr int kMaxPassesPerTick = 1000;

class SequenceTrack;

// One tween's options and progress. The flags owned, targeted and guarded remember that a
// reference was set, so an object that has been destroyed is not mistaken for one never given.
struct TweenRecord {
  TweenId id = 0;
  uint64_t bornTick = 0;
  std::unique_ptr<TweenTrack> track;  // none for delayed calls
  SequenceTrack* sequence = nullptr;  // the track, when this is a sequence
  TweenRecord* parent = nullptr;      // the sequence this is a step of
  bool delayedCall = false;

  Ref<Object> owner;
  bool owned = false;
  Ref<Object> target;
  bool targeted = false;
  Ref<Entity> guard;
  bool guarded = false;
  // Callbacks run in this component's name while it exists; losing it does not end the tween.
  Ref<Component> creator;

  double delay = 0.0;
  double leg = 0.0;  // one pass
  // At least 1, or -1 for endless.
  int loops = 1;
  Loop loopType = Loop::Restart;
  Ease ease = Ease::Linear;
  EaseShape shape;
  std::shared_ptr<const EaseCurve> curve;
  bool relative = false;
  bool unscaled = false;
  bool paused = false;

  // Set by the first tick that reaches the record, even while it waits out its delay. From then on
  // a delay or a change to the sequence's layout is refused.
  bool advanced = false;
  double waited = 0.0;
  bool started = false;
  bool startNotified = false;
  // An instant tween's end value was written at creation, so Advance has only the start and
  // completion left to report.
  bool appliedAtOnce = false;
  int pass = 0;
  double legTime = 0.0;
  bool stopAfterLeg = false;
  // Unlike killed, this lets callbacks already queued still fire, the tween's own completion among
  // them.
  bool finished = false;
  bool killed = false;

  std::function<void()> onStart;
  std::function<void(float)> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void(int)> onWaypoint;
};

/// A callback that fell due in this tick, fired once every tween has moved.
struct DueEvent {
  double at = 0.0;      // fraction of the tick
  TweenId order = 0;    // the top-level tween, so ties go by creation
  uint64_t pushed = 0;  // and then by the order they fell due in
  // Ids rather than pointers: both are looked up again when the event fires, since an earlier
  // callback may have cancelled either one.
  TweenId record = 0;
  TweenId top = 0;
  std::function<void()> fn;
};

}  // namespace detail

using detail::DueEvent;
using detail::kSlack;
using detail::TweenRecord;

struct detail::TweenState {
  std::unordered_map<TweenId, TweenRecord*> byId;  // every live record, sequence steps too
  std::vector<std::unique_ptr<TweenRecord>> records;  // top level, in creation order; null where a step was adopted
  // Where Emit queues events; while it is null they are dropped.
  std::vector<DueEvent>* sink = nullptr;
  TweenRecord* top = nullptr;       // the top-level tween moving now
  TweenRecord* applying = nullptr;  // the tween whose track is being applied
  double windowFrom = 0.0;          // the part of the tick the current apply covers
  double windowTo = 0.0;
  Ref<Object> callbackOwner;  // the owner of the tween whose callback is running
  bool inCallback = false;
  int silent = 0;  // a sequence rewinding: no events
  uint64_t pushed = 0;

  ~TweenState() {
    // Records go first, because a sequence's track erases its steps from byId as it is destroyed.
    records.clear();
    byId.clear();
  }
};

namespace detail {
struct TweenAccess {
  static TweenState& Of(TweenSystem& s) { return *s.state; }
};
}  // namespace detail

namespace {

using State = detail::TweenState;
uint64_t lastId = 0;  // never reset, so ids stay unique even across engines

// Logs and returns null when there is nothing to work with, which turns the calling function into
// a no-op.
State* Sys() {
  if (!Engine::Exists()) {
    log::Error("a tween was used with no engine running");
    return nullptr;
  }
  auto* system = Engine::Current().system<TweenSystem>();
  if (!system) {
    log::Error("tweens need a TweenSystem: add one with AddSystem<TweenSystem>()");
    return nullptr;
  }
  return &detail::TweenAccess::Of(*system);
}

TweenRecord* Find(State& s, TweenId id) {
  auto it = s.byId.find(id);
  return it == s.byId.end() ? nullptr : it->second;
}

// Only a reference that was set can end the tween: with no owner, target or guard it lives until
// it finishes or is cancelled.
bool Alive(const TweenRecord& r) {
  return (!r.owned || r.owner) && (!r.targeted || r.target) && (!r.guarded || r.guard);
}

bool Live(const TweenRecord& r) { return !r.killed && !r.finished && Alive(r); }

TweenRecord& Top(TweenRecord& r) {
  TweenRecord* t = &r;
  while (t->parent) t = t->parent;
  return *t;
}

// A guard counts when it is the object itself or a component on it.
bool Concerns(const TweenRecord& r, const Object& o) {
  if (r.owner.get() == &o || r.target.get() == &o) return true;
  Entity* g = r.guard.get();
  if (g == &o) return true;
  auto* c = dynamic_cast<Component*>(g);
  return c && &c->object() == &o;
}

/// Runs game code for a tween inside the engine's per-callback catch, as the component that made
/// it when that still exists. False if it threw.
template <class F>
bool RunUser(State& s, TweenRecord& r, const char* what, F&& fn) {
  // Saved and restored because callbacks nest: one may complete another tween, which runs that
  // tween's callbacks in turn.
  Ref<Object> outerOwner = s.callbackOwner;
  bool outerIn = s.inCallback;
  // NewRecord reads this, so a tween made inside the callback can inherit the owner.
  s.callbackOwner = r.owned ? r.owner : Ref<Object>();
  s.inCallback = true;
  bool threw = false;
  if (Component* c = r.creator.get()) {
    detail::Lifecycle::InvokeWith(*c, what, [&] {
      try {
        fn();
      } catch (...) {
        threw = true;
        // Passed on so that InvokeWith still sees the exception; the flag tells our caller.
        throw;
      }
    });
  } else {
    try {
      fn();
    } catch (const std::exception& e) {
      threw = true;
      log::Error("{} failed: {}", what, e.what());
    } catch (...) {
      threw = true;
      log::Error("{} failed", what);
    }
  }
  s.callbackOwner = outerOwner;
  s.inCallback = outerIn;
  return !threw;
}

void Emit(State& s, double at, TweenRecord& r, const std::function<void()>& fn) {
  if (s.silent > 0 || !s.sink || !fn) return;
  // A step's event carries its sequence's id, so it sorts by when the sequence was created, not
  // the step.
  TweenId top = s.top ? s.top->id : r.id;
  s.sink->push_back(DueEvent{at, top, s.pushed++, r.id, top, fn});
}

void Fire(State& s, DueEvent& ev) {
  TweenRecord* r = Find(s, ev.record);
  if (!r || r->killed || !Alive(*r)) return;
  // A step's callback also needs its sequence alive. Neither check looks at finished, since
  // completions are queued by tweens that have just ended.
  if (ev.top != ev.record) {
    TweenRecord* top = Find(s, ev.top);
    if (!top || top->killed || !Alive(*top)) return;
  }
  RunUser(s, *r, "a tween callback", ev.fn);
}

// Orders events by their moment within the tick, not by which tween moved first: an end at 0.3 of
// the tick fires before one at 0.8. Callers detach the list from the sink beforehand, so callbacks
// cannot grow it during the walk.
void FireAll(State& s, std::vector<DueEvent>& events) {
  std::stable_sort(events.begin(), events.end(), [](const DueEvent& a, const DueEvent& b) {
    if (a.at != b.at) return a.at < b.at;
    if (a.order != b.order) return a.order < b.order;
    return a.pushed < b.pushed;
  });
  for (auto& ev : events) Fire(s, ev);
}

float EaseOf(const TweenRecord& r, float t) { return r.curve ? r.curve->Evaluate(t) : Evaluate(r.ease, t, r.shape); }

// The index of the last pass, 2 for three loops; an endless tween has none and uses its current
// one.
int FinalPass(const TweenRecord& r) { return r.loops > 0 ? r.loops - 1 : r.pass; }

/// Writes the value at `u` (0 to 1) of a pass.
void ApplyAt(State& s, TweenRecord& r, int pass, double u) {
  if (!r.track || r.killed) return;
  // A callback earlier in the same tick may have destroyed the object.
  if (!Alive(r)) {
    r.killed = true;
    return;
  }
  // Odd ping-pong passes run from end to start: u = 0.25 on pass 1 is eased at 0.75, and u = 1
  // lands on the start value.
  bool backward = r.loopType == Loop::PingPong && pass % 2 == 1;
  u = std::clamp(u, 0.0, 1.0);
  float t = static_cast<float>(backward ? 1.0 - u : u);
  detail::TweenStep step{EaseOf(r, t), r.loopType == Loop::Incremental ? pass : 0, pass, backward};
  // Applying a sequence applies its steps inside this call, so the outer tween has to be put back
  // for later waypoint reports.
  TweenRecord* outer = s.applying;
  s.applying = &r;
  bool ok = RunUser(s, r, "a tween", [&] { r.track->Apply(step); });
  s.applying = outer;
  // A track that threw is ended, so it does not throw again each tick.
  if (!ok) r.killed = true;
}

/// Puts the start value back (an instant tween given a delay, or made a sequence step).
void RestoreStart(State& s, TweenRecord& r) {
  if (!r.track || !Alive(r)) return;
  RunUser(s, r, "a tween", [&] { r.track->Apply(detail::TweenStep{}); });
}

void NotifyStart(State& s, TweenRecord& r) {
  if (r.startNotified) return;
  // Set before the call, so an onStart that completes its own tween does not run twice.
  r.startNotified = true;
  if (r.onStart) RunUser(s, r, "a tween callback", r.onStart);
}

// The track's Start runs when the delay is over, not when the tween is made. If it throws, the
// tween ends and onStart is not called.
void StartRecord(State& s, TweenRecord& r) {
  r.started = true;
  if (r.track && Alive(r)) {
    if (!RunUser(s, r, "a tween", [&] { r.track->Start(r.relative); })) {
      r.killed = true;
      return;
    }
  }
  NotifyStart(s, r);
}

void Update(State& s, TweenRecord& r, double fraction) {
  if (r.onUpdate && !r.killed) RunUser(s, r, "a tween callback", [&] { r.onUpdate(static_cast<float>(fraction)); });
}

// Progress over the whole run: halfway through the second of four passes is (1 + 0.5) / 4 = 0.375.
// An endless tween reports its current pass only.
double Progress(const TweenRecord& r) {
  if (r.leg <= kSlack) return 1.0;
  if (r.loops < 0) return std::clamp(r.legTime / r.leg, 0.0, 1.0);
  return std::clamp((r.pass * r.leg + r.legTime) / (r.loops * r.leg), 0.0, 1.0);
}

/// Positions a sequence step at `time` into its own run (delay excluded).
void Goto(State& s, TweenRecord& r, double time) {
  if (r.leg <= kSlack) {
    // An instant step is either before its moment (rewound, or passed on the way back) or after it.
    if (time <= 0.0) {
      ApplyAt(s, r, 0, 0.0);
    } else {
      ApplyAt(s, r, FinalPass(r), 1.0);
    }
    return;
  }
  int passes = std::max(1, r.loops);
  // The very end belongs to the last pass, not to one after it. With a pass of 2 s and three
  // loops, time 6 gives 3, capped to 2, and u becomes 1.
  int pass = std::min(static_cast<int>(std::floor(time / r.leg)), passes - 1);
  pass = std::max(pass, 0);
  double u = std::clamp((time - pass * r.leg) / r.leg, 0.0, 1.0);
  r.pass = pass;
  r.legTime = u * r.leg;
  ApplyAt(s, r, pass, u);
  Update(s, r, Progress(r));
}

// Moves a top-level tween by one tick's worth of its clock.
void Advance(State& s, TweenRecord& r, double dt) {
  r.advanced = true;
  s.top = &r;
  // Turns seconds used into a fraction of the tick, for ordering events. A zero time scale makes
  // dt 0, which must not be divided by.
  auto frac = [dt](double used) { return dt > 0.0 ? std::clamp(used / dt, 0.0, 1.0) : 0.0; };
  double used = 0.0;
  if (!r.started) {
    r.waited += dt;
    // What the tick has left after the delay goes into the first pass. With a delay of 0.05 and a
    // dt of 0.02, the third tick has waited 0.06, so 0.01 is used up and the pass begins with the
    // other 0.01.
    double over = r.waited - r.delay;
    if (r.delayedCall) {
      if (over < -kSlack) {
        // A delayed call has no value to move, so onUpdate gets the share of the delay that has
        // passed.
        Update(s, r, r.delay > 0.0 ? r.waited / r.delay : 1.0);
        return;
      }
      r.finished = true;
      Update(s, r, 1.0);
      Emit(s, frac(dt - std::max(over, 0.0)), r, r.onComplete);
      return;
    }
    if (over < -kSlack) return;
    used = dt - std::max(over, 0.0);
    StartRecord(s, r);
    // onStart may have cancelled or completed the tween, or destroyed its object.
    if (!Live(r)) return;
  }
  // An instant tween was started inside MakeTween, before onStart could be attached, so it is told
  // here.
  NotifyStart(s, r);
  if (!Live(r)) return;
  if (r.appliedAtOnce || r.leg <= kSlack) {
    s.windowFrom = s.windowTo = frac(used);
    // Reached by an instant tween whose jump was taken back for a delay, and by a sequence of zero
    // length.
    if (!r.appliedAtOnce) ApplyAt(s, r, FinalPass(r), 1.0);
    r.finished = true;
    Update(s, r, 1.0);
    Emit(s, frac(used), r, r.onComplete);
    return;
  }
  r.legTime += dt - used;
  s.windowFrom = frac(used);
  // One turn for each pass that ends in this tick. With a pass of 0.01 and a dt of 0.025, an
  // endless tween ends passes at 0.4 and 0.8 of the tick and carries 0.005 into the next.
  for (int passes = 0;; ++passes) {
    if (r.legTime + kSlack < r.leg) break;
    if (passes >= detail::kMaxPassesPerTick) {
      // Drops the whole passes still owed but keeps the place within the pass.
      r.legTime = std::fmod(r.legTime, r.leg);
      break;
    }
    double over = std::max(0.0, r.legTime - r.leg);
    double passEnd = frac(dt - over);
    // Set before applying, because waypoints and sequence events raised by the track take their
    // time from this window.
    s.windowTo = passEnd;
    bool last = r.stopAfterLeg || (r.loops >= 0 && r.pass + 1 >= r.loops);
    // The exact end is written even when the tick runs past it, so the last value does not depend
    // on tick length.
    ApplyAt(s, r, r.pass, 1.0);
    if (!Live(r)) return;
    if (last) {
      r.finished = true;
      r.legTime = r.leg;
      Update(s, r, 1.0);
      Emit(s, passEnd, r, r.onComplete);
      return;
    }
    Emit(s, passEnd, r, r.onStepComplete);
    // The write above ran the track, so the record is checked again before it moves on to another
    // pass.
    if (!Live(r)) return;
    ++r.pass;
    r.legTime = over;
    s.windowFrom = passEnd;
  }
  s.windowTo = frac(dt);
  ApplyAt(s, r, r.pass, r.legTime / r.leg);
  if (Live(r)) Update(s, r, Progress(r));
}

// Finishes a tween inside the call instead of in the tick. It can be called from a callback, so it
// uses its own event list and window and puts the outer ones back before any of its queued events
// fire. A delayed call goes straight to its function.
void CompleteNow(State& s, TweenRecord& r) {
  std::vector<DueEvent> events;
  auto* outerSink = s.sink;
  auto* outerTop = s.top;
  double outerFrom = s.windowFrom, outerTo = s.windowTo;
  s.sink = &events;
  s.top = &r;
  s.windowFrom = s.windowTo = 0.0;
  if (!r.delayedCall) {
    if (!r.started) StartRecord(s, r);
    NotifyStart(s, r);
    if (!r.appliedAtOnce && !r.killed) {
      // A counted tween jumps to its last pass, so a two-pass ping-pong ends on its start value.
      // An endless or stopping one ends with the pass it is in.
      int pass = (r.loops < 0 || r.stopAfterLeg) ? r.pass : r.loops - 1;
      ApplyAt(s, r, pass, 1.0);
    }
  }
  s.sink = outerSink;
  s.top = outerTop;
  s.windowFrom = outerFrom;
  s.windowTo = outerTo;
  if (r.killed) return;
  // Set before the callbacks, so one that completes this same tween again finds it no longer live.
  r.finished = true;
  FireAll(s, events);
  if (r.onComplete && Alive(r)) RunUser(s, r, "a tween callback", r.onComplete);
}

void Register(State& s, std::unique_ptr<TweenRecord> r) {
  // The raw pointer stays good when the owning pointer moves into the list, or later into a
  // sequence, because the record itself stays put on the heap.
  s.byId[r->id] = r.get();
  s.records.push_back(std::move(r));
}

std::unique_ptr<TweenRecord> NewRecord(State& s, Object* target, Entity* guard) {
  auto r = std::make_unique<TweenRecord>();
  r->id = ++lastId;
  // Tweens skips records born in the current tick, so the first movement comes in a later one.
  r->bornTick = Engine::Current().frame();
  if (target) {
    r->target = target;
    r->targeted = true;
  }
  if (guard) {
    r->guard = guard;
    r->guarded = true;
  }
  // The owner: the component whose callback is running, else the tween whose callback is, else the target.
  Object* owner = nullptr;
  if (Component* c = CurrentComponent()) {
    owner = &c->object();
    r->creator = c;
  } else if (s.inCallback) {
    owner = s.callbackOwner.get();
  }
  // Outside any callback the target owns the tween, or else the guard's object. With neither, it
  // has no owner and no object's end stops it.
  if (!owner) {
    owner = target;
    if (!owner && guard) {
      if (auto* c = dynamic_cast<Component*>(guard)) owner = &c->object();
      if (auto* o = dynamic_cast<Object*>(guard)) owner = o;
    }
  }
  if (owner) {
    r->owner = owner;
    r->owned = true;
  }
  return r;
}

/// Redoes an instant tween after an option that changes its end value.
void Reapply(State& s, TweenRecord& r) {
  // Other tweens pick up a changed option the next time they are applied. An instant one has
  // already written its end, so its start value is restored first and the track starts again from
  // there.
  if (!r.appliedAtOnce) return;
  RestoreStart(s, r);
  if (r.track && Alive(r)) RunUser(s, r, "a tween", [&] { r.track->Start(r.relative); });
  ApplyAt(s, r, FinalPass(r), 1.0);
}

/// Takes back an instant tween's jump, so it can wait (for a delay, or for its place in a sequence).
void Unapply(State& s, TweenRecord& r) {
  if (!r.appliedAtOnce) return;
  RestoreStart(s, r);
  r.appliedAtOnce = false;
  // Cleared so that StartRecord runs the track's Start again when its turn comes.
  r.started = false;
}

template <class F>
void WithRecord(TweenId id, F&& f) {
  // Ids count from 1, so 0 is the handle of a tween that was never made and is ignored without a
  // log line.
  if (id == 0) return;
  State* s = Sys();
  if (!s) return;
  if (TweenRecord* r = Find(*s, id)) f(*s, *r);
}

// Visits live top-level records, or only those tied to `o`. A sequence is matched by its own
// owner, target or guard; its steps are not looked at.
template <class F>
void ForEachTop(const Object* o, F&& f) {
  State* s = Sys();
  if (!s) return;
  // Only those that exist now: a completion may make new ones.
  for (size_t i = 0, n = s->records.size(); i < n; ++i) {
    TweenRecord* r = s->records[i].get();
    if (!r || !Live(*r)) continue;
    if (o && !Concerns(*r, *o)) continue;
    f(*s, *r);
  }
}

// Frees ended records, those whose objects are gone, and the empty slots left by adopted steps.
// Freeing a sequence also removes its steps' ids, through its track's destructor.
void Sweep(State& s) {
  std::erase_if(s.records, [&](std::unique_ptr<TweenRecord>& r) {
    if (r && Live(*r)) return false;
    if (r) s.byId.erase(r->id);
    return true;
  });
}

}  // namespace

// Sequences: steps laid out on a timeline that the sequence's own progress moves through.
namespace detail {

// The track of a sequence. It owns its steps, and its length serves as the sequence's pass length.
// Apply turns eased progress into a position on the timeline and carries the steps from the old
// position to the new one, forward or back.
class SequenceTrack final : public TweenTrack {
 public:
  SequenceTrack(State& s, TweenRecord& self) : state(s), self(self) {}
  ~SequenceTrack() override {
    for (auto& item : items) state.byId.erase(item.step->id);
  }

  // Nothing to do here: a step is started when the position first reaches it.
  void Start(bool) override {}
  void Apply(const TweenStep& step) override;

  void Add(std::unique_ptr<TweenRecord> step, double at) {
    double span = step->leg * std::max(1, step->loops);
    // The step's delay becomes part of its place on the timeline. Placed at 1 with a delay of 0.5
    // and three passes of 2 s, it begins at 1.5, spans 6 and stretches the length to 7.5.
    double begin = at + step->delay;
    length = std::max(length, begin + span);
    // Without the delay, so a step placed alongside this one starts from the same point and adds
    // its own.
    lastStart = at;
    items.push_back(Item{std::move(step), begin, span});
  }
  void AddCall(double at, std::function<void()> fn) {
    length = std::max(length, at);
    calls.push_back(Call{at, std::move(fn)});
  }

  double length = 0.0;
  double lastStart = 0.0;

 private:
  struct Item {
    std::unique_ptr<TweenRecord> step;
    double begin;
    double span;
    bool done = false;      // reached its end on the way out
    bool backDone = false;  // reached its start on the way back
  };
  struct Call {
    double at;
    std::function<void()> fn;
    bool fired = false;
  };

  // Maps a timeline position crossed in this move to a fraction of the tick. Going from 1 to 3
  // over the window 0 to 0.5, position 2 falls at 0.25. No movement would divide by zero, so it
  // takes the window's end.
  double FractionAt(double x, double target) const {
    if (target == pos) return state.windowTo;
    double k = std::clamp((x - pos) / (target - pos), 0.0, 1.0);
    return state.windowFrom + (state.windowTo - state.windowFrom) * k;
  }
  void ResetFlags() {
    for (auto& item : items) item.done = item.backDone = false;
    for (auto& c : calls) c.fired = false;
  }
  void Rewind() {
    // A counter rather than a flag, because rewinding a step that is itself a sequence rewinds
    // that one inside this.
    ++state.silent;
    // Last step first, so where several move the same value, the earliest one's start value is
    // what remains. Steps stay marked as started, so a new pass does not call their onStart again.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (it->step->started) Goto(state, *it->step, 0.0);
    }
    --state.silent;
    pos = 0.0;
    ResetFlags();
  }
  void Forward(double target);
  void Back(double target, bool wayBack);

  State& state;
  TweenRecord& self;
  std::vector<Item> items;
  std::vector<Call> calls;
  double pos = 0.0;
  int lastPass = -1;
};

void SequenceTrack::Apply(const TweenStep& step) {
  // An ease that overshoots is held within the timeline.
  double target = std::clamp(static_cast<double>(step.eased), 0.0, 1.0) * length;
  // A new forward pass first returns to the start. A ping-pong's way back plays from the end
  // instead, and the forward pass after it already stands at 0, so neither rewinds.
  if (step.pass != lastPass) {
    if (!step.backward && lastPass >= 0 && pos > 0.0) Rewind();
    ResetFlags();
    lastPass = step.pass;
  } else if (!step.backward && target < pos && state.silent > 0) {
    Rewind();  // a sequence around this one is starting a new pass
  }
  if (step.backward) {
    Back(target, true);
  } else if (target < pos) {
    Back(target, false);  // an ease swinging back within a pass: no events
  } else {
    Forward(target);
  }
  // Changed last, since Forward and FractionAt measure from the old position.
  pos = target;
}

void SequenceTrack::Forward(double target) {
  for (auto& item : items) {
    TweenRecord& r = *item.step;
    // A finished step is not written again, so it cannot overwrite a later step that moves the
    // same value.
    if (item.done || r.killed || target + kSlack < item.begin) continue;
    if (!r.started) {
      StartRecord(state, r);
      if (r.killed) continue;
    }
    double time = std::clamp(target - item.begin, 0.0, item.span);
    // A step passed over in a single move still starts, reaches its exact end and completes.
    // Moving from 0.9 to 1.3 across a step from 1.0 to 1.2 places its completion at 0.75 of the
    // window.
    if (time >= item.span - kSlack) {
      ApplyAt(state, r, FinalPass(r), 1.0);
      Update(state, r, 1.0);
      item.done = true;
      Emit(state, FractionAt(item.begin + item.span, target), r, r.onComplete);
    } else {
      Goto(state, r, time);
    }
  }
  // Queued after the steps, so a step ending at the same moment completes before the call runs.
  // Calls fire on the way forward only, once per pass.
  for (auto& c : calls) {
    if (c.fired || c.at > target + kSlack) continue;
    c.fired = true;
    Emit(state, FractionAt(c.at, target), self, c.fn);
  }
}

void SequenceTrack::Back(double target, bool wayBack) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    TweenRecord& r = *it->step;
    if (!r.started || r.killed || (wayBack && it->backDone)) continue;
    // The position has not yet come back to this step's end, so it keeps its final value.
    if (target - kSlack > it->begin + it->span) continue;
    double time = std::clamp(target - it->begin, 0.0, it->span);
    Goto(state, r, time);
    if (wayBack && time <= kSlack) it->backDone = true;
    // Lets Forward carry the step to its end again if the ease swings forward once more.
    if (time < it->span - kSlack) it->done = false;
  }
}

}  // namespace detail

TweenSystem::TweenSystem() : state(std::make_unique<detail::TweenState>()) {}
TweenSystem::~TweenSystem() = default;

// Counts a sequence as one, whatever its steps, and includes paused tweens.
size_t TweenSystem::runningCount() const {
  return static_cast<size_t>(std::count_if(state->records.begin(), state->records.end(),
                                           [](const std::unique_ptr<TweenRecord>& r) { return r && Live(*r); }));
}

void TweenSystem::Tweens() {
  State& s = *state;
  Engine& e = Engine::Current();
  uint64_t frame = e.frame();
  double scaled = kTickSeconds * static_cast<double>(e.timeScale());
  double unscaled = kTickSeconds;
  std::vector<DueEvent> due;
  s.sink = &due;
  // Records made during this loop (by callbacks) are appended and skipped: they were born this tick.
  for (size_t i = 0; i < s.records.size(); ++i) {
    TweenRecord* r = s.records[i].get();
    if (!r || r->killed || r->finished) continue;
    if (!Alive(*r)) {
      r->killed = true;
      continue;
    }
    if (r->bornTick >= frame || r->paused) continue;
    Advance(s, *r, r->unscaled ? unscaled : scaled);
  }
  // The sink is detached before firing, and the sweep comes last: events find their records by id,
  // and sweeping first would remove the finished ones whose completions are waiting.
  s.top = nullptr;
  s.sink = nullptr;
  FireAll(s, due);
  Sweep(s);
}

// Drops tweens whose objects no longer exist; one without such ties carries on into the new scene.
void TweenSystem::SceneLoaded(Scene&) { Sweep(*state); }

namespace detail {

TweenId MakeTween(std::unique_ptr<TweenTrack> track, float duration, Object* target, Entity* guard) {
  State* s = Sys();
  if (!s) return 0;
  auto r = NewRecord(*s, target, guard);
  r->track = std::move(track);
  // A negative duration counts as instant.
  r->leg = std::max(0.0, static_cast<double>(duration));
  TweenRecord& ref = *r;
  Register(*s, std::move(r));
  if (ref.leg <= kSlack) {
    // Instant: the end value is set inside this call; the completion follows in the next tween phase.
    ref.started = true;
    if (Alive(ref) && !RunUser(*s, ref, "a tween", [&] { ref.track->Start(false); })) {
      ref.killed = true;
    } else {
      auto* outerSink = s->sink;
      // Events raised by this write, waypoints included, are dropped rather than mixed into a tick
      // that may be under way.
      s->sink = nullptr;
      ApplyAt(*s, ref, 0, 1.0);
      s->sink = outerSink;
      ref.appliedAtOnce = true;
    }
  }
  return ref.id;
}

// Works only from inside a track's Apply, when `applying` names the tween. The handler is copied
// into the event with its index, to fire with the tick's other events.
void ReportWaypoint(int index) {
  State* s = Sys();
  if (!s || !s->applying || !s->applying->onWaypoint) return;
  TweenRecord& r = *s->applying;
  Emit(*s, s->windowTo, r, [fn = r.onWaypoint, index] { fn(index); });
}

void SetEase(TweenId id, Ease ease, const EaseShape& shape) {
  WithRecord(id, [&](State& s, TweenRecord& r) {
    r.ease = ease;
    r.shape = shape;
    // A curve would win over the ease, so it has to go.
    r.curve.reset();
    Reapply(s, r);
  });
}

void SetEaseCurve(TweenId id, EaseCurve curve) {
  WithRecord(id, [&](State& s, TweenRecord& r) {
    r.curve = std::make_shared<const EaseCurve>(std::move(curve));
    Reapply(s, r);
  });
}

void SetDelay(TweenId id, float seconds) {
  WithRecord(id, [&](State& s, TweenRecord& r) {
    if (r.advanced) {
      log::Warning("a delay was set on a tween that is already running");
      return;
    }
    r.delay = std::max(0.0, static_cast<double>(seconds));
    // An instant tween has already jumped; taking that back lets Advance write the end value once
    // the delay is over.
    if (r.delay > 0.0) Unapply(s, r);
  });
}

void SetLoops(TweenId id, int count, Loop type) {
  WithRecord(id, [&](State& s, TweenRecord& r) {
    // Any negative count means endless, and 0 still plays once.
    r.loops = count < 0 ? -1 : std::max(1, count);
    r.loopType = type;
    Reapply(s, r);
  });
}

void SetRelative(TweenId id) {
  WithRecord(id, [&](State& s, TweenRecord& r) {
    if (r.relative) return;
    // The track has already started with absolute values. An instant tween is the exception,
    // because Reapply can redo it.
    if (r.started && !r.appliedAtOnce) {
      log::Warning("a running tween cannot become relative");
      return;
    }
    r.relative = true;
    Reapply(s, r);
  });
}

void SetUnscaled(TweenId id) {
  // Read for top-level tweens only; a step moves with its sequence's clock.
  WithRecord(id, [](State&, TweenRecord& r) { r.unscaled = true; });
}

void SetOwner(TweenId id, Object& owner) {
  WithRecord(id, [&](State&, TweenRecord& r) {
    r.owner = owner;
    r.owned = true;
  });
}

void SetPaused(TweenId id, bool paused) {
  WithRecord(id, [&](State&, TweenRecord& r) { r.paused = paused; });
}

void SetOnStart(TweenId id, std::function<void()> fn) {
  WithRecord(id, [&](State&, TweenRecord& r) { r.onStart = std::move(fn); });
}
void SetOnUpdate(TweenId id, std::function<void(float)> fn) {
  WithRecord(id, [&](State&, TweenRecord& r) { r.onUpdate = std::move(fn); });
}
void SetOnStepComplete(TweenId id, std::function<void()> fn) {
  WithRecord(id, [&](State&, TweenRecord& r) { r.onStepComplete = std::move(fn); });
}
void SetOnComplete(TweenId id, std::function<void()> fn) {
  WithRecord(id, [&](State&, TweenRecord& r) { r.onComplete = std::move(fn); });
}
void SetOnWaypoint(TweenId id, std::function<void(int)> fn) {
  WithRecord(id, [&](State&, TweenRecord& r) { r.onWaypoint = std::move(fn); });
}

}  // namespace detail

// Moves a step out of the top-level list and into this sequence, after which only the sequence
// advances it. Its id keeps working, because the record itself does not move.
TweenSequence& TweenSequence::Put(TweenId stepId, Where where, float at) {
  if (tweenId == 0) return *this;
  State* s = Sys();
  if (!s) return *this;
  TweenRecord* seq = Find(*s, tweenId);
  if (!seq || !seq->sequence || !Live(*seq)) return *this;
  if (seq->advanced) {
    log::Error("a step was added to a sequence that is already playing");
    return *this;
  }
  TweenRecord* step = Find(*s, stepId);
  if (!step || step == seq || step->parent || step->advanced || !Live(*step)) {
    log::Error("a sequence step must be a fresh tween of its own");
    return *this;
  }
  if (step->loops < 0) {
    log::Warning("an endless tween in a sequence plays once");
    step->loops = 1;
  }
  // An instant step has already jumped; its value must wait for its place on the timeline.
  Unapply(*s, *step);
  // Searched from the back, where a step made just before this call sits.
  auto it = std::find_if(s->records.rbegin(), s->records.rend(), [&](auto& p) { return p.get() == step; });
  if (it == s->records.rend()) return *this;
  // Leaves a null slot instead of erasing, so a loop going through the list by index keeps its
  // place; Sweep removes it.
  std::unique_ptr<TweenRecord> owned = std::move(*it);
  owned->parent = seq;
  auto& track = *seq->sequence;
  // With a length of 3 and the last step placed at 2, End gives 3 and WithLast gives 2.
  double when = where == Where::End ? track.length : where == Where::WithLast ? track.lastStart : std::max(0.0f, at);
  track.Add(std::move(owned), when);
  // The pass length must follow the timeline, or progress would run at the wrong speed.
  seq->leg = track.length;
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  return Do([&] {
    WithRecord(tweenId, [&](State&, TweenRecord& r) {
      if (!r.sequence || r.advanced) return;
      // Adds empty time at the end, so the next appended step begins after the pause.
      r.sequence->length += std::max(0.0f, seconds);
      r.leg = r.sequence->length;
    });
  });
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
  return Do([&] {
    WithRecord(tweenId, [&](State&, TweenRecord& r) {
      if (!r.sequence || r.advanced) return;
      // Sits at the current end, so the length does not change and the next appended step starts
      // at the same moment.
      r.sequence->AddCall(r.sequence->length, std::move(fn));
    });
  });
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> fn) {
  return Do([&] {
    WithRecord(tweenId, [&](State&, TweenRecord& r) {
      if (!r.sequence || r.advanced) return;
      r.sequence->AddCall(std::max(0.0f, at), std::move(fn));
      // A call placed past the end extends the timeline: at 5 in a 2 s sequence, the length
      // becomes 5.
      r.leg = r.sequence->length;
    });
  });
}

// The length of one pass, without the sequence's own delay or loops; 0 once the sequence is gone.
float TweenSequence::duration() const {
  float d = 0.0f;
  WithRecord(tweenId, [&](State&, TweenRecord& r) {
    if (r.sequence) d = static_cast<float>(r.sequence->length);
  });
  return d;
}

namespace tween {

// A record with no track: Advance counts its delay, and the function runs as its completion.
Tween DelayedCall(float delay, std::function<void()> fn) {
  State* s = Sys();
  if (!s) return Tween();
  auto r = NewRecord(*s, nullptr, nullptr);
  r->delayedCall = true;
  r->delay = std::max(0.0, static_cast<double>(delay));
  r->onComplete = std::move(fn);
  TweenId id = r->id;
  Register(*s, std::move(r));
  return Tween(id);
}

TweenSequence Sequence() {
  State* s = Sys();
  if (!s) return TweenSequence();
  auto r = NewRecord(*s, nullptr, nullptr);
  auto track = std::make_unique<detail::SequenceTrack>(*s, *r);
  // A typed view of the track that the record owns, used to add steps and calls.
  r->sequence = track.get();
  r->track = std::move(track);
  TweenId id = r->id;
  Register(*s, std::move(r));
  return TweenSequence(id);
}

void Pause(TweenId id) { detail::SetPaused(id, true); }
void Resume(TweenId id) { detail::SetPaused(id, false); }

// Leaves the value where it is and calls no onComplete. Callbacks already queued are dropped when
// their turn comes.
void Cancel(TweenId id) {
  WithRecord(id, [](State&, TweenRecord& r) { r.killed = true; });
}

void Complete(TweenId id) {
  WithRecord(id, [](State& s, TweenRecord& r) {
    if (r.parent) {
      log::Warning("a sequence step completes with its sequence");
      return;
    }
    if (Live(r)) CompleteNow(s, r);
  });
}

bool IsRunning(TweenId id) {
  bool running = false;
  // A step's own flags do not show that its sequence was cancelled, so the top-level record is
  // asked too.
  WithRecord(id, [&](State&, TweenRecord& r) { running = Live(r) && Live(Top(r)); });
  return running;
}

bool IsPaused(TweenId id) {
  bool paused = false;
  WithRecord(id, [&](State&, TweenRecord& r) { paused = Live(r) && r.paused; });
  return paused;
}

void SetLegDuration(TweenId id, float seconds) {
  WithRecord(id, [&](State&, TweenRecord& r) {
    if (r.sequence || r.parent || r.delayedCall) {
      log::Warning("only a plain tween's pass length can change");
      return;
    }
    double leg = std::max(0.0, static_cast<double>(seconds));
    // Keeps the fraction of the pass, so the value does not jump: 0.5 s into a 2 s pass becomes 1
    // s into a 4 s one.
    r.legTime = r.leg > kSlack ? r.legTime / r.leg * leg : 0.0;
    r.leg = leg;
  });
}

// The current pass becomes the last, so even an endless tween ends on a pass boundary and calls
// onComplete.
void StopAfterLeg(TweenId id) {
  WithRecord(id, [](State&, TweenRecord& r) { r.stopAfterLeg = true; });
}

// Affects the tweens that exist now; one made later for the same object starts unpaused.
void PauseAll(const Object& o) {
  ForEachTop(&o, [](State&, TweenRecord& r) { r.paused = true; });
}
void ResumeAll(const Object& o) {
  ForEachTop(&o, [](State&, TweenRecord& r) { r.paused = false; });
}
void CancelAll(const Object& o) {
  ForEachTop(&o, [](State&, TweenRecord& r) { r.killed = true; });
}
void CompleteAll(const Object& o) {
  // Callbacks run between one tween and the next, so one cancelled by an earlier completion is
  // skipped and those made meanwhile are left alone.
  ForEachTop(&o, [](State& s, TweenRecord& r) { CompleteNow(s, r); });
}
void PauseAll() {
  ForEachTop(nullptr, [](State&, TweenRecord& r) { r.paused = true; });
}
void ResumeAll() {
  ForEachTop(nullptr, [](State&, TweenRecord& r) { r.paused = false; });
}
void CancelAll() {
  ForEachTop(nullptr, [](State&, TweenRecord& r) { r.killed = true; });
}

}  // namespace tween
}  // namespace engine
