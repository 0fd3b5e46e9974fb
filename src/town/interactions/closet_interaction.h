#pragma once
// The apartment's closet: the friend dropped on it goes to the dressing room to try clothes on.
#include "town/interactions/scene_loader_interaction.h"

namespace town {

class ClosetInteraction : public SceneLoaderInteraction {
 public:
  explicit ClosetInteraction(Settings settings) : SceneLoaderInteraction(std::move(settings)) {}

  void StartInteraction(bool resume) override;
};

}  // namespace town
