/*
 * Gives the cross-promotion tests their data and their running scene. A test first writes whatever
 * the device should already hold, then calls StartWith, advances the game with Run, RunUntil or
 * Settle, and reads the outcome through Stored, Names and FilesIn. The extraction flag, the
 * unpacking limits and the default asset store are global, so the fixture sets them itself and
 * does not rely on what an earlier test left.
 */
#pragma once
// The promoted-apps object in a scene of its own, on a fresh data folder, with a small shipped
// catalogue and sheet, and helpers to make a downloaded one.
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "../../foundation/support/foundation_fixture.h"
#include "crosspromo/in_house_data.h"
#include "crosspromo/in_house_data_manager.h"
#include "crosspromo/s3db_handler.h"
#include "crosspromo/texture_packer_utility.h"
#include "crosspromo/zip_file_utility.h"
#include "engine/render/asset_store.h"
#include "engine/render/pixel_image.h"
#include "engine/storage/files.h"
#include "zip_maker.h"

namespace crosspromo::testing {

inline App MakeApp(std::string name, std::string id, std::string icon) {
  App a;
  a.appName = std::move(name);
  a.androidAppId = std::move(id);
  a.iconSpriteId = std::move(icon);
  return a;
}

// One number sets both versions, so icons and JSON agree in a catalogue made here.
inline InHouseData Catalogue(int version, std::vector<App> apps) {
  InHouseData d;
  d.iconsVersion = version;
  d.inHouseJsonVersion = version;
  d.apps = std::move(apps);
  return d;
}

/// A sheet picture of two 32-pixel icons side by side.
inline std::string SheetPng() {
  engine::PixelImage image(64, 32, {200, 120, 40, 255});
  auto bytes = image.EncodePng();
  return std::string(bytes.begin(), bytes.end());
}

// Version 5 is above the shipped 1, and the icons c and d differ from the shipped a and b, so
// Names() tells which sheet was cut. The two rectangles fill the 64 by 32 picture exactly.
inline std::string NewZip() {
  return MakeZip({{"InHouseData.json", ToJson(Catalogue(5, {MakeApp("Cello", "com.example.cello", "c"),
                                                            MakeApp("Drum", "com.example.drum", "d")}))},
                  {"icons.png", SheetPng()},
                  {"icons.txt", "c;0;0;32;32\nd;32;0;32;32\n"}});
}

class CrossPromoTest : public foundation::testing::FoundationTest {
 protected:
  CrossPromoTest() {
    ZipFileUtility::extractionDone = false;
    // Puts the default limits back after a test that lowered them.
    ZipFileUtility::SetLimits({});
    // Same size as SheetPng but another colour, so the shipped rectangles fit it too.
    engine::PixelImage(64, 32, {40, 120, 200, 255}).SavePng(folder / "shipped.png");
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(std::string(PUDDLEWICK_BUILD_DIR) + "/assets"));
  }
  ~CrossPromoTest() override {
    ZipFileUtility::extractionDone = false;
    engine::AssetStore::SetDefault(nullptr);
  }

  /// The promoted-apps object alone in a scene, started.
  void StartWith(S3DBHandler::Settings server) {
    Scene("Promo", [this, server](engine::Scene& s) {
      engine::Object& o = s.Create("Cross Promo");
      // Banjo stands before Accordion so that sorting by name has something to change.
      InHouseDataTemplate t{Catalogue(1, {MakeApp("Banjo", "com.example.banjo", "b"), MakeApp("Accordion", "com.example.accordion", "a")})};
      o.Add<InHouseDataManager>(InHouseDataManager::Settings{
          .inHouseDataTemplate = t, .inHouseJsonFile = ToJson(Catalogue(1, {}))});
      o.Add<S3DBHandler>(server);
      sheet = &o.Add<TexturePackerUtility>(TexturePackerUtility::Settings{
          .localSpriteSheetTexture = (folder / "shipped.png").string(), .localSpriteSheetMeta = "a;0;0;32;32\nb;32;0;32;32"});
      // StartWith does not clear sheetDone, so a test that starts the scene again has to do so
      // itself.
      sheet->onTextureLoadFinished.Add([this] { sheetDone = true; });
    });
    Start("Promo");
  }

  /// Ticks the game until `done`, giving the network real time between ticks.
  template <class F>
  bool RunUntil(F done, double realSeconds = 20.0) {
    // The deadline counts real time, not game time, since the network does not follow the game's
    // ticks.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before the deadline and before a tick, so one that already holds
    // costs no game time.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Run(engine::kTickSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  /// Until the sheet is cut, and the archive's five seconds have passed.
  void Settle() {
    // A failed ASSERT leaves this helper alone; the calling test carries on.
    ASSERT_TRUE(RunUntil([this] { return sheetDone; }));
    Run(6.0);
  }

  std::set<std::string> Names() const {
    std::set<std::string> out;
    // The set loses the cutting order; a test that cares about order reads spriteSheet() directly.
    for (const auto& [name, sprite] : sheet->spriteSheet()) out.insert(name);
    return out;
  }
  std::set<std::string> FilesIn(const std::string& sub) const {
    std::set<std::string> out;
    // With an error code a missing folder gives an empty set instead of an exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder / sub, ec)) {
      out.insert(e.path().filename().string());
    }
    return out;
  }
  std::optional<InHouseData> Stored() const {
    auto text = engine::Files(folder.path()).ReadText(kStoredCatalogue);
    // A missing file and an unreadable text both come back as no value.
    return text ? InHouseDataFromJson(*text) : std::nullopt;
  }

  // Null until StartWith, which points it at the new scene's component each time.
  TexturePackerUtility* sheet = nullptr;
  bool sheetDone = false;
};

}  // namespace crosspromo::testing
