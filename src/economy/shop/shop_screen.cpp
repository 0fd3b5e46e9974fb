/*
 * Builds the shop's whole object tree in code and returns it closed. MakeShopPopUp makes the
 * window, the tabs and the scrolling strip, then calls MakeCard for each view, and MakeCard gets
 * its prize slots from MakeSlots. The pieces are handed over as references in the Settings of
 * PackageItem and ShopPopUp, which do all later work on them. Cards and slots start hidden, and
 * the sprites given here are placeholders until a prize sets its own. The caller still has to call
 * Construct on the result before opening it.
 */
#include "economy/shop/shop_screen.h"

#include <string>
#include <vector>

#include "economy/shop/additional_layout_view.h"
#include "economy/shop/bottom_layout_view.h"
#include "economy/shop/full_layout_view.h"
#include "economy/shop/main_layout_view.h"
#include "economy/shop/package_item.h"
#include "economy/shop/shop_pop_up.h"
#include "economy/shop/top_layout_view.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/popups/panel_frame.h"
#include "foundation/ui/popups/no_money_pop_up.h"

namespace economy {

using engine::Anchor;
using engine::Image;
using engine::Object;
using foundation::LayoutType;
using foundation::PackageType;

namespace {

constexpr glm::vec2 kWindow{1640.0f, 860.0f};
constexpr glm::vec2 kStrip{1540.0f, 600.0f};
constexpr glm::vec2 kCard{320.0f, 470.0f};
constexpr glm::vec2 kPicture{230.0f, 230.0f};
constexpr glm::vec2 kPortrait{270.0f, 290.0f};
constexpr glm::vec2 kCorner{96.0f, 96.0f};
constexpr glm::vec2 kSmall{80.0f, 80.0f};
constexpr glm::vec2 kTab{210.0f, 120.0f};
constexpr glm::vec2 kTabIcon{84.0f, 84.0f};
constexpr glm::vec2 kPriceTag{250.0f, 96.0f};
// Four cards fit the strip without scrolling: 4 * 320 + 3 * 70 = 1490, and the paddings of 24 on
// both sides make 1538 of the 1540 available.
constexpr float kCardSpacing = 70.0f;

Image& Picture(Object& parent, std::string_view sprite, glm::vec2 size, std::string name) {
  Image& img = engine::MakeImage(parent, sprite, std::move(name));
  img.rect().SetSizeDelta(size);
  // The size is a box the sprite fits into: prizes bring sprites of other shapes, and they must
  // not be stretched.
  img.SetPreserveAspect(true);
  // Pictures take no touches, so a tap on the coin, for instance, still reaches the buy button it
  // lies on.
  img.SetRaycastTarget(false);
  return img;
}

// A slot's own rectangle over the whole card, hidden until a prize is put in it.
Object& SlotRect(Object& card, std::string name) {
  engine::RectTransform& r = engine::MakeRect(card, std::move(name));
  r.Stretch();
  r.object().SetActive(false);
  return r.object();
}

// Makes one slot for each layout type used here. PackageItem::GetView searches this list by type
// and stops at the first match, so a type should appear once.
std::vector<engine::Ref<BaseLayoutView>> MakeSlots(Object& card) {
  std::vector<engine::Ref<BaseLayoutView>> slots;

  Object& top = SlotRect(card, "Top");
  Image& big = Picture(top, "economy/shop_picture_spins", kPicture, "Picture");
  big.rect().CentreOn(Anchor::Centre, {0.0f, 40.0f});
  // The count band draws its own small wheel beside the number.
  Image& band = engine::MakePanel(top, "ui/counter_spins", {200.0f, 72.0f}, "Count");
  band.rect().CentreOn(Anchor::Top, {0.0f, -58.0f});
  band.SetRaycastTarget(false);
  engine::Label& count = engine::MakeLabel(band.object(), "0", {.size = 48.0f, .color = foundation::kInk, .outline = 0.0f});
  // The left margin of 70 keeps the number clear of the wheel drawn in the band.
  count.rect().Stretch({70.0f, 0.0f, 10.0f, 0.0f});
  slots.emplace_back(top.Add<TopLayoutView>(TopLayoutView::Settings{
      .type = LayoutType::Top, .panel = band, .labelText = count, .icon = {}, .mainImage = big, .itemsCountPanel = band.object()}));

  Object& main = SlotRect(card, "Main");
  Image& mainPicture = Picture(main, "economy/shop_picture_energy", kPicture, "Picture");
  mainPicture.rect().CentreOn(Anchor::Centre, {0.0f, 40.0f});
  slots.emplace_back(main.Add<MainLayoutView>(LayoutType::Main, mainPicture));

  Object& full = SlotRect(card, "Full");
  Image& portrait = Picture(full, "economy/shop_picture_all_characters", kPortrait, "Picture");
  portrait.rect().CentreOn(Anchor::Centre, {0.0f, 44.0f});
  // The list of objects to turn off is empty, so on these cards the full picture hides nothing
  // else.
  slots.emplace_back(full.Add<FullLayoutView>(LayoutType::Full, portrait, std::vector<engine::Ref<Object>>{}));

  Object& corner = SlotRect(card, "AdditionalTR");
  Image& cornerPicture = Picture(corner, "ui/icon_star", kCorner, "Picture");
  cornerPicture.rect().CentreOn(Anchor::TopRight, {-40.0f, -40.0f});
  slots.emplace_back(corner.Add<AdditionalLayoutView>(LayoutType::AdditionalTR, cornerPicture));

  Object& bottom = SlotRect(card, "Bot");
  std::vector<engine::Ref<Image>> row;
  for (int i = 0; i < 3; ++i) {
    Image& img = Picture(bottom, "ui/icon_star", kSmall, "Picture " + std::to_string(i));
    // Centres the row on the card: the three offsets are -90, 0 and 90, which leaves gaps of 10
    // between pictures 80 wide.
    img.rect().CentreOn(Anchor::Bottom, {(static_cast<float>(i) - 1.0f) * 90.0f, 170.0f});
    // BottomLayoutView treats an inactive picture as free, so one left active here would never be
    // given a prize.
    img.object().SetActive(false);
    row.emplace_back(img);
  }
  slots.emplace_back(bottom.Add<BottomLayoutView>(LayoutType::Bot, std::move(row)));
  return slots;
}

PackageItem& MakeCard(Object& strip, int index) {
  engine::RectTransform& slot = engine::MakeRect(strip, "Card " + std::to_string(index));
  slot.Set({.anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .pivot = {0.5f, 0.5f}, .sizeDelta = kCard});
  // Tells the strip's horizontal layout how much room the card needs.
  slot.object().Add<engine::LayoutElement>(engine::LayoutElement::Settings{.preferredWidth = kCard.x, .preferredHeight = kCard.y});
  Object& card = slot.object();

  Image& backing = engine::MakePanel(card, "economy/shop_card", kCard, "Backing");
  backing.rect().Stretch();
  // The backing covers the whole card, so it must not catch touches meant for the strip behind it.
  backing.SetRaycastTarget(false);
  Image& glow = engine::MakePanel(card, "economy/dimmer_dot", {300.0f, 300.0f}, "Glow");
  glow.rect().CentreOn(Anchor::Centre, {0.0f, 44.0f});
  glow.SetRaycastTarget(false);
  engine::Label& title = engine::MakeLabel(card, "", {.size = 40.0f, .color = foundation::kInk}, "Title");
  title.rect().StretchWidth(Anchor::Top, 60.0f, {0.0f, -10.0f});

  std::vector<engine::Ref<BaseLayoutView>> slots = MakeSlots(card);

  engine::Button& buy = engine::MakeButton(card, "economy/shop_price_tag", nullptr, "Buy");
  buy.rect().SetSizeDelta(kPriceTag);
  buy.rect().Place(Anchor::Bottom, {0.0f, 26.0f});
  // InitPackageCard puts the advert sprite on this same image for a free card; keeping the aspect
  // lets both sprites fit one rectangle undistorted.
  if (Image* face = buy.object().Get<Image>()) face->SetPreserveAspect(true);
  Image& coin = Picture(buy.object(), "ui/icon_coin", {76.0f, 76.0f}, "Coin");
  coin.rect().CentreOn(Anchor::Left, {22.0f, 2.0f});
  engine::Label& price = engine::MakeLabel(buy.object(), "0", {.size = 52.0f, .color = foundation::kInk}, "Price");
  price.rect().Stretch({90.0f, 0.0f, 16.0f, 0.0f});

  // The glow is passed as titleImg, so the card's title colour tints the light behind the picture.
  // The slots are moved in, and the local list must not be used afterwards.
  PackageItem& item = card.Add<PackageItem>(PackageItem::Settings{.titleImg = glow,
                                                                  .maintContentImg = backing,
                                                                  .contentImg = {},
                                                                  .titleTextLabel = title,
                                                                  .priceLabel = price,
                                                                  .freeButtonImg = "ui/button_advert",
                                                                  .buyBtn = buy,
                                                                  .currencyIcon = coin,
                                                                  .layoutViews = std::move(slots)});
  // Stays hidden until InitPackageItem gives the view a card; views left over do not show up as
  // empty cards.
  card.SetActive(false);
  return item;
}

engine::Toggle& MakeTab(Object& row, engine::ToggleGroup& group, std::string_view icon, std::string name, bool on) {
  engine::Toggle& tab = engine::MakeToggle(row, "economy/shop_tab", "economy/shop_tab_off", &group, nullptr, std::move(name));
  tab.rect().SetSizeDelta(kTab);
  tab.object().Add<engine::LayoutElement>(engine::LayoutElement::Settings{.preferredWidth = kTab.x, .preferredHeight = kTab.y});
  Picture(tab.object(), icon, kTabIcon, "Icon").rect().CentreOn(Anchor::Centre, {0.0f, 6.0f});
  // Sets the starting state without notifying; the shop sorts its cards itself once they are
  // filled.
  tab.SetIsOnWithoutNotify(on);
  return tab;
}

}  // namespace

// noMoney may be null: the shop then refuses a purchase it cannot afford without showing a window.
ShopPopUp& MakeShopPopUp(Object& canvas, foundation::NoMoneyPopUp* noMoney) {
  foundation::PanelFrame frame = foundation::MakePanelFrame(canvas, "ShopPopUp", kWindow);
  Object& window = frame.window.object();

  engine::RectTransform& tabs = engine::MakeRect(window, "Tabs");
  // Wide enough for exactly three tabs and the two gaps between them: 3 * 210 + 2 * 24 = 678. A
  // fourth tab needs both factors raised.
  tabs.Place(Anchor::Top, {0.0f, -28.0f}, glm::vec2{3.0f * kTab.x + 2.0f * 24.0f, kTab.y});
  tabs.object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{.spacing = 24.0f, .childAlignment = Anchor::Centre});
  engine::ToggleGroup& group = tabs.object().Add<engine::ToggleGroup>();
  // The tab that starts on matches the default value of defaultTab, which is not set below.
  engine::Toggle& spins = MakeTab(tabs.object(), group, "ui/icon_spin", "Spins", true);
  engine::Toggle& energy = MakeTab(tabs.object(), group, "economy/icon_energy", "Energy", false);
  engine::Toggle& friends = MakeTab(tabs.object(), group, "cast/portrait_dunmo_small", "Characters", false);

