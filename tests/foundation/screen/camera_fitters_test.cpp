// The pieces that size a camera to the screen.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/services/adverts.h"
#include "foundation/screen/camera_aspect_ratio_fitter.h"
#include "foundation/screen/camera_smart_fitter.h"
#include "foundation/screen/camera_zoom_controller.h"
#include "foundation/screen/match_width.h"
#include "screen_fixture.h"

namespace foundation {
namespace {

using testing::ExpectNear;

struct CameraFittersTest : testing::ScreenTest {};

// The controller remembers what the camera showed when it started and holds either the width or
// the height as the screen changes. The multiplier decides the shift: 0 keeps the centre, 1 keeps
// the top or right edge, and -1 keeps the bottom edge. Every case also moves the camera 10 back,
// from z 3 to -7.
TEST_F(CameraFittersTest, TheZoomControllerKeepsTheStartingWidthOrHeightAndShiftsByItsMultiplier) {
  struct Case {
    bool maintainWidth;
    int adaptPosition;
    glm::ivec2 screen;
    float size;
    glm::vec3 position;
  };
  // Started on a 16:9 screen with a half height of 5 at (1, 2, 3): half a width of 80/9.
  const Case cases[] = {
      {true, 0, {1920, 1080}, 5.0f, {1, 2, -7}},            // the same shape: only the step back
      {true, 0, {1440, 1080}, 20.0f / 3, {1, 2, -7}},       // 4:3 shows more height, no shift
      {true, 1, {1440, 1080}, 20.0f / 3, {1, 2 - 5.0f / 3, -7}},  // the top edge stays
      {true, -1, {2520, 1080}, 80.0f / 21, {1, 2 - (5 - 80.0f / 21), -7}},
      {false, 1, {1440, 1080}, 5.0f, {1 + 20.0f / 9, 2, -7}},     // the right edge stays
      {false, 0, {2520, 1080}, 5.0f, {1, 2, -7}},
  };
  // With the width held, the new half height is 80/9 divided by the new aspect: 80/9 / (4/3) =
  // 20/3. The top edge was at 2 + 5 = 7, so the centre moves to 7 - 20/3, which is 2 - 5/3. With
  // the height held, the half width at 4:3 is 20/3, and the right edge stays if x grows by 80/9 -
  // 20/3 = 20/9.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.maintainWidth << " " << c.adaptPosition << " " << c.screen.x);
    Restart();
    // The screen must have the 16:9 shape before the scene starts, since the starting view is what
    // gets preserved. The case's own shape is set later, while the scene runs.
    Screen(1920, 1080);
    engine::Ref<engine::Camera> camera;
    Scene("S", [&](engine::Scene& s) {
      camera = &MainCamera(s, 5.0f, {1, 2, 3});
      s.Create("Zoom").Add<cameraZoomController>(cameraZoomController::Settings{c.maintainWidth, c.adaptPosition});
    });
    Start("S");
    Run(0.05);
    Screen(c.screen.x, c.screen.y);
    Run(0.05);
    EXPECT_NEAR(camera->settings.orthographicSize, c.size, 1e-4f);
    ExpectNear(camera->transform().position(), c.position);
  }
}

// The width held here is 10 units. At 16:9 that needs a half height of 10 / 2 / (16/9) = 2.8125.
TEST_F(CameraFittersTest, MatchWidthShowsTheSameWorldWidthOnEveryScreen) {
  engine::Ref<engine::Camera> camera;
  Scene("S", [&](engine::Scene& s) {
    camera = &MainCamera(s);
    camera->object().Add<MatchWidth>();
  });
  Start("S");
  Run(0.05);
  EXPECT_FLOAT_EQ(camera->settings.orthographicSize, 2.8125f);
  Screen(2520, 1080);
  Run(0.05);
  // Turns the size back into a width, so the check holds for any aspect. At 2520 x 1080 the half
  // height becomes about 2.143.
  EXPECT_NEAR(2 * camera->settings.orthographicSize * camera->aspect(), 10.0f, 1e-4f);
}

TEST_F(CameraFittersTest, TheSmartFitterFramesAPictureAtOnceOrGliding) {
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SpriteRenderer> square;
  engine::Ref<CameraSmartFitter> fitter;
  Scene("S", [&](engine::Scene& s) {
    engine::Object& picture = s.Create("Picture");
    picture.transform().SetPosition({4, 3, 0});
    square = &picture.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.spriteRef = Picture({10, 10})});
    // The camera starts with another size and away from the picture, so both have to change for
    // the checks to pass. Its z of -10 must survive the fit.
    camera = &MainCamera(s, 1.0f, {0, 0, -10});
    fitter = &camera->object().Add<CameraSmartFitter>(
        CameraSmartFitter::Settings{.renderer = square.get(), .fitMode = CameraFitMode::EnvelopeCamera});
  });
  Start("S");
  Run(0.05);
  // A square on a 16:9 screen: enveloped, its whole height shows.
  EXPECT_FLOAT_EQ(camera->settings.orthographicSize, 5.0f);
  ExpectNear(camera->transform().position(), {4, 3, -10});

  int fits = 0;
  fitter->OnCameraFit.Add([&] { ++fits; });
  // Without a picture there is nothing to frame, so the call must not report a fit either.
  fitter->FitCamera(nullptr, 0.0f);
  EXPECT_EQ(fits, 0);

  // Filling the screen, its width shows (9/16 of half of it), gliding there in a second.
  square->transform().SetPosition({-6, 1, 0});
  // This fitter is added to a running scene. With fitOnStart off, the one fit counted below can
  // come only from the explicit call.
  CameraSmartFitter::Settings fill{.renderer = square.get(), .fitMode = CameraFitMode::FitInCamera, .fitOnStart = false};
  auto& filler = camera->object().Add<CameraSmartFitter>(fill);
  filler.OnCameraFit.Add([&] { ++fits; });
  filler.FitCamera(square.get(), 1.0f);
  // The event comes with the call, not at the end of the glide. The calculated size is likewise
  // the target already, while the camera has yet to get there.
  EXPECT_EQ(fits, 1);
  EXPECT_FLOAT_EQ(filler.calculatedSizeValue(), 2.8125f);
  Run(0.5);
  // Half way in time is half way in space: from x 4 to -6 the middle is -1. The tolerance allows
  // for whole frames.
  EXPECT_NEAR(camera->transform().position().x, -1.0f, 0.1f);
  // Goes just past the full second. The camera must then stand exactly on the target and not
  // merely close to it.
  Run(0.55);
  EXPECT_FLOAT_EQ(camera->settings.orthographicSize, 2.8125f);
  ExpectNear(camera->transform().position(), {-6, 1, -10});
}

