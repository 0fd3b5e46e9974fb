// Folders with damaged colouring data: the album and the page still open by pointer, the damage is
// logged, the damaged thing reads as fresh, and nothing else the child had is lost.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "coloring_route_fixture.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace {

// Runs one route against several kinds of damaged stored data. Each case is a Damage whose make
// spoils a freshly prepared folder before the game starts. The test then opens the album and a
// page while a log sink gathers warnings, and after closing reads the stored preferences back.
struct Damage {
  // Becomes part of both the folder name and the test name, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  // Runs after Prepare, so it overwrites or adds to a valid folder; the caller saves the store
  // afterwards.
  std::function<void(engine::PreferenceStore&, const std::filesystem::path&)> make;
  /// A part of the warning that names it.
  const char* logged;
};

class ColoringBadInputRoute : public routes::ColoringRoute, public ::testing::WithParamInterface<Damage> {};

TEST_P(ColoringBadInputRoute, TheAlbumAndThePageOpenAndTheDamageIsLogged) {
  const Damage& damage = GetParam();
  Prepare(std::string("coloring-bad-") + damage.name);
  {
    // Scoped so that this store is saved and gone before the game opens the same folder.
    engine::PreferenceStore prefs(dir);
    prefs.SetString("Settings_kept", "yes");
    damage.make(prefs, dir);
    prefs.Save();
  }
  std::vector<std::string> warnings;
  // Added before the album opens, because damage may be reported there as well as on the page.
  int sink = engine::log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  OpenAlbum();
  OpenPage("page_garage_car");
  Wait(2.0);
  ASSERT_NE(Target("Page/Paper/Paint"), nullptr) << "the page opened";
  engine::log::RemoveSink(sink);
  bool named = false;
  // One warning containing the text is enough; other warnings do not fail the test.
  for (const auto& w : warnings) named = named || w.find(damage.logged) != std::string::npos;
  EXPECT_TRUE(named) << "the damage is logged: " << damage.logged;
  Close();
  engine::PreferenceStore prefs(dir);
  EXPECT_EQ(prefs.GetString("Settings_kept"), "yes");
  EXPECT_EQ(nlohmann::json::parse(prefs.GetString("UserSaver"))["coins"], routes::kColouringStartCoins);
  // In the record case the text started as JSON cut off after an open brace, so this passes only
  // once whole JSON has replaced it.
  EXPECT_TRUE(nlohmann::json::accept(prefs.GetString("UserColoringData")));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, ColoringBadInputRoute,
    ::testing::Values(
        Damage{"record", [](engine::PreferenceStore& p, const std::filesystem::path&) { p.SetString("UserColoringData", "{\"pagesInfo\":[{"); },
               "UserColoringData could not be read"},
        Damage{"canvas",
               [](engine::PreferenceStore&, const std::filesystem::path& dir) {
                 // An ofstream does not create missing folders, so without this the damaged
                 // picture would silently not be written.
                 std::filesystem::create_directories(dir / "Saves");
                 std::ofstream(dir / "Saves/page_garage_car.jpg", std::ios::binary) << "\xff\xd8 half a picture";
               },
               "cannot be read; kept as"},
        Damage{"stickers", [](engine::PreferenceStore& p, const std::filesystem::path&) { p.SetString("page_garage_car_stickers_pos", "%%%"); },
               "is not a position array"},
        Damage{"names", [](engine::PreferenceStore& p, const std::filesystem::path&) {
                 p.SetString("page_garage_car_stickers_pos", "BQ==");
                 p.SetString("page_garage_car_names", "BQ==");
               },
               "Corrupt preference file for page_garage_car_names"},
        Damage{"colorings", [](engine::PreferenceStore& p, const std::filesystem::path&) { p.SetString("number_of_colorings", "two"); },
               "number_of_colorings is not a number"},
        Damage{"icon_width",
               [](engine::PreferenceStore& p, const std::filesystem::path& dir) {
                 p.SetString("icon_width", "wide");
                 p.SetInt("icon_height", 384);
                 std::filesystem::create_directories(dir / "icons");
                 // The length, 512 * 384 * 4 = 786432 bytes, agrees with the stored height of 384,
                 // leaving the width as the damaged part.
                 std::ofstream(dir / "icons/page_garage_car.jpg", std::ios::binary) << std::string(512 * 384 * 4, '\xff');
               },
               "icon_width is not a number"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
