/*
 * Builds the customization bay in code: cars with their part slots, the window of part cards, the
 * photo controls and the scene component that gets references to them. AddCustomizationScene is
 * the entry for the bay and puts its UI on one canvas. The settings of CustomizationSceneUI are
 * filled in two steps, by AddPartsWindow and then by AddOkAndReset, before they move into the
 * component. Cars are made separately, through the factories of MakeCustomizationCarsList. The
 * catalogue decides which tabs exist and how many cards they hold.
 */
#include "minigames/garage/customization/customization_builder.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builders.h"
#include "foundation/catalogues/repositories_installer.h"
#include "foundation/ui/album/screen_shot_album.h"
#include "foundation/ui/popups/panel_frame.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/customization/customization_car_with_lamp.h"
#include "minigames/garage/customization/customization_car_with_siren.h"
#include "minigames/garage/customization/customization_garage_car.h"
#include "minigames/garage/customization/customization_scene_ui.h"
#include "minigames/garage/customization/part_selection_button.h"
#include "minigames/garage/customization/parts_selection.h"
#include "minigames/garage/customization/photo_controller.h"
#include "minigames/garage/customization/photo_scene.h"
#include "minigames/garage/customization/test_lighting.h"
#include "foundation/ui/popups/no_money_pop_up.h"
#include "town/traffic/customization_manager.h"

namespace garage {

namespace {

using engine::Anchor;
using engine::Object;
using engine::Ref;
using foundation::CarType;
using foundation::PartType;
using Slot = town::CustomizationCarBase::CustomizedPart;

// The sheet draws at 100 pixels a world unit, y down; the car's anchors are read off its body.
constexpr float kPixelsPerUnit = 100.0f;
// The stage of the bay stands this far above the bottom of the view.
constexpr glm::vec3 kCarPoint{-2.6f, -3.34f, 0.0f};
// Shares its height with the car point, so a car going straight from one to the other stays level;
// change both together.
constexpr glm::vec3 kFinishPoint{-16.0f, -3.34f, 0.0f};
// Set on the car's root, so it shrinks the anchors too: a wheel 230 pixels from the middle ends up
// 2.3 * 0.85 = 1.955 units from it.
constexpr float kCarScale = 0.85f;

// The panel on the right: a row of tabs above a window of part cards.
constexpr glm::vec2 kViewSize{600.0f, 560.0f};
// Distance from the right and bottom edges. The tabs, the OK holder and the reset button are
// placed from it as well, so they shift along with it.
constexpr glm::vec2 kViewMargin{36.0f, 40.0f};
// Three cards and two gaps take 3 * 176 + 2 * 14 = 556 pixels; with 20 of padding on both sides
// that is 596, which just fits the 600 of the window.
constexpr glm::vec2 kCardSize{176.0f, 176.0f};
constexpr float kCardGap = 14.0f;
constexpr int kColumns = 3;
constexpr glm::vec2 kTabSize{96.0f, 96.0f};
// Multiplied by kColumns this caps a tab at 12 cards, so in effect it counts rows.
constexpr int kCardsPerShelf = 4;

// The kinds the bay offers tabs for, in tab order.
const std::vector<PartType> kTabKinds = {PartType::Glass, PartType::Tasat, PartType::Wheel, PartType::Lamp,
                                         PartType::Siren, PartType::Mixer, PartType::Ribbon, PartType::Light,
                                         PartType::Body};

// The picture on each tab: what that kind of part looks like.
std::string TabPicture(PartType kind) {
  switch (kind) {
    case PartType::Glass: return "garage/car_windows";
    case PartType::Light: return "garage/item_lamp_on";
    case PartType::Lamp: return "garage/roof_lamp";
    case PartType::Tasat: return "garage/hubcap_star";
    case PartType::Wheel: return "garage/car_wheel";
    case PartType::Body: return "garage/car_body";
    case PartType::Siren: return "garage/roof_siren";
    case PartType::Mixer: return "garage/spoiler_wing";
    case PartType::Ribbon: return "garage/deco_flames";
  }
  // Reached by a kind without a case above; a new kind in kTabKinds would show this hubcap until
  // it gets its own picture.
  return "garage/car_hubcap";
}

// Turns sheet pixels into local units and flips y: {92, -392} becomes (0.92, 3.92), which is above
// the origin.
glm::vec3 At(glm::vec2 pixels, float z = 0.0f) { return {pixels.x / kPixelsPerUnit, -pixels.y / kPixelsPerUnit, z}; }

// The car's pictures share the "Props" layer, so their order numbers alone decide what covers
// what; a new piece must be fitted into that sequence.
engine::SpriteRenderer& Picture(Object& o, std::string sprite, int order, engine::Color tint = engine::Color::White()) {
  return o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
      .sprite = std::move(sprite), .color = tint, .sortingLayer = "Props", .sortingOrder = order});
}

