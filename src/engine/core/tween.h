#pragma once
// Tweens and delayed calls: values that move over time and calls made later, run by the TweenSystem
// in the tick's tween phase (after routines, before animation).
//
//   auto id = tween::MoveTo(transform(), {3, 0, 0}, 0.5f).Ease(Ease::OutBack).OnComplete([this] { Land(); }).id();
//   tween::DelayedCall(0.2f, [this] { Wave(); });
//   tween::Sequence().Append(tween::ScaleTo(transform(), 1.2f, 0.1f)).Append(tween::ScaleTo(transform(), 1.0f, 0.1f));
//
// The rules game code leans on:
// - A tween has an owner object and dies with it or with its target, never on deactivation. The
//   owner is the object of the component whose callback made it, else the owner of the tween whose
//   callback made it, else the target's object; `.Owner(o)` names another. A service on a
//   persistent object owns what it makes in its own callbacks; when a scene's component calls into
//   it, it passes `.Owner(object())` for a tween that must outlive the scene.
// - A tween made during a tick first moves on the next tick; it reads its start value then (or when
//   its delay runs out). A delay of 0 means the next tick. A duration of 0 sets the end value inside
//   the creating call; its completion runs in the next tween phase.
// - Tweens never cancel each other; they run in creation order, so the later one wins a shared
//   property. Completions due in the same tick run in the order of their due time, then creation.
// - Ids are never reused.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/tween_ease.h"

namespace engine {

class Entity;
class Object;
class Transform;

using TweenId = uint64_t;

/// How a tween repeats. Loops count one-way passes: a ping-pong of 2 goes out and back.
enum class Loop {
  Restart,      // each pass starts again from the start value
  PingPong,     // every other pass runs backwards
  Incremental,  // each pass goes on from where the last one ended
};

enum class PathType { Linear, CatmullRom };

struct PathSettings {
  PathType type = PathType::Linear;
  /// The path goes back to where it started.
  bool closed = false;
  /// The waypoints are local positions (relative to the parent) rather than world positions.
  bool local = false;
};

struct ShakeSettings {
  /// New offsets a second.
  float frequency = 10.0f;
  /// The offsets shrink towards the end.
  bool fadeOut = true;
};

namespace detail {
struct TweenAccess;
struct TweenState;
}

/// Runs every tween and delayed call. Add one to the engine: `engine.AddSystem<TweenSystem>()`.
class TweenSystem : public System {
 public:
  TweenSystem();
  ~TweenSystem() override;

  /// Tweens and delayed calls not yet finished, cancelled or dead (sequence steps not counted).
  size_t runningCount() const;

 private:
  friend struct detail::TweenAccess;
  void Tweens() override;
  void SceneLoaded(Scene& scene) override;

  std::unique_ptr<detail::TweenState> state;
};

namespace detail {

/// One frame of a tween's motion: the eased progress, the completed passes of an incremental loop,
/// the pass number and whether this pass runs backwards.
struct TweenStep {
  float eased = 0.0f;
  int lap = 0;
  int pass = 0;
  bool backward = false;
};

/// What a tween moves. Start reads the start value; Apply writes the value at a step.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Start(bool relative) = 0;
  virtual void Apply(const TweenStep& step) = 0;
};

/// Makes a tween that belongs to the current engine's TweenSystem; 0 (and an error) without one.
/// `target` is the object whose value moves, `guard` a component it belongs to; it dies with either.
TweenId MakeTween(std::unique_ptr<TweenTrack> track, float duration, Object* target, Entity* guard);
/// Tells the tween being applied that its path reached a waypoint.
void ReportWaypoint(int index);

// A type without arithmetic (a colour struct, say) can still be tweened if its namespace offers a
// Mix(a, b, t); it then has no incremental loops and no relative end.
template <class T>
concept Arithmetic = requires(const T& a, float k) {
  { a + (a - a) * k } -> std::convertible_to<T>;
};

// Written as a * (1 - t) + b * t so that t = 1 gives exactly b. Whole numbers round.
template <class T>
  requires std::is_integral_v<T> || Arithmetic<T>
T Mix(const T& a, const T& b, float t) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::lround(static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t));
  } else {
    return a * (1.0f - t) + b * t;
  }
}

