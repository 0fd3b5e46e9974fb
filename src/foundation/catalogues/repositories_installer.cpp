/*
 * Fills one installer object, held by the container, with the catalogues read by LoadAll, then
 * binds its members one by one for later code to resolve.
 */
#include "foundation/catalogues/repositories_installer.h"

#include "engine/core/container.h"

namespace foundation {

void RepositoriesInstaller::InstallBindings(engine::Container& container) {
  container.BindSingle<RepositoriesInstaller>();
  auto& r = container.Resolve<RepositoriesInstaller>("RepositoriesInstaller");
  // Loading comes before the binds, so no catalogue is bound while it still has only its default
  // contents.
  r.LoadAll();
  container.BindInstance(r.charRepository);
  container.BindInstance(r.carRepository);
  container.BindInstance(r.buildingsRepository);
  container.BindInstance(r.clothersRepository);
  container.BindInstance(r.decorationRepository);
  container.BindInstance(r.prizesRepository);
  container.BindInstance(r.stickerBookRepository);
  container.BindInstance(r.packageRepository);
  container.BindInstance(r.carsCustomizationRepository);
}

void RepositoriesInstaller::LoadAll() {
  charRepository = CharactersRepository::Load();
  carRepository = CarRepository::Load();
  buildingsRepository = BuildingsRepository::Load();
  clothersRepository = ClothersRepositoty::Load();
  decorationRepository = DecorationRepository::Load();
  // Only the records are taken; the generator stays the one this installer's PrizesInfo was
  // constructed with.
  prizesRepository.prizesData = PrizesInfo::Load().prizesData;
  stickerBookRepository = StickerBookRepository::Load();
  packageRepository = PackageInfo::Load();
  carsCustomizationRepository = CarsCustomizationRepository::Load();
}

}  // namespace foundation
