// The dressing room's purse: a change shows as a coloured difference, then counts to the new sum.
#include "characters/dressing/dressing_scene_controller.h"

#include "dressing_fixture.h"

namespace characters::testing {
namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

TEST_F(DressingTest, ThePurseShowsTheDropInRedAndCountsDownAfterThreeQuartersOfASecond) {
  Prepare(kTorvikInCap);
  Open();
  CoinCounter& purse = Find<CoinCounter>();
  EXPECT_EQ(purse.text(), "400");
  EXPECT_EQ(purse.colour(), engine::Color::White());

  DressPanel& hats = panel(foundation::ClothesGroup::Hat);
  hats.OnClicked(Item(hats, "hat_party"));
  // Confirming buys the hat. The purse goes from 400 to 100, so the difference shown is -300, and
  // it appears without a tick.
  confirmation().okButton()->OnClick();
  EXPECT_EQ(purse.text(), "-300");
  EXPECT_EQ(purse.colour(), kRed);
  // At 0.7 seconds the difference is still up, just short of the 0.75 second hold.
  Run(0.7);
  EXPECT_EQ(purse.text(), "-300");
  // One second in, the count is under way. The exact number depends on the tween, so the test asks
  // for a value strictly between 100 and 400.
  Run(0.3);
  const int midway = std::stoi(purse.text());
  EXPECT_LT(midway, 400);
  EXPECT_GT(midway, 100);
  EXPECT_EQ(purse.colour(), engine::Color::White());
  Run(0.3);
  EXPECT_EQ(purse.text(), "100");
  EXPECT_EQ(Find<DressingSceneController>().coins(), 100);
}

TEST_F(DressingTest, ARiseShowsInGreenWithoutASign) {
  Prepare(kTorvikInCap);
  Open();
  CoinCounter& purse = Find<CoinCounter>();
  // Changes the saved coins directly, with no purchase, which shows that the counter follows the
  // save data.
  save().userData.ChangeCoins(25);
  EXPECT_EQ(purse.text(), "25");
  EXPECT_EQ(purse.colour(), kGreen);
  // Covers the hold and the count together, ending at 400 + 25 = 425.
  Run(1.3);
  EXPECT_EQ(purse.text(), "425");
}

TEST_F(DressingTest, TheBackButtonOpensTheApartment) {
  Prepare(kTorvikInCap);
  Open();
  Find<DressingSceneController>().BackButtonClicked();
  Run(0.1);
  EXPECT_EQ(engine->activeScene().name(), "ApartmentScene");
}

}  // namespace
}  // namespace characters::testing
