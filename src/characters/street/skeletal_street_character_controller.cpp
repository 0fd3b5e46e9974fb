#include "characters/street/skeletal_street_character_controller.h"

namespace characters {

void SkeletalStreetCharacterController::OnCreated() {
  StreetCharacterController::OnCreated();
  // Each facing's view answers for its own facing; a later view of the same facing wins.
  allCharacterOrientations_.clear();
  for (auto& view : bluePrints) {
    if (CharacterBlueprint* v = view.get()) allCharacterOrientations_[v->CharacterOrientation()] = view;
  }
}

void SkeletalStreetCharacterController::Turn(Orientation orientation) {
  StreetCharacterController::Turn(orientation);
  auto found = allCharacterOrientations_.find(orientation);
  // A facing without a view of its own keeps the one showing rather than leaving the friend unseen.
  if (found == allCharacterOrientations_.end() || !found->second) return;
  for (auto& view : bluePrints) {
    if (CharacterBlueprint* v = view.get()) v->ShowAsFacing(false);
  }
  found->second->ShowAsFacing(true);
}

}  // namespace characters
