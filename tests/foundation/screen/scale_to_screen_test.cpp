// The pieces that size and place pictures to the screen or to what a camera sees.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/screen/adaptive_sprite.h"
#include "foundation/screen/scale_quad_relative_to_camera.h"
#include "foundation/screen/scale_relative_to_camera.h"
#include "foundation/screen/scale_scene_object.h"
#include "foundation/screen/stay_at_top.h"
#include "screen_fixture.h"

namespace foundation {
namespace {

using testing::ExpectNear;

struct ScaleToScreenTest : testing::ScreenTest {
  /// Builds a one-object scene with a main camera and starts it.
  template <class F>
  engine::Object& Build(F&& addTo, float cameraSize = 5.0f, glm::vec3 cameraAt = {0, 0, -10}) {
    engine::Ref<engine::Object> made;
    Scene("S", [&](engine::Scene& s) {
      camera = &MainCamera(s, cameraSize, cameraAt);
      made = &s.Create("Thing");
      // Three different factors make it visible whether a component multiplied an axis, replaced
      // it or left it alone.
      made->transform().SetLocalScale({2, 3, 4});
      // Runs after the camera exists, so the callbacks passed in may already use the camera
      // member.
      addTo(*made);
    });
    Start("S");
    Run(0.05);
    return *made;
  }
  engine::Ref<engine::Camera> camera;
};

// Fill replaces the scale by screen over reference on each axis and sets z to 0. Max and Min
// multiply x and y of the existing scale by the larger or the smaller of the two ratios and keep
// z. At 2520 wide the ratios are 1.3125 and 1, so Max gives 2 * 1.3125 = 2.625 and Min changes
// nothing. At 1440 the smaller ratio is 0.75.
TEST_F(ScaleToScreenTest, SceneObjectsScaleByTheScreenAgainstTheirReference) {
  using Type = ScaleSceneObject::ScaleType;
  struct Case {
    Type type;
    glm::ivec2 screen;
    glm::vec3 scale;  // from (2, 3, 4)
  };
  // Against a 1920 x 1080 reference; the logical screen is always 1080 high.
  const Case cases[] = {
      {Type::Fill, {1920, 1080}, {1, 1, 0}},
      {Type::Fill, {2520, 1080}, {1.3125f, 1, 0}},
      {Type::Max, {2520, 1080}, {2.625f, 3.9375f, 4}},
      {Type::Min, {2520, 1080}, {2, 3, 4}},
      {Type::Min, {1440, 1080}, {1.5f, 2.25f, 4}},
      {Type::None, {1440, 1080}, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Restart();
    Screen(c.screen.x, c.screen.y);
    engine::Object& o = Build([&](engine::Object& thing) {
      thing.Add<ScaleSceneObject>(ScaleSceneObject::Settings{c.type, 1920, 1080});
    });
    ExpectNear(o.transform().localScale(), c.scale);
  }
  // The reference the scenes were first drawn for.
  EXPECT_FLOAT_EQ(ScaleSceneObject().ScaleY(), 1080.0f / 768.0f);
}

// The width needs a factor of (160/9) / 2, about 8.89, and the height 10 / 1 = 10. Fitting in
// takes the smaller, covering takes the larger.
TEST_F(ScaleToScreenTest, APictureBeforeTheCameraFitsInOrCoversTheView) {
  struct Case {
    AspectMode mode;
    glm::vec2 pivot;
    float scale;
    glm::vec3 position;
  };
  // A 2 x 1 picture before a camera at (1, 2, -10) that sees 160/9 x 10 units.
  const float across = 160.0f / 9;
  // When the picture is sized, its pivot goes to the same share of the view: a pivot at the lower
  // left lands on the view's lower left corner. With None the pivot is ignored and the object
  // stands at the camera's centre. In all cases z is the camera's -10 plus the offset of 5.
  const Case cases[] = {
      {AspectMode::FitInParent, {0.5f, 0.5f}, across / 2, {1, 2, -5}},
      {AspectMode::EnvelopeParent, {0.5f, 0.5f}, 10.0f, {1, 2, -5}},
      {AspectMode::EnvelopeParent, {0.0f, 0.0f}, 10.0f, {1 - across / 2, 2 - 5, -5}},
      {AspectMode::None, {0.0f, 0.0f}, 2.0f, {1, 2, -5}},  // placed, not sized
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Restart();
    engine::Object& o = Build(
        [&](engine::Object& thing) {
          thing.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.spriteRef = Picture({2, 1}, c.pivot)});
          thing.Add<ScaleRelativeToCamera>(ScaleRelativeToCameraBase::Settings{
              .cam = camera.get(), .offset = {0, 0, 5}, .aspectMode = c.mode});
        },
        5.0f, {1, 2, -10});
    EXPECT_NEAR(o.transform().localScale().x, c.scale, 1e-4f);
    ExpectNear(o.transform().position(), c.position);
  }
}

TEST_F(ScaleToScreenTest, ACardKeepsItsPicturesProportionsAndLiesFlat) {
  struct Case {
    AspectMode mode;
    glm::ivec2 picture;
    glm::vec3 scale;
  };
  const float across = 160.0f / 9;
  // The picture is twice as wide as high. Fitted in, it takes the full width and half of that as
  // its height, about 8.89 of the 10 available. To cover the view it must be 10 high and so 20
  // wide. Both set z to 0.
  const Case cases[] = {
      {AspectMode::FitInParent, {200, 100}, {across, across / 2, 0}},
      {AspectMode::EnvelopeParent, {200, 100}, {20, 10, 0}},
      {AspectMode::EnvelopeParent, {0, 0}, {2, 3, 4}},  // no picture: left as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Restart();
    engine::Object& o = Build([&](engine::Object& thing) {
      // The plane measures 1 x 1, so the resulting scale is the card's size in world units.
      engine::MeshRenderer::Settings card{.mesh = engine::ShareMesh(engine::Mesh::Plane({1, 1}))};
      // Without a texture the sprite still has a rectangle, and its width and height are all that
      // the proportions need.
      if (c.picture.x > 0) card.spriteRef = engine::Sprite::FromTexture(nullptr, {0, 0, c.picture.x, c.picture.y}, {});
      thing.Add<engine::MeshRenderer>(card);
      thing.Add<ScaleQuadRelativeToCamera>(ScaleRelativeToCameraBase::Settings{.cam = camera.get(), .aspectMode = c.mode});
    });
    ExpectNear(o.transform().localScale(), c.scale);
  }
}

// In perspective the visible height grows with distance: 2 * distance * tan(half the field of
// view). At distance 10 and 60 degrees that is 20 * tan(30), about 11.55.
TEST_F(ScaleToScreenTest, APerspectiveCameraIsMeasuredAtTheOffsetsDistance) {
  engine::Ref<ScaleRelativeToCamera> scaler;
  Build([&](engine::Object& thing) {
    // The projection is changed while the scene is being built, before the scaler starts and
    // measures the view.
    camera->settings.projection = engine::Camera::Projection::Perspective;
    camera->settings.fieldOfView = 60.0f;
    scaler = &thing.Add<ScaleRelativeToCamera>(ScaleRelativeToCameraBase::Settings{.cam = camera.get(), .offset = {0, 0, 10}});
  });
  float height = 20.0f * std::tan(30.0f * 3.14159265f / 180.0f);
  EXPECT_NEAR(scaler->GetParentSize().y, height, 1e-4f);
  EXPECT_NEAR(scaler->GetParentSize().x, height * 16 / 9, 1e-4f);
  // The way back from height and distance must give the field of view the camera was set to.
  EXPECT_NEAR(ScaleRelativeToCameraBase::FOVForHeightAndDistance(height, 10), 60.0f, 1e-3f);
  // At half the distance the view is half as high, so its width is height / 2 * 16 / 9, or height
  // * 8 / 9.
  EXPECT_NEAR(ScaleRelativeToCameraBase::FrustumWidthAtDistance(*camera, 5), height * 8 / 9, 1e-4f);
  engine::Rect area = scaler->GetParentRect();
  EXPECT_NEAR(area.centre().x, 0.0f, 1e-5f);
  EXPECT_NEAR(area.size.y, height, 1e-4f);
}

// Each axis is stretched on its own, so the picture's proportions are not kept: x becomes (40/3) /
// 2 and y becomes 10 / 1. The old scale is replaced on all axes, with z set to 1, and the pivot
// away from the centre makes no difference to the size.
TEST_F(ScaleToScreenTest, ABackdropStretchesToCoverTheMainCamerasView) {
  Screen(1440, 1080);
  engine::Object& o = Build([&](engine::Object& thing) {
    thing.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.spriteRef = Picture({2, 1}, {0.2f, 0.7f})});
    thing.Add<AdaptiveSprite>();
  });
  ExpectNear(o.transform().localScale(), {40.0f / 3 / 2, 10, 1});  // a view of 40/3 x 10
}

TEST_F(ScaleToScreenTest, AnObjectMadeLowOnTheScreenMovesUpToItsTopEdge) {
  engine::Ref<engine::Object> banner;
  Scene("S", [&](engine::Scene& s) {
    camera = &MainCamera(s, 5.0f, {1, 0, -10});
    banner = &s.Create("Flag");
    banner->transform().SetPosition({3, -2, 4});
    banner->Add<StayAtTop>();
  });
  Start("S");
  // The top edge is the camera's y plus its half height, 0 + 5. Just y changes: x stays 3 although
  // the camera is at 1, and z stays 4. No further frames are run before the check.
  ExpectNear(banner->transform().position(), {3, 5, 4});
}

}  // namespace
}  // namespace foundation
