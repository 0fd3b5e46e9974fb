// Billboards: turned to the camera wherever it looks, upright or lying on the view, and writing
// depth only where they are solid, so their see-through corners hide nothing behind them.
#include "render_test_support.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/billboard.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine::testing {
namespace {

class Billboards : public RenderTest {
 protected:
  Camera& AddPerspectiveCamera() {
    Camera::Settings s = CameraSettings();
    s.projection = Camera::Projection::Perspective;
    return AddCamera(s);
  }
  Billboard& AddBoard(const std::string& sprite, glm::vec3 at, Billboard::Settings s = {}) {
    Object& o = scene().Create(sprite);
    o.transform().SetPosition(at);
    s.sprite = "test/" + sprite;
    return o.Add<Billboard>(s);
  }
  /// The red pixels' columns, first and last, along a row (-1 when none).
  static glm::ivec2 RedSpan(const PixelImage& shot, int row) {
    glm::ivec2 span(-1);
    for (int x = 0; x < shot.width(); ++x) {
      if (!Near(shot.Get(x, row), kRed, 40)) continue;
      if (span.x < 0) span.x = x;
      span.y = x;
    }
    return span;
  }
};

// The camera turns to look along +x, then along -z, the billboard and a flat sprite before it in
// each view. The billboard keeps its width; the flat sprite is seen edge on and goes.
TEST_F(Billboards, FaceTheCameraAfterItTurns) {
  Camera& cam = AddPerspectiveCamera();
  cam.transform().SetPosition({0, 0, 0});
  Billboard& board = AddBoard("red", {0, 0, 8});
  Object& flat = scene().Create("Flat");
  flat.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = "test/red"});
  flat.SetActive(false);
  glm::ivec2 ahead = RedSpan(render->ReadPixels(), 30);
  ASSERT_GE(ahead.x, 0);
  struct Case {
    const char* what;
    glm::vec3 look;
  };
  const Case cases[] = {{"a quarter turn", {1, 0, 0}}, {"a half turn", {0, 0, -1}}, {"part way", {0.6f, 0, 0.8f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cam.transform().SetRotation(glm::quatLookAtLH(c.look, glm::vec3(0, 1, 0)));
    board.transform().SetPosition(c.look * 8.0f);
    glm::ivec2 turned = RedSpan(render->ReadPixels(), 30);
    EXPECT_NEAR(turned.x, ahead.x, 1);
    EXPECT_NEAR(turned.y, ahead.y, 1);
    if (std::abs(c.look.z) < 0.01f) {
      board.object().SetActive(false);
      flat.SetActive(true);
      flat.transform().SetPosition(c.look * 8.0f);
      EXPECT_EQ(RedSpan(render->ReadPixels(), 30).x, -1) << "a flat sprite seen edge on is not there";
      flat.SetActive(false);
      board.object().SetActive(true);
    }
  }
}

// Under a camera looking down at 40 degrees, an upright billboard stands straight up and turns
// only about the vertical; a facing one lies flat on the view.
TEST_F(Billboards, UprightOnesTurnOnlyAboutTheVertical) {
  const glm::vec3 forward = glm::normalize(glm::vec3(0.3f, -0.64f, 0.7f));
  const glm::vec3 up = glm::quatLookAtLH(forward, glm::vec3(0, 1, 0)) * glm::vec3(0, 1, 0);
  Billboard& upright = AddBoard("ground", {1, 2, 3}, {.facing = Billboard::Facing::Upright});
  Billboard& facing = AddBoard("ground", {1, 2, 3}, {.facing = Billboard::Facing::Camera});
  auto a = upright.Corners(forward, up), b = facing.Corners(forward, up);
  ASSERT_TRUE(a && b);
  glm::vec3 side = (*a)[1] - (*a)[0], rise = (*a)[3] - (*a)[0];
  EXPECT_NEAR(side.y, 0.0f, 1e-5f) << "its base is level";
  EXPECT_NEAR(glm::length(glm::vec2(rise.x, rise.z)), 0.0f, 1e-5f) << "it stands straight up";
  EXPECT_NEAR(glm::dot(glm::normalize(side), forward), 0.0f, 1e-5f) << "turned square to the view";
  EXPECT_NEAR(rise.y, 0.4f, 1e-5f);
  EXPECT_NEAR(glm::distance((*a)[0], glm::vec3(1, 2, 3) - glm::normalize(side) * 0.4f), 0.0f, 1e-5f)
      << "the pivot (the middle of its base) at the object's place";
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(glm::dot((*b)[static_cast<size_t>(i)] - (*b)[0], forward), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::dot((*b)[3] - (*b)[0], up), 0.4f, 1e-5f) << "a facing one rises along the camera's up";
}

// A soft red disc with see-through corners stands in front and draws first; behind it a larger
// blue square, or a blue box. Through the corners the blue shows; the disc's middle hides it.
TEST_F(Billboards, SeeThroughCornersHideNothingBehind) {
  AddPerspectiveCamera();
  AddBoard("disc", {0, 0, 0}, {.sortingOrder = -1}).transform().SetLocalScale(2.0f);
  for (bool box : {false, true}) {
    SCOPED_TRACE(box ? "a box behind" : "a billboard behind");
    Object& behind = scene().Create("Behind");
    behind.transform().SetPosition({0, 0, box ? 4.0f : 2.0f});
    if (box) {
      behind.Add<MeshRenderer>(MeshRenderer::Settings{.mesh = ShareMesh(Mesh::Box(glm::vec3(6), Color::Hex(0x0000FF))),
                                                      .lit = false});
    } else {
      behind.transform().SetLocalScale(6.0f);
      behind.Add<Billboard>(Billboard::Settings{.sprite = "test/blue"});
    }
    PixelImage shot = render->ReadPixels();
    // The disc spans 3.2 units at a distance of 10: about 8.3 pixels each side of the middle.
    EXPECT_PIXEL(shot, 40, 30, kRed);
    EXPECT_PIXEL(shot, 46, 36, kBlue) << "a corner of the disc's square";
    behind.DestroyImmediate();
  }
}

}  // namespace
}  // namespace engine::testing
