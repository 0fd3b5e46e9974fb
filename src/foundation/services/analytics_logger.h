#pragma once
// The one door through which the game reports what the child does: an event with at most one
// parameter, or the screen the child is on. A failing analytics service never reaches the game:
// every call returns as if the event had been logged.
#include <cstdint>
#include <string_view>

namespace foundation {

class AnalyticsLogger {
 public:
  AnalyticsLogger() = delete;

  /// Writes "name,parameter,value" to the console, then logs the event with one text parameter.
  static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
  static void LogEvent(std::string_view name, std::string_view parameterName, const char* parameterValue) {
    LogEvent(name, parameterName, std::string_view(parameterValue));
  }
  /// The same with a whole-number parameter.
  static void LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue);
  static void LogEvent(std::string_view name, std::string_view parameterName, int parameterValue) {
    LogEvent(name, parameterName, static_cast<int64_t>(parameterValue));
  }
  /// An event without parameters; no console line.
  static void LogEvent(std::string_view name);
  /// The service's standard screen-view event for this screen.
  static void LogScreenName(std::string_view screenName);

  /// Starts push messages once the analytics platform reports itself available.
  static void Init();
};

}  // namespace foundation
