/*
 * Bodies for the street's creator in which the handlers, from road crossings to bubble rewards,
 * return without touching the friend they are given. They keep no state between calls, so nothing
 * here depends on their order.
 */
#include "characters/creators/street_character_creator.h"
#include <type_traits>
#include "characters/creators/character_creator.h"
#include "town/buildings/buildings_controller.h"
#include "town/street/pass.h"

namespace characters {

void StreetCharacterCreator::ReturnToSidewalk(StreetCharacterController&) {}
void StreetCharacterCreator::OnCrossedRoadHanler(StreetCharacterController*, town::Road&) {}
town::Sidewalk& StreetCharacterCreator::NearestSidewalk(float) const { static std::remove_reference_t<town::Sidewalk&>* p = nullptr; return *p; }
void StreetCharacterCreator::CameraScrollRangeChanged(float, float) {}
void StreetCharacterCreator::CharacterClicked(CharactersName, BuildingName) {}
// The index is ignored: friend 0 and friend 7 both get the origin, so the result cannot be used to
// keep friends apart.
glm::vec3 StreetCharacterCreator::CharacterRandomPosition(int) { return {}; }
void StreetCharacterCreator::ReceiveBubbleReward(StreetCharacterController&) {}
void StreetCharacterCreator::InitCharacter(CharactersName, bool, glm::vec3) {}
void StreetCharacterCreator::MoveCharacter(StreetCharacterController&) {}
void StreetCharacterCreator::UpdateSortingLayer(StreetCharacterController&) {}
void StreetCharacterCreator::OnDestroyed() {}

}  // namespace characters
