#include "town/interactions/scene_loader_interaction.h"

namespace town {

bool SceneLoaderInteraction::Initiate(engine::Object&) { return false; }
void SceneLoaderInteraction::StartInteraction(bool) {}
void SceneLoaderInteraction::CancelInteraction() {}
bool SceneLoaderInteraction::LoaderClaim(engine::Object&, characters::StreetCharacterController&) { return false; }
void SceneLoaderInteraction::LoaderStart(bool) {}

}  // namespace town
