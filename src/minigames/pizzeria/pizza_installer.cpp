/*
 * Binds what the pizzeria's objects ask for: components found in the scene's tree, one player
 * database, and the decorations passed to the constructor.
 */
#include "minigames/pizzeria/pizza_installer.h"

#include "engine/core/container.h"
#include "foundation/legacy/player_database.h"
#include "minigames/framework/input_controller.h"
#include "minigames/pizzeria/cooking.h"

namespace pizzeria {

void PizzaInstaller::InstallBindings(engine::Container& container) {
  container.BindFromTree<minigames::InputController>();
  // Resolved right after its binding, with the result unused.
  container.TryResolve<minigames::InputController>();
  container.BindSingle<foundation::PlayerDatabase>();
  container.BindFromTree<Cooking>();
  container.BindFromTree<PizzaConfig>();
  container.BindInstance(decorations);
}

}  // namespace pizzeria
