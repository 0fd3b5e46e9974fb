#pragma once
// The little pulse the classroom gives whatever it wants a child to look at: a popup panel popping
// in, the object the claw brought up.
#include "engine/core/routine.h"

namespace engine {
class Object;
}

namespace artschool {

struct ArtSchoolUtils {
  /// `iterations` bounces of `obj` to its scale times `scaleOffset` and back, each way taking
  /// `tweanDuration`; a zero scale counts as 1. Nothing when `obj` is absent.
  static engine::Routine ObjectScaleAnimation(engine::Object* obj, int iterations, float scaleOffset, float tweanDuration);
};

}  // namespace artschool
