#include "town/interactions/building_interaction.h"

namespace town {

void BuildingInteraction::Construct(foundation::BuildingsRepository& buildings, foundation::ScoreManager& scores) {
  buildingsRepository = buildings;
  scoreManager = scores;
}
bool BuildingInteraction::Initiate(engine::Object&) { return false; }
void BuildingInteraction::StartInteraction(bool) {}
const std::vector<foundation::CharactersName>& BuildingInteraction::ResidentList() { return residentList; }
BaseBuilding* BuildingInteraction::Building() { return nullptr; }

}  // namespace town
