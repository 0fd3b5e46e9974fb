#pragma once
// How the game was started: from the command line of the game or of the playtest driver.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/time.h"

namespace engine {

struct RunOptions {
  /// Where the player's data lives; empty: the per-user folder.
  std::string dataDir;
  /// The baked assets; empty: the `assets` folder beside the executable.
  std::string assetsDir;
  uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  /// The local date and time at the start; empty: the machine's clock (and real time).
  std::optional<DateTime> now;
  /// Start in this scene rather than the game's first.
  std::string scene;
  /// With `scene`: own and play this character (the game reads it).
  std::string character;
  /// No window: draw off screen (the playtest driver and the route tests).
  bool headless = false;
};

/// The folder of the running executable.
std::string ExecutableDir();

}  // namespace engine
