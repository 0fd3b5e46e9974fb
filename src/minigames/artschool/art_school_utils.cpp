/*
 * Hands the classroom's pulse to the framework's ScalePulse, which the claw also uses for its
 * objects.
 */
#include "minigames/artschool/art_school_utils.h"

#include "minigames/framework/scale_pulse.h"

namespace artschool {

engine::Routine ArtSchoolUtils::ObjectScaleAnimation(engine::Object* obj, int iterations, float scaleOffset, float tweanDuration) {
  return minigames::ScalePulse(obj, iterations, scaleOffset, tweanDuration);
}

}  // namespace artschool
