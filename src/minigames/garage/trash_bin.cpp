/*
 * Swaps the bin's sprite between the open and closed pictures named in its settings.
 */
#include "minigames/garage/trash_bin.h"

#include "engine/render/sprite_renderer.h"

namespace garage {

void TrashBin::Open() {
  settings.spriteRenderer->SetSprite(settings.openState);
}

void TrashBin::Close() {
  settings.spriteRenderer->SetSprite(settings.closeState);
}

}  // namespace garage
