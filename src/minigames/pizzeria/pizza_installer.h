#pragma once
// The pizzeria scene's wiring: the tap detector, the old coin purse, the stage machine, the note
// of who is playing, and the toppings of every shape.
#include "engine/core/scene.h"
#include "minigames/pizzeria/decoration/finnish_decorator.h"

namespace pizzeria {

class PizzaInstaller : public engine::Installer {
 public:
  explicit PizzaInstaller(DecorationInstaller decorations) : decorations(std::move(decorations)) {}
  void InstallBindings(engine::Container& container) override;

 private:
  DecorationInstaller decorations;
};

}  // namespace pizzeria
