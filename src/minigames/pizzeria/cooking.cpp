#include "minigames/pizzeria/cooking.h"

#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "minigames/pizzeria/order/client.h"

namespace pizzeria {

void Cooking::Initialize(characters::CharacterBlueprint& character, Client& client) {
  for (auto& state : _states) {
    if (auto* s = state.get()) s->Init(*this, character, client);
  }
}

void Cooking::SwitchStateOfType(const std::type_info& type, std::any args) {
  minigames::State* next = nullptr;
  for (auto& state : _states) {
    minigames::State* s = state.get();
    // The kitchen holds one stage of each type, none derived from another's.
    if (s && typeid(*s) == type) {
      next = s;
      break;
    }
  }
  if (!next) {
    engine::log::Warning("the kitchen has no stage {}", type.name());
    return;
  }
  SwitchTo(*next, std::move(args));
}

void Cooking::SwitchTo(minigames::State& next, std::any args) {
  _state = next;
  next.StartState(std::move(args));
  // Each switch adds one more: a stage entered twice announces its end twice.
  next.OnEndState.Add(*this, [this] { EndState(_state.get()); });
  CookingStateChanged(&next);
}

}  // namespace pizzeria
