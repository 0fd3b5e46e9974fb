// The HUD's state and the framing of the town's popups: what each opening switches off, what each
// closing brings back, when the camera hears of it, and what is logged.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_builders.h"
#include "hud_fixture.h"
#include "town/hud/pop_up_anim.h"

namespace town {
namespace {

using engine::AnalyticsEvent;
using foundation::CharactersName;

// Opens and closes the town's popups through the HUD, or by taps on their buttons, and checks
// three things that move at different times. The framing of the panel and navigator changes within
// the call, the analytics event is logged with it, and the HUD's state follows after a delay, when
// OnUIstateChanged tells its listeners. SetUp subscribes after the town has started, so the
// recorded states come from the test alone.
class HudFraming : public testing::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Start();
    hud().OnUIstateChanged.Add([this](bool open) { heard.push_back(open); });
  }

  /// Whether the panel's buttons can be used, its secondary buttons and the navigator are shown,
  /// and its back button is hidden: the town as it is without a popup.
  bool Unframed() {
    const GameCurrencyPanel::Settings& p = parts.currencyPanel->parts();
    return p._mainButtons[0]->IsInteractable() && p._secondryButtons[0]->IsInteractable() &&
           p._secondryButtons[0]->object().activeSelf() && !p.backButton->object().activeSelf() &&
           navigator->activeSelf();
  }
  // This is not the plain opposite of Unframed: when only some of the parts have switched, both
  // return false. A test therefore asserts the one it expects and does not negate the other.
  bool Framed() {
    const GameCurrencyPanel::Settings& p = parts.currencyPanel->parts();
    return !p._mainButtons[0]->IsInteractable() && !p._secondryButtons[0]->object().activeSelf() &&
           p.backButton->object().activeSelf() && !navigator->activeSelf();
  }

  // The states announced by OnUIstateChanged, in order, true for open. Tests that loop over cases
  // clear it before each one.
  std::vector<bool> heard;
};

