// Pixel images: the bottom-left origin, sprites cut at run time, uploads that holders see, resizes
// that leave holders intact, and PNG and JPEG in and out.
#include "render_test_support.h"

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine::testing {
namespace {

using PixelImages = RenderTest;

TEST(PixelImageFiles, ReadsPicturesTopRowFirstIntoABottomUpImage) {
  // corners.png, made by another program: red top left, green top right, blue bottom left, white bottom right.
  auto image = PixelImage::Load(PUDDLEWICK_SOURCE_DIR "/tests/engine/render/fixtures/corners.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Get(0, 0), kBlue);
  EXPECT_EQ(image->Get(1, 0), kWhite);
  EXPECT_EQ(image->Get(0, 1), kRed);
  EXPECT_EQ(image->Get(1, 1), kGreen);
  auto png = PixelImage::Decode(image->EncodePng());
  ASSERT_TRUE(png);
  EXPECT_TRUE(std::equal(png->pixels().begin(), png->pixels().end(), image->pixels().begin()));
  // JPEG is lossy and has no alpha, but keeps the picture the right way up.
  PixelImage big(32, 32, kBlue);
  big.FillRect({0, 16, 32, 16}, kRed);
  auto jpeg = PixelImage::Decode(big.EncodeJpeg(95));
  ASSERT_TRUE(jpeg);
  EXPECT_PRED3(Near, jpeg->Get(8, 4), kBlue, 8);
  EXPECT_PRED3(Near, jpeg->Get(8, 28), kRed, 8);
  EXPECT_FALSE(PixelImage::Decode(std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(PixelImages, OriginIsTheBottomLeftWhenDrawn) {
  AddCamera();
  PixelImage image(4, 2, kBlue);
  image.Set(0, 0, kRed);
  auto sprite = image.CutSprite({0, 0, 4, 2}, {0, 0}, 10);
  AddSprite("Image", {0, 0, 0}, {.spriteRef = sprite});
  PixelImage shot = render->ReadPixels();
  EXPECT_PIXEL(shot, 40, 30, kRed);
  EXPECT_PIXEL(shot, 41, 30, kBlue);
  EXPECT_PIXEL(shot, 40, 31, kBlue);
  EXPECT_PIXEL(shot, 43, 31, kBlue);
  EXPECT_PIXEL(shot, 44, 30, kBlack);
}

TEST_F(PixelImages, UploadsShowInHoldersAndResizesLeaveThemIntact) {
  AddCamera();
  PixelImage image(4, 4, kRed);
  image.FillRect({2, 0, 2, 4}, kGreen);
  auto right = image.CutSprite({2, 0, 2, 2}, {1, 1}, 10);  // a sprite of part of the image
  auto& shown = AddSprite("Part", {0, 0, 0}, {.spriteRef = right});
  EXPECT_PIXEL(render->ReadPixels(), 40, 30, kGreen);

  image.Fill(kBlue);
  image.Upload();
  EXPECT_PIXEL(render->ReadPixels(), 40, 30, kBlue) << "the same size: the holder sees the new pixels";

  std::weak_ptr<Texture> old = image.texture();
  image.Resize(8, 8);
  image.Fill(kWhite);
  image.Upload();
  EXPECT_NE(image.texture().get(), right->texture.get());
  EXPECT_FALSE(old.expired());
  EXPECT_PIXEL(render->ReadPixels(), 40, 30, kBlue) << "the old holder keeps the old texture";
  shown.SetSprite(image.CutSprite({0, 0, 8, 8}, {4, 4}, 10));
  right.reset();
  EXPECT_TRUE(old.expired()) << "once no holder is left, the old texture goes";
  EXPECT_PIXEL(render->ReadPixels(), 40, 30, kWhite);
}

}  // namespace
}  // namespace engine::testing
