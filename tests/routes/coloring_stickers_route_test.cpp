// Stickers on the colouring page played by pointer: one tapped onto the middle, one pulled off the
// strip onto the page, moved about and thrown in the bin; the page reopened shows the same
// stickers in the same places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coloring_route_fixture.h"
#include "garage_entry.h"

namespace {

class ColoringStickersRoute : public routes::ColoringRoute {
 protected:
  std::vector<engine::PlaytestTarget> Placed() {
    std::vector<engine::PlaytestTarget> out;
    for (const auto& t : Keep(p->Targets()).targets) {
      if (t.path.find("Page/Paper/Stickers/") != std::string::npos) out.push_back(t);
    }
    return out;
  }
  void Carry(glm::vec2 from, std::initializer_list<glm::vec2> via) {
    routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(std::move(a)); }, from, via, {20.0f, -20.0f}, 0.3);
    Wait(0.5);
  }
};

TEST_F(ColoringStickersRoute, StickersArePlacedMovedBinnedAndKept) {
  Prepare("coloring-stickers");
  OpenAlbum();
  OpenPage("page_town_house");
  // Where the page lies, found before any sticker covers its middle.
  const auto* found = Target("Page/Paper/Paint");
  ASSERT_NE(found, nullptr);
  const engine::PlaytestTarget page = *found;
  const auto* paint = &page;
  const auto* tool = Target("ToolBar/Stickers");
  ASSERT_NE(tool, nullptr);
  Tap(*tool);
  Wait(0.6);

  // Tapped: a star in the middle of the page.
  const auto* star = Target("Strip/Content/star");
  ASSERT_NE(star, nullptr);
  Tap(*star);
  Wait(0.6);
  ASSERT_EQ(Placed().size(), 1u);

  // Pulled off the strip: a heart carried up and onto the page's upper right.
  const auto* heart = Target("Strip/Content/heart");
  ASSERT_NE(heart, nullptr);
  glm::vec2 upperRight{paint->x + paint->w * 0.3f, paint->y - paint->h * 0.3f};
  Carry({heart->x, heart->y}, {{heart->x + 80.0f, heart->y - 60.0f}, {paint->x, paint->y - 40.0f}, upperRight});
  auto placed = Placed();
  ASSERT_EQ(placed.size(), 2u) << "the heart lies on the page";
  ASSERT_NE(Target("Strip/Content/heart"), nullptr) << "and the strip keeps its own heart";

  // Moved: the star goes to the lower right.
  const auto* onPage = Target("Stickers/star");
  ASSERT_NE(onPage, nullptr);
  glm::vec2 lowerRight{paint->x + paint->w * 0.3f, paint->y + paint->h * 0.25f};
  Carry({onPage->x, onPage->y}, {{onPage->x + 60.0f, onPage->y + 40.0f}, lowerRight});
  onPage = Target("Stickers/star");
  ASSERT_NE(onPage, nullptr);
  EXPECT_NEAR(onPage->x, lowerRight.x + 20.0f, 30.0f);

  // Binned: a second star tapped on and carried to the bin in the page's lower left corner.
  star = Target("Strip/Content/star");
  Tap(*star);
  Wait(0.6);
  ASSERT_EQ(Placed().size(), 3u);
  glm::vec2 middle{paint->x, paint->y};
  glm::vec2 bin{paint->x - paint->w * 0.5f + 80.0f * paint->w / 960.0f, paint->y + paint->h * 0.5f - 80.0f * paint->h / 720.0f};
  Carry(middle, {{middle.x - 100.0f, middle.y + 80.0f}, bin});
  ASSERT_EQ(Placed().size(), 2u) << "the bin took the star";

  std::vector<std::pair<std::string, glm::vec2>> before;
  for (const auto& t : Placed()) before.emplace_back(t.path, glm::vec2(t.x, t.y));
  const auto* back = Target("Canvas/Back");
  ASSERT_NE(back, nullptr);
  Tap(*back);
  for (int i = 0; i < 10 && scene != "ColoringAlbum"; ++i) Wait(0.5);
  Wait(1.0);
  OpenPage("page_town_house");
  Wait(1.5);
  auto after = Placed();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].path, before[i].first);
    EXPECT_NEAR(after[i].x, before[i].second.x, 2.0f);
    EXPECT_NEAR(after[i].y, before[i].second.y, 2.0f);
  }
}

}  // namespace
