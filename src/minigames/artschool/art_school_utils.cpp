#include "minigames/artschool/art_school_utils.h"

#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace artschool {

engine::Routine ArtSchoolUtils::ObjectScaleAnimation(engine::Object* obj, int iterations, float scaleOffset, float tweanDuration) {
  if (!obj) co_return;
  engine::Ref<engine::Object> target(*obj);
  obj->SetActive(true);
  glm::vec3 start = obj->transform().localScale();
  if (start == glm::vec3(0.0f)) start = glm::vec3(1.0f);
  for (int i = 0; i < iterations; ++i) {
    engine::Object* live = target.get();
    if (!live) co_return;
    engine::Transform& t = live->transform();
    engine::tween::ScaleTo(t, start * scaleOffset, tweanDuration).Ease(engine::Ease::InOutBounce).OnComplete([target, start, tweanDuration] {
      if (auto* o = target.get()) engine::tween::ScaleTo(o->transform(), start, tweanDuration);
    });
    co_await engine::Seconds{2.0f * tweanDuration};
  }
}

}  // namespace artschool