  engine::ScrollView& scroll =
      engine::MakeScrollView(window, kStrip, {.horizontal = true, .vertical = false, .passCrossDrags = false}, "Cards");
  scroll.rect().Place(Anchor::Centre, {0.0f, -72.0f});
  engine::RectTransform& content = *scroll.content();
  content.object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{
      .padding = {.left = 24.0f, .right = 24.0f}, .spacing = kCardSpacing, .childAlignment = Anchor::Left, .fitWidth = true});

  ShopPopUp::Settings s;
  // kShopCardViews limits how many cards one opening can show; cards beyond it are logged and left
  // out.
  for (int i = 0; i < kShopCardViews; ++i) s.packageItems.emplace_back(MakeCard(content.object(), i));
  s.scrollSnap = scroll;
  // The button does nothing yet; ShopPopUp adds its Close handler in OnSceneStart.
  s.closeButton = engine::MakeCornerButton(frame.window, "ui/button_close", nullptr);
  // AllCharacters gets no entry, since its card shares the friends tab.
  s.togglesMap = {{PackageType::Spins, spins}, {PackageType::Energy, energy}, {PackageType::Character, friends}};
  s._noMoneyPopUp = noMoney;
  ShopPopUp& popup = frame.root.Add<ShopPopUp>(std::move(s));
  // Left inactive, so that switching the root on later runs OnActivated, which starts the filling
  // of the cards.
  frame.root.SetActive(false);
  return popup;
}

}  // namespace economy
