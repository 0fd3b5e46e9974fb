/*
 * Runs the stored callbacks in list order on a press, skipping empty ones.
 */
#include "minigames/framework/button_2d.h"

namespace minigames {

void Button2D::MousePressed() {
  for (const auto& callback : onClick)
    if (callback) callback();
}

}  // namespace minigames
