#pragma once
// The apartment's closet: the friend dropped on it goes to the dressing room to try clothes on.
#include "town/interactions/scene_loader_interaction.h"

namespace town {

class ClosetInteraction : public SceneLoaderInteraction {
 public:
  explicit ClosetInteraction(Settings settings) : SceneLoaderInteraction(std::move(settings)) {}

  void StartInteraction(bool resume) override;
  /// A tap on the wardrobe opens the dressing room for the friend the child is playing with
  /// (the first friend at home when that one is not the child's).
  void PointerClicked(engine::PointerEventData& e) override;
};

}  // namespace town
