/*
 * Turns a share of time into a share of the way, by solving the bezier's x for the time and
 * reading y at that point.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float BezierAt(float t, float p1, float p2) {
  float s = 1.0f - t;
  return 3.0f * s * s * t * p1 + 3.0f * s * t * t * p2 + t * t * t;
}

float BezierSlope(float t, float p1, float p2) {
  float s = 1.0f - t;
  return 3.0f * s * s * p1 + 6.0f * s * t * (p2 - p1) + 3.0f * t * t * (1.0f - p2);
}

}  // namespace

std::optional<Curve> Curve::Named(std::string_view name) {
  if (name == "linear") return Curve{};
  if (name == "stepped") return Curve{Kind::Stepped};
  if (name == "in") return Bezier(0.42f, 0.0f, 1.0f, 1.0f);
  if (name == "out") return Bezier(0.0f, 0.0f, 0.58f, 1.0f);
  if (name == "in-out") return Bezier(0.42f, 0.0f, 0.58f, 1.0f);
  if (name == "out-back") return Bezier(0.34f, 1.56f, 0.64f, 1.0f);
  return std::nullopt;
}

float Curve::Apply(float u) const {
  u = std::clamp(u, 0.0f, 1.0f);
  switch (kind) {
    case Kind::Linear: return u;
    // The start value holds until the very end: u of 0.99 gives 0, u of 1 gives 1.
    case Kind::Stepped: return u >= 1.0f ? 1.0f : 0.0f;
    case Kind::Bezier: break;
  }
  // x(t) is monotonic for control x in [0, 1]: Newton steps, with bisection when the slope is flat.
  float lo = 0.0f, hi = 1.0f, t = u;
  for (int i = 0; i < 12; ++i) {
    float x = BezierAt(t, x1, x2) - u;
    if (std::abs(x) < 1e-6f) break;
    if (x > 0.0f) hi = t; else lo = t;
    float slope = BezierSlope(t, x1, x2);
    float next = std::abs(slope) > 1e-6f ? t - x / slope : 0.5f * (lo + hi);
    // A step that leaves the bracket from lo to hi becomes its midpoint, so the root stays
    // enclosed.
    t = (next <= lo || next >= hi) ? 0.5f * (lo + hi) : next;
  }
  // The result may pass 1: for "out-back", t = 0.5 gives 0.585 + 0.375 + 0.125 = 1.085.
  return BezierAt(t, y1, y2);
}

}  // namespace engine
