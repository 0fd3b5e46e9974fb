/*
 * Sends each message to up to three places: the error list, the console and the added sinks. The
 * console level filters the console alone, so quiet mode loses neither recorded errors nor sink
 * lines. All of it shares one state object, built on first use.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <utility>

namespace engine::log {
namespace {

struct State {
  // Standard output belongs to whatever the program answers (the playtest driver's JSON lines).
  std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("puddlewick");
  std::vector<std::string> errors;
  std::map<int, std::function<void(LogLevel, std::string_view)>> sinks;
  int nextToken = 1;
  LogLevel consoleLevel = LogLevel::Info;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  auto& s = state();
  if (level == LogLevel::Error) s.errors.emplace_back(message);
  // Relies on LogLevel being declared from least to most severe.
  if (level >= s.consoleLevel) {
    switch (level) {
      case LogLevel::Debug: s.console->debug("{}", message); break;
      case LogLevel::Info: s.console->info("{}", message); break;
      case LogLevel::Warning: s.console->warn("{}", message); break;
      case LogLevel::Error: s.console->error("{}", message); break;
    }
  }
  // Sinks are called in token order, which is the order they were added.
  for (auto& [token, sink] : s.sinks) sink(level, message);
}

std::vector<std::string> TakeErrors() { return std::exchange(state().errors, {}); }
const std::vector<std::string>& Errors() { return state().errors; }

int AddSink(std::function<void(LogLevel, std::string_view)> sink) {
  auto& s = state();
  // Tokens count up from 1 and are not reused, so an old token cannot remove a newer sink.
  s.sinks.emplace(s.nextToken, std::move(sink));
  return s.nextToken++;
}

void RemoveSink(int token) { state().sinks.erase(token); }
void SetConsoleLevel(LogLevel least) { state().consoleLevel = least; }

}  // namespace engine::log
