/*
 * Turns instants into local calendar values and ISO text, passes the Time:: readings on from the
 * running engine, and produces the random sequence. A date is a UTC instant plus an offset in
 * minutes; LocalDate adds the two and splits the sum into a day and the seconds within it, which
 * ToIso and the calendar getters read. The Time:: functions keep no state, and those that need the
 * engine ask Engine::Current() on every call. The generator holds four 64-bit words that Seed
 * fills and Next advances, so the number and order of draws decide what later callers get.
 */
#include "engine/core/time.h"

#include <ctime>
#include <fmt/format.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

using Micros = std::chrono::sys_time<std::chrono::microseconds>;

// The offset belongs to the instant asked about, so summer and winter dates can differ. tm_gmtoff
// is in seconds east of UTC: 3600 becomes 60.
int LocalOffsetMinutes(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

// Real time counts from construction on the steady clock, so setting the machine's date moves
// Now() but not RealSeconds().
class SystemClock : public ClockSource {
 public:
  double RealSeconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  DateTime Now() override {
    auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    return DateTime{now, LocalOffsetMinutes(std::chrono::system_clock::to_time_t(now))};
  }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

std::chrono::year_month_day LocalDate(const DateTime& d, int64_t& secondsOfDay) {
  auto local = d.utc + std::chrono::minutes(d.offsetMinutes);
  // floor goes to the earlier day even before 1970, which keeps secondsOfDay within 0 to 86399.
  // 23:30 UTC at offset 60 gives the next day and 1800.
  auto day = std::chrono::floor<std::chrono::days>(local);
  secondsOfDay = std::chrono::duration_cast<std::chrono::seconds>(local - day).count();
  return std::chrono::year_month_day(day);
}

}  // namespace

std::unique_ptr<ClockSource> MakeSystemClock() { return std::make_unique<SystemClock>(); }

std::string DateTime::ToIso() const {
  int64_t sod = 0;
  auto ymd = LocalDate(*this, sod);
  auto local = utc + std::chrono::minutes(offsetMinutes);
  // % keeps the sign of a count before 1970, so the second step lifts it back into range: -1
  // becomes 999999.
  int64_t micros = (local.time_since_epoch().count() % 1000000 + 1000000) % 1000000;
  int off = offsetMinutes;
  // The sign is taken before dividing, because -30 / 60 is 0 and would lose it. -330 is written as
  // -05:30.
  char sign = off < 0 ? '-' : '+';
  off = std::abs(off);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}0{}{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), sod / 3600, sod / 60 % 60,
                     sod % 60, micros, sign, off / 60, off % 60);
}

// A date alone means midnight at the assumed offset. "2027-01-31T09:00:00+01:00" gives 08:00 UTC
// with offset 60.
std::optional<DateTime> DateTime::Parse(std::string_view t, int assumedOffsetMinutes) {
  int y, mo, d, h = 0, mi = 0, s = 0;
  if (t.size() < 10 || std::sscanf(std::string(t.substr(0, 10)).c_str(), "%4d-%2d-%2d", &y, &mo, &d) != 3) return std::nullopt;
  size_t pos = 10;
  int64_t micros = 0;
  if (pos < t.size() && (t[pos] == 'T' || t[pos] == ' ')) {
    if (t.size() < pos + 9 || std::sscanf(std::string(t.substr(pos + 1, 8)).c_str(), "%2d:%2d:%2d", &h, &mi, &s) != 3) return std::nullopt;
    pos += 9;
    if (pos < t.size() && t[pos] == '.') {
      ++pos;
      // The first digit is worth 100000 microseconds, so ".5" adds 500000. After six digits the
      // scale is 0 and further digits are consumed without effect.
      int64_t scale = 100000;
      while (pos < t.size() && std::isdigit(static_cast<unsigned char>(t[pos]))) {
        micros += (t[pos] - '0') * scale;
        scale /= 10;
        ++pos;
      }
    }
  }
  int offset = assumedOffsetMinutes;
  if (pos < t.size()) {
    if (t[pos] == 'Z') {
      offset = 0;
    } else if (t[pos] == '+' || t[pos] == '-') {
      int oh = 0, om = 0;
      // The minutes may be absent: "+01" gives 60.
      if (std::sscanf(std::string(t.substr(pos + 1)).c_str(), "%2d:%2d", &oh, &om) < 1) return std::nullopt;
      offset = (oh * 60 + om) * (t[pos] == '-' ? -1 : 1);
    } else {
      return std::nullopt;
    }
  }
  std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)), std::chrono::day(static_cast<unsigned>(d))};
  // Refuses days the calendar lacks, such as 30 February.
  if (!ymd.ok()) return std::nullopt;
  auto local = std::chrono::sys_days(ymd) + std::chrono::hours(h) + std::chrono::minutes(mi) + std::chrono::seconds(s) +
               std::chrono::microseconds(micros);
  return DateTime{Micros(local - std::chrono::minutes(offset)), offset};
}