template <class T>
T StepValue(const T& from, const T& to, const TweenStep& s) {
  if (s.lap == 0) return Mix(from, to, s.eased);
  float k = static_cast<float>(s.lap) + s.eased;
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::lround(static_cast<double>(from) + static_cast<double>(to - from) * k));
  } else if constexpr (Arithmetic<T>) {
    return from + (to - from) * k;
  } else {
    return Mix(from, to, s.eased);
  }
}

template <class T>
T RelativeEnd(const T& from, const T& end, bool relative) {
  if constexpr (Arithmetic<T>) {
    if (relative) return from + end;
  }
  return end;
}

template <class T, class Get, class Set>
class AccessorTrack final : public TweenTrack {
 public:
  AccessorTrack(Get get, Set set, T end) : get(std::move(get)), set(std::move(set)), end(end) {}
  void Start(bool relative) override {
    from = get();
    to = RelativeEnd(from, end, relative);
  }
  void Apply(const TweenStep& s) override { set(StepValue(from, to, s)); }

 private:
  Get get;
  Set set;
  T end;
  T from{};
  T to{};
};

template <class T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(T from, T end, std::function<void(T)> update) : from(from), end(end), update(std::move(update)) {}
  void Start(bool relative) override { to = RelativeEnd(from, end, relative); }
  void Apply(const TweenStep& s) override {
    if (update) update(StepValue(from, to, s));
  }

 private:
  T from;
  T end;
  T to{};
  std::function<void(T)> update;
};

// The builder calls, by id; all of them ignore an id that has finished or never was.
void SetEase(TweenId id, Ease ease, const EaseShape& shape);
void SetEaseCurve(TweenId id, EaseCurve curve);
void SetDelay(TweenId id, float seconds);
void SetLoops(TweenId id, int count, Loop type);
void SetRelative(TweenId id);
void SetUnscaled(TweenId id);
void SetOwner(TweenId id, Object& owner);
void SetPaused(TweenId id, bool paused);
void SetOnStart(TweenId id, std::function<void()> fn);
void SetOnUpdate(TweenId id, std::function<void(float)> fn);
void SetOnStepComplete(TweenId id, std::function<void()> fn);
void SetOnComplete(TweenId id, std::function<void()> fn);
void SetOnWaypoint(TweenId id, std::function<void(int)> fn);

/// The options tweens and sequences share; each returns the builder for the next call.
template <class Self>
class TweenOptions {
 public:
  TweenOptions() = default;
  explicit TweenOptions(TweenId id) : tweenId(id) {}

  TweenId id() const { return tweenId; }
  explicit operator bool() const { return tweenId != 0; }

