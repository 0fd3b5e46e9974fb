// The art baker, run as the build runs it, on small sheets written here; pages are read back with cairo.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/asset_store.h"
#include "engine/render/atlas.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;  // keeps the sheet's order, which the manifest promises

// Pivot at the bottom middle of the crate, off-centre for the dot: both are where a wrong
// rect or a flipped pivot would show.
const char* const kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
<defs>
  <linearGradient id="grad_fade" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/>
  </linearGradient>
  <clipPath id="clip_left"><rect x="-20" y="-20" width="20" height="40"/></clipPath>
  <rect id="shape_block" x="-20" y="-20" width="40" height="40"/>
  <g id="g_not_a_sprite"><rect width="5" height="5"/></g>
  <g id="crate" data-box="-20 -30 40 30" data-anchor-top="0 -30" data-anchor-side="20 -15" data-slice="4 5 6 7"
     data-order="3" data-label="wooden crate">
    <rect x="-20" y="-30" width="40" height="30" fill="#00ff00"/>
  </g>
  <g id="dot" data-box="-30 -10 40 20"><rect x="-2" y="-2" width="4" height="4" fill="#ffffff"/></g>
  <g id="half" data-box="-20 -20 40 40"><use href="#shape_block" fill="url(#grad_fade)" clip-path="url(#clip_left)"/></g>
  <g id="veil" data-box="0 0 10 10"><rect width="10" height="10" fill="#ffffff" fill-opacity="0.5"/></g>
  <g id="strip" data-box="0 0 20 10">
    <rect width="10" height="10" fill="#ff0000"/><rect x="10" width="10" height="10" fill="#0000ff"/>
  </g>
  <g id="nothing" data-box="0 0 10 10"/>
  <g id="spill" data-box="0 0 20 20"><rect width="40" height="20" fill="#00ff00"/></g>
  <g id="ghost" data-box="0 0 5 5"><use href="#shape_gone"/></g>
</defs>
<rect width="200" height="100" fill="#123456"/>
<use href="#crate" x="100" y="80"/>
<g id="flag" data-box="-10 -10 10 10"><rect x="-10" y="-10" width="10" height="10" fill="#ffff00"/></g>
</svg>
)svg";

// What one run of the baker left behind. A status of 0 does not mean the error text is empty:
// warnings about the art go to the same stream, so tests look at the two separately. The status
// stays -1 when the process did not exit in the ordinary way.
struct Outcome {
  int status = -1;
  std::string errors;
};

// The default is a fully transparent pixel. Channels are ints rather than bytes so that tests can
// subtract them and compare with a tolerance without wrapping round.
struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;  // premultiplied, as cairo loads a PNG
};

// Owns one decoded PNG. Cairo hands back a surface in an error state, not a null pointer, when the
// file is missing or unreadable, so a test must check Loaded() before it trusts the size or reads
// a pixel. The unique_ptr makes a Page movable but not copyable, which is what lets a vector hold
// several.
class Page {
 public:
  explicit Page(const fs::path& png) : surface(cairo_image_surface_create_from_png(png.c_str())) {}
  bool Loaded() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
  int Width() const { return cairo_image_surface_get_width(surface.get()); }
  int Height() const { return cairo_image_surface_get_height(surface.get()); }
  // Does no bounds check: x and y must lie inside the page. Rows are stepped by cairo's stride in
  // bytes, which may be more than four times the width. Each pixel is read as one 32-bit word with
  // alpha in the top byte, so 0xff00ff00 comes back as {0, 255, 0, 255} whatever the machine's
  // byte order.
  Pixel At(int x, int y) const {
    const unsigned char* row =
        cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get());
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff), int(p >> 24)};
  }

 private:
  // Lets unique_ptr give the surface back through cairo, which counts references, in place of
  // delete.
  struct Destroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  std::unique_ptr<cairo_surface_t, Destroy> surface;
};

// An exact match on all four channels. It suits flat opaque colours; blended or antialiased pixels
// are compared with EXPECT_NEAR, where rounding may move a channel by a step or two.
bool Same(Pixel p, Pixel q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }

// Gives each test a scratch folder and runs the real baker program in it through the shell. A test
// writes its sheet and settings with Write, calls Bake, then reads the manifest and the pages back
// from the folder it named with --out.
class BakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id together keep tests that run side by side in separate
    // processes out of each other's files.
    dir = fs::temp_directory_path() /
          ("bake_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(getpid()));
    // A folder left by an earlier process with the same id would bring old output into tests that
    // check a file is absent, so it is cleared first. The out folder is made here because one test
    // writes into it before any bake.
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
  }
  void TearDown() override { fs::remove_all(dir); }

  // The stream is a temporary, closed at the end of its statement, so the text is on disk before
  // the baker starts. Writing the same name again replaces the file, and the name may hold a
  // folder that already exists, as in out/tiny_1.png.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }

  // The arguments go to the shell as they stand, so callers put single quotes round each path.
  // Only the error stream is caught, in a file that the next run overwrites; the text is therefore
  // copied into the outcome before returning.
  Outcome Bake(const std::string& arguments) {
    std::string command = std::string("'") + PUDDLEWICK_BAKE + "' " + arguments + " 2> '" + (dir / "errors").string() + "'";
    Outcome run;
    int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit code of 1 arrives as
    // 256 and has to be unpacked.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dir / "errors");
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
  }

  // Bakes the sheet above as "tiny" at the given scale and returns its manifest.
  Json BakeTiny(double scale, Outcome* run = nullptr) {
    // The settings are looked up by the sheet's file name without its extension, so tiny.svg and
    // the key "tiny" must agree.
    fs::path svg = Write("tiny.svg", kSheet);
    // std::to_string writes six decimals, so a scale of 1.5 becomes 1.500000, which is still a
    // valid JSON number.
    fs::path settings = Write("sheets.json", R"({"tiny": {"scale": )" + std::to_string(scale) + "}}");
    Outcome result = Bake("--settings '" + settings.string() + "' --out '" + (dir / "out").string() + "' '" + svg.string() + "'");
    // EXPECT rather than ASSERT, because ASSERT returns nothing and this function must return a
    // manifest. If the bake wrote none, the parse below throws and the test fails there.
    EXPECT_EQ(result.status, 0) << result.errors;
    if (run) *run = result;
    std::ifstream in(dir / "out" / "tiny.atlas.json");
    return Json::parse(in);
  }

  // Root of everything the test reads or writes; removed with its contents in TearDown.
  fs::path dir;
};

