#pragma once
// What every route test starts from: a fresh data folder and the driver's usual options.
#include <filesystem>
#include <string>

#include "engine/runtime/options.h"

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

}  // namespace routes
