#include "characters/views/clothes_display.h"

namespace characters {

void Clothes_Display::OnSceneStart() {}
void Clothes_Display::Tick() {}

}  // namespace characters
