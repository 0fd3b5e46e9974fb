// The top panel's counters following the purse, and where collected prizes fly.
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "hud_fixture.h"

namespace town {
namespace {

using engine::Color;

// Drives the top panel through the player's purse and the panel's own calls, then reads the
// outcome from its labels, child objects and the sounds played. Tests change the saved user data
// and step time with Run in slices that fall on either side of a delay, so a value is checked both
// before and after it changes. SetUp opens the town and drains the sounds of its loading, so a
// sound found later belongs to the test.
class CurrencyPanelTest : public testing::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Start();
  }
  GameCurrencyPanel& panel() { return *parts.currencyPanel; }
  engine::Label& coins() { return *panel().parts().coinLabel; }
  engine::Label& spins() { return *panel().parts().spinLabel; }
  foundation::UserData& user() { return save().userData; }
};

TEST_F(CurrencyPanelTest, SpendingShowsTheDifferenceInRedThenCountsDownAndTurnsWhite) {
  int start = user().GetCoins();
  EXPECT_EQ(coins().text(), std::to_string(start));
  user().ChangeCoins(-50);
  EXPECT_EQ(coins().text(), "-50");
  EXPECT_EQ(coins().color(), (Color{1, 0, 0, 1}));
  Run(engine::kTickSeconds);
  EXPECT_EQ(audio->TakePlayedSounds(), (std::vector<std::string>{"coins_paying"}));
  // With the tick above, this ends just short of 0.75 s. The next 0.3 s passes that point and
  // stops partway through the roll, at about 1.0 s.
  Run(0.7);
  EXPECT_EQ(coins().text(), "-50") << "the difference stays 0.75 s";
  Run(0.3);
  int shown = std::stoi(coins().text());
  EXPECT_LT(shown, start);
  EXPECT_GT(shown, start - 50) << "rolling down";
  EXPECT_EQ(panel().coins(), start - 50) << "the counter takes the new value as it starts rolling";
  Run(0.3);
  EXPECT_EQ(coins().text(), std::to_string(start - 50));
  EXPECT_EQ(coins().color(), Color::White());

  user().ChangeCoins(30);
  EXPECT_EQ(coins().text(), "+30");
  EXPECT_EQ(coins().color(), (Color{0, 1, 0, 1}));
  Run(0.4);
  // This comes 0.4 s after the +30, while the difference is still showing, so the two add up to
  // +50 instead of the label starting again at +20.
  user().ChangeCoins(20);
  EXPECT_EQ(coins().text(), "+50") << "a second change within 0.75 s counts from before the first roll";
  Run(2.0);
  EXPECT_EQ(coins().text(), std::to_string(start));
  EXPECT_EQ(panel().coins(), start);
}

TEST_F(CurrencyPanelTest, GainedSpinsCountUpAfterAPauseAndALostOneShowsAtOnce) {
  int start = user().GetSpins();
  user().ChangeSpin(2);
  // The panel's own count moves at once and only the label lags behind, so the two are checked
  // separately.
  EXPECT_EQ(panel().spins(), start + 2);
  EXPECT_EQ(spins().text(), std::to_string(start));
  Run(0.45);
  EXPECT_EQ(spins().text(), std::to_string(start));
  Run(0.6);
  EXPECT_EQ(spins().text(), std::to_string(start + 2));
  user().ChangeSpin(-1);
  EXPECT_EQ(spins().text(), std::to_string(start + 1));
  EXPECT_TRUE(audio->TakePlayedSounds().empty()) << "spins count without the coins' sound";
}

TEST_F(CurrencyPanelTest, APrizeFliesToItsKindsSlotOrPopsItsTarget) {
  const auto& slots = panel().parts().panelTransform;
  engine::Object& coinSlot = (*slots.Find(foundation::ProductType::Coins))->object();
  // Flying sprites are children of the panel, so a child count above this one means something is
  // in the air.
  size_t before = panel().object().childCount();

  foundation::PrizeModel decoration;
  decoration.productType = foundation::ProductType::Decoration;
  decoration.amount = 1;
  panel().CreateAnimation(decoration, {0, 0, 0}, true, nullptr, 0.0f);
  Run(0.5);
  EXPECT_EQ(panel().object().childCount(), before) << "no slot for decorations: nothing flies";

  foundation::PrizeModel coins;
  coins.amount = 3;
  coins.sprite = "ui/icon_coin";
  panel().CreateAnimation(coins, {0, 0, 0}, true, nullptr, 0.0f);
  Run(0.1);
  EXPECT_GT(panel().object().childCount(), before) << "coins fly";
  Run(2.0);
  EXPECT_EQ(panel().object().childCount(), before) << "and are gone once landed";
  EXPECT_EQ(coinSlot.transform().localScale(), glm::vec3(1.0f));

  engine::Object& target = parts.canvas->CreateChild("Target");
  // A scale other than 1 shows that the pop ends at the target's own size and not at a fixed one.
  target.transform().SetLocalScale(2.0f);
  panel().CreateAnimation(coins, {0, 0, 0}, true, &target, 0.2f);
  EXPECT_EQ(target.transform().localScale(), glm::vec3(0.0f));
  // The delay is 0.2 s: at 0.15 s the target is still at zero, and at 0.55 s it is back to 2.
  Run(0.15);
  EXPECT_EQ(target.transform().localScale(), glm::vec3(0.0f)) << "waits for its delay";
  Run(0.4);
  EXPECT_EQ(target.transform().localScale(), glm::vec3(2.0f));
}

TEST_F(CurrencyPanelTest, TheButtonsSwitchAsGroupsAndTheBackButtonStandsInForTheSecondary) {
  const GameCurrencyPanel::Settings& p = panel().parts();
  panel().SetEnabled(false);
  EXPECT_FALSE(p._mainButtons[0]->IsInteractable());
  EXPECT_FALSE(p._secondryButtons[0]->IsInteractable());
  EXPECT_TRUE(p._mainButtons[0]->object().activeSelf()) << "disabled buttons stay in sight";
  panel().SetEnabled(true);
  panel().SetSecondryButtonsActive(false);
  EXPECT_FALSE(p._secondryButtons[0]->object().activeSelf());
  // Hiding the secondary buttons brings the back button up, and SetActiveAll reverses both, so the
  // two are never in sight together here.
  EXPECT_TRUE(p.backButton->object().activeSelf());
  panel().SetActiveAll(true);
  EXPECT_TRUE(p._secondryButtons[0]->object().activeSelf());
  EXPECT_FALSE(p.backButton->object().activeSelf());
  panel().SetMainButtonsActive(false);
  EXPECT_FALSE(p._mainButtons[0]->object().activeSelf());
}

}  // namespace
}  // namespace town
