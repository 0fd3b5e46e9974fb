/*
 * Raises OnClick from Tick on a press, testing for the interface only when graphicRaycaster is
 * set.
 */
#include "minigames/framework/input_controller.h"

#include "engine/input/input.h"

namespace minigames {

void InputController::Tick() {
  if (!engine::Input::MouseButtonDown()) return;
  if (settings.graphicRaycaster && engine::Input::IsPointerOverInterface()) return;
  OnClick();
}

}  // namespace minigames
