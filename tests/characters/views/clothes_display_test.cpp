/*
 * Checks how a display component sets the sorting order and visibility of the sprite beside it,
 * either from the garment's label or from another object such as an arm. Each test changes the
 * source, runs the scene briefly so the component can follow, and then reads the sprite.
 */
#include "characters/views/clothes_display.h"

#include <gtest/gtest.h>

#include "characters/views/sprite_resolver.h"
#include "views_fixture.h"

namespace characters {
namespace {

using Display = Clothes_Display;

class ClothesDisplayTest : public testing::ViewsTest {
 protected:
  engine::SpriteRenderer& Sprite(engine::Object& o) { return o.Add<engine::SpriteRenderer>(); }
};

TEST_F(ClothesDisplayTest, AGarmentDrawsAtTheOrderItsLabelAsksFor) {
  engine::Object& hat = scene().Create("Hat");
  auto& sprite = Sprite(hat);
  auto& resolver = hat.Add<SpriteResolver>(SpriteResolver::Settings{.category = "Hat"});
  // No case expects -1, so a match proves that the component wrote the order.
  sprite.SetSortingOrder(-1);
  hat.Add<Display>(Display::Settings{.dynamic_sorting = Display::DynamicSorting::Absolute,
                                     .render_order = {10, 11, 12, 13, 14, 15, 16},
                                     .render_order_special = {40}});
  // A number, alone or after the underscore, picks from render_order: "hat_3" gives 13 and "6"
  // gives 16. "hat_9" lies past the seven entries and takes the special order 40, as "Firestation"
  // does. "0", "3rd" and "crown" end at the first entry, 10.
  const std::pair<const char*, int> cases[] = {
      {"hat_3", 13}, {"0", 10}, {"Firestation", 40}, {"hat_9", 40}, {"3rd", 10}, {"crown", 10}, {"6", 16},
  };
  for (auto [label, order] : cases) {
    resolver.SetCategoryAndLabel("Hat", label);
    Run(0.05);
    EXPECT_EQ(sprite.sortingOrder(), order) << label;
  }
}

TEST_F(ClothesDisplayTest, AGarmentShowsWithThePartItSitsOnAndJustAboveIt) {
  engine::Object& arm = scene().Create("Arm");
  auto& armSprite = Sprite(arm);
  armSprite.SetSortingOrder(5);
  engine::Object& sleeve = scene().Create("Sleeve");
  auto& sleeveSprite = Sprite(sleeve);
  // The order is the arm's plus the gap: 5 + 2 = 7, and later 8 + 2 = 10.
  sleeve.Add<Display>(Display::Settings{.dynamic_active = Display::DynamicActive::Imitate,
                                        .dynamic_sorting = Display::DynamicSorting::Relative,
                                        .rend_order_obj = engine::Ref<engine::Object>(arm),
                                        .sorting_gap = 2});
  engine::Object& cuff = scene().Create("Cuff");
  auto& cuffSprite = Sprite(cuff);
  cuff.Add<Display>(Display::Settings{.dynamic_active = Display::DynamicActive::Neg_scale,
                                      .imitate_active_obj = engine::Ref<engine::Object>(arm)});
  Run(0.05);
  EXPECT_EQ(sleeveSprite.sortingOrder(), 7);
  EXPECT_TRUE(sleeveSprite.enabled());
  EXPECT_FALSE(cuffSprite.enabled());
  // The arm is hidden and mirrored together. The sleeve goes with the arm's visibility, but the
  // cuff appears, because Neg_scale looks at the negative x scale and not at whether the arm is
  // drawn.
  armSprite.SetEnabled(false);
  arm.transform().SetLocalScale(glm::vec3(-1.0f, 1.0f, 1.0f));
  armSprite.SetSortingOrder(8);
  Run(0.05);
  EXPECT_FALSE(sleeveSprite.enabled());
  EXPECT_EQ(sleeveSprite.sortingOrder(), 10);
  EXPECT_TRUE(cuffSprite.enabled());
}

}  // namespace
}  // namespace characters
