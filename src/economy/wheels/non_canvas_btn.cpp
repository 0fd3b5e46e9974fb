/*
 * Logs each tap and passes it on to OnClick's listeners.
 */
#include "economy/wheels/non_canvas_btn.h"

#include "engine/core/log.h"

namespace economy {

void NonCanvasBtn::Click() {
  engine::log::Info("click");
  OnClick();
}

}  // namespace economy
