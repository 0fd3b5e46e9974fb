#pragma once
// The wiring of a mini-game scene: the scene's tap detector and its coin counter, each one
// instance that every component of the scene can be handed.
#include "engine/core/handle.h"

namespace engine {
class Container;
}

namespace minigames {

class CoinFrame;

class MiniGameInstaller {
 public:
  explicit MiniGameInstaller(CoinFrame& coinFrame) : coinFrame(coinFrame) {}
  virtual ~MiniGameInstaller() = default;

  /// Games with bindings of their own call this first.
  virtual void InstallBindings(engine::Container& container);

  engine::Ref<CoinFrame> coinFrame;
};

}  // namespace minigames
