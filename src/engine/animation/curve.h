#pragma once
// How a keyed value travels from one key to the next: straight, in one step, or along a cubic
// bezier from (0,0) to (1,1) whose control points may overshoot for a lively arrival.
#include <optional>
#include <string_view>

namespace engine {

struct Curve {
  enum class Kind { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float x1 = 0.0f, y1 = 0.0f, x2 = 1.0f, y2 = 1.0f;

  static Curve Bezier(float x1, float y1, float x2, float y2) { return {Kind::Bezier, x1, y1, x2, y2}; }
  /// "linear", "stepped", "in", "out", "in-out", "out-back" (a small overshoot); nullopt if unknown.
  static std::optional<Curve> Named(std::string_view name);

  /// The share of the way travelled at `u` of the segment's time, u in [0, 1].
  float Apply(float u) const;
};

}  // namespace engine
