// Which renderer ends up in front: sorting layer, then order in layer, then sorting group, then
// depth along the view, then place in the scene tree.
#include "render_test_support.h"

#include "engine/render/sorting_group.h"

namespace engine::testing {
namespace {

using Sorting = RenderTest;

TEST_F(Sorting, LayerThenOrderThenDepthThenTreeOrder) {
  struct Side {
    const char* layer;
    int order;
    float z;
  };
  struct Case {
    const char* what;
    Side red, blue;  // red is made first
    Rgba8 front;
  };
  const Case cases[] = {
      {"the later in the tree when all else ties", {"Default", 0, 0}, {"Default", 0, 0}, kBlue},
      {"a later layer", {"Foreground", 0, 0}, {"Default", 0, 0}, kRed},
      {"a later layer beats a higher order", {"Characters", -5, 0}, {"Props", 9, 0}, kRed},
      {"a higher order in the same layer", {"Default", 1, 0}, {"Default", 0, 0}, kRed},
      {"nearer the camera", {"Default", 0, -1}, {"Default", 0, 1}, kRed},
      {"order beats depth", {"Default", 0, -1}, {"Default", 1, 1}, kBlue},
  };
  for (bool perspective : {false, true}) {
    SCOPED_TRACE(perspective ? "perspective" : "orthographic");
    Camera::Settings cs = CameraSettings();
    if (perspective) cs.projection = Camera::Projection::Perspective;
    Camera& cam = AddCamera(cs);
    auto& red = AddSprite("red", {0, 0, 0});
    auto& blue = AddSprite("blue", {0.2f, 0, 0});
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      red.SetSortingLayer(c.red.layer);
      red.SetSortingOrder(c.red.order);
      red.transform().SetPosition({0, 0, c.red.z});
      blue.SetSortingLayer(c.blue.layer);
      blue.SetSortingOrder(c.blue.order);
      blue.transform().SetPosition({0.2f, 0, c.blue.z});
      PixelImage shot = render->ReadPixels();
      EXPECT_PIXEL(shot, 40, 30, c.front);
    }
    cam.object().DestroyImmediate();
    red.object().DestroyImmediate();
    blue.object().DestroyImmediate();
  }
}

// Two figures of two parts each: a red body with a green hat at orders 0 and 2, and a blue body
// at order 1 standing over both. Loose, the blue body splits the first figure; grouped, each
// figure draws whole.
TEST_F(Sorting, GroupsKeepTheirMembersTogether) {
  AddCamera();
  Object& first = scene().Create("First");
  Object& second = scene().Create("Second");
  auto part = [&](Object& parent, const char* sprite, int order, glm::vec2 at) {
    Object& o = scene().Create(sprite, &parent);
    o.transform().SetLocalPosition(at.x, at.y);
    o.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = std::string("test/") + sprite, .sortingOrder = order});
  };
  part(first, "red", 0, {0, 0});
  part(first, "green", 2, {0, 0.6f});
  part(second, "blue", 1, {0.4f, 0.3f});
  // Pixel (42,36): red body, green hat and blue body all overlap.
  EXPECT_PIXEL(render->ReadPixels(), 42, 36, kGreen);

  auto& g1 = first.Add<SortingGroup>(SortingGroup::Settings{.sortingOrder = 0});
  second.Add<SortingGroup>(SortingGroup::Settings{.sortingOrder = 1});
  EXPECT_PIXEL(render->ReadPixels(), 42, 36, kBlue);
  g1.SetSortingOrder(2);
  EXPECT_PIXEL(render->ReadPixels(), 42, 36, kGreen);
  // A disabled group sorts its members loose again.
  g1.SetEnabled(false);
  second.Get<SortingGroup>()->SetEnabled(false);
  EXPECT_PIXEL(render->ReadPixels(), 42, 36, kGreen);
  EXPECT_PIXEL(render->ReadPixels(), 44, 36, kBlue);  // blue over the red body, under the hat
}

TEST_F(Sorting, AGroupSortsAsOneAmongLooseRenderers) {
  AddCamera();
  Object& group = scene().Create("Group");
  group.Add<SortingGroup>(SortingGroup::Settings{.sortingLayer = "Default", .sortingOrder = 3});
  Object& inner = scene().Create("Inner", &group);
  inner.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = "test/red", .sortingLayer = "UI", .sortingOrder = 99});
  auto& loose = AddSprite("blue", {0, 0, 0}, {.sortingOrder = 5});
  EXPECT_PIXEL(render->ReadPixels(), 40, 30, kBlue) << "the group's own order (3) counts, not its member's";
  loose.SetSortingOrder(2);
  EXPECT_PIXEL(render->ReadPixels(), 40, 30, kRed);
}

}  // namespace
}  // namespace engine::testing
