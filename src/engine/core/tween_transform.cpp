// Tweens of transforms: moves, scales, literal-degree rotations, paths and shakes.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
namespace {

// T is deduced from `to` alone, so `get` must return and `set` must accept that same type: a vec3
// for Vector, a vec2 for Flat, a float for Axis.
template <class T, class Get, class Set>
Tween Make(Transform& t, Get get, Set set, T to, float duration) {
  return Tween(detail::MakeTween(std::make_unique<detail::AccessorTrack<T, Get, Set>>(std::move(get), std::move(set), to),
                                 duration, &t.object(), nullptr));
}

// Rotations are tweened as literal Euler degrees, but a transform keeps a quaternion, which forgets
// whole turns. So the last angles a tween wrote are remembered with the rotation they made: while
// the transform still holds that rotation, the next tween starts from those angles (720 stays 720).
struct WrittenAngles {
  // Kept beside the packed map key because the sweep needs the handle itself to ask whether the
  // object is still alive.
  HandleId object;
  glm::quat rotation;
  glm::vec3 degrees;
};

// One table for the whole program, built on first use. Nothing locks it, so rotations must be read
// and written here from one thread.
std::unordered_map<uint64_t, WrittenAngles>& Written() {
  static std::unordered_map<uint64_t, WrittenAngles> written;
  return written;
}
size_t pruneAt = 256;  // entries of dead objects are swept when the table grows past this

// Slot in the high half, generation in the low: slot 3, generation 2 gives 0x0000000300000002. An
// object that reuses a slot under a new generation gets a new key and does not inherit the old
// one's angles.
uint64_t Key(HandleId h) { return (static_cast<uint64_t>(h.slot) << 32) | h.generation; }

// Angles read back from a quaternion come in [0, 360); a hair under 360 is really 0.
glm::vec3 Tidy(glm::vec3 d) {
  for (int i = 0; i < 3; ++i) {
    // The wrap comes before the snap to zero: 359.9995 becomes about -0.0005 and stays, while
    // 359.99997 becomes about -0.00003 and then 0. Without it, a tween from a resting rotation to
    // 90 could start near 360 and sweep back through 270 degrees.
    if (d[i] > 360.0f - 1e-3f) d[i] -= 360.0f;
    if (std::abs(d[i]) < 1e-4f) d[i] = 0.0f;
  }
  return d;
}

glm::vec3 LocalDegrees(Object& o) {
  auto it = Written().find(Key(o.handleId()));
  // The comparison is exact on purpose. Once other code turns the object, its quaternion differs
  // from the remembered one, the entry is ignored and the angles are read from the transform
  // instead.
  if (it != Written().end() && it->second.rotation == o.transform().localRotation()) return it->second.degrees;
  return Tidy(o.transform().localEuler());
}

// The transform is written first and its rotation read back for the entry, so what is remembered
// is what the transform really holds. Storing a quaternion computed separately could differ in the
// last bits and never match in LocalDegrees.
void SetLocalDegrees(Object& o, glm::vec3 d) {
  o.transform().SetLocalEuler(d);
  auto& written = Written();
  if (written.size() > pruneAt) {
    std::erase_if(written, [](const auto& entry) { return !detail::IsAlive(entry.second.object); });
    // The next sweep waits until the table doubles: 300 live entries left now mean a sweep above
    // 600. This keeps many live rotations from causing a full scan at every write.
    pruneAt = std::max<size_t>(256, written.size() * 2);
  }
  written[Key(o.handleId())] = WrittenAngles{o.handleId(), o.transform().localRotation(), d};
}

// Without a parent, world and local rotation are the same, so the remembered angles serve here
// too. Under a parent they come from the quaternion, and whole turns are not kept between tweens.
glm::vec3 WorldDegrees(Object& o) { return o.parent() ? Tidy(o.transform().euler()) : LocalDegrees(o); }

// Must choose its branch as WorldDegrees does, or a tween would read its start from one space and
// write to the other.
void SetWorldDegrees(Object& o, glm::vec3 d) {
  if (o.parent()) {
    o.transform().SetEuler(d);
  } else {
    SetLocalDegrees(o, d);
  }
}

glm::vec3 LocalPosition(Object& o) { return o.transform().localPosition(); }
glm::vec3 WorldPosition(Object& o) { return o.transform().position(); }
void SetLocalPosition(Object& o, glm::vec3 p) { o.transform().SetLocalPosition(p); }
void SetWorldPosition(Object& o, glm::vec3 p) { o.transform().SetPosition(p); }
glm::vec3 LocalScale(Object& o) { return o.transform().localScale(); }
void SetLocalScale(Object& o, glm::vec3 s) { o.transform().SetLocalScale(s); }

using Read = glm::vec3 (*)(Object&);
using Write = void (*)(Object&, glm::vec3);

Tween Vector(Transform& t, Read read, Write write, glm::vec3 to, float duration) {
  // The lambdas outlive this call, so they hold a Ref to the object and not the `t` reference.
  Ref<Object> o = t.object();
  return Make(t, [o, read] { return read(*o); }, [o, write](glm::vec3 v) { write(*o, v); }, to, duration);
}

/// One axis of a vector, leaving the others as they are at each step.
Tween Axis(Transform& t, Read read, Write write, int axis, float to, float duration) {
  Ref<Object> o = t.object();
  return Make(
      t, [o, read, axis] { return read(*o)[axis]; },
      [o, read, write, axis](float v) {
        // The whole vector is read afresh at each step, so an x tween and a y tween can run on one
        // object together without undoing each other. For rotations the read goes through
        // LocalDegrees, so the other two angles come back as they were written, not as a
        // quaternion would split them.
        glm::vec3 all = read(*o);
        all[axis] = v;
        write(*o, all);
      },
      to, duration);
}

/// x and y, keeping z.
Tween Flat(Transform& t, Read read, Write write, glm::vec2 to, float duration) {
  // z is read again at each write, so something else may move the object in depth while this tween
  // runs.
  Ref<Object> o = t.object();
  return Make(
      t, [o, read] { return glm::vec2(read(*o)); },
      [o, read, write](glm::vec2 v) { write(*o, glm::vec3(v, read(*o).z)); }, to, duration);
}

// Paths go from where the transform is when the tween starts through the waypoints, at a steady
// speed by length. Waypoint 0 is the start; the given ones are 1 to n.
class PathTrack final : public detail::TweenTrack {
 public:
  PathTrack(Object& o, std::vector<glm::vec3> waypoints, PathSettings settings)
      : object(o), given(std::move(waypoints)), settings(settings) {}