// Rounds to the nearest microsecond and keeps the offset as it was, even if the new instant lies
// across a clock change.
DateTime DateTime::AddSeconds(double s) const {
  return DateTime{utc + std::chrono::microseconds(static_cast<int64_t>(std::llround(s * 1e6))), offsetMinutes};
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  return std::chrono::duration<double>(utc - earlier.utc).count();
}

int DateTime::year() const { int64_t s; return static_cast<int>(LocalDate(*this, s).year()); }
int DateTime::month() const { int64_t s; return static_cast<int>(static_cast<unsigned>(LocalDate(*this, s).month())); }
int DateTime::day() const { int64_t s; return static_cast<int>(static_cast<unsigned>(LocalDate(*this, s).day())); }
int DateTime::hour() const { int64_t s; LocalDate(*this, s); return static_cast<int>(s / 3600); }
int DateTime::minute() const { int64_t s; LocalDate(*this, s); return static_cast<int>(s / 60 % 60); }
int DateTime::second() const { int64_t s; LocalDate(*this, s); return static_cast<int>(s % 60); }
int64_t DateTime::localDayNumber() const {
  auto local = utc + std::chrono::minutes(offsetMinutes);
  return std::chrono::floor<std::chrono::days>(local).time_since_epoch().count();
}

namespace Time {
float delta() { return static_cast<float>(kTickSeconds) * Engine::Current().timeScale(); }
float unscaledDelta() { return static_cast<float>(kTickSeconds); }
float fixedDelta() { return static_cast<float>(kPhysicsStepSeconds); }
double time() { return Engine::Current().gameTime(); }
double unscaledTime() { return Engine::Current().unscaledGameTime(); }
double realTime() { return Engine::Current().clock().RealSeconds(); }
float scale() { return Engine::Current().timeScale(); }
void SetScale(float s) { Engine::Current().SetTimeScale(s); }
uint64_t frame() { return Engine::Current().frame(); }
DateTime Now() { return Engine::Current().clock().Now(); }
DateTime UtcNow() {
  DateTime d = Now();
  // The instant is untouched; only the calendar getters and ToIso now read in UTC.
  d.offsetMinutes = 0;
  return d;
}
}  // namespace Time

namespace {
// Advances the caller's variable, so Seed's four calls give four different words. At most one can
// then be 0, which keeps the generator out of the all-zero state it could never leave.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// k must be 1 to 63, since shifting by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& v : s) v = SplitMix(seed);
}

uint64_t Random::Next() {
  // xoshiro256**: small, fast and the same everywhere.
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  // Taken before s[1] changes; the order of these steps is part of the sequence.
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

// The top 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

int Random::Range(int min, int max) {
  // An empty range returns without drawing, so the sequence does not move.
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return min + static_cast<int>(Next() % span);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random& Rand() { return Engine::Current().random(); }

}  // namespace engine
