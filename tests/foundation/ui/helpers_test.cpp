// The small interface helpers: the pointer-over-interface question, the intro slide, the lockable
// scroll view, the scene button, sorting orders, the entrance pop, fades, the toggle's pictures and
// the sky panel.
#include <string>
#include <vector>

#include "../../engine/ui/ui_fixture.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/ui/helpers/change_sorting_group_order.h"
#include "foundation/ui/helpers/custom_scroll_rect.h"
#include "foundation/ui/helpers/entrance_effect.h"
#include "foundation/ui/helpers/fader.h"
#include "foundation/ui/helpers/gui.h"
#include "foundation/ui/helpers/sceneloader_button.h"
#include "foundation/ui/helpers/sprite_swap.h"
#include "foundation/ui/helpers/starting_scroll_animation.h"
#include "foundation/ui/helpers/utils.h"

namespace foundation {
namespace {

using engine::Anchor;
using engine::Object;

// Tries small interface helpers on a live canvas and compares what they show after taps, drags and
// the passing of time. Pointer events go in at screen points, ticks let them take effect, and the
// tests read back scroll offsets, scales, alphas, sprite names and sorting orders. The scroll
// tests share one builder, whose view is far narrower than its content so that there is room to
// move. Helpers that move or fade are also sampled part way, since the end value alone would not
// show how they got there.
class HelpersTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    hud = &Hud();
  }

  /// A sideways scroll view 600 wide over 3000 of content, on a scroll view of type V.
  template <class V, class... A>
  V& Shelf(A&&... args) {
    Object& o = hud->object().CreateChild("Shelf");
    auto& rect = o.Add<engine::RectTransform>();
    rect.SetSizeDelta({600, 300});
    o.Add<engine::Image>(engine::Image::Settings{.color = engine::Color::Clear()});
    o.Add<engine::CanvasGroup>();
    engine::RectTransform& content = engine::MakeBox(o, engine::Color::White(), {3000, 300}, "Content").rect();
    // The content hangs from the view's left edge and stretches to its height, so a height of 0
    // here means exactly as tall as the view. Its 3000 of width in a view of 600 leaves 2400 to
    // scroll.
    content.Set({.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {3000, 0}});
    // Further arguments reach V after the settings, like the false that makes a CustomScrollRect
    // start out locked.
    return o.Add<V>(engine::ScrollView::Settings{.content = content, .horizontal = true, .vertical = false}, std::forward<A>(args)...);
  }

  // The offset gets smaller as the view moves on towards the right end of its content.
  static float ContentX(engine::ScrollView& v) { return v.content()->transform().localPosition().x; }

  engine::Canvas* hud = nullptr;
};

TEST_F(HelpersTest, ThePointerIsOverTheInterfaceOnAGraphicHeldOrLetGoAndNotOverThePlainScene) {
  engine::Button& button = engine::MakeButton(hud->object(), "ui/button_ok", nullptr);
  button.rect().Place(Anchor::BottomLeft, {100, 100});
  engine->Tick();
  glm::vec2 on = CentreOf(button.rect()), off{1500, 800};
  struct Case {
    glm::vec2 at;
    bool release;
    bool over;
  };
  for (Case c : {Case{on, false, true}, Case{on, true, true}, Case{off, false, false}, Case{off, true, false}}) {
    Down(c.at);
    // Press and release then both arrive before the same tick, so the question is put in the very
    // tick in which the pointer is let go.
    if (c.release) Up(c.at);
    engine->Tick();
    EXPECT_EQ(Utils::IsPointerOverUiObject(), c.over) << c.at.x << (c.release ? " let go" : " held");
    // A pointer still held would carry its press over into the next case.
    if (!c.release) Up(c.at);
    engine->Tick();
  }
}

TEST_F(HelpersTest, TheIntroSlideRunsOnceAndTheFirstDragStopsItWhereItIs) {
  engine::ScrollView& view = Shelf<engine::ScrollView>();
  auto& intro = view.object().Add<StartingScrollAnimation>();
  engine->Tick();
  float start = ContentX(view);
  engine->RunSeconds(0.5);
  EXPECT_FLOAT_EQ(ContentX(view), start) << "it waits half a second";
  engine->RunSeconds(0.5);
  float midway = ContentX(view);
  // The content moves left, so the mark is below the start and the distance is positive. After
  // half a second of waiting and half a second of sliding, more than 0.6 of the way must be done,
  // yet the mark itself is reached only within the 0.6 s that follow.
  float distance = start - StartingScrollAnimation::kSlideTo;
  EXPECT_LT(midway, start - 0.6f * distance) << "then eases out towards its mark";
  EXPECT_GT(midway, StartingScrollAnimation::kSlideTo);
  engine->RunSeconds(0.6);
  EXPECT_FLOAT_EQ(ContentX(view), StartingScrollAnimation::kSlideTo);

  // Again, with a drag under way once the slide has begun: it stops there.
  for (size_t i = 0; i < scene().rootCount(); ++i) scene().root(i).Destroy();
  engine->Tick();
  // The old canvas was destroyed with the other roots, so the pointer must be renewed before
  // anything is built on it.
  hud = &Hud();
  engine::ScrollView& again = Shelf<engine::ScrollView>();
  auto& second = again.object().Add<StartingScrollAnimation>();
  engine->RunSeconds(0.8);
  glm::vec2 grip = CentreOf(again.rect());
  Down(grip);
  engine->Tick();
  Move(grip + glm::vec2(0, 30));  // across the view: no scrolling, but a drag
  engine->Tick();
  EXPECT_TRUE(second.ended());
  float stopped = ContentX(again);
  Up(grip + glm::vec2(0, 30));
  // This goes well past the 1.6 s by which an undisturbed slide is home, so one still running
  // would have carried the content away from where it stopped.
  engine->RunSeconds(1.5);
  EXPECT_NEAR(ContentX(again), stopped, 1.0f);
  (void)intro;
}

