#pragma once
// How the look tests draw a screen: at a small 16:9, a 4:3 and a wide 21:9 window, each written to
// <prefix><what>_<window>.png in the build folder to be held against the art standard. Each picture
// must show something (no flat, blank screen), everything a press could reach must lie on the
// screen, and a panel, when named, wholly on it; the test's own window size comes back after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input_system.h"
#include "engine/render/pixel_image.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/runtime/playtest.h"
#include "engine/ui/rect_transform.h"

namespace looks {

struct Window {
  const char* name;
  int width, height;
};
inline constexpr Window kWindows[] = {{"1280x720", 1280, 720}, {"1024x768", 1024, 768}, {"2520x1080", 2520, 1080}};

/// No drawn screen of the game is mostly one colour (the fullest, a panel over the street, is under
/// half): a picture that is (the clear colour, black, a flat sky) shows that nothing was drawn.
inline constexpr double kMostOfOneColour = 0.75;

/// The picture shows something: neither empty nor mostly one colour.
inline void ExpectDrawn(const engine::PixelImage& image, const std::string& what) {
  ASSERT_FALSE(image.empty()) << what << ": no picture";
  std::unordered_map<uint32_t, size_t> counts;
  size_t total = 0;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      engine::Rgba8 c = image.Get(x, y);
      ++counts[uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b}];
      ++total;
    }
  }
  size_t most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  EXPECT_LT(static_cast<double>(most), kMostOfOneColour * static_cast<double>(total))
      << what << ": most of the picture is one colour, of " << counts.size() << " colours";
}

/// Everything a press could reach lies on a `size` window (window pixels, top left); `slack` pixels
/// past an edge are allowed for a scaled canvas's rounding.
template <class Target>
void ExpectTargetsOnScreen(const std::vector<Target>& targets, glm::vec2 size, const std::string& what, float slack = 1.0f) {
  for (const auto& t : targets) {
    glm::vec2 centre, extent;
    if constexpr (requires { t.centre; }) {
      centre = t.centre;
      extent = t.size;
    } else {
      centre = {t.x, t.y};
      extent = {t.w, t.h};
    }
    glm::vec2 low = centre - extent * 0.5f, high = centre + extent * 0.5f;
    EXPECT_TRUE(low.x >= -slack && low.y >= -slack && high.x <= size.x + slack && high.y <= size.y + slack)
        << what << ": " << t.path << " reaches past the " << size.x << "x" << size.y << " screen, from (" << low.x << ", "
        << low.y << ") to (" << high.x << ", " << high.y << ")";
  }
}

/// The driver's picture of the game now, written to `file` and checked as every look is; `keep`
/// is handed the driver's answers.
inline void Shot(engine::Playtest& p, const std::filesystem::path& file,
                 const std::function<void(const engine::PlaytestAnswer&)>& keep = {}) {
  auto shot = p.Shot(file.string());
  if (keep) keep(shot);
  auto image = engine::PixelImage::Load(file);
  ASSERT_TRUE(image) << file << " was not written";
  ExpectDrawn(*image, file.filename().string());
  auto listed = p.Targets();
  if (keep) keep(listed);
  ExpectTargetsOnScreen(listed.targets, glm::vec2(image->width(), image->height()), file.filename().string());
}

/// `step` lets a tick pass so the layout follows the new size; `slack` is how far in pixels the
/// panel may reach past an edge (rounding of a scaled canvas). Where the world runs on past the
/// screen (a road, a sea course) and its colliders with it, `worldRunsOn` leaves the targets unchecked.
inline void Shoot(engine::RenderSystem& render, engine::InputSystem& input, const std::function<void()>& step,
                  const std::string& prefix, const std::string& what, const engine::RectTransform* panel,
                  glm::ivec2 restore, float slack = 0.0f, bool worldRunsOn = false) {
  auto resize = [&](int w, int h) {
    render.Resize({w, h});
    input.SetWindowSize(w, h);
  };
  for (Window w : kWindows) {
    resize(w.width, w.height);
    step();
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / (prefix + what + "_" + w.name + ".png");
    engine::PixelImage image = render.ReadPixels();
    ASSERT_TRUE(image.SavePng(path)) << path;
    ExpectDrawn(image, what + " " + w.name);
    if (!worldRunsOn) ExpectTargetsOnScreen(input.Targets(), glm::vec2(w.width, w.height), what + " " + w.name, std::max(slack, 1.0f));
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