  Self& Ease(engine::Ease ease) { return Do([&] { SetEase(tweenId, ease, {}); }); }
  /// `parameter` is a back ease's overshoot or an elastic ease's amplitude.
  Self& Ease(engine::Ease ease, float parameter) {
    EaseShape shape;
    shape.overshoot = parameter;
    shape.amplitude = parameter;
    return Do([&] { SetEase(tweenId, ease, shape); });
  }
  Self& Ease(engine::Ease ease, const EaseShape& shape) { return Do([&] { SetEase(tweenId, ease, shape); }); }
  Self& Ease(EaseCurve curve) { return Do([&] { SetEaseCurve(tweenId, std::move(curve)); }); }
  Self& Delay(float seconds) { return Do([&] { SetDelay(tweenId, seconds); }); }
  /// One-way passes; -1 is endless.
  Self& Loops(int count, Loop type = Loop::Restart) { return Do([&] { SetLoops(tweenId, count, type); }); }
  /// Out and back `count` times (-1: endless): a ping-pong of twice as many passes.
  Self& RoundTrips(int count) { return Loops(count < 0 ? -1 : count * 2, Loop::PingPong); }
  /// Follows Time::unscaledDelta, ignoring the time scale.
  Self& Unscaled() { return Do([&] { SetUnscaled(tweenId); }); }
  Self& Owner(Object& owner) { return Do([&] { SetOwner(tweenId, owner); }); }
  /// Made paused; Resume starts it.
  Self& Paused() { return Do([&] { SetPaused(tweenId, true); }); }
  Self& OnStart(std::function<void()> fn) { return Do([&] { SetOnStart(tweenId, std::move(fn)); }); }
  /// Every tick it moves, with the elapsed fraction (of the whole, or of the pass when endless).
  Self& OnUpdate(std::function<void(float)> fn) { return Do([&] { SetOnUpdate(tweenId, std::move(fn)); }); }
  Self& OnUpdate(std::function<void()> fn) {
    return OnUpdate(std::function<void(float)>([fn = std::move(fn)](float) { fn(); }));
  }
  /// At the end of every pass but the last.
  Self& OnStepComplete(std::function<void()> fn) { return Do([&] { SetOnStepComplete(tweenId, std::move(fn)); }); }
  Self& OnComplete(std::function<void()> fn) { return Do([&] { SetOnComplete(tweenId, std::move(fn)); }); }

 protected:
  template <class F>
  Self& Do(F&& f) {
    if (tweenId != 0) f();
    return static_cast<Self&>(*this);
  }
  TweenId tweenId = 0;
};

}  // namespace detail

/// A tween being set up; holds only its id, so keeping or copying it is cheap.
class Tween : public detail::TweenOptions<Tween> {
 public:
  using TweenOptions::TweenOptions;

  /// The end value is an offset from the start value.
  Tween& Relative() { return Do([&] { detail::SetRelative(tweenId); }); }
  /// Paths: the index of each waypoint reached (0 is where the path starts), at the start and at
  /// the start of every lap.
  Tween& OnWaypoint(std::function<void(int)> fn) { return Do([&] { detail::SetOnWaypoint(tweenId, std::move(fn)); }); }
};

/// Tweens, intervals and calls laid out on one timeline, played by the sequence's own clock, loops
/// and ease. Steps must be tweens that have not moved yet; each reads its start value when the
/// timeline reaches it. A ping-pong sequence makes its calls on the way out only.
class TweenSequence : public detail::TweenOptions<TweenSequence> {
 public:
  using TweenOptions::TweenOptions;

  /// After everything so far.
  TweenSequence& Append(const Tween& step) { return Put(step.id(), Where::End, 0.0f); }
  TweenSequence& Append(const TweenSequence& step) { return Put(step.id(), Where::End, 0.0f); }
  /// Alongside the last appended step.
  TweenSequence& Join(const Tween& step) { return Put(step.id(), Where::WithLast, 0.0f); }
  TweenSequence& Join(const TweenSequence& step) { return Put(step.id(), Where::WithLast, 0.0f); }
  TweenSequence& Insert(float at, const Tween& step) { return Put(step.id(), Where::At, at); }
  TweenSequence& Insert(float at, const TweenSequence& step) { return Put(step.id(), Where::At, at); }
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> fn);
  TweenSequence& InsertCallback(float at, std::function<void()> fn);
  /// The length of one pass.
  float duration() const;

 private:
  enum class Where { End, WithLast, At };
  TweenSequence& Put(TweenId step, Where where, float at);
};

