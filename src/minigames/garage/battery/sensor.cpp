#include "minigames/garage/battery/sensor.h"

#include <cmath>

#include "engine/core/tween.h"

namespace garage {

namespace {
// The needle's angle as a turn either way from straight up, so it never swings the long way round.
float Signed(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
}  // namespace

void Sensor::OnActivated() {
  if (started) return;
  started = true;
  Init();
}

void Sensor::Init() {
  engine::Object* needle = &*settings.pointer;
  if (settings.stepCount <= 0) {
    step = 0.0f;
    return;
  }
  float z0 = Signed(needle->transform().localAngle());
  float top = settings.maxPointerAngle;
  float d = (z0 < 0.0f || top < 0.0f) ? std::abs(z0) + std::abs(top) : std::abs(std::abs(z0) - std::abs(top));
  step = d / static_cast<float>(settings.stepCount);
}

void Sensor::GasPressed() {
  engine::Object* needle = &*settings.pointer;
  float z = Signed(needle->transform().localAngle());
  engine::tween::Sequence()
      .Append(engine::tween::LocalRotateZ(needle->transform(), settings.maxPointerAngle, kSwingSeconds))
      .Append(engine::tween::LocalRotateZ(needle->transform(), z - step, kSwingSeconds));
}

}  // namespace garage
