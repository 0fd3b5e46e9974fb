// The cameras of a race: an interface camera drawing over the perspective view, the sky at
// infinity behind everything, and the chase camera settling behind and above a car that turns.
#include "render_test_support.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/billboard.h"
#include "engine/render/chase_camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"

namespace engine::testing {
namespace {

constexpr int kUiLayer = 5;

class RaceCameras : public RenderTest {
 protected:
  Camera& AddRaceCamera() {
    Camera::Settings s = CameraSettings();
    s.projection = Camera::Projection::Perspective;
    s.cullingMask = ~(1u << kUiLayer);
    return AddCamera(s, "Race");
  }
};

// A red box right before the race camera fills its view, a blue billboard beside it. The
// interface camera draws a green sprite over the middle and a white box at the right.
TEST_F(RaceCameras, AnInterfaceCameraDrawsOverTheRace) {
  AddRaceCamera();
  Object& box = scene().Create("Box");
  box.transform().SetPosition({-1, 0, -7});
  box.Add<MeshRenderer>(MeshRenderer::Settings{.mesh = ShareMesh(Mesh::Box({4, 4, 1}, Color::Hex(0xFF0000))), .lit = false});
  Object& board = scene().Create("Board");
  board.transform().SetPosition({5.5f, 0, 0});
  board.transform().SetLocalScale(3.0f);
  board.Add<Billboard>(Billboard::Settings{.sprite = "test/blue"});

  Camera::Settings ui = CameraSettings();
  ui.depth = 1;
  ui.cullingMask = 1u << kUiLayer;
  Camera& hud = AddCamera(ui, "Hud");
  AddSprite("green", {0, 0, 0}).object().SetLayer(kUiLayer);
  Object& badge = scene().Create("Badge");
  badge.SetLayer(kUiLayer);
  badge.transform().SetPosition({3.2f, -2, 0});
  badge.Add<MeshRenderer>(MeshRenderer::Settings{.mesh = ShareMesh(Mesh::Box(glm::vec3(0.8f))), .lit = false});

  struct Case {
    const char* what;
    Camera::ClearMode clear;
    bool raceShows;
  };
  const Case cases[] = {
      {"depth only", Camera::ClearMode::DepthOnly, true},
      {"none", Camera::ClearMode::None, true},
      {"colour wipes the race", Camera::ClearMode::Color, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud.settings.clear = c.clear;
    PixelImage shot = render->ReadPixels();
    EXPECT_PIXEL(shot, 40, 30, kGreen);
    if (c.clear == Camera::ClearMode::DepthOnly) {
      EXPECT_PIXEL(shot, PixelOf({3.2f, -2}).x, PixelOf({3.2f, -2}).y, kWhite) << "a mesh of the interface too";
    }
    if (c.raceShows) {
      EXPECT_PIXEL(shot, 30, 40, kRed);
      EXPECT_PIXEL(shot, 69, 30, kBlue);
    } else {
      EXPECT_PIXEL(shot, 30, 40, kBlack);
    }
  }
}

// Looking level, the sky runs from the zenith colour at the top through the horizon's to the
// ground's below; a box before it shows; moving the camera anywhere changes nothing of the sky.
TEST_F(RaceCameras, TheSkyLiesAtInfinityBehindEverything) {
  Camera& cam = AddRaceCamera();
  const Color zenith = Color::Hex(0x0000FF), horizon = Color::Hex(0xFFFFFF), ground = Color::Hex(0x00FF00);
  cam.object().Add<Sky>(Sky::Settings{.zenith = zenith, .horizon = horizon, .ground = ground, .gradientHeight = 10.0f,
                                      .far = {{.sprite = "test/red", .yaw = 0, .elevation = 20, .width = 6}}});
  PixelImage level = render->ReadPixels();
  EXPECT_PIXEL(level, 5, 58, kBlue) << "30 degrees up: past the gradient";
  EXPECT_PIXEL(level, 5, 2, kGreen) << "below the horizon";
  EXPECT_PIXEL(level, 40, 49, kRed) << "a far picture 20 degrees up, straight ahead";
  int previous = 256;
  for (int row = 30; row <= 38; row += 2) {  // up to 9 degrees
    Rgba8 p = level.Get(5, row);
    EXPECT_EQ(p.b, 255);
    EXPECT_LT(p.r, previous) << "paler towards the horizon, row " << row;
    previous = p.r;
  }
  EXPECT_GT(level.Get(5, 30).r, 200) << "pale just over the horizon";

  cam.transform().SetPosition({30, 4, 250});
  PixelImage moved = render->ReadPixels();
  EXPECT_TRUE(std::ranges::equal(level.pixels(), moved.pixels())) << "the sky is as far as ever";

  Object& box = scene().Create("Box");
  box.transform().SetPosition({30, 4, 260});
  box.Add<MeshRenderer>(MeshRenderer::Settings{.mesh = ShareMesh(Mesh::Box(glm::vec3(1), Color::Hex(0xFFFF00))), .lit = false});
  EXPECT_PIXEL(render->ReadPixels(), 40, 30, kYellow);
}

// The car drives down +z, turns a quarter to the right and drives on along +x. The chase camera
// lags through the turn, then ends up behind (towards -x) and above it, looking its way.
TEST_F(RaceCameras, TheChaseCameraEndsUpBehindAndAboveAfterATurn) {
  Object& car = scene().Create("Car");
  Camera& cam = AddRaceCamera();
  ChaseCamera::Settings s{.target = car, .distance = 6, .height = 2.5f, .lookAhead = 4, .lookHeight = 0.8f, .fieldOfView = 50};
  auto& chase = cam.object().Add<ChaseCamera>(s);
  engine->Tick();
  EXPECT_NEAR(glm::distance(cam.transform().position(), glm::vec3(0, 2.5f, -6)), 0.0f, 1e-4f) << "in place from the start";
  EXPECT_EQ(cam.settings.fieldOfView, 50.0f);

  auto drive = [&](glm::vec3 velocity, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      car.transform().Translate(velocity / 60.0f);
      engine->Tick();
    }
  };
  drive({0, 0, 10}, 60);
  car.transform().SetEuler({0, 90, 0});
  EXPECT_EQ(glm::round(car.transform().forward()), glm::vec3(1, 0, 0));
  drive({10, 0, 0}, 3);
  glm::vec3 wanted = car.transform().position() + glm::vec3(-6, 2.5f, 0);
  EXPECT_GT(glm::distance(cam.transform().position(), wanted), 2.0f) << "it eases round rather than jumping";
  drive({10, 0, 0}, 180);
  wanted = car.transform().position() + glm::vec3(-6, 2.5f, 0);
  EXPECT_NEAR(glm::distance(cam.transform().position(), wanted), 0.0f, 0.05f);
  glm::vec3 toLook = glm::normalize(car.transform().position() + glm::vec3(4, 0.8f, 0) - cam.transform().position());
  EXPECT_GT(glm::dot(cam.transform().forward(), toLook), 0.9999f) << "looking ahead of the car";
  EXPECT_NEAR(glm::dot(cam.transform().right(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f) << "never rolled";

  // Put somewhere else, it snaps there when told.
  car.transform().SetPosition({0, 0, 500});
  chase.Snap();
  EXPECT_NEAR(glm::distance(cam.transform().position(), glm::vec3(-6, 2.5f, 500)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
