/*
 * Redraws the cable on each late tick in world space, its top end straight above the claw at rail
 * height.
 */
#include "minigames/artschool/claw/claw_cable.h"

#include "engine/render/line_renderer.h"

namespace artschool {

void ClawCable::LateTick() {
  engine::LineRenderer* line = settings.line.get();
  engine::Object* claw = settings.claw.get();
  if (!line || !claw) return;
  glm::vec3 end = claw->transform().position();
  line->points = {{end.x, settings.railY, end.z}, end};
}

}  // namespace artschool
