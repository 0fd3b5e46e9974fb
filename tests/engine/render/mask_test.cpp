// Sprite masks: renderers visible inside or outside them, the mask's shape from its sprite's
// alpha, a custom sorting range, and masks kept to their sorting group.
#include "render_test_support.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"

namespace engine::testing {
namespace {

using Masks = RenderTest;

// A white sprite against the black background, so a pixel tells directly whether the renderer was
// drawn there. The tests scale it up to lie across the mask's edge, or place small ones wholly
// under the mask.
SpriteRenderer::Settings Cover(MaskInteraction m, int order = 0) {
  return {.sprite = "test/white", .sortingOrder = order, .maskInteraction = m};
}

TEST_F(Masks, InsideAndOutside) {
  struct Case {
    MaskInteraction interaction;
    Rgba8 inside, outside;
  };
  const Case cases[] = {
      {MaskInteraction::None, kWhite, kWhite},
      {MaskInteraction::VisibleInsideMask, kWhite, kBlack},
      {MaskInteraction::VisibleOutsideMask, kBlack, kWhite},
  };
  AddCamera();
  Object& mask = scene().Create("Mask");
  mask.transform().SetPosition({-2, 0, 0});
  // Ten pixels go to a unit, so a mask 4 wide centred at x = -2 covers columns 0 to 39. Columns 39
  // and 40, checked below, lie on either side of its edge.
  mask.Add<SpriteMask>(SpriteMask::Settings{.rectSize = {4, 6}});  // the left half of the view
  auto& cover = AddSprite("Cover", {0, 0, 0}, Cover(MaskInteraction::None));
  cover.transform().SetLocalScale(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.interaction));
    // One renderer is kept for all the cases, so a changed interaction must take effect in the
    // next picture.
    cover.SetMaskInteraction(c.interaction);
    PixelImage shot = render->ReadPixels();
    EXPECT_PIXEL(shot, 5, 30, c.inside);
    EXPECT_PIXEL(shot, 39, 5, c.inside);
    EXPECT_PIXEL(shot, 40, 30, c.outside);
    EXPECT_PIXEL(shot, 75, 55, c.outside);
  }
  cover.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  mask.SetActive(false);
  EXPECT_PIXEL(render->ReadPixels(), 5, 30, kBlack) << "no mask: nothing is inside one";
}

// A flat screen holds no depth or stencil; the first mask to come brings them, cleared.
TEST_F(Masks, AMaskThatComesToAFlatScreenWorksFromItsFirstPicture) {
  AddCamera();
  auto& cover = AddSprite("Cover", {0, 0, 0}, Cover(MaskInteraction::VisibleInsideMask));
  cover.transform().SetLocalScale(10);
  // This picture must be taken before the mask exists: it makes the screen draw flat once, so that
  // the next one has to bring in the stencil. The black pixels checked later would turn white if
  // that stencil started with stray marks in it.
  EXPECT_PIXEL(render->ReadPixels(), 5, 30, kBlack) << "no mask yet";
  Object& mask = scene().Create("Mask");
  mask.transform().SetPosition({-2, 0, 0});
  mask.Add<SpriteMask>(SpriteMask::Settings{.rectSize = {4, 6}});
  PixelImage shot = render->ReadPixels();
  EXPECT_PIXEL(shot, 5, 30, kWhite);
  EXPECT_PIXEL(shot, 40, 30, kBlack);
  EXPECT_PIXEL(shot, 75, 55, kBlack);
}

TEST_F(Masks, TakeTheShapeOfTheirSpritesAlpha) {
  AddCamera();
  Object& mask = scene().Create("Mask");
  mask.transform().SetLocalScale(3);
  mask.Add<SpriteMask>(SpriteMask::Settings{.sprite = "test/disc", .alphaCutoff = 0.5f});
  AddSprite("Cover", {0, 0, 0}, Cover(MaskInteraction::VisibleInsideMask)).transform().SetLocalScale(10);
  PixelImage shot = render->ReadPixels();
  EXPECT_PIXEL(shot, 40, 30, kWhite);
  EXPECT_PIXEL(shot, 40, 48, kWhite);  // inside the disc's radius of 21 pixels
  // This point is 23 pixels above the centre: past the disc's radius but still within its square,
  // which reaches 24. A mask that used the sprite's rectangle instead of its alpha would show
  // white here.
  EXPECT_PIXEL(shot, 40, 53, kBlack);
  EXPECT_PIXEL(shot, 22, 12, kBlack);  // the corner of the disc's square
}

// Both squares lie under the mask and differ only in height and sorting order. Being visible
// outside the mask, a square turns black where the mask acts on it and stays white where it
// doesn't.
TEST_F(Masks, ACustomRangeActsOnlyOnRenderersWithinIt) {
  AddCamera();
  Object& mask = scene().Create("Mask");
  mask.transform().SetPosition({-2, 0, 0});
  mask.Add<SpriteMask>(SpriteMask::Settings{
      .rectSize = {4, 6}, .customRange = true, .backLayer = "Default", .backOrder = 0, .frontLayer = "Default", .frontOrder = 5});
  auto& inRange = AddSprite("InRange", {-2, 1.5f, 0}, Cover(MaskInteraction::VisibleOutsideMask, 3));
  auto& atBack = AddSprite("AtBack", {-2, -1.5f, 0}, Cover(MaskInteraction::VisibleOutsideMask, 0));
  inRange.transform().SetLocalScale(2);
  atBack.transform().SetLocalScale(2);
  PixelImage shot = render->ReadPixels();
  // World (-2, 1.5) falls on column (-2 + 4) * 10 = 20 and row (1.5 + 3) * 10 = 45, the middle of
  // the square.
  EXPECT_PIXEL(shot, 20, 45, kBlack) << "order 3 is within (0, 5]: hidden by the mask";
  EXPECT_PIXEL(shot, 20, 15, kWhite) << "order 0 is the exclusive back end: not masked";
}

// The mask's rectangle covers both squares, so only membership of the group sets them apart. The
// outsider finds no mask that acts on it and, being visible only inside one, is not drawn at all.
TEST_F(Masks, AMaskInAGroupActsOnlyInsideIt) {
  AddCamera();
  Object& group = scene().Create("Group");
  group.Add<SortingGroup>();
  Object& mask = scene().Create("Mask", &group);
  mask.transform().SetPosition({-2, 0, 0});
  mask.Add<SpriteMask>(SpriteMask::Settings{.rectSize = {4, 6}});
  Object& member = scene().Create("Member", &group);
  member.transform().SetPosition({-2, 1.5f, 0});
  member.transform().SetLocalScale(2);
  member.Add<SpriteRenderer>(Cover(MaskInteraction::VisibleInsideMask));
  auto& outsider = AddSprite("Outsider", {-2, -1.5f, 0}, Cover(MaskInteraction::VisibleInsideMask));
  outsider.transform().SetLocalScale(2);
  PixelImage shot = render->ReadPixels();
  EXPECT_PIXEL(shot, 20, 45, kWhite);
  EXPECT_PIXEL(shot, 20, 15, kBlack);
}

}  // namespace
}  // namespace engine::testing
