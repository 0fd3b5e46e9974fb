/*
 * Builds the town's canvas in code: the top panel, the reward, money and confirmation popups, the
 * loading panel and the popup for choosing friends. The Make functions create the objects, then
 * hand references to them to the component that will run them, and MakeTownHud gathers the results
 * in HUD::Settings. The reward, money and choosing popups are left inactive. The order of building
 * counts, because siblings made later lie above earlier ones and the choosing popup needs a
 * loading panel that already exists.
 */
#include "town/hud/town_hud.h"

#include <string>
#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_builders.h"
#include "foundation/config/json_reading.h"
#include "foundation/ui/popups/basic_popup.h"
#include "foundation/ui/popups/loading_panel.h"
#include "foundation/ui/popups/panel_frame.h"
#include "town/hud/hud.h"

namespace town {
namespace {

using engine::Anchor;
using engine::Object;
using foundation::BuildingName;

constexpr const char* kLookFile = "data/town/choosing_popup.json";
constexpr int kPages = 4;
constexpr glm::vec2 kChoosingWindow{1240.0f, 600.0f};
// Used both for the scroll's view and for each page in it, so that one page fills the view; the
// two have to stay equal.
constexpr glm::vec2 kPageSize{900.0f, 200.0f};
/// The friends' faces are drawn larger than the sheet's slot, for small fingers.
constexpr glm::vec2 kAvatarSize{128.0f, 118.0f};
constexpr glm::vec2 kTitleSize{420.0f, 121.0f};
constexpr glm::vec2 kAlertWindow{860.0f, 680.0f};
// The largest target of any game's ladder: that many pips at most.
constexpr int kMostPips = 50;
// The game's title picture, a wide strip, beside the task's words: as tall as their row.
constexpr glm::vec2 kGamePictureSize{330.0f, 150.0f};
constexpr glm::vec2 kSmallWindow{760.0f, 520.0f};
// Horizontal step between the counters: the spins stand at -40 from the right and the coins at -40
// - 290 = -330.
constexpr float kCounterGap = 290.0f;
constexpr engine::Color kInk = engine::Color::Hex(0x3B2C4A);

/// The popup's title pictures, designer data.
struct ChoosingLook {
  foundation::EnumMap<BuildingName, std::string> titles;
};

// A file without titles is accepted and leaves the map as it was. A key that names no building, or
// a value that is not a string, ends the reading with an error that names the key.
void ReadRecord(const foundation::json_reading::Json& j, ChoosingLook& look) {
  if (!j.contains("titles")) return;
  for (auto& [key, value] : j.at("titles").items()) {
    auto building = foundation::BuildingFromName(key);
    if (!building || !value.is_string()) {
      throw foundation::json_reading::DataError("titles: " + key + " is not a building with a picture");
    }
    look.titles.Set(*building, value.get<std::string>());
  }
}

engine::Label& MakeNumber(Object& parent, std::string text, float size) {
  return engine::MakeLabel(parent, std::move(text), {.size = size, .color = engine::Color::White(), .outline = 5.0f});
}

/// A counter of the top panel: its picture, its number where the picture leaves room for it, and
/// the icon's spot, where flying prizes land.
struct Counter {
  engine::Label& number;
  engine::RectTransform& landing;
};

// The number and the icon go where the sprite's own anchors say, multiplied by CanvasPixelsPerUnit
// to get canvas units: an anchor x of 0.5 at 100 pixels per unit lies 50 right of the centre. The
// offsets set first, 26 to the right and 99 to the left, hold when the sprite or the anchor is
// missing.
Counter MakeCounter(Object& parent, const char* sprite, const char* icon, glm::vec2 at) {
  engine::Image& frame = engine::MakeImage(parent, sprite);
  frame.rect().Place(Anchor::TopRight, at);
  const engine::Sprite* s = frame.sprite();
  glm::vec2 numberAt{26.0f, 0.0f};
  glm::vec2 iconAt{-99.0f, 0.0f};
  if (s) {
    if (auto a = s->Anchor("number")) numberAt = *a * engine::CanvasPixelsPerUnit(*s);
    if (auto a = s->Anchor("icon")) iconAt = *a * engine::CanvasPixelsPerUnit(*s);
  }
  engine::RectTransform& box = engine::MakeRect(frame.object(), "Number");
  box.CentreOn(Anchor::Centre, numberAt);
  box.SetSizeDelta({150.0f, 60.0f});
  engine::Label& number = MakeNumber(box.object(), "0", 44.0f);
  engine::Image& landing = engine::MakeImage(frame.object(), icon, "Landing");
  landing.rect().CentreOn(Anchor::Centre, iconAt);
  // Only the place of this image matters: it is invisible and lets touches through, but its rect
  // is the landing spot returned to the caller.
  landing.SetAlpha(0.0f);
  landing.SetRaycastTarget(false);
  return {number, landing.rect()};
}

// Besides returning the panel, this fills decorDemonstrator and shopButton in hud, so the caller
// must pass the same settings that it later gives to the HUD.
GameCurrencyPanel& MakeCurrencyPanel(Object& canvas, const TownHudLinks& links, HUD::Settings& hud) {
  engine::RectTransform& root = engine::MakeRect(canvas, "GameControlsPanel");
  Counter coins = MakeCounter(root.object(), "ui/counter_coins", "ui/icon_coin", {-40.0f - kCounterGap, -36.0f});
  Counter spins = MakeCounter(root.object(), "ui/counter_spins", "ui/icon_spin", {-40.0f, -36.0f});

  engine::Button& shop = engine::MakeButton(root.object(), "ui/button_shop", nullptr, "Shop");
  shop.rect().Place(Anchor::TopLeft, {36.0f, -26.0f});
  engine::Button& decorations = engine::MakeButton(root.object(), "ui/button_camera", nullptr, "Decorations");
  decorations.rect().Place(Anchor::TopLeft, {196.0f, -48.0f});
  // The view shows or hides its button through this group.
  decorations.object().Add<engine::CanvasGroup>();
  engine::Button& back = engine::MakeButton(root.object(), "ui/button_back", nullptr, "Back");
  back.rect().Place(Anchor::TopLeft, {40.0f, -40.0f});

  Object& locked = root.object().CreateChild("LockedDecorations");
  locked.Add<engine::RectTransform>().Stretch();
  locked.SetActive(false);
  hud.decorDemonstrator = decorations.object().Add<DecorDemonstrator>(DecorDemonstrator::Settings{
      .showDecorations = decorations,
      .lockedDecorations = locked,
      .carCreator = links.carCreator,
      .charCreator = links.charCreator,
  });

  engine::Image& flying = engine::MakeImage(root.object(), "ui/icon_coin", "FlyingIcon");
  flying.object().SetActive(false);

  GameCurrencyPanel::Settings s;
  // Only coins and spins get a landing spot; a further counter would need its own entry.
  s.panelTransform.Set(foundation::ProductType::Coins, coins.landing);
  s.panelTransform.Set(foundation::ProductType::Spin, spins.landing);
  s.flyingIconImg = flying;
  s.coinLabel = coins.number;
  s.spinLabel = spins.number;
  s._mainButtons = {shop};
  s._secondryButtons = {decorations};
  s.backButton = back;
  GameCurrencyPanel& panel = root.object().Add<GameCurrencyPanel>(std::move(s));
  // Taken from the local reference, because s has already been moved into the panel.
  hud.shopButton = shop;
  return panel;
}

// The whole frame is the button that picks the friend, so the head and the lock drawn on it let
// touches through to it, while the plus button in the corner is a button of its own. The slot is
// returned inactive.
ChoosingItem& MakeSlot(Object& page, int index) {
  engine::RectTransform& slot = engine::MakeRect(page, "Slot " + std::to_string(index));
  slot.Set({.sizeDelta = glm::vec2(ChoosingPopUp::kSlotSize)});
  slot.object().Add<engine::CanvasGroup>();
  engine::Image& frame = engine::MakeImage(slot.object(), "ui/slot_character", "Frame");
  engine::Button& avatarBtn = frame.object().Add<engine::Button>();
  engine::Image& avatar = engine::MakeImage(frame.object(), "cast/torvik_head", "Avatar");
  avatar.rect().CentreOn(Anchor::Centre, {0.0f, -6.0f});
  avatar.rect().SetSizeDelta(kAvatarSize);
  avatar.SetPreserveAspect(true);
  avatar.SetRaycastTarget(false);
  engine::Image& lock = engine::MakeImage(frame.object(), "ui/icon_lock", "Lock");
  lock.SetRaycastTarget(false);
  engine::Button& buy = engine::MakeButton(frame.object(), "ui/button_plus", nullptr, "Buy");
  buy.rect().CentreOn(Anchor::BottomRight);
  ChoosingItemView& view = slot.object().Add<ChoosingItemView>(ChoosingItemView::Settings{
      .avatarBtn = avatarBtn, .avatarImg = avatar, .frame = frame, .lockIcon = lock.object(), .buyBtn = buy});
  ChoosingItem& item = slot.object().Add<ChoosingItem>(ChoosingItem::Settings{.view = view});
  slot.object().SetActive(false);
  return item;
}

// The alert has two contents, the task with its count and pips, and the coins. Both are switched
// off here along with the window, so showing the alert takes the window and the wanted panel.
// BuildingInteraction asks for the task through ShowTaskPanel.
AlertPopUp& MakeAlert(Object& root) {
  engine::Image& window = engine::MakePanel(root, "ui/panel_popup", kAlertWindow, "Alert");
  engine::Image& ribbon = engine::MakeImage(window.object(), "ui/ribbon_title");
  ribbon.rect().Place(Anchor::Top, {0.0f, 40.0f});
  engine::MakeImage(ribbon.object(), "ui/icon_trophy").rect().CentreOn(Anchor::Centre, {0.0f, 14.0f});

  engine::RectTransform& task = engine::MakeRect(window.object(), "TaskPanel");
  task.Stretch({60.0f, 190.0f, 60.0f, 90.0f});
  engine::Image& taskSprite = engine::MakeImage(task.object(), "ui/icon_star", "TaskSprite");
  taskSprite.rect().CentreOn(Anchor::Centre, {-110.0f, 120.0f});
  taskSprite.rect().SetSizeDelta({150.0f, 150.0f});
  taskSprite.SetPreserveAspect(true);
  engine::RectTransform& countBox = engine::MakeRect(task.object(), "Count");
  countBox.CentreOn(Anchor::Centre, {110.0f, 120.0f});
  countBox.SetSizeDelta({220.0f, 120.0f});
  engine::Label& count = MakeNumber(countBox.object(), "x0", 96.0f);
  engine::RectTransform& pipRow = engine::MakeRect(task.object(), "Pips");
  pipRow.Place(Anchor::Centre, {0.0f, 0.0f}, glm::vec2{700.0f, 100.0f});
  std::vector<engine::Ref<engine::Image>> pips;
  // All the pips are made in advance and left inactive, so no target needs new objects: a target
  // of 12 has its 12 pips and 38 to spare.
  for (int i = 0; i < kMostPips; ++i) {
    engine::Image& pip = engine::MakeImage(pipRow.object(), "ui/icon_star", "Pip " + std::to_string(i));
    pip.SetPreserveAspect(true);
    pip.SetRaycastTarget(false);
    pip.object().SetActive(false);
    pips.emplace_back(pip);
  }
  engine::RectTransform& descriptionBox = engine::MakeRect(task.object(), "Description");
  descriptionBox.StretchWidth(Anchor::Bottom, kGamePictureSize.y, {0.0f, 0.0f});
  engine::Image& game = engine::MakeImage(descriptionBox.object(), "buildings/building_pizza_open", "Game");
  game.rect().Place(Anchor::Left, {0.0f, 0.0f}, kGamePictureSize);
  game.SetPreserveAspect(true);
  game.SetRaycastTarget(false);
  engine::RectTransform& words = engine::MakeRect(descriptionBox.object(), "Words");
  // The words begin 330 + 10 = 340 from the left, just past the picture, and follow it when
  // kGamePictureSize changes.
  words.Stretch({kGamePictureSize.x + 10.0f, 0.0f, 0.0f, 0.0f});
  engine::Label& description = engine::MakeLabel(words.object(), "", {.size = 40.0f, .color = kInk, .autoSize = true});
  task.object().SetActive(false);

  engine::RectTransform& coins = engine::MakeRect(window.object(), "CoinsPanel");
  coins.Stretch({60.0f, 170.0f, 60.0f, 90.0f});
  engine::MakeImage(coins.object(), "ui/coin_pile").rect().CentreOn(Anchor::Centre, {0.0f, 10.0f});
  engine::MakeImage(coins.object(), "ui/icon_lock").rect().CentreOn(Anchor::Centre, {120.0f, 60.0f});
  coins.object().SetActive(false);

  engine::Button& ok = engine::MakeButton(window.object(), "ui/button_ok", nullptr, "OK");
  ok.rect().Place(Anchor::Bottom, {0.0f, 34.0f});
  AlertPopUp& alert = window.object().Add<AlertPopUp>(AlertPopUp::Settings{
      .coinsPanel = coins.object(),
      .taskPanel = task.object(),
      .descriptionLabel = description,
      .countLabel = count,
      .taskSprite = taskSprite,
      .okBtn = ok,
      .gamePicture = game,
      .pips = std::move(pips),
  });
  window.object().SetActive(false);
  return alert;
}

// Lays out kPages pages of slots in a sideways scroll and adds the dots, the close button and the
// alert. The loading panel is not made here; its pointer is only passed on to the popup.
ChoosingPopUp& MakeChoosingPopUp(Object& canvas, foundation::LoadingPanel* loading) {
  foundation::PanelFrame frame = foundation::MakePanelFrame(canvas, "ChoosingPopUp", kChoosingWindow);
  Object& window = frame.window.object();
  engine::Image& ribbon = engine::MakeImage(window, "ui/ribbon_title");
  ribbon.rect().Place(Anchor::Top, {0.0f, 40.0f});
  engine::Image& title = engine::MakeImage(ribbon.object(), "buildings/building_pizza_open", "Title");
  // The offset is taken from the title's height, 121 - 24 = 97, so a change of kTitleSize moves
  // the picture too.
  title.rect().Place(Anchor::Top, {0.0f, kTitleSize.y - 24.0f}, kTitleSize);
  title.SetPreserveAspect(true);
  title.SetRaycastTarget(false);

  engine::ScrollView& scroll = engine::MakeScrollView(
      window, kPageSize, {.horizontal = true, .vertical = false, .paged = true, .passCrossDrags = false});
  scroll.rect().Place(Anchor::Centre, {0.0f, 0.0f});
  // This scales the scroll with its pages and slots together, so kPageSize and the slot sizes are
  // values before scaling.
  scroll.transform().SetLocalScale(ChoosingPopUp::kSlotScale);
  engine::RectTransform& content = *scroll.content();
  content.object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{.fitWidth = true});

