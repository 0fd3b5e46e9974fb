// The cast on screen: rigs drawn with the baked sheet, held against the sheet's own composition.
// The shots are also left in the build folder (shots/) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "animation_fixture.h"
#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using testing::AnimationTest;

struct Placed {
  std::string sprite;
  glm::vec2 at;  // drawing pixels, y down, from the feet
};

// How the sheet itself draws a character, dressed, in its bottom row: the group holding `marker`.
std::vector<Placed> SheetComposition(const std::string& character, const std::string& marker) {
  std::ifstream in(std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/art/cast.svg");
  std::stringstream text;
  text << in.rdbuf();
  std::string svg = text.str();
  // A dot does not match a line break here, so a group has to stand on one line, and the lazy
  // match ends at the first closing tag, so a group cannot contain another.
  std::regex group(R"re(<g transform="translate\([^)]*\) scale\([^)]*\)">(.*?)</g>)re");
  std::regex use(R"re(<use href="#([^"]+)" transform="translate\(([-\d.]+) ([-\d.]+)\)"/>)re");
  for (auto g = std::sregex_iterator(svg.begin(), svg.end(), group); g != std::sregex_iterator(); ++g) {
    // Copied into a named string because the iterators below point into it for as long as they
    // run.
    std::string body = (*g)[1];
    // Both the character's head and the marker have to be in the group; the first such group is
    // taken.
    if (body.find("#" + character + "_head") == std::string::npos || body.find("#" + marker) == std::string::npos) continue;
    std::vector<Placed> out;
    // Parts stay in the order the sheet paints them, later ones on top; the caller uses their
    // index as sorting order.
    for (auto u = std::sregex_iterator(body.begin(), body.end(), use); u != std::sregex_iterator(); ++u) {
      out.push_back({(*u)[1], {std::stof((*u)[2]), std::stof((*u)[3])}});
    }
    return out;
  }
  // No match gives an empty list, which the caller catches by asking for more than 15 parts.
  return {};
}

class RigDrawingTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    store = std::make_shared<AssetStore>(PUDDLEWICK_BUILD_DIR "/assets");
    render = &engine->AddSystem<RenderSystem>(
        RenderSettings{.output = RenderSettings::Output::Offscreen, .size = {800, 600}, .assets = store});
    ASSERT_TRUE(render->drawing());
    ASSERT_TRUE(store->Exists("art/cast.atlas.json")) << "the cast sheet is baked with the build";
    // 4 units (400 drawing pixels) high at 150 output pixels a unit, the feet 1.7 below the middle.
    Object& camera = Make("Camera");
    camera.transform().SetPosition({0, 0, -10});
    Camera::Settings s;
    s.orthographicSize = 2.0f;
    s.background = Color::Hex(0xFFF6E5);
    camera.Add<Camera>(s);
    std::filesystem::create_directories(PUDDLEWICK_BUILD_DIR "/shots");
  }
  void TearDown() override {
    AnimationTest::TearDown();
    // The default store is static and would outlast this fixture into the next test.
    AssetStore::SetDefault(nullptr);
  }

  // Both the image and the file show what was last drawn, so a Tick has to come between a change
  // and the shot.
  PixelImage Shot(const std::string& name) {
    PixelImage shot = render->ReadPixels();
    render->Screenshot(std::string(PUDDLEWICK_BUILD_DIR "/shots/") + name + ".png");
    return shot;
  }
  Rig& Character(const std::string& who, std::vector<std::string> garments, float x = 0.0f) {
    Object& o = Make(who);
    o.transform().SetPosition({x, -1.7f, 0});
    return o.Add<Rig>(Rig::Settings{.rig = "cast", .character = who, .garments = std::move(garments)});
  }

  /// Pixels that differ by more than `by` in a channel.
  static int Differences(const PixelImage& a, const PixelImage& b, int by = 2) {
    // Counts pixels, not channels, and leaves alpha out. Both images need the same size, as only
    // the bounds of a are walked.
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        Rgba8 p = a.Get(x, y), q = b.Get(x, y);
        n += std::abs(p.r - q.r) > by || std::abs(p.g - q.g) > by || std::abs(p.b - q.b) > by;
      }
    }
    return n;
  }

  std::shared_ptr<AssetStore> store;
  RenderSystem* render = nullptr;
};

