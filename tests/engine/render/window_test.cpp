// The game's window: it opens with a GL ES 3 context, shows the off-screen frame, and follows a
// resize on its own.
#include "render_test_support.h"

#include <SDL2/SDL.h>

#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace engine::testing {
namespace {

using Windows = EngineTest;

TEST_F(Windows, DrawsIntoAResizableWindow) {
  Engine engine(ManualSettings());
  auto& render = engine.AddSystem<RenderSystem>(RenderSettings{.output = RenderSettings::Output::Window, .size = {320, 240}});
  ASSERT_TRUE(render.drawing());
  ASSERT_TRUE(render.window());
  EXPECT_EQ(render.outputSize(), glm::ivec2(320, 240));
  engine.RegisterScene("W", [](Scene& s) { s.Create("Camera").Add<Camera>(); });
  engine.Start("W");
  engine.Tick();
  EXPECT_EQ(render.stats().cameras, 1) << "a window draws in the tick's drawing phase";
  engine.Tick();
  EXPECT_TRUE(render.stats().unchanged) << "and does not draw a still screen again";
  SDL_SetWindowSize(render.window()->handle(), 400, 200);
  engine.Tick();
  EXPECT_EQ(render.outputSize(), glm::ivec2(400, 200));
  EXPECT_NEAR(Screen::width(), 2160.0f, 0.01f);
  EXPECT_EQ(render.ReadPixels().width(), 400);
}

}  // namespace
}  // namespace engine::testing