TEST_F(HelpersTest, ALockedScrollViewIgnoresDragsUntilItIsUnlocked) {
  auto& view = Shelf<CustomScrollRect>(false);
  auto& group = *view.Get<engine::CanvasGroup>();
  engine->Tick();
  glm::vec2 grip = CentreOf(view.rect());
  float start = ContentX(view);
  Drag(grip, grip - glm::vec2(300, 0), 6);
  engine->RunSeconds(1);
  EXPECT_FLOAT_EQ(ContentX(view), start);
  view.SetInteractable(true);
  EXPECT_TRUE(group.interactable());
  EXPECT_TRUE(view.Interactable());
  Drag(grip, grip - glm::vec2(300, 0), 6);
  // At least 250 of the 300 dragged must show, so a view that only twitches does not count as
  // unlocked.
  EXPECT_LT(ContentX(view), start - 250);
  view.SetInteractable(false);
  EXPECT_FALSE(group.interactable());
}

TEST_F(HelpersTest, ASceneButtonSwitchedOffAndOnAgainLoadsItsSceneOnce) {
  std::vector<std::string> built;
  engine->RegisterScene("Pizza", [&](engine::Scene&) { built.push_back("Pizza"); });
  engine::Button& button = engine::MakeButton(hud->object(), "ui/button_play", nullptr);
  button.object().Add<SceneloaderButton>(SceneloaderButton::Settings{.buildingName = BuildingName::Pizza});
  button.object().SetActive(false);
  button.object().SetActive(true);
  // Switching the button off and on must not leave a second listener behind, or one tap would ask
  // for the scene twice.
  EXPECT_EQ(button.OnClick.count(), 1u);
  Tap(CentreOf(button.rect()));
  engine->Tick();
  EXPECT_EQ(built, std::vector<std::string>{"Pizza"});
  EXPECT_EQ(engine->activeScene().name(), "Pizza");
}

TEST_F(HelpersTest, ASortingGroupIsRaisedAndPutBackWhereTheSceneHadIt) {
  Object& lifted = scene().Create("Lifted");
  auto& group = lifted.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingOrder = 3});
  auto& order = lifted.Add<ChangeSortingGroupOrder>();
  Object& bare = scene().Create("Bare");
  auto& none = bare.Add<ChangeSortingGroupOrder>();
  engine->Tick();
  order.ChangeOrder(5);
  EXPECT_EQ(group.sortingOrder(), 5);
  order.ResetOrder();
  EXPECT_EQ(group.sortingOrder(), 3);
  EXPECT_EQ(order.originalOrder(), 3);
  // curOrder still tells the last order asked for, so after a reset it no longer matches the
  // group's own 3.
  EXPECT_EQ(order.curOrder(), 5);
  // Without a sorting group on the object both calls change nothing, and both orders read -1.
  none.ChangeOrder(5);
  none.ResetOrder();
  EXPECT_EQ(none.originalOrder(), -1);
  EXPECT_EQ(none.curOrder(), -1);
}

TEST_F(HelpersTest, TheEntrancePopStartsFromNothingEachTimeEvenWhenSwitchedOnTwiceQuickly) {
  engine::Image& badge = engine::MakeImage(hud->object(), "ui/icon_star");
  badge.object().SetActive(false);
  badge.object().Add<EntranceEffect>();
  badge.transform().SetLocalScale(0.4f);
  badge.object().SetActive(true);
  engine->RunSeconds(0.5);
  // The first pop is cut off half way and must neither run on nor lend its size to the second. The
  // 63 ticks that follow are just over a second, after which the badge rests at 1, not at the 0.4
  // it was given before.
  badge.object().SetActive(false);
  badge.object().SetActive(true);
  engine->Tick();
  EXPECT_LT(badge.transform().localScale().x, 0.05f) << "from nothing again";
  float largest = 0;
  for (int i = 0; i < 62; ++i) {
    engine->Tick();
    largest = std::max(largest, badge.transform().localScale().x);
  }
  EXPECT_GT(largest, 1.05f) << "with a springy wobble";
  EXPECT_FLOAT_EQ(badge.transform().localScale().x, 1.0f);
}

