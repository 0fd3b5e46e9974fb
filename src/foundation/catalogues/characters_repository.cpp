/*
 * Fills the cast catalogue from its data file and finds a character by name. A character's record
 * is split into pictures and personal details, and the details hold further lists, so the
 * ReadRecord overloads nest the way the data does.
 */
#include "foundation/catalogues/characters_repository.h"

#include "foundation/config/json_reading.h"

namespace foundation {

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, VisualizationInfo& v) {
  Field(j, "smallIcon", v.smallIcon);
  Field(j, "defaultIcon", v.defaultIcon);
  Field(j, "clothsIcon", v.clothsIcon);
  Field(j, "cardSkeletonData", v.cardSkeletonData);
}

void ReadRecord(const Json& j, Activities& a) {
  Field(j, "activityName", a.activityName);
  Field(j, "activityIcon", a.activityIcon);
}

// An entry of the map list is an object with an "icon" key, not a bare string.
void ReadRecord(const Json& j, MapItem& m) { Field(j, "icon", m.icon); }

void ReadRecord(const Json& j, PersonalInfo& p) {
  Field(j, "displayName", p.displayName);
  Field(j, "birthday", p.birthday);
  Field(j, "description", p.description);
  Field(j, "activities", p.activities);
  Field(j, "mapInfo", p.mapInfo);
  Field(j, "characterCost", p.characterCost);
}

void ReadRecord(const Json& j, CharactersData& c) {
  Field(j, "name", c.name);
  Field(j, "avatarInfo", c.avatarInfo);
  Field(j, "personalInfo", c.personalInfo);
}

void ReadRecord(const Json& j, CharactersRepository& r) { Field(j, "characterList", r.characterList); }

CharactersRepository CharactersRepository::Load(std::string_view path) {
  return json_reading::LoadData<CharactersRepository>(path);
}

// Scans in file order, so of two entries with the same name the later is never returned. The
// pointer refers to characterList itself and must not outlive a change to that list.
const CharactersData* CharactersRepository::GetInfo(CharactersName name) const {
  for (const CharactersData& c : characterList) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace foundation
