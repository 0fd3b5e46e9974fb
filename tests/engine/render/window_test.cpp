// The game's window: it opens with a GL ES 3 context, shows the off-screen frame, follows a
// resize on its own, and can show a first picture before any scene is built.
#include "render_test_support.h"

#include <SDL2/SDL.h>

#include "engine/render/asset_store.h"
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

// The first picture is drawn and shown at once, from its sheet alone; its sheet is let go with the
// first place's first picture. A missing picture shows nothing rather than a screen of one colour.
TEST_F(Windows, ShowsAFirstPictureBeforeAnySceneAndLetsItsSheetGoAfter) {
  auto root = std::filesystem::temp_directory_path() / ("puddlewick-first-picture-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  WriteTestSheet(root);
  auto store = std::make_shared<AssetStore>(root);
  {
    Engine engine(ManualSettings());
    auto& render = engine.AddSystem<RenderSystem>(
        RenderSettings{.output = RenderSettings::Output::Window, .size = {320, 240}, .assets = store});
    ASSERT_TRUE(render.window());
    render.ShowFirstPicture("test/nothing", Color::Black());
    EXPECT_EQ(render.stats().drawCalls, 0) << "no picture, nothing shown";
    EXPECT_EQ(log::TakeErrors().size(), 1u);
    render.ShowFirstPicture("test/red", Color::Hex(0xBFE9F8));
    EXPECT_GT(render.stats().drawCalls, 0);
    EXPECT_EQ(render.stats().cameras, 0) << "drawn before any scene";
    EXPECT_EQ(store->loadedSheets(), std::vector<std::string>{"test"});
    engine.RegisterScene("W", [](Scene& s) { s.Create("Camera").Add<Camera>(); });
    engine.Start("W");
    engine.Tick();
    EXPECT_TRUE(store->loadedSheets().empty()) << "the first place does not show it";
  }
  AssetStore::SetDefault(nullptr);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine::testing
