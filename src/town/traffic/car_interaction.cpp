#include "town/traffic/car_interaction.h"

namespace town {

bool CarInteraction::Initiate(engine::Object&) { return false; }
void CarInteraction::StartInteraction(bool) {}
void CarInteraction::FinishInteraction() {}
void CarInteraction::CancelInteraction() {}
void CarInteraction::InteractionTimeout() {}
void CarInteraction::OnSceneStart() {}
void CarInteraction::Tick() {}

}  // namespace town
