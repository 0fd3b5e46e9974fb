#include "characters/creators/character_creator.h"
#include <type_traits>

namespace characters {

engine::RectTransform* CharacterCreator::spinCounter() const { return nullptr; }
engine::RectTransform* CharacterCreator::coinCounter() const { return nullptr; }
CharacterNavigator* CharacterCreator::characterNavigator() const { return nullptr; }
TasksManager* CharacterCreator::tasksManager() const { return nullptr; }
town::CameraController* CharacterCreator::cameraController() const { return nullptr; }
void CharacterCreator::InitScene() {}
void CharacterCreator::KidStart() {}
void CharacterCreator::KidSpawn() {}
void CharacterCreator::CreateCharacter(CharactersName, bool, glm::vec3, bool) {}
StreetCharacterController* CharacterCreator::GetCharacter(CharactersName) const { return nullptr; }
void CharacterCreator::CharacterReachedDistination(StreetCharacterController&) {}
void CharacterCreator::OnClickCarHandler(CharacterBlueprint&) {}
void CharacterCreator::CharacterStartDrag(DragDropTracker&) {}
void CharacterCreator::ShowInteractionAvailabilitySigns(CharactersName) {}
void CharacterCreator::HideInteractionAvailabilitySigns() {}
void CharacterCreator::RefreshBubbles() {}
void CharacterCreator::InitTaskManager() {}
void CharacterCreator::ShowTaskBubbles() {}
void CharacterCreator::ScheduleNewTask(CharacterBlueprint&) {}
void CharacterCreator::SetTask(CharacterBlueprint&, bool) {}
void CharacterCreator::ShowRewardBubble(CharacterBlueprint&, const foundation::CharacterData&) {}
void CharacterCreator::InteractionBubbleClicked(CharactersName, town::Interaction&) {}
void CharacterCreator::GlobalInteractionBubbleClicked(CharactersName, const GlobalInteraction&) {}
void CharacterCreator::CheckGlobalInteractionClick() {}
void CharacterCreator::SetCharacterNavigator() {}
void CharacterCreator::FollowCharacter(CharactersName, bool) {}
void CharacterCreator::GoToCharacterScene(CharactersName) {}
void CharacterCreator::FollowInNeedCharacter() {}
void CharacterCreator::CameraScrollRangeChanged(float, float) {}
void CharacterCreator::CharacterClicked(CharactersName, BuildingName) {}
glm::vec3 CharacterCreator::CharacterRandomPosition(int) { return {}; }
CharacterBlueprint* CharacterCreator::CreateCharacter(CharactersName) { return nullptr; }
void CharacterCreator::ShowConsumabelsCounter(bool, foundation::ProductType) {}
void CharacterCreator::ReceiveBubbleReward(StreetCharacterController&) {}
void CharacterCreator::InitCharacter(CharactersName, bool, glm::vec3) {}
void CharacterCreator::MoveCharacter(StreetCharacterController&) {}
void CharacterCreator::UpdateSortingLayer(StreetCharacterController&) {}
void CharacterCreator::CharacterStopDrag(DragDropTracker&) {}
BuildingName CharacterCreator::SceneBuilding() { return {}; }
int CharacterCreator::RandomWholeSeconds(int, int) { return {}; }
void CharacterCreator::OnCreated() {}
void CharacterCreator::OnSceneStart() {}
void CharacterCreator::OnDestroyed() {}
void CharacterCreator::WireController(StreetCharacterController&, CharacterBlueprint&) {}
void CharacterCreator::FollowAtSceneStart(const KidsOnScene&) {}
glm::vec3 CharacterCreator::GlobalArrivalPosition(CharactersName) const { return {}; }
town::Interaction* CharacterCreator::FindInteraction(const std::string&) const { return nullptr; }

}  // namespace characters
