// A page's pictures at the page's size: the region map drawn to exact colours with white round its
// regions, the ink drawn smooth without a dark rim, the pictures read once and kept, and the page's
// size taken from its start picture when it has no ink.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../engine/storage/temp_folder.h"
#include "engine/render/asset_store.h"
#include "foundation/coloring/picture_material.h"
#include "minigames/coloring/canvas/page_config.h"

namespace coloring::testing {
namespace {

constexpr engine::Rgba8 kInk{59, 44, 74, 255};
constexpr engine::Rgba8 kWhite{255, 255, 255, 255};

class PagePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder / "pictures");
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(folder.path()));
  }
  void TearDown() override { engine::AssetStore::SetDefault(nullptr); }

  /// A map 20 x 10: region 1 on the left, 2 on the right, the corners clear.
  void WriteMap(const std::string& id) {
    engine::PixelImage map(20, 10);
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 20; ++x) map.Set(x, y, {static_cast<uint8_t>(x < 10 ? 1 : 2), 0, 0, 255});
    }
    for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {0, 9}, {19, 9}}) map.Set(x, y, {});
    ASSERT_TRUE(map.SavePng(folder / ("pictures/" + id + "_reg.png")));
  }

  engine::testing::TempFolder folder;
};

TEST_F(PagePictureTest, TheRegionMapIsDrawnAtThePagesSizeInExactColoursWithWhiteAroundTheRegions) {
  WriteMap("p");
  auto page = ColoringPageConfig::ForPage("p");
  page->SetPaintingArea({1000.0f, 500.0f});
  const engine::PixelImage* map = page->RegionTexture();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->width(), 2048);
  EXPECT_EQ(map->height(), 1024);
  for (engine::Rgba8 p : map->pixels()) {
    bool known = p == kWhite || p == engine::Rgba8{1, 0, 0, 255} || p == engine::Rgba8{2, 0, 0, 255};
    ASSERT_TRUE(known) << "a map pixel " << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << " no region has";
  }
  EXPECT_EQ(map->Get(0, 0), kWhite) << "a clear corner is white";
  EXPECT_EQ(map->Get(2047, 1023), kWhite);
  EXPECT_EQ(map->Get(500, 512), (engine::Rgba8{1, 0, 0, 255}));
  EXPECT_EQ(map->Get(1500, 512), (engine::Rgba8{2, 0, 0, 255}));

  struct Case {
    glm::vec2 area;
    glm::ivec2 size;
  };
  for (const Case& c : {Case{{1000.0f, 500.0f}, {2048, 1024}}, Case{{300.0f, 900.0f}, {683, 2048}}, Case{{1024.0f, 768.0f}, {2048, 1536}}}) {
    auto other = ColoringPageConfig::ForPage("p");
    other->SetPaintingArea(c.area);
    EXPECT_EQ(other->TextureSize(), c.size) << c.area.x << " x " << c.area.y;
  }
}

TEST_F(PagePictureTest, TheMaterialDrawsInkSmoothWithoutADarkRimAndAMapExact) {
  // A line one pixel wide down the middle of a clear 8 x 8 picture.
  engine::PixelImage ink(8, 8);
  for (int y = 0; y < 8; ++y) ink.Set(4, y, kInk);
  foundation::PictureMaterial material;
  engine::PixelImage smooth = material.Draw(ink, {4, 4}, ColoringPageConfig::kOutlineAntialiasing);
  engine::Rgba8 onLine = smooth.Get(2, 1);
  EXPECT_NEAR(onLine.a, 128, 40) << "half the pixel is line";
  EXPECT_EQ((engine::Rgba8{onLine.r, onLine.g, onLine.b, 255}), kInk) << "the clear half adds no dark";
  EXPECT_EQ(smooth.Get(0, 1).a, 0);

  engine::PixelImage exact = material.Draw(ink, {5, 3}, ColoringPageConfig::kRegionAntialiasing);
  for (engine::Rgba8 p : exact.pixels()) EXPECT_TRUE(p == kInk || p == engine::Rgba8{}) << "one sample copies a colour as it is";
}

TEST_F(PagePictureTest, ThePicturesAreReadOnceAndTheStartPictureSizesAPageWithoutInk) {
  WriteMap("p");
  // Ink baked at the size the page draws it needs no drawing again.
  ASSERT_TRUE(engine::PixelImage(2048, 1024, kInk).SavePng(folder / "pictures/p_outline.png"));
  auto page = ColoringPageConfig::ForPage("p");
  page->BuildOutlineSprite(false);
  page->BuildRegionSprite(false);
  std::filesystem::remove_all(folder / "pictures");
  page->SetPaintingArea({400.0f, 200.0f});
  ASSERT_NE(page->OutlineTexture(), nullptr) << "the ink read first is kept";
  EXPECT_EQ(page->OutlineTexture()->width(), 2048);
  ASSERT_NE(page->RegionTexture(), nullptr);
  EXPECT_EQ(page->OutlineTexture(), page->OutlineTexture()) << "drawn once";

  std::filesystem::create_directories(folder / "pictures");
  WriteMap("q");
  ASSERT_TRUE(engine::PixelImage(30, 40, kWhite).SavePng(folder / "pictures/q_start.png"));
  auto plain = ColoringPageConfig::ForPage("q");
  ASSERT_TRUE(plain->OutlinePath().empty());
  plain->startImagePath = "pictures/q_start";
  EXPECT_EQ(plain->GetSize(), glm::vec2(30.0f, 40.0f)) << "no ink: the start picture's size, before the map's";
  ASSERT_NE(plain->startImageTexture, std::nullopt);

  auto none = ColoringPageConfig::ForPage("gone");
  EXPECT_EQ(none->GetSize(), glm::vec2(0.0f, 0.0f));
}

}  // namespace
}  // namespace coloring::testing
