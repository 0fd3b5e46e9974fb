/*
 * Looks up the ring and trigger on the first Show, so no caller has to run Init beforehand, and
 * switches the fitted picture the opposite way to both.
 */
#include "minigames/garage/engine/engine_detail.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace garage {

void EngineDetail::Init() {
  detailPlaceHolder = Get<engine::SpriteRenderer>();
  boxCollider2D = Get<engine::BoxCollider2D>();
}

void EngineDetail::Show(bool state) {
  if (!isInit) {
    Init();
    isInit = true;
  }
  detailPlaceHolder->SetEnabled(state);
  boxCollider2D->SetEnabled(state);
  fittedPart->SetEnabled(!state);
}

bool EngineDetail::shown() const {
  auto* c = Get<engine::BoxCollider2D>();
  return c && c->enabled();
}

}  // namespace garage
