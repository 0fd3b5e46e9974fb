// The render system as a whole: the same scene gives the same bytes, a missing picture is logged
// once and draws nothing, what no camera sees costs nothing, a still screen is not drawn again,
// screenshots, a place's sheets let go when it is left, and the null mode.
#include "render_test_support.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_memory.h"

namespace engine::testing {
namespace {

using Rendering = RenderTest;

// Puts many kinds of drawing into one scene: sprites turned and tinted, text, a line, particles
// and a mask, so a difference in any of them would show in the bytes.
void BuildBusyScene(Scene& scene) {
  Object& cam = scene.Create("Camera");
  cam.transform().SetPosition({0, 0, -10});
  Camera::Settings s;
  s.orthographicSize = 3;
  cam.Add<Camera>(s);
  const char* sprites[] = {"red", "disc", "halves", "frame", "tile"};
  for (int i = 0; i < 5; ++i) {
    Object& o = scene.Create(sprites[i]);
    o.transform().SetPosition({-3.0f + 1.4f * static_cast<float>(i), 0.3f * static_cast<float>(i % 2), 0});
    o.transform().SetLocalEuler({0, 0, 17.0f * static_cast<float>(i)});
    // Number 3 is "frame", the one sprite here drawn sliced; the rest are simple.
    o.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = std::string("test/") + sprites[i], .color = {1, 0.8f, 0.9f, 0.9f},
                                                   .drawMode = i == 3 ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple,
                                                   .size = {1.7f, 1.1f}});
  }
  Object& text = scene.Create("Text");
  text.transform().SetPosition({0, 2, 0});
  text.Add<TextRenderer>(TextRenderer::Settings{
      .text = "Same", .style = {.size = 1.0f, .align = TextAlign::Center, .outline = 0.1f},
      .font = PUDDLEWICK_SOURCE_DIR "/assets/fonts/Quicksand-Bold.ttf"});
  scene.Create("Line").Add<LineRenderer>(LineRenderer::Settings{.points = {{-4, -2, 0}, {0, -1, 0}, {4, -2.5f, 0}}, .width = 0.15f});
  Object& sparks = scene.Create("Sparks");
  sparks.transform().SetPosition({0, -1, 0});
  // The emitter draws from the engine's seeded generator, which is what makes two seeds give two
  // different pictures.
  sparks.Add<ParticleEmitter>(ParticleEmitter::Settings{.rate = 40, .spread = 160});
  Object& mask = scene.Create("Mask");
  mask.transform().SetPosition({2, 1, 0});
  mask.Add<SpriteMask>(SpriteMask::Settings{.rectSize = {2, 2}});
  Object& masked = scene.Create("Masked");
  masked.transform().SetPosition({2.5f, 1.5f, 0});
  masked.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = "test/blue", .maskInteraction = MaskInteraction::VisibleInsideMask});
}

TEST_F(Rendering, TheSameSceneGivesTheSameBytes) {
  engine->RegisterScene("Busy", BuildBusyScene);
  auto draw = [&](uint64_t seed) {
    engine->LoadScene("Busy");
    engine->Tick();  // the old scene's sparks draw from the generator until it goes
    // Seeding has to come after that tick and before the 30 counted ones; otherwise the numbers
    // the old sparks take would shift those the new ones get.
    engine->random().Seed(seed);
    engine->RunTicks(30);
    return render->ReadPixels();
  };
  PixelImage first = draw(5);
  // No tick lies between this and the read before it, so the scene is at the same moment.
  PixelImage again = render->ReadPixels();
  PixelImage rerun = draw(5);
  PixelImage otherSeed = draw(6);
  auto same = [](const PixelImage& a, const PixelImage& b) {
    // With both ends given for both ranges, pictures of different sizes count as different and are
    // not read past their end.
    return std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(), b.pixels().end());
  };
  EXPECT_TRUE(same(first, again)) << "two draws of one moment";
  EXPECT_TRUE(same(first, rerun)) << "the same seed and ticks from a fresh scene";
  EXPECT_FALSE(same(first, otherSeed)) << "the sparks follow the seed";
}

