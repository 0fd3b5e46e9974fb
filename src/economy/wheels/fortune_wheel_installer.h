#pragma once
// The fortune wheel's scene installer: the scene's own prize-set service, made at once.
#include "engine/core/container.h"
#include "engine/core/scene.h"

namespace economy {

class FortuneWheelInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace economy
