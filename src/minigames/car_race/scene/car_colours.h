#pragma once
// The car screens' two interface colours: the ink of their words and figures, and the cream of
// their cards.
#include "engine/render/color.h"

namespace car_race {

inline constexpr engine::Color kInk = engine::Color::Hex(0x4A3D5C);
inline constexpr engine::Color kCream = engine::Color::Hex(0xFFF6E5);

}  // namespace car_race