TEST_F(HelpersTest, AFadeTakesOneSecondWhateverTimeIsAskedFor) {
  struct Case {
    Fader::FadeSettings to;
    float alpha;
  };
  // Unfade ends at clear and Fade at opaque, so the names tell nothing about the direction to
  // expect.
  for (Case c : {Case{Fader::FadeSettings::Unfade, 0.0f}, Case{Fader::FadeSettings::Fade, 1.0f},
                 Case{Fader::FadeSettings::HalfTransparent, 0.5f}}) {
    engine::Image& cover = engine::MakeBox(hud->object(), engine::Color::White().WithAlpha(0.2f), {100, 100});
    Object& sprite = scene().Create("Sprite");
    auto& look = sprite.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.color = engine::Color::White().WithAlpha(0.2f)});
    Fader::Fade(cover.rect(), c.to, 3.0f);
    Fader::Fade(sprite, c.to, 0.1f);
    engine->RunSeconds(0.5);
    // The fade is even, so half way in time is half way in alpha: from 0.2 that is 0.1 towards 0,
    // 0.6 towards 1 and 0.35 towards 0.5. The slack of 0.02 covers a tick, which moves alpha by
    // 0.8 / 60 at most.
    EXPECT_NEAR(cover.alpha(), 0.2f + (c.alpha - 0.2f) * 0.5f, 0.02f);
    engine->RunSeconds(0.5);
    EXPECT_FLOAT_EQ(cover.alpha(), c.alpha);
    EXPECT_FLOAT_EQ(look.color().a, c.alpha);
  }
}

TEST_F(HelpersTest, AToggleWearsItsOnAndOffPicturesFromItsFirstChange) {
  engine::Toggle& toggle = engine::MakeToggle(hud->object(), "", "", nullptr, nullptr, "Sound");
  // A third picture, neither the on nor the off one, so that a swap made too early would show.
  toggle.Get<engine::Image>()->SetSprite("ui/button_ok");
  toggle.object().Add<SpriteSwap>(SpriteSwap::Settings{.inActiveSprite = "ui/button_sound_off", .activeSprite = "ui/button_sound_on"});
  auto* image = toggle.Get<engine::Image>();
  EXPECT_EQ(image->spriteName(), "ui/button_ok") << "left as drawn until it changes";
  toggle.SetIsOn(true);
  EXPECT_EQ(image->spriteName(), "ui/button_sound_on");
  toggle.SetIsOn(false);
  EXPECT_EQ(image->spriteName(), "ui/button_sound_off");
}

TEST_F(HelpersTest, TheSkyPanelListsOrStepsThroughTheSkies) {
  Object& model = scene().Create("Model");
  auto& sky = model.Add<engine::SpriteRenderer>();
  std::vector<std::string> skies{"town/sky", "town/cloud_1", "town/cloud_2", "town/cloud_3", "town/sky_sun"};
  Gui& gui = scene().Create("Gui").Add<Gui>(Gui::Settings{.mats = skies, .models = {sky}});
  using Control = Gui::Control;
  // Lays the panel out afresh on each call, because a press can change the controls and their
  // texts. It gives back a copy, or an empty control when no text matches exactly.
  auto find = [&](const std::string& text) {
    for (const Control& c : gui.Layout({1920, 1080})) {
      if (c.text == text) return c;
    }
    return Control{};
  };
  EXPECT_EQ(find("Skysphere : town/sky").rect, glm::vec4(885, 10, 200, 30));
  gui.Press(find("Prev"));
  EXPECT_EQ(gui.currentSky(), 4) << "Prev from the first is the last";
  EXPECT_EQ(sky.spriteName(), "town/sky_sun");
  gui.Press(find("Next"));
  EXPECT_EQ(gui.currentSky(), 0);

  gui.Press(find("Toogle buttons"));
  ASSERT_TRUE(gui.toggle());
  int left = 0, right = 0;
  for (const Control& c : gui.Layout({1920, 1080})) {
    // Other kinds of control are left out. What remains is five buttons, as many as there are
    // skies, in a column at 10 and another at 1800.
    if (c.kind != Control::Kind::Button) continue;
    EXPECT_TRUE(c.rect.x == 10 || c.rect.x == 1800) << c.rect.x;
    (c.rect.x == 10 ? left : right) += 1;
  }
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 3);
  gui.Press(find("town/cloud_3"));
  EXPECT_EQ(gui.currentSky(), 3);
  EXPECT_EQ(sky.spriteName(), "town/cloud_3");

  // Drawn, it answers a tap on its own buttons.
  engine->Tick();
  Control first = find("town/sky");
  // The layout counts y down from the top and taps count it up from the bottom, so it is turned
  // over here. A button whose top is at 50 would be tapped at 1080 - 50 - 10 = 1020, which is 10
  // below its upper edge.
  Tap({first.rect.x + 20, 1080 - first.rect.y - 10});
  EXPECT_EQ(gui.currentSky(), 0);
}

}  // namespace
}  // namespace foundation
