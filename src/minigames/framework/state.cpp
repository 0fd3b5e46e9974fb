/*
 * Stores what a stage works with and gives its optional hooks empty bodies.
 */
#include "minigames/framework/state.h"

#include "characters/views/character_blueprint.h"
#include "minigames/framework/client.h"
#include "minigames/framework/farmer.h"

namespace minigames {

void State::Init(StateSwitcher& stateSwitcher, characters::CharacterBlueprint& characterBlueprint, Client& customer) {
  // A virtual call: a stage overriding the one-argument form runs it here, before character and
  // client are set.
  Init(stateSwitcher);
  character = characterBlueprint;
  client = customer;
}

void State::Init(StateSwitcher& stateSwitcher, characters::CharacterBlueprint& characterBlueprint, Farmer& worker) {
  // The client is left as it was.
  farmer = worker;
  _stateSwitcher = &stateSwitcher;
  character = characterBlueprint;
}

void State::Init(StateSwitcher& stateSwitcher) { _stateSwitcher = &stateSwitcher; }

void State::SetCharacter(foundation::CharactersName) {}

void State::EndState() {}

}  // namespace minigames
