/*
 * Turns each pointer callback into an event without its pointer data.
 */
#include "minigames/framework/panel.h"

namespace minigames {

void Panel::OnPointerDown(engine::PointerEventData&) { PointerDown(); }
void Panel::OnPointerUp(engine::PointerEventData&) { PointerUp(); }

}  // namespace minigames
