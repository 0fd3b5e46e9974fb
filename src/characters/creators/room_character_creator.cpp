/*
 * Bodies for the room's creator that act on nothing: the void methods return at once, the position
 * queries and the random depth give zero, and the pointer queries give null. No body reads or
 * changes state, so calls may come in any order.
 */
#include "characters/creators/room_character_creator.h"
#include <type_traits>

namespace characters {

glm::vec3 RoomCharacterSpawnerSettings::CharacterPosition() const { return {}; }
engine::AudioSource* RoomCharacterSpawnerSettings::AudioSource() const { return nullptr; }
void RoomCharacterCreator::ReturnToFloor(StreetCharacterController&) {}
void RoomCharacterCreator::ClampCharacter(StreetCharacterController&, bool, bool) {}
// The callback is dropped without being run, so nothing may wait on it to continue.
void RoomCharacterCreator::CenterCameraBetweenCharacters(const std::vector<CharactersName>&, std::function<void()>) {}
// Null for whatever name is asked, so callers must test the result before reading a position or an
// audio source from it.
const RoomCharacterSpawnerSettings* RoomCharacterCreator::GetRoomCharacterSpawnerSettings(CharactersName) const { return nullptr; }
void RoomCharacterCreator::LoadTownScene() {}
void RoomCharacterCreator::MarkClosetHintAsDone(StreetCharacterController&) {}
glm::vec3 RoomCharacterCreator::CharacterRandomPosition(int) { return {}; }
CharacterBlueprint* RoomCharacterCreator::CreateCharacter(CharactersName) { return nullptr; }
void RoomCharacterCreator::ReceiveBubbleReward(StreetCharacterController&) {}
void RoomCharacterCreator::InitCharacter(CharactersName, bool, glm::vec3) {}
void RoomCharacterCreator::MoveCharacter(StreetCharacterController&) {}
void RoomCharacterCreator::CharacterStopDrag(DragDropTracker&) {}
void RoomCharacterCreator::OnSceneStart() {}
void RoomCharacterCreator::MeasureAreas() {}
void RoomCharacterCreator::UnlockFurniture() {}
void RoomCharacterCreator::GiveDragLimits(StreetCharacterController&) const {}
float RoomCharacterCreator::RandomDepth() const { return {}; }

}  // namespace characters
