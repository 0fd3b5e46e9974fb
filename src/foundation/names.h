#pragma once
// The game's shared names: the cast, the buildings (whose names are also their scenes' names), the
// needs, and the small enumerations that the saved records and the catalogues share. Values are
// fixed: they are written into the saved records as integers.
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

enum class CharactersName : int {
  Torvik = 0, Tibbet = 1, Dunmo = 2, Jelvy = 3, Grizzet = 4, Scowlox = 5, Tumbet = 6,
  Dabbit = 7, ToChange = 8, Lunabel = 9, Gorbin = 10, Fennaby = 11, Zindle = 12, None = 13,
};

enum class BuildingName : int {
  UNDEFINED = -1, Morvelle = 0, Vambra = 1, PostOffice = 2, FerrisWheel = 3, Basketball = 4, Pizza = 5,
  FireStation = 6, Farm = 7, ArtSchool = 8, Soccer = 9, Vet = 10, Garage = 11, Playground = 12,
  TownScene = 13, ApartmentScene = 14, BuildingsCount = 15, DressingRoomScene = 16, CarRace = 17, MemoryGame = 18,
};

/// `Joy` also stands for "nothing is needed".
enum class CharacterNeedType : int { Satiation = 0, Energy = 1, Bathroom = 2, Shower = 3, Joy = 4 };

enum class ClothState : int { NoCloth = 0, Available = 1, Selected = 2 };
enum class ClothesGroup : int { Hat = 0, Outfit = 1, Other = 2 };
enum class BuildingState : int { Open = 0, Closed = 1 };
enum class PrizeState : int { Received = 0, NonReceived = 1, AllowToReceive = 2 };
enum class CarType : int { Car1 = 0, Car2 = 1, Car3 = 2, Car4 = 3 };
enum class PartType : int { Glass = 0, Light = 1, Lamp = 2, Tasat = 3, Wheel = 4, Body = 5, Siren = 6, Mixer = 7, Ribbon = 8 };
enum class RewardState : int { NOT_RECEIVED = 0, UNLOCKED = 1, TAKEN = 2 };
enum class RevicedByType : int { Undifiened = 0, In_game = 1, Ad = 2 };

// A value's name, as written where an enumeration keys a dictionary ("Pizza", "Torvik", "Energy")
// and, for buildings, as the name of the scene the building opens. Unknown values give "".
std::string_view Name(CharactersName v);
std::string_view Name(BuildingName v);
std::string_view Name(CharacterNeedType v);
std::string_view Name(CarType v);
std::string_view Name(PartType v);

// The value a name stands for; none for an unknown name.
std::optional<CharactersName> CharacterFromName(std::string_view name);
std::optional<BuildingName> BuildingFromName(std::string_view name);
std::optional<CharacterNeedType> NeedFromName(std::string_view name);
std::optional<CarType> CarTypeFromName(std::string_view name);
std::optional<PartType> PartTypeFromName(std::string_view name);

/// The nine friends the child can own, in the cast's order; the others are neighbours.
inline constexpr CharactersName kFriends[] = {
    CharactersName::Torvik, CharactersName::Tibbet, CharactersName::Dunmo, CharactersName::Jelvy, CharactersName::Grizzet,
    CharactersName::Scowlox, CharactersName::Dabbit, CharactersName::Lunabel, CharactersName::Fennaby,
};

}  // namespace foundation
