#pragma once
// The nine catalogues of the run: read from their designer files once and handed to everything
// that asks for one.
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/catalogues/car_repository.h"
#include "foundation/catalogues/cars_customization_repository.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/catalogues/clothers_repositoty.h"
#include "foundation/catalogues/decoration_repository.h"
#include "foundation/catalogues/package_info.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/catalogues/sticker_book_repository.h"

namespace engine {
class Container;
}

namespace foundation {

class RepositoriesInstaller {
 public:
  /// Loads the catalogues into an installer that the container keeps, and binds each as its own type.
  static void InstallBindings(engine::Container& container);

  void LoadAll();

  CharactersRepository charRepository;
  CarRepository carRepository;
  BuildingsRepository buildingsRepository;
  ClothersRepositoty clothersRepository;
  DecorationRepository decorationRepository;
  PrizesInfo prizesRepository;
  StickerBookRepository stickerBookRepository;
  PackageInfo packageRepository;
  CarsCustomizationRepository carsCustomizationRepository;
};

}  // namespace foundation
