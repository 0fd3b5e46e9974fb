#include "town/traffic/car_creator.h"

#include "foundation/save/save_system.h"

namespace town {

void CarCreator::Construct(foundation::SaveSystem& save, Pool& p, foundation::CarRepository& repository,
                           foundation::CarSpawnSettings& spawn, MainSceneController& c) {
  saveSystem = save;
  pool = p;
  carRepository = repository;
  carSpawnSettings = spawn;
  controller = c;
}
void CarCreator::CreateCars() {}
void CarCreator::AddCarToList(const std::string&) {}
void CarCreator::CarSpawn() {}
float CarCreator::ChoosePositionX() { return 0.0f; }
void CarCreator::FindPosition() {}
float CarCreator::GetTimeDelta() { return 0.0f; }
void CarCreator::HideCar(Car&) {}
void CarCreator::LoadCustomization(CustomizeCityCar&) {}
void CarCreator::AddCarAfterBuy(const std::string& name, float x, float direction) { temp.push_back({name, x, direction}); }
void CarCreator::CheckCarOnBought() {}
void CarCreator::Tick() {}

}  // namespace town