TEST_F(HudFraming, EachPopupFramesTheTownAndItsCloseGivesItBack) {
  foundation::PrizeModel coins;
  coins.amount = 5;
  coins.sprite = "ui/icon_coin";
  struct Case {
    const char* what;
    std::function<void(HUD&)> open;
    std::function<void(HUD&)> close;
    // What is logged by the opening and by the closing, kept apart because Events() takes the
    // events out as it reads them.
    std::vector<AnalyticsEvent> opened;
    std::vector<AnalyticsEvent> closed;
  };
  // The shop appears twice to show that CloseAllPopups undoes the same framing and logs the same
  // event as CloseShop. The cards log when opened but not when closed.
  std::vector<Case> cases = {
      {"shop", [](HUD& h) { h.ShopBookHandler(); }, [](HUD& h) { h.CloseShop(); }, {{"shop_opened", "", {}}},
       {{"shop_closed", "", {}}}},
      {"all popups", [](HUD& h) { h.ShopBookHandler(); }, [](HUD& h) { h.CloseAllPopups(); }, {{"shop_opened", "", {}}},
       {{"shop_closed", "", {}}}},
      {"owned friend's card", [](HUD& h) { h.OpenCharCard(CharactersName::Jelvy); }, [](HUD& h) { h.CloseCharCard(); },
       {{"apartment_building", "unlocked_charachter", std::string("Jelvy")}}, {}},
      {"friend not owned", [](HUD& h) { h.CardNotBought(CharactersName::Dabbit); }, [](HUD& h) { h.CloseCharCard(); },
       {{"apartment_building", "locked_charachter", std::string("Dabbit")}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one town, so a popup left framed by the case before would spoil this one.
    // The assertion stops there instead of reporting misleading failures.
    ASSERT_TRUE(Unframed());
    heard.clear();
    c.open(hud());
    EXPECT_TRUE(Framed()) << "framed at once";
    EXPECT_EQ(Events(), c.opened);
    Run(0.1);
    EXPECT_EQ(hud().CurrentState(), UIState::Close) << "the state lands 0.2 s after the call";
    // Brings the time since the opening to 0.22 s, just past the 0.2 s delay.
    Run(0.12);
    EXPECT_EQ(hud().CurrentState(), UIState::Open);
    c.close(hud());
    EXPECT_TRUE(Unframed());
    EXPECT_EQ(Events(), c.closed);
    Run(0.22);
    EXPECT_EQ(hud().CurrentState(), UIState::Close);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  }
}

TEST_F(HudFraming, TheShopSwapsItsButtonForTheBackButtonWhichClosesIt) {
  engine::Button& shop = *hud().parts().shopButton;
  // Tap feeds a press and release at the button's centre and runs one tick, so this goes through
  // the input and UI systems and not straight to the handler.
  Tap(shop.rect());
  EXPECT_FALSE(shop.object().activeSelf());
  EXPECT_TRUE(Framed());
  Tap(parts.currencyPanel->parts().backButton->rect());
  EXPECT_TRUE(shop.object().activeSelf());
  EXPECT_TRUE(Unframed());
  Run(0.3);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  // Nothing has read the events since the start, so this single list also proves that one open and
  // one close were logged, in that order.
  EXPECT_EQ(Events(), (std::vector<AnalyticsEvent>{{"shop_opened", "", {}}, {"shop_closed", "", {}}}));
}

TEST_F(HudFraming, EachStateChangeLandsOnItsOwnDelaySoTheLaterCallWins) {
  struct Case {
    const char* what;
    std::function<void(HUD&)> first;
    std::function<void(HUD&)> second;
    std::vector<bool> heard;
    UIState last;
  };
  // In the third case the popup's close is called first yet lands last. The open, called at 0.1 s,
  // lands at 0.2 s after that, which is 0.3 s; the close lands later still, so the state ends at
  // Close. What counts is the moment of landing, not the order of the calls.
  std::vector<Case> cases = {
      {"open then close", [](HUD& h) { h.SetUIState(UIState::Open); }, [](HUD& h) { h.SetUIState(UIState::Close); },
       {true, false}, UIState::Close},
      {"open then a popup's close", [](HUD& h) { h.SetUIState(UIState::Open); }, [](HUD& h) { h.ClosePopUp(); },
       {true, false}, UIState::Close},
      {"a popup's close then open", [](HUD& h) { h.ClosePopUp(); }, [](HUD& h) { h.SetUIState(UIState::Open); },
       {true, false}, UIState::Close},
      {"the album", [](HUD& h) { h.OnShowAlbum(true); }, [](HUD& h) { h.OnShowAlbum(false); }, {true, false},
       UIState::Close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    c.first(hud());
    Run(0.1);
    c.second(hud());
    // Long enough for both pending changes to land before the order is compared.
    Run(0.6);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(hud().CurrentState(), c.last);
  }
  heard.clear();
  // No Run follows, so the listener must be told inside the call itself, unlike with SetUIState.
  hud().CurrentState(UIState::Open);
  EXPECT_EQ(heard, (std::vector<bool>{true})) << "setting the state directly tells the camera at once";
}

TEST_F(HudFraming, TheRewardPopupShowsThePrizeAndItsCloseFreesTheTown) {
  foundation::PrizeModel spins;
  spins.productType = foundation::ProductType::Spin;
  spins.amount = 2;
  spins.sprite = "ui/icon_spin";
  hud().ShowRewardPanel(spins);
  RewardPopUp& popup = *hud().parts().rewardPopUp;
  EXPECT_TRUE(popup.object().activeInHierarchy());
  EXPECT_EQ(popup.parts().rewardIcon->spriteName(), "ui/icon_spin");
  EXPECT_EQ(Events(), (std::vector<AnalyticsEvent>{{"reward_popup_opened", "", {}}}));
  Run(0.3);
  EXPECT_EQ(hud().CurrentState(), UIState::Open);
  // The popup disappears with the tap, but the state does not. At 0.3 s it is still Open, and at
  // 0.45 s, past the 0.4 s delay, it is Close.
  Tap(popup.parts().closeBt->rect());
  EXPECT_FALSE(popup.object().activeInHierarchy());
  Run(0.3);
  EXPECT_EQ(hud().CurrentState(), UIState::Open) << "the close lands 0.4 s after it";
  Run(0.15);
  EXPECT_EQ(hud().CurrentState(), UIState::Close);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(HudFraming, TheSmallPopupsOpenAndCloseByTheirButtons) {
  hud().NoMoneyOpen();
  foundation::NoMoneyPopUp& poor = *hud().parts().noMoneyPopUp;
  EXPECT_TRUE(poor.object().activeInHierarchy());
  Tap(poor.parts().closeBt->rect());
  EXPECT_FALSE(poor.object().activeInHierarchy());

  std::vector<std::string> said;
  // The order in which the strings arrive is the point: OK runs the confirm callback first, and
  // the closing callback also runs afterwards, so a caller gets both on a yes.
  hud().ShowConfirmationPopup([&] { said.push_back("yes"); }, [&] { said.push_back("closed"); });
  foundation::BasicPopup& sure = *hud().parts().confirmationPopup;
  Run(0.6);
  EXPECT_EQ(sure.messageText()->text(), HUD::kConfirmationText);
  Tap(sure.okButton()->rect());
  Run(0.6);
  EXPECT_EQ(said, (std::vector<std::string>{"yes", "closed"}));
  EXPECT_TRUE(heard.empty()) << "neither changes the HUD's state";
}

TEST_F(HudFraming, TheDecorationButtonSendsTrafficAndFriendsAwayAndBack) {
  DecorDemonstrator& view = *hud().parts().decorDemonstrator;
  engine::Object& locked = *view.parts().lockedDecorations;
  engine::Button& button = *view.parts().showDecorations;
  // The fixture puts one car under cars and one friend under friends. Switching them off one at a
  // time later empties the street in two steps.
  engine::Object& car = cars->child(0);
  Tap(button.rect());
  EXPECT_FALSE(cars->activeSelf());
  EXPECT_FALSE(friends->activeSelf());
  EXPECT_TRUE(locked.activeSelf());
  Tap(button.rect());
  EXPECT_TRUE(cars->activeSelf());
  EXPECT_TRUE(friends->activeSelf());
  EXPECT_FALSE(locked.activeSelf());

  // Opens the decoration view again, so that the popup on the next line has something to close.
  Tap(button.rect());
  hud().ShopBookHandler();
  EXPECT_TRUE(cars->activeSelf()) << "a popup closes the decoration view";
  EXPECT_FALSE(locked.activeSelf());
  hud().CloseShop();
  Run(0.5);
  EXPECT_TRUE(engine::CanvasGroup::AllowsInteraction(button.object()));
  // This switches off the car itself and not its parent. The button looks at what is out on the
  // street, so it stays usable while either group still has an active child.
  car.SetActive(false);
  Run(0.1);
  EXPECT_TRUE(engine::CanvasGroup::AllowsInteraction(button.object())) << "a friend is still out";
  friends->child(0).SetActive(false);
  Run(0.1);
  EXPECT_FALSE(engine::CanvasGroup::AllowsInteraction(button.object())) << "nothing on the street to send away";
  EXPECT_FALSE(engine::CanvasGroup::AllowsRaycasts(button.object()));
  // The button's object is still in place, so the tap lands on its rectangle. It is the canvas
  // group refusing raycasts that keeps the view shut.
  Tap(button.rect());
  EXPECT_FALSE(locked.activeSelf()) << "the hidden button takes no press";
}

TEST_F(HudFraming, ThePanelHidesAndGrowsBackOnItsHeight) {
  engine::Object& panel = parts.currencyPanel->object();
  hud().HideControlButtons();
  EXPECT_FALSE(panel.activeSelf());
  hud().OpenGameControlsPanel();
  EXPECT_TRUE(panel.activeSelf());
  // Only the height starts at zero. The width stays at 1, so the panel unfolds downwards or
  // upwards instead of growing from a point.
  EXPECT_EQ(panel.transform().localScale().y, 0.0f);
  EXPECT_EQ(panel.transform().localScale().x, 1.0f);
  Run(0.25);
  EXPECT_GT(panel.transform().localScale().y, 0.5f);
  Run(0.3);
  EXPECT_EQ(panel.transform().localScale().y, 1.0f);
}

}  // namespace
}  // namespace town

namespace town {
namespace {

TEST_F(HudFraming, ASimplePopupGrowsInOverHalfASecondAndClosesByItsWindow) {
  engine::Object& root = parts.canvas->CreateChild("Hint");
  root.Add<engine::RectTransform>().Stretch();
  engine::RectTransform& content = engine::MakeRect(root, "Content");
  // Starts hidden, so the check after Initialize shows that the popup itself switches its content
  // on.
  content.object().SetActive(false);
  MainScenePopUp& popup = root.Add<MainScenePopUp>(PopUpAnim::Settings{.content = content});
  popup.Initialize();
  EXPECT_TRUE(content.object().activeSelf());
  EXPECT_EQ(content.transform().localScale(), glm::vec3(0.0f));
  Run(0.25);
  float half = content.transform().localScale().x;
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 1.0f);
  // Makes 0.52 s in all, just past the half second, by which time the scale must be exactly 1 and
  // not merely close to it.
  Run(0.27);
  EXPECT_EQ(content.transform().localScale(), glm::vec3(1.0f));
  popup.CloseWindow();
  // Closing switches off the popup's root, not just the content that grew.
  EXPECT_FALSE(root.activeSelf());
}

}  // namespace
}  // namespace town
