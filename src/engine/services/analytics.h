#pragma once
// Analytics: named events with at most one parameter, and the screen the player is on. The local
// stand-in appends one JSON line per event to analytics.jsonl in the data folder and keeps the run's
// events in memory for the playtest driver. Trouble writing the file is a warning, never a stop.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/files.h"

namespace engine {

struct AnalyticsEvent {
  std::string name;
  /// Empty when the event has no parameter.
  std::string parameter;
  std::variant<std::monostate, std::string, int64_t> value;

  /// {"name":...,"parameter":...,"value":...}; an event without a parameter has "" and null.
  std::string ToJson() const;
  bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, int64_t value) = 0;
  /// Recorded as the event "screen_view" with the parameter "screen_name".
  virtual void SetScreen(std::string_view name) = 0;
};

class LocalAnalytics : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  LocalAnalytics(Files files, uint64_t limitBytes);

  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
  void LogEvent(std::string_view name, std::string_view parameter, int64_t value) override;
  void SetScreen(std::string_view name) override;

  /// The events logged since the last call, oldest first; the list is emptied.
  std::vector<AnalyticsEvent> TakeEvents();
  /// Every event of this run so far.
  const std::vector<AnalyticsEvent>& events() const { return all; }
  const std::string& screen() const { return currentScreen; }

  /// While failing, events reach the memory list but not the file, as when the service is down.
  void SetFailing(bool failing) { fail = failing; }

 private:
  void Record(AnalyticsEvent event);
  bool Append(const std::string& line);
  bool Trim(uint64_t incoming);

  Files files;
  uint64_t limit;
  std::vector<AnalyticsEvent> all;
  size_t taken = 0;
  std::string currentScreen;
  bool fail = false;
  bool checkedEnd = false;
};

}  // namespace engine