  // Everything is rebuilt from `given`, which stays untouched, so a later start measures from
  // wherever the object is then. Relative waypoints are all offsets from the start, not from each
  // other: from x = 1, waypoints 2 and 3 become 3 and 4.
  void Start(bool relative) override {
    glm::vec3 start = settings.local ? LocalPosition(*object) : WorldPosition(*object);
    points.assign(1, start);
    for (glm::vec3 p : given) points.push_back(relative ? start + p : p);
    // A closed path has one more segment, back to the start: three waypoints make four points, so
    // four segments closed and three open. An open path without waypoints has none, a case that At
    // and ReportWaypoints test for.
    segments = settings.closed ? points.size() : points.size() - 1;
    MeasureLengths();
  }

  void Apply(const detail::TweenStep& step) override {
    // Eases such as back and elastic can leave [0, 1]; on a path they rest at its end instead of
    // running past it.
    float s = std::clamp(step.eased, 0.0f, 1.0f);
    glm::vec3 p = At(s);
    // Each lap carries on from where the path ended. On an open path from x = 0 to x = 5, lap 2
    // adds 10, so a point at x = 1 is written as 11. On a closed path both points are the same and
    // the shift is zero.
    if (step.lap != 0) p += (Point(segments) - Point(0)) * static_cast<float>(step.lap);
    if (settings.local) {
      SetLocalPosition(*object, p);
    } else {
      SetWorldPosition(*object, p);
    }
    ReportWaypoints(step, s);
  }

