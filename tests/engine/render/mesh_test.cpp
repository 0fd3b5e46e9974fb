// Meshes: the builders' shapes, depth between meshes, billboards and flat sprites whichever draws
// first, mirrored poses, and the soft light on both sides of a face.
#include "render_test_support.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/billboard.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"

namespace engine::testing {
namespace {

TEST(MeshRendererPicture, IsTheSpritesRectangleOrNothing) {
  MeshRenderer pictured({.mesh = ShareMesh(Mesh::Plane({1, 1})), .spriteRef = Sprite::FromTexture(nullptr, {8, 4, 64, 32}, {})});
  EXPECT_EQ(pictured.pictureSize(), glm::ivec2(64, 32));
  MeshRenderer plain({.mesh = ShareMesh(Mesh::Plane({1, 1}))});
  EXPECT_EQ(plain.pictureSize(), glm::ivec2(0, 0));
}

TEST(MeshBuilders, FacesWindOutwardAndShapesHaveTheirSize) {
  Mesh mirrored = Mesh::Box({1, 1, 1});
  mirrored.Append(Mesh::Sphere(0.5f), glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) *
                                          glm::translate(glm::mat4(1.0f), glm::vec3(2, 0, 0)));
  struct Case {
    const char* what;
    Mesh mesh;
    glm::vec3 min, max;
  };
  const Case cases[] = {
      {"box", Mesh::Box({2, 1, 3}), {-1, -0.5f, -1.5f}, {1, 0.5f, 1.5f}},
      {"rounded box", Mesh::Box({2, 1, 3}, Color::White(), 0.3f), {-1, -0.5f, -1.5f}, {1, 0.5f, 1.5f}},
      {"box rounded past its size", Mesh::Box({1, 1, 1}, Color::White(), 5.0f), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"plane", Mesh::Plane({4, 2}, Color::White(), {3, 2}), {-2, 0, -1}, {2, 0, 1}},
      {"cylinder", Mesh::Cylinder(0.5f, 2), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {"sphere", Mesh::Sphere(1), {-1, -1, -1}, {1, 1, 1}},
      {"road", Mesh::Road({.length = 20, .lanes = 3, .laneWidth = 2, .kerbWidth = 0.5f}), {-3.5f, 0, 0}, {3.5f, 0.08f, 20}},
      {"a sphere appended through a mirror", mirrored, {-2.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Mesh& m = c.mesh;
    ASSERT_GT(m.triangleCount(), 0u);
    ASSERT_EQ(m.normals.size(), m.vertexCount());
    ASSERT_EQ(m.colors.size(), m.vertexCount());
    int inward = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], d = m.positions[m.indices[i + 2]];
      glm::vec3 face = glm::cross(b - a, d - a);
      glm::vec3 facing = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
      if (glm::length(face) > 1e-7f && glm::dot(face, facing) <= 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0) << "triangles wound against their normals";
    Bounds box = m.LocalBounds();
    EXPECT_NEAR(glm::distance(box.min, c.min), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(box.max, c.max), 0.0f, 1e-4f);
  }
}

TEST(MeshBuilders, TheRoadCarriesItsLinesInVertexColours) {
  Mesh::RoadSettings s{.length = 8, .lanes = 3, .laneWidth = 2, .lineWidth = 0.2f, .dashLength = 2, .gapLength = 2,
                       .edgeInset = 0.3f, .kerbWidth = 0.5f};
  Mesh road = Mesh::Road(s);
  // The colour of the road's top at a point, from the triangle that holds it.
  auto colourAt = [&](float x, float z) -> std::optional<Color> {
    for (size_t i = 0; i < road.indices.size(); i += 3) {
      glm::vec3 p[3];
      for (int k = 0; k < 3; ++k) p[k] = road.positions[road.indices[i + static_cast<size_t>(k)]];
      if (std::abs(p[0].y - p[1].y) > 1e-6f || std::abs(p[0].y - p[2].y) > 1e-6f) continue;  // a kerb's face
      auto side = [&](glm::vec3 a, glm::vec3 b) { return (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x); };
      float d0 = side(p[0], p[1]), d1 = side(p[1], p[2]), d2 = side(p[2], p[0]);
      bool neg = d0 < 0 || d1 < 0 || d2 < 0, pos = d0 > 0 || d1 > 0 || d2 > 0;
      if (!(neg && pos)) return road.colors[road.indices[i]];
    }
    return std::nullopt;
  };
  struct Case {
    const char* what;
    float x, z;
    Color colour;
  };
  const Case cases[] = {
      {"a lane", -2.0f, 1.0f, s.asphalt},
      {"a dash between lanes", -1.0f, 1.0f, s.line},
      {"the gap after it", -1.0f, 3.0f, s.asphalt},
      {"the next dash", 1.0f, 5.0f, s.line},
      {"the solid edge line", 2.6f, 3.0f, s.line},
      {"a kerb's first stripe", 3.2f, 0.5f, s.kerb},
      {"its second", -3.2f, 2.0f, s.kerbStripeColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto colour = colourAt(c.x, c.z);
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(*colour, c.colour);
  }
}

class Meshes : public RenderTest {
 protected:
  /// Perspective from z = -10 looking along +z.
  Camera& AddPerspectiveCamera() {
    Camera::Settings s = CameraSettings();
    s.projection = Camera::Projection::Perspective;
    return AddCamera(s);
  }
  MeshRenderer& AddBox(const std::string& name, glm::vec3 at, float size, Color colour, bool lit = false, int order = 0) {
    Object& o = scene().Create(name);
    o.transform().SetPosition(at);
    return o.Add<MeshRenderer>(MeshRenderer::Settings{
        .mesh = ShareMesh(Mesh::Box(glm::vec3(size), colour)), .lit = lit, .sortingOrder = order});
  }
};

// The near thing is red, the far one blue and larger, behind it; each kind against each, with
// either drawn first by order or by place in the tree. Flat sprites write no depth, so they are
// tested only where sorting leaves them after a solid mesh (same layer and order).
TEST_F(Meshes, TheNearerHidesTheFartherWhicheverDrawsFirst) {
  enum Kind { Box, Board, Flat };
  struct Case {
    const char* what;
    Kind nearKind, farKind;
    bool orders;  // the near one also drawn first and last by its sorting order
  };
  const Case cases[] = {
      {"box before box", Box, Box, true},
      {"box before billboard", Box, Board, true},
      {"billboard before box", Board, Box, true},
      {"billboard before billboard", Board, Board, true},
      {"box before a flat sprite", Box, Flat, false},
  };
  AddPerspectiveCamera();
  auto make = [&](Kind kind, const std::string& name, glm::vec3 at, float size, Rgba8 colour, int order) {
    Color c{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1};
    if (kind == Box) return &AddBox(name, at, size, c, false, order).object();
    Object& o = scene().Create(name);
    o.transform().SetPosition(at);
    o.transform().SetLocalScale(size / 0.8f);
    std::string sprite = colour == kRed ? "test/red" : "test/blue";
    if (kind == Board) o.Add<Billboard>(Billboard::Settings{.sprite = sprite, .sortingOrder = order});
    if (kind == Flat) o.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = sprite, .sortingOrder = order});
    return &o;
  };
  for (const Case& c : cases) {
    for (int nearOrder : c.orders ? std::vector<int>{-1, 0, 1} : std::vector<int>{0}) {
      for (bool nearMadeFirst : {true, false}) {
        SCOPED_TRACE(std::string(c.what) + ", near at order " + std::to_string(nearOrder) +
                     (nearMadeFirst ? ", made first" : ", made last"));
        Object *nearObject = nullptr, *farObject = nullptr;
        auto makeNear = [&] { nearObject = make(c.nearKind, "Near", {0, 0, 0}, 1.5f, kRed, nearOrder); };
        auto makeFar = [&] { farObject = make(c.farKind, "Far", {0, 0, 4}, 5.0f, kBlue, 0); };
        if (nearMadeFirst) {
          makeNear();
          makeFar();
        } else {
          makeFar();
          makeNear();
        }
        PixelImage shot = render->ReadPixels();
        EXPECT_PIXEL(shot, 40, 30, kRed);
        EXPECT_PIXEL(shot, 40, 37, kBlue);  // the far one shows round the near one
        nearObject->DestroyImmediate();
        farObject->DestroyImmediate();
      }
    }
  }
}

// A card facing the camera shows the "halves" sprite across its uvs: red left, blue right; tinted
// see-through, it lets a green box behind show through it.
TEST_F(Meshes, ACardShowsItsSpriteAndCanBeSeenThrough) {
  AddPerspectiveCamera();
  Object& card = scene().Create("Card");
  card.transform().SetLocalEuler({-90, 0, 0});  // the plane's up turned towards the camera
  auto& mesh = card.Add<MeshRenderer>(
      MeshRenderer::Settings{.mesh = ShareMesh(Mesh::Plane({4, 4})), .sprite = "test/halves", .lit = false});
  PixelImage shot = render->ReadPixels();
  EXPECT_PIXEL(shot, 34, 30, kRed);
  EXPECT_PIXEL(shot, 46, 30, kBlue);
  Rgba8 corner = shot.Get(31, 39);
  EXPECT_TRUE(corner.g > 150 && corner.b < 20) << "green, the sprite's top left pixel, is at the top left: " << Show(corner);
  AddBox("Behind", {0, 0, 3}, 6.0f, Color::Hex(0x00FF00));
  mesh.SetColor(Color::White().WithAlpha(0.5f));
  EXPECT_PIXEL(render->ReadPixels(), 34, 30, (Rgba8{128, 128, 0, 255}));
}

// A box turned on its corner: with one sample a pixel its edges are hard (every pixel is the box's
// colour or the background's); with four, on the screen or in a render texture, they are soft.
TEST_F(Meshes, SamplesSoftenTheEdgesOfMeshes) {
  auto target = RenderTexture::Create(kWidth, kHeight, {.mipmaps = false}, 4);
  target->ReadPixels();
  if (target->drawnSamples() < 4) GTEST_SKIP() << "this driver draws one sample a pixel";
  Camera& cam = AddPerspectiveCamera();
  AddBox("Box", {0, 0, 0}, 3.0f, Color::Hex(0xFFFFFF)).transform().SetLocalEuler({0, 0, 45});
  auto softPixels = [](const PixelImage& shot) {
    int n = 0;
    for (Rgba8 p : shot.pixels()) n += !Near(p, kWhite, 0) && !Near(p, kBlack, 0);
    return n;
  };
  EXPECT_EQ(softPixels(render->ReadPixels()), 0);
  render->SetMultisample(4);
  PixelImage screen = render->ReadPixels();
  EXPECT_GT(softPixels(screen), 20);
  EXPECT_PIXEL(screen, 40, 30, kWhite);
  render->SetMultisample(1);
  EXPECT_EQ(softPixels(render->ReadPixels()), 0);

  cam.settings.target = target;
  render->Render();
  PixelImage drawn = target->ReadPixels();
  EXPECT_GT(softPixels(drawn), 20);
  EXPECT_PIXEL(drawn, 40, 30, kWhite);
}

TEST_F(Meshes, AMirroredMeshDrawsAndLightsLikeItsTwin) {
  AddPerspectiveCamera();
  MeshRenderer& box = AddBox("Box", {0, 0, 0}, 2.0f, Color::Hex(0xFFD04A), true);
  box.transform().SetLocalEuler({20, 30, 0});
  PixelImage plain = render->ReadPixels();
  EXPECT_GT(plain.Get(40, 30).r, 100) << "the box shows";
  for (glm::vec3 scale : {glm::vec3(-1, 1, 1), glm::vec3(1, -1, 1), glm::vec3(-1, -1, -1)}) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{scale.x, scale.y, scale.z}));
    box.transform().SetLocalScale(scale);
    PixelImage flipped = render->ReadPixels();
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) differing += !Near(plain.Get(x, y), flipped.Get(x, y), 3);
    }
    EXPECT_EQ(differing, 0) << "a symmetric box mirrored is the same box";
  }
}

