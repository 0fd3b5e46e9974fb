#include "app/game.h"

namespace app {

engine::GameDefinition Game() {
  return engine::GameDefinition{
      .firstScene = "Showcase",
      .setup = [](engine::Engine& e, const engine::RunOptions&) { e.RegisterScene("Showcase", [](engine::Scene&) {}); },
  };
}

}  // namespace app