 private:
  // For closed paths the point after the last is the start again.
  glm::vec3 Point(ptrdiff_t i) const {
    // The index is signed because Segment asks for the point before the first. With four points,
    // -1 becomes 3 on a closed path, while an open one clamps it to 0 and so repeats its end point
    // as the neighbour.
    auto n = static_cast<ptrdiff_t>(points.size());
    if (settings.closed) return points[static_cast<size_t>(((i % n) + n) % n)];
    return points[static_cast<size_t>(std::clamp<ptrdiff_t>(i, 0, n - 1))];
  }

  glm::vec3 Segment(size_t k, float u) const {
    auto i = static_cast<ptrdiff_t>(k);
    glm::vec3 p1 = Point(i), p2 = Point(i + 1);
    // The ends return the waypoints themselves, so no rounding from the polynomial shows where
    // segments meet.
    if (u <= 0.0f) return p1;
    if (u >= 1.0f) return p2;
    if (settings.type == PathType::Linear) return detail::Mix(p1, p2, u);
    glm::vec3 p0 = Point(i - 1), p3 = Point(i + 2);
    float u2 = u * u, u3 = u2 * u;
    // A uniform Catmull-Rom spline: it passes through p1 and p2, and p0 and p3 only shape the
    // slopes there. At u = 1 the terms of p0, p1 and p3 cancel and p2 is left.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
  }

  // Each segment's length is the sum of 16 short chords, close enough for a curve and exact up to
  // rounding for a line. The running sums are then divided by the total: lengths 3 and 1 give
  // shares 0, 0.75 and 1.
  void MeasureLengths() {
    constexpr int kSamples = 16;
    cumulative.assign(segments + 1, 0.0f);
    for (size_t k = 0; k < segments; ++k) {
      float length = 0.0f;
      glm::vec3 last = Segment(k, 0.0f);
      for (int j = 1; j <= kSamples; ++j) {
        glm::vec3 next = Segment(k, static_cast<float>(j) / kSamples);
        length += glm::length(next - last);
        last = next;
      }
      cumulative[k + 1] = cumulative[k] + length;
    }
    float total = segments > 0 ? cumulative[segments] : 0.0f;
    for (size_t k = 0; k <= segments; ++k) {
      // When all points coincide there is no length to divide by, so the segments get equal shares
      // and the waypoints are still reported one after another.
      cumulative[k] = total > 0.0f ? cumulative[k] / total : (segments > 0 ? static_cast<float>(k) / segments : 1.0f);
    }
  }

  glm::vec3 At(float s) const {
    if (segments == 0) return points.front();
    if (s >= 1.0f) return Point(static_cast<ptrdiff_t>(segments));
    size_t k = 0;
    while (k + 1 < segments && cumulative[k + 1] <= s) ++k;
    // With shares 0, 0.75 and 1, s = 0.5 falls in segment 0 at u = 0.667. An s exactly on a
    // waypoint's share belongs to the segment that follows it.
    float span = cumulative[k + 1] - cumulative[k];
    return Segment(k, span > 0.0f ? (s - cumulative[k]) / span : 0.0f);
  }

  // The end of a closed path is its start, so it is reported as waypoint 0 and not as n + 1.
  int IndexOf(size_t k) const { return settings.closed && k == segments ? 0 : static_cast<int>(k); }

  // Each waypoint once per arrival: the start of every pass, then each one passed in the direction
  // of travel. A pass that starts where the last one ended (ping-pong, closed loops) says it once.
  void ReportWaypoints(const detail::TweenStep& step, float s) {
    if (segments == 0) return;
    if (step.pass != lastPass) {
      size_t startK = step.backward ? segments : 0;
      // The start is left out only if the previous pass reached its end and last reported this
      // same index. An open path that restarts from 0 after ending at n therefore still reports 0.
      if (!(lastPass >= 0 && endedPass && lastIndex == IndexOf(startK))) Say(IndexOf(startK));
      lastPass = step.pass;
      furthest = step.backward ? 1.0f : 0.0f;
    }
    if (!step.backward) {
      for (size_t k = 1; k <= segments; ++k) {
        // Reports the waypoints in the window after `furthest` up to and including s, so a long
        // step skips none: with shares 0, 0.4, 0.7 and 1, going from 0.3 to 0.8 reports 1 and then
        // 2.
        if (cumulative[k] > furthest && cumulative[k] <= s) Say(IndexOf(k));
      }
      // Only ever moves forward within a pass, so an ease that swings back and forth over a
      // waypoint does not report it again.
      furthest = std::max(furthest, s);
    } else {
      // Counts from segments - 1 down to 0 without the unsigned index wrapping. The last point
      // itself was dealt with as the start of this backward pass.
      for (size_t k = segments; k-- > 0;) {
        if (cumulative[k] < furthest && cumulative[k] >= s) Say(IndexOf(k));
      }
      furthest = std::min(furthest, s);
    }
    endedPass = step.backward ? s <= 0.0f : s >= 1.0f;
  }