TEST_F(Rendering, AMissingPictureIsLoggedOnceByNameAndDrawsNothing) {
  AddCamera();
  // Two ways to be missing: a sheet that exists but has no such picture, and a sheet that does not
  // exist. The third sprite repeats the first name, so three sprites over several ticks and a read
  // must still leave two messages.
  AddSprite("Nope", {0, 0, 0}, {.sprite = "test/nope"});
  AddSprite("Nosheet", {1, 0, 0}, {.sprite = "nosheet/cloud"});
  AddSprite("Twice", {2, 0, 0}, {.sprite = "test/nope"});
  engine->RunTicks(3);
  PixelImage shot = render->ReadPixels();
  for (const Rgba8& p : shot.pixels()) ASSERT_EQ(p, kBlack);
  auto errors = log::TakeErrors();
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("test/nope"), std::string::npos);
  EXPECT_NE(errors[1].find("nosheet/cloud"), std::string::npos);
}

TEST_F(Rendering, WhatNoCameraSeesCostsNothing) {
  AddCamera();
  AddSprite("red", {0, 0, 0});
  // Far outside the view, so it is the one counted as culled below.
  AddSprite("blue", {30, 0, 0});
  AddSprite("green", {0, 0, 0}).object().SetLayer(5);
  Camera::main();  // no main camera needed for drawing
  render->Render();
  EXPECT_EQ(render->stats().drawn, 2);  // red, and green (the camera sees every layer)
  EXPECT_EQ(render->stats().culled, 1);
  EXPECT_EQ(render->stats().quads, 2);
  // Leaving out layer 5 takes the green sprite away and leaves red alone: one sprite, one quad,
  // one draw call.
  Camera::all()[0]->settings.cullingMask = ~(1u << 5);
  render->Render();
  EXPECT_EQ(render->stats().drawn, 1);
  EXPECT_EQ(render->stats().quads, 1);
  EXPECT_EQ(render->stats().drawCalls, 1);
}

TEST_F(Rendering, BatchesRunsOfOneTexture) {
  AddCamera();
  // Each sprite has its own sorting order, so they are drawn in a fixed sequence; neighbours in it
  // share a texture and can be joined into one call.
  for (int i = 0; i < 20; ++i) AddSprite("red", {-3.0f + 0.3f * static_cast<float>(i), 0, 0}, {.sortingOrder = i});
  render->Render();
  EXPECT_EQ(render->stats().quads, 20);
  EXPECT_EQ(render->stats().drawCalls, 1) << "one sheet, one draw";
}

TEST_F(Rendering, ScreenshotsAreTopRowFirstPngs) {
  AddCamera();
  AddSprite("red", {-3.6f, 2.6f, 0});  // the top-left corner
  auto path = root / "shot.png";
  ASSERT_TRUE(render->Screenshot(path));
  auto file = PixelImage::Load(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->width(), kWidth);
  // Row 0 is the bottom in memory, while a PNG stores its top row first. Writing and loading must
  // each turn the rows; if just one did, the red would turn up at (0, 0), which the next check
  // expects to be black.
  EXPECT_PIXEL(*file, 0, kHeight - 1, kRed);
  EXPECT_PIXEL(*file, 0, 0, kBlack);
}

TEST_F(Rendering, OverlaysDrawOverEveryCameraInScreenPixels) {
  AddCamera();
  // Scaled up to fill the view, so any pixel the overlay does not cover reads red.
  AddSprite("red", {0, 0, 0}).transform().SetLocalScale(20);
  int token = render->AddOverlay([](DrawList& list) {
    // The logical screen here is 1440x1080: this covers its bottom-left quarter.
    list.AddQuad(nullptr, {glm::vec3(0, 0, 0), {720, 0, 0}, {720, 540, 0}, {0, 540, 0}},
                 {glm::vec2(0), glm::vec2(0), glm::vec2(0), glm::vec2(0)}, Color::White());
  });
  PixelImage shot = render->ReadPixels();
  EXPECT_PIXEL(shot, 1, 1, kWhite);
  EXPECT_PIXEL(shot, 39, 29, kWhite);
  EXPECT_PIXEL(shot, 40, 30, kRed);
  render->RemoveOverlay(token);
  EXPECT_PIXEL(render->ReadPixels(), 1, 1, kRed);
}

