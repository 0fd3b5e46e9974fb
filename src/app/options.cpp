/*
 * Turns the command line into run options. Plain values are written straight into the caller's
 * struct, while size and date are taken as text and checked after parsing. An option left out
 * keeps the value the caller had set.
 */
#include <CLI/CLI.hpp>

#include "app/game.h"

namespace app {

bool ReadOptions(int argc, char** argv, const char* program, engine::RunOptions& options, int& exitCode) {
  CLI::App cli{program};
  std::string size, now;
  cli.add_option("--data-dir", options.dataDir, "the folder that keeps the player's data");
  cli.add_option("--assets", options.assetsDir, "the folder of the baked assets");
  cli.add_option("--seed", options.seed, "the seed of the generator");
  cli.add_option("--size", size, "the window's size, WxH");
  cli.add_option("--now", now, "the local date and time at the start, 2027-01-31T09:00:00");
  cli.add_option("--scene", options.scene, "start in this scene");
  cli.add_option("--character", options.character, "with --scene: own and play this character");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the message and gives the code to leave with. Asking for help also lands here, with
    // code 0, so a false return is not always an error.
    exitCode = cli.exit(e);
    return false;
  }
  if (!size.empty()) {
    int w = 0, h = 0;
    // Both sides must lie within 64 to 8192, ends included: 64x64 passes, 63x720 does not.
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
      std::fprintf(stderr, "--size wants WxH, such as 1280x720\n");
      exitCode = 2;
      return false;
    }
    options.width = w;
    options.height = h;
  }
  if (!now.empty()) {
    // A date without an offset is local time on this machine.
    auto local = engine::DateTime::Parse(now, engine::MakeSystemClock()->Now().offsetMinutes);
    if (!local) {
      std::fprintf(stderr, "--now wants a date and time such as 2027-01-31T09:00:00\n");
      exitCode = 2;
      return false;
    }
    options.now = *local;
  }
  if (!options.character.empty() && options.scene.empty()) {
    std::fprintf(stderr, "--character goes with --scene\n");
    exitCode = 2;
    return false;
  }
  return true;
}

}  // namespace app
