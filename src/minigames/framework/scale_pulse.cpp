/*
 * Runs the swell as a routine that starts one tween pair per round and sleeps until it has played.
 */
#include "minigames/framework/scale_pulse.h"

#include "engine/core/tween.h"

namespace minigames {

engine::Routine ScalePulse(engine::Object* obj, int iterations, float scaleOffset, float duration) {
  if (!obj) co_return;
  engine::Ref<engine::Object> target(*obj);
  obj->SetActive(true);
  glm::vec3 start = obj->transform().localScale();
  // A zero scale would stay zero however much it is multiplied.
  if (start == glm::vec3(0.0f)) start = glm::vec3(1.0f);
  for (int i = 0; i < iterations; ++i) {
    // The object may be destroyed during the wait below, so the handle is tested every round.
    if (!target) co_return;
    engine::Transform& t = target->transform();
    engine::tween::ScaleTo(t, start * scaleOffset, duration).Ease(engine::Ease::InOutBounce).OnComplete([target, start, duration] {
      if (target) engine::tween::ScaleTo(target->transform(), start, duration);
    });
    // Covers both ways, so rounds don't overlap: a duration of 0.3 waits 0.6 seconds.
    co_await engine::Seconds{2.0f * duration};
  }
}

}  // namespace minigames
