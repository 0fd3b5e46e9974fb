#pragma once
// The wiring of the garage scene: its door, bin, parts strip, pointing hand and sound bank, and
// the list of cars that may come in for repair.
#include <vector>

#include "engine/core/handle.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/garage/customization/list_customization_cars.h"
#include "minigames/garage/gameplay.h"

namespace foundation {
class SoundController;
}

namespace minigames {
class Helper;
}

namespace garage {

class GarageDoor;
class Panel;
class TrashBin;

class GarageInstaller : public minigames::MiniGameInstaller {
 public:
  struct Parts {
    engine::Ref<GarageDoor> garageDoor{};
    engine::Ref<minigames::Helper> pointerHelper{};
    engine::Ref<TrashBin> trashBin{};
    engine::Ref<Panel> panel{};
    engine::Ref<foundation::SoundController> soundController{};
  };

  GarageInstaller(minigames::CoinFrame& coinFrame, Parts parts) : MiniGameInstaller(coinFrame), parts(std::move(parts)) {}
  void InstallBindings(engine::Container& container) override;

 private:
  Parts parts;
};

/// The cars that come in for repair, and their twins in the dressing-up bay.
class GarageCarInstaller : public engine::Installer {
 public:
  GarageCarInstaller(std::vector<CarData> carDatas, ListCustomizationCars customizationCarsList)
      : carDatas(std::move(carDatas)), CustomizationCarsList(std::move(customizationCarsList)) {}
  void InstallBindings(engine::Container& container) override;

  std::vector<CarData> carDatas;
  ListCustomizationCars CustomizationCarsList;
};

/// The body station needs nothing of its own.
class JelvyInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::Container&) override {}
};

}  // namespace garage
