/*
 * Reads the options, builds the game and runs it in a window; each stage's failure sets the exit
 * code.
 */
#include <cstdio>

#include "app/game.h"

int main(int argc, char** argv) {
  engine::RunOptions options;
  int exitCode = 0;
  if (!app::ReadOptions(argc, argv, "Puddlewick", options, exitCode)) return exitCode;
  engine::GameApp game(options, app::Game());
  if (!game.ok()) {
    std::fprintf(stderr, "%s\n", game.error().c_str());
    return 1;
  }
  return game.RunWindowed();
}
