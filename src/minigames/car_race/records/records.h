#pragma once
// The car game's catalogue and the child's progress in it: the cars with their three capability
// levels and a lock, the maps with the level reached. The records are authored in
// data/car_race/; the child's part lives in the preference store under the record's name and a
// suffix, read into the records when the registry is made and written whenever a record changes.
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace car_race {

class CarInfo {
 public:
  std::string name;
  int speed = 5;
  int stability = 5;
  int jump = 5;
  bool isLocked = false;
  int cost = 0;

  int Speed() const { return speed; }
  void Speed(int value);
  int Stability() const { return stability; }
  void Stability(int value);
  int Jump() const { return jump; }
  void Jump(int value);
  bool Locked() const { return isLocked; }
  void Locked(bool value);
};

class CarsInfo : public engine::Component {
 public:
  struct Settings {
    /// In the order the garage shows them.
    std::vector<CarInfo> cars{};
  };

  CarsInfo() = default;
  explicit CarsInfo(Settings settings) : settings(std::move(settings)) {}

  /// The registry of the run, or null before the first is made.
  static CarsInfo* Instance() { return instance.get(); }

  /// The record "selected_car" names, else the first record; null when there are none.
  CarInfo* GetCurrentCarInfo();
  /// The record of that name; null for a name without one.
  CarInfo* GetCarInfo(const std::string& carName);
  std::vector<CarInfo>& cars() { return settings.cars; }

 private:
  void OnCreated() override;

  static engine::Ref<CarsInfo> instance;
  Settings settings;
  std::map<std::string, size_t> carNameToCarInfo;
};

class MapInfo {
 public:
  std::string name;
  int currentLevel = 1;
  int levelCount = 10;
  int cost = 3000;
  /// The map's tune, by clip name.
  std::string backgroundMusic;
  bool isLocked = false;

  bool Locked() const { return isLocked; }
  void Locked(bool value);
  int CurrentLevel() const { return currentLevel; }
  void CurrentLevel(int value);
  bool IsLockedLevel(int levelIndex) const { return currentLevel < levelIndex; }
  bool IsMapDone() const { return currentLevel >= levelCount; }
  /// Opens the next level when the level reached is finished, never past the last; -1 stands for
  /// the level stored under "selected_level".
  void LevelCompleted(int levelIndex);
};

class MapsInfo : public engine::Component {
 public:
  struct Settings {
    std::vector<MapInfo> mapsArray{};
  };

  MapsInfo() = default;
  explicit MapsInfo(Settings settings) : settings(std::move(settings)) {}

  static MapsInfo* Instance() { return instance.get(); }

  /// The record of that name, else the first record; null when there are none.
  MapInfo* GetMapInfo(const std::string& mapName);
  MapInfo* GetCurrentMapInfo();
  std::vector<MapInfo>& maps() { return settings.mapsArray; }

 private:
  void OnCreated() override;

  static engine::Ref<MapsInfo> instance;
  Settings settings;
  std::map<std::string, size_t> mapsByName;
};

/// A card of the older daily bonus: the coins of its day, where they fly from, its picture.
class DayInfo : public engine::Component {
 public:
  struct Settings {
    int rewardAmount = 0;
    engine::Ref<engine::Object> coinPosition{};
    engine::Ref<engine::Image> background{};
  };
  DayInfo() = default;
  explicit DayInfo(Settings settings) : settings(std::move(settings)) {}
  int rewardAmount() const { return settings.rewardAmount; }
  engine::Object* coinPosition() const { return settings.coinPosition.get(); }
  engine::Image* background() const { return settings.background.get(); }

 private:
  Settings settings;
};

/// The records as authored in data/car_race/cars.json and maps.json (none when a file is missing
/// or unreadable, which is logged).
std::vector<CarInfo> AuthoredCars();
std::vector<MapInfo> AuthoredMaps();

/// Both registries on a surviving object of `scene`, unless the run has them already.
void AddRecords(engine::Scene& scene);

}  // namespace car_race