  ChoosingPopUp::Settings s;
  for (int p = 0; p < kPages; ++p) {
    engine::RectTransform& page = engine::MakeRect(content.object(), "Page " + std::to_string(p));
    page.Set({.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .sizeDelta = kPageSize});
    // The content's row takes the page's width from here; four active pages need 4 * 900 = 3600.
    page.object().Add<engine::LayoutElement>(engine::LayoutElement::Settings{.preferredWidth = kPageSize.x});
    page.object().Add<engine::HorizontalLayout>(
        engine::RowLayout::Settings{.spacing = ChoosingPopUp::kSlotSpacing, .childAlignment = Anchor::Centre});
    for (int i = 0; i < ChoosingPopUp::kSlotsPerPage; ++i) {
      // Slots join the list page by page, so slot i of page p has the index p * kSlotsPerPage + i,
      // which its name carries too. With 3 slots to a page, slot 1 of page 2 would be number 7.
      // Code that finds a page from a slot's index depends on this order.
      s.choosingList.emplace_back(MakeSlot(page.object(), p * ChoosingPopUp::kSlotsPerPage + i));
    }
    page.object().SetActive(false);
    s.pageList.emplace_back(page.object());
  }
  engine::PageIndicator& dots = engine::MakePageIndicator(window, scroll, {.onColor = engine::Color::Hex(0x3FA9E0)});
  dots.Get<engine::RectTransform>()->Place(Anchor::Bottom, {0.0f, 60.0f});

