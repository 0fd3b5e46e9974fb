/*
 * Applies the stored facing on activation, and does nothing without a rig or a stored value.
 */
#include "foundation/animation/custom_armature_component.h"

#include "engine/animation/rig.h"

namespace foundation {

void CustomArmatureComponent::OnActivated() {
  auto* rig = Get<engine::Rig>();
  if (rig && flipped) rig->SetFacingLeft(*flipped);
}

}  // namespace foundation
