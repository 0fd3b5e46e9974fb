// The game's window: it opens with a GL ES 3 context, shows the off-screen frame, follows a
// resize on its own, and can show a first picture before any scene is built.
#include "render_test_support.h"

#include <SDL2/SDL.h>

#include "engine/render/asset_store.h"
#include "engine/render/internal/backend.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/window.h"

namespace engine::testing {
namespace {

using Windows = EngineTest;

// A window beside the test sheet, read from a folder of the test's own.
class WindowsWithSheet : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = std::filesystem::temp_directory_path() /
           ("puddlewick-window-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    WriteTestSheet(root);
    store = std::make_shared<AssetStore>(root);
  }
  void TearDown() override {
    AssetStore::SetDefault(nullptr);
    std::filesystem::remove_all(root);
    EngineTest::TearDown();
  }

  std::filesystem::path root;
  std::shared_ptr<AssetStore> store;
};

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
TEST_F(WindowsWithSheet, ShowsAFirstPictureBeforeAnySceneAndLetsItsSheetGoAfter) {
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

// A screen that needs colour alone is drawn straight into the window, with no picture of its own.
// One with a mask is drawn into a picture of its own, with a stencil, and copied across; once the
// mask is gone the screen goes straight in again. The window shows the same picture either way.
TEST_F(WindowsWithSheet, AFlatScreenGoesStraightInAndAMaskedOneByAPictureOfItsOwn) {
  Engine engine(ManualSettings());
  auto& render = engine.AddSystem<RenderSystem>(
      RenderSettings{.output = RenderSettings::Output::Window, .size = {80, 60}, .assets = store});
  ASSERT_TRUE(render.window());
  ASSERT_EQ(render.window()->drawableSize(), glm::ivec2(80, 60));
  SpriteRenderer* cover = nullptr;
  Object* mask = nullptr;
  engine.RegisterScene("W", [&](Scene& s) {
    Object& eye = s.Create("Camera");
    eye.transform().SetPosition({0, 0, -10});
    eye.Add<Camera>(Camera::Settings{.orthographicSize = 3.0f, .background = Color::Black()});
    Object& o = s.Create("Cover");
    o.transform().SetLocalScale(10);
    cover = &o.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = "test/white"});
    mask = &s.Create("Mask");
    mask->transform().SetPosition({-2, 0, 0});  // the left half of the view
    mask->Add<SpriteMask>(SpriteMask::Settings{.rectSize = {4, 6}});
    mask->SetActive(false);
  });
  engine.Start("W");
  auto window = [] {
    PixelImage image(80, 60);
    gpu::ReadPixels(0, 80, 60, reinterpret_cast<uint8_t*>(image.pixels().data()));
    return image;
  };
  struct Step {
    bool masked;
    bool intoWindow;
    Rgba8 left, right;
  };
  const Step steps[] = {{false, true, kWhite, kWhite}, {true, false, kWhite, kBlack}, {false, true, kWhite, kWhite}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.masked ? "masked" : "flat");
    mask->SetActive(step.masked);
    cover->SetMaskInteraction(step.masked ? MaskInteraction::VisibleInsideMask : MaskInteraction::None);
    engine.Tick();
    EXPECT_EQ(render.stats().intoWindow, step.intoWindow);
    PixelImage shown = window();
    EXPECT_PIXEL(shown, 5, 30, step.left);
    EXPECT_PIXEL(shown, 60, 30, step.right);
    PixelImage read = render.ReadPixels();
    EXPECT_PIXEL(read, 5, 30, step.left) << "read back through the screen's own picture";
    EXPECT_PIXEL(read, 60, 30, step.right);
  }
}

}  // namespace
}  // namespace engine::testing