  void Say(int index) {
    lastIndex = index;
    detail::ReportWaypoint(index);
  }

  Ref<Object> object;
  std::vector<glm::vec3> given;
  PathSettings settings;
  std::vector<glm::vec3> points;
  std::vector<float> cumulative;  // the share of the length up to each waypoint
  size_t segments = 0;
  int lastPass = -1;
  int lastIndex = -1;
  bool endedPass = false;
  float furthest = 0.0f;
};

enum class ShakeKind { Position, Rotation, Scale };

// A shake's offsets are drawn when it starts: one every 1/frequency seconds, fading if asked, and
// none at either end, so it begins and finishes exactly on the start value.
class ShakeTrack final : public detail::TweenTrack {
 public:
  ShakeTrack(Object& o, ShakeKind kind, float duration, glm::vec3 strength, ShakeSettings settings)
      : object(o), kind(kind), duration(duration), strength(strength), settings(settings) {}

  void Start(bool) override {
    origin = Read();
    // At least two intervals, so even a very short or slow shake has one drawn offset between its
    // zero ends. A frequency of 10 over 0.5 seconds gives 5 intervals and 6 offsets.
    int n = std::max(2, static_cast<int>(std::lround(settings.frequency * duration)));
    offsets.assign(static_cast<size_t>(n) + 1, glm::vec3(0.0f));
    Random& random = Rand();
    for (int i = 1; i < n; ++i) {
      // With n = 5, the fades of offsets 1 to 4 are 0.8, 0.6, 0.4 and 0.2.
      float fade = settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
      glm::vec3 r;
      for (int a = 0; a < 3; ++a) r[a] = random.Range(-1.0f, 1.0f);
      offsets[static_cast<size_t>(i)] = r * strength * fade;
    }
  }

  void Apply(const detail::TweenStep& step) override {
    float n = static_cast<float>(offsets.size() - 1);
    float x = std::clamp(step.eased, 0.0f, 1.0f) * n;
    auto i = static_cast<size_t>(std::floor(x));
    // Blends the two neighbouring offsets: with 5 intervals, eased 0.5 gives x = 2.5, halfway
    // between offsets 2 and 3. At eased 1 there is no next offset, and the last one, zero, is
    // used.
    glm::vec3 offset = i + 1 < offsets.size() ? detail::Mix(offsets[i], offsets[i + 1], x - static_cast<float>(i)) : offsets.back();
    // Written from the stored origin, not added to the current value, so offsets never pile up;
    // other changes to the same property during the shake are overwritten.
    Write(origin + offset);
  }

 private:
  glm::vec3 Read() {
    switch (kind) {
      case ShakeKind::Position: return LocalPosition(*object);
      // Read as degrees with their whole turns, so a shake that starts at 720 also ends at 720.
      case ShakeKind::Rotation: return LocalDegrees(*object);
      case ShakeKind::Scale: return LocalScale(*object);
    }
    return {};
  }
  void Write(glm::vec3 v) {
    switch (kind) {
      case ShakeKind::Position: SetLocalPosition(*object, v); break;
      case ShakeKind::Rotation: SetLocalDegrees(*object, v); break;
      case ShakeKind::Scale: SetLocalScale(*object, v); break;
    }
  }

  Ref<Object> object;
  ShakeKind kind;
  float duration;
  glm::vec3 strength;
  ShakeSettings settings;
  glm::vec3 origin{0.0f};
  std::vector<glm::vec3> offsets;
};

Tween Shake(Transform& t, ShakeKind kind, float duration, glm::vec3 strength, ShakeSettings settings) {
  return Tween(detail::MakeTween(std::make_unique<ShakeTrack>(t.object(), kind, duration, strength, settings), duration,
                                 &t.object(), nullptr));
}

}  // namespace

