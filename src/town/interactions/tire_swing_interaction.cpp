#include "town/interactions/tire_swing_interaction.h"

namespace town {

bool TireSwingInteraction::Initiate(engine::Object&) { return false; }
void TireSwingInteraction::StartInteraction(bool) {}
void TireSwingInteraction::FinishInteraction() {}
void TireSwingInteraction::CancelInteraction() {}
void TireSwingInteraction::InteractionTimeout() {}
void TireSwingInteraction::Click() {}
void TireSwingInteraction::OnSceneStart() {}
void TireSwingInteraction::ResetAnimators() {}

}  // namespace town
