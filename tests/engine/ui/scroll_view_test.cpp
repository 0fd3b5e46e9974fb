// Scroll views driven by pointer: glides and ends, page snap, buttons inside, scroll-to-item and
// swapped content.
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Builds scroll views in a half-size window, drives them with pointer samples and reads the result
// from the world corners of content and viewport. Shelf makes the usual row of buttons, which
// report clicks to the journal, and Scrolled turns the corners into a distance. Tests that loop
// over cases destroy the view and clear the button list before building the next one. Pointer
// samples take effect on a tick, so drags alternate samples with ticks, and a longer wait follows
// where a glide or snap has to finish.
constexpr glm::vec2 kViewSize{600.0f, 200.0f};
// Four slots fill the 600-pixel window. So 12 slots are 1800 pixels or three pages, and 16 slots
// are 2400 pixels, which can scroll by at most 1800.
constexpr float kSlot = 150.0f;
constexpr glm::vec2 kCentre{960.0f, 540.0f};

class ScrollViewTest : public UiTest {
 protected:
  /// A shelf of `slots` buttons, 150 pixels each, in a 600-pixel window centred on the screen.
  ScrollView& Shelf(int slots, ScrollView::Settings s = {.horizontal = true, .vertical = false}) {
    Canvas& hud = Hud();
    ScrollView& view = MakeScrollView(hud.object(), kViewSize, s);
    Object& content = view.content()->object();
    // fitWidth makes the content as wide as its slots, and that width sets how far the view can
    // scroll and how many pages it has.
    content.Add<HorizontalLayout>(RowLayout::Settings{.childAlignment = Anchor::Left, .fitWidth = true});
    for (int i = 0; i < slots; ++i) {
      Button& b = MakeButton(content, "ui/slot_character", nullptr, "Slot" + std::to_string(i));
      b.rect().SetSizeDelta({kSlot, kSlot});
      b.OnClick.Add([this, i] { journal.push_back("click " + std::to_string(i)); });
      buttons.push_back(&b);
    }
    // One tick lets the layout place the slots before a caller measures them or presses on them.
    engine->Tick();
    return view;
  }

  /// How far the content's left edge is left of the window's.
  float Scrolled(ScrollView& view) {
    // Positive once the content has moved left, negative while its start is pulled right. The
    // window's left edge is at 960 - 300 = 660, so content starting at 560 gives 100.
    float viewLeft = view.viewport().WorldCorners()[0].x;
    return viewLeft - view.content()->WorldCorners()[0].x;
  }

  // Plain pointers to buttons that the scene owns. Clear the list when a shelf is destroyed, or
  // the next shelf's slots are added behind dead ones and the indices no longer match.
  std::vector<Button*> buttons;
};

TEST_F(ScrollViewTest, AFlickGlidesOnSlowingDownAndComesToRest) {
  ScrollView& view = Shelf(16);
  Down(kCentre + glm::vec2(150, 0));
  engine->Tick();
  for (int i = 1; i <= 4; ++i) {
    // The finger goes from +150 to -50 in four moves, 200 pixels in all, and the release below
    // repeats the last point so that it adds no movement.
    Move(kCentre + glm::vec2(150.0f - 50.0f * static_cast<float>(i), 0));  // 50 pixels a tick
    engine->Tick();
  }
  float atRelease = Scrolled(view);
  EXPECT_NEAR(atRelease, 200.0f, 0.01f) << "the content follows the finger exactly";
  Up(kCentre - glm::vec2(50, 0));

  std::vector<float> steps;
  float last = atRelease;
  for (int i = 0; i < 30; ++i) {
    engine->Tick();
    steps.push_back(Scrolled(view) - last);
    last = Scrolled(view);
  }
  EXPECT_GT(last - atRelease, 300.0f) << "it glides on after the finger lifts";
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-3f) << "and slows down, tick " << i;

  engine->RunSeconds(8.0);
  float rest = Scrolled(view);
  engine->Tick();
  // Exact equality on purpose: the glide has to end at a velocity of zero, not keep creeping by
  // ever smaller steps.
  EXPECT_EQ(Scrolled(view), rest);
  EXPECT_EQ(view.velocity(), glm::vec2(0.0f));
  EXPECT_LE(rest, 16 * kSlot - kViewSize.x);
  EXPECT_TRUE(journal.empty()) << "a drag over the slots clicks none of them";
}

