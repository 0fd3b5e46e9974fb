#include "engine/runtime/options.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/puddlewick";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/puddlewick";
  return ".puddlewick";
}

std::string ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace engine
