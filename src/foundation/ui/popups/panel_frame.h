#pragma once
// The frame every foundation panel stands in: a soft backdrop over the whole screen that takes the
// presses meant for what is behind, and the window in front of it as the backdrop's first child,
// so a panel that pops its "content" in finds it there.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/ui/image.h"

namespace foundation {

inline constexpr engine::Color kPanelBackdrop = engine::Color::Hex(0x3B2C4A, 0.45f);
inline constexpr engine::Color kInk = engine::Color::Hex(0x3B2C4A);
inline constexpr engine::Color kCream = engine::Color::Hex(0xFFF6E5);

struct PanelFrame {
  engine::Object& root;
  engine::Image& backdrop;
  engine::Image& window;
};

/// The frame under `parent`: the window is ui/panel_popup at its drawn size, or sliced to `size`.
PanelFrame MakePanelFrame(engine::Object& parent, std::string name, glm::vec2 size = glm::vec2(0.0f));

}  // namespace foundation
