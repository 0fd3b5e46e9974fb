// The playtest driver: the real game without a window, one command a line on standard input,
// one line of JSON for each on standard output.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/runtime/playtest.h"

namespace {

/// Keeps standard output for the answers alone: anything else the process writes there (a library's
/// own message, a stray print) goes to standard error instead.
FILE* TakeStandardOutput() {
  std::fflush(stdout);
  int answers = ::dup(STDOUT_FILENO);
  if (answers < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return nullptr;
  return ::fdopen(answers, "w");
}

void Answer(FILE* out, const engine::PlaytestAnswer& answer) {
  std::fputs(answer.ToJson().c_str(), out);
  std::fputc('\n', out);
  std::fflush(out);
}

}  // namespace

// Under the address sanitizer (the test build), as the test program does: the sanitizer does not
// follow the dynamic thread-local blocks handed out through __tls_get_addr, since once the graphics
// driver's libraries have come and gone its record of them points at freed memory and the leak
// check at exit crashed reading it. ASAN_OPTIONS still overrides this.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
  engine::RunOptions options;
  int exitCode = 0;
  if (!app::ReadOptions(argc, argv, "Puddlewick playtest driver", options, exitCode)) return exitCode;
  FILE* out = TakeStandardOutput();
  if (!out) {
    std::perror("playtest: standard output");
    return 1;
  }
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
    Answer(out, answer);
    if (answer.quit) return 0;
  }
  // The end of input is a quit.
  Answer(out, driver.Quit());
  return 0;
}
