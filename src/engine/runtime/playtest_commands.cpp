/*
 * Splits a command line on whitespace, matches its first word against the known names and reads
 * the rest as arguments into a typed command. Words does the cutting, Number the strict numeric
 * reading, and Parse the matching and the range checks. No state is kept between lines, and bad
 * input comes back as a message, not as an exception.
 */
#include "engine/runtime/playtest_commands.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine::playtest {
namespace {

// The returned pieces are views into the caller's text, so they are valid just as long as that
// text is. Runs of blanks give no empty words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

template <class T>
bool Number(std::string_view w, T& out) {
  // from_chars stops at the first character it cannot use, so the end pointer must reach the end
  // of the word: "12" is read, "12px" is refused.
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // from_chars also accepts "inf" and "nan", which would slip past the range checks in Parse.
  if constexpr (std::is_floating_point_v<T>) {
    if (ec == std::errc() && p == w.data() + w.size() && !std::isfinite(out)) return false;
  }
  return ec == std::errc() && p == w.data() + w.size();
}

}  // namespace

std::variant<Command, std::string> Parse(std::string_view line) {
  auto w = Words(line);
  if (w.empty()) return std::string("an empty line");
  std::string_view name = w[0];
  size_t args = w.size() - 1;
  auto bad = [&] { return std::string("cannot read \"") + std::string(line) + "\""; };
  if (name == "wait") {
    Wait c;
    // The count is tested first, so the short circuit keeps w[1] from being indexed when the word
    // is absent. The other commands rely on the same order.
    if (args != 1 || !Number(w[1], c.seconds) || c.seconds < 0) return bad();
    return c;
  }
  if (name == "tap") {
    Tap c;
    if (args != 2 || !Number(w[1], c.x) || !Number(w[2], c.y)) return bad();
    return c;
  }
  if (name == "drag") {
    Drag c;
    if (args != 5 || !Number(w[1], c.x1) || !Number(w[2], c.y1) || !Number(w[3], c.x2) || !Number(w[4], c.y2) ||
        !Number(w[5], c.seconds) || c.seconds < 0)
      return bad();
    return c;
  }
  if (name == "down" || name == "move") {
    float x, y;
    int finger = 0;
    if ((args != 2 && args != 3) || !Number(w[1], x) || !Number(w[2], y)) return bad();
    // An omitted finger stays 0; a given one must be 0 to 9.
    if (args == 3 && (!Number(w[3], finger) || finger < 0 || finger > 9)) return bad();
    if (name == "down") return Down{x, y, finger};
    return Move{x, y, finger};
  }
  if (name == "up") {
    Up c;
    if (args > 1 || (args == 1 && (!Number(w[1], c.finger) || c.finger < 0 || c.finger > 9))) return bad();
    return c;
  }
  if (name == "shot") {
    if (args != 1) return bad();
    return Shot{std::string(w[1])};
  }
  // With an extra word, as in "pause now", these names fall through to the unknown command
  // message.
  if (args == 0) {
    if (name == "targets") return Targets{};
    if (name == "pause") return Pause{};
    if (name == "resume") return Resume{};
    if (name == "quit") return Quit{};
  }
  return std::string("unknown command \"") + std::string(line) + "\"";
}

}  // namespace engine::playtest