TEST_F(BakeTest, ManifestCarriesBoxesAnchorsSlicesAndOtherData) {
  Json m = BakeTiny(1.0);
  EXPECT_EQ(m["sheet"], "tiny");
  EXPECT_EQ(m["scale"], 1.0);
  EXPECT_EQ(m["pixelsPerUnit"], 100);
  EXPECT_EQ(m["pages"], Json::parse(R"(["tiny_0.png"])"));

  // Sprites are the groups with a data-box, in document order. The gradient, the clip, shape_block
  // and g_not_a_sprite have none and must be absent, while the empty ones, nothing and ghost, keep
  // their entries. The flag comes last because it stands in the composition, after the defs.
  std::vector<std::string> ids;
  for (const auto& [id, sprite] : m["sprites"].items()) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::string>{"crate", "dot", "half", "veil", "strip", "nothing", "spill", "ghost", "flag"}));

  const Json& crate = m["sprites"]["crate"];
  EXPECT_EQ(crate["box"], Json::parse("[-20, -30, 40, 30]"));
  // Each data-anchor-NAME attribute becomes an entry NAME under anchors, in the sheet's units and
  // relative to the sprite's own origin.
  EXPECT_EQ(crate["anchors"], Json::parse(R"({"top": [0, -30], "side": [20, -15]})"));
  EXPECT_EQ(crate["slice"], Json::parse("[4, 5, 6, 7]"));
  // An attribute the baker has no special use for is passed on under its own name: one that reads
  // as a number becomes a number, other text stays a string.
  EXPECT_EQ(crate["order"], 3);
  EXPECT_EQ(crate["label"], "wooden crate");
  // A rect is x, y, width and height in page pixels. At scale 1 the 40 by 30 box gives 40 by 30
  // pixels, with the padding left out.
  EXPECT_EQ(crate["rect"][2], 40);
  EXPECT_EQ(crate["rect"][3], 30);

  const Json& dot = m["sprites"]["dot"];
  // Keys with nothing to say are left out instead of being written empty, so a reader has to test
  // for them.
  EXPECT_FALSE(dot.contains("anchors"));
  EXPECT_FALSE(dot.contains("slice"));
}

TEST_F(BakeTest, ASheetSeenOnlyAtItsSizeHasPagesWithoutSmallerCopies) {
  fs::path svg = Write("tiny.svg", kSheet);
  for (bool mipmaps : {true, false}) {
    fs::path settings = Write("sheets.json", std::string(R"({"tiny": {"mipmaps": )") + (mipmaps ? "true" : "false") + "}}");
    // Each setting bakes into its own folder, so the second pass cannot read the first one's
    // manifest.
    fs::path out = dir / (mipmaps ? "with" : "without");
    Outcome result = Bake("--settings '" + settings.string() + "' --out '" + out.string() + "' '" + svg.string() + "'");
    ASSERT_EQ(result.status, 0) << result.errors;
    std::ifstream in(out / "tiny.atlas.json");
    // A missing key reads as true here, so the manifest may either state the default or leave it
    // out; false has to be written.
    EXPECT_EQ(Json::parse(in).value("mipmaps", true), mipmaps);
    auto atlas = engine::Atlas::Load(out / "tiny.atlas.json");
    ASSERT_TRUE(atlas);
    ASSERT_FALSE(atlas->pages().empty());
    // The flag must survive the whole way from the settings through the manifest to the texture's
    // options, since those are what the page is loaded with.
    EXPECT_EQ(atlas->pages()[0]->options().mipmaps, mipmaps);
  }
}

// Pictures only some screens show go on pages of their own, which the others never read.
TEST_F(BakeTest, GroupsSetApartArePackedOnPagesOfTheirOwn) {
  fs::path svg = Write("tiny.svg", kSheet);
  // A group is either one pattern or a list of them. The first group matches strip and spill and
  // gives spill back; the second takes veil; the third matches veil alone, which is already taken,
  // so it ends up empty and must not produce a page. That leaves the rest on page 0, strip on 1
  // and veil on 2.
  fs::path settings = Write("sheets.json", R"({"tiny": {"apart": [["s*", "!spill"], "veil", "v*"]}})");
  Outcome result = Bake("--settings '" + settings.string() + "' --out '" + (dir / "out").string() + "' '" + svg.string() + "'");
  ASSERT_EQ(result.status, 0) << result.errors;
  // The small set is packed separately from the full one, so the grouping is checked in both
  // manifests.
  for (const char* manifest : {"tiny.atlas.json", "tiny.small.atlas.json"}) {
    SCOPED_TRACE(manifest);
    std::ifstream in(dir / "out" / manifest);
    Json m = Json::parse(in);
    ASSERT_EQ(m["pages"].size(), 3u) << "the rest, then one page for each group; a group with nothing left has none";
    std::map<int, std::set<std::string>> onPage;
    for (const auto& [id, sprite] : m["sprites"].items()) onPage[sprite["page"].get<int>()].insert(id);
    EXPECT_EQ(onPage[1], std::set<std::string>{"strip"}) << "a ! pattern keeps what it matches out of its group";
    EXPECT_EQ(onPage[2], std::set<std::string>{"veil"}) << "a sprite goes with the first group it is in";
    EXPECT_TRUE(onPage[0].contains("spill") && onPage[0].contains("crate"));
    auto atlas = engine::Atlas::Load(dir / "out" / manifest);
    ASSERT_TRUE(atlas);
    // The page number in the manifest must lead to the matching texture, or the sprite would be
    // drawn from another group's page.
    EXPECT_EQ(atlas->Find("strip")->texture, atlas->pages()[1]);
    EXPECT_EQ(atlas->Find("crate")->texture, atlas->pages()[0]);
  }
  // The strip's red and blue halves come out where its rectangle says, on its own small page.
  std::ifstream in(dir / "out" / "tiny.atlas.json");
  Json m = Json::parse(in);
  const Json& r = m["sprites"]["strip"]["rect"];
  Page page(dir / "out" / "tiny_1.png");
  ASSERT_TRUE(page.Loaded());
  // With 4 px of padding on each side the strip takes 28 by 18, or 504 pixels. The bound of 1200
  // is the area of the crate alone, so a page that also held the crate would be over it.
  EXPECT_LT(page.Width() * page.Height(), 40 * 30) << "the page holds the strip and its gutter only";
  // The strip changes colour 10 px in, so 2 and 17 fall well inside the red and the blue half.
  EXPECT_TRUE(Same(page.At(r[0].get<int>() + 2, r[1].get<int>() + 5), Pixel{255, 0, 0, 255}));
  EXPECT_TRUE(Same(page.At(r[0].get<int>() + 17, r[1].get<int>() + 5), Pixel{0, 0, 255, 255}));
}

