/*
 * Builds the menu scenes around a run and registers them by name. The intro names the garage as
 * its next scene, the garage the maps, and the maps the run, through the settings of the scene
 * controller each of them adds; the water map has no such controller. Each builder starts from
 * MenuScene, which brings the records, services, camera, canvas and backdrop. It then lays out the
 * widgets, adds the menu component that takes references to them, and only after that attaches the
 * handlers, which need the component to exist. Cards are made from the authored records, one for
 * each, in the same order.
 */
#include "minigames/car_race/scene/menu_scenes.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/asset_store.h"
#include "engine/render/texture.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/page_indicator.h"
#include "engine/ui/popup.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/menu_buttons.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/names.h"
#include "foundation/scene/scene_pieces.h"
#include "minigames/car_race/coin_animator.h"
#include "minigames/car_race/menus/car_menus.h"
#include "minigames/car_race/menus/old_settings.h"
#include "minigames/car_race/records/records.h"
#include "minigames/car_race/scene/car_colours.h"
#include "minigames/car_race/old_screens.h"

namespace car_race {
namespace {

using engine::Anchor;
using engine::Color;
using engine::Object;
using engine::Scene;

constexpr Color kSky = Color::Hex(0xBFE8F7);
constexpr int kCapabilityPips = 8;
constexpr glm::vec2 kCardSize{416.0f, 316.0f};
constexpr glm::vec2 kMapCardSize{476.0f, 356.0f};
// Applied to the whole scroll view, so sizes and offsets inside a card are in unscaled units: a
// car card 416 wide covers about 499 on the canvas, and a map card 476 wide about 571.
constexpr float kCardScale = 1.2f;
constexpr float kSmallButtonScale = 1.4f;

engine::Label::Settings Numbers(float size) { return {.size = size, .color = kCream, .outline = 6.0f, .outlineColor = kInk}; }

/// A button that does only its own step: its handler plays the click the old screens play.
engine::Button& QuietButton(Object& parent, const std::string& sprite, const std::string& name, Anchor at, glm::vec2 offset) {
  // The button has no handler yet; callers attach one with OnClick or add a component. Sprites
  // whose name begins with "ui/" are enlarged by 1.4, while others, such as the level cells, keep
  // their scale. A caller that sets a scale afterwards replaces the 1.4 and does not multiply it.
  auto& b = engine::MakeButton(parent, sprite, nullptr, name);
  b.SetSound("");
  b.rect().CentreOn(at, offset);
  // The interface's small buttons are drawn for a grown-up's finger.
  if (sprite.rfind("ui/", 0) == 0) b.transform().SetLocalScale(kSmallButtonScale);
  return b;
}

// Ties a button to a component made after it. The component is both the listener's owner and the
// target, held by a Ref, so a click after its end does nothing. The function is copied into the
// handler, so pass one that captures nothing short-lived.
template <class C, class F>
void OnClick(engine::Button& button, C& component, F f) {
  button.OnClick.Add(component, [ref = engine::Ref<C>(component), f] { ref.IfAlive([&f](C& c) { f(c); }); });
}

/// An empty rectangle of a size, centred `at` from the middle of its parent.
engine::RectTransform& Box(Object& parent, const std::string& name, glm::vec2 size, glm::vec2 at = {0.0f, 0.0f}) {
  auto& rect = engine::MakeRect(parent, name);
  rect.Set({.anchoredPosition = at, .sizeDelta = size});
  return rect;
}

// The shared start of the menu scenes. The records are added first, so they exist before any menu
// component is made, and the backdrop is the first thing put on the canvas, ahead of whatever the
// builder adds to it.
engine::Canvas& MenuScene(Scene& s, const char* canvasName) {
  AddRecords(s);
  AddLegacyServices(s);
  foundation::AddCamera(s, 0.0f, kSky);
  engine::Canvas& canvas = engine::MakeCanvas(s, canvasName);
  AddBackdrop(canvas.object(), "carrace/cr_menu_back");
  return canvas;
}

// Takes no destination: the button only gets a BackButton component, and the scenes that call this
// name their previous scene in the scene controller they add.
engine::Button& BackTo(Object& canvas) {
  auto& back = QuietButton(canvas, "ui/button_back", "Back", Anchor::TopLeft, {110, -110});
  back.object().Add<foundation::BackButton>();
  return back;
}

/// The car purse at the top right; its number is the label returned.
engine::Label& Purse(Object& canvas) {
  auto& counter = PlacedPicture(canvas, "ui/counter_coins", "Coins", Anchor::TopRight, {-230, -100});
  auto& count = engine::MakeLabel(counter.object(), "0", Numbers(52), "Count");
  count.rect().Place(Anchor::Right, {-30, 0}, glm::vec2{170, 80});
  return count;
}

/// One of the cars as drawn in parts, its ground line at the rectangle's middle.
Object& CarPicture(Object& parent, const std::string& look, float scale) {
  // The sunny car has a body of its own and borrows its seat, head and wheels from the zq car, so
  // a change to those zq sprites shows on both.
  const bool sunny = look == "sunny";
  const std::string parts = "carrace/cr_car_" + std::string(sunny ? "zq" : look);
  auto& root = Box(parent, "Car", {380.0f, 200.0f});
  root.transform().SetLocalScale(scale);
  // Offsets are from the body's ground line to the middle of each part as drawn.
  PlacedPicture(root.object(), parts + "_seat", "Seat", Anchor::Centre, {-33, 141});
  PlacedPicture(root.object(), sunny ? "carrace/cr_menu_car_sunny_body" : parts + "_body", "Body", Anchor::Centre, {-6, 102});
  // The face is a child of the head, so its offset of {0, 2} counts from the head's middle and it
  // moves along with the head.
  auto& head = PlacedPicture(root.object(), parts + "_head", "Head", Anchor::Centre, {106, 168});
  PlacedPicture(head.object(), "carrace/cr_face_happy", "Face", Anchor::Centre, {0, 2});
  PlacedPicture(root.object(), parts + "_wheel_back", "Back Wheel", Anchor::Centre, {-78, 40});
  PlacedPicture(root.object(), parts + "_wheel_front", "Front Wheel", Anchor::Centre, {78, 40});
  return root.object();
}

// Matches only the beginning of the name, as rfind from position 0 can find nothing further on. A
// name beginning with "lilac" gets the vambra parts, and an unknown name falls back to zq, so a
// new car still has a picture.
std::string CarLook(const std::string& carName) {
  if (carName.rfind("lilac", 0) == 0) return "vambra";
  if (carName.rfind("sunny", 0) == 0) return "sunny";
  return "zq";
}

/// The lock along a card's foot while it is not bought, with its price in coins.
Object& Lock(Object& card, float y) {
  auto& lock = Box(card, "Lock", {320.0f, 70.0f}, {0.0f, y});
  PlacedPicture(lock.object(), "ui/icon_lock", "Padlock", Anchor::Centre, {-110, 0}, 0.95f);
  PlacedPicture(lock.object(), "ui/icon_coin", "Coin", Anchor::Centre, {-30, 0}, 0.8f);
  // The price is left blank, because this builder is not given the record and so does not know its
  // cost.
  auto& price = engine::MakeLabel(lock.object(), "", Numbers(46), "Price");
  price.rect().Place(Anchor::Centre, {70, 0}, glm::vec2{150, 64});
  return lock.object();
}

/// A paged list of one card a page, with arrows either side and dots under it.
engine::ScrollView& CardPages(Object& parent, glm::vec2 page, glm::vec2 at) {
  engine::ScrollView& scroll =
      engine::MakeScrollView(parent, page, {.horizontal = true, .vertical = false, .paged = true, .passCrossDrags = false}, "Pages");
  scroll.rect().CentreOn(Anchor::Centre, at);
  scroll.transform().SetLocalScale(kCardScale);
  scroll.content()->object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{.fitWidth = true});
  // The arrows stand 120 beyond the edge of the scaled page. For the car cards that is 416 * 1.2 /
  // 2 + 120 = 369.6 from the centre, for the map cards 405.6.
  const float side = page.x * kCardScale * 0.5f + 120.0f;
  engine::Ref<engine::ScrollView> ref(scroll);
  // The page is read when the arrow is pressed, so pages turned by swiping count too. On the first
  // page the result is held at 0 and the list stays where it is.
  auto& left = engine::MakeButton(parent, "ui/button_arrow_left", [ref] {
    ref.IfAlive([](engine::ScrollView& v) { v.GoToPage(std::max(0, v.page() - 1)); });
  }, "Previous");
  left.rect().CentreOn(Anchor::Centre, at + glm::vec2{-side, 0.0f});
  left.transform().SetLocalScale(kSmallButtonScale);
  // The mirror of the left arrow: on the last page the target is held at pageCount() - 1, so the
  // list does not run past its end.
  auto& right = engine::MakeButton(parent, "ui/button_arrow_right", [ref] {
    ref.IfAlive([](engine::ScrollView& v) { v.GoToPage(std::min(v.pageCount() - 1, v.page() + 1)); });
  }, "Next");
  right.rect().CentreOn(Anchor::Centre, at + glm::vec2{side, 0.0f});
  right.transform().SetLocalScale(kSmallButtonScale);
  engine::PageIndicator& dots = engine::MakePageIndicator(parent, scroll, {.onColor = Color::Hex(0xFF9D45)});
  // The dots sit 40 below the scaled card's lower edge. In the garage that is 316 * 1.2 / 2 + 40 =
  // 229.6 under the list's centre at 250, so at about y = 20, just above the capability rows.
  dots.Get<engine::RectTransform>()->CentreOn(Anchor::Centre, at + glm::vec2{0.0f, -page.y * kCardScale * 0.5f - 40.0f});
  return scroll;
}

engine::Button& Card(engine::ScrollView& pages, const std::string& sprite, const std::string& name, glm::vec2 size) {
  auto& card = engine::MakeButton(pages.content()->object(), sprite, nullptr, name);
  card.SetSound("");
  card.rect().Set({.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .sizeDelta = size});
  // The preferred width equals the page's width, since the callers pass the same size to
  // CardPages. That is what makes one card fill one page; a different size here would put cards
  // and pages out of step.
  card.object().Add<engine::LayoutElement>(engine::LayoutElement::Settings{.preferredWidth = size.x});
  return card;
}

/// The get-coins popup under a menu: a video for 200 coins, which fly into its counter.
engine::Popup& AddGetCoinsPopup(Object& menu) {
  auto& popup = engine::MakePopup(menu, "Get Coins", engine::PopupLook{.size = {860, 620}});
  Object& window = popup.window();
  auto& pile = PlacedPicture(window, "ui/coin_pile", "Pile", Anchor::Centre, {-170, 60}, 1.2f);
  auto& counter = PlacedPicture(window, "ui/counter_coins", "Counter", Anchor::Centre, {170, 60});
  // The total is read from the preference store once, while the scene is being built. It is the
  // popup's own number, separate from the menu's purse behind it.
  auto& count = engine::MakeLabel(counter.object(), std::to_string(engine::Prefs::GetInt(kTotalCoinsKey, 0)), Numbers(52), "Count");
  count.rect().Place(Anchor::Right, {-30, 0}, glm::vec2{170, 80});
  auto& flying = PlacedPicture(window, "ui/icon_coin", "Flying Coin", Anchor::Centre, {-170, 60});
  // The flying coin lies on the pile, at the same {-170, 60}, and stays hidden until it is wanted.
  // The animator gets it along with the pile as the source and the counter as the target.
  flying.object().SetActive(false);
  auto& animator = popup.object().Add<CoinAnimator>(CoinAnimator::Settings{
      .totalCoinsText = engine::Ref(count),
      .animationSource = engine::Ref(pile.object()),
      .animationTarget = engine::Ref(counter.object()),
      .animatedCoin = engine::Ref(flying),
      .coinClip = engine::AudioClip::Load("coin_pickup")});
  // Added after the animator because its settings refer to it. The watch button below calls this
  // component, which holds the animator for the coins.
  auto& offer = popup.object().Add<GetCoinsPopup>(GetCoinsPopup::Settings{.coinAnimator = engine::Ref(animator), .analyticEventsPrefix = "get_coins"});
  auto& watch = QuietButton(window, "ui/button_advert", "Watch", Anchor::Centre, {0, -170});
  OnClick(watch, offer, [](GetCoinsPopup& p) { p.WatchVideoButtonClicked(); });
  return popup;
}

// --- the start screen -------------------------------------------------------------------------------

void BuildIntroScene(Scene& s) {
  engine::Canvas& canvas = MenuScene(s, "Intro");
  auto& panel = engine::MakeRect(canvas.object(), "Main Menu");
  panel.Stretch();
  panel.object().Add<MainMenu>();
  // The little car waits on the road by the finish flag.
  Object& car = CarPicture(panel.object(), "zq", 1.5f);
  // CarPicture leaves the car at the middle of its parent, so it is anchored anew to the foot of
  // the screen before the bobbing starts.
  car.Get<engine::RectTransform>()->CentreOn(Anchor::Bottom, {-260, 62});
  // Relative makes the 6 a distance from where the car stands, not a height to go to. Ping-pong
  // with -1 loops repeats without end, 0.45 seconds up and 0.45 down.
  engine::tween::LocalMoveY(car.transform(), 6.0f, 0.45f).Ease(engine::Ease::InOutSine).Loops(-1, engine::Loop::PingPong).Relative();
  PlacedPicture(panel.object(), "carrace/cr_flag", "Flag", Anchor::Bottom, {330, 250}, 1.2f);
  auto& play = QuietButton(panel.object(), "ui/button_play", "Play", Anchor::Centre, {0, 150});
  play.transform().SetLocalScale(2.2f);
  // The pulse starts from the 2.2 set just above and swells to 2.35, so the two numbers belong
  // together: a larger starting scale would turn the swelling into shrinking.
  engine::tween::ScaleTo(play.transform(), 2.35f, 0.6f).Ease(engine::Ease::InOutSine).Loops(-1, engine::Loop::PingPong);
  play.object().Add<foundation::PlayButton>();
  BackTo(canvas.object());
  s.Create("Scene Controller")
      .Add<StartSceneController>(foundation::SceneController::Settings{
          .nextScene = kCarGarageScene, .previousScene = std::string(foundation::Name(foundation::BuildingName::ApartmentScene))});
}

// --- the car garage -----------------------------------------------------------------------------------

/// A capability row: its picture, eight level pips and the button that buys the next level.
CapabilityControl& CapabilityRow(Object& parent, const char* name, const std::string& icon, float y, std::vector<engine::Button*>& buyButtons) {
  auto& row = Box(parent, name, {1100.0f, 130.0f}, {0.0f, y});
  // The drawn buttons are twice a wheel's size.
  PlacedPicture(row.object(), icon, "Icon", Anchor::Left, {80, 0}, icon.find("wheel") != std::string::npos ? 1.05f : 0.55f);
  for (int i = 0; i < kCapabilityPips; ++i) {
    // The slots are 66 apart, from x = 190 for the first to 190 + 66 * 7 = 652 for the eighth. The
    // lit pip is a child of its dark slot, so hiding the pip leaves the slot in view.
    auto& slot = PlacedPicture(row.object(), "carrace/cr_cap_pip_off", "Slot " + std::to_string(i + 1), Anchor::Left, {190.0f + 66.0f * i, 0.0f});
    auto& pip = PlacedPicture(slot.object(), "carrace/cr_cap_pip_on", "Level", Anchor::Centre, {0, 0});
    // The tag tells the lit pips apart from the dark slots and the other pictures in the row; a
    // pip without it could not be picked out by tag.
    pip.object().SetTag(kCapLevelTag);
  }
  auto& buy = QuietButton(row.object(), "ui/button_plus", "Buy", Anchor::Right, {-330, 0});
  PlacedPicture(row.object(), "ui/icon_coin", "Coin", Anchor::Right, {-210, 0});
  auto& price = engine::MakeLabel(row.object(), "", Numbers(50), "Price");
  price.rect().Place(Anchor::Right, {-20, 0}, glm::vec2{160, 80});
  // The button's place in the list is the order in which the rows are built, and the garage relies
  // on that when it wires them.
  buyButtons.push_back(&buy);
  // The control is added last, when the pips, the button and the price are already children of its
  // row.
  return row.object().Add<CapabilityControl>();
}

void BuildCarGarageScene(Scene& s) {
  engine::Canvas& canvas = MenuScene(s, "Garage");
  engine::Label& coins = Purse(canvas.object());
  BackTo(canvas.object());

  auto& root = engine::MakeRect(canvas.object(), "Cars");
  root.Stretch();
  engine::ScrollView& pages = CardPages(root.object(), kCardSize, {0.0f, 250.0f});
  // The cards follow the order of the authored file, so the page number reported by the scroll
  // view is also the index of the car's record in that file. Sorting or skipping cards here would
  // break that match.
  for (const CarInfo& car : AuthoredCars()) {
    auto& card = Card(pages, "carrace/cr_car_card", car.name, kCardSize);
    // The 0.8 is multiplied by the list's own 1.2, so the car ends up at 0.96 of its drawn size.
    Object& picture = CarPicture(card.object(), CarLook(car.name), 0.8f);
    picture.Get<engine::RectTransform>()->CentreOn(Anchor::Centre, {0, -40});
    Lock(card.object(), -93.0f);
  }

  std::vector<engine::Button*> buy;
  auto& rows = engine::MakeRect(root.object(), "Capabilities");
  rows.Stretch();
  // These three calls fill the buy list: index 0 is speed, 1 stability and 2 jump. Changing their
  // order means changing the indices used below, or a button would raise the wrong capability.
  CapabilityControl& speed = CapabilityRow(rows.object(), "speed", "carrace/cr_button_forward", -85.0f, buy);
  // The icon's name contains "wheel", so the row draws it at 1.05, while the two button pictures
  // are drawn at 0.55.
  CapabilityControl& stability = CapabilityRow(rows.object(), "stability", "carrace/cr_car_zq_wheel_back", -222.0f, buy);
  CapabilityControl& jump = CapabilityRow(rows.object(), "jump", "carrace/cr_button_jump", -359.0f, buy);

  auto& cars = root.object().Add<CarSelectionMenu>(CarSelectionMenu::Settings{
      .itemsRoot = engine::Ref(pages.content()->object()),
      .coinsCountText = engine::Ref(coins),
      .speedControl = engine::Ref(speed),
      .stabilityControl = engine::Ref(stability),
      .jumpControl = engine::Ref(jump),
      .clickSound = engine::AudioClip::Load("click")});
  // The cards could not be wired when they were made, because the menu they call did not exist
  // yet. Children without a Button are passed over.
  for (size_t i = 0; i < pages.content()->object().childCount(); ++i) {
    if (auto* card = pages.content()->object().child(i).Get<engine::Button>()) OnClick(*card, cars, [](CarSelectionMenu& m) { m.ControlClicked(); });
  }
  OnClick(*buy[0], cars, [](CarSelectionMenu& m) { m.IncrementSpeed(); });
  OnClick(*buy[1], cars, [](CarSelectionMenu& m) { m.IncrementStability(); });
  OnClick(*buy[2], cars, [](CarSelectionMenu& m) { m.IncrementJump(); });
  pages.OnPageChanged.Add(cars, [ref = engine::Ref(cars)](int page) { ref.IfAlive([page](CarSelectionMenu& m) { m.SelectionChangeEnd(page); }); });

  engine::Popup& offer = AddGetCoinsPopup(root.object());
  // The popup earns coins while the purse behind it still shows the old number, so closing it
  // makes the menu show the coins again.
  offer.OnClosed.Add(cars, [ref = engine::Ref(cars)] { ref.IfAlive([](CarSelectionMenu& m) { m.ShowCoins(); }); });

  s.Create("Scene Controller")
      .Add<CarsSceneController>(foundation::SceneController::Settings{.nextScene = kCarMapsScene, .previousScene = kIntroScene});
}

// --- the maps and their levels ------------------------------------------------------------------------------

void BuildCarMapsScene(Scene& s) {
  engine::Canvas& canvas = MenuScene(s, "Maps");
  engine::Label& coins = Purse(canvas.object());
  BackTo(canvas.object());

  auto& root = engine::MakeRect(canvas.object(), "Map Screen");
  root.Stretch();
  // The map panel and the level panel both fill the screen. The level panel is switched off once
  // built, so the scene opens on the maps.
  auto& mapPanel = engine::MakeRect(root.object(), "Map Panel");
  mapPanel.Stretch();
  engine::ScrollView& pages = CardPages(mapPanel.object(), kMapCardSize, {0.0f, 20.0f});
  for (const MapInfo& map : AuthoredMaps()) {
    // The map's name is part of two sprite names, so a map added to the data file needs both a
    // cr_map_card_ and a cr_level_picture_ sprite ending in it.
    auto& card = Card(pages, "carrace/cr_map_card_" + map.name, map.name, kMapCardSize);
    // The lock is a map card's first child.
    Lock(card.object(), -140.0f);
    PlacedPicture(card.object(), "carrace/cr_level_picture_" + map.name, "Badge", Anchor::Centre, {0, 30}, 1.2f);
  }

  auto& levelPanel = engine::MakeRect(root.object(), "Level Panel");
  levelPanel.Stretch();
  std::vector<engine::Ref<engine::Button>> cells;
  for (int n = 1; n <= 10; ++n) {
    // Two rows of five, 200 apart: level 1 stands at x = -400 and level 5 at 400 in the upper row,
    // and level 6 begins the lower row at -400 again, since (6 - 1) % 5 is 0.
    const float x = -400.0f + 200.0f * static_cast<float>((n - 1) % 5);
    const float y = n <= 5 ? 170.0f : -40.0f;
    // The object is named by its level's number, and the click handler below passes no number on.
    // The done sprite is only a start, as the grid is given one sprite for each of three states.
    auto& cell = QuietButton(levelPanel.object(), "carrace/cr_level_cell_done", std::to_string(n), Anchor::Centre, {x, y});
    cell.transform().SetLocalScale(1.15f);
    PlacedPicture(cell.object(), "carrace/cr_num_" + std::to_string(n), "Number", Anchor::Centre, {0, -4}, 0.62f);
    // The cells are kept in level order, so level n is at index n - 1 of the list the grid
    // receives.
    cells.emplace_back(cell);
  }
  auto& grid = levelPanel.object().Add<LevelGrid>(LevelGrid::Settings{.completedLevelSprite = "carrace/cr_level_cell_done",
                                                                       .uncompletedLevelSprite = "carrace/cr_level_cell_current",
                                                                       .lockedLevelSprite = "carrace/cr_level_cell_locked",
                                                                       .buttons = cells});
  for (const auto& cell : cells) OnClick(*cell, grid, [](LevelGrid& g) { g.LevelClicked(); });
  auto& start = levelPanel.object().Add<LevelSelectionMenu>();
  auto& play = QuietButton(levelPanel.object(), "ui/button_play", "Play", Anchor::Centre, {0, -300});
  play.transform().SetLocalScale(1.6f);
  // The click is started before the scene is asked to change, since this button's handler is what
  // plays it.
  OnClick(play, start, [](LevelSelectionMenu& m) {
    foundation::SoundManager::Instance().PlayClickSound();
    m.GoToPlayScene();
  });
  // Switched off only after its components and handlers are in place. The scene controller below
  // still gets a reference to it, listed after the map panel.
  levelPanel.object().SetActive(false);

  auto& maps = root.object().Add<MapSelectionMenu>(MapSelectionMenu::Settings{
      .itemsRoot = engine::Ref(pages.content()->object()), .coinsCountText = engine::Ref(coins), .clickSound = engine::AudioClip::Load("click")});
  for (size_t i = 0; i < pages.content()->object().childCount(); ++i) {
    if (auto* card = pages.content()->object().child(i).Get<engine::Button>()) OnClick(*card, maps, [](MapSelectionMenu& m) { m.ControlClicked(); });
  }
  pages.OnPageChanged.Add(maps, [ref = engine::Ref(maps)](int page) { ref.IfAlive([page](MapSelectionMenu& m) { m.SelectionChangeEnd(page); }); });
  engine::Popup& offer = AddGetCoinsPopup(root.object());
  offer.OnClosed.Add(maps, [ref = engine::Ref(maps)] { ref.IfAlive([](MapSelectionMenu& m) { m.ShowCoins(); }); });

  // Both panels are handed over as the scene's menus, the maps first and the levels second, in the
  // order the child meets them.
  s.Create("Scene Controller")
      .Add<foundation::SceneController>(foundation::SceneController::Settings{
          .nextScene = LevelSelectionMenu::kPlayScene,
          .previousScene = kCarGarageScene,
          .sceneMenus = {engine::Ref(mapPanel.object()), engine::Ref(levelPanel.object())}});
}

// --- the water map and its settings ------------------------------------------------------------------------

/// The water map's pixels, read from its sheet, as a picture of their own.
engine::PixelImage WaterMapPixels(std::string& textureName) {
  // Gives an empty image when the sprite, its texture or the page's file cannot be had, so the
  // caller must check for that. The name is written to textureName before the page is read, so it
  // can be set even when the image is empty.
  engine::SpriteRef sprite = engine::Assets().FindSprite("carrace/cr_set_water_map");
  if (!sprite || !sprite->texture) return {};
  textureName = sprite->name;
  std::optional<engine::PixelImage> page = engine::Assets().LoadImage(sprite->texture->path().string());
  if (!page) {
    engine::log::Warning("the water map's page {} cannot be read", sprite->texture->path().string());
    return {};
  }
  engine::PixelImage out(sprite->rect.w, sprite->rect.h);
  // Copies only the sprite's rectangle out of the page: pixel (0, 0) of the result is the page's
  // pixel (rect.x, rect.y). The map's coordinates therefore do not depend on where the sheet holds
  // it.
  for (int y = 0; y < sprite->rect.h; ++y)
    for (int x = 0; x < sprite->rect.w; ++x) out.Set(x, y, page->Get(sprite->rect.x + x, sprite->rect.y + y));
  return out;
}

void BuildMapSplashScene(Scene& s) {
  engine::Canvas& canvas = MenuScene(s, "Map");
  // This source has no clip of its own and is the one passed to the settings below; the tune plays
  // from a separate object that is not in that list.
  Object& sounds = s.Create(kOtherAudioSourceObject);
  sounds.Add<engine::AudioSource>();
  Object& music = s.Create(kBackgroundMusicObject);
  music.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = "car_tune", .loop = true, .playOnActivate = true});

  MapController::Parts map;
  map.pixels = WaterMapPixels(map.textureName);
  auto& picture = engine::MakeImage(canvas.object(), "", "Water Map");
  // Without pixels the picture is given no sprite, yet the controller is still added below, with
  // an empty image among its parts.
  if (!map.pixels.empty()) {
    picture.SetSprite(engine::Sprite::FromTexture(engine::Texture::FromImage(map.pixels, {.mipmaps = false}),
                                                  {0, 0, map.pixels.width(), map.pixels.height()}, {0.0f, 0.0f}, 1.0f));
  }
  // One pixel of the picture to one unit of its rectangle, counted from its bottom-left corner.
  picture.rect().Set({.pivot = {0.0f, 0.0f},
                      .anchoredPosition = {-static_cast<float>(map.pixels.width()) * 0.5f, -static_cast<float>(map.pixels.height()) * 0.5f - 30.0f},
                      .sizeDelta = {static_cast<float>(map.pixels.width()), static_cast<float>(map.pixels.height())}});
  auto& splash = PlacedPicture(canvas.object(), "carrace/cr_splash", "Splash Template", Anchor::Centre, {0, 0});
  splash.object().Add<WaterSplash>();
  // The splash is a template: it is hidden so that it does not show by itself, and the controller
  // gets a reference to it.
  splash.object().SetActive(false);
  map.waterSplashPref = engine::Ref(splash.object());
  // The parts are moved into the controller, so the map variable must not be read after this line;
  // the picture's sprite and size, which need the pixels, are set before it.
  picture.object().Add<MapController>(std::move(map));

  auto& gear = QuietButton(canvas.object(), "ui/button_settings", "Settings", Anchor::TopRight, {-110, -110});
  auto& panel = Box(canvas.object(), "Settings Panel", {760.0f, 300.0f}, {0.0f, 330.0f});
  auto& opening = panel.object().Add<PanelOpening>();
  // The opening component starts disabled, so it does not run as soon as the scene does.
  opening.SetEnabled(false);
  auto& plate = engine::MakePanel(panel.object(), "ui/panel_popup", {760.0f, 300.0f}, "Plate");
  auto& sound = QuietButton(plate.object(), "ui/button_sound_on", "Sound", Anchor::Centre, {-220, 0});
  auto& musicButton = QuietButton(plate.object(), "ui/button_music_on", "Music", Anchor::Centre, {0, 0});
  auto& exit = QuietButton(plate.object(), "ui/button_home", "Exit", Anchor::Centre, {220, 0});
  engine::Button& close = engine::MakeCornerButton(plate, "ui/button_close", nullptr, "Close");
  close.SetSound("");
  // Only the plate with its buttons is hidden; the panel around it stays active, and it is the
  // panel that the settings refer to.
  plate.object().SetActive(false);

  // The component sits on the canvas, not on the panel, so it does not depend on the panel being
  // shown. The sprite pairs list the on picture first and the off picture second.
  auto& settings = canvas.object().Add<Settings>(Settings::Parts{
      .settingsPanel = engine::Ref(panel.object()),
      .soundButton = engine::Ref(sound.object()),
      .musicButton = engine::Ref(musicButton.object()),
      .audioSources = {engine::Ref(sounds)},
      .musicSprites = {"ui/button_music_on", "ui/button_music_off"},
      .soundSprites = {"ui/button_sound_on", "ui/button_sound_off"}});
  OnClick(gear, settings, [](Settings& p) { p.SettingsButtonOnClick(); });
  OnClick(sound, settings, [](Settings& p) { p.SoundButtonOnClick(); });
  OnClick(musicButton, settings, [](Settings& p) { p.MusicButtonOnClick(); });
  OnClick(exit, settings, [](Settings& p) { p.ExitButtonOnClick(); });
  OnClick(close, settings, [](Settings& p) { p.CloseButtonOnClick(); });
}

}  // namespace

// The builders above are local to this file; these wrappers give them names that other files can
// call.
void BuildIntro(Scene& s) { BuildIntroScene(s); }
void BuildCarGarage(Scene& s) { BuildCarGarageScene(s); }
void BuildCarMaps(Scene& s) { BuildCarMapsScene(s); }
void BuildMapSplash(Scene& s) { BuildMapSplashScene(s); }

// Called by RegisterScenes together with the run's own scenes. The names must be the constants
// that the scene controllers use for next and previous, or a change of scene would not find its
// target.
void RegisterMenuScenes(engine::Engine& e) {
  e.RegisterScene(kIntroScene, BuildIntro);
  e.RegisterScene(kCarGarageScene, BuildCarGarage);
  e.RegisterScene(kCarMapsScene, BuildCarMaps);
  e.RegisterScene(kMapSplashScene, BuildMapSplash);
}

}  // namespace car_race
