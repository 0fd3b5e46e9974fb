#pragma once
// The playtest driver's command language: one command a line, positions in window pixels from the
// top left, as in a screenshot.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::playtest {

struct Wait { double seconds = 0; };
struct Tap { float x = 0, y = 0; };
struct Drag { float x1 = 0, y1 = 0, x2 = 0, y2 = 0; double seconds = 0; };
struct Down { float x = 0, y = 0; int finger = 0; };
struct Move { float x = 0, y = 0; int finger = 0; };
struct Up { int finger = 0; };
struct Shot { std::string file; };
struct Targets {};
struct Pause {};
struct Resume {};
struct Quit {};

using Command = std::variant<Wait, Tap, Drag, Down, Move, Up, Shot, Targets, Pause, Resume, Quit>;

/// The command of a line, or an error message saying what is wrong with it.
std::variant<Command, std::string> Parse(std::string_view line);

}  // namespace engine::playtest
