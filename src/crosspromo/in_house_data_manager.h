#pragma once
// Keeps the catalogue of our other apps: the one that shipped, the stored copy in the data folder
// and the request file that the content-server client sends.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crosspromo/in_house_data.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace crosspromo {

/// Where the downloaded data lives below the data folder.
inline constexpr std::string_view kServerFolder = "DataFromServer";
inline constexpr std::string_view kStoredCatalogue = "DataFromServer/InHouseData.json";
inline constexpr std::string_view kRequestFile = "request.json";

class InHouseDataManager : public engine::Component {
 public:
  struct Settings {
    std::optional<InHouseDataTemplate> inHouseDataTemplate{};
    /// The shipped catalogue as JSON text; empty when none is assigned.
    std::string inHouseJsonFile{};
    /// A catalogue as XML text for the import; empty when none is assigned.
    std::string xmlRawFile{};
    bool buildFromXML = false;
  };

  explicit InHouseDataManager(Settings settings);

  void parseXmlFile();
  void InitJsonFile();
  bool isJsonExist();
  void ReadFromJson();
  engine::Routine WriteToJson();
  void GetClientRequest();
  std::optional<std::string> GetAppName() const;
  std::optional<std::vector<App::categories>> GetAppCategory() const;
  engine::Routine WriteRequestToJson(ClientRequest request);
  int GetIconsLatestVersion() const;
  int GetJsonLatestVersion() const;
  bool IsLocalIconsLatest() const;
  bool IsLocalJsonLatest() const;
  std::optional<App> GetAppInfoByIconId(std::string_view iconId) const;
  const std::optional<InHouseData>& GetInHouseData() const { return inHouseData; }
  const std::optional<InHouseDataTemplate>& GetInHouseDataTemplate() const { return settings.inHouseDataTemplate; }

  void CheckLocalFiles();
  /// Seconds from 2000-01-01 00:00:00 to the file's last write; 0 when it has none.
  static double ConvertModifyTimeToDouble(std::string_view filePath);
  bool IsAppInstalled(std::string_view bundleID) const;

 private:
  void OnCreated() override;
  void Normalise();

  Settings settings;
  std::optional<InHouseData> inHouseData;
  std::optional<InHouseData> localInHouseData;
};

}  // namespace crosspromo
