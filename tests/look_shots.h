#pragma once
// How the look tests draw a screen: at a small 16:9, a 4:3 and a wide 21:9 window, each written to
// <prefix><what>_<window>.png in the build folder to be held against the art standard, with a
// check that a panel lies wholly on the screen; the test's own window size comes back after.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace looks {

struct Window {
  const char* name;
  int width, height;
};
inline constexpr Window kWindows[] = {{"1280x720", 1280, 720}, {"1024x768", 1024, 768}, {"2520x1080", 2520, 1080}};

/// `step` lets a tick pass so the layout follows the new size; `slack` is how far in pixels the
/// panel may reach past an edge (rounding of a scaled canvas).
inline void Shoot(engine::RenderSystem& render, engine::InputSystem& input, const std::function<void()>& step,
                  const std::string& prefix, const std::string& what, const engine::RectTransform* panel,
                  glm::ivec2 restore, float slack = 0.0f) {
  auto resize = [&](int w, int h) {
    render.Resize({w, h});
    input.SetWindowSize(w, h);
  };
  for (Window w : kWindows) {
    resize(w.width, w.height);
    step();
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / (prefix + what + "_" + w.name + ".png");
    ASSERT_TRUE(render.Screenshot(path)) << path;
    if (!panel) continue;
    auto corners = panel->WorldCorners();
    glm::vec2 screen = engine::Screen::size();
    EXPECT_GE(corners[0].x, -slack) << what << " " << w.name;
    EXPECT_GE(corners[0].y, -slack) << what << " " << w.name;
    EXPECT_LE(corners[2].x, screen.x + slack) << what << " " << w.name;
    EXPECT_LE(corners[2].y, screen.y + slack) << what << " " << w.name;
  }
  resize(restore.x, restore.y);
}

}  // namespace looks
