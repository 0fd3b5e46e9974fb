#include "app/game.h"

#include "app/showcase/showcase_scene.h"

namespace app {

engine::GameDefinition Game() {
  return engine::GameDefinition{
      .firstScene = kShowcaseScene,
      .setup = [](engine::Engine& e, const engine::RunOptions&) { e.RegisterScene(kShowcaseScene, BuildShowcase); },
  };
}

}  // namespace app
