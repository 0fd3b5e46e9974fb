/*
 * Builds the reward book's interface and returns references to its controller and its button.
 * MakeRewardBook creates the fixed parts: the backdrop, the spread, the tab strip, the scrolling
 * pages and two position marks. The repeated parts are written as functions that dress an object
 * which has no RectTransform yet, and these go to RewardBookController as its templates. Both the
 * button on the canvas and the book's corner button call the controller's ToggleActive. The book's
 * root is switched off once everything is wired, while the canvas button stays active.
 */
#include "economy/book/reward_book_view.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_fit.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/popups/panel_frame.h"
#include "town/hud/game_currency_panel.h"

namespace economy {
namespace {

using engine::Anchor;
using engine::Color;
using engine::Object;

constexpr glm::vec2 kSpreadAt{0.0f, -40.0f};
constexpr glm::vec2 kSpreadSize{1386.0f, 893.0f};
// Two rows side by side take 2 * 605 = 1210 of the 1300 units, and the grid uses the remaining 90
// as the gap between the pages.
constexpr glm::vec2 kPagesSize{1300.0f, 700.0f};
constexpr glm::vec2 kRowSize{605.0f, 169.0f};
/// A book of two groups shows one on each page, halfway down.
constexpr float kRowsTop = (kPagesSize.y - kRowSize.y) * 0.5f;
constexpr glm::vec2 kCellSize{129.0f, 135.0f};
constexpr glm::vec2 kPictureSize{104.0f, 104.0f};
constexpr glm::vec2 kTabSize{132.0f, 65.0f};
constexpr glm::vec2 kTabIconSize{70.0f, 56.0f};
constexpr float kRowPadding = 28.0f;
constexpr float kCellSpacing = 14.0f;
// Shared by the slot and the gift, so the two stay concentric. After 28 of padding, three cells
// and two gaps end at 28 + 387 + 28 = 443, while the 110-wide gift starts at 605 - 78 - 55 = 472.
// A fourth cell would overlap it.
constexpr float kGiftFromRight = 78.0f;
constexpr float kAdButtonScale = 0.55f;
constexpr glm::vec2 kCurveTop{0.0f, 330.0f};
constexpr glm::vec2 kButtonAt{330.0f, -28.0f};

// The tab and its icon, by tab state: locked, owned, open on the page.
constexpr std::array<Color, 3> kTabColors = {Color::Hex(0xB9B0C8), Color::Hex(0xFFD36E), Color::Hex(0xFF8A5C)};
constexpr std::array<Color, 3> kTabIconColors = {Color::Hex(0x8E86A0, 0.8f), Color::White(), Color::White()};
/// A reward not taken yet shows as its own outline in the page's ink.
constexpr Color kShadow = Color::Hex(0x6B5B8C);

// The BuildingTab goes on last because its settings refer to the icon and the lock. Both children
// ignore raycasts, so they don't take presses meant for the tab's own image.
void MakeTab(Object& root) {
  engine::RectTransform& rect = root.Add<engine::RectTransform>();
  rect.SetSizeDelta(kTabSize);
  engine::Image& tab = root.Add<engine::Image>(engine::Image::Settings{.sprite = "economy/book_tab", .preserveAspect = true});
  (void)tab;
  engine::Image& icon = engine::MakeImage(root, "buildings/building_pizza_open", "Icon");
  icon.rect().CentreOn(Anchor::Centre, {0.0f, 4.0f});
  icon.rect().SetSizeDelta(kTabIconSize);
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  engine::Image& lock = engine::MakeImage(root, "economy/book_tab_lock", "Lock");
  lock.rect().CentreOn(Anchor::BottomRight, {-18.0f, 18.0f});
  lock.SetRaycastTarget(false);
  root.Add<BuildingTab>(BuildingTab::Settings{
      .buildingIcon = icon, .lockImage = lock, .colorByState = kTabColors, .iconColorByState = kTabIconColors});
}

// Children draw in the order they are made: glow, frame, picture, shadow, tick. Reordering these
// blocks changes what covers what. The RewardItem that handles the press sits on the root with the
// clear face, which is why each child has its raycast target turned off.
void MakeCell(Object& root) {
  engine::RectTransform& rect = root.Add<engine::RectTransform>();
  rect.SetSizeDelta(kCellSize);
  // A clear face over the whole cell takes its presses; the glow is drawn under the frame.
  root.Add<engine::Image>(engine::Image::Settings{.color = Color{0.0f, 0.0f, 0.0f, 0.0f}});
  engine::Image& glow = engine::MakeImage(root, "economy/book_cell_ready", "Ready");
  glow.SetRaycastTarget(false);
  engine::Image& frame = engine::MakeImage(root, "economy/book_cell", "Frame");
  frame.rect().Stretch();
  frame.SetRaycastTarget(false);
  engine::Image& picture = engine::MakeImage(root, "town/tree_round", "Picture");
  picture.rect().SetSizeDelta(kPictureSize);
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  // Made after the picture and at the same size, so it covers the picture exactly.
  // RewardItem::SetRewardImage later gives both the same sprite in place of the one named here.
  engine::Image& shadow = engine::MakeImage(root, "town/tree_round", "Shadow");
  shadow.rect().SetSizeDelta(kPictureSize);
  shadow.SetPreserveAspect(true);
  shadow.SetRaycastTarget(false);
  engine::Image& tick = engine::MakeImage(root, "economy/book_cell_taken", "Taken");
  tick.rect().CentreOn(Anchor::BottomRight, {-14.0f, 14.0f});
  tick.SetRaycastTarget(false);
  root.Add<RewardItem>(RewardItem::Settings{.rewardImage = picture,
                                            .shadowImage = shadow,
                                            .shadowColor = kShadow,
                                            .readyGlow = glow.object(),
                                            .takenMark = tick.object()});
}

void MakeGroupRow(Object& root) {
  engine::RectTransform& rect = root.Add<engine::RectTransform>();
  rect.SetSizeDelta(kRowSize);
  root.Add<engine::Image>(engine::Image::Settings{.sprite = "economy/book_group_row", .raycastTarget = false});
  // Lays out the row's children from the left edge. The slot and the gift opt out through
  // ignoreLayout; otherwise they would take up the first places in the row.
  root.Add<engine::HorizontalLayout>(engine::RowLayout::Settings{
      .padding = {.left = kRowPadding}, .spacing = kCellSpacing, .childAlignment = Anchor::Left});
  engine::Image& slot = engine::MakeImage(root, "economy/book_group_gift_slot", "GiftSlot");
  slot.object().Add<engine::LayoutElement>(engine::LayoutElement::Settings{.ignoreLayout = true});
  slot.rect().CentreOn(Anchor::Right, {-kGiftFromRight, 0.0f});
  slot.SetRaycastTarget(false);
  // The name comes from the controller's own constant, so the two can't drift apart. Made after
  // the slot, the gift draws over it.
  engine::Image& gift = engine::MakeImage(root, "ui/gift_box_closed", RewardBookController::kGiftName);
  gift.object().Add<engine::LayoutElement>(engine::LayoutElement::Settings{.ignoreLayout = true});
  gift.rect().CentreOn(Anchor::Right, {-kGiftFromRight, 0.0f});
  gift.rect().SetSizeDelta({110.0f, 110.0f});
  gift.SetPreserveAspect(true);
  gift.SetRaycastTarget(false);
}

void MakeAdButton(Object& root) {
  root.Add<engine::RectTransform>().CentreOn(Anchor::BottomRight, {-10.0f, 10.0f});
  engine::Button& button = engine::MakeButton(root, "ui/button_advert", nullptr, "Button");
  // The reduction sits on the child and the root stays at 1, so scaling the root multiplies with
  // it: a root at 1.2 shows the button at 0.66.
  button.transform().SetLocalScale(kAdButtonScale);
  root.transform().SetLocalScale(1.0f);
}

// A mark gets no image here; it only holds a position for others to read, as DeliverGift does with
// the top of the gift's arc.
engine::RectTransform& MakeMark(Object& parent, const char* name, glm::vec2 at) {
  engine::RectTransform& mark = engine::MakeRect(parent, name);
  mark.Set({.anchoredPosition = at, .sizeDelta = {10.0f, 10.0f}});
  return mark;
}

}  // namespace

RewardBookView MakeRewardBook(Object& canvas, engine::Ref<town::GameCurrencyPanel> panel) {
  // Made first, so the open book covers it.
  engine::Button& button = engine::MakeButton(canvas, "economy/book_button", nullptr, "BookButton");
  button.rect().Place(Anchor::TopLeft, kButtonAt);

  Object& root = canvas.CreateChild("RewardBook");
  root.Add<engine::RectTransform>().Stretch();
  engine::CanvasGroup& group = root.Add<engine::CanvasGroup>();
  engine::MakeBox(root, foundation::kPanelBackdrop, {0.0f, 0.0f}, "Backdrop").rect().Stretch();

  engine::Image& spread = engine::MakeImage(root, "economy/book_spread", "Spread");
  spread.rect().Place(Anchor::Centre, kSpreadAt, kSpreadSize);
  root.Add<engine::ScreenFit>(engine::ScreenFit::Settings{.window = spread.rect()});

  engine::RectTransform& tabs = engine::MakeRect(spread.object(), "Tabs");
  // The strip is 65 high and raised by 55, so its lower 10 units overlap the spread and the tabs
  // look tucked into the book.
  tabs.StretchWidth(Anchor::Top, kTabSize.y, {0.0f, kTabSize.y - 10.0f});
  tabs.object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{.spacing = 4.0f, .childAlignment = Anchor::Bottom});

