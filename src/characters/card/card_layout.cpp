/*
 * Builds the card as a tree of objects in code and hands its parts to the components that run it.
 * MakeCard makes the root, then the closet, the back, the front, the cover and the buttons.
 * Helpers such as AddStage put objects under the parent they are given and write handles to them
 * into a Settings struct. A struct has to be filled before it is moved into its component, so a
 * side's component is added after its objects. The tree is left inactive with empty texts, and the
 * components work on it through the handles.
 */
#include "characters/card/card_layout.h"

#include <cctype>
#include <string>

#include "characters/card/card.h"
#include "characters/views/dressing_character.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen_fit.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/popups/basic_popup.h"
#include "foundation/ui/popups/panel_frame.h"
#include "foundation/ui/popups/no_money_pop_up.h"

namespace characters {
namespace {

using engine::Anchor;
using foundation::ClothesGroup;

constexpr glm::vec2 kCardSize{1060.0f, 760.0f};
// Measured from the canvas middle. At 1060 wide and shifted 160 to the right, the card runs from
// -370 to 690, which leaves room on the left for the closet at -520.
constexpr glm::vec2 kCardCentre{160.0f, -40.0f};
// The closet stands to the left of the card, tucked behind its edge once its doors are open.
constexpr glm::vec2 kClosetAt{-520.0f, -400.0f};
// How far left of the middle the closet's open door reaches.
constexpr float kClosetReach = 790.0f;
constexpr float kClosetScale = 1.3f;
constexpr int kClosetOrder = -1;
constexpr glm::vec2 kStageSize{400.0f, 590.0f};
constexpr glm::vec2 kWardrobeSize{560.0f, 470.0f};
constexpr glm::vec2 kTabsFrameSize{540.0f, 150.0f};
constexpr glm::vec2 kTabSize{165.0f, 80.0f};
constexpr float kTabIconScale = 0.42f;
// The friends' rigs are drawn in world units; on the canvas one unit is a hundred pixels.
constexpr float kRigToCanvas = 100.0f;
constexpr float kFriendScale = 1.1f;
constexpr float kFeetAboveBottom = 50.0f;
constexpr int kFriendOrder = 1;
constexpr glm::vec2 kPinSize{110.0f, 110.0f};
constexpr int kActivitySlots = 8;
constexpr float kCoverLockScale = 1.8f;
constexpr glm::vec2 kActivitySize{140.0f, 140.0f};

// Turns a friend's name into the lower-case id the rig takes, so Abc gives abc. The cast through
// unsigned char is needed because std::tolower is undefined for a negative char.
std::string RigCharacter(foundation::CharactersName name) {
  std::string id(foundation::Name(name));
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

engine::Label::Settings Ink(float size) { return {.size = size, .color = foundation::kInk}; }

// Fills s with the name label, the head picture and one dressing character for each entry of
// kFriends. The friends are all built at once on the same spot, so changing the friend on the
// stage means switching objects on and off, not building a rig.
void AddStage(engine::Object& back, BackSide::Settings& s) {
  engine::Image& stage = engine::MakePanel(back, "ui/frame_scroll", kStageSize, "Stage");
  stage.rect().Place(Anchor::Left, {40.0f, -10.0f});
  stage.SetRaycastTarget(false);
  engine::Label& name = engine::MakeLabel(stage.object(), "", {.size = 48, .color = foundation::kCream, .outline = 5}, "Name");
  name.rect().StretchWidth(Anchor::Top, 70.0f, {0.0f, -18.0f});
  engine::Image& picture = engine::MakeImage(stage.object(), "cast/torvik_head", "Picture");
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  picture.rect().SetSizeDelta({300.0f, 300.0f});
  s.charName = name;
  s.character = picture;
  engine::Image& shadow = engine::MakeImage(stage.object(), "cast/shadow_soft", "Shadow");
  shadow.SetRaycastTarget(false);
  shadow.rect().CentreOn(Anchor::Bottom, {0.0f, kFeetAboveBottom});
  for (foundation::CharactersName friendName : foundation::kFriends) {
    engine::Object& view = stage.object().CreateChild(std::string(foundation::Name(friendName)));
    // The stage hangs from its left edge; the friend stands in its middle, near the bottom.
    view.transform().SetLocalPosition({kStageSize.x * 0.5f, -kStageSize.y * 0.5f + kFeetAboveBottom, 0.0f});
    // 100 times 1.1 makes 110 pixels of each world unit in the rig. The position above is in
    // canvas pixels and is not touched by this scale: 200 across and 245 down from the middle of
    // the stage's left edge.
    view.transform().SetLocalScale(kRigToCanvas * kFriendScale);
    auto& rig = view.Add<engine::Rig>(
        engine::Rig::Settings{.rig = "cast", .character = RigCharacter(friendName), .sortingLayer = "UI", .order = kFriendOrder});
    view.Add<engine::Animator>(engine::Animator::Settings{.controller = "cast"});
    // The dressing character takes a handle to the rig, so the rig has to be on the object first.
    s.charsForDressing.emplace_back(
        view.Add<SkeletalDressingCharacter>(friendName, engine::Ref<engine::Rig>(rig)));
    // Left active, the friends would be drawn on top of one another.
    view.SetActive(false);
  }
}

// Makes a tab, an item list and a DressPanel for each clothes group and ties them together in one
// GroupEntry of s.category. The tabs sit in their own frame and the lists under the wardrobe, so
// that entry is what links a tab to its list.
void AddWardrobe(engine::Object& back, BackSide::Settings& s, const CardLinks& links) {
  engine::RectTransform& wardrobe = engine::MakeRect(back, "Wardrobe");
  wardrobe.Place(Anchor::BottomRight, {-40.0f, 70.0f}, kWardrobeSize);

  // The tabs wait out of sight to the right of their frame and slide in when the closet opens.
  engine::RectTransform& frame = engine::MakeRect(back, "Tabs");
  frame.Place(Anchor::TopRight, {-110.0f, 75.0f}, kTabsFrameSize);
  frame.object().Add<engine::RectMask>();
  engine::RectTransform& strip = engine::MakeRect(frame.object(), "Strip");
  // Anchors and pivot are on the frame's left edge and the width equals the frame's. At x 0 the
  // strip fills the frame; at x 540 it lies wholly past the right edge, where the mask hides it.
  // The anchors span the frame's height, so a height of 0 here means the full height.
  strip.Set({.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 0.5f}, .sizeDelta = {kTabsFrameSize.x, 0.0f}});
  // Three tabs of 165, two gaps of 12 and 10 at either end take 539 of the 540 available, so a
  // fourth tab or a wider one needs a wider frame.
  strip.object().Add<engine::HorizontalLayout>(engine::HorizontalLayout::Settings{
      .padding = {10, 10, 0, 0}, .spacing = 12.0f, .childAlignment = Anchor::Bottom});
  auto& tabGroup = strip.object().Add<engine::ToggleGroup>();
  s.tabsTransform = strip;

  const ClothesGroup groups[] = {ClothesGroup::Hat, ClothesGroup::Outfit, ClothesGroup::Other};
  for (ClothesGroup group : groups) {
    engine::Toggle& tab = engine::MakeToggle(strip.object(), "ui/tab_small", "ui/tab_small_off", &tabGroup, nullptr,
                                             std::string(GroupName(group)));
    tab.Get<engine::Image>()->rect().SetSizeDelta(kTabSize);
    engine::Image& icon = engine::MakeImage(tab.object(), "cast/hat_cap", "Icon");
    icon.SetRaycastTarget(false);
    icon.transform().SetLocalScale(kTabIconScale);
    icon.rect().CentreOn(Anchor::Centre, {0.0f, 4.0f});

    engine::RectTransform& list = engine::MakeRect(wardrobe.object(), std::string(GroupName(group)) + " List");
    engine::RectTransform& items = engine::MakeRect(list.object(), "Items");
    // Three columns of 170 with two gaps of 24 come to 558, which fits the wardrobe's 560. Two
    // rows take 380 of its 470 in height; a third would reach 590.
    items.object().Add<engine::GridLayout>(engine::GridLayout::Settings{
        .cellSize = {170.0f, 170.0f},
        .spacing = {24.0f, 40.0f},
        .constraint = engine::GridLayout::Constraint::FixedColumns,
        .count = 3,
        .childAlignment = Anchor::Top});
    auto& panel = list.object().Add<DressPanel>(DressPanel::Settings{
        ._content = items.object(), ._confirmationPopup = links.confirmation, ._noMoneyPopUp = links.noMoney});
    list.object().SetActive(false);
    s.category.push_back(BackSide::GroupEntry{.group = group, .toggle = tab, .panel = panel, .clothesGroupIcon = icon});
  }
}

// Makes the button without a handler, because the BackSide it acts on does not exist yet; MakeCard
// connects the two afterwards.
engine::Button& AddReset(engine::Object& back) {
  engine::Button& reset = engine::MakeButton(back, "ui/button_restart", nullptr, "Reset");
  reset.rect().CentreOn(Anchor::BottomLeft, {95.0f, 95.0f});
  return reset;
}

// The cover over a friend not owned yet: its price and the button that buys it.
engine::Object& AddNotOwned(engine::Object& content, Card::Settings& s) {
  engine::Image& cover = engine::MakePanel(content, "ui/panel_popup", kWardrobeSize + glm::vec2(60.0f, 180.0f), "Not Owned");
  cover.rect().Place(Anchor::BottomRight, {-30.0f, 40.0f});
  cover.SetAlpha(0.92f);
  engine::Image& lock = engine::MakeImage(cover.object(), "ui/icon_lock", "Lock");
  lock.rect().CentreOn(Anchor::Centre, {0.0f, 130.0f});
  lock.transform().SetLocalScale(kCoverLockScale);
  engine::Image& price = engine::MakeImage(cover.object(), "ui/counter_coins", "Price");
  price.rect().CentreOn(Anchor::Centre, {0.0f, 10.0f});
  engine::Label& cost = engine::MakeLabel(price.object(), "", Ink(40), "Cost");
  cost.rect().Stretch({80, 0, 20, 0});
  engine::Button& buy = engine::MakeButton(cover.object(), "ui/button_shop", nullptr, "Buy");
  buy.rect().CentreOn(Anchor::Centre, {0.0f, -120.0f});
  s.purchaseBt = buy;
  s.notActivePanel = cover.object();
  return cover.object();
}

// Gives a function that turns a bare object into a pin. MapPanel runs it for each place and then
// sets the sprite, so the image starts without one; the layout element asks for 110 by 110
// whatever the sprite's own size.
engine::Template MapPin() {
  return [](engine::Object& pin) {
    engine::Image& image = pin.Add<engine::Image>(engine::Image::Settings{});
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.rect().SetSizeDelta(kPinSize);
    pin.Add<engine::LayoutElement>(engine::LayoutElement::Settings{.preferredWidth = kPinSize.x, .preferredHeight = kPinSize.y});
  };
}

// Builds the front and returns its component. The map button and the map panel go into cs, not
// into FrontSide's settings, because the card holds them.
FrontSide& AddFront(engine::Object& content, Card::Settings& cs) {
  engine::RectTransform& front = engine::MakeRect(content, "Front");
  FrontSide::Settings s;
  engine::Image& portrait = engine::MakePanel(front.object(), "ui/frame_scroll", {380.0f, 420.0f}, "Portrait");
  portrait.rect().Place(Anchor::TopLeft, {60.0f, -70.0f});
  portrait.SetRaycastTarget(false);
  engine::Image& picture = engine::MakeImage(portrait.object(), "cast/torvik_head", "Picture");
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  picture.rect().SetSizeDelta({300.0f, 300.0f});
  s.character = picture;

  engine::Label& name = engine::MakeLabel(front.object(), "", {.size = 72, .color = foundation::kInk, .align = Anchor::Left}, "Name");
  name.rect().Place(Anchor::TopLeft, {480.0f, -70.0f}, glm::vec2(620.0f, 90.0f));
  engine::Label& birthday =
      engine::MakeLabel(front.object(), "", {.size = 36, .color = foundation::kInk, .align = Anchor::Left}, "Birthday");
  birthday.rect().Place(Anchor::TopLeft, {480.0f, -165.0f}, glm::vec2(620.0f, 50.0f));
  engine::Label& about = engine::MakeLabel(
      front.object(), "", {.size = 36, .color = foundation::kInk, .align = Anchor::TopLeft, .wrap = true, .autoSize = true}, "About");
  about.rect().Place(Anchor::TopLeft, {480.0f, -230.0f}, glm::vec2(540.0f, 130.0f));
  engine::Image& price = engine::MakeImage(front.object(), "ui/counter_coins", "Price");
  price.rect().CentreOn(Anchor::TopLeft, {250.0f, -540.0f});
  engine::Label& cost = engine::MakeLabel(price.object(), "", Ink(40), "Cost");
  cost.rect().Stretch({80, 0, 20, 0});
  s.charName = name;
  s.birthday = birthday;
  s.description = about;
  s.charCost = cost;

  // Four icons of 140 and three gaps of 20 make a view 620 wide; the height is one icon plus 10 of
  // padding above and below, 160.
  engine::ScrollView& scroll = engine::MakeScrollView(front.object(), {4 * kActivitySize.x + 3 * 20.0f, kActivitySize.y + 20.0f},
                                                      engine::ScrollView::Settings{.horizontal = true, .vertical = false, .paged = true},
                                                      "Activities");
  scroll.rect().Place(Anchor::BottomRight, {-80.0f, 55.0f});
  scroll.content()->object().Add<engine::HorizontalLayout>(engine::HorizontalLayout::Settings{
      .padding = {0, 0, 10, 10}, .spacing = 20.0f, .childAlignment = Anchor::Left, .fitWidth = true});
  ActivitiesPanel::Settings activities;
  for (int i = 0; i < kActivitySlots; ++i) {
    engine::Image& icon = engine::MakeImage(scroll.content()->object(), "buildings/building_pizza_open", "Activity");
    icon.SetPreserveAspect(true);
    icon.rect().SetSizeDelta(kActivitySize);
    icon.object().SetActive(false);
    // The same icon goes into two lists: the ActivitiesPanel gets one for its pages, and FrontSide
    // keeps the other to hide the icons in ResetActivities.
    activities.images.emplace_back(icon);
    s.activities.emplace_back(icon);
  }
  activities.pagination = engine::MakePageIndicator(front.object(), scroll);
  s.activitiesPanel = front.object().Add<ActivitiesPanel>(std::move(activities));
  s.activitiesScroll = scroll;

  // Where the friend is found: the button and, beside it, a strip of pins.
  cs.mapBt = engine::MakeButton(front.object(), "ui/button_home", nullptr, "Map");
  cs.mapBt->rect().CentreOn(Anchor::TopLeft, {550.0f, -445.0f});
  // Inside the side paddings 320 is left: two pins of 110 and a gap take 240, three would need
  // 370.
  engine::Image& map = engine::MakePanel(front.object(), "ui/frame_scroll", {360.0f, 150.0f}, "Map Panel");
  map.rect().CentreOn(Anchor::TopLeft, {830.0f, -445.0f});
  map.object().Add<engine::HorizontalLayout>(
      engine::HorizontalLayout::Settings{.padding = {20, 20, 10, 10}, .spacing = 20.0f, .childAlignment = Anchor::Centre});
  cs.sidePanelMap = map.object().Add<MapPanel>(MapPanel::Settings{.mapItemTemplate = MapPin()});

  FrontSide& side = front.object().Add<FrontSide>(std::move(s));
  // The back is left active, so the card is built with its back showing.
  front.object().SetActive(false);
  return side;
}

// The closet hangs from the root, not from the content, so moving or scaling the content leaves it
// in place.
engine::Animator& AddCloset(engine::Object& root) {
  engine::Object& closet = root.CreateChild("Closet");
  closet.transform().SetLocalPosition({kClosetAt.x, kClosetAt.y, 0.0f});
  closet.transform().SetLocalScale(kRigToCanvas * kClosetScale);
  closet.Add<engine::Rig>(engine::Rig::Settings{.rig = "closet", .sortingLayer = "UI", .order = kClosetOrder});
  return closet.Add<engine::Animator>(engine::Animator::Settings{.controller = "closet"});
}

}  // namespace

Card& MakeCard(engine::Object& canvas, const CardLinks& links) {
  engine::RectTransform& root = engine::MakeRect(canvas, "Card");
  engine::RectTransform& content = engine::MakeRect(root.object(), "Content");
  content.CentreOn(Anchor::Centre, kCardCentre);
  content.SetSizeDelta(kCardSize);
  engine::Image& window = engine::MakePanel(content.object(), "ui/panel_popup", kCardSize, "Window");
  window.rect().Stretch();

  Card::Settings cs;
  cs.content = content;
  cs.closetAnimator = AddCloset(root.object());

  engine::RectTransform& backRect = engine::MakeRect(content.object(), "Back");
  BackSide::Settings bs;
  AddStage(backRect.object(), bs);
  AddWardrobe(backRect.object(), bs, links);
  engine::Button& reset = AddReset(backRect.object());
  BackSide& back = backRect.object().Add<BackSide>(std::move(bs));
  // The handler keeps a plain reference to back. The button is a child of the object that carries
  // back, so the two live in the same part of the tree.
  reset.OnClick.Add(back, [&back] { back.ResetClothes(); });
  cs.backSidePanel = back;

  cs.frontSidePanel = AddFront(content.object(), cs);
  AddNotOwned(content.object(), cs);

  cs.turnBt = engine::MakeButton(content.object(), "ui/button_arrow_right", nullptr, "Turn");
  cs.turnBt->rect().CentreOn(Anchor::BottomRight, {-50.0f, 60.0f});
  cs.closeBt = engine::MakeCornerButton(window, "ui/button_close", nullptr);

  // The closet and the card together stay whole on a narrow screen: the area round both, as far
  // either side of the middle as the closet's open door reaches, is drawn smaller when it must be.
  engine::RectTransform& whole = engine::MakeRect(root.object(), "Fit Area");
  whole.CentreOn(Anchor::Centre, {0.0f, kCardCentre.y});
  // This is 1580 by 760, centred on the canvas middle and not on the card: the closet's door
  // reaches -790, and the card's right edge at 690 falls inside the same span.
  whole.SetSizeDelta({2.0f * kClosetReach, kCardSize.y});
  root.object().Add<engine::ScreenFit>(engine::ScreenFit::Settings{.window = whole, .margin = {40.0f, 40.0f}});

  Card& card = root.object().Add<Card>(std::move(cs));
  root.object().SetActive(false);
  return card;
}

}  // namespace characters
