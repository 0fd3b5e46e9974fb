/*
 * Answers from a list of installed ids and records each opening as text in call order, without
 * launching anything.
 */
#include "engine/services/platform.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

// The id must match exactly, including case.
bool LocalPlatform::IsAppInstalled(std::string_view packageId) const {
  return std::find(installed.begin(), installed.end(), packageId) != installed.end();
}

bool LocalPlatform::OpenApp(std::string_view packageId) {
  if (!IsAppInstalled(packageId)) {
    log::Info("platform: {} is not installed", packageId);
    return false;
  }
  opened.push_back(fmt::format("app:{}", packageId));
  log::Info("platform: opened the app {}", packageId);
  return true;
}

// Unlike OpenApp, this does not look at the installed list, so it records a page for any id.
void LocalPlatform::OpenStorePage(std::string_view packageId) {
  opened.push_back(fmt::format("store:{}", packageId));
  log::Info("platform: opened the store page of {}", packageId);
}

void LocalPlatform::OpenUrl(std::string_view url) {
  opened.emplace_back(url);
  log::Info("platform: opened {}", url);
}

}  // namespace engine
