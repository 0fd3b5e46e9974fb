/*
 * Converts the position to screen coordinates and back, changing only the height between; without
 * a main camera the object stays put.
 */
#include "foundation/screen/stay_at_top.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace foundation {

void StayAtTop::OnCreated() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  glm::vec3 onScreen = camera->WorldToScreenPoint(transform().position());
  onScreen.y = engine::Screen::height();
  transform().SetPosition(camera->ScreenToWorldPoint(onScreen));
}

}  // namespace foundation