// The fitter with an advert service whose banner may be up.
struct AspectFitterTest : testing::ScreenTest {
  // Starts the scene with the fitter, optionally with a banner already up. The advert service
  // lives in the persistent scene and is bound for the whole application, so it outlasts the
  // change from Splash to S. The camera starts at half height 1, so a fitter that did nothing
  // would show.
  void StartWith(CameraAspectRatioFitter::Settings settings, bool banner) {
    engine->SetApplicationInstaller([this](engine::Container& app, engine::Scene& persistent) {
      ads = &persistent.Create("Ads").Add<AdsService>();
      app.BindInstance<AdsService, AdsService>(*ads);
    });
    Scene("S", [this, settings](engine::Scene& s) {
      s.Create("Installer").Add<NoBindings>();
      camera = &MainCamera(s, 1.0f, {0, 0, -10});
      fitter = &camera->object().Add<CameraAspectRatioFitter>(settings);
    });
    if (banner) {
      // The banner comes up before the scene that fits to it.
      Scene("Splash", [](engine::Scene& s) { s.Create("Installer").Add<NoBindings>(); });
      Start("Splash");
      Run(0.05);
      ads->ShowBanner();
      Run(0.05);
      Open("S");
    } else {
      Start("S");
    }
    Run(0.05);
  }
  struct NoBindings : engine::Installer {
    void InstallBindings(engine::Container&) override {}
  };
  engine::Ref<AdsService> ads;
  engine::Ref<engine::Camera> camera;
  engine::Ref<CameraAspectRatioFitter> fitter;
};

