#pragma once
// The big wheel's scene installer: the scene's own prize-set service, made at once, and the
// scene's controller.
#include "engine/core/container.h"
#include "engine/core/scene.h"

namespace economy {

class FerrisInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace economy
