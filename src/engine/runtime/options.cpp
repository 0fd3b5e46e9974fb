/*
 * Finds the running program's folder through Linux's /proc/self/exe link, or "." if that fails.
 */
#include "engine/runtime/options.h"

#include <filesystem>

namespace engine {

std::string ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace engine
