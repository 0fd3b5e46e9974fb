/*
 * Settles which catalogue the game works with at start and writes it, together with a request for
 * the content server, to the data folder. OnCreated reads the shipped catalogue, InitJsonFile then
 * picks the stored copy or the template, Normalise refreshes free space and versions, and
 * GetClientRequest builds the request from the result. The shipped catalogue lends its version
 * numbers here, not its apps. Lookups answer from inHouseData and return nothing while it is
 * empty.
 */
#include "crosspromo/in_house_data_manager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/services/platform.h"
#include "engine/services/services_system.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace crosspromo {
namespace {

using engine::log::Info;
using engine::log::Warning;

int32_t FreeMegabytes(const engine::Files& files) {
  // Shifting by 20 divides by 1,048,576, so 5,368,709,120 free bytes give 5120. An unknown amount
  // counts as 0, and the clamp keeps a huge disk from overflowing the signed field.
  uint64_t mb = files.FreeSpace().value_or(0) >> 20;
  return static_cast<int32_t>(std::min<uint64_t>(mb, std::numeric_limits<int32_t>::max()));
}

engine::Platform* ThePlatform() {
  // Current() is asked for only once an engine exists. Callers must handle null, which also covers
  // an engine without the services system.
  if (!engine::Engine::Exists()) return nullptr;
  auto* services = engine::Engine::Current().system<engine::ServicesSystem>();
  return services ? &services->platform() : nullptr;
}

std::string OwnPackageId() {
  engine::Platform* platform = ThePlatform();
  return platform ? platform->packageId() : std::string();
}

void MakeServerFolder(const engine::Files& files) {
  if (auto folder = files.Resolve(kServerFolder)) {
    std::error_code error;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error, so this can run before each use of the folder.
    std::filesystem::create_directories(*folder, error);
    if (error) Warning("crosspromo: cannot make {}: {}", kServerFolder, error.message());
  }
}

}  // namespace

InHouseDataManager::InHouseDataManager(Settings s) : settings(std::move(s)) {}

void InHouseDataManager::OnCreated() {
  // Must come before the catalogue is chosen: Normalise and GetClientRequest compare against the
  // shipped versions, which would count as 0 if this were read later.
  if (!localInHouseData && !settings.inHouseJsonFile.empty()) {
    localInHouseData = InHouseDataFromJson(settings.inHouseJsonFile);
    if (!localInHouseData) Warning("crosspromo: the shipped catalogue is unreadable");
  }
  if (settings.buildFromXML) {
    parseXmlFile();
  } else {
    InitJsonFile();
  }
}

void InHouseDataManager::parseXmlFile() {
  if (!settings.xmlRawFile.empty() && settings.inHouseDataTemplate) {
    // A reference, so the imported apps land in the template itself. InitJsonFile then decides: a
    // readable stored copy replaces the import, and without a stored file the template, imported
    // apps included, is sorted and used.
    InHouseData& record = settings.inHouseDataTemplate->inHouseData;
    if (!AppendAppsFromXml(settings.xmlRawFile, record.apps)) Warning("crosspromo: the catalogue's XML is unreadable");
    inHouseData = record;
  }
  InitJsonFile();
}

void InHouseDataManager::InitJsonFile() {
  if (isJsonExist()) {
    ReadFromJson();
    Info("reading json data.");
  } else if (settings.inHouseDataTemplate) {
    settings.inHouseDataTemplate->OnActivated();
    inHouseData = settings.inHouseDataTemplate->inHouseData;
    Normalise();
    StartRoutine(WriteToJson());
  }
  // Comes last because the request copies its values from the settled catalogue. With neither a
  // stored file nor a template there is no catalogue, and no request is written.
  GetClientRequest();
}

bool InHouseDataManager::isJsonExist() {
  auto files = engine::GameFiles();
  if (!files) return false;
  MakeServerFolder(*files);
  return files->Exists(kStoredCatalogue);
}

void InHouseDataManager::ReadFromJson() {
  auto files = engine::GameFiles();
  if (!files) return;
  MakeServerFolder(*files);
  if (files->Exists(kStoredCatalogue)) {
    std::optional<InHouseData> stored;
    if (auto text = files->ReadText(kStoredCatalogue)) stored = InHouseDataFromJson(*text);
    if (stored) {
      inHouseData = std::move(stored);
      Normalise();
      // A readable copy is not written back; the refreshed space and versions live in memory. Only
      // the fallbacks below store a new file.
      return;
    }
    // A damaged copy is kept aside for a look later; the template takes its place.
    auto aside = files->SetAside(kStoredCatalogue);
    Warning("crosspromo: the stored catalogue is unreadable; set aside as {}", aside.value_or("(nowhere)"));
    if (settings.inHouseDataTemplate) inHouseData = settings.inHouseDataTemplate->inHouseData;
  }
  // Without a template an empty catalogue stands in, so after this point there is always something
  // to normalise and store.
  if (!inHouseData) inHouseData = InHouseData{};
  Normalise();
  StartRoutine(WriteToJson());
}

void InHouseDataManager::Normalise() {
  if (!inHouseData) return;
  if (auto files = engine::GameFiles()) inHouseData->availableSpace = FreeMegabytes(*files);
  // Versions only ever rise here: a stored 3 beside a shipped 5 becomes 5, while a stored 7 stays
  // 7.
  inHouseData->iconsVersion = GetIconsLatestVersion();
  inHouseData->inHouseJsonVersion = GetJsonLatestVersion();
  inHouseData->gameEgnine = std::string(kEngineWord);
}

