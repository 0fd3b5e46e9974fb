#include "minigames/garage/trash_bin.h"

#include "engine/render/sprite_renderer.h"

namespace garage {

void TrashBin::Open() {
  if (auto* r = settings.spriteRenderer.get()) r->SetSprite(settings.openState);
}

void TrashBin::Close() {
  if (auto* r = settings.spriteRenderer.get()) r->SetSprite(settings.closeState);
}

}  // namespace garage
