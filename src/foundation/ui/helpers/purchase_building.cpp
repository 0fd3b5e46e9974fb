/*
 * Hooks the buy button, if one is set, at scene start, so that a press writes a log line.
 */
#include "foundation/ui/helpers/purchase_building.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace foundation {

void PurchaseBuilding::OnSceneStart() {
  if (engine::Button* b = settings.buy.get()) b->OnClick.Add(*this, [this] { Buy(); });
}

void PurchaseBuilding::Show() { object().SetActive(true); }

void PurchaseBuilding::Buy() { engine::log::Info("Buy"); }

}  // namespace foundation
