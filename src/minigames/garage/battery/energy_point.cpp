#include "minigames/garage/battery/energy_point.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "minigames/garage/battery/clamp.h"

namespace garage {

void EnergyPoint::OnTriggerEnter(engine::Collider& other) {
  Clamp* clamp = other.object().Get<Clamp>();
  // A clamp already biting, or on its way to, a terminal stays where it goes.
  if (!clamp || clamp->isComplete() || clamp->EnergyPointType() != settings.energyPointType) return;
  engine::log::Info("Clamp");
  clamp->Freeze();
  clamp->MoveToPoint(transform().position());
}

}  // namespace garage