TEST_F(Rendering, AScreenIsDrawnAgainOnlyWhenSomethingOnItChanged) {
  AddCamera();
  SpriteRenderer& sprite = AddSprite("red", {0, 0, 0});
  PixelImage picture(4, 4);
  for (Rgba8& p : picture.pixels()) p = kGreen;
  std::shared_ptr<Texture> shown = picture.Upload();
  render->AddOverlay([&](DrawList& list) {
    // 90 logical pixels are 5 of the output's, so (1, 1) lies well inside the picture.
    list.AddQuad(shown, {glm::vec3(0, 0, 0), {90, 0, 0}, {90, 90, 0}, {0, 90, 0}},
                 {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}, Color::White());
  });
  render->Render();
  ASSERT_FALSE(render->stats().unchanged);
  ASSERT_GT(render->stats().drawCalls, 0);
  // Reading goes through the same check as drawing: with nothing changed it makes no draw call,
  // yet still returns the picture already there.
  PixelImage first = render->ReadPixels();
  EXPECT_TRUE(render->stats().unchanged) << "nothing moved, so nothing is drawn";
  EXPECT_EQ(render->stats().drawCalls, 0);
  EXPECT_PIXEL(first, 1, 1, kGreen);
  EXPECT_PIXEL(first, 40, 30, kRed);

  struct Step {
    const char* what;
    std::function<void()> change;
    int x, y;
    Rgba8 expected;
  };
  // The steps build on one another, so their order matters. The sprite stays at x = 1 and stays
  // blue for the later ones, and the last looks at (98, 60) because the doubled output moves the
  // old (49, 30) there.
  const Step steps[] = {
      {"a sprite moves", [&] { sprite.transform().SetPosition({1, 0, 0}); }, 49, 30, kRed},
      {"a sprite shows another picture", [&] { sprite.SetSprite("test/blue"); }, 49, 30, kBlue},
      {"a picture's pixels change in place", [&] {
         for (Rgba8& p : picture.pixels()) p = kYellow;
         // Editing the image changes memory only; Update carries it to the texture. The overlay's
         // quad and the texture object stay the same, so the redraw has to follow from the
         // texture's new contents.
         shown->Update(picture);
       }, 1, 1, kYellow},
      // More pieces than the picture holds are sent as the whole picture, the last pieces in it.
      {"pieces of a picture change more often than it is drawn", [&] {
         // Twelve one-row updates reach a picture of four rows before it is drawn once. The first
         // two rounds write green and the last blue, so losing the latest pieces would show as
         // green.
         for (int round = 0; round < 3; ++round) {
           for (int y = 0; y < 4; ++y) {
             for (Rgba8& p : picture.Row(y)) p = round == 2 ? kBlue : kGreen;
             shown->Update(picture, {0, y, 4, 1});
           }
         }
       }, 1, 1, kBlue},
      {"the output changes size", [&] { render->Resize({kWidth * 2, kHeight * 2}); }, 98, 60, kBlue},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    PixelImage shot = render->ReadPixels();
    EXPECT_FALSE(render->stats().unchanged);
    EXPECT_PIXEL(shot, step.x, step.y, step.expected);
    // A second read with no change between must find the screen at rest, or a single change would
    // cause endless redrawing.
    render->ReadPixels();
    EXPECT_TRUE(render->stats().unchanged) << "and then rests again";
  }
  // Nothing has changed since the last step, so only this call can account for the redraw.
  render->Invalidate();
  render->Render();
  EXPECT_FALSE(render->stats().unchanged) << "asked to draw again whatever happened";
}

