#pragma once
// The run's own wiring: its controller, found in the scene, for whoever asks.
#include "engine/core/scene.h"

namespace car_race {

class CarRaceInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};

}  // namespace car_race
