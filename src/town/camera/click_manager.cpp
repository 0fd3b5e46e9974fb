#include "town/camera/click_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/ui/i_clicable.h"

namespace town {

void ClickManager::OnSceneStart() { engine::Input::SetMultiTouch(false); }

void ClickManager::Tick() {
  if (!engine::Input::Tapped()) return;
  // The topmost collider of the tap layers under the finger, as the input system sees the press.
  for (const engine::PointerHit& hit : engine::Input::RaycastAll(engine::Input::PointerPosition())) {
    engine::Object* o = hit.object.get();
    if (!o || hit.interface() || o->layer() < 0 || o->layer() >= 32 || !(settings.layerMask >> o->layer() & 1)) continue;
    engine::log::Debug("Tap on {}", o->name());
    if (auto* clicable = o->Get<foundation::IClicable>()) clicable->Click();
    return;
  }
}

}  // namespace town