// FitInParent takes the larger of two half heights, half the area's height and half its width
// divided by the aspect; EnvelopeParent takes the smaller. For 10 x 10 at 16:9 these are 5 and
// 2.8125. For 16 x 9 on a 4:3 screen they are 4.5 and 6, so fitting gives 6.
TEST_F(AspectFitterTest, SizesTheCameraByPixelsOrByAReferenceArea) {
  struct Case {
    AspectMode mode;
    glm::vec2 reference;
    glm::ivec2 screen;
    float size;
  };
  // The cases without a reference area come to half the screen's height in units: 1080 / 100 / 2 =
  // 5.4.
  const Case cases[] = {
      {AspectMode::None, {1, 1}, {1920, 1080}, 5.4f},               // 100 pixels a unit
      {AspectMode::WidthControlsHeight, {3, 3}, {1440, 1080}, 5.4f},  // sizes nothing
      {AspectMode::FitInParent, {16, 9}, {1920, 1080}, 4.5f},
      {AspectMode::EnvelopeParent, {16, 9}, {1920, 1080}, 4.5f},
      {AspectMode::FitInParent, {10, 10}, {1920, 1080}, 5.0f},       // all 10 up shows
      {AspectMode::EnvelopeParent, {10, 10}, {1920, 1080}, 2.8125f},  // 10 across covers it
      {AspectMode::FitInParent, {16, 9}, {1440, 1080}, 6.0f},        // a narrow screen shows more height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Restart();
    Screen(c.screen.x, c.screen.y);
    StartWith({.base = {.aspectMode = c.mode}, .referenceSize = c.reference}, false);
    EXPECT_NEAR(camera->settings.orthographicSize, c.size, 1e-4f);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 0, -10));  // no banner: never moves
  }
}

TEST_F(AspectFitterTest, LeavesRoomForTheBannerAndStepsDownByHalfItAtEveryRefresh) {
  StartWith({.base = {.aspectMode = AspectMode::FitInParent}, .referenceSize = {10, 10}}, true);
  // All the numbers below rest on a banner of 50 pixels, which is half a unit, so the test stops
  // here if that changes.
  ASSERT_EQ(ads->BannerHeight(), 50.0f);
  EXPECT_FLOAT_EQ(fitter->AdBannerHeight(), 0.5f);
  // 10 units and the banner's half unit fit the screen's height; made active, then started.
  EXPECT_NEAR(camera->settings.orthographicSize, 5.25f, 1e-4f);
  // Each refresh moves the camera down by 0.25, half the banner's height. Two have run by now, one
  // on activation and one on start. The steps add up, so any additional refresh shows in y.
  EXPECT_NEAR(camera->transform().position().y, -0.5f, 1e-5f);

  fitter->SetReferenceSize({10, 10});
  fitter->SetAspectMode(AspectMode::FitInParent);
  EXPECT_NEAR(camera->transform().position().y, -0.5f, 1e-5f);  // the same values refresh nothing
  // A changed value refreshes once, which takes y from -0.5 to -0.75.
  fitter->SetReferenceSize({20, 10});
  EXPECT_NEAR(camera->transform().position().y, -0.75f, 1e-5f);

  // A static size is kept when the object is switched off and on. Fitting resumes with
  // SetEnabled(true) below, and the whole sequence costs a single step down.
  fitter->SetStaticOrthographicSize(3.0f);
  camera->object().SetActive(false);
  camera->object().SetActive(true);
  EXPECT_FLOAT_EQ(camera->settings.orthographicSize, 3.0f);
  fitter->SetEnabled(true);
  // 20 across needs 20 / 2 / (16/9) = 5.625, more than the 5.25 that the height and the banner ask
  // for.
  EXPECT_NEAR(camera->settings.orthographicSize, 5.625f, 1e-4f);  // 20 across now decides
  EXPECT_NEAR(camera->transform().position().y, -1.0f, 1e-5f);

  ads->HideBanner();
  fitter->SetReferenceSize({10, 10});
  EXPECT_FLOAT_EQ(camera->settings.orthographicSize, 5.0f);
  // Without a banner a refresh adds no step, but it does not take back the earlier ones, so y
  // stays at -1.
  EXPECT_NEAR(camera->transform().position().y, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace foundation
