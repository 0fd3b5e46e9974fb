#pragma once
// The wiring of the clinic scene: its coin counter and tap detector, as every game has.
#include "minigames/framework/mini_game_installer.h"

namespace vet {

class VetInstaller : public minigames::MiniGameInstaller {
 public:
  using MiniGameInstaller::MiniGameInstaller;
};

}  // namespace vet
