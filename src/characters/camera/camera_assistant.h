#pragma once
// Remembers which mini-game was played last and where the town camera stood for each game
// building, so a return to the town can look at that building once.
#include <map>

#include <glm/vec3.hpp>

#include "foundation/names.h"

namespace town {

class CameraAssistant {
 public:
  CameraAssistant();

  void SetLastMiniGame(foundation::BuildingName building) { lastBuildingName = building; }
  /// The stored building's camera position, answered once; (0, 0, 0) for anything else.
  glm::vec3 GetPosition();

  std::map<foundation::BuildingName, glm::vec3> positionStrategy;
  foundation::BuildingName lastBuildingName = foundation::BuildingName::UNDEFINED;
};

}  // namespace town