// The position is local, so the child follows the scale and movement of its parent.
Object& Child(Object& parent, std::string name, glm::vec3 at) {
  Object& o = parent.CreateChild(std::move(name));
  o.transform().SetLocalPosition(at);
  return o;
}

/// A spot of the car: its own drawing (may be none) and a picture over it for a part.
Slot MakeSlot(Object& car, PartType kind, std::string name, glm::vec3 at, std::string own, int order) {
  Object& spot = Child(car, std::move(name), at);
  Slot slot{.partType = kind};
  // A spot without its own drawing leaves meshRenderer empty, and users of the slot have to expect
  // that.
  if (!own.empty()) slot.meshRenderer = Picture(spot, std::move(own), order);
  Object& part = Child(spot, "Part", {0.0f, 0.0f, 0.0f});
  // The part lies one order above the spot's own drawing, so a slot takes up two numbers. That is
  // why wheels sit at 12 and hubcaps at 14: a wheel part at 13 still stays under the hubcap.
  slot.spriteRenderer = Picture(part, "", order + 1);
  slot.posTransform = spot;
  return slot;
}

// The tint multiplies the body picture, so white, which Car1 gets by default, leaves its colours
// as drawn.
engine::Color BodyTint(CarType type) {
  switch (type) {
    case CarType::Car2: return engine::Color::Hex(0xBDE7FF);
    case CarType::Car3: return engine::Color::Hex(0xD8FFC4);
    case CarType::Car4: return engine::Color::Hex(0xFFF0B0);
    default: return engine::Color::White();
  }
}

// The three go together: with alpha alone, a group that cannot be seen could still take presses or
// block what lies beneath it.
void ShowGroup(engine::CanvasGroup& group, bool shown) {
  group.SetAlpha(shown ? 1.0f : 0.0f);
  group.SetInteractable(shown);
  group.SetBlocksRaycasts(shown);
}

/// The little sparkle where a part goes on: it pops and fades away by itself.
void MakeSparkle(Object& root) {
  root.SetActive(false);
  Picture(root, "ui/sparkle_star", 60);
  // Starts at a fifth of its size; the OutBack ease then carries it a little past 1.4 before it
  // settles there.
  root.transform().SetLocalScale(0.2f);
  Ref<Object> self = root;
  engine::tween::ScaleTo(root.transform(), 1.4f, 0.5f).Ease(engine::Ease::OutBack).OnComplete([self] {
    // The burst has no owner: the scene may be gone before it has grown.
    if (auto* o = self.get()) o->Destroy();
  });
}