// A square plane faces the camera, or turns its back on it, plain or mirrored. Lit from the
// camera's side it shows its own colour; lit from behind, the shade: whichever way it winds.
TEST_F(Meshes, BothSidesOfAFaceTakeTheLightFromTheSideSeen) {
  AddPerspectiveCamera();
  Object& sun = scene().Create("Sun");
  const Color shade = Color::Hex(0x806040);
  auto& light = sun.Add<DirectionalLight>(DirectionalLight::Settings{.shade = shade, .wrap = 0.0f});
  Object& card = scene().Create("Card");
  card.Add<MeshRenderer>(MeshRenderer::Settings{.mesh = ShareMesh(Mesh::Plane({3, 3}))});
  const Rgba8 full = kWhite, dark{0x80, 0x60, 0x40, 255};
  struct Case {
    const char* what;
    glm::vec3 euler, scale;
  };
  const Case cases[] = {
      {"facing the camera", {-90, 0, 0}, {1, 1, 1}},
      {"its back to the camera", {90, 0, 0}, {1, 1, 1}},
      {"mirrored, facing", {-90, 0, 0}, {-1, 1, 1}},
      {"mirrored, its back turned", {90, 0, 0}, {1, 1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    card.transform().SetLocalEuler(c.euler);
    card.transform().SetLocalScale(c.scale);
    sun.transform().SetRotation(glm::quatLookAtLH(glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)));  // travelling away from the camera
    EXPECT_PIXEL(render->ReadPixels(), 40, 30, full);
    sun.transform().SetRotation(glm::quatLookAtLH(glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)));  // towards it
    EXPECT_PIXEL(render->ReadPixels(), 40, 30, dark);
  }
  light.SetEnabled(false);
  sun.transform().SetRotation(glm::quatLookAtLH(glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)));
  PixelImage unlitSun = render->ReadPixels();
  EXPECT_FALSE(Near(unlitSun.Get(40, 30), full, 2) || Near(unlitSun.Get(40, 30), dark, 2))
      << "without a light, the default one from the upper left";
}

}  // namespace
}  // namespace engine::testing
