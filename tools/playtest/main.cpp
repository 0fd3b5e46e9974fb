// The playtest driver: the real game without a window, one command a line on standard input,
// one line of JSON for each on standard output.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/runtime/playtest.h"

int main(int argc, char** argv) {
  engine::RunOptions options;
  int exitCode = 0;
  if (!app::ReadOptions(argc, argv, "Puddlewick playtest driver", options, exitCode)) return exitCode;
  engine::log::SetConsoleLevel(engine::LogLevel::Warning);
  engine::Playtest driver(options, app::Game());
  if (!driver.ok()) {
    std::fprintf(stderr, "%s\n", driver.error().c_str());
    return 1;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto answer = driver.Run(line);
    std::cout << answer.ToJson() << std::endl;
    if (answer.quit) return 0;
  }
  // The end of input is a quit.
  std::cout << driver.Quit().ToJson() << std::endl;
  return 0;
}
