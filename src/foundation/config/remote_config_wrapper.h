#pragma once
// The game's front of the remote configuration: it hands the service the designer's defaults,
// starts the one fetch of a run when it is made, and answers typed reads by key. It sits in the
// splash and survives every scene change.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/services/remote_config.h"

namespace foundation {

/// One designer default: a key, how its text reads, and the text.
struct RemoteConfigVar {
  enum class Type : int { BOOLEAN = 0, STRING = 1, INT = 2, FLOAT = 3, JSON = 4 };

  std::string name{};
  Type type = Type::STRING;
  std::string defaultValue{};
};

/// "BOOLEAN", "STRING", ...; "" for another value.
std::string_view Name(RemoteConfigVar::Type type);

class RemoteConfigWrapper : public engine::Component {
 public:
  /// The designer's list of defaults.
  static constexpr const char* kDefaultsFile = "data/config/remote_defaults.json";

  struct Settings {
    std::vector<RemoteConfigVar> remoteConfigVariables{};
  };

  explicit RemoteConfigWrapper(Settings settings) : settings(std::move(settings)) {}

  /// Reads a defaults list ({"remoteConfigVariables":[{"name","type","defaultValue"}]}, types by
  /// name or number); a file that is missing or does not read gives an empty list and an error.
  static std::vector<RemoteConfigVar> LoadDefaults(std::string_view path = kDefaultsFile);

  void SetDefaults();
  void FetchDataAsync();
  void FetchComplete(const engine::FetchInfo& fetch);

  /// True from the start of the fetch until its end has been handled.
  static bool FetchInProgress() { return fetchInProgress; }

  // Reads answer from the defaults until a fetch has been activated, and give the caller's
  // default for a key the service does not know.
  static int64_t LongValue(std::string_view key, int64_t defaultValue);
  static bool BooleanValue(std::string_view key, bool defaultValue);
  static std::string JsonValue(std::string_view key, std::string_view defaultValue);

  const std::map<std::string, engine::ConfigDefault>& defaults() const { return defaultsMap; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  Settings settings;
  std::map<std::string, engine::ConfigDefault> defaultsMap;
  static inline bool fetchInProgress = false;
};

}  // namespace foundation