namespace tween {

Tween MoveTo(Transform& t, glm::vec3 to, float duration) { return Vector(t, WorldPosition, SetWorldPosition, to, duration); }
Tween MoveTo(Transform& t, glm::vec2 to, float duration) { return Flat(t, WorldPosition, SetWorldPosition, to, duration); }
Tween LocalMoveTo(Transform& t, glm::vec3 to, float duration) { return Vector(t, LocalPosition, SetLocalPosition, to, duration); }
Tween LocalMoveTo(Transform& t, glm::vec2 to, float duration) { return Flat(t, LocalPosition, SetLocalPosition, to, duration); }
// The offset is along the parent's axes, since it builds on the local move.
Tween MoveBy(Transform& t, glm::vec3 by, float duration) { return LocalMoveTo(t, by, duration).Relative(); }
Tween MoveX(Transform& t, float to, float duration) { return Axis(t, WorldPosition, SetWorldPosition, 0, to, duration); }
Tween MoveY(Transform& t, float to, float duration) { return Axis(t, WorldPosition, SetWorldPosition, 1, to, duration); }
Tween MoveZ(Transform& t, float to, float duration) { return Axis(t, WorldPosition, SetWorldPosition, 2, to, duration); }
Tween LocalMoveX(Transform& t, float to, float duration) { return Axis(t, LocalPosition, SetLocalPosition, 0, to, duration); }
Tween LocalMoveY(Transform& t, float to, float duration) { return Axis(t, LocalPosition, SetLocalPosition, 1, to, duration); }
Tween LocalMoveZ(Transform& t, float to, float duration) { return Axis(t, LocalPosition, SetLocalPosition, 2, to, duration); }
Tween ScaleTo(Transform& t, glm::vec3 to, float duration) { return Vector(t, LocalScale, SetLocalScale, to, duration); }
Tween ScaleTo(Transform& t, float to, float duration) { return ScaleTo(t, glm::vec3(to), duration); }
Tween ScaleX(Transform& t, float to, float duration) { return Axis(t, LocalScale, SetLocalScale, 0, to, duration); }
Tween ScaleY(Transform& t, float to, float duration) { return Axis(t, LocalScale, SetLocalScale, 1, to, duration); }
Tween ScaleZ(Transform& t, float to, float duration) { return Axis(t, LocalScale, SetLocalScale, 2, to, duration); }
// Whole turns carry over from one tween to the next only for an object without a parent; see
// WorldDegrees.
Tween RotateTo(Transform& t, glm::vec3 degrees, float duration) { return Vector(t, WorldDegrees, SetWorldDegrees, degrees, duration); }
Tween LocalRotateTo(Transform& t, glm::vec3 degrees, float duration) {
  return Vector(t, LocalDegrees, SetLocalDegrees, degrees, duration);
}
Tween LocalRotateZ(Transform& t, float degrees, float duration) { return Axis(t, LocalDegrees, SetLocalDegrees, 2, degrees, duration); }
Tween RotateBy(Transform& t, glm::vec3 degrees, float duration) { return LocalRotateTo(t, degrees, duration).Relative(); }
Tween RotateBy(Transform& t, float zDegrees, float duration) { return LocalRotateZ(t, zDegrees, duration).Relative(); }

Tween MovePath(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathSettings settings) {
  return Tween(detail::MakeTween(std::make_unique<PathTrack>(t.object(), std::move(waypoints), settings), duration,
                                 &t.object(), nullptr));
}

Tween ShakePosition(Transform& t, float duration, glm::vec3 strength, ShakeSettings settings) {
  return Shake(t, ShakeKind::Position, duration, strength, settings);
}
Tween ShakeRotation(Transform& t, float duration, glm::vec3 strength, ShakeSettings settings) {
  return Shake(t, ShakeKind::Rotation, duration, strength, settings);
}
Tween ShakeScale(Transform& t, float duration, glm::vec3 strength, ShakeSettings settings) {
  return Shake(t, ShakeKind::Scale, duration, strength, settings);
}

}  // namespace tween
}  // namespace engine
