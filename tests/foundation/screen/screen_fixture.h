#pragma once
// Screen fitting is tried on screens of several shapes: the screen is set per test and put back.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "../support/foundation_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace foundation::testing {

class ScreenTest : public FoundationTest {
 protected:
  ~ScreenTest() override { engine::Screen::SetOutputSize({1920, 1080}); }

  static void Screen(int width, int height) { engine::Screen::SetOutputSize({width, height}); }
  /// The scene's main camera, orthographic with this half height unless told otherwise.
  static engine::Camera& MainCamera(engine::Scene& s, float size = 5.0f, glm::vec3 at = {0, 0, -10}) {
    engine::Object& o = s.Create("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition(at);
    engine::Camera::Settings settings;
    settings.orthographicSize = size;
    return o.Add<engine::Camera>(settings);
  }
  /// A picture of this many world units, pivoted at a share of its size.
  static engine::SpriteRef Picture(glm::vec2 units, glm::vec2 pivotShare = {0.5f, 0.5f}) {
    glm::ivec2 pixels(units * 100.0f);
    return engine::Sprite::FromTexture(nullptr, {0, 0, pixels.x, pixels.y}, glm::vec2(pixels) * pivotShare);
  }
};

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

}  // namespace foundation::testing