  engine::Button& close = engine::MakeCornerButton(frame.window, "ui/button_close", nullptr);

  // An alpha of 0 keeps the panel invisible, and stretching spreads it over the popup's whole root
  // while it is active.
  engine::Image& lock = engine::MakeBox(frame.root, engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f}, "LockPanel");
  lock.rect().Stretch();
  lock.object().SetActive(false);

  // The alert has a layer of its own, always active, above the popup: a friend dropped on a
  // building shows it while the popup is closed.
  Object& alertLayer = canvas.CreateChild("AlertLayer");
  alertLayer.Add<engine::RectTransform>().Stretch();
  s.alertPopUp = MakeAlert(alertLayer);
  s.scrolRect = scroll;
  s.pagination = dots;
  s.closeBtn = close;
  s.title = title;
  s.popUp = window;
  s.lockPanel = lock.object();
  s.titles = foundation::json_reading::LoadData<ChoosingLook>(kLookFile).titles;
  s.loadingPanel = loading;
  ChoosingPopUp& popup = frame.root.Add<ChoosingPopUp>(std::move(s));
  frame.root.SetActive(false);
  return popup;
}

// The coin is only a first picture, since RewardPopUp::Show puts the prize's sprite in its place.
// The icon's position is also where the prize starts its flight on closing, so moving the icon
// moves that start.
RewardPopUp& MakeRewardPopUp(Object& canvas) {
  foundation::PanelFrame frame = foundation::MakePanelFrame(canvas, "RewardPopUp", kSmallWindow);
  Object& window = frame.window.object();
  engine::Image& ribbon = engine::MakeImage(window, "ui/ribbon_title");
  ribbon.rect().Place(Anchor::Top, {0.0f, 40.0f});
  engine::MakeImage(ribbon.object(), "ui/icon_star").rect().CentreOn(Anchor::Centre, {0.0f, 14.0f});
  engine::MakeImage(window, "ui/gift_glow").rect().CentreOn(Anchor::Centre, {0.0f, 20.0f});
  engine::Image& icon = engine::MakeImage(window, "ui/icon_coin", "RewardIcon");
  icon.rect().CentreOn(Anchor::Centre, {0.0f, 20.0f});
  icon.rect().SetSizeDelta({200.0f, 200.0f});
  icon.SetPreserveAspect(true);
  engine::Button& ok = engine::MakeButton(window, "ui/button_ok", nullptr, "Close");
  ok.rect().Place(Anchor::Bottom, {0.0f, 34.0f});
  RewardPopUp& popup = frame.root.Add<RewardPopUp>(RewardPopUp::Settings{.rewardIcon = icon, .closeBt = ok});
  // RewardPopUp::Show activates this root again. The OK button is connected in OnActivated and
  // released in OnDeactivated, so it listens only while the popup is active.
  frame.root.SetActive(false);
  return popup;
}

