#pragma once
// Where street cars and characters appear: two lanes and the two ends of the way, in world units.
#include <string_view>

namespace foundation {

struct PositionSettings {
  float positionY1 = 0.0f;
  float positionY2 = 0.0f;
  float positionX1 = 0.0f;
  float positionX2 = 0.0f;

 protected:
  PositionSettings() = default;
};

struct CarSpawnSettings : PositionSettings {
  static constexpr const char* kFile = "data/catalogues/car_spawn_settings.json";
  static CarSpawnSettings Load(std::string_view path = kFile);

  /// Seconds between two street cars.
  float carSpawnTime = 0.0f;
  /// World units a second.
  float speed = 0.0f;
};

struct CharacterSpawnSettings : PositionSettings {
  static constexpr const char* kFile = "data/catalogues/character_spawn_settings.json";
  static CharacterSpawnSettings Load(std::string_view path = kFile);
};

}  // namespace foundation
