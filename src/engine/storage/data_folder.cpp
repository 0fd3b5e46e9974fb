/*
 * Decides where the data folder lies and makes it on request. ChooseDataFolder prefers the option
 * and otherwise falls back on DefaultDataFolder; neither creates anything, so MakeDataFolder has
 * to run before the folder is relied on.
 */
#include "engine/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fmt/format.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "puddlewick";

// An empty HOME counts as unset, and the user database is asked next. An empty path means neither
// source knew a home.
fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace

fs::path DefaultDataFolder() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / kFolderName;
  }
  fs::path home = HomeFolder();
  // With no home known, the folder becomes "puddlewick-data" under the current directory.
  if (home.empty()) return fs::current_path() / fmt::format("{}-data", kFolderName);
  return home / ".local" / "share" / kFolderName;
}

fs::path ChooseDataFolder(std::string_view dataDirOption) {
  if (dataDirOption.empty()) return DefaultDataFolder();
  // With an error code, absolute() reports failure instead of throwing, and the path is then kept
  // as given.
  std::error_code ec;
  fs::path abs = fs::absolute(fs::path(dataDirOption), ec);
  fs::path folder = (ec ? fs::path(dataDirOption) : abs).lexically_normal();
  // "runs/one/" names the same folder as "runs/one"; keep one spelling for messages and the lock.
  if (!folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();
  return folder;
}

bool MakeDataFolder(const fs::path& folder, std::string& error) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  if (fs::exists(folder, ec)) {
    error = fmt::format("the data folder {} is not a folder", folder.string());
    return false;
  }
  fs::create_directories(folder, ec);
  if (ec) {
    error = fmt::format("cannot make the data folder {}: {}", folder.string(), ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