// Builds the looks of one card and leaves its behaviour to PartSelectionButton, which receives
// references to the pieces. The index goes into the object's name and nothing else, counted from
// one there.
PartSelectionButton& MakeCard(Object& shelf, int index) {
  engine::Image& frame = engine::MakePanel(shelf, "ui/slot_character", kCardSize, "Card " + std::to_string(index + 1));
  engine::Button& button = frame.object().Add<engine::Button>();
  engine::Image& icon = engine::MakeImage(frame.object(), "", "Icon");
  icon.rect().Stretch();
  icon.rect().SetOffsets({22.0f, 22.0f}, {-22.0f, -22.0f});
  icon.SetPreserveAspect(true);
  // The icon covers most of the card, so it must let presses through to the button on the frame.
  icon.SetRaycastTarget(false);

  // The price tag: a coin and its number along the card's foot.
  engine::Button& buy = engine::MakeButton(frame.object(), "ui/tab_small", nullptr, "Buy");
  buy.rect().SetSizeDelta({150.0f, 60.0f});
  buy.rect().Place(Anchor::Bottom, {0.0f, -14.0f});
  engine::Image& coin = engine::MakeImage(buy.object(), "ui/icon_coin", "Coin");
  coin.rect().SetSizeDelta({44.0f, 44.0f});
  coin.rect().Place(Anchor::Left, {8.0f, 0.0f});
  coin.SetRaycastTarget(false);
  engine::RectTransform& numberBox = engine::MakeRect(buy.object(), "Price");
  numberBox.Stretch();
  // Starts 50 pixels in, to leave room for the coin at the left end of the tag.
  numberBox.SetOffsets({50.0f, 0.0f}, {-6.0f, 0.0f});
  engine::Label& price =
      engine::MakeLabel(numberBox.object(), "0", {.size = 34.0f, .color = engine::Color::White(), .outline = 4.0f});
  // Built switched off, like the advert badge below, so a fresh card shows neither until it is
  // told what its part costs.
  buy.object().SetActive(false);

  // The film badge over an advert-only card.
  engine::Button& advert = engine::MakeButton(frame.object(), "ui/button_advert", nullptr, "Advert");
  advert.rect().SetSizeDelta({92.0f, 92.0f});
  advert.rect().Place(Anchor::BottomRight, {-6.0f, 6.0f});
  advert.object().SetActive(false);

  return frame.object().Add<PartSelectionButton>(PartSelectionButton::Settings{
      .spriteHolder = icon, .button = button, .adButton = advert, .buyButton = buy, .priceText = price});
}

// Unrelated to the garage::Panel class of the parts strip; the unnamed namespace keeps the two
// names apart.
struct Panel {
  Ref<engine::CanvasGroup> group;
  Ref<PartsSelection> shelf;
};

/// A tab's panel of cards inside the shared window, as many cards as the catalogue has of its kind.
Panel MakeTabPanel(engine::ScrollView& view, PartType kind, int cards) {
  Object& panel = view.object().CreateChild(std::string("Panel ") + std::string(foundation::Name(kind)));
  auto& rect = panel.Add<engine::RectTransform>();
  // Rounds up to whole rows: 7 cards give (7 + 2) / 3 = 3. The lower bound of one keeps a row even
  // for no cards.
  int rows = std::max(1, (cards + kColumns - 1) / kColumns);
  // At least as high as the window, so short panels still fill it. Two rows need 2 * 190 + 28 =
  // 408 and are raised to 560; four rows need 788, more than the window shows at once.
  float height = std::max(kViewSize.y, rows * (kCardSize.y + kCardGap) + 2.0f * kCardGap);
  // Hung from the top edge and as wide as its parent, so added rows lengthen the panel downwards
  // and the first row stays at the top.
  rect.Set({.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0.0f, height}});
  auto& group = panel.Add<engine::CanvasGroup>();
  // The tabs' panels lie over one another in the same window, so they start hidden.
  ShowGroup(group, false);
  panel.Add<engine::GridLayout>(engine::GridLayout::Settings{
      .cellSize = kCardSize,
      .spacing = {kCardGap, kCardGap},
      .padding = {.left = 20.0f, .right = 20.0f, .top = kCardGap, .bottom = kCardGap},
      .constraint = engine::GridLayout::Constraint::FixedColumns,
      .count = kColumns,
      .childAlignment = Anchor::Top});
  std::vector<Ref<PartSelectionButton>> made;
  for (int i = 0; i < cards; ++i) made.emplace_back(MakeCard(panel, i));
  auto& shelf = panel.Add<PartsSelection>(PartsSelection::Settings{.partType = kind, .partSelectionButtons = std::move(made)});
  return {group, shelf};
}

int CatalogueCount(PartType kind) {
  // Loaded on the first call and kept for the rest of the run; later calls count in the same copy,
  // so a change to the catalogue after that is not noticed here.
  static const auto repository = foundation::CarsCustomizationRepository::Load();
  const auto& all = repository.CarsCustomizationDetails();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [kind](const auto& d) { return d.partType == kind; }));
}

}  // namespace

