#pragma once
// The game's own configuration: the order in which the activity buildings open ("Settings") and
// the first playable scene ("game_config"). On a device's first use each text comes from the
// remote configuration, or from the defaults built in here, and is kept in the preference store;
// from then on the stored text is used. One instance is made on first use and never reloads.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "foundation/names.h"

namespace foundation {

/// Building order, under "Settings".
struct Config {
  /// After a finished mini-game the next building is the entry after the played one.
  std::vector<BuildingName> buildings{};
  /// One per building; nothing reads them.
  std::vector<int> buildingOpenDelays{};
};

/// Under "game_config".
struct GameConfig {
  /// The scene the start-up loader opens once the player owns a character.
  std::string FirstScene = "ApartmentScene";
};

/// It lives on an object of its own among the surviving ones, so it lasts for the run.
class AppConfig : public engine::Component {
 public:
  static constexpr const char* kSettingsKey = "Settings";
  static constexpr const char* kGameConfigKey = "game_config";
  static constexpr const char* kDefaultSettings =
      R"({"buildings":["Pizza","Farm","Basketball","Garage","ArtSchool","FireStation","Soccer","Vet","Playground"], )"
      R"("buildingOpenDelays":[0,0,0,0,0,0,0,0,0]})";
  static constexpr const char* kDefaultGameConfig = R"({"FirstScene":"ApartmentScene"})";
  /// A stored or fetched text that does not read is kept under its key followed by this.
  static constexpr const char* kSetAsideSuffix = ".damaged";

  /// The single instance; the first call makes it and loads both texts.
  static AppConfig& Instance();

  const std::vector<BuildingName>& BuildingsOrder() const { return config.buildings; }
  const std::vector<int>& BuildingOpenDelay() const { return config.buildingOpenDelays; }
  const foundation::GameConfig& GameConfig() const { return gameConfig; }
  bool StartWithApartment() const { return startWithApartment; }

  // Texts as the parser reads them: buildings by name or number; a member left out keeps its
  // built-in value. Nothing when the text does not read.
  static std::optional<Config> ParseConfig(std::string_view text);
  static std::optional<foundation::GameConfig> ParseGameConfig(std::string_view text);

 private:
  void Load();

  bool startWithApartment = false;
  Config config;
  foundation::GameConfig gameConfig;
};

}  // namespace foundation
