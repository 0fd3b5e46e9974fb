/*
 * Gives the object's image one sprite picked at random from the settings; without an image or any
 * frames it changes nothing.
 */
#include "minigames/artschool/wall/scroll_colored_page.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace artschool {

void ScrollColoredPage::OnSceneStart() {
  auto* image = Get<engine::Image>();
  if (!image || settings.frames.empty()) return;
  image->SetSprite(settings.frames[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(settings.frames.size())))]);
}

}  // namespace artschool