engine::Routine InHouseDataManager::WriteToJson() {
  auto files = engine::GameFiles();
  if (!files || !inHouseData) co_return;
  MakeServerFolder(*files);
  // The text is made before the wait, so changes to the catalogue during the wait do not reach
  // this write.
  std::string text = ToJson(*inHouseData);
  co_await engine::EndOfFrame{};
  if (!files->WriteText(kStoredCatalogue, text)) Warning("crosspromo: the catalogue could not be stored");
}

void InHouseDataManager::GetClientRequest() {
  if (!inHouseData) return;
  ClientRequest request;
  request.availableSpace = inHouseData->availableSpace;
  request.gameEgnine = inHouseData->gameEgnine;
  request.userAppName = GetAppName().value_or("");
  request.appCategories = GetAppCategory().value_or(std::vector<App::categories>{});
  request.iconsVersion = GetIconsLatestVersion();
  request.inHouseJsonVersion = GetJsonLatestVersion();
  Info("clientReq icons version : {}", request.iconsVersion);
  Info("clientReq inhousejson version : {}", request.inHouseJsonVersion);
  // The request is moved into the routine, which takes it by value; a reference to this local
  // would dangle once the routine waits for the end of the frame.
  StartRoutine(WriteRequestToJson(std::move(request)));
}

std::optional<std::string> InHouseDataManager::GetAppName() const {
  if (!inHouseData) return std::nullopt;
  const std::string own = OwnPackageId();
  for (const App& app : inHouseData->apps) {
    // The game finds itself in the catalogue by its own package id; the first match wins, and
    // GetAppCategory searches the same way.
    if (app.androidAppId == own) return app.appName;
  }
  return std::nullopt;
}

std::optional<std::vector<App::categories>> InHouseDataManager::GetAppCategory() const {
  if (!inHouseData) return std::nullopt;
  const std::string own = OwnPackageId();
  for (const App& app : inHouseData->apps) {
    if (app.androidAppId == own) return app.category;
  }
  return std::nullopt;
}

engine::Routine InHouseDataManager::WriteRequestToJson(ClientRequest request) {
  std::string text = ToJson(request);
  co_await engine::EndOfFrame{};
  auto files = engine::GameFiles();
  if (!files || !files->WriteText(kRequestFile, text)) Warning("crosspromo: the request could not be written");
}

int InHouseDataManager::GetIconsLatestVersion() const {
  // A missing shipped catalogue counts as version 0, so with neither catalogue the answer is 0.
  int local = localInHouseData ? localInHouseData->iconsVersion : 0;
  return inHouseData ? std::max(inHouseData->iconsVersion, local) : local;
}

int InHouseDataManager::GetJsonLatestVersion() const {
  int local = localInHouseData ? localInHouseData->inHouseJsonVersion : 0;
  return inHouseData ? std::max(inHouseData->inHouseJsonVersion, local) : local;
}

bool InHouseDataManager::IsLocalIconsLatest() const {
  if (!localInHouseData || !inHouseData) return true;
  // A tie counts as local: 4 against 4 is true. With either catalogue missing there is nothing to
  // compare and the answer is also true.
  return localInHouseData->iconsVersion >= inHouseData->iconsVersion;
}

bool InHouseDataManager::IsLocalJsonLatest() const {
  if (!localInHouseData || !inHouseData) return true;
  // The comparison is strict, so 4 against 4 is false here, unlike for the icons.
  return localInHouseData->inHouseJsonVersion > inHouseData->inHouseJsonVersion;
}

std::optional<App> InHouseDataManager::GetAppInfoByIconId(std::string_view iconId) const {
  if (!inHouseData) return std::nullopt;
  for (const App& app : inHouseData->apps) {
    // Returns a copy, which the grid can keep in a click handler even after the catalogue is
    // replaced.
    if (app.iconSpriteId == iconId) return app;
  }
  return std::nullopt;
}

void InHouseDataManager::CheckLocalFiles() {
  auto files = engine::GameFiles();
  bool downloaded = files && files->Exists("DataFromServer/icons.png");
  bool shipped = engine::Assets().Exists("data/crosspromo/icons.png");
  // The flag becomes 1 only when the icons shipped with the game and no downloaded sheet exists; a
  // download takes precedence over the shipped one.
  if (downloaded || !shipped) {
    engine::Prefs::SetInt("localIconsData", 0);
    Info("local icons file Does not exist.");
  } else {
    engine::Prefs::SetInt("localIconsData", 1);
    Info("local icons file exist.");
  }
}

double InHouseDataManager::ConvertModifyTimeToDouble(std::string_view filePath) {
  auto files = engine::GameFiles();
  if (!files) return 0.0;
  auto full = files->Resolve(filePath);
  if (!full) return 0.0;
  std::error_code error;
  auto written = std::filesystem::last_write_time(*full, error);
  if (error) return 0.0;
  auto system = std::chrono::file_clock::to_sys(written);
  // 2000-01-01 00:00:00 UTC in seconds since 1970.
  constexpr double kEpoch2000 = 946684800.0;
  // Moves the origin from 1970 to 2000: a file written at 946,684,860 gives 60, and one written
  // before 2000 gives a negative number.
  return std::chrono::duration<double>(system.time_since_epoch()).count() - kEpoch2000;
}

bool InHouseDataManager::IsAppInstalled(std::string_view bundleID) const {
  Info(" ********LaunchOtherApp ");
  engine::Platform* platform = ThePlatform();
  return platform && platform->IsAppInstalled(bundleID);
}

}  // namespace crosspromo
