/*
 * Turns the two spawn files into records through ReadRecord overloads, which LoadData finds by
 * argument type; both kinds share one reader for their position bounds.
 */
#include "foundation/catalogues/spawn_settings.h"

#include "foundation/config/json_reading.h"

namespace foundation {

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, PositionSettings& p) {
  Field(j, "positionY1", p.positionY1);
  Field(j, "positionY2", p.positionY2);
  Field(j, "positionX1", p.positionX1);
  Field(j, "positionX2", p.positionX2);
}

void ReadRecord(const Json& j, CarSpawnSettings& c) {
  // The cast picks the overload for the base; without it this function would call itself without
  // end.
  ReadRecord(j, static_cast<PositionSettings&>(c));
  Field(j, "carSpawnTime", c.carSpawnTime);
  Field(j, "speed", c.speed);
}

void ReadRecord(const Json& j, CharacterSpawnSettings& c) { ReadRecord(j, static_cast<PositionSettings&>(c)); }

CarSpawnSettings CarSpawnSettings::Load(std::string_view path) { return json_reading::LoadData<CarSpawnSettings>(path); }

CharacterSpawnSettings CharacterSpawnSettings::Load(std::string_view path) {
  return json_reading::LoadData<CharacterSpawnSettings>(path);
}

}  // namespace foundation
