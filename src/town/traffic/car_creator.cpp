/*
 * Builds the saved cars once at scene start, keeps them inactive in cars_ and sends them out again
 * and again. Tick counts up to the spawn time, then CarSpawn takes the next car in turn, places it
 * at a road end, dresses it and starts its drive; HideCar puts it away on arrival. Bought cars
 * wait in temp until CheckCarOnBought builds them and starts them from their own place on the
 * road.
 */
#include "town/traffic/car_creator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "town/traffic/street_car.h"

namespace town {

namespace {
// The two lanes' depths: the front lane (driving right) nearer the child.
constexpr float kRightLaneZ = -4.0f;
constexpr float kLeftLaneZ = -3.0f;
constexpr float kQueuedRightZ = -2.0f;
constexpr float kQueuedLeftZ = -1.0f;
constexpr float kTimeDeltaRange = 2.0f;
constexpr const char* kStreetCarPrefix = "zq_";
}  // namespace

void CarCreator::Construct(foundation::SaveSystem& save, foundation::CarRepository& repository) {
  saveSystem = save;
  carRepository = repository;
}

void CarCreator::OnCreated() { spawn = settings.carSpawnSettings ? *settings.carSpawnSettings : foundation::CarSpawnSettings::Load(); }

void CarCreator::CreateCars() {
  if (!saveSystem) return;
  for (const std::string& name : saveSystem->userData.cars) {
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    if (name.rfind(kStreetCarPrefix, 0) == 0) AddCarToList(name);
  }
  carNumber_ = static_cast<int>(cars_.size());
}

void CarCreator::AddCarToList(const std::string& name) {
  if (!carRepository) return;
  const auto& list = carRepository->carsList;
  auto found = std::find_if(list.begin(), list.end(), [&](const foundation::CarView& v) { return v.name == name; });
  // A name the catalogue does not know adds nothing. CheckCarOnBought notices this by cars_
  // keeping its size.
  if (found == list.end()) return;
  carLook_ = *found;
  cars_.push_back(engine::Ref<engine::Object>(BuildStreetCar(scene(), object(), *found)));
}

void CarCreator::Tick() {
  carTime_ += engine::Time::delta();
  if (carTime_ >= spawn.carSpawnTime) {
    CarSpawn();
    // The count restarts even when CarSpawn sent nobody, so the next try comes a full carSpawnTime
    // later.
    carTime_ = 0.0f;
  }
}

float CarCreator::ChoosePositionX() {
  return engine::Rand().Value() < 0.5f ? spawn.positionX1 : spawn.positionX2;
}

void CarCreator::FindPosition() {
  carPositionX = ChoosePositionX();
  // A car starts at one end and heads for the other, which relies on positionX1 being the right
  // end, above zero, and positionX2 the left. With ends 20 and -20, a start at 20 gives direction
  // -1, and CarSpawn then picks -20 as the end.
  carDirection = carPositionX > 0.0f ? -1.0f : 1.0f;
  if (carDirection > 0.0f) {
    carPositionY = spawn.positionY2;
    carPositionZ = kRightLaneZ;
  } else {
    carPositionY = spawn.positionY1;
    carPositionZ = kLeftLaneZ;
  }
}

void CarCreator::CarSpawn() {
  // This is also true for an empty list, which keeps the index below from reaching into an empty
  // vector.
  if (std::all_of(cars_.begin(), cars_.end(), [](const engine::Ref<engine::Object>& c) { return !c || c->activeSelf(); })) return;
  if (number >= static_cast<int>(cars_.size())) number = 0;
  engine::Object* car = cars_[static_cast<size_t>(number)].get();
  // The turn passes on before the null check, so a car that no longer exists costs one departure
  // and does not block the ones after it.
  ++number;
  if (!car) return;
  FindPosition();
  car->transform().SetPosition({carPositionX, carPositionY, carPositionZ});
  car->SetActive(true);
  Car* driver = car->Get<Car>();
  // Dressed at each departure, so parts saved since the car's last drive show on this one.
  if (auto* custom = car->Get<CustomizeCityCar>()) LoadCustomization(*custom);
  if (!driver) return;
  carsActive_.push_back(engine::Ref<Car>(*driver));
  const auto& s = spawn;
  float end = carDirection > 0.0f ? s.positionX1 : s.positionX2;
  // Ends 20 and -20 at speed 5 give a drive of 8 seconds.
  float time = std::abs(s.positionX1 - s.positionX2) / s.speed;
  driver->StartMove(end, time, [self = engine::Ref<CarCreator>(*this)](Car& arrived) {
    self.IfAlive([&arrived](CarCreator& creator) { creator.HideCar(arrived); });
  });
}

float CarCreator::GetTimeDelta() { return engine::Rand().Range(-kTimeDeltaRange, kTimeDeltaRange); }

void CarCreator::HideCar(Car& car) {
  auto found = std::find_if(carsActive_.begin(), carsActive_.end(), [&](const engine::Ref<Car>& c) { return c.get() == &car; });
  // A bought car's first drive is started without an entry in carsActive_, so finding none here is
  // normal.
  if (found != carsActive_.end()) carsActive_.erase(found);
  car.object().SetActive(false);
}

void CarCreator::LoadCustomization(CustomizeCityCar& car) {
  auto* manager = settings.customizationManager.get();
  auto* parts = car.GetCustomizationCarBase();
  if (manager && parts) manager->LoadCustomization(*parts);
}

void CarCreator::AddCarAfterBuy(const std::string& name, float positionX, float direction) {
  temp.push_back({name, positionX, direction});
}

void CarCreator::CheckCarOnBought() {
  const auto& s = spawn;
  std::vector<QueuedCar> queued;
  // The queue is emptied before the work starts, so each entry is handled once.
  queued.swap(temp);
  for (const QueuedCar& q : queued) {
    float y = q.direction > 0.0f ? s.positionY2 : s.positionY1;
    float z = q.direction > 0.0f ? kQueuedRightZ : kQueuedLeftZ;
    std::vector<engine::Object*> lane;
    // Gathered before the new car is added, so it does not measure the distance to itself. The
    // exact comparison of y works because both sides come from the same spawn settings.
    for (const auto& c : cars_) {
      if (c && c->transform().position().y == y) lane.push_back(c.get());
    }
    size_t before = cars_.size();
    AddCarToList(q.name);
    if (cars_.size() == before) continue;
    engine::Object& added = *cars_.back();
    added.transform().SetPosition({q.x, y, z});
    added.SetActive(true);
    Car* car = added.Get<Car>();
    if (!car) continue;
    car->Init();
    if (q.direction <= 0.0f) car->Flip(-1);
    float end = q.direction <= 0.0f ? s.positionX2 : s.positionX1;
    // Timed by the car's own distance, so it keeps the street's pace: from 5 to 20 at speed 5
    // takes 3 seconds.
    float time = std::abs(q.x - end) / s.speed;
    float delay = 0.0f;
    for (engine::Object* other : lane) {
      float distance = std::abs(q.x - other->transform().position().x);
      engine::log::Info("Position {} {} {}", distance, other->transform().position().x, other->name());
      // One close car is enough: at distance 4 the new car waits 2 seconds, at exactly 6 it leaves
      // without delay.
      if (distance < kQueueGap) {
        delay = kQueueDelay;
        break;
      }
    }
    engine::log::Info("{}", delay);
    engine::Ref<Car> ref(*car);
    // Creator and car are both held by Ref, since either may be gone when the delay ends.
    engine::tween::DelayedCall(delay, [self = engine::Ref<CarCreator>(*this), ref, end, time] {
      self.IfAlive([&](CarCreator&) {
        ref.IfAlive([&](Car& c) {
          c.StartMove(end, time, [self](Car& arrived) { self.IfAlive([&arrived](CarCreator& cc) { cc.HideCar(arrived); }); });
        });
      });
    });
  }
}

}  // namespace town