// Draws the pieces in a fixed stacking, with the interior at 8, the body at 10 and the windows at
// 11, and gathers a slot for each place that takes parts. Roof and spoiler pieces sit at 9, so the
// body covers their lower ends.
CustomizationGarageCar& MakeCustomizationCar(Object& parent, CarType type) {
  Object& car = parent.CreateChild(std::string("Customization ") + std::string(foundation::Name(type)));
  car.transform().SetLocalScale(kCarScale);
  Object& drawing = Child(car, "Drawing", {0.0f, 0.0f, 0.0f});
  Picture(Child(drawing, "Interior", {}), "garage/car_interior", 8);
  Picture(Child(drawing, "Body", {}), "garage/car_body", 10, BodyTint(type));
  Picture(Child(drawing, "Eyes", At({92.0f, -392.0f})), "garage/car_eyes_happy", 15);

  std::vector<Slot> slots;
  slots.push_back(MakeSlot(drawing, PartType::Glass, "Windows", {}, "garage/car_windows", 11));
  // Both wheels get a slot of their own, and so do both hubcaps. A hubcap shares its wheel's
  // point, and its higher order keeps it in front.
  for (auto [name, x] : {std::pair{"Back", -230.0f}, std::pair{"Front", 230.0f}}) {
    glm::vec3 wheel = At({x, -95.0f});
    slots.push_back(MakeSlot(drawing, PartType::Wheel, std::string("Wheel ") + name, wheel, "garage/car_wheel", 12));
    slots.push_back(MakeSlot(drawing, PartType::Tasat, std::string("Hubcap ") + name, wheel, "garage/car_hubcap", 14));
  }
  glm::vec3 roof = At({-40.0f, -486.0f});
  // Made before the switch because two paths use it: the siren car completes it inside its case,
  // the others after the switch.
  town::CustomizationCarBase::Settings base{.carType = type};
  switch (type) {
    case CarType::Car1:
      // The lamp car: a roof lamp that parts tint, a spoiler place and a bow on the door.
      slots.push_back(MakeSlot(drawing, PartType::Lamp, "Roof Lamp", roof, "garage/roof_lamp", 9));
      slots.push_back(MakeSlot(drawing, PartType::Mixer, "Spoiler", At({-352.0f, -322.0f}), "", 9));
      slots.push_back(MakeSlot(drawing, PartType::Ribbon, "Ribbon", At({0.0f, -230.0f}), "garage/ribbon_1", 16));
      break;
    case CarType::Car2: {
      // The siren car: a red and a blue light that a siren part colours together.
      slots.push_back(MakeSlot(drawing, PartType::Ribbon, "Ribbon", At({0.0f, -230.0f}), "garage/ribbon_2", 16));
      Object& siren = Child(drawing, "Siren", roof);
      Picture(siren, "garage/roof_siren", 9);
      auto& red = Picture(Child(siren, "Red", At({-34.0f, -66.0f})), "garage/siren_light_red", 10);
      auto& blue = Picture(Child(siren, "Blue", At({34.0f, -66.0f})), "garage/siren_light_blue", 10);
      red.object().transform().SetLocalScale(0.4f);
      blue.object().transform().SetLocalScale(0.4f);
      // Off in play; switched on to watch the lights' colours while tuning them.
      red.object().Add<TestLighting>(TestLighting::Settings{.light = red});
      blue.object().Add<TestLighting>(TestLighting::Settings{.light = blue});
      // Has a position but no renderers: the siren's colours go through the two lights handed to
      // CustomizationCarWithSiren instead.
      Slot sirenSlot{.partType = PartType::Siren, .posTransform = siren};
      slots.push_back(sirenSlot);
      // The slots are moved away here, so this case has to return and not fall out to the shared
      // ending, which would move the emptied list again.
      base.customizeParts = std::move(slots);
      auto& parts = car.Add<CustomizationCarWithSiren>(std::move(base), CustomizationCarWithSiren::Lights{red, blue});
      return car.Add<CustomizationGarageCar>(CustomizationGarageCar::Settings{.customizationCarBase = parts});
    }
    case CarType::Car3:
      // The mixer car: its drum on the roof is the mixer place.
      slots.push_back(MakeSlot(drawing, PartType::Mixer, "Mixer", roof, "garage/mixer_drum", 9));
      slots.push_back(MakeSlot(drawing, PartType::Ribbon, "Ribbon", At({0.0f, -230.0f}), "garage/ribbon_3", 16));
      break;
    case CarType::Car4:
      slots.push_back(MakeSlot(drawing, PartType::Mixer, "Spoiler", At({-352.0f, -322.0f}), "", 9));
      slots.push_back(MakeSlot(drawing, PartType::Ribbon, "Ribbon", At({0.0f, -230.0f}), "", 16));
      break;
  }
  base.customizeParts = std::move(slots);
  // Held as a pointer to the base, so the lamp car and the plain car can share the last step.
  town::CustomizationCarBase* parts = nullptr;
  if (type == CarType::Car1)
    parts = &car.Add<CustomizationCarWithLamp>(std::move(base));
  else
    parts = &car.Add<town::CustomizationCarBase>(std::move(base));
  return car.Add<CustomizationGarageCar>(CustomizationGarageCar::Settings{.customizationCarBase = *parts});
}