// The popup component receives only the close button; the pictures are fixed decoration that
// nothing here keeps a reference to.
foundation::NoMoneyPopUp& MakeNoMoneyPopUp(Object& canvas) {
  foundation::PanelFrame frame = foundation::MakePanelFrame(canvas, "NoMoneyPopUp", kSmallWindow);
  Object& window = frame.window.object();
  engine::Image& ribbon = engine::MakeImage(window, "ui/ribbon_title");
  ribbon.rect().Place(Anchor::Top, {0.0f, 40.0f});
  engine::MakeImage(ribbon.object(), "ui/icon_coin").rect().CentreOn(Anchor::Centre, {0.0f, 14.0f});
  engine::MakeImage(window, "ui/coin_pile").rect().CentreOn(Anchor::Centre, {0.0f, 0.0f});
  engine::MakeImage(window, "ui/icon_lock").rect().CentreOn(Anchor::Centre, {130.0f, 50.0f});
  engine::Button& close = engine::MakeCornerButton(frame.window, "ui/button_close", nullptr);
  foundation::NoMoneyPopUp& popup = frame.root.Add<foundation::NoMoneyPopUp>(foundation::NoMoneyPopUp::Settings{.closeBt = close});
  frame.root.SetActive(false);
  return popup;
}

}  // namespace

