#pragma once
// Remote configuration: numbers and switches the game reads by name, with defaults built into the
// game and values fetched from outside that replace them once activated. The local stand-in
// fetches from remote-config.json in the data folder when it is there (a flat JSON object of
// names to values); without the file a fetch succeeds with no values, so the defaults stand.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace engine {

class ServicesSystem;

/// Where a value came from: the fetched set, the game's defaults, or neither (the type's zero).
enum class ConfigSource { Static, Default, Remote };

/// A value as text, read as the type the caller wants. Text that does not read as that type gives
/// its zero: 0, 0.0, false. Booleans read "true", "yes", "on" and "1" (any case) as true.
struct ConfigValue {
  std::string text;
  ConfigSource source = ConfigSource::Static;

  const std::string& AsString() const { return text; }
  /// Whole numbers; a decimal number is cut to its whole part.
  int64_t AsInt() const;
  double AsFloat() const;
  bool AsBool() const;
};

using ConfigDefault = std::variant<bool, int64_t, double, std::string>;

enum class FetchStatus { None, Pending, Success, Failure };
enum class FetchFailure { None, Error, Throttled };

struct FetchInfo {
  FetchStatus status = FetchStatus::None;
  FetchFailure failure = FetchFailure::None;
  /// Why the last fetch failed.
  std::string reason;
  /// When the values now fetched were fetched.
  std::optional<DateTime> fetchedAt;
  /// Fetches fail as throttled until then.
  std::optional<DateTime> throttledUntil;
};

class RemoteConfig {
 public:
  using FetchCallback = std::function<void(const FetchInfo&)>;
  /// The default cache age of FetchAndActivate: twelve hours.
  static constexpr double kDefaultCacheSeconds = 12 * 3600;

  virtual ~RemoteConfig() = default;
  virtual void SetDefaults(const std::map<std::string, ConfigDefault>& defaults) = 0;
  /// Fetches unless the values fetched last are younger than `cacheAgeSeconds`; answers later.
  /// The fetched values take effect only at Activate.
  virtual void Fetch(double cacheAgeSeconds, FetchCallback done = {}) = 0;
  virtual void FetchAndActivate(FetchCallback done = {}) = 0;
  /// Makes the fetched values the active ones; false when there was nothing new to activate.
  virtual bool Activate() = 0;

  virtual ConfigValue GetValue(std::string_view key) const = 0;
  std::string GetString(std::string_view key) const { return GetValue(key).AsString(); }
  int64_t GetInt(std::string_view key) const { return GetValue(key).AsInt(); }
  double GetFloat(std::string_view key) const { return GetValue(key).AsFloat(); }
  bool GetBool(std::string_view key) const { return GetValue(key).AsBool(); }

  virtual const FetchInfo& info() const = 0;
  /// Raised with every fetch's answer, after its callback.
  Event<const FetchInfo&> OnFetched;
};

class LocalRemoteConfig : public RemoteConfig {
 public:
  static constexpr const char* kFileName = "remote-config.json";

  LocalRemoteConfig(ServicesSystem& services, Files files);

  void SetDefaults(const std::map<std::string, ConfigDefault>& defaults) override;
  void Fetch(double cacheAgeSeconds, FetchCallback done = {}) override;
  void FetchAndActivate(FetchCallback done = {}) override;
  bool Activate() override;
  ConfigValue GetValue(std::string_view key) const override;
  const FetchInfo& info() const override { return last; }

  /// Fetches fail with this reason while set.
  void SetFailing(bool failing) { fail = failing; }
  /// Fetches fail as throttled for this many seconds of the date clock from now.
  void ThrottleFor(double seconds);

 private:
  void Answer(double cacheAgeSeconds, bool activate, const FetchCallback& done);
  void Finish(const FetchCallback& done);

  ServicesSystem& services;
  Files files;
  std::map<std::string, std::string, std::less<>> defaults;
  std::map<std::string, std::string, std::less<>> active;
  std::map<std::string, std::string, std::less<>> fetched;
  bool fetchedNew = false;
  FetchInfo last;
  bool fail = false;
};

}  // namespace engine
