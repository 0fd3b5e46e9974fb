// The album and the colouring page as the child sees them at a small 16:9, a 4:3 and a wide 21:9
// window: the album, the page being coloured, a bucket's splash, its stickers, the reset question, the album's
// result popup, and the album's gift card with its video question, drawn to coloring_look_*.png in the build folder to be held against the art.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../look_shots.h"
#include "coloring_route_fixture.h"

namespace {

class ColoringLook : public routes::ColoringRoute, public ::testing::WithParamInterface<looks::Window> {
 protected:
  void Shoot(const std::string& what) {
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("coloring_look_" + what + "_" + GetParam().name + ".png");
    looks::Shot(*p, path, [this](const engine::PlaytestAnswer& a) { Keep(a); });
  }
  void Press(const std::string& name) {
    const auto* t = Target(name);
    ASSERT_NE(t, nullptr) << name;
    Tap(*t);
    Wait(0.8);
  }
};

TEST_P(ColoringLook, EveryScreenAndPopup) {
  const looks::Window w = GetParam();
  Prepare(std::string("coloring-look-") + w.name);
  OpenAlbum(w.width, w.height);
  Shoot("album");
  OpenPage("page_town_house");
  Shoot("page");
  {
    // The splash of sparkles just after a bucket lands.
    glm::vec2 at = OnScreen(routes::RegionsOf("page_town_house").front().inside);
    Keep(p->Tap(at.x, at.y));
    Wait(0.25);
    Shoot("splash");
  }
  FillUntil("page_town_house", "coloring_complete", 12);
  Wait(1.0);
  Shoot("coloured");
  Press("ToolBar/Pencil");
  Shoot("pencil_sizes");
  Press("ToolBar/Pattern Bucket");
  Shoot("patterns");
  Press("ToolBar/Stickers");
  Press("Strip/Content/rainbow");
  Shoot("stickers");
  Press("Canvas/Reset");
  Wait(0.6);
  Shoot("reset_question");
  Press("/No");
  Press("Canvas/Back");
  for (int i = 0; i < 10 && scene != "ColoringAlbum"; ++i) Wait(0.5);
  Wait(1.0);
  Shoot("album_coloured");
  Press("GameView/Home");
  Wait(1.0);
  Shoot("result");
}

TEST_P(ColoringLook, TheGiftCardAndItsQuestion) {
  const looks::Window w = GetParam();
  Prepare(std::string("coloring-look-gift-") + w.name);
  OpenAlbum(w.width, w.height, routes::kGiftAlbum);
  Wait(3.0);
  Shoot("gift_card");
  Press("Pages/Content/page/Gift Card");
  Shoot("gift_question");
  Press("Gift Question/Window/Close");
}

INSTANTIATE_TEST_SUITE_P(Windows, ColoringLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& info) { return std::string(info.param.name); });

}  // namespace
