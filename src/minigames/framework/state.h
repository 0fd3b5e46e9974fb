#pragma once
// One stage of a game played in stages (kneading, topping, baking; sowing, watering), and the
// machine that moves from stage to stage.
#include <any>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace characters {
class CharacterBlueprint;
}

namespace minigames {

class Client;
class Farmer;
class State;

class StateSwitcher {
 public:
  virtual ~StateSwitcher() = default;

  /// Makes the first stage of type T current and starts it with `args`.
  template <class T>
  void SwitchState(std::any args) {
    SwitchStateOfType(typeid(T), std::move(args));
  }

 protected:
  virtual void SwitchStateOfType(const std::type_info& type, std::any args) = 0;
};

class State : public engine::Component {
 public:
  /// Starts the stage with the customer, after the one-argument form.
  virtual void Init(StateSwitcher& stateSwitcher, characters::CharacterBlueprint& characterBlueprint, Client& client);
  /// Stores all three without calling the one-argument form.
  virtual void Init(StateSwitcher& stateSwitcher, characters::CharacterBlueprint& characterBlueprint, Farmer& farmer);
  virtual void Init(StateSwitcher& stateSwitcher);
  virtual void SetCharacter(foundation::CharactersName character);
  virtual void StartState(std::any args) = 0;
  virtual void EndState();

  engine::Event<> OnEndState;

  StateSwitcher* stateSwitcher() const { return _stateSwitcher; }
  characters::CharacterBlueprint* characterBlueprint() const { return character.get(); }
  Client* customer() const { return client.get(); }
  Farmer* farmWorker() const { return farmer.get(); }

 protected:
  // The machine owns its stages, so it outlives every one of them.
  StateSwitcher* _stateSwitcher = nullptr;
  engine::Ref<characters::CharacterBlueprint> character;
  engine::Ref<Client> client;
  engine::Ref<Farmer> farmer;
};

}  // namespace minigames