  engine::ScrollView& scroll = engine::MakeScrollView(spread.object(), kPagesSize, {.horizontal = false, .vertical = true});
  scroll.rect().CentreOn(Anchor::Centre, {0.0f, -6.0f});
  // The top padding stays the same however many groups there are. Two groups need 265.5 + 169 + 24
  // = 458.5 and fit the 700-high view; six need 265.5 + 3 * 169 + 2 * 36 + 24 = 868.5 and have to
  // scroll.
  scroll.content()->object().Add<engine::GridLayout>(engine::GridLayout::Settings{
      .cellSize = kRowSize,
      .spacing = {kPagesSize.x - 2.0f * kRowSize.x, 36.0f},
      .padding = {.top = kRowsTop, .bottom = 24.0f},
      .constraint = engine::GridLayout::Constraint::FixedColumns,
      .count = 2,
      .childAlignment = Anchor::Top,
      .fitHeight = true});

  engine::Image& window = spread;
  engine::Button& close = engine::MakeCornerButton(window, "ui/button_close", nullptr);

  // These stay in sight while the book fades out around a delivery.
  engine::RectTransform& takePlace = MakeMark(canvas, "GiftPositionWhenTaking", {0.0f, 0.0f});
  engine::RectTransform& curveTop = MakeMark(canvas, "GiftCurvePosition", kCurveTop);

  // Comes after the parts it refers to, since the settings take references to them. The panel may
  // be empty, as it is by default.
  RewardBookController& book = root.Add<RewardBookController>(RewardBookController::Settings{
      .groupRewardsParent = *scroll.content(),
      .buildingTabsParent = tabs.object(),
      .giftPositionWhenTaking = takePlace,
      .giftCurvePositionWhenGoingToBox = curveTop,
      .scroll = scroll,
      .canvasGroup = group,
      .gameControlsPanel = panel,
      .rewardGroupTemplate = MakeGroupRow,
      .rewardCellTemplate = MakeCell,
      .buildingTabTemplate = MakeTab,
      .watchAdButtonTemplate = MakeAdButton,
      .rewardRecived = "prize"});
  // The open book covers the canvas button, so the book needs a way to close of its own.
  close.OnClick.Add(book, &RewardBookController::ToggleActive);
  root.SetActive(false);

  button.OnClick.Add(book, &RewardBookController::ToggleActive);
  return {book, button};
}

}  // namespace economy