// Lists factories and builds no car yet; a car comes into being when its make is called with a
// parent. The type is captured by value, since the loop variable is gone by then.
ListCustomizationCars MakeCustomizationCarsList() {
  ListCustomizationCars list;
  for (CarType type : {CarType::Car1, CarType::Car2, CarType::Car3, CarType::Car4})
    list.customizationCars.push_back(
        {.carType = type, .make = [type](Object& parent) -> CustomizationGarageCar& { return MakeCustomizationCar(parent, type); }});
  return list;
}

namespace {

// The two halves go to different owners: ui to CustomizationSceneUI, shelves to
// CustomizationScene.
struct PartsWindow {
  CustomizationSceneUI::Settings ui;
  std::vector<Ref<PartsSelection>> shelves;
};

// The window of cards, waiting past the bottom-right corner, and the row of tabs over it, one tab
// a kind of part the catalogue has.
PartsWindow AddPartsWindow(Object& canvas, Object& ui, engine::CanvasGroup& uiGroup) {
  // The window slides in by its own size.
  engine::ScrollView& view = engine::MakeScrollView(ui, kViewSize, {.horizontal = false, .vertical = true}, "Parts View");
  // The left edge is pinned to the right edge of the canvas, so the whole width waits outside the
  // view.
  view.rect().Set({.anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {0.0f, 0.0f},
                   .anchoredPosition = {0.0f, kViewMargin.y + kViewSize.y}, .sizeDelta = kViewSize});
  engine::Image& frame = engine::MakePanel(view.object(), "ui/frame_scroll", kViewSize + glm::vec2{40.0f, 40.0f}, "Frame");
  frame.SetRaycastTarget(false);
  frame.rect().CentreOn(Anchor::Centre, {0.0f, 0.0f});

  // The tabs show once the window is in.
  Object& tabsRow = canvas.CreateChild("Tabs");
  auto& tabsRect = tabsRow.Add<engine::RectTransform>();
  // The row's right edge keeps the window's margin, and its foot stands 40 + 560 + 24 = 624 pixels
  // up, just clear of the window's top.
  tabsRect.Set({.anchorMin = {1.0f, 0.0f}, .anchorMax = {1.0f, 0.0f}, .pivot = {1.0f, 0.0f},
                .anchoredPosition = {-kViewMargin.x, kViewMargin.y + kViewSize.y + 24.0f},
                .sizeDelta = {kViewSize.x + 40.0f, kTabSize.y}});
  tabsRow.Add<engine::HorizontalLayout>(engine::HorizontalLayout::Settings{.spacing = 8.0f, .childAlignment = Anchor::Right});
  auto& tabGroup = tabsRow.Add<engine::ToggleGroup>();

  PartsWindow window{.ui = {.canvasGroup = uiGroup, .scrollRect = view}, .shelves = {}};
  for (PartType kind : kTabKinds) {
    int count = CatalogueCount(kind);
    // A kind without parts gets neither tab nor panel, so no tab opens onto an empty window.
    if (count == 0) continue;
    engine::Toggle& tab = engine::MakeToggle(tabsRow, "ui/tab_small", "ui/tab_small_off", &tabGroup, nullptr,
                                             std::string("Tab ") + std::string(foundation::Name(kind)));
    tab.rect().SetSizeDelta(kTabSize);
    engine::Image& icon = engine::MakeImage(tab.object(), TabPicture(kind), "Icon");
    icon.rect().Stretch();
    icon.rect().SetOffsets({12.0f, 12.0f}, {-12.0f, -12.0f});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    tab.object().SetActive(false);
    // One card for each part up to the cap: 7 parts give 7 cards, 15 give 12.
    Panel panel = MakeTabPanel(view, kind, std::min(count, kCardsPerShelf * kColumns));
    CustomizationSceneUI::CustomizationButton button;
    button.partType = kind;
    // Tab and panel are paired here under the same kind, which is what lets a press on a tab bring
    // up its own cards.
    button.buttonObject = tab.object();
    button.customizationPanel = panel.group;
    window.ui.customizationButtons.push_back(std::move(button));
    window.shelves.push_back(panel.shelf);
  }
  // The panels hang from the view itself, so the content object that came with it holds no cards
  // and is put away.
  if (auto* content = view.content()) content->object().SetActive(false);
  return window;
}

// OK waits above the top of the view and drops in by its own height; reset stands left of the
// window once a part is on. Returns reset.
engine::Button& AddOkAndReset(Object& canvas, CustomizationSceneUI::Settings& ui) {
  Object& okHolder = canvas.CreateChild("Ok Holder");
  auto& okRect = okHolder.Add<engine::RectTransform>();
  // The holder's lower edge lies on the top edge of the canvas, which hides its full 200 pixels;
  // the button rides inside it.
  okRect.Set({.anchorMin = {1.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {1.0f, 0.0f},
              .anchoredPosition = {-kViewMargin.x - 240.0f, 0.0f}, .sizeDelta = {200.0f, 200.0f}});
  engine::Button& ok = engine::MakeButton(okHolder, "ui/button_ok", nullptr, "Ok");
  ok.rect().CentreOn(Anchor::Centre, {0.0f, -10.0f});

  engine::Button& reset = engine::MakeButton(canvas, "ui/button_restart", nullptr, "Reset");
  // The right edge is 36 + 600 + 40 = 676 pixels in, which leaves 40 between the button and the
  // window.
  reset.rect().Place(Anchor::BottomRight, {-(kViewMargin.x + kViewSize.x + 40.0f), kViewMargin.y});
  reset.object().SetActive(false);
  ui.okButtonHolder = okRect;
  ui.resetButton = reset.rect();
  return reset;
}

// The popup for a part the coins do not reach: the coin pile under a lock.
foundation::NoMoneyPopUp& AddNoMoneyPopUp(Object& canvas) {
  foundation::PanelFrame noMoney = foundation::MakePanelFrame(canvas, "NoMoneyPopUp", {720.0f, 520.0f});
  Object& window = noMoney.window.object();
  engine::MakeImage(window, "ui/coin_pile").rect().CentreOn(Anchor::Centre, {0.0f, 0.0f});
  engine::MakeImage(window, "ui/icon_lock").rect().CentreOn(Anchor::Centre, {130.0f, 50.0f});
  engine::Button& close = engine::MakeCornerButton(noMoney.window, "ui/button_close", nullptr);
  auto& popUp = noMoney.root.Add<foundation::NoMoneyPopUp>(foundation::NoMoneyPopUp::Settings{.closeBt = close});
  noMoney.root.SetActive(false);
  return popUp;
}

// The photo: the camera button in the middle of the floor, the arrow on to go without one, the
// white flash and the album the picture goes to.
PhotoScene& AddPhoto(Object& canvas, Ref<engine::Camera> camera, minigames::Helper& hint) {
  Object& photoRoot = canvas.CreateChild("Photo UI");
  photoRoot.Add<engine::RectTransform>().Stretch();
  auto& photoGroup = photoRoot.Add<engine::CanvasGroup>();
  ShowGroup(photoGroup, false);
  engine::Button& shoot = engine::MakeButton(photoRoot, "ui/button_camera", nullptr, "Photo Button");
  shoot.rect().Place(Anchor::Right, {-260.0f, 0.0f});
  // A child of the canvas, not of the photo group, so fading or hiding that group leaves this
  // button alone.
  engine::Button& carryOn = engine::MakeButton(canvas, "ui/button_play", nullptr, "Continue Button");
  carryOn.rect().Place(Anchor::BottomRight, {-40.0f, 40.0f});
  carryOn.object().SetActive(false);
  Object& flashObject = canvas.CreateChild("White Panel");
  flashObject.Add<engine::RectTransform>().Stretch();
  // The flash covers the full canvas, so it must not catch presses.
  flashObject.Add<engine::Image>(engine::Image::Settings{.color = engine::Color::White()}).SetRaycastTarget(false);
  auto& flash = flashObject.Add<engine::CanvasGroup>();
  ShowGroup(flash, false);

  auto& photoController = photoRoot.Add<PhotoController>(
      PhotoController::Settings{.photoUI = photoGroup, .whitePanel = flash, .photoButton = shoot, .pointerHelper = hint});
  foundation::ScreenShotAlbum& album = foundation::MakeScreenShotAlbum(canvas, camera, {}, "Garage Album");
  return photoRoot.Add<PhotoScene>(
      PhotoScene::Settings{.photoController = photoController, .continueButton = carryOn, .garageAlbum = album});
}

}  // namespace

CustomizationScene& AddCustomizationScene(engine::Scene& scene, Object& parent, CustomizationWiring wiring) {
  Object& bay = parent.CreateChild("Customization");
  Object& carPoint = Child(bay, "Car Point", kCarPoint);
  Object& finishPoint = Child(bay, "Finish Car Point", kFinishPoint);
  auto& manager = bay.Add<town::CustomizationManager>();

  Object* canvasObject = wiring.canvas.get();
  // Without a canvas from the caller the bay makes its own; otherwise its UI joins the given one.
  Object& canvas = canvasObject ? *canvasObject : engine::MakeCanvas(scene, "Customization Canvas").object();
  Object& ui = canvas.CreateChild("Customization UI");
  ui.Add<engine::RectTransform>().Stretch();
  auto& uiGroup = ui.Add<engine::CanvasGroup>();
  ShowGroup(uiGroup, false);
  PartsWindow window = AddPartsWindow(canvas, ui, uiGroup);
  engine::Button& reset = AddOkAndReset(canvas, window.ui);
  // The settings are moved out here, so AddOkAndReset has to run first: it fills in the OK holder
  // and the reset button. The shelves are a separate member and stay usable until the scene takes
  // them below.
  auto& customizationUI = ui.Add<CustomizationSceneUI>(std::move(window.ui));

  minigames::CoinFrame& coins = minigames::MakeCoinFrame(canvas, "Customization Coins");
  coins.Hide();
  auto& noMoneyPopUp = AddNoMoneyPopUp(canvas);
  // One helper serves both the photo controller and the scene, so a hint started by one can be
  // changed by the other.
  minigames::Helper& hint = minigames::MakeHelper(canvas, {}, "Customization Helper");
  auto& photo = AddPhoto(canvas, wiring.camera, hint);

  CustomizationScene::Hooks hooks = std::move(wiring.hooks);
  return bay.Add<CustomizationScene>(CustomizationScene::Settings{.carPoint = carPoint,
                                                                  .finishCarPoint = finishPoint,
                                                                  .customizationManager = manager,
                                                                  .customizationSceneUI = customizationUI,
                                                                  .coinFrame = coins,
                                                                  .noMoneyPopUp = noMoneyPopUp,
                                                                  .partsSelections = std::move(window.shelves),
                                                                  .photoScene = photo,
                                                                  .particles = MakeSparkle,
                                                                  .resetCustomizationButton = reset,
                                                                  .pointerHelper = hint,
                                                                  .hooks = std::move(hooks)});
}

}  // namespace garage
