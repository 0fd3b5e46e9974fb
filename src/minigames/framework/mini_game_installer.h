#pragma once
// The wiring of a mini-game scene: the scene's tap detector and its coin counter, each one
// instance that every component of the scene can be handed.
#include "engine/core/handle.h"
#include "engine/core/scene.h"

namespace minigames {

class CoinFrame;

class MiniGameInstaller : public engine::Installer {
 public:
  explicit MiniGameInstaller(CoinFrame& coinFrame) : coinFrame(coinFrame) {}

  /// Games with bindings of their own call this first.
  void InstallBindings(engine::Container& container) override;

  engine::Ref<CoinFrame> coinFrame;
};

}  // namespace minigames
