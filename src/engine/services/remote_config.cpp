/*
 * Serves configuration values in layers: activated values first, then the defaults. Fetch and
 * FetchAndActivate post an Answer, which checks throttling, failure and cache age before it reads
 * the file into a separate fetched set. That set stays invisible to GetValue until Activate copies
 * it over the active one. Values are held as text and converted when read, and the outcome of the
 * latest fetch is kept in one shared record that goes to the callback and the event.
 */
#include "engine/services/remote_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/services_system.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::optional<double> ReadDouble(std::string_view s) {
  s = Trimmed(s);
  double d = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  // The whole text must be a finite number, so "1.5s", "inf" and an empty string are all refused.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Defaults become text so that they are read through the same conversions as remote values.
std::string DefaultText(const ConfigDefault& d) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::string>) return v;
        else return fmt::format("{}", v);
      },
      d);
}

}  // namespace

int64_t ConfigValue::AsInt() const {
  std::string_view s = Trimmed(text);
  int64_t i = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
  // Whole numbers are taken directly, since a double would lose digits beyond 2^53.
  if (ec == std::errc() && end == s.data() + s.size()) return i;
  auto d = ReadDouble(s);
  // The bound lies just under 2^63, about 9.22e18, so the cast below cannot overflow. "3.9" gives
  // 3 and "1e3" gives 1000; unreadable text gives 0.
  if (!d || std::fabs(*d) >= 9.2e18) return 0;
  return static_cast<int64_t>(*d);
}

double ConfigValue::AsFloat() const { return ReadDouble(text).value_or(0.0); }

// Case and outer blanks do not matter, so " Yes " is true. Other text, even "2", is false.
bool ConfigValue::AsBool() const {
  std::string s = Lower(Trimmed(text));
  return s == "true" || s == "yes" || s == "on" || s == "1";
}

LocalRemoteConfig::LocalRemoteConfig(ServicesSystem& services, Files files)
    : services(services), files(std::move(files)) {}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, ConfigDefault>& values) {
  // Replaces the whole set: a key absent from the new map loses its old default.
  defaults.clear();
  for (const auto& [key, value] : values) defaults.emplace(key, DefaultText(value));
}

// Stored as a moment, not a duration. After ThrottleFor(60) a fetch answered 59 s later fails and
// one at 60 s passes.
void LocalRemoteConfig::ThrottleFor(double seconds) { last.throttledUntil = Time::Now().AddSeconds(seconds); }

void LocalRemoteConfig::Fetch(double cacheAgeSeconds, FetchCallback done) {
  log::Info("remote config: fetching (cache age {} s)", cacheAgeSeconds);
  last.status = FetchStatus::Pending;
  services.Post([this, cacheAgeSeconds, done = std::move(done)] { Answer(cacheAgeSeconds, false, done); });
}

void LocalRemoteConfig::FetchAndActivate(FetchCallback done) {
  log::Info("remote config: fetching and activating");
  last.status = FetchStatus::Pending;
  services.Post([this, done = std::move(done)] { Answer(kDefaultCacheSeconds, true, done); });
}

void LocalRemoteConfig::Answer(double cacheAgeSeconds, bool activate, const FetchCallback& done) {
  DateTime now = Time::Now();
  auto failWith = [&](FetchFailure why, std::string reason) {
    last.status = FetchStatus::Failure;
    last.failure = why;
    last.reason = std::move(reason);
    log::Warning("remote config: the fetch failed: {}", last.reason);
    Finish(done);
  };
  // Comes before the cache check, so a throttled fetch fails even when the cached values are still
  // fresh. Failures keep the fetched and active sets as they were.
  if (last.throttledUntil && now < *last.throttledUntil) {
    return failWith(FetchFailure::Throttled, "fetches are throttled until " + last.throttledUntil->ToIso());
  }
  if (fail) return failWith(FetchFailure::Error, "the remote configuration service did not answer");

  // A cache age of 0 makes this false whenever the clock has not gone back, which forces a new
  // read. A fresh cache counts as success without touching the file.
  bool fresh = last.fetchedAt && now.SecondsSince(*last.fetchedAt) < cacheAgeSeconds;
  if (!fresh) {
    std::map<std::string, std::string, std::less<>> values;
    auto full = files.Resolve(kFileName);
    std::string error;
    auto text = full ? ReadFileText(*full, error) : std::nullopt;
    // No text and no error means there is no file, which counts as a successful fetch of zero
    // values.
    if (!error.empty()) return failWith(FetchFailure::Error, error);
    if (text) {
      // These arguments make the parser return a discarded value on bad input instead of throwing.
      auto json = nlohmann::json::parse(*text, nullptr, false);
      if (json.is_discarded() || !json.is_object()) {
        return failWith(FetchFailure::Error, fmt::format("{} is not a JSON object", kFileName));
      }
      for (const auto& [key, value] : json.items()) {
        // A null is left out, so once activated the key falls back to its default.
        if (value.is_null()) continue;
        values.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
      }
    }
    log::Info("remote config: fetched {} values{}", values.size(), text ? "" : " (no configuration file)");
    fetched = std::move(values);
    fetchedNew = true;
    last.fetchedAt = now;
  }
  last.status = FetchStatus::Success;
  last.failure = FetchFailure::None;
  last.reason.clear();
  // Runs before Finish, so the callback and the event handlers already see the new values.
  if (activate) Activate();
  Finish(done);
}

void LocalRemoteConfig::Finish(const FetchCallback& done) {
  if (done) done(last);
  OnFetched(last);
}

bool LocalRemoteConfig::Activate() {
  // False means that nothing has been fetched since the last activation, so the active values
  // stay.
  if (!fetchedNew) return false;
  // The whole set is replaced, so a key gone from the fetched values returns to its default.
  active = fetched;
  fetchedNew = false;
  log::Info("remote config: activated {} values", active.size());
  return true;
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
  if (auto it = active.find(key); it != active.end()) return {it->second, ConfigSource::Remote};
  if (auto it = defaults.find(key); it != defaults.end()) return {it->second, ConfigSource::Default};
  // An unknown key gives a default-constructed value, not an error.
  return {};
}

}  // namespace engine
