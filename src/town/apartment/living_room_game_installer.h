#pragma once
// The apartment's own bindings: its friends' creator and its camera, found in the scene.
#include "engine/core/scene.h"

namespace town {

class LivingRoomGameInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace town
