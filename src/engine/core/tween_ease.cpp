/*
 * Maps linear progress to eased progress, by a named ease or by a keyed curve. Named eases are
 * written once in their out form; the in and in-out forms are derived from it by mirroring. The
 * curve keeps its keys sorted by time, which its lookup relies on. Nothing here holds shared
 * state.
 */
#include "engine/core/tween_ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1: d * d equals n, so the first arc ends at n / (d * d) = 1, and the
// second starts at 0.25 + 0.75 = 1. Change n, d or an offset alone and the curve jumps.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t, const EaseShape& shape) {
  float a = shape.amplitude;
  float p = shape.period > 0.0f ? shape.period : 0.3f;
  float s;
  // asin needs 1 / a to be at most 1, so smaller amplitudes are raised to 1. Either way the phase
  // s makes the result 0 at t = 0.
  if (a < 1.0f) {
    a = 1.0f;
    s = p / 4.0f;
  } else {
    s = p / (2.0f * kPi) * std::asin(1.0f / a);
  }
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}

// The "in" form of an "out" curve and the joined "in-out" form, both built from the out curve.
template <class F>
float InFrom(F out, float t) { return 1.0f - out(1.0f - t); }
template <class F>
float InOutFrom(F out, float t) {
  // Each half runs the curve at double speed and half height. With a quadratic out, t = 0.25 gives
  // 0.5 * (1 - 0.75) = 0.125.
  return t < 0.5f ? 0.5f * (1.0f - out(1.0f - 2.0f * t)) : 0.5f * out(2.0f * t - 1.0f) + 0.5f;
}

// kind 0 is in, 1 is out, anything else in-out.
float Power(float t, int n, int kind) {
  auto out = [n](float x) { return 1.0f - std::pow(1.0f - x, static_cast<float>(n)); };
  if (kind == 0) return InFrom(out, t);
  if (kind == 1) return out(t);
  return InOutFrom(out, t);
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape) {
  // Written as a negation so that NaN also gives 0.
  if (!(t > 0.0f)) return 0.0f;
  // Exponential and elastic curves don't land exactly on their ends (expo(1) is about 0.999), so
  // both ends are pinned. In between, back and elastic eases may leave the 0 to 1 range.
  if (t >= 1.0f) return 1.0f;
  const float s = shape.overshoot;
  auto sine = [](float x) { return std::sin(x * kPi / 2.0f); };
  auto expo = [](float x) { return 1.0f - std::pow(2.0f, -10.0f * x); };
  auto circ = [](float x) { return std::sqrt(1.0f - (1.0f - x) * (1.0f - x)); };
  auto back = [s](float x) {
    float y = x - 1.0f;
    return y * y * ((s + 1.0f) * y + s) + 1.0f;
  };
  auto elastic = [&shape](float x) { return OutElastic(x, shape); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Power(t, 2, 0);
    case Ease::OutQuad: return Power(t, 2, 1);
    case Ease::InOutQuad: return Power(t, 2, 2);
    case Ease::InCubic: return Power(t, 3, 0);
    case Ease::OutCubic: return Power(t, 3, 1);
    case Ease::InOutCubic: return Power(t, 3, 2);
    case Ease::InQuart: return Power(t, 4, 0);
    case Ease::OutQuart: return Power(t, 4, 1);
    case Ease::InOutQuart: return Power(t, 4, 2);
    case Ease::InQuint: return Power(t, 5, 0);
    case Ease::OutQuint: return Power(t, 5, 1);
    case Ease::InOutQuint: return Power(t, 5, 2);
    case Ease::InSine: return InFrom(sine, t);
    case Ease::OutSine: return sine(t);
    case Ease::InOutSine: return InOutFrom(sine, t);
    case Ease::InExpo: return InFrom(expo, t);
    case Ease::OutExpo: return expo(t);
    case Ease::InOutExpo: return InOutFrom(expo, t);
    case Ease::InCirc: return InFrom(circ, t);
    case Ease::OutCirc: return circ(t);
    case Ease::InOutCirc: return InOutFrom(circ, t);
    case Ease::InBack: return InFrom(back, t);
    case Ease::OutBack: return back(t);
    case Ease::InOutBack: return InOutFrom(back, t);
    case Ease::InElastic: return InFrom(elastic, t);
    case Ease::OutElastic: return elastic(t);
    case Ease::InOutElastic: return InOutFrom(elastic, t);
    case Ease::InBounce: return InFrom(OutBounce, t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutFrom(OutBounce, t);
  }
  return t;
}

EaseCurve::EaseCurve(std::vector<CurveKey> keys) : sorted(std::move(keys)) {
  // Stable, so keys with equal times keep their given order and can form a step.
  std::stable_sort(sorted.begin(), sorted.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

float EaseCurve::Evaluate(float t) const {
  if (sorted.empty()) return t;
  // Outside the keys the end values hold; they need not be 0 and 1.
  if (t <= sorted.front().time) return sorted.front().value;
  if (t >= sorted.back().time) return sorted.back().value;
  // Finds the first key later than t, so on a shared time the last of those keys becomes k0.
  auto next = std::upper_bound(sorted.begin(), sorted.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
  const CurveKey& k1 = *next;
  const CurveKey& k0 = *(next - 1);
  float span = k1.time - k0.time;
  if (span <= 0.0f) return k1.value;
  float u = (t - k0.time) / span;
  float u2 = u * u;
  float u3 = u2 * u;
  float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
  float h10 = u3 - 2.0f * u2 + u;
  float h01 = -2.0f * u3 + 3.0f * u2;
  float h11 = u3 - u2;
  // Cubic Hermite. Tangents are slopes per unit of t, hence the scaling by span to match u.
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace engine