// The links may be left out: empty references are then passed on as they are to the decoration
// view and the HUD.
TownHudParts MakeTownHud(engine::Scene& scene, TownHudLinks links) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "HUD");
  Object& root = canvas.object();
  HUD::Settings s;
  s.characterNavigator = links.characterNavigator;
  GameCurrencyPanel& panel = MakeCurrencyPanel(root, links, s);
  s.gameControlsPanel = panel;
  // The shop and the sticker book belong to the economy; their objects join the HUD with it.
  s.rewardPopUp = MakeRewardPopUp(root);
  s.noMoneyPopUp = MakeNoMoneyPopUp(root);
  s.confirmationPopup = foundation::MakeBasicPopup(root, "ConfirmationPopup");
  Object& loadingLayer = root.CreateChild("Loading");
  loadingLayer.Add<engine::RectTransform>().Stretch();
  foundation::LoadingPanel& loading = foundation::MakeLoadingPanel(loadingLayer);
  ChoosingPopUp& choosing = MakeChoosingPopUp(root, &loading);
  // The choosing popup and the alert layer were made after the loading layer and would lie above
  // it, so it is moved to the end to cover them.
  loadingLayer.SetAsLastSibling();
  s.chosingPopUp = choosing;
  // The settings are moved away here, so whatever the HUD needs must be set before this.
  HUD& hud = root.Add<HUD>(std::move(s));
  // The back button is connected only now because its listener is the HUD, which did not exist
  // when the panel was built.
  panel.parts().backButton->OnClick.Add(hud, &HUD::CloseShop);
  return {hud, panel, choosing, root};
}

}  // namespace town
