#pragma once
// Eases: how a tween's progress maps time to value. Every ease starts exactly at 0 and ends exactly
// at 1, so a tween lands on its end value whatever its curve did in between.
#include <initializer_list>
#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

/// What back and elastic eases take: how far back overshoots, and the elastic's amplitude and period.
struct EaseShape {
  float overshoot = 1.70158f;
  float amplitude = 1.0f;
  float period = 0.3f;
};

/// The eased value at time t in [0, 1]; exactly 0 at or below 0 and exactly 1 at or above 1.
float Evaluate(Ease ease, float t, const EaseShape& shape = {});

/// One key of a hand-drawn curve: a time, a value and the slopes on either side of it.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

/// A keyed curve used as an ease (a squash, a wobble, a hop). Between keys it is a cubic Hermite
/// spline; before the first key and after the last it holds their values.
class EaseCurve {
 public:
  EaseCurve() = default;
  EaseCurve(std::initializer_list<CurveKey> keys) : EaseCurve(std::vector<CurveKey>(keys)) {}
  explicit EaseCurve(std::vector<CurveKey> keys);

  float Evaluate(float t) const;
  const std::vector<CurveKey>& keys() const { return sorted; }

 private:
  std::vector<CurveKey> sorted;
};

}  // namespace engine
