/*
 * Reads car and map lists from JSON and lays the player's stored progress over them. AddRecords
 * hands the lists to CarsInfo and MapsInfo; the first of each becomes the shared instance, indexes
 * its names and replaces authored values with stored ones. Later setters write to storage and
 * memory together, so both agree. Storage keys are built from the record's name, so renaming a
 * record loses its progress, and a car and a map of the same name would share one lock.
 */
#include "minigames/car_race/records/records.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/asset_store.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace car_race {
namespace {

constexpr const char* kLockedSuffix = "_locked";

int ReadInt(const std::string& key, int fallback) { return engine::Prefs::GetInt(key, fallback); }

// A stored lock is 1 for locked; anything else reads as open, and the stored value is made plain.
bool LoadLock(const std::string& name, bool authored) {
  bool locked = ReadInt(name + kLockedSuffix, authored ? 1 : 0) == 1;
  // Writing the value back at once means the authored lock counts only on the first run; a later
  // change in the data file does not reach a player who already has a stored one.
  engine::Prefs::SetInt(name + kLockedSuffix, locked ? 1 : 0);
  return locked;
}

int LoadLevel(const std::string& key, int authored) {
  // The stored value wins over the authored one: with 3 in the data and 5 in storage the result is
  // 5. No range is checked here.
  int value = ReadInt(key, authored);
  engine::Prefs::SetInt(key, value);
  return value;
}

nlohmann::json ReadData(const char* path) {
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(path), error);
  if (!text) {
    engine::log::Error("the car records {} cannot be read: {}", path, error);
    return nlohmann::json::object();
  }
  // Records that are not an object of lists are no records: the game then has none.
  auto data = nlohmann::json::parse(*text, nullptr, false);
  // With exceptions turned off, a failed parse gives a discarded value, which is not an object
  // either, so this one test catches broken text and a wrong top level.
  if (!data.is_object()) {
    engine::log::Error("the car records {} are not JSON records", path);
    return nlohmann::json::object();
  }
  return data;
}

}  // namespace

engine::Ref<CarsInfo> CarsInfo::instance;
engine::Ref<MapsInfo> MapsInfo::instance;

void CarInfo::Speed(int value) {
  engine::Prefs::SetInt(name + "_speed", value);
  speed = value;
}

void CarInfo::Stability(int value) {
  engine::Prefs::SetInt(name + "_stability", value);
  stability = value;
}

void CarInfo::Jump(int value) {
  engine::Prefs::SetInt(name + "_jump", value);
  jump = value;
}

void CarInfo::Locked(bool value) {
  engine::Prefs::SetInt(name + kLockedSuffix, value ? 1 : 0);
  isLocked = value;
}

void CarsInfo::OnCreated() {
  // A second copy leaves before touching the index or storage, and takes its whole object with it.
  if (instance && instance.get() != this) {
    object().Destroy();
    return;
  }
  instance = engine::Ref<CarsInfo>(*this);
  // Only an object without a parent is marked to outlive its scene.
  if (!object().parent()) object().MarkPersistent();
  // The index holds positions in the list, so the list must not be reordered afterwards. If two
  // cars share a name, the later one is found.
  for (size_t i = 0; i < settings.cars.size(); ++i) carNameToCarInfo[settings.cars[i].name] = i;
  for (CarInfo& car : settings.cars) {
    bool locked = LoadLock(car.name, car.isLocked);
    car.speed = LoadLevel(car.name + "_speed", car.speed);
    car.stability = LoadLevel(car.name + "_stability", car.stability);
    car.jump = LoadLevel(car.name + "_jump", car.jump);
    car.isLocked = locked;
  }
}

CarInfo* CarsInfo::GetCarInfo(const std::string& carName) {
  auto it = carNameToCarInfo.find(carName);
  // An unknown name gives null here, unlike GetMapInfo, which falls back to the first map. The
  // pointer leads into the list itself, so changes made through it are kept.
  return it == carNameToCarInfo.end() ? nullptr : &settings.cars[it->second];
}