// A place's sheets leave memory with it: its pages are let go once the next place is on the
// screen, a sheet that place also shows (or that something still holds) stays, with only the
// pages still shown kept on the GPU, and a return reads them again and draws them right.
// A page seen only at its size holds its pixels alone; drawn well under its size it takes its
// smaller copies, so it does not shimmer.
TEST_F(Rendering, APageTakesItsSmallerCopiesOnlyOnceItIsDrawnSmall) {
  AddCamera();
  render->ReadPixels();  // the screen's own picture is held from here on
  const size_t before = TextureBytesHeld();
  SpriteRenderer& red = AddSprite("red", {0, 0, 0});
  PixelImage shot = render->ReadPixels();
  EXPECT_PIXEL(shot, 40, 30, kRed);
  // Holding the page here keeps the same texture through the test, so its state can be followed
  // across draws and the unload.
  const std::shared_ptr<Texture> page = store->FindSheet("test")->pages().front();
  ASSERT_TRUE(page->realized());
  // 64 by 32 pixels at four bytes each, 8192 bytes.
  const size_t pixels = 64 * 32 * 4;
  EXPECT_FALSE(page->hasMipmaps());
  EXPECT_EQ(TextureBytesHeld() - before, pixels);
  struct Case {
    float scale;
    bool mipmaps;
  };
  // The order matters: 0.7 still does without the copies, 0.6 brings them in, and 1.0 comes last
  // to show that growing again does not drop them.
  for (Case c : {Case{1.4f, false}, Case{0.7f, false}, Case{0.6f, true}, Case{1.0f, true}}) {
    SCOPED_TRACE(c.scale);
    red.transform().SetLocalScale(c.scale);
    shot = render->ReadPixels();
    EXPECT_PIXEL(shot, 40, 30, kRed);
    EXPECT_EQ(page->hasMipmaps(), c.mipmaps) << "once made, they stay";
  }
  // Each smaller copy has a quarter of the pixels of the one before, so together they are reckoned
  // as a third of the page: 8192 + 2730 = 10922 bytes.
  EXPECT_EQ(TextureBytesHeld() - before, pixels + pixels / 3);
  // The sprite is back at scale 1 from the last case, so the page is read in again at a size that
  // does not call for the copies.
  page->Unload();
  EXPECT_PIXEL(render->ReadPixels(), 40, 30, kRed);
  EXPECT_FALSE(page->hasMipmaps()) << "read again, it starts without them";
}

