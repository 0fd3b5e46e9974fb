// Popups: the grow-in with its overshoot, the backdrop that blocks, the cross that closes, and
// the buttons' answer to a touch.
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Drives popups and buttons one engine tick at a time and checks both the picture and the order of
// events. Callbacks write words into the journal kept by the fixture, so a single comparison
// proves what ran and in which order. The first test follows one popup from closed to open and
// away again, clearing the journal between stages. The others measure the cross against the
// window's corner, and follow a press through sprite, sound, scale and click.
constexpr glm::vec2 kCentre{960, 540};

// The two overrides write to the same journal as the OnOpened and OnClosed listeners, which lets
// the test order hook against event. The popup keeps a plain pointer, so the journal must outlive
// it.
class ShopPopup : public Popup {
 public:
  explicit ShopPopup(Journal& journal) : journal(&journal) {}

 private:
  void Opening() override { journal->push_back("opening"); }
  void Closed() override { journal->push_back("closed"); }
  Journal* journal;
};

class PopupTest : public UiTest {};

TEST_F(PopupTest, GrowsInWithAnOvershootOverABackdropThatBlocksAndShrinksAwayByItsCross) {
  Canvas& hud = Hud();
  Button& behind = MakeButton(hud.object(), "ui/button_shop", [&] { journal.push_back("behind"); }, "Shop");
  behind.rect().Place(Anchor::BottomLeft, {100, 100});
  ShopPopup& shop = MakePopup<ShopPopup>(hud.object(), "ShopPopup", {}, journal);
  shop.OnOpened.Add([&] { journal.push_back("opened"); });
  shop.OnClosed.Add([&] { journal.push_back("closed event"); });
  engine->Tick();
  EXPECT_FALSE(shop.object().activeSelf()) << "made closed";

  shop.Open();
  float largest = 0;
  int ticks = 0;
  // The limit of 120 ticks, two seconds, turns a popup that never settles into a failed check
  // instead of a hang. The later check of 0.4 s give or take 0.05 allows about 21 to 27 ticks.
  while (shop.moving() && ticks < 120) {
    engine->Tick();
    ++ticks;
    largest = std::max(largest, shop.window().transform().localScale().x);
  }
  EXPECT_GT(largest, 1.05f) << "it overshoots";
  EXPECT_LT(largest, 1.25f) << "a little";
  EXPECT_EQ(shop.window().transform().localScale(), glm::vec3(1.0f)) << "and lands exactly";
  EXPECT_NEAR(ticks / 60.0f, 0.4f, 0.05f);
  EXPECT_EQ(journal, (Journal{"opening", "opened"}));
  EXPECT_NEAR(shop.backdrop()->alpha(), shop.settings().backdrop.a, 1e-4f);

  journal.clear();
  Tap(CentreOf(behind.rect()));
  EXPECT_TRUE(journal.empty()) << "the backdrop takes the press meant for what is behind";
  auto targets = input->Targets();
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].path, "HUD/ShopPopup/Window/Close");

  Tap(CentreOf(shop.closeButton()->rect()));
  engine->RunSeconds(0.5);
  EXPECT_EQ(journal, (Journal{"closed", "closed event"}));
  EXPECT_FALSE(shop.object().activeSelf());
  Tap(CentreOf(behind.rect()));
  EXPECT_EQ(journal.back(), "behind") << "once it is away, presses reach the screen again";
}

TEST_F(PopupTest, ItsCrossSitsWhereThePanelDrawsItAtAnySize) {
  Canvas& hud = Hud();
  for (glm::vec2 size : {glm::vec2(0), glm::vec2(700, 500)}) {
    Popup& p = MakePopup(hud.object(), "Popup", {.size = size});
    p.Open();
    engine->RunSeconds(0.5);
    // Corners carry the window's scale, so they are read after 0.5 s, when the growth of about 0.4
    // s is over. Corner 2 is the top right one.
    auto window = p.window().Get<RectTransform>()->WorldCorners();
    glm::vec2 cross = CentreOf(p.closeButton()->rect());
    EXPECT_NEAR(window[2].x - cross.x, 32.5f, 0.01f);
    EXPECT_NEAR(window[2].y - cross.y, 32.5f, 0.01f);
    p.object().DestroyImmediate();
  }
}

TEST_F(PopupTest, AButtonAnswersAPressAtOnceWithItsPressedTwinASquashAndASound) {
  std::vector<std::string> sounds;
  SetInterfaceSoundPlayer([&](std::string_view s) { sounds.emplace_back(s); });
  Canvas& hud = Hud();
  Button& ok = MakeButton(hud.object(), "ui/button_ok", [&] { journal.push_back("ok"); });
  Image& look = *ok.Get<Image>();
  engine->Tick();

  Down(kCentre);
  engine->Tick();
  EXPECT_EQ(look.spriteName(), "ui/button_ok_pressed");
  EXPECT_EQ(sounds, (Journal{"click"}));
  // The sprite and the sound answer in the tick that takes the press, while the squash is looked
  // for one tick later.
  engine->Tick();
  EXPECT_LT(ok.transform().localScale().y, 0.99f) << "squashed";
  EXPECT_TRUE(journal.empty()) << "the click waits for the release";

  Up(kCentre);
  engine->Tick();
  EXPECT_EQ(journal, Journal{"ok"});
  EXPECT_EQ(look.spriteName(), "ui/button_ok");
  engine->RunSeconds(0.5);
  EXPECT_EQ(ok.transform().localScale(), glm::vec3(1.0f)) << "back at rest";

  // A tap within one tick still shows the whole squash.
  Tap(kCentre);
  // Keeps the smallest height over half a second, because the test does not fix the tick at which
  // the squash is deepest.
  float lowest = 1.0f;
  for (int i = 0; i < 30; ++i) {
    engine->Tick();
    lowest = std::min(lowest, ok.transform().localScale().y);
  }
  EXPECT_LT(lowest, 0.9f);
  EXPECT_EQ(ok.transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace engine::testing
