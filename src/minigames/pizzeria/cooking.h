#pragma once
// The pizzeria's stage machine: every stage of the kitchen, of which one is current, switched by
// the stage's type; and the scene's note of who is playing.
#include <any>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"
#include "minigames/framework/state.h"

namespace characters {
class CharacterBlueprint;
}

namespace pizzeria {

class Client;

/// Who the kitchen is cooking for; stages that branch by friend read it.
class PizzaConfig : public engine::Component {
 public:
  foundation::CharactersName character = foundation::CharactersName::None;
};

class Cooking : public engine::Component, public minigames::StateSwitcher {
 public:
  struct Settings {
    /// One stage of each type; the first of a type is the one switched to.
    std::vector<engine::Ref<minigames::State>> states{};
  };

  Cooking() = default;
  explicit Cooking(Settings s) : _states(std::move(s.states)) {}

  /// Hands every stage the machine, the customer's view and the customer, in list order.
  void Initialize(characters::CharacterBlueprint& character, Client& client);
  void AddState(minigames::State& state) { _states.emplace_back(state); }
  /// Makes this stage current and starts it, as a switch by its type does.
  void SwitchTo(minigames::State& state, std::any args);

  minigames::State* current() const { return _state.get(); }
  const std::vector<engine::Ref<minigames::State>>& states() const { return _states; }

  engine::Event<minigames::State*> CookingStateChanged;
  /// Raised when a stage announces its end, with the stage current at that moment.
  engine::Event<minigames::State*> EndState;

 protected:
  void SwitchStateOfType(const std::type_info& type, std::any args) override;

 private:
  std::vector<engine::Ref<minigames::State>> _states;
  engine::Ref<minigames::State> _state;
};

}  // namespace pizzeria
