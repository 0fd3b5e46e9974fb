/*
 * Looks up where the town camera should stand after a mini-game, using a table of building
 * positions filled in the constructor.
 */
#include "characters/camera/camera_assistant.h"

namespace town {

using foundation::BuildingName;

CameraAssistant::CameraAssistant()
    : positionStrategy{
          {BuildingName::FerrisWheel, {-9.79f, 0, -10}}, {BuildingName::Basketball, {2.73f, 0, -10}},
          {BuildingName::Pizza, {16.11f, 0, -10}},      {BuildingName::FireStation, {30.01f, 0, -10}},
          {BuildingName::Farm, {46.33f, 0, -10}},       {BuildingName::ArtSchool, {60, 0, -10}},
          {BuildingName::Soccer, {74.14f, 0, -10}},     {BuildingName::Vet, {89, 0, -10}},
          {BuildingName::Garage, {104, 0, -10}},        {BuildingName::Playground, {117, 0, -10}},
      } {}

glm::vec3 CameraAssistant::GetPosition() {
  auto it = positionStrategy.find(lastBuildingName);
  if (it == positionStrategy.end()) return glm::vec3(0.0f);
  // TownScene has no entry in the table built above, so a second call before the next
  // SetLastMiniGame falls through to the zero vector.
  lastBuildingName = BuildingName::TownScene;
  return it->second;
}

}  // namespace town