TEST_F(Rendering, APlacesPicturesAreLetGoWhenTheChildLeavesIt) {
  // Every new sheet uses a copy of the test page, so the pictures are real and the same rectangles
  // give the same colours.
  for (const char* page : {"shared_0.png", "shared_1.png", "kept_0.png", "street_0.png"}) {
    std::filesystem::copy_file(root / "art" / "test_0.png", root / "art" / page);
  }
  // "shared" has two pages: both places show its blue, only the shop its red.
  std::ofstream(root / "art" / "shared.atlas.json") << R"({"scale": 1.0, "pixelsPerUnit": 10,
    "pages": ["shared_0.png", "shared_1.png"], "sprites": {"blue": {"rect": [8, 0, 8, 8], "box": [-4, -4, 8, 8]},
    "red": {"page": 1, "rect": [0, 0, 8, 8], "box": [-4, -4, 8, 8]}}})";
  for (const char* sheet : {"kept", "street"}) {
    std::ofstream(root / "art" / (std::string(sheet) + ".atlas.json"))
        << R"({"scale": 1.0, "pixelsPerUnit": 10, "pages": [")" << sheet
        << R"(_0.png"], "sprites": {"blue": {"rect": [8, 0, 8, 8], "box": [-4, -4, 8, 8]}}})";
  }
  auto place = [](std::vector<std::pair<std::string, float>> shown) {
    // The list is captured by value because the scene is built later, when the argument is gone.
    return [shown](Scene& s) {
      Object& cam = s.Create("Camera");
      cam.transform().SetPosition({0, 0, -10});
      cam.Add<Camera>(CameraSettings());
      for (const auto& [sprite, x] : shown) {
        Object& o = s.Create(sprite);
        o.transform().SetPosition({x, 0, 0});
        o.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = sprite});
      }
    };
  };
  engine->RegisterScene("Shop", place({{"test/red", 0.0f}, {"shared/blue", 2.0f}, {"shared/red", -2.0f}}));
  engine->RegisterScene("Street", place({{"street/blue", 0.0f}, {"shared/blue", 2.0f}}));
  // All three steps are needed: the new scene has to be loaded, ticked and drawn before the old
  // one's pages are let go.
  auto enter = [&](const char* name) {
    engine->LoadScene(name);
    engine->Tick();
    return render->ReadPixels();
  };

  PixelImage shop = enter("Shop");
  EXPECT_PIXEL(shop, 40, 30, kRed);
  // A weak pointer, so that watching the page does not keep it alive.
  std::weak_ptr<Texture> shopPage = store->FindSheet("test")->pages().front();
  // Looked at, not held: holding a page is what keeps it.
  const Texture* sharedPages[] = {store->FindSheet("shared")->pages()[0].get(), store->FindSheet("shared")->pages()[1].get()};
  ASSERT_TRUE(sharedPages[0]->realized() && sharedPages[1]->realized());
  SpriteRef held = store->FindSprite("kept/blue");  // held from outside, as a persistent object would
  // Measured after the held picture is found, so that its sheet does not count as growth in the
  // street.
  const size_t inShop = TextureBytesHeld();

  PixelImage street = enter("Street");
  EXPECT_PIXEL(street, 40, 30, kBlue);
  EXPECT_TRUE(shopPage.expired()) << "the shop's own sheet left with the shop";
  EXPECT_LT(TextureBytesHeld(), inShop) << "the street's own page came in, the shop's and the red page went";
  EXPECT_EQ(store->loadedSheets(), (std::vector<std::string>{"kept", "shared", "street"})) << "a held picture keeps its sheet";
  EXPECT_EQ(store->FindSheet("shared")->pages()[0].get(), sharedPages[0]) << "shown in both places: not read again";
  EXPECT_TRUE(sharedPages[0]->realized());
  EXPECT_FALSE(sharedPages[1]->realized()) << "the page only the shop showed left the GPU";

  // Nothing else uses the "kept" sheet, so dropping this reference lets it go at the next change
  // of place, together with the street's own sheet.
  held.reset();
  PixelImage back = enter("Shop");
  EXPECT_PIXEL(back, 40, 30, kRed) << "read again on the way back";
  // The shop's three pictures, at x 0, 2 and -2, land on pixels 40, 60 and 20. The one at 20 comes
  // from the page that had left the GPU, so it must have been read in again.
  EXPECT_PIXEL(back, 60, 30, kBlue);
  EXPECT_PIXEL(back, 20, 30, kRed);
  EXPECT_EQ(store->loadedSheets(), (std::vector<std::string>{"shared", "test"})) << "the street's, and the one let go of";
  EXPECT_TRUE(log::TakeErrors().empty());
}

using NullRendering = EngineTest;

TEST_F(NullRendering, WithoutAScreenNothingIsDrawnAndLogicRunsOn) {
  // The test makes its own engine with no output, so the drawing fixture used above is not needed.
  Engine engine(ManualSettings());
  auto& render = engine.AddSystem<RenderSystem>(RenderSettings{.output = RenderSettings::Output::None, .size = {640, 480}});
  EXPECT_FALSE(render.drawing());
  engine.RegisterScene("Logic", [](Scene& s) {
    s.Create("Camera").Add<Camera>();
    s.Create("Cloud").Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = "town/cloud_1"});
    s.Create("Sparks").Add<ParticleEmitter>();
  });
  engine.Start("Logic");
  engine.RunTicks(10);
  // Without an output, reading gives an empty picture and a screenshot reports failure; neither
  // stops the run.
  EXPECT_TRUE(render.ReadPixels().empty());
  EXPECT_FALSE(render.Screenshot("unused.png"));
  // The logical height is 1080 and the width follows the shape: 640 / 480 * 1080 = 1440.
  EXPECT_EQ(Screen::width(), 640.0f / 480.0f * 1080.0f) << "the screen's shape still follows the size";
  // Living particles after ten ticks show that components went on being updated although nothing
  // was drawn.
  EXPECT_GT(FindObjectOfType<ParticleEmitter>()->particleCount(), 0u);
  log::TakeErrors();  // the sheet does not exist here; that is not what this test is about
}

}  // namespace
}  // namespace engine::testing
