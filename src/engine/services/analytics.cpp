/*
 * Turns each logged event into one line of JSON, keeps the event in memory and appends the line to
 * a file of limited size. The LogEvent overloads and SetScreen all go through Record, which
 * updates the memory list before it tries the file, so a write failure loses no event for
 * TakeEvents. Append repairs an unfinished last line once per object and calls Trim when the new
 * line would pass the limit.
 */
#include "engine/services/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps name, parameter and value in this order; an event without a value
// gets null.
Json EventJson(const AnalyticsEvent& e) {
  Json j;
  j["name"] = e.name;
  j["parameter"] = e.parameter;
  if (auto* s = std::get_if<std::string>(&e.value)) j["value"] = *s;
  else if (auto* i = std::get_if<int64_t>(&e.value)) j["value"] = *i;
  else j["value"] = nullptr;
  return j;
}

}  // namespace

// The replace handler substitutes invalid UTF-8 in a name or value, where the default handler
// would throw.
std::string AnalyticsEvent::ToJson() const { return EventJson(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

LocalAnalytics::LocalAnalytics(Files files, uint64_t limitBytes) : files(std::move(files)), limit(limitBytes) {}

void LocalAnalytics::LogEvent(std::string_view name) { Record({std::string(name), {}, {}}); }

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  Record({std::string(name), std::string(parameter), std::string(value)});
}

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameter, int64_t value) {
  Record({std::string(name), std::string(parameter), value});
}

void LocalAnalytics::SetScreen(std::string_view name) {
  currentScreen = name;
  Record({"screen_view", "screen_name", std::string(name)});
}

// Copies from the taken index onwards and moves the index to the end. Nothing is erased, so
// events() still returns the whole run: after 5 events with 3 taken, the next call returns 2.
std::vector<AnalyticsEvent> LocalAnalytics::TakeEvents() {
  std::vector<AnalyticsEvent> out(all.begin() + static_cast<std::ptrdiff_t>(taken), all.end());
  taken = all.size();
  return out;
}

void LocalAnalytics::Record(AnalyticsEvent event) {
  Json line;
  // The time stamps need a running engine; without one the event is recorded without them.
  if (Engine::Exists()) {
    line["at"] = Time::Now().ToIso();
    line["time"] = Time::time();
  }
  line.update(EventJson(event));
  std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  log::Debug("analytics: {}", text.substr(0, text.size() - 1));
  all.push_back(std::move(event));
  if (fail) {
    // The event was moved into the list above, so its name has to be read from there.
    log::Warning("analytics: the service is failing; \"{}\" was not recorded", all.back().name);
    return;
  }
  if (!Append(text)) log::Warning("analytics: \"{}\" was not recorded", all.back().name);
}

bool LocalAnalytics::Append(const std::string& line) {
  auto full = files.Resolve(kFileName);
  if (!full) return false;
  if (line.size() > limit) {
    log::Warning("analytics: an event of {} bytes is larger than the whole log may be", line.size());
    return false;
  }
  std::string error;
  uint64_t size = files.Exists(kFileName) ? files.Size(kFileName).value_or(0) : 0;
  // A run that ended in the middle of a line leaves it unfinished; start on a fresh line.
  std::string text = line;
  // One look is enough, since later lines written here end in a newline themselves.
  if (!checkedEnd) {
    checkedEnd = true;
    auto old = size > 0 ? ReadFileText(*full, error) : std::nullopt;
    if (old && !old->empty() && old->back() != '\n') text.insert(text.begin(), '\n');
  }
  // The size includes any newline added in front. At a limit of 1000, a 950 byte file and a 100
  // byte text lead to a trim first.
  if (size + text.size() > limit && !Trim(text.size())) return false;
  if (AppendToFile(*full, text, error)) return true;
  log::Warning("analytics: {}", error);
  return false;
}

bool LocalAnalytics::Trim(uint64_t incoming) {
  auto full = files.Resolve(kFileName);
  std::string error;
  auto old = ReadFileText(*full, error);
  if (!old) {
    log::Warning("analytics: {}", error);
    return false;
  }
  // Keep the newest whole lines that fit in half the limit, leaving room for the new line.
  uint64_t keep = std::min<uint64_t>(limit / 2, limit - incoming);
  size_t cut = old->size() > keep ? old->size() - keep : 0;
  if (cut > 0) {
    // The search starts one byte early, so a cut that already falls on the start of a line keeps
    // that line. With no newline left, nothing is kept.
    size_t nl = old->find('\n', cut - 1);
    cut = nl == std::string::npos ? old->size() : nl + 1;
  }
  std::string_view kept = std::string_view(*old).substr(cut);
  if (WriteFileAtomically(*full, std::span(reinterpret_cast<const uint8_t*>(kept.data()), kept.size()), error)) {
    return true;
  }
  log::Warning("analytics: {}", error);
  return false;
}

}  // namespace engine
