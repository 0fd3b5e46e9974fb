/*
 * Adds the player database and the pitch's game, interface and score components to what the base
 * installer binds, resolves each component once, then adds the shot table's bindings.
 */
#include "minigames/soccer/soccer_game_installer.h"

#include "engine/core/container.h"
#include "foundation/legacy/player_database.h"
#include "minigames/framework/reward_scriptable_installer.h"
#include "minigames/soccer/soccer_game_controller.h"
#include "minigames/soccer/soccer_score_controller.h"
#include "minigames/soccer/soccer_ui_controller.h"

namespace soccer {

void SoccerGameInstaller::InstallBindings(engine::Container& container) {
  MiniGameInstaller::InstallBindings(container);
  container.BindSingle<foundation::PlayerDatabase>();
  container.BindFromTree<SoccerGameController>();
  container.BindFromTree<SoccerUIController>();
  container.BindFromTree<SoccerScoreController>();
  // All three bindings stand before the first resolve, since the score component is constructed
  // with the game controller.
  container.TryResolve<SoccerGameController>();
  container.TryResolve<SoccerUIController>();
  container.TryResolve<SoccerScoreController>();
  rewards.InstallBindings(container);
}

}  // namespace soccer
