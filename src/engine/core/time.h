#pragma once
// Clocks and the seeded generator. Logic runs at 60 ticks a second; physics steps are 0.02 s.
// Everything timed in the game follows these clocks, never the wall or the device, so the same
// seed, clock and input give the same run.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr double kTickSeconds = 1.0 / 60.0;
inline constexpr double kPhysicsStepSeconds = 0.02;

/// A local date and time: the instant and the local offset from UTC at that instant.
struct DateTime {
  std::chrono::sys_time<std::chrono::microseconds> utc{};
  int offsetMinutes = 0;

  /// ISO 8601 local time with a fraction and the offset: 2027-01-31T09:00:00.0000000+01:00.
  std::string ToIso() const;
  /// Reads ISO 8601 with or without fraction and offset (none: UTC, or `assumedOffset`).
  static std::optional<DateTime> Parse(std::string_view text, int assumedOffsetMinutes = 0);

  DateTime AddSeconds(double s) const;
  /// Seconds from `earlier` to this.
  double SecondsSince(const DateTime& earlier) const;
  /// Local calendar parts.
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  /// Days since 1970-01-01 in local time; two instants share a day when these match.
  int64_t localDayNumber() const;
  bool operator==(const DateTime& o) const { return utc == o.utc; }
  auto operator<=>(const DateTime& o) const { return utc <=> o.utc; }
};

/// Where real time and the local date come from. Replaceable for tests and the playtest driver.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  /// Monotonic seconds since some start.
  virtual double RealSeconds() = 0;
  virtual DateTime Now() = 0;
};

/// The machine's own clocks.
std::unique_ptr<ClockSource> MakeSystemClock();

/// A clock that moves only when told: real time and the date advance together.
class ManualClock : public ClockSource {
 public:
  explicit ManualClock(DateTime start) : start(start) {}
  double RealSeconds() override { return elapsed; }
  DateTime Now() override { return start.AddSeconds(elapsed); }
  void Advance(double seconds) { elapsed += seconds; }
  void SetNow(DateTime now) { start = now.AddSeconds(-elapsed); }

 private:
  DateTime start;
  double elapsed = 0.0;
};

/// The game's view of time, read anywhere through Time::.
namespace Time {
/// Seconds of game time in this tick (the tick length times the time scale).
float delta();
float unscaledDelta();
float fixedDelta();
/// Game time since the engine started, scaled.
double time();
double unscaledTime();
/// Real seconds from the clock source.
double realTime();
float scale();
void SetScale(float s);
uint64_t frame();
DateTime Now();
DateTime UtcNow();
}  // namespace Time

/// The one seeded generator. Its sequence depends only on the seed, on every machine.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t Next();
  /// [0, 1]
  float Value();
  /// [min, max)
  int Range(int min, int max);
  /// [min, max]
  float Range(float min, float max);
  bool Chance(float probability) { return Value() < probability; }

 private:
  uint64_t s[4];
};

/// The engine's generator, read anywhere.
Random& Rand();

}  // namespace engine
