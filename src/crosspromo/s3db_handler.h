#pragma once
// The client of our content server: once after start it sends the request file and, when the
// answer is an address, downloads the archive it names and has it unpacked.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace crosspromo {

class InHouseDataManager;

inline constexpr std::string_view kDownloadFile = "DataFromServer.zip";

class S3DBHandler : public engine::Component {
 public:
  struct Settings {
    /// "name" or "name:port"; empty: no traffic, as a failed request without an answer.
    std::string host{};
    /// The server of the version query.
    std::string versionHost{};
    double answerTimeout = 10.0;
    double downloadTimeout = 60.0;
    size_t downloadLimit = 16u << 20;
  };

  explicit S3DBHandler(Settings settings);
  ~S3DBHandler() override;

  engine::Routine GetJsonFileFromStorage();
  engine::Routine Upload();
  engine::Routine GetFileFromDownloadUrl(std::string url);
  bool SaveData(std::string_view FileName, std::span<const uint8_t> Data);
  void DecompressFile();
  engine::Routine GetText();

  const std::string& jsonText() const { return requestText; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  std::string ServerAddress(const std::string& host, std::string_view path) const;
  void ReleaseIconSheet(std::string_view why);

  Settings settings;
  engine::Ref<InHouseDataManager> inHouseDataManager;
  std::string requestText;
};

}  // namespace crosspromo
