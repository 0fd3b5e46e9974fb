// The asset store and sheet manifests: sizes, pivots, slices and anchors in world units, lazy
// loading, existence tests and folder listing. None of it needs a screen.
#include "render_test_support.h"

#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace engine::testing {
namespace {

// Checks what AssetStore reads from a folder of real files, without a screen. The fixture gives
// each test its own root holding the sheet that WriteTestSheet puts there; a test may add
// manifests or other files under "art" before asking the store about them. Sprites are looked up
// as "sheet/sprite", and the values checked are in world units or in page pixels. Lookups that
// fail return nothing and leave a message in the log, which the test for broken manifests takes
// out and counts.
class Assets : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's folders.
    // Clearing the folder first drops files left by an earlier run that had the same id and never
    // reached TearDown.
    root = std::filesystem::temp_directory_path() / ("puddlewick-assets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    WriteTestSheet(root);
  }
  void TearDown() override {
    std::filesystem::remove_all(root);
    EngineTest::TearDown();
  }
  std::filesystem::path root;
};

TEST_F(Assets, ManifestsGiveWorldSizesPivotsSlicesAndAnchors) {
  AssetStore store(root);
  auto halves = store.FindSprite("test/halves");
  ASSERT_TRUE(halves);
  EXPECT_EQ(halves->name, "test/halves");
  EXPECT_EQ(halves->size(), glm::vec2(0.8f, 0.8f));
  EXPECT_EQ(halves->min(), glm::vec2(-0.4f, -0.4f));
  // Eight page pixels make 0.8 units here, so ten page pixels go to a unit; the tip at (0.3, 0.2)
  // is thus three pixels right of the pivot and two above it.
  EXPECT_EQ(halves->rect, (PixelRect{32, 24, 8, 8})) << "counted from the page's bottom";
  ASSERT_TRUE(halves->Anchor("tip"));
  EXPECT_NEAR(halves->Anchor("tip")->x, 0.3f, 1e-6f);
  EXPECT_NEAR(halves->Anchor("tip")->y, 0.2f, 1e-6f) << "SVG y runs down, the world's up";
  EXPECT_FALSE(halves->Anchor("nose"));
  auto ground = store.FindSprite("test/ground");
  EXPECT_EQ(ground->min(), glm::vec2(-0.4f, 0.0f)) << "pivot at the middle of the base";
  auto frame = store.FindSprite("test/frame");
  EXPECT_TRUE(frame->sliced());
  EXPECT_EQ(frame->worldBorder(), glm::vec4(0.4f));
  EXPECT_FALSE(store.FindSprite("test/red")->sliced());
  EXPECT_FALSE(halves->texture->failed());
  EXPECT_EQ(halves->texture->width(), 64) << "the page's size is read without decoding it";
}

TEST_F(Assets, BakedScaleIsUndoneInWorldUnits) {
  std::filesystem::copy_file(root / "art" / "test_0.png", root / "art" / "big_0.png");
  std::ofstream(root / "art" / "big.atlas.json") << R"({"sheet": "big", "scale": 2.0, "pixelsPerUnit": 100,
    "pages": ["big_0.png"], "sprites": {"s": {"rect": [0, 0, 16, 8], "box": [-4, -2, 8, 4], "anchors": {"a": [2, 1]},
    "slice": [1, 2, 3, 0]}}})";
  AssetStore store(root);
  auto s = store.FindSprite("big/s");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->size(), glm::vec2(0.08f, 0.04f));
  // The box starts 4 left of the pivot and ends 2 below it; doubled, the pivot is 8 from the left
  // and 4 from the bottom.
  EXPECT_EQ(s->pivot, glm::vec2(8, 4));
  // The slice lists left, top, right, bottom as 1, 2, 3, 0, so doubling also swaps its second and
  // fourth values.
  EXPECT_EQ(s->border, glm::vec4(2, 0, 6, 4)) << "left, bottom, right, top in page pixels";
  EXPECT_NEAR(s->Anchor("a")->x, 0.02f, 1e-6f);
  EXPECT_NEAR(s->Anchor("a")->y, -0.01f, 1e-6f);
}

TEST_F(Assets, BrokenManifestsAndMissingSheetsAreReportedAndPlayGoesOn) {
  std::ofstream(root / "art" / "bad.atlas.json") << "{ not json";
  // Valid JSON, but the sprite names page 3 of an empty page list.
  std::ofstream(root / "art" / "odd.atlas.json") << R"({"pages": [], "sprites": {"x": {"page": 3, "rect": [0,0,1,1]}}})";
  AssetStore store(root);
  EXPECT_FALSE(store.FindSprite("bad/x"));
  EXPECT_FALSE(store.FindSprite("odd/x"));
  EXPECT_FALSE(store.FindSprite("none/x"));
  // Asked twice on purpose: the count below stays at one, so a repeated lookup must not log again.
  EXPECT_FALSE(store.FindSprite("none/x"));
  EXPECT_FALSE(store.FindSprite("noslash"));
  auto errors = log::TakeErrors();
  auto mentions = [&](const char* what) {
    return std::count_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(what) != std::string::npos; });
  };
  EXPECT_EQ(mentions("bad.atlas.json"), 1);
  EXPECT_EQ(mentions("odd.atlas.json"), 1);
  EXPECT_EQ(mentions("missing picture none/x"), 1);
  EXPECT_EQ(mentions("missing picture noslash"), 1);
}

TEST_F(Assets, ExistsAndListing) {
  AssetStore store(root);
  // Written after the store was made, so the listing below must read the folder as it is now.
  std::ofstream(root / "art" / "notes.txt") << "x";
  EXPECT_TRUE(store.Exists("art/test_0.png"));
  EXPECT_TRUE(store.Exists("art"));
  EXPECT_FALSE(store.Exists("art/nothing.png"));
  EXPECT_EQ(store.List("art"), (std::vector<std::string>{"notes.txt", "test.atlas.json", "test_0.png"}));
  EXPECT_EQ(store.List("art", "*.json"), std::vector<std::string>{"test.atlas.json"});
  EXPECT_EQ(store.List("art", "test_?.png"), std::vector<std::string>{"test_0.png"});
  EXPECT_TRUE(store.List("nowhere").empty());
  EXPECT_EQ(AssetStore::DefaultRoot().filename(), "assets");
  EXPECT_EQ(store.Resolve("/abs/path.png"), std::filesystem::path("/abs/path.png"));
}

}  // namespace
}  // namespace engine::testing
