#pragma once
// What every route test starts from: a fresh data folder and the driver's usual options; and what
// it reads back from the folder afterwards.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/options.h"
#include "engine/storage/prefs.h"

namespace routes {

inline std::filesystem::path Fresh(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("puddlewick-route-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline engine::RunOptions Options(const std::filesystem::path& dataDir, int width = 1280, int height = 720) {
  engine::RunOptions o;
  o.dataDir = dataDir.string();
  o.assetsDir = PUDDLEWICK_BUILD_DIR "/assets";
  o.width = width;
  o.height = height;
  o.seed = 3;
  o.now = engine::DateTime::Parse("2027-01-31T09:00:00+01:00");
  return o;
}

/// The purse kept in the folder's player record; -1 without a readable record.
inline int SavedCoins(const std::filesystem::path& dir) {
  engine::PreferenceStore prefs(dir);
  auto user = nlohmann::json::parse(prefs.GetString("UserSaver", "{}"), nullptr, false);
  return user.is_object() ? user.value("coins", -1) : -1;
}

/// Whether the folder holds a record under `key`.
inline bool Saved(const std::filesystem::path& dir, const std::string& key) {
  engine::PreferenceStore prefs(dir);
  return !prefs.GetString(key, "").empty();
}

}  // namespace routes
