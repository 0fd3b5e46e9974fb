#include "foundation/config/app_config.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/config/json_reading.h"
#include "foundation/config/remote_config_wrapper.h"

namespace foundation {

// Found by argument-dependent lookup, so beside the records rather than in a file-local namespace.
void ReadRecord(const json_reading::Json& j, Config& c) {
  json_reading::Field(j, "buildings", c.buildings);
  json_reading::Field(j, "buildingOpenDelays", c.buildingOpenDelays);
}

void ReadRecord(const json_reading::Json& j, GameConfig& c) { json_reading::Field(j, "FirstScene", c.FirstScene); }

namespace {

template <class T>
std::optional<T> ParseOver(std::string_view text, const T& defaults) {
  try {
    T out = defaults;
    json_reading::Read(json_reading::Json::parse(text), out);
    return out;
  } catch (const std::exception& e) {
    engine::log::Warning("configuration text does not read: {}", e.what());
    return std::nullopt;
  }
}

const Config& BuiltInConfig() {
  static const Config config = [] {
    Config c;
    json_reading::Read(json_reading::Json::parse(AppConfig::kDefaultSettings), c);
    return c;
  }();
  return config;
}

/// The stored text, else the remote one, else the built-in one; stored only once it reads, so a
/// malformed text never reaches the store and spoils every later start.
template <class T>
T Initialize(std::string_view key, std::string_view builtIn, std::optional<T> (*parse)(std::string_view)) {
  std::string text = engine::Prefs::GetString(key);
  if (text.empty()) text = RemoteConfigWrapper::JsonValue(key, builtIn);
  if (auto parsed = parse(text)) {
    engine::Prefs::SetString(key, text);
    return *parsed;
  }
  engine::log::Warning("configuration '{}' does not read; it is set aside and the built-in one is used", key);
  engine::Prefs::SetString(std::string(key) + AppConfig::kSetAsideSuffix, text);
  engine::Prefs::SetString(key, builtIn);
  return *parse(builtIn);
}

}  // namespace

std::optional<Config> AppConfig::ParseConfig(std::string_view text) { return ParseOver(text, BuiltInConfig()); }

std::optional<GameConfig> AppConfig::ParseGameConfig(std::string_view text) { return ParseOver(text, foundation::GameConfig{}); }

AppConfig& AppConfig::Instance() {
  // Held by a handle, so the instance goes with the engine that made it.
  static engine::Ref<AppConfig> instance;
  if (!instance) {
    engine::Object& holder = engine::Engine::Current().persistentScene().Create("AppConfig");
    instance = holder.Add<AppConfig>();
    instance->Load();
  }
  return *instance;
}

void AppConfig::Load() {
  config = Initialize<Config>(kSettingsKey, kDefaultSettings, &ParseConfig);
  gameConfig = Initialize<foundation::GameConfig>(kGameConfigKey, kDefaultGameConfig, &ParseGameConfig);
}

}  // namespace foundation