TEST_F(RigDrawingTest, ADressedRigDrawsAsTheSheetComposesIt) {
  auto placed = SheetComposition("torvik", "hat_cap");
  ASSERT_GT(placed.size(), 15u);
  Rig& torvik = Character("torvik", {"tshirt", "sneakers", "hat_cap"});
  engine->Tick();
  PixelImage rigged = Shot("torvik_dressed");
  // He has to be gone before the second picture, or he would be drawn along with the loose parts.
  torvik.object().DestroyImmediate();

  Object& sheet = Make("Sheet");
  sheet.transform().SetPosition({0, -1.7f, 0});
  sheet.Add<SortingGroup>();
  for (size_t i = 0; i < placed.size(); ++i) {
    Object& part = sheet.CreateChild(placed[i].sprite);
    // Drawing pixels become units at 100 to 1 and y turns over: a part at y -120 sits 1.2 units
    // above the feet.
    part.transform().SetLocalPosition({placed[i].at.x / 100.0f, -placed[i].at.y / 100.0f, 0});
    part.Add<SpriteRenderer>(
        SpriteRenderer::Settings{.sprite = "cast/" + placed[i].sprite, .sortingOrder = static_cast<int>(i)});
  }
  engine->Tick();
  PixelImage composed = Shot("torvik_dressed_sheet");
  // Zero still allows each channel to be off by 2, the default tolerance.
  EXPECT_EQ(Differences(rigged, composed), 0);
}

TEST_F(RigDrawingTest, TorvikIdlesBlinksAndRunsOnWithHisRenderersOff) {
  Rig& torvik = Character("torvik", {});
  Animator& animator = torvik.object().Add<Animator>(Animator::Settings{.controller = "cast"});
  engine->RunTicks(75);  // 1.25 s: breathed in
  Shot("torvik_idle");
  engine->RunTicks(56);  // just before the first blink
  ASSERT_EQ(torvik.FindSlot("eyes")->attachment(), "face_eyes_open");
  PixelImage open = Shot("torvik_before_blink");
  // 131 ticks have passed by now, about 2.18 s; four more reach 2.25 s, inside the blink.
  engine->RunTicks(4);
  ASSERT_EQ(torvik.FindSlot("eyes")->attachment(), "face_eyes_closed");
  PixelImage blink = Shot("torvik_blink");
  // Between the two the eyes closed, while a breath moved outlines by a fraction of a pixel.
  glm::vec3 eyes = torvik.Bone("eyes")->transform().position();
  glm::ivec2 centre(400 + static_cast<int>(eyes.x * 150), 300 + static_cast<int>(eyes.y * 150));
  // A threshold of 40 drops the faint changes that breathing makes along outlines. The box is 141
  // by 61 pixels, and more than four fifths of what changed must lie in it: of 1000 changed
  // pixels, over 800.
  int all = Differences(open, blink, 40), atEyes = 0;
  for (int y = centre.y - 30; y <= centre.y + 30; ++y) {
    for (int x = centre.x - 70; x <= centre.x + 70; ++x) {
      Rgba8 p = open.Get(x, y), q = blink.Get(x, y);
      atEyes += std::abs(p.r - q.r) > 40 || std::abs(p.g - q.g) > 40 || std::abs(p.b - q.b) > 40;
    }
  }
  EXPECT_GT(atEyes, 500);
  EXPECT_GT(atEyes, all * 4 / 5);

  // Only the drawing is switched off; the animator stays enabled and its time must go on.
  for (Slot* s : torvik.slots()) s->object().Get<SpriteRenderer>()->SetEnabled(false);
  double before = animator.normalisedTime();
  engine->RunTicks(30);
  PixelImage off = render->ReadPixels();
  EXPECT_EQ(off.Get(400, 300), (Rgba8{0xFF, 0xF6, 0xE5, 0xFF}));
  EXPECT_GT(animator.normalisedTime(), before);
  for (Slot* s : torvik.slots()) s->object().Get<SpriteRenderer>()->SetEnabled(true);
  engine->Tick();
  EXPECT_NE(render->ReadPixels().Get(400, 300), (Rgba8{0xFF, 0xF6, 0xE5, 0xFF}));
}

TEST_F(RigDrawingTest, FacingLeftDrawsTheMirrorImage) {
  Rig& right = Character("tibbet", {"hat_party"});
  // Holding one moment keeps the pose the same in both shots, so that facing is the only
  // difference.
  right.object().Add<Armature>().HoldAt("walk", 0.15f);
  engine->Tick();
  PixelImage facingRight = Shot("tibbet_walk_right");
  right.SetFacingLeft(true);
  engine->Tick();
  PixelImage facingLeft = Shot("tibbet_walk_left");
  // Column x goes to 799 - x, which mirrors about the middle, where the feet stand at x 0.
  PixelImage mirrored(facingLeft.width(), facingLeft.height());
  for (int y = 0; y < facingLeft.height(); ++y)
    for (int x = 0; x < facingLeft.width(); ++x) mirrored.Set(facingLeft.width() - 1 - x, y, facingLeft.Get(x, y));
  // Edges may land a pixel apart; the pictures are the same.
  EXPECT_LT(Differences(facingRight, mirrored, 40), 200);
  // Without this, a figure that looks the same from both sides would pass the mirror check even if
  // facing changed nothing.
  EXPECT_GT(Differences(facingRight, facingLeft), 5000);
}

}  // namespace
}  // namespace engine
