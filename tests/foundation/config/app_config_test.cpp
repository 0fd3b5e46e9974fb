/*
 * Checks where the configuration's two texts, "Settings" and "game_config", come from: a stored
 * text is taken first, then an activated remote value, then the built-in text, and the outcome is
 * written to the preference store. The first call of Instance() in a run settles the values, so
 * the tests arrange store and remote between Run() and that call. The two parsers are also called
 * directly with good and bad texts.
 */
#include "foundation/config/app_config.h"

#include <gtest/gtest.h>

#include "config_world.h"
#include "engine/storage/prefs.h"
#include "foundation/config/remote_config_wrapper.h"

namespace foundation {
namespace {

using B = BuildingName;
using engine::Prefs::GetString;
using engine::Prefs::SetString;

// The order in which the built-in "Settings" text lists its nine buildings, which is why the
// expected delays are nine zeros.
const std::vector<B> kDefaultOrder{B::Pizza, B::Farm, B::Basketball, B::Garage, B::ArtSchool,
                                   B::FireStation, B::Soccer, B::Vet, B::Playground};

class AppConfigTest : public testing::ConfigWorld {};

TEST_F(AppConfigTest, AFirstRunStoresTheBuiltInTextsAndReadsThem) {
  Run();
  AppConfig& config = AppConfig::Instance();
  EXPECT_EQ(config.BuildingsOrder(), kDefaultOrder);
  EXPECT_EQ(config.BuildingOpenDelay(), std::vector<int>(9, 0));
  EXPECT_EQ(config.GameConfig().FirstScene, "ApartmentScene");
  EXPECT_FALSE(config.StartWithApartment());
  // Compared as a whole text, down to the space after the comma between the two members, so
  // reformatting the built-in text fails here even if it still parses to the same values.
  EXPECT_EQ(GetString("Settings"),
            R"({"buildings":["Pizza","Farm","Basketball","Garage","ArtSchool","FireStation","Soccer","Vet","Playground"], )"
            R"("buildingOpenDelays":[0,0,0,0,0,0,0,0,0]})");
  EXPECT_EQ(GetString("game_config"), R"({"FirstScene":"ApartmentScene"})");
  EXPECT_EQ(&AppConfig::Instance(), &config);
}

TEST_F(AppConfigTest, AStoredTextStandsWhateverTheRemoteSays) {
  WriteRemote(R"({"Settings": {"buildings":["Vet"]}, "game_config": {"FirstScene":"TownScene"}})");
  Run();
  // Written after Run() and before the first Instance(), so "Settings" has a stored text when the
  // config is built while "game_config" has none. One run thus shows both sources.
  SetString("Settings", R"({"buildings":["Garage","Pizza"],"buildingOpenDelays":[5,5]})");
  RemoteConfigWrapper::Settings none;
  engine->persistentScene().Create("Remote").Add<RemoteConfigWrapper>(none);
  engine->RunTicks(3);  // fetched and activated

  AppConfig& config = AppConfig::Instance();
  EXPECT_EQ(config.BuildingsOrder(), (std::vector<B>{B::Garage, B::Pizza}));
  EXPECT_EQ(config.BuildingOpenDelay(), (std::vector<int>{5, 5}));
  EXPECT_EQ(config.GameConfig().FirstScene, "TownScene");  // not stored yet, so the remote one is taken
  EXPECT_EQ(GetString("game_config"), R"({"FirstScene":"TownScene"})");
}

TEST_F(AppConfigTest, ARemoteValueNotYetActivatedDoesNotReachTheStore) {
  WriteRemote(R"({"game_config": {"FirstScene":"TownScene"}})");
  Run();
  engine->persistentScene().Create("Remote").Add<RemoteConfigWrapper>(RemoteConfigWrapper::Settings{});
  // Read in the same tick in which the wrapper was added, before its values are active. The
  // built-in text is taken and stored.
  EXPECT_EQ(AppConfig::Instance().GameConfig().FirstScene, "ApartmentScene");
  engine->RunTicks(3);
  EXPECT_EQ(AppConfig::Instance().GameConfig().FirstScene, "ApartmentScene");  // fixed for the run
  EXPECT_EQ(GetString("game_config"), R"({"FirstScene":"ApartmentScene"})");
}

TEST_F(AppConfigTest, EachRunOnTheSameFolderReadsTheStoredTexts) {
  Run();
  SetString("game_config", R"({"FirstScene":"Garage"})");
  EXPECT_EQ(AppConfig::Instance().GameConfig().FirstScene, "Garage");
  Run();
  SetString("game_config", R"({"FirstScene":"Farm"})");
  EXPECT_EQ(AppConfig::Instance().GameConfig().FirstScene, "Farm");  // a new run makes a new instance
}

TEST_F(AppConfigTest, TextsReadBuildingsByNameOrNumber) {
  struct Case {
    const char* text;
    // Empty when the whole text must be refused. One bad member is enough: the delay "soon" spoils
    // a text whose building list is good.
    std::optional<std::vector<B>> buildings;
  };
  // The first two rows must give the same list, since 10 is the number of Vet and 7 that of Farm.
  const Case cases[] = {
      {R"({"buildings":["Vet","Farm"],"buildingOpenDelays":[0,0]})", std::vector<B>{B::Vet, B::Farm}},
      {R"({"buildings":[10,7],"buildingOpenDelays":[0,0]})", std::vector<B>{B::Vet, B::Farm}},
      {R"({"buildingOpenDelays":[]})", kDefaultOrder},  // a member left out keeps the built-in one
      {R"({"buildings":["Bakery"]})", std::nullopt},
      {R"({"buildings":[42]})", std::nullopt},
      {R"({"buildings":"Vet"})", std::nullopt},
      {R"({"buildings":["Vet"],"buildingOpenDelays":["soon"]})", std::nullopt},
      {R"({"buildings":["Vet"])", std::nullopt},
      {R"(["Vet"])", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto config = AppConfig::ParseConfig(c.text);
    // An ASSERT, because the comparison below dereferences c.buildings whenever a config was read;
    // the two must agree first.
    ASSERT_EQ(config.has_value(), c.buildings.has_value());
    if (config) {
      EXPECT_EQ(config->buildings, *c.buildings);
    }
  }
  // A member of the wrong type refuses the text, while a missing member is filled in with the
  // built-in value.
  EXPECT_FALSE(AppConfig::ParseGameConfig(R"({"FirstScene":3})"));
  EXPECT_EQ(AppConfig::ParseGameConfig("{}")->FirstScene, "ApartmentScene");
}

// A text that does not read is never stored: the built-in one is, and the bad one is kept aside.
TEST_F(AppConfigTest, AMalformedTextGivesTheBuiltInOneAndIsSetAside) {
  // Both remote values are strings that hold JSON: the first lacks its closing brackets, the
  // second is well formed.
  WriteRemote(R"({"Settings": "{\"buildings\":[\"Pizza\"", "game_config": "{\"FirstScene\":\"TownScene\"}"})");
  Run();
  SetString("game_config", "{ not json");
  engine->persistentScene().Create("Remote").Add<RemoteConfigWrapper>(RemoteConfigWrapper::Settings{});
  engine->RunTicks(3);

  AppConfig& config = AppConfig::Instance();
  EXPECT_EQ(config.BuildingsOrder(), kDefaultOrder);
  // The well-formed remote "TownScene" is not used as a second choice: a malformed stored text
  // leads straight to the built-in one.
  EXPECT_EQ(config.GameConfig().FirstScene, "ApartmentScene");
  EXPECT_EQ(GetString("Settings"), AppConfig::kDefaultSettings);
  // The text set aside is the one that was tried, here the remote one for "Settings" and the
  // stored one for "game_config".
  EXPECT_EQ(GetString("Settings.damaged"), R"({"buildings":["Pizza")");
  EXPECT_EQ(GetString("game_config"), AppConfig::kDefaultGameConfig);
  EXPECT_EQ(GetString("game_config.damaged"), "{ not json");

  Run();  // the next start reads the stored built-in texts without complaint
  EXPECT_EQ(AppConfig::Instance().BuildingsOrder(), kDefaultOrder);
}

}  // namespace
}  // namespace foundation
