#include "minigames/framework/mini_game_installer.h"

#include "engine/core/container.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/input_controller.h"

namespace minigames {

void MiniGameInstaller::InstallBindings(engine::Container& container) {
  container.BindFromTree<InputController>();
  // Looked up now rather than on first use, so every component gets the one found at build time.
  container.TryResolve<InputController>();
  container.BindInstance(*coinFrame);
}

}  // namespace minigames
