/*
 * Maps enumeration values to their names and back through one constant table per enumeration. The
 * public functions pick the table, and the two templates NameIn and ValueIn do the searching, so
 * both directions share the same spelling.
 */
#include "foundation/names.h"

#include <array>
#include <utility>

namespace foundation {
namespace {

// N is written out at each table and must match its number of entries. Too many do not compile,
// but too few leave blank pairs of value 0 and an empty name, and a search for "" would then find
// value 0 instead of nothing.
template <typename E, std::size_t N>
using Table = std::array<std::pair<E, std::string_view>, N>;

// These spellings also serve as PlayerDatabase's energy keys, so changing one cuts that friend off
// from the energy and unlock already stored.
constexpr Table<CharactersName, 14> kCharacters = {{
    {CharactersName::Torvik, "Torvik"}, {CharactersName::Tibbet, "Tibbet"}, {CharactersName::Dunmo, "Dunmo"},
    {CharactersName::Jelvy, "Jelvy"}, {CharactersName::Grizzet, "Grizzet"}, {CharactersName::Scowlox, "Scowlox"},
    {CharactersName::Tumbet, "Tumbet"}, {CharactersName::Dabbit, "Dabbit"}, {CharactersName::ToChange, "ToChange"},
    {CharactersName::Lunabel, "Lunabel"}, {CharactersName::Gorbin, "Gorbin"}, {CharactersName::Fennaby, "Fennaby"},
    {CharactersName::Zindle, "Zindle"}, {CharactersName::None, "None"},
}};

// UNDEFINED is -1, so a value cannot be used as an index into this table.
constexpr Table<BuildingName, 20> kBuildings = {{
    {BuildingName::UNDEFINED, "UNDEFINED"}, {BuildingName::Morvelle, "Morvelle"}, {BuildingName::Vambra, "Vambra"},
    {BuildingName::PostOffice, "PostOffice"}, {BuildingName::FerrisWheel, "FerrisWheel"},
    {BuildingName::Basketball, "Basketball"}, {BuildingName::Pizza, "Pizza"}, {BuildingName::FireStation, "FireStation"},
    {BuildingName::Farm, "Farm"}, {BuildingName::ArtSchool, "ArtSchool"}, {BuildingName::Soccer, "Soccer"},
    {BuildingName::Vet, "Vet"}, {BuildingName::Garage, "Garage"}, {BuildingName::Playground, "Playground"},
    {BuildingName::TownScene, "TownScene"}, {BuildingName::ApartmentScene, "ApartmentScene"},
    {BuildingName::BuildingsCount, "BuildingsCount"}, {BuildingName::DressingRoomScene, "DressingRoomScene"},
    {BuildingName::CarRace, "CarRace"}, {BuildingName::MemoryGame, "MemoryGame"},
}};

constexpr Table<CharacterNeedType, 5> kNeeds = {{
    {CharacterNeedType::Satiation, "Satiation"}, {CharacterNeedType::Energy, "Energy"},
    {CharacterNeedType::Bathroom, "Bathroom"}, {CharacterNeedType::Shower, "Shower"}, {CharacterNeedType::Joy, "Joy"},
}};

constexpr Table<CarType, 4> kCarTypes = {{
    {CarType::Car1, "Car1"}, {CarType::Car2, "Car2"}, {CarType::Car3, "Car3"}, {CarType::Car4, "Car4"},
}};

constexpr Table<PartType, 9> kPartTypes = {{
    {PartType::Glass, "Glass"}, {PartType::Light, "Light"}, {PartType::Lamp, "Lamp"}, {PartType::Tasat, "Tasat"},
    {PartType::Wheel, "Wheel"}, {PartType::Body, "Body"}, {PartType::Siren, "Siren"}, {PartType::Mixer, "Mixer"},
    {PartType::Ribbon, "Ribbon"},
}};

template <typename E, std::size_t N>
std::string_view NameIn(const Table<E, N>& table, E v) {
  // Compares values instead of indexing, so gaps, negative values and table order do not matter.
  // The views returned point at string literals and stay valid for the whole run.
  for (const auto& [value, name] : table)
    if (value == v) return name;
  return {};
}

template <typename E, std::size_t N>
std::optional<E> ValueIn(const Table<E, N>& table, std::string_view name) {
  // The match is exact and case-sensitive: "Pizza" is found, "pizza" gives nothing.
  for (const auto& [value, n] : table)
    if (n == name) return value;
  return std::nullopt;
}

}  // namespace

std::string_view Name(CharactersName v) { return NameIn(kCharacters, v); }
std::string_view Name(BuildingName v) { return NameIn(kBuildings, v); }
std::string_view Name(CharacterNeedType v) { return NameIn(kNeeds, v); }
std::string_view Name(CarType v) { return NameIn(kCarTypes, v); }
std::string_view Name(PartType v) { return NameIn(kPartTypes, v); }

// Overloads cannot differ by return type alone, so each enumeration has its own function name
// here, while Name is overloaded on its argument.
std::optional<CharactersName> CharacterFromName(std::string_view name) { return ValueIn(kCharacters, name); }
std::optional<BuildingName> BuildingFromName(std::string_view name) { return ValueIn(kBuildings, name); }
std::optional<CharacterNeedType> NeedFromName(std::string_view name) { return ValueIn(kNeeds, name); }
std::optional<CarType> CarTypeFromName(std::string_view name) { return ValueIn(kCarTypes, name); }
std::optional<PartType> PartTypeFromName(std::string_view name) { return ValueIn(kPartTypes, name); }

}  // namespace foundation
