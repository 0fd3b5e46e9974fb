/*
 * Lets a friend in only when the building's resident list has its name, then saves who plays where
 * and hands over to the loader, at once or after the score alert. Initiate checks the friend and
 * stores the name that StartInteraction later uses, so it has to succeed first. The building and
 * its residents are looked up on first use and kept.
 */
#include "town/interactions/building_interaction.h"

#include <algorithm>

#include "town/buildings/build_rewards_service.h"
#include "town/buildings/game_building.h"

namespace town {

void BuildingInteraction::Construct(foundation::BuildingsRepository& buildings, foundation::ScoreManager& scores) {
  buildingsRepository = buildings;
  scoreManager = scores;
}

// The search runs once, even when it finds nothing, so this object must stand under its building
// before the first call. It also sets sceneName.
BaseBuilding* BuildingInteraction::Building() {
  if (!buildingLooked) {
    buildingLooked = true;
    building = object().GetInParent<BaseBuilding>();
    if (building) sceneName = building->buildName();
  }
  return building.get();
}

const std::vector<foundation::CharactersName>& BuildingInteraction::ResidentList() {
  // Building comes first because it sets the sceneName used below. While the repository is missing
  // the flag stays unset, so a later call tries again.
  if (!residentsBuilt && Building() && buildingsRepository) {
    residentsBuilt = true;
    if (const auto* info = buildingsRepository->GetInfo(sceneName)) {
      for (const auto& resident : info->residents) {
        if (std::find(residentList.begin(), residentList.end(), resident.name) == residentList.end()) {
          residentList.push_back(resident.name);
        }
      }
    }
  }
  return residentList;
}

bool BuildingInteraction::Initiate(engine::Object& initiator) {
  BaseBuilding* home = Building();
  auto* controller = initiator.Get<characters::StreetCharacterController>();
  if (!controller || !home) return false;
  foundation::CharactersName name = controller->characterBlueprint ? controller->characterBlueprint->CharacterName()
                                                                   : foundation::CharactersName::None;
  if (!CanInitiateWithCharacter(name)) return false;
  const auto& residents = ResidentList();
  if (std::find(residents.begin(), residents.end(), name) == residents.end()) return false;
  // A closed game building answers as if tapped, and the friend is not claimed.
  if (auto* game = dynamic_cast<GameBuilding*>(home); game && !game->IsBuildingOpened()) {
    game->Click();
    return false;
  }
  initiatorCharacterName = name;
  return LoaderClaim(initiator, *controller);
}

void BuildingInteraction::StartInteraction(bool resume) {
  if (saveSystem) {
    saveSystem->userData.gameData.gameCharacter = initiatorCharacterName;
    saveSystem->userData.gameData.gameBuilding = sceneName;
  }
  AlertPopUp* alert = alertPopUp.get();
  auto* scores = scoreManager.get();
  if (!alert || !scores || !scores->IsScoreRequired(sceneName, initiatorCharacterName)) {
    LoaderStart(resume);
    return;
  }
  engine::Object* parent = alert->object().parent();
  if (engine::Object* grandparent = parent ? parent->parent() : nullptr) grandparent->SetActive(true);
  alert->ShowTaskPanel(scores->GetCharacterScoreDiscription(sceneName, initiatorCharacterName).value_or(""),
                       scores->GetNextScore(sceneName, initiatorCharacterName),
                       scores->GetCharacterScoreIcon(sceneName, initiatorCharacterName).value_or(""));
  // The game opens when the child has read the target; only once, whatever else the alert does.
  auto listener = std::make_shared<engine::ListenerId>();
  *listener = alert->OnOkClick.Add(*this, [this, resume, listener] {
    // The id is known only once Add returns, so the listener reads it through the shared pointer.
    if (alertPopUp) alertPopUp->OnOkClick.Remove(*listener);
    // The interaction may have left Initiated while the alert was open; OK then starts nothing.
    if (InteractionStatus() == Status::Initiated) LoaderStart(resume);
  });
}

}  // namespace town
