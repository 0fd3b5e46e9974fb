#include <utility>
#include "engine/core/log.h"

#include <spdlog/spdlog.h>

#include <map>

namespace engine::log {
namespace {

struct State {
  std::vector<std::string> errors;
  std::map<int, std::function<void(LogLevel, std::string_view)>> sinks;
  int nextToken = 1;
  LogLevel console = LogLevel::Info;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  auto& s = state();
  if (level == LogLevel::Error) s.errors.emplace_back(message);
  if (level >= s.console) {
    switch (level) {
      case LogLevel::Debug: spdlog::debug("{}", message); break;
      case LogLevel::Info: spdlog::info("{}", message); break;
      case LogLevel::Warning: spdlog::warn("{}", message); break;
      case LogLevel::Error: spdlog::error("{}", message); break;
    }
  }
  for (auto& [token, sink] : s.sinks) sink(level, message);
}

std::vector<std::string> TakeErrors() { return std::exchange(state().errors, {}); }
const std::vector<std::string>& Errors() { return state().errors; }

int AddSink(std::function<void(LogLevel, std::string_view)> sink) {
  auto& s = state();
  s.sinks.emplace(s.nextToken, std::move(sink));
  return s.nextToken++;
}

void RemoveSink(int token) { state().sinks.erase(token); }
void SetConsoleLevel(LogLevel least) { state().console = least; }

}  // namespace engine::log
