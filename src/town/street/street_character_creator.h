#pragma once
// The town's creator. Friends live on the street's two sidewalks: spread along a random one when
// the town opens, walking to random points of their own, drawn in front of or behind each other
// and sized by how near they stand, put back on the nearer sidewalk when dropped. Friends off the
// street show in their flat's window, and the coins a friend brought are collected here.
#include <vector>

#include "characters/creators/character_creator.h"
#include "town/buildings/apartment_building.h"
#include "characters/street/road.h"
#include "characters/street/sidewalk.h"

namespace characters {

class StreetCharacterCreator : public CharacterCreator {
 public:
  /// Sorting orders: friends on the far sidewalk behind those nearer.
  static constexpr int kFarOrder = 2;
  static constexpr int kNearOrder = 7;
  /// Below the far sidewalk by more than this counts as nearer.
  static constexpr float kFarLineSlack = 0.01f;
  /// A walk's speed value (the controller keeps its own pace).
  static constexpr float kWalkSpeed = 2.0f;
  /// A dropped friend stands this long before it wanders on.
  static constexpr float kDropIdle = 2.0f;
  /// A road stays shut this long after a crossing ends.
  static constexpr float kLetCarDelay = 1.0f;
  /// Only the first two blocks of flats show friends in their windows.
  static constexpr size_t kWindowBuildings = 2;

  struct Settings {
    CharacterCreator::Settings base;
    std::vector<engine::Ref<town::ApartmentBuilding>> apartments;
    engine::Ref<town::Sidewalk> UpperSidewalk;
    engine::Ref<town::Sidewalk> LowerSidewalk;
  };

  StreetCharacterCreator() = default;
  explicit StreetCharacterCreator(Settings settings) : CharacterCreator(std::move(settings.base)), settings(std::move(settings)) {}

  using CharacterCreator::CreateCharacter;

  /// A dropped friend lands on the sidewalk nearer its shadow.
  void ReturnToSidewalk(StreetCharacterController& character);
  /// A crossing ended (no controller: it was broken off); the road opens again a second later.
  void OnCrossedRoadHanler(StreetCharacterController* character, town::Road& road);
  /// The sidewalk nearer to a height; a tie goes to the near one.
  town::Sidewalk& NearestSidewalk(float height) const;

  void CameraScrollRangeChanged(float min, float max) override;
  void CharacterClicked(CharactersName characterName, BuildingName buildingName) override;
  glm::vec3 CharacterRandomPosition(int charIndex) override;
  void ReceiveBubbleReward(StreetCharacterController& characterController) override;
  void InitCharacter(CharactersName name, bool characterVisibleInScene, glm::vec3 position) override;
  void MoveCharacter(StreetCharacterController& character) override;
  void UpdateSortingLayer(StreetCharacterController& character) override;

 private:
  void OnDestroyed() override;

  Settings settings;
};

}  // namespace characters
