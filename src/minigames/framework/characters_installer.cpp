/*
 * Registers the list of friend templates with the container it is given.
 */
#include "minigames/framework/characters_installer.h"

#include "engine/core/container.h"

namespace minigames {

void CharactersInstaller::InstallBindings(engine::Container& container) { container.BindInstance(animalData); }

}  // namespace minigames
