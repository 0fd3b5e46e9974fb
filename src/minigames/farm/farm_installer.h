#pragma once
// The farm scene's wiring.
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/mini_game_installer.h"

namespace farm {

class Farmer;

/// The farm scene's wiring: the kit's, then the farmer set in the scene, when there is one.
class FarmInstaller : public minigames::MiniGameInstaller {
 public:
  FarmInstaller(minigames::CoinFrame& coinFrame, Farmer* farmer);
  void InstallBindings(engine::Container& container) override;

  engine::Ref<Farmer> farmer{};
};

}  // namespace farm
