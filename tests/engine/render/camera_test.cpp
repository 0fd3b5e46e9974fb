// Cameras: draw order and clear modes, viewports, layer masks, the main-camera rule, and the
// conversions between window pixels, the logical screen and the world.
#include "render_test_support.h"

#include "engine/render/screen.h"

namespace engine::testing {
namespace {

using Cameras = RenderTest;

// The lower camera clears to green and draws a red square on layer 0; the upper one covers the
// right half of the screen and draws a blue square on layer 1 at its own centre.
TEST_F(Cameras, ClearModesAndDrawOrder) {
  struct Case {
    const char* what;
    Camera::ClearMode clear;
    float upperDepth;
    Rgba8 rightHalfEmpty, rightHalfCentre;
  };
  const Case cases[] = {
      {"colour clears its own viewport", Camera::ClearMode::Color, 1, kYellow, kBlue},
      {"depth only keeps the picture below", Camera::ClearMode::DepthOnly, 1, kGreen, kBlue},
      {"none keeps the picture below", Camera::ClearMode::None, 1, kGreen, kBlue},
      {"transparent clears to nothing", Camera::ClearMode::Transparent, 1, kBlack, kBlue},
      {"a lower depth draws first and is covered", Camera::ClearMode::Color, -1, kGreen, kGreen},
  };
  Camera::Settings lower = CameraSettings();
  lower.background = Color::Hex(0x00FF00);
  lower.cullingMask = 1u << 0;
  AddCamera(lower, "Lower");
  Camera::Settings upper = CameraSettings();
  upper.background = Color::Hex(0xFFFF00);
  upper.cullingMask = 1u << 1;
  upper.viewport = {0.5f, 0, 0.5f, 1};
  Camera& top = AddCamera(upper, "Upper");
  AddSprite("red", {-3, 0, 0});
  AddSprite("blue", {0, 0, 0}).object().SetLayer(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    top.settings.clear = c.clear;
    top.settings.depth = c.upperDepth;
    PixelImage shot = render->ReadPixels();
    EXPECT_PIXEL(shot, 10, 30, kRed);
    EXPECT_PIXEL(shot, 20, 50, kGreen);
    EXPECT_PIXEL(shot, 60, 30, c.rightHalfCentre);
    EXPECT_PIXEL(shot, 75, 50, c.rightHalfEmpty);
  }
  EXPECT_EQ(render->stats().cameras, 2);
}

TEST_F(Cameras, MainCameraIsTheFirstActiveTaggedOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& untagged = AddCamera(CameraSettings(), "Plain");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& a = AddCamera(CameraSettings(), "A");
  a.object().SetTag("MainCamera");
  Camera& b = AddCamera(CameraSettings(), "B");
  b.object().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &a);
  a.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &b);
  a.SetEnabled(true);  // now the later of the two to become active
  EXPECT_EQ(Camera::main(), &b);
  b.object().SetActive(false);
  EXPECT_EQ(Camera::main(), &a);
  a.object().SetTag("Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  a.object().Destroy();
  engine->Tick();
  EXPECT_EQ(Camera::all(), std::vector<Camera*>{&untagged});
}

TEST(ScreenLayout, FillsFrom4To3UpTo21To9AndBarsBeyond) {
  struct Case {
    glm::ivec2 output;
    glm::vec2 logical;
    glm::ivec4 area;
  };
  const Case cases[] = {
      {{800, 600}, {1440, 1080}, {0, 0, 800, 600}},
      {{1920, 1080}, {1920, 1080}, {0, 0, 1920, 1080}},
      {{2520, 1080}, {2520, 1080}, {0, 0, 2520, 1080}},
      {{3000, 1000}, {2520, 1080}, {333, 0, 2333, 1000}},  // wider than 21:9: bars at the sides
      {{600, 600}, {1440, 1080}, {0, 75, 600, 450}},       // narrower than 4:3: bars above and below
  };
  for (const Case& c : cases) {
    ScreenLayout l = ScreenLayout::For(c.output);
    SCOPED_TRACE(::testing::Message() << c.output.x << "x" << c.output.y);
    EXPECT_NEAR(l.logical.x, c.logical.x, 0.01f);
    EXPECT_EQ(l.logical.y, 1080.0f);
    EXPECT_EQ(l.area, c.area);
    // The area's top-left window pixel is the screen's top-left point, and back.
    glm::vec2 topLeft(c.area.x, c.output.y - c.area.y - c.area.w);
    glm::vec2 s = l.WindowToScreen(topLeft);
    EXPECT_NEAR(s.x, 0, 0.01f);
    EXPECT_NEAR(s.y, 1080, 0.01f);
    glm::vec2 w = l.ScreenToWindow({c.logical.x, 0});
    EXPECT_NEAR(w.x, c.area.x + c.area.z, 0.5f);
    EXPECT_NEAR(w.y, c.output.y - c.area.y, 0.5f);
    EXPECT_FALSE(l.OnScreen({-1, -1}) && (c.area.x > 0 || c.area.y > 0));
  }
}

TEST_F(Cameras, ConversionsAgreeWithWhatIsDrawn) {
  Camera& cam = AddCamera();
  cam.transform().SetPosition({2, -1, -10});
  AddSprite("red", {3, 0.5f, 0});
  PixelImage shot = render->ReadPixels();
  glm::vec3 screen = cam.WorldToScreenPoint({3, 0.5f, 0});
  EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
  glm::vec2 window = Screen::ScreenToWindow(glm::vec2(screen));
  // Window pixels count from the top; the picture's rows from the bottom.
  int x = static_cast<int>(window.x), y = kHeight - 1 - static_cast<int>(window.y);
  EXPECT_PIXEL(shot, x, y, kRed);
  EXPECT_PIXEL(shot, x + 6, y, kBlack);
  glm::vec3 back = cam.WindowToWorldPoint(window, 10.0f);
  EXPECT_NEAR(back.x, 3.0f, 1e-4f);
  EXPECT_NEAR(back.y, 0.5f, 1e-4f);
  EXPECT_NEAR(back.z, 0.0f, 1e-4f);
  Ray ray = cam.ScreenPointToRay(glm::vec2(screen));
  EXPECT_NEAR(ray.At(ray.origin.z < 0 ? -ray.origin.z : 0).x, 3.0f, 1e-3f);
}

TEST_F(Cameras, PerspectiveRoundTripsAndShrinksWithDistance) {
  Camera::Settings s = CameraSettings();
  s.projection = Camera::Projection::Perspective;
  s.fieldOfView = 60;
  Camera& cam = AddCamera(s);
  for (glm::vec3 p : {glm::vec3(1, 1, 0), glm::vec3(-2, 0.5f, 5), glm::vec3(0.3f, -4, 20)}) {
    glm::vec3 screen = cam.WorldToScreenPoint(p);
    glm::vec3 back = cam.ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f);
    Ray r = cam.ScreenPointToRay(glm::vec2(screen));
    EXPECT_NEAR(glm::length(glm::cross(r.direction, glm::normalize(p - r.origin))), 0.0f, 1e-4f);
  }
  // Sizes shrink with depth along the view: the view is 2 * d * tan(30°) units high at depth d.
  AddSprite("red", {-1, 0, 0});
  AddSprite("blue", {1, 0, 10});
  PixelImage shot = render->ReadPixels();
  auto rowsOf = [&](glm::vec3 at, Rgba8 colour) {
    int column = static_cast<int>(cam.WorldToScreenPoint(at).x * Screen::layout().scale);
    int n = 0;
    for (int y = 0; y < kHeight; ++y) n += Near(shot.Get(column, y), colour, 60);
    return n;
  };
  EXPECT_NEAR(rowsOf({-1, 0, 0}, kRed), 0.8 / (2 * 10 * std::tan(glm::radians(30.0))) * kHeight, 1.0);
  EXPECT_NEAR(rowsOf({1, 0, 10}, kBlue), 0.8 / (2 * 20 * std::tan(glm::radians(30.0))) * kHeight, 1.0);
}

}  // namespace
}  // namespace engine::testing