TEST_F(BakeTest, TheSmallSetDrawsEverySpriteAtTheSameSizeFromTwoThirdsThePixels) {
  // At 1.5 the small set comes out at a scale of 1.0, so the crate is 60 by 45 pixels in the full
  // set and 40 by 30 in the small one.
  const double scale = 1.5;
  Json full = BakeTiny(scale);
  std::ifstream in(dir / "out" / "tiny.small.atlas.json");
  ASSERT_TRUE(in) << "no small set";
  Json small = Json::parse(in);
  EXPECT_DOUBLE_EQ(small["scale"].get<double>(), scale * 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(small["fullScale"].get<double>(), scale);
  // The presence of fullScale is what marks a manifest as a small set; a full manifest must not
  // carry it.
  EXPECT_FALSE(full.contains("fullScale"));
  EXPECT_EQ(small["pages"], Json::parse(R"(["tiny_small_0.png"])"));
  EXPECT_TRUE(Page(dir / "out" / "tiny_small_0.png").Loaded());

  auto bigAtlas = engine::Atlas::Load(dir / "out" / "tiny.atlas.json");
  auto smallAtlas = engine::Atlas::Load(dir / "out" / "tiny.small.atlas.json");
  ASSERT_TRUE(bigAtlas && smallAtlas);
  for (const auto& [id, entry] : full["sprites"].items()) {
    engine::SpriteRef a = bigAtlas->Find(id);
    engine::SpriteRef b = smallAtlas->Find(id);
    ASSERT_TRUE(a && b) << id;
    // Sizes are the full set's exactly, so nothing built from them depends on the screen.
    EXPECT_EQ(a->size(), b->size()) << id;
    // The full set's size is its own pixel rectangle divided by its pixels per unit, rounding
    // included. The small set has to report this same number instead of working one out from its
    // own, differently rounded rectangle, hence the exact comparisons.
    EXPECT_EQ(a->size(), glm::vec2(a->rect.w, a->rect.h) / a->pixelsPerUnit) << id;
    EXPECT_EQ(a->min(), b->min()) << id;
    EXPECT_EQ(a->min(), -a->pivot / a->pixelsPerUnit) << id;
    // The sheet size is allowed a small tolerance, unlike size() and min(), which layouts are
    // built from and which must match to the bit.
    for (int axis : {0, 1}) EXPECT_NEAR(a->sheetSize()[axis], b->sheetSize()[axis], 1e-3f) << id;
    EXPECT_LT(b->rect.w, a->rect.w) << id;
    EXPECT_EQ(a->anchors, b->anchors) << id;
  }
}

TEST_F(BakeTest, ASmallScreenLoadsTheSmallSetAndASheetWithoutOneFallsBackToItsFull) {
  BakeTiny(1.0);
  fs::create_directories(dir / "store" / "art");
  for (const char* file : {"tiny.atlas.json", "tiny_0.png", "tiny.small.atlas.json", "tiny_small_0.png"}) {
    fs::copy_file(dir / "out" / file, dir / "store" / "art" / file);
  }
  // The sheet called bare is a copy of the full manifest under another name. No
  // bare.small.atlas.json is put beside it, which makes it the sheet that has to fall back.
  fs::copy_file(dir / "out" / "tiny.atlas.json", dir / "store" / "art" / "bare.atlas.json");
  fs::copy_file(dir / "out" / "tiny_0.png", dir / "store" / "art" / "bare_0.png");
  struct Case {
    glm::ivec2 output;
    const char* sprite;
    float bakeScale;
  };
  // 1024x768 is narrower than 1280x720 and has fewer pixels, yet it expects the full set, so
  // neither the width nor the pixel count alone decides. The last case asks for the small set on a
  // sheet that has none.
  for (const Case& c : {Case{{1280, 720}, "tiny/crate", 2.0f / 3.0f}, Case{{1920, 1080}, "tiny/crate", 1.0f},
                        Case{{1024, 768}, "tiny/crate", 1.0f}, Case{{1280, 720}, "bare/crate", 1.0f}}) {
    engine::Screen::SetOutputSize(c.output);
    // A new store for each case, made after the size is set, so that nothing loaded for the size
    // before can answer.
    engine::AssetStore store(dir / "store");
    engine::SpriteRef sprite = store.FindSprite(c.sprite);
    ASSERT_TRUE(sprite) << c.sprite;
    EXPECT_NEAR(sprite->bakeScale, c.bakeScale, 1e-4f) << c.sprite << " at " << c.output.x << "x" << c.output.y;
  }
  // One store follows the screen when it changes size.
  engine::AssetStore store(dir / "store");
  // This store outlives the size changes. It must go from full to small on the next lookup, not
  // keep what it loaded first.
  engine::Screen::SetOutputSize({1920, 1080});
  EXPECT_NEAR(store.FindSprite("tiny/crate")->bakeScale, 1.0f, 1e-4f);
  engine::Screen::SetOutputSize({1280, 720});
  EXPECT_NEAR(store.FindSprite("tiny/crate")->bakeScale, 2.0f / 3.0f, 1e-4f);
  // The output size belongs to the whole process, not to a store, so the test does not leave the
  // small screen set for tests that run after it.
  engine::Screen::SetOutputSize({1920, 1080});
}

TEST_F(BakeTest, SpritesLandInTheirRectsWithThePivotWhereTheBoxSays) {
  const double scale = 2.0;
  Json m = BakeTiny(scale);
  Page page(dir / "out" / "tiny_0.png");
  ASSERT_TRUE(page.Loaded());
  // Rects and boxes are taken from the manifest, so the test does not depend on where the packer
  // chose to put a sprite.
  auto rectOf = [&](const char* id) { return m["sprites"][id]["rect"].get<std::vector<int>>(); };
  // The pivot is the sheet's origin inside the box, found by walking from the rect's corner by
  // minus the box's corner, times the scale. For the dot, whose box starts at -30, -10, that is 60
  // px right and 20 px down at scale 2, not the middle at 40, 20.
  auto pivotOf = [&](const char* id) {
    std::vector<int> r = rectOf(id);
    std::vector<double> box = m["sprites"][id]["box"].get<std::vector<double>>();
    return std::pair<int, int>{r[0] + int(-box[0] * scale), r[1] + int(-box[1] * scale)};
  };

  std::vector<int> dot = rectOf("dot");
  EXPECT_EQ(dot[2], 80);
  EXPECT_EQ(dot[3], 40);
  auto [px, py] = pivotOf("dot");
  // The dot's square runs from -2 to 2 units, so it covers pixels -4 to 3 about the pivot. The
  // offsets -3 and 2 lie one pixel inside that edge and -6 lies clear of it, which would catch a
  // shift of two pixels.
  for (auto [dx, dy] : {std::pair{-3, -3}, {2, 2}, {-3, 2}, {2, -3}}) {
    EXPECT_TRUE(Same(page.At(px + dx, py + dy), {255, 255, 255, 255})) << dx << "," << dy;
  }
  EXPECT_EQ(page.At(px - 6, py).a, 0);
  EXPECT_EQ(page.At(dot[0], dot[1]).a, 0);

  std::vector<int> crate = rectOf("crate");
  // The crate fills its box, so its very corner pixels, 79 and 59 being the last column and row,
  // must be fully opaque with no soft edge.
  for (auto [x, y] : {std::pair{0, 0}, {79, 0}, {0, 59}, {79, 59}, {40, 30}}) {
    EXPECT_TRUE(Same(page.At(crate[0] + x, crate[1] + y), {0, 255, 0, 255})) << x << "," << y;
  }

  std::vector<int> flag = rectOf("flag");  // drawn in the composition rather than kept in defs
  EXPECT_TRUE(Same(page.At(flag[0] + 10, flag[1] + 10), {255, 255, 0, 255}));

  // The clip keeps the left half; the gradient runs red to blue across the whole shape.
  auto [hx, hy] = pivotOf("half");
  // The shape is 80 px wide and its clip stops at the pivot. Two pixels from the left the gradient
  // is about 3% along, nearly pure red; just left of the pivot it is about 48% along, so red and
  // blue are nearly equal. A gradient stretched over the clipped half alone would already be blue
  // there.
  Pixel farLeft = page.At(hx - 38, hy), nearMiddle = page.At(hx - 2, hy);
  EXPECT_EQ(farLeft.a, 255);
  EXPECT_GT(farLeft.r, 220);
  EXPECT_LT(farLeft.b, 35);
  EXPECT_NEAR(nearMiddle.r, nearMiddle.b, 20);
  EXPECT_EQ(page.At(hx + 2, hy).a, 0);
  EXPECT_EQ(page.At(hx + 30, hy - 30).a, 0);

  // Straight alpha on disk: half-covered white loads back as half-grey premultiplied.
  std::vector<int> veil = rectOf("veil");
  // Cairo multiplies by alpha while loading. White stored straight with alpha 128 returns as 128
  // in red; had the file held the multiplied value 128, loading would multiply again and return
  // about 64.
  Pixel v = page.At(veil[0] + 5, veil[1] + 5);
  EXPECT_NEAR(v.a, 128, 2);
  EXPECT_NEAR(v.r, v.a, 2);
}

TEST_F(BakeTest, PaddingRepeatsEdgesAndWrapsTiles) {
  // These go in before the bake. The sheet fits on one page, so files numbered 1 and 2 belong to
  // no page of the new manifest and the bake has to delete them.
  Write("out/tiny_1.png", "left over from a bake with more pages");
  Write("out/tiny_2.png", "left over from a bake with more pages");
  Json m = BakeTiny(1.0);
  EXPECT_FALSE(fs::exists(dir / "out" / "tiny_1.png"));
  EXPECT_FALSE(fs::exists(dir / "out" / "tiny_2.png"));

  Page page(dir / "out" / "tiny_0.png");
  ASSERT_TRUE(page.Loaded());
  std::vector<int> c = m["sprites"]["crate"]["rect"].get<std::vector<int>>();
  const Pixel green{0, 255, 0, 255};
  // The padding is 4 px wide and repeats the nearest edge pixel, so that filtering at a sprite's
  // border does not pick up a neighbour or empty space. The four checks are the left, right and
  // top sides and the bottom left corner on its diagonal.
  for (int d = 1; d <= 4; ++d) {
    EXPECT_TRUE(Same(page.At(c[0] - d, c[1] + 10), green)) << d;
    EXPECT_TRUE(Same(page.At(c[0] + c[2] - 1 + d, c[1] + 10), green)) << d;
    EXPECT_TRUE(Same(page.At(c[0] + 10, c[1] - d), green)) << d;
    EXPECT_TRUE(Same(page.At(c[0] - d, c[1] + c[3] - 1 + d), green)) << d;
  }

  // The strip is red on the left and blue on the right: told to tile along x, its padding wraps.
  fs::path settings = Write("sheets.json", R"({"tiny": {"tile": {"strip": "x"}}})");
  Outcome run = Bake("--settings '" + settings.string() + "' --out '" + (dir / "out").string() + "' '" +
                 (dir / "tiny.svg").string() + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  std::ifstream in(dir / "out" / "tiny.atlas.json");
  m = Json::parse(in);
  EXPECT_EQ(m["sprites"]["strip"]["tile"], "x");
  Page tiled(dir / "out" / "tiny_0.png");
  std::vector<int> s = m["sprites"]["strip"]["rect"].get<std::vector<int>>();
  const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  // In a wrapped padding the pixel before the red left edge is the blue of the right edge, and the
  // pixel past the blue right edge is red again. Plain repeating would give red and blue the other
  // way round.
  EXPECT_TRUE(Same(tiled.At(s[0], s[1] + 5), red));
  EXPECT_TRUE(Same(tiled.At(s[0] - 1, s[1] + 5), blue));
  EXPECT_TRUE(Same(tiled.At(s[0] + s[2], s[1] + 5), red));
  EXPECT_TRUE(Same(tiled.At(s[0] - 1, s[1] - 1), blue));  // the corner wraps along x and repeats along y
}

// A picture the same all along x is baked a few pixels wide and drawn stretched to its box.
TEST_F(BakeTest, AnEvenPictureIsBakedNarrowAndKeepsItsSize) {
  fs::path svg = Write("fade.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><defs>
  <linearGradient id="g_down" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient>
  <g id="sky" data-box="-200 -40 400 80"><rect x="-200" y="-40" width="400" height="80" fill="url(#g_down)"/></g>
  <g id="band" data-box="0 0 20 10" data-tile="x"><rect width="20" height="10" fill="#00ff00"/></g>
</defs></svg>)svg");
  // Rewrites the settings file on each call and returns the outcome unchecked, since the last
  // cases are meant to fail.
  auto bake = [&](const std::string& settings, const fs::path& out) {
    fs::path file = Write("sheets.json", settings);
    return Bake("--settings '" + file.string() + "' --out '" + out.string() + "' '" + svg.string() + "'");
  };
  // The same sheet without the even setting is the reference: its sky is baked at full width and
  // supplies the expected colours and height.
  Outcome wide = bake(R"({"fade": {}})", dir / "wide");
  ASSERT_EQ(wide.status, 0) << wide.errors;
  Outcome narrow = bake(R"({"fade": {"even": {"sky": "x"}}})", dir / "out");
  ASSERT_EQ(narrow.status, 0) << narrow.errors;

  auto manifest = [](const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
  };
  Json full = manifest(dir / "out" / "fade.atlas.json");
  Json small = manifest(dir / "out" / "fade.small.atlas.json");
  Json before = manifest(dir / "wide" / "fade.atlas.json");
  for (const Json* m : {&full, &small}) {
    const Json& sky = (*m)["sprites"]["sky"];
    // The narrow width is 16 px in both sets; it is not cut by a third in the small one as other
    // widths are.
    EXPECT_EQ(sky["rect"][2], 16);
    EXPECT_EQ(sky["box"], Json::parse("[-200, -40, 400, 80]"));
    EXPECT_EQ(sky["even"], "x");
  }
  EXPECT_EQ(full["sprites"]["sky"]["rect"][3], before["sprites"]["sky"]["rect"][3]) << "down it keeps every pixel";

  // Each narrow column is the wide picture's column, top to bottom.
  Page page(dir / "out" / "fade_0.png"), whole(dir / "wide" / "fade_0.png");
  ASSERT_TRUE(page.Loaded() && whole.Loaded());
  std::vector<int> r = full["sprites"]["sky"]["rect"].get<std::vector<int>>();
  std::vector<int> w = before["sprites"]["sky"]["rect"].get<std::vector<int>>();
  for (int y : {0, 20, 40, 79}) {
    // One column from the middle of the wide picture serves for all, as the sky does not change
    // along x. The columns 0, 7 and 15 are the first, a middle and the last of the 16.
    Pixel want = whole.At(w[0] + 200, w[1] + y);
    for (int x : {0, 7, 15}) {
      Pixel got = page.At(r[0] + x, r[1] + y);
      EXPECT_NEAR(got.r, want.r, 1) << x << "," << y;
      EXPECT_NEAR(got.b, want.b, 1) << x << "," << y;
      EXPECT_EQ(got.a, 255) << x << "," << y;
    }
  }

  auto atlas = engine::Atlas::Load(dir / "out" / "fade.small.atlas.json");
  ASSERT_TRUE(atlas);
  // 400 by 80 units at 100 to the unit is 4.0 by 0.8. Reckoned from the 16 px rectangle, the sky
  // would shrink to a sliver.
  EXPECT_EQ(atlas->Find("sky")->size(), glm::vec2(4.0f, 0.8f)) << "drawn at its box, not its pixels";

  struct Fault {
    const char* even;
    const char* says;
  };
  // One fault of each kind: a name the sheet lacks, an axis that is neither x nor y, and a sprite
  // whose data-tile already asks for its own pixels to be repeated.
  for (const Fault& f : {Fault{R"({"moon": "x"})", "moon even, which the sheet does not have"},
                         Fault{R"({"sky": "z"})", "sprite sky: even should be x or y"},
                         Fault{R"({"band": "x"})", "sprite band: a tiled or sliced picture cannot be even"}}) {
    Outcome run = bake(std::string(R"({"fade": {"even": )") + f.even + "}}", dir / "faulty");
    EXPECT_NE(run.status, 0) << f.says;
    EXPECT_NE(run.errors.find(f.says), std::string::npos) << run.errors;
  }
}

TEST_F(BakeTest, ArtFaultsAreWarningsNotErrors) {
  Outcome run;
  BakeTiny(1.0, &run);
  // BakeTiny has already checked that the status is 0, so these messages stand beside a finished
  // bake. The spill draws 40 units into a box 20 wide, which is 20 px too far at scale 1 and over
  // the 16 px the message speaks of.
  EXPECT_NE(run.errors.find("tiny/nothing: renders empty"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("tiny/spill: draws 16 px or more outside its box"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("tiny/ghost: refers to #shape_gone"), std::string::npos) << run.errors;
  // A sound sprite must not be named at all, or the real warnings would be lost among false ones.
  EXPECT_EQ(run.errors.find("tiny/crate"), std::string::npos) << run.errors;
}

TEST_F(BakeTest, ManySpritesPackIntoPagesWithoutOverlapping) {
  // A spread of sizes, three of them so large that a second page is needed.
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><defs>)";
  const int count = 150;
  for (int i = 0; i < count; ++i) {
    // Three sprites of 3000 by 1500 cannot share a page of at most 4096 a side: two stacked with
    // padding take 3016 rows, a third would need 4524, and no two fit side by side. The others run
    // from 8 to 187 wide and 8 to 147 high. The red channel carries the sprite's number, at most
    // 149, so a pixel tells whose it is.
    int w = i < 3 ? 3000 : 8 + (i * 37) % 180, h = i < 3 ? 1500 : 8 + (i * 53) % 140;
    svg += "<g id=\"s" + std::to_string(i) + "\" data-box=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "\"><rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"rgb(" +
           std::to_string(i) + ",7,9)\"/></g>";
  }
  svg += "</defs></svg>";
  fs::path sheet = Write("many.svg", svg);
  Outcome run = Bake("--out '" + (dir / "out").string() + "' '" + sheet.string() + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  std::ifstream in(dir / "out" / "many.atlas.json");
  Json m = Json::parse(in);
  ASSERT_EQ(m["pages"].size(), 2u);
  // Loaded in the manifest's order, because a sprite's page number is an index into that list.
  std::vector<Page> pages;
  for (const auto& name : m["pages"]) pages.emplace_back(dir / "out" / name.get<std::string>());

  // A sprite's rectangle grown by its padding. x1 and y1 lie one past the last pixel, so two cells
  // that merely touch share an edge value without sharing a pixel.
  struct Cell {
    int page, x0, y0, x1, y1;
  };
  std::vector<Cell> cells;
  for (int i = 0; i < count; ++i) {
    const Json& sprite = m["sprites"]["s" + std::to_string(i)];
    std::vector<int> r = sprite["rect"].get<std::vector<int>>();
    int p = sprite["page"];
    const Page& page = pages[p];
    // The padding must lie on the page too; without these checks the pixel read at the padding's
    // corner below could fall outside the picture.
    ASSERT_GE(r[0] - 4, 0);
    ASSERT_GE(r[1] - 4, 0);
    ASSERT_LE(r[0] + r[2] + 4, page.Width());
    ASSERT_LE(r[1] + r[3] + 4, page.Height());
    ASSERT_LE(page.Width(), 4096);
    ASSERT_LE(page.Height(), 4096);
    EXPECT_TRUE(Same(page.At(r[0] + r[2] / 2, r[1] + r[3] / 2), {i, 7, 9, 255})) << "s" << i;
    EXPECT_TRUE(Same(page.At(r[0] - 4, r[1] - 4), {i, 7, 9, 255})) << "s" << i;
    cells.push_back({p, r[0] - 4, r[1] - 4, r[0] + r[2] + 4, r[1] + r[3] + 4});
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    for (size_t j = i + 1; j < cells.size(); ++j) {
      const Cell &a = cells[i], &b = cells[j];
      // Two cells are clear of each other when they are on different pages or when one ends at or
      // before the other's start along either axis. Failing all five means at least one pixel
      // belongs to both.
      bool apart = a.page != b.page || a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
      EXPECT_TRUE(apart) << "s" << i << " and s" << j << " overlap";
    }
  }
}

// A page's pixels are the memory it takes: two wide sprites beside a tall one fill a page with
// next to nothing left over, which no page width of a power of two allows.
TEST_F(BakeTest, APageLeavesLittleRoomUnused) {
  fs::path sheet = Write("snug.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><defs>
  <g id="tall" data-box="0 0 400 600"><rect width="400" height="600" fill="#ff0000"/></g>
  <g id="wide_a" data-box="0 0 700 300"><rect width="700" height="300" fill="#00ff00"/></g>
  <g id="wide_b" data-box="0 0 700 300"><rect width="700" height="300" fill="#0000ff"/></g>
</defs></svg>)svg");
  Outcome run = Bake("--out '" + (dir / "out").string() + "' '" + sheet.string() + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  Page page(dir / "out" / "snug_0.png");
  ASSERT_TRUE(page.Loaded());
  // This comes to 684,192 pixels. The tall cell beside the two stacked wide ones needs 1116 by
  // 616, or 687,456, which is within the 5% allowed. A width of 1024 is too narrow for that
  // layout, and 2048 by even 608 is already 1,245,184.
  const double cells = 408.0 * 608 + 2 * 708.0 * 308;  // each sprite with its padding
  EXPECT_LE(page.Width() * page.Height(), cells * 1.05) << page.Width() << "x" << page.Height();
}

TEST_F(BakeTest, FaultySheetsFailNamingTheSheetAndSprite) {
  struct Case {
    const char* body;
    const char* says;
  };
  // In order: a group left open, a box with three numbers, a box with a word in it, slices of 6
  // and 6 across a box 10 wide, an anchor with one coordinate, a sprite wider than the 4096 px
  // page limit, and one id on two sprites.
  const Case cases[] = {
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><g id=\"a\" data-box=\"0 0 1 1\"></defs></svg>",
       "the sheet does not parse"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><g id=\"lid\" data-box=\"0 0 10\"/></defs></svg>",
       "sprite lid: data-box"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><g id=\"lid\" data-box=\"0 0 10 x\"/></defs></svg>",
       "sprite lid: data-box"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><g id=\"bar\" data-box=\"0 0 10 10\" data-slice=\"6 0 6 0\"/>"
       "</defs></svg>",
       "sprite bar: data-slice"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><g id=\"pin\" data-box=\"0 0 10 10\" data-anchor-tip=\"3\"/>"
       "</defs></svg>",
       "sprite pin: data-anchor-tip"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><g id=\"wall\" data-box=\"0 0 5000 10\"/></defs></svg>",
       "sprite wall: 5000x10 px"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><g id=\"twin\" data-box=\"0 0 1 1\"/>"
       "<g id=\"twin\" data-box=\"0 0 1 1\"/></defs></svg>",
       "sprite twin: the id is used twice"},
  };
  for (const Case& c : cases) {
    fs::path sheet = Write("faulty.svg", c.body);
    Outcome run = Bake("--out '" + (dir / "out").string() + "' '" + sheet.string() + "'");
    EXPECT_NE(run.status, 0) << c.says;
    // The message must name the file as well as the sprite, since a build bakes many sheets and
    // shows only this text.
    EXPECT_NE(run.errors.find("faulty.svg: "), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    // A failed bake must leave no manifest, or a later build step could take the sheet as done.
    // All cases share one output folder, so a manifest from any of them would also show up in the
    // next.
    EXPECT_FALSE(fs::exists(dir / "out" / "faulty.atlas.json")) << c.says;
  }
}

TEST_F(BakeTest, PreviewDrawsTheCompositionOnly) {
  fs::path sheet = Write("tiny.svg", kSheet);
  // Neither settings nor --out is given: a preview needs only the sheet and the picture to write,
  // and comes out at the sheet's own 200 by 100.
  Outcome run = Bake("--preview '" + (dir / "preview.png").string() + "' '" + sheet.string() + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  Page preview(dir / "preview.png");
  ASSERT_TRUE(preview.Loaded());
  EXPECT_EQ(preview.Width(), 200);
  EXPECT_EQ(preview.Height(), 100);
  // Several sprites kept in defs, the veil and the strip among them, start at 0,0 and would cover
  // this pixel if they were drawn without being placed.
  EXPECT_TRUE(Same(preview.At(5, 5), {0x12, 0x34, 0x56, 255}));    // the backdrop; no sprite drawn at 0,0
  EXPECT_TRUE(Same(preview.At(100, 70), {0, 255, 0, 255}));        // the crate placed at 100,80
}

// A colouring page of 400 x 300 units, baked at 5.12 px a unit: paper, a sun half behind a box, and
// an ink dot on the box. The sun's edge behind the box must not be inked.
const char* const kPage = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
<defs><linearGradient id="grad_sky"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#00ff00"/></linearGradient></defs>
<g id="regions" data-line="3">
  <rect id="paper" x="-10" y="-10" width="420" height="320" fill="url(#grad_sky)"/>
  <circle id="sun" cx="120" cy="110" r="80" style="fill: #ffd04a; opacity: 0.5"/>
  <rect id="box" x="150" y="120" width="180" height="120" rx="20"/>
</g>
<g id="outline" fill="#3B2C4A"><circle cx="240" cy="180" r="10"/></g>
</svg>
)svg";

// A page's longer side is baked to 2048 px, so 400 units give 5.12 px each and the 300 units of
// height give 1536.
constexpr double kPageScale = 2048.0 / 400;
constexpr int kLineAlpha = 250;  // the bake's line: ink at least this opaque is no region

TEST_F(BakeTest, ColouringPageBakesAHardRegionMapUnderSoftInk) {
  fs::path svg = Write("tiny_page.svg", kPage);
  Outcome run = Bake("--colouring --out '" + (dir / "out").string() + "' '" + svg.string() + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  // A sound page must bake without a single warning, which the shipped pages are held to as well.
  EXPECT_EQ(run.errors, "");

  std::ifstream in(dir / "out" / "tiny_page.page.json");
  EXPECT_EQ(Json::parse(in), Json::parse(R"({"page": "tiny_page", "width": 2048, "height": 1536, "regions": 3,
                                             "icon": [256, 192]})"));
  Page outline(dir / "out" / "tiny_page_outline.png"), map(dir / "out" / "tiny_page_reg.png"),
      icon(dir / "out" / "tiny_page_icon.png");
  ASSERT_TRUE(outline.Loaded() && map.Loaded() && icon.Loaded());
  EXPECT_EQ(outline.Width(), 2048);
  EXPECT_EQ(outline.Height(), 1536);
  EXPECT_EQ(map.Width(), 2048);
  EXPECT_EQ(map.Height(), 1536);

  // Every map pixel is one of the three regions or no region, with nothing blended between; and
  // the line in the map is exactly the ink's opaque core, so a fill reaches under its soft rim.
  std::set<uint32_t> colours;
  long soft = 0, mismatched = 0;
  for (int y = 0; y < map.Height(); ++y) {
    for (int x = 0; x < map.Width(); ++x) {
      Pixel m = map.At(x, y), o = outline.At(x, y);
      // The region's number sits in the red channel and 0 there means line. Packing all four
      // channels into one value also catches stray green or blue, or a map pixel that is not
      // opaque.
      uint32_t argb = uint32_t(m.a) << 24 | m.r << 16 | m.g << 8 | m.b;
      // The cap keeps the set small should the map turn out blended. Sixteen values are enough to
      // fail the comparison below, which allows four.
      if (colours.size() < 16) colours.insert(argb);
      if (o.a > 0 && o.a < 255) ++soft;
      // Counts disagreement in both directions: opaque ink over a pixel that still has a region,
      // and a pixel marked as line without opaque ink above it.
      if ((o.a >= kLineAlpha) != (m.r == 0)) ++mismatched;
    }
  }
  EXPECT_EQ(colours, (std::set<uint32_t>{0xff000000, 0xff010000, 0xff020000, 0xff030000}));
  EXPECT_EQ(mismatched, 0);
  EXPECT_GT(soft, 2000);  // the edges of some 2,500 px of line on each side are antialiased

  // Takes page units and turns them into baked pixels, so 10, 280 reads pixel 51, 1433. It does
  // not suit the icon, which has another scale.
  auto at = [&](const Page& page, double x, double y) { return page.At(int(x * kPageScale), int(y * kPageScale)); };
  struct Probe {
    const char* what;
    double x, y;
    int region;
    bool inked;
  };
  // Regions are numbered from 1 in document order, and a later one covers those before it. The
  // sun's left edge is at 120 - 80 = 40. The point 197.3, 130.7 is also 80 units from its centre,
  // so it is on the circle, but it lies within the box and must read as plain box without ink. The
  // sun's half opacity must not affect its number.
  const Probe probes[] = {
      {"paper", 10, 280, 1, false},
      {"sun", 100, 100, 2, false},
      {"box", 200, 150, 3, false},
      {"sun's edge in sight", 40, 110, 0, true},
      {"box's edge", 240, 240, 0, true},
      {"sun's edge behind the box", 197.3, 130.7, 3, false},
      {"the artist's dot", 240, 180, 0, true},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(at(map, p.x, p.y).r, p.region) << p.what;
    EXPECT_EQ(at(outline, p.x, p.y).a, p.inked ? 255 : 0) << p.what;
  }
  // Straight alpha: a soft pixel of the ink loads back with the ink's own colour under its alpha.
  for (int x = int(40 * kPageScale) - 12; x < int(40 * kPageScale); ++x) {
    Pixel o = outline.At(x, int(110 * kPageScale));
    if (o.a > 40 && o.a < 200) {
      EXPECT_NEAR(o.r * 255.0 / o.a, 0x3B, 6) << x;
    }
  }

  EXPECT_EQ(icon.Width(), 256);
  EXPECT_EQ(icon.Height(), 192);
  // The icon's paper is white and opaque even though the sheet fills it with a gradient: a child
  // is shown the uncoloured page.
  EXPECT_TRUE(Same(icon.At(2, 2), {255, 255, 255, 255}));
  // The icon is 256 px for 400 units, which puts the artist's dot at 153, 115. Its ink has a red
  // of 59, well under the limit even after some blending.
  Pixel dot = icon.At(int(240 * 256 / 400.0), int(180 * 256 / 400.0));
  EXPECT_EQ(dot.a, 255);
  EXPECT_LT(dot.r, 100);
}

TEST_F(BakeTest, ColouringArtFaultsAreWarningsAndPicturesStopTheBake) {
  // Half the paper left bare, a region too small for a finger, one hidden by the next, and two
  // that meet with no ink between them.
  fs::path svg = Write("faulty_page.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="2048" height="1536">
<rect id="backdrop" width="10" height="10"/>
<g id="regions">
  <rect id="field" width="2048" height="800"/>
  <circle id="pea" cx="200" cy="200" r="20"/>
  <rect id="lost" x="500" y="100" width="200" height="200"/>
  <rect id="cover" x="480" y="80" width="240" height="240"/>
  <rect id="bare" x="1000" y="100" width="300" height="300" data-line="0"/>
</g>
</svg>
)svg");
  Outcome run = Bake("--colouring --out '" + (dir / "out").string() + "' '" + svg.string() + "'");
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const char* says : {
           "faulty_page: <rect id=\"backdrop\"> is neither outline nor regions",
           "faulty_page: region 2 (pea) is only",
           "faulty_page: region 3 (lost) is hidden",
           "faulty_page: region 1 (field) and region 5 (bare) meet with no line between them",
           "px lie in no region",
       }) {
    EXPECT_NE(run.errors.find(says), std::string::npos) << says << "\n" << run.errors;
  }
  // The cover is a sound region among faulty ones and must draw no complaint.
  EXPECT_EQ(run.errors.find("(cover)"), std::string::npos) << run.errors;
  EXPECT_TRUE(fs::exists(dir / "out" / "faulty_page.page.json"));

  struct Case {
    std::string body;
    const char* says;
  };
  std::string many;
  // One region too many: a number has to fit in one 8-bit channel and 0 is kept for the line,
  // which leaves 1 to 255.
  for (int i = 0; i < 256; ++i) many += "<rect x=\"" + std::to_string(i * 8) + "\" width=\"8\" height=\"8\"/>";
  const Case cases[] = {
      {"<g id=\"outline\"/>", "no <g id=\"regions\">"},
      {"<g id=\"regions\"/>", "the regions group is empty"},
      {"<g id=\"regions\">" + many + "</g>", "256 regions; a region map holds at most 255"},
      {"<g id=\"regions\"><rect width=\"400\" height=\"300\"/><image width=\"200\" height=\"100\" "
       "href=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAAD0lEQVQI12P4z8DAwPAfAAcAAf921adgAAAAAElFTkSuQmCC\"/></g>",
       "no region's flat colour"},
      {"<g id=\"regions\"><rect width=\"400\" height=\"300\" data-line=\"thick\"/></g>", "data-line=\"thick\""},
  };
  for (const Case& c : cases) {
    // These sheets are called bad_page because the bake above has already written
    // faulty_page.page.json, which would spoil the check that a failed bake leaves no page file.
    fs::path bad = Write("bad_page.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">" + c.body + "</svg>");
    Outcome failed = Bake("--colouring --out '" + (dir / "out").string() + "' '" + bad.string() + "'");
    EXPECT_NE(failed.status, 0) << c.says;
    EXPECT_NE(failed.errors.find("bad_page.svg: "), std::string::npos) << failed.errors;
    EXPECT_NE(failed.errors.find(c.says), std::string::npos) << failed.errors;
    EXPECT_FALSE(fs::exists(dir / "out" / "bad_page.page.json")) << c.says;
  }
}

// One round region under its edge's ink: how closely the bake follows the curve shows in the
// ink's rim and in where the map's region ends.
const char* const kRoundPage = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
<g id="regions" data-line="3">
  <rect id="paper" x="-10" y="-10" width="420" height="320"/>
  <circle id="moon" cx="200" cy="150" r="110"/>
</g>
</svg>
)svg";

TEST_F(BakeTest, ColouringPageCurvesFollowTheFlatteningSetting) {
  fs::path svg = Write("round_page.svg", kRoundPage);
  // Each setting bakes into a folder of its own so that the results can be compared side by side.
  // An empty setting passes no option at all and so shows the baker's default.
  auto bake = [&](const std::string& folder, const std::string& flattening) {
    Outcome run = Bake("--colouring " + flattening + " --out '" + (dir / folder).string() + "' '" + svg.string() + "'");
    EXPECT_EQ(run.status, 0) << run.errors;
  };
  bake("default", "");
  bake("half", "--flattening 0.5");
  bake("fine", "--flattening 0.05");
  bake("coarse", "--flattening 12");
  auto load = [&](const std::string& folder, const char* picture) {
    return Page(dir / folder / (std::string("round_page_") + picture + ".png"));
  };
  // How far two bakes of the same picture differ: how many pixels changed, and by how much at the
  // most.
  struct Difference {
    long pixels = 0;
    int most = 0;  // the largest change of one pixel's alpha, or of its region in the map
  };
  auto compare = [&](const std::string& a, const std::string& b, const char* picture) {
    Page one = load(a, picture), two = load(b, picture);
    EXPECT_TRUE(one.Loaded() && two.Loaded());
    Difference d;
    for (int y = 0; y < one.Height(); ++y) {
      for (int x = 0; x < one.Width(); ++x) {
        Pixel p = one.At(x, y), q = two.At(x, y);
        // The ink is compared by alpha, from 0 to 255. In the map a change of region is a change
        // of kind, not degree, so a step from region 1 to 2 is scaled up to 255 and counts as a
        // full change.
        int change = std::string(picture) == "reg" ? std::abs(p.r - q.r) * 255 : std::abs(p.a - q.a);
        if (change) ++d.pixels;
        d.most = std::max(d.most, change);
      }
    }
    return d;
  };
  // The game's pages are flattened to half a pixel, the default, and not to cairo's own tenth.
  EXPECT_EQ(compare("default", "half", "outline").pixels, 0);
  EXPECT_EQ(compare("default", "half", "reg").pixels, 0);
  EXPECT_GT(compare("half", "fine", "outline").pixels, 0);
  // Half a pixel off the true curve only shades the antialiased rim; a coarse setting moves the
  // whole line and hands pixels from one region to the other.
  EXPECT_LT(compare("half", "fine", "outline").most, 160);
  Difference coarseInk = compare("half", "coarse", "outline");
  // A full 255 means some pixels went from solid ink to bare paper or back, so the line itself has
  // moved and not just its rim.
  EXPECT_EQ(coarseInk.most, 255);
  EXPECT_GT(coarseInk.pixels, 5000);
  EXPECT_GT(compare("half", "coarse", "reg").pixels, 1000);
}

// The game's own pages keep to the rules of the colouring screen: every region big enough for a
// small finger and closed by ink, and enough of them to be worth colouring but not too many.
TEST_F(BakeTest, ShippedColouringPagesBakeCleanly) {
  int pages = 0;
  std::vector<std::string> ids;
  // Reads the pages from the source tree, so a new SVG put in that folder is tested without being
  // listed here. The order of the entries is not fixed, and nothing below depends on it.
  for (const auto& entry : fs::directory_iterator(fs::path(PUDDLEWICK_SOURCE_DIR) / "assets" / "pages")) {
    if (entry.path().extension() != ".svg") continue;
    ++pages;
    std::string name = entry.path().stem().string();
    Outcome run = Bake("--colouring --out '" + (dir / "out").string() + "' '" + entry.path().string() + "'");
    ASSERT_EQ(run.status, 0) << name << ": " << run.errors;
    // What is merely a warning for a sheet in the making is a failure here.
    EXPECT_EQ(run.errors, "") << name;
    std::ifstream in(dir / "out" / (name + ".page.json"));
    Json page = Json::parse(in);
    EXPECT_GE(page["regions"], 15) << name;
    EXPECT_LE(page["regions"], 30) << name;
    EXPECT_EQ(std::max(page["width"].get<int>(), page["height"].get<int>()), 2048) << name;
    // The colouring screen paints every page on the same 4:3 area.
    EXPECT_EQ(page["width"], 2048) << name;
    EXPECT_EQ(page["height"], 1536) << name;
    ids.push_back(name);
  }
  // Guards against a loop that ran over an empty or nearly empty folder and so checked almost
  // nothing.
  EXPECT_GE(pages, 2);
  // Pages are found by their names in file names, so no name may hide inside another.
  for (const auto& a : ids) {
    for (const auto& b : ids) {
      if (a != b) {
        EXPECT_EQ(b.find(a), std::string::npos) << a << " lies inside " << b;
      }
    }
  }
  std::ifstream catalogue(fs::path(PUDDLEWICK_SOURCE_DIR) / "assets" / "data" / "minigames" / "coloring_pages_data.json");
  const Json rows = Json::parse(catalogue);
  // Goes one way only: an id in the catalogue without an SVG fails, while an SVG that the
  // catalogue does not mention passes.
  for (const auto& row : rows["characters"]) {
    for (const auto& entry : row["pages"]) {
      std::string id = entry["pageId"];
      EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << "the catalogue's " << id << " is a shipped page";
    }
  }
}

}  // namespace
