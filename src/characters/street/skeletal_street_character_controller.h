#pragma once
// A street friend drawn as one view per facing: turning shows the view for the new facing.
#include <map>
#include <vector>

#include "characters/street/street_character_controller.h"

namespace characters {

class SkeletalStreetCharacterController : public StreetCharacterController {
 public:
  /// One view per facing, each knowing its own facing.
  std::vector<engine::Ref<CharacterBlueprint>> bluePrints;

  void Turn(Orientation orientation) override;

 private:
  void OnCreated() override;

  std::map<Orientation, engine::Ref<CharacterBlueprint>> allCharacterOrientations_;
};

}  // namespace characters