namespace tween {

// Transforms. Positions are world positions unless the name says Local; angles are literal Euler
// degrees, so a rotation to 360 is a full turn.
Tween MoveTo(Transform& t, glm::vec3 to, float duration);
/// Keeps z.
Tween MoveTo(Transform& t, glm::vec2 to, float duration);
Tween LocalMoveTo(Transform& t, glm::vec3 to, float duration);
Tween LocalMoveTo(Transform& t, glm::vec2 to, float duration);
/// Moves the local position by an offset.
Tween MoveBy(Transform& t, glm::vec3 by, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);
Tween ScaleTo(Transform& t, glm::vec3 to, float duration);
Tween ScaleTo(Transform& t, float to, float duration);
Tween ScaleX(Transform& t, float to, float duration);
Tween ScaleY(Transform& t, float to, float duration);
Tween ScaleZ(Transform& t, float to, float duration);
Tween RotateTo(Transform& t, glm::vec3 degrees, float duration);
Tween LocalRotateTo(Transform& t, glm::vec3 degrees, float duration);
/// The local angle about the view axis only.
Tween LocalRotateZ(Transform& t, float degrees, float duration);
/// Turns the local rotation by these angles.
Tween RotateBy(Transform& t, glm::vec3 degrees, float duration);
Tween RotateBy(Transform& t, float zDegrees, float duration);

/// Through the waypoints from wherever the transform is when the tween starts.
Tween MovePath(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathSettings settings = {});

// Shakes about the start value, with offsets drawn from the seeded generator; each ends exactly
// where it started. Strength is the largest offset on each axis (degrees for rotation).
Tween ShakePosition(Transform& t, float duration, glm::vec3 strength, ShakeSettings settings = {});
Tween ShakeRotation(Transform& t, float duration, glm::vec3 strength, ShakeSettings settings = {});
Tween ShakeScale(Transform& t, float duration, glm::vec3 strength, ShakeSettings settings = {});

/// Any value with a getter and a setter: numbers, glm vectors, or a type with +, - and * by a float
/// (or a Mix(a, b, t) beside it).
template <class Get, class Set>
Tween To(Get get, Set set, std::decay_t<std::invoke_result_t<Get&>> to, float duration) {
  using T = std::decay_t<std::invoke_result_t<Get&>>;
  return Tween(detail::MakeTween(std::make_unique<detail::AccessorTrack<T, Get, Set>>(std::move(get), std::move(set), to),
                                 duration, nullptr, nullptr));
}
/// The same, for a value of `target` (a component or an object): the tween dies with it.
template <class Get, class Set>
Tween To(Entity& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get&>> to, float duration) {
  using T = std::decay_t<std::invoke_result_t<Get&>>;
  return Tween(detail::MakeTween(std::make_unique<detail::AccessorTrack<T, Get, Set>>(std::move(get), std::move(set), to),
                                 duration, nullptr, &target));
}

/// A value that exists only for its callback (a counter rolling up, a fade someone else applies).
template <class T>
Tween Value(T from, std::type_identity_t<T> to, float duration, std::type_identity_t<std::function<void(T)>> onUpdate) {
  return Tween(detail::MakeTween(std::make_unique<detail::ValueTrack<T>>(from, to, std::move(onUpdate)), duration, nullptr, nullptr));
}

/// Calls `fn` once `delay` seconds have passed (0: in the next tick). OnUpdate hears the elapsed
/// fraction every tick until then.
Tween DelayedCall(float delay, std::function<void()> fn);

TweenSequence Sequence();

void Pause(TweenId id);
void Resume(TweenId id);
/// Stops it where it is; its completion never runs.
void Cancel(TweenId id);
/// Jumps to the end value and runs the completion now (an endless tween stops at the end of its pass).
void Complete(TweenId id);
bool IsRunning(TweenId id);
bool IsPaused(TweenId id);
/// Changes the length of each pass from now on, keeping the progress through the current one.
void SetLegDuration(TweenId id, float seconds);
/// Lets the current pass finish and then completes.
void StopAfterLeg(TweenId id);

/// Every tween owned by or moving this object.
void PauseAll(const Object& o);
void ResumeAll(const Object& o);
void CancelAll(const Object& o);
void CompleteAll(const Object& o);
void PauseAll();
void ResumeAll();
void CancelAll();

}  // namespace tween
}  // namespace engine
