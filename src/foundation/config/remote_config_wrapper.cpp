/*
 * Turns the designer's list of text defaults into typed values, hands them to the remote config
 * service, starts a fetch and answers reads by key. Creation runs the chain: SetDefaults fills
 * defaultsMap, FetchDataAsync raises the static fetchInProgress flag, and FetchComplete lowers it
 * and activates what arrived. The typed reads are static and go through Known, so they need no
 * wrapper instance and fall back to the caller's default when the service or the key is absent.
 */
#include "foundation/config/remote_config_wrapper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/services_system.h"
#include "foundation/config/json_reading.h"

namespace foundation {

std::string_view Name(RemoteConfigVar::Type t) {
  switch (t) {
    case RemoteConfigVar::Type::BOOLEAN: return "BOOLEAN";
    case RemoteConfigVar::Type::STRING: return "STRING";
    case RemoteConfigVar::Type::INT: return "INT";
    case RemoteConfigVar::Type::FLOAT: return "FLOAT";
    case RemoteConfigVar::Type::JSON: return "JSON";
  }
  return "";
}

namespace json_reading {
// The bounds must follow RemoteConfigVar::Type, whose values run from BOOLEAN = 0 to JSON = 4; a
// type added there needs `last` raised here too.
template <>
struct EnumRange<RemoteConfigVar::Type> {
  static constexpr int first = 0, last = 4;
};
}  // namespace json_reading

void ReadRecord(const json_reading::Json& j, RemoteConfigVar& v) {
  json_reading::Field(j, "name", v.name);
  json_reading::Field(j, "type", v.type);
  json_reading::Field(j, "defaultValue", v.defaultValue);
}

namespace {

struct DefaultsList {
  std::vector<RemoteConfigVar> remoteConfigVariables;
};

void ReadRecord(const json_reading::Json& j, DefaultsList& list) {
  json_reading::Field(j, "remoteConfigVariables", list.remoteConfigVariables);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

template <class N>
std::optional<N> Number(std::string_view s) {
  N n{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole text must be consumed: "12" gives 12, while "12abc" stops at the 'a' and gives
  // nothing. Empty text, a leading space, a leading '+' and a number out of N's range are refused
  // as well.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

/// A default's text read as its type; nothing when it does not read.
std::optional<engine::ConfigDefault> DefaultOf(const RemoteConfigVar& v) {
  switch (v.type) {
    case RemoteConfigVar::Type::BOOLEAN: {
      std::string s = Lower(v.defaultValue);
      if (s == "true") return engine::ConfigDefault{true};
      if (s == "false") return engine::ConfigDefault{false};
      return std::nullopt;
    }
    case RemoteConfigVar::Type::INT:
      // Parsed as 32 bits and then widened to the 64 bits ConfigDefault holds, so "3000000000" is
      // refused although int64_t could hold it.
      if (auto n = Number<int32_t>(v.defaultValue)) return engine::ConfigDefault{int64_t{*n}};
      return std::nullopt;
    case RemoteConfigVar::Type::FLOAT:
      // from_chars accepts "inf" and "nan" as doubles, so the finite check is what keeps them out.
      if (auto d = Number<double>(v.defaultValue); d && std::isfinite(*d)) return engine::ConfigDefault{*d};
      return std::nullopt;
    case RemoteConfigVar::Type::STRING:
    case RemoteConfigVar::Type::JSON:
      return engine::ConfigDefault{v.defaultValue};
  }
  return std::nullopt;
}

// Looked up afresh at every use and null when there is no engine or no services system, so callers
// must test the result.
engine::RemoteConfig* Service() {
  if (!engine::Engine::Exists()) return nullptr;
  auto* services = engine::Engine::Current().system<engine::ServicesSystem>();
  return services ? &services->remoteConfig() : nullptr;
}

/// The service's value when it knows the key: a default from the list or an activated value.
std::optional<engine::ConfigValue> Known(std::string_view key) {
  auto* service = Service();
  if (!service) return std::nullopt;
  engine::ConfigValue value = service->GetValue(key);
  // A Static source is taken to mean the key is unknown; passing it on would hide the caller's own
  // default.
  if (value.source == engine::ConfigSource::Static) return std::nullopt;
  return value;
}

}  // namespace

std::vector<RemoteConfigVar> RemoteConfigWrapper::LoadDefaults(std::string_view path) {
  return json_reading::LoadData<DefaultsList>(path).remoteConfigVariables;
}

void RemoteConfigWrapper::OnCreated() {
  // Defaults go in before the fetch starts, so reads made while it runs can already find them.
  SetDefaults();
  FetchDataAsync();
  object().MarkPersistent();
}

void RemoteConfigWrapper::OnDestroyed() {
  // A fetch whose end can no longer be handled must not keep the loader waiting.
  fetchInProgress = false;
}

void RemoteConfigWrapper::SetDefaults() {
  defaultsMap.clear();
  for (const RemoteConfigVar& v : settings.remoteConfigVariables) {
    auto value = DefaultOf(v);
    if (!value) {
      engine::log::Warning("remote config default '{}' does not read as {}: \"{}\"", v.name, Name(v.type), v.defaultValue);
      continue;
    }
    // emplace leaves an existing key untouched, so the earlier entry wins. An entry skipped above
    // as unreadable never claims its key, and a later readable one with the same name is then
    // accepted.
    if (!defaultsMap.emplace(v.name, *value).second) {
      engine::log::Warning("remote config default '{}' is listed twice; the first one stands", v.name);
    }
  }
  if (auto* service = Service()) service->SetDefaults(defaultsMap);
}

void RemoteConfigWrapper::FetchDataAsync() {
  auto* service = Service();
  if (!service) {
    engine::log::Warning("remote config: no service to fetch from");
    return;
  }
  // Raised after the service check, so a missing service cannot leave it set, and before Fetch, so
  // a callback that runs at once still has the last word.
  fetchInProgress = true;
  engine::log::Info("Fetching data...");
  // The callback may run after this component is gone, so it holds a Ref and tests it instead of
  // capturing `this`.
  engine::Ref<RemoteConfigWrapper> self(this);
  // A cache age of zero: the fetched values count as expired at once.
  service->Fetch(0, [self](const engine::FetchInfo& fetch) {
    if (auto* wrapper = self.get()) wrapper->FetchComplete(fetch);
    else fetchInProgress = false;
  });
}

void RemoteConfigWrapper::FetchComplete(const engine::FetchInfo& fetch) {
  fetchInProgress = false;
  if (fetch.status == engine::FetchStatus::Failure) engine::log::Warning("Fetch encountered an error.");
  else engine::log::Info("Fetch completed successfully!");

  switch (fetch.status) {
    case engine::FetchStatus::Success:
      // The service is looked up again because it may have gone since the fetch began.
      if (auto* service = Service()) service->FetchAndActivate();
      engine::log::Info("Remote data loaded and ready (last fetch time {}).", fetch.fetchedAt ? fetch.fetchedAt->ToIso() : "");
      break;
    case engine::FetchStatus::Failure:
      if (fetch.failure == engine::FetchFailure::Throttled) {
        engine::log::Warning("Fetch throttled until {}", fetch.throttledUntil ? fetch.throttledUntil->ToIso() : "");
      } else if (fetch.failure == engine::FetchFailure::Error) {
        engine::log::Warning("Fetch failed for unknown reason");
      }
      break;
    case engine::FetchStatus::Pending:
      engine::log::Info("Latest Fetch call still pending.");
      break;
    case engine::FetchStatus::None:
      break;
  }
}

int64_t RemoteConfigWrapper::LongValue(std::string_view key, int64_t defaultValue) {
  auto value = Known(key);
  return value ? value->AsInt() : defaultValue;
}

bool RemoteConfigWrapper::BooleanValue(std::string_view key, bool defaultValue) {
  auto value = Known(key);
  return value ? value->AsBool() : defaultValue;
}

std::string RemoteConfigWrapper::JsonValue(std::string_view key, std::string_view defaultValue) {
  // Gives the value's raw text without parsing it, so a caller must be ready for text that is not
  // valid JSON.
  if (auto value = Known(key)) {
    engine::log::Info("remote config parameter '{}' found: {}", key, value->text);
    return value->text;
  }
  engine::log::Info("remote config parameter '{}' not found.", key);
  return std::string(defaultValue);
}

}  // namespace foundation
