#pragma once
// The street's traffic: the child's cars, parked out of sight, set off one after another from a
// random end of the road and drive to the other, each lane its own way.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/catalogues/car_repository.h"
#include "foundation/catalogues/spawn_settings.h"

#include "foundation/save/save_system.h"
#include "town/traffic/customize_city_car.h"
#include "town/traffic/customization_manager.h"

namespace town {

class CarCreator : public engine::Component {
 public:
  /// A car a queued placement waits for when another is this close in its lane.
  static constexpr float kQueueGap = 6.0f;
  static constexpr float kQueueDelay = 2.0f;

  struct Settings {
    engine::Ref<CustomizationManager> customizationManager{};
    /// The road's ends and lanes, the pace and the gap between departures; none: the designer file.
    std::optional<foundation::CarSpawnSettings> carSpawnSettings{};
  };

  struct QueuedCar {
    std::string name{};
    float x = 0.0f;
    float direction = 0.0f;
  };

  CarCreator() = default;
  explicit CarCreator(Settings settings) : settings(std::move(settings)) {}
  /// The street's pool and scene controller are not needed: the cars are the creator's own.
  void Construct(foundation::SaveSystem& saveSystem, foundation::CarRepository& carRepository);

  void CreateCars();
  void AddCarToList(const std::string& name);
  void CarSpawn();
  float ChoosePositionX();
  void FindPosition();
  float GetTimeDelta();
  void HideCar(Car& car);
  void LoadCustomization(CustomizeCityCar& car);
  void AddCarAfterBuy(const std::string& name, float positionX, float direction);
  void CheckCarOnBought();

  const std::vector<engine::Ref<engine::Object>>& cars() const { return cars_; }
  const std::vector<engine::Ref<Car>>& carsActive() const { return carsActive_; }
  float carTime() const { return carTime_; }
  /// How many of the child's cars the street was given at the start.
  int carNumber() const { return carNumber_; }
  /// The catalogue entry of the car added last.
  const foundation::CarView& carLook() const { return carLook_; }

 private:
  void OnCreated() override;
  void OnSceneStart() override { CreateCars(); }
  void Tick() override;

  Settings settings;
  std::vector<engine::Ref<engine::Object>> cars_{};
  std::vector<engine::Ref<Car>> carsActive_{};
  std::vector<QueuedCar> temp{};
  float carTime_ = 0.0f;
  int carNumber_ = 0;
  foundation::CarView carLook_{};
  engine::Ref<foundation::SaveSystem> saveSystem{};
  engine::Ref<foundation::CarRepository> carRepository{};
  foundation::CarSpawnSettings spawn;
  float carDirection = 1.0f;
  float carPositionX = 0.0f;
  float carPositionY = 0.0f;
  float carPositionZ = 0.0f;
  int number = 0;
};

}  // namespace town