TEST_F(ScrollViewTest, APulledEndGivesAndSpringsBackOrHoldsWhenClamped) {
  struct Case {
    ScrollView::Ends ends;
    // Bounds on how far the start may be dragged inwards by a 300-pixel pull. Elastic has to give
    // between 20 and 200, while for Clamped both bounds are 0, so it may not move at all.
    float minPull, maxPull;
  };
  for (Case c : {Case{ScrollView::Ends::Elastic, 20.0f, 200.0f}, Case{ScrollView::Ends::Clamped, 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.ends == ScrollView::Ends::Elastic ? "elastic" : "clamped");
    ScrollView& view = Shelf(8, {.horizontal = true, .vertical = false, .ends = c.ends});
    Down(kCentre);
    engine->Tick();
    for (int i = 1; i <= 10; ++i) {
      Move(kCentre + glm::vec2(30.0f * static_cast<float>(i), 0));  // pulls the start 300 pixels right
      engine->Tick();
    }
    float pulled = -Scrolled(view);
    EXPECT_GE(pulled, c.minPull);
    EXPECT_LE(pulled, c.maxPull) << "less than the finger went";
    Up(kCentre + glm::vec2(300, 0));
    engine->RunSeconds(1.5);
    EXPECT_NEAR(Scrolled(view), 0.0f, 0.01f);
    view.object().DestroyImmediate();
    buttons.clear();
  }
}

TEST_F(ScrollViewTest, APagedViewSettlesOnTheNearestPageOrTheNextAfterAFlick) {
  struct Case {
    const char* what;
    float distance;
    int ticks;
    int page;
  };
  // Half a page is 300 pixels. At 60 ticks the finger moves 3 to 7 pixels a tick and distance
  // decides: 200 stays, 400 turns. At 3 ticks it moves 40 a tick, and 120 pixels turn the page
  // although they are well short of half.
  for (Case c : {Case{"slow, under half a page", 200, 60, 0}, Case{"slow, over half a page", 400, 60, 1},
                 Case{"a short flick", 120, 3, 1}, Case{"a flick back", -120, 3, 0}}) {
    SCOPED_TRACE(c.what);
    ScrollView& view = Shelf(12, {.horizontal = true, .vertical = false, .paged = true});
    ASSERT_EQ(view.pageCount(), 3);
    std::vector<int> pages;
    view.OnPageChanged.Add([&](int p) { pages.push_back(p); });
    // A flick back needs a page to go back to, so this case starts on page 1, and the change
    // reported by GoToPage is dropped from the record.
    if (c.distance < 0) {
      view.GoToPage(1, false);
      pages.clear();
    }
    int before = view.page();

    // A positive distance moves the finger left, which leads to higher pages. The path is centred
    // on the window, so both ends stay inside it.
    Drag(kCentre + glm::vec2(c.distance / 2, 0), kCentre - glm::vec2(c.distance / 2, 0), c.ticks);
    engine->RunSeconds(0.6);

    EXPECT_EQ(view.page(), c.page);
    EXPECT_NEAR(Scrolled(view), c.page * kViewSize.x, 0.01f);
    EXPECT_EQ(pages, c.page == before ? std::vector<int>{} : std::vector<int>{c.page});
    view.object().DestroyImmediate();
    buttons.clear();
  }
}

TEST_F(ScrollViewTest, ThePageIndicatorFollowsThePages) {
  // Ten slots are 1500 pixels, two and a half pages, and count as three. With four removed, 900
  // pixels are left, which count as two.
  ScrollView& view = Shelf(10, {.horizontal = true, .vertical = false, .paged = true});
  PageIndicator& dots = MakePageIndicator(view.object().parent()->Get<RectTransform>()->object(), view);
  engine->Tick();
  EXPECT_EQ(dots.pageCount(), 3);
  EXPECT_EQ(dots.shownPage(), 0);

  Drag(kCentre + glm::vec2(60, 0), kCentre - glm::vec2(60, 0), 3);
  EXPECT_EQ(dots.shownPage(), 1);
  for (int i = 0; i < 4; ++i) buttons[static_cast<size_t>(i)]->object().DestroyImmediate();
  engine->RunSeconds(0.5);
  EXPECT_EQ(dots.pageCount(), 2) << "fewer slots, fewer pages";
}

TEST_F(ScrollViewTest, ADragAcrossAnInnerShelfScrollsTheListAroundIt) {
  Canvas& hud = Hud();
  // Inertia is off in the list and the shelves, so the content moves exactly as far as the finger
  // and the distances can be compared directly.
  ScrollView& list = MakeScrollView(hud.object(), {600, 400}, {.horizontal = false, .vertical = true, .inertia = false});
  list.content()->object().Add<VerticalLayout>(RowLayout::Settings{.controlChildWidth = true, .expandWidth = true, .fitHeight = true});
  std::vector<ScrollView*> shelves;
  for (int row = 0; row < 4; ++row) {
    ScrollView& s = MakeScrollView(list.content()->object(), {600, 200}, {.horizontal = true, .vertical = false, .inertia = false});
    s.content()->object().Add<HorizontalLayout>(RowLayout::Settings{.fitWidth = true});
    for (int i = 0; i < 8; ++i) MakeButton(s.content()->object(), "ui/slot_character", nullptr);
    shelves.push_back(&s);
  }
  engine->Tick();
  ScrollView& shelf = *shelves[1];
  glm::vec2 onShelf = CentreOf(shelf.rect());
  float listTop = list.content()->WorldCorners()[2].y;
  float shelfLeft = shelf.content()->WorldCorners()[0].x;

  Drag(onShelf, onShelf + glm::vec2(0, 100), 10);  // up, across the shelf
  EXPECT_NEAR(list.content()->WorldCorners()[2].y - listTop, 100, 0.01f);
  EXPECT_EQ(shelf.content()->WorldCorners()[0].x, shelfLeft);

  // The shelf went up with the list, so its centre has to be read again before the second drag.
  onShelf = CentreOf(shelf.rect());
  Drag(onShelf, onShelf - glm::vec2(150, 0), 10);  // along it
  EXPECT_NEAR(shelfLeft - shelf.content()->WorldCorners()[0].x, 150, 0.01f);
}

TEST_F(ScrollViewTest, AButtonInsideClicksOnATapButNotWhenTheDragIsTaken) {
  ScrollView& view = Shelf(8);
  glm::vec2 slot1 = CentreOf(buttons[1]->rect());

  Tap(slot1);
  EXPECT_EQ(journal, Journal{"click 1"});
  EXPECT_EQ(Scrolled(view), 0.0f);

  journal.clear();
  Down(slot1);
  engine->Tick();
  EXPECT_TRUE(buttons[1]->pressed());
  // Forty pixels are enough for the view to take the press away from the button. The content still
  // ends exactly 100 pixels along, so the distance spent on deciding is not lost.
  Move(slot1 - glm::vec2(40, 0));
  engine->Tick();
  EXPECT_FALSE(buttons[1]->pressed()) << "the scroll view took the press";
  Move(slot1 - glm::vec2(100, 0));
  engine->Tick();
  EXPECT_NEAR(Scrolled(view), 100.0f, 0.01f);
  Up(slot1 - glm::vec2(100, 0));
  engine->Tick();
  EXPECT_TRUE(journal.empty());
}

TEST_F(ScrollViewTest, ScrollToItemRunsInRealTimeWhileTheGameIsPaused) {
  ScrollView& view = Shelf(16);
  // With the game's time stopped, the scroll can only arrive if it counts real time.
  engine->SetTimeScale(0.0f);

  view.ScrollToItem(buttons[10]->rect(), 0.3f);
  engine->RunSeconds(0.5);
  EXPECT_NEAR(CentreOf(buttons[10]->rect()).x, kCentre.x, 0.01f);

  // A duration of 0 moves at once, with no tick before the check. Centring slot 15 would need 2325
  // - 300 = 2025 pixels, but the end holds it at 1800.
  view.ScrollToItem(buttons[15]->rect(), 0.0f);  // the last one: as far as the end allows
  EXPECT_NEAR(Scrolled(view), 16 * kSlot - kViewSize.x, 0.01f);
}

TEST_F(ScrollViewTest, SwappedContentIsWhatTheDragMoves) {
  ScrollView& view = Shelf(8);
  RectTransform& first = *view.content();
  RectTransform& second = MakeRect(view.object(), "Second");
  // Tied to the left edge and 1200 wide in a 600-pixel window, so there are 600 pixels to scroll,
  // more than the drag uses.
  second.Set({.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {1200, 0}});
  first.object().SetActive(false);
  view.SetContent(second);
  engine->Tick();

  Drag(kCentre, kCentre - glm::vec2(120, 0), 30);
  engine->RunSeconds(2.0);

  // At least 120, not exactly, since inertia may carry the content further after the release.
  EXPECT_GE(view.viewport().WorldCorners()[0].x - second.WorldCorners()[0].x, 120.0f);
  EXPECT_EQ(first.anchoredPosition(), glm::vec2(0.0f));
}

}  // namespace
}  // namespace engine::testing