CarInfo* CarsInfo::GetCurrentCarInfo() {
  if (CarInfo* chosen = GetCarInfo(engine::Prefs::GetString("selected_car", ""))) return chosen;
  // With no choice stored, or one that matches no car, the first car stands in; null comes back
  // only when the list is empty.
  return settings.cars.empty() ? nullptr : &settings.cars.front();
}

void MapInfo::Locked(bool value) {
  engine::Prefs::SetInt(name + kLockedSuffix, value ? 1 : 0);
  isLocked = value;
}

void MapInfo::CurrentLevel(int value) {
  engine::Prefs::SetInt(name + "_level", value);
  currentLevel = value;
}

void MapInfo::LevelCompleted(int levelIndex) {
  if (levelIndex == -1) levelIndex = engine::Prefs::GetInt("selected_level", 0);
  // Progress moves on only when the furthest open level is finished. With currentLevel 3 of 10,
  // finishing 3 gives 4, while replaying 1 changes nothing. Finishing level 9 gives 10, and there
  // it stops, as index 10 is not below the count.
  if (levelIndex == currentLevel && levelIndex < levelCount) currentLevel = levelIndex + 1;
  engine::Prefs::SetInt(name + "_level", currentLevel);
}

void MapsInfo::OnCreated() {
  if (instance && instance.get() != this) {
    object().Destroy();
    return;
  }
  instance = engine::Ref<MapsInfo>(*this);
  if (!object().parent()) object().MarkPersistent();
  for (size_t i = 0; i < settings.mapsArray.size(); ++i) mapsByName[settings.mapsArray[i].name] = i;
  for (MapInfo& map : settings.mapsArray) {
    map.isLocked = LoadLock(map.name, map.isLocked);
    map.currentLevel = LoadLevel(map.name + "_level", map.currentLevel);
  }
}

MapInfo* MapsInfo::GetMapInfo(const std::string& mapName) {
  auto it = mapsByName.find(mapName);
  if (it != mapsByName.end()) return &settings.mapsArray[it->second];
  return settings.mapsArray.empty() ? nullptr : &settings.mapsArray.front();
}

MapInfo* MapsInfo::GetCurrentMapInfo() { return GetMapInfo(engine::Prefs::GetString("selected_map", "")); }

std::vector<CarInfo> AuthoredCars() {
  std::vector<CarInfo> out;
  // The list returned by value() is a copy that the loop keeps alive, so it does not depend on the
  // temporary object from ReadData. An absent list gives no cars.
  for (const auto& c : ReadData("data/car_race/cars.json").value("cars", nlohmann::json::array())) {
    CarInfo car;
    car.name = c.value("name", "");
    // Passing the field's present value as the fallback keeps the default from CarInfo when the
    // key is absent.
    car.speed = c.value("speed", car.speed);
    car.stability = c.value("stability", car.stability);
    car.jump = c.value("jump", car.jump);
    car.isLocked = c.value("isLocked", false);
    car.cost = c.value("cost", 0);
    out.push_back(std::move(car));
  }
  return out;
}

std::vector<MapInfo> AuthoredMaps() {
  std::vector<MapInfo> out;
  for (const auto& m : ReadData("data/car_race/maps.json").value("maps", nlohmann::json::array())) {
    MapInfo map;
    map.name = m.value("name", "");
    map.currentLevel = m.value("currentLevel", map.currentLevel);
    map.levelCount = m.value("levelCount", map.levelCount);
    map.cost = m.value("cost", map.cost);
    map.backgroundMusic = m.value("backgroundMusic", "");
    map.isLocked = m.value("isLocked", false);
    out.push_back(std::move(map));
  }
  return out;
}

void AddRecords(engine::Scene& scene) {
  engine::Object& o = scene.Create("Car Records");
  // The lists are read before the components are made, because OnCreated needs them to build the
  // index and apply stored values. Both components sit on one object and so share its lifetime.
  o.Add<CarsInfo>(CarsInfo::Settings{.cars = AuthoredCars()});
  o.Add<MapsInfo>(MapsInfo::Settings{.mapsArray = AuthoredMaps()});
}

}  // namespace car_race
