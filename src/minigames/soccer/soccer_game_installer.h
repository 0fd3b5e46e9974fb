#pragma once
// The wiring of the soccer pitch: the scene's coin counter and tap detector as every game has, the
// older coin purse, the shot table, and the game, interface and score that the gameplay made at
// run time is handed.
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/reward_scriptable_installer.h"

namespace soccer {

class SoccerGameInstaller : public minigames::MiniGameInstaller {
 public:
  using MiniGameInstaller::MiniGameInstaller;
  void InstallBindings(engine::Container& container) override;

 private:
  /// Held here: the scene's components are handed this very table.
  minigames::RewardScriptableInstaller rewards = minigames::RewardScriptableInstaller::Load();
};

}  // namespace soccer
