/*
 * Builds the car game's bonus screen and wires it up: the coin wheel with its controls, a pop-up
 * row of day cards, and a purse counter. The helpers make the widgets and return references to
 * them; BuildBonus hands these to the components on one logic object, then joins the button clicks
 * to those components. Wheel and cards share one coin animator, so both pay towards the same
 * counter. At scene start BonusScreen opens the wheel, while DailyBonus decides for itself whether
 * to open its panel.
 */
#include "minigames/car_race/bonus/bonus_scene.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui_builders.h"
#include "foundation/names.h"
#include "foundation/scene/scene_pieces.h"
#include "minigames/car_race/bonus/daily_bonus.h"
#include "minigames/car_race/bonus/pulse.h"
#include "minigames/car_race/bonus/spinner_manager.h"
#include "minigames/car_race/coin_animator.h"
#include "minigames/car_race/old_screens.h"
#include "minigames/car_race/records/records.h"

namespace car_race {
namespace {

using engine::Anchor;
using engine::Object;
using engine::Ref;

// A week of cards, each day of the streak worth more.
constexpr std::array<int, 7> kDayRewards{10, 20, 30, 40, 50, 75, 100};
// The wheel's sectors counter-clockwise from the top, big and small taking turns.
const std::vector<int> kWheelValues{10, 50, 20, 100, 15, 40, 25, 75};
// Must equal the number of values in kWheelValues: the pictures and pegs are laid out by this
// count, but the manager divides the circle by the number of values.
constexpr int kPieces = 8;
constexpr float kCardScale = 0.82f;
// Between the middles of neighbouring cards: the first and last of seven are 6 * 196 = 1176 apart,
// which fits the panel's width of 1480.
constexpr float kCardGap = 196.0f;
constexpr float kWheelScale = 0.8f;
// Wheel and controls are both placed from the canvas's middle at the same height, the wheel to the
// left and the controls to the right.
constexpr glm::vec2 kWheelAt{-300.0f, -40.0f};
// From the wheel's middle, in sheet pixels: the number and the coin of a sector.
constexpr float kValueRadius = 210.0f;
constexpr float kCoinRadius = 300.0f;
constexpr float kNeedleAbove = 392.0f;
constexpr glm::vec2 kControlsAt{380.0f, -40.0f};

// The row of day cards on their panel; today's has a glow behind it and beats.
std::vector<Ref<DayInfo>> AddDayCards(engine::Popup& panel) {
  Object& row = engine::MakeRect(panel.window(), "Days").object();
  std::vector<Ref<DayInfo>> cards;
  for (int i = 0; i < static_cast<int>(kDayRewards.size()); ++i) {
    // 3 is the middle index of seven, so the cards run from -588 through 0 to 588. Another number
    // of rewards needs another middle here, and a pip picture for each new day.
    const glm::vec2 at{(static_cast<float>(i) - 3.0f) * kCardGap, -10.0f};
    // The glow is the cell's sibling, not its child: DailyBonus switches it on its own, and it
    // does not swell with the card's beat.
    engine::Image& glow = PlacedPicture(row, "economy/calendar_cell_today", "Glow " + std::to_string(i), Anchor::Centre, at, kCardScale * 0.78f);
    engine::Image& cell = PlacedPicture(row, "economy/calendar_cell", "Day " + std::to_string(i), Anchor::Centre, at, kCardScale);
    cell.SetRaycastTarget(true);
    const engine::Sprite* look = cell.sprite();
    // Anchors come in the sprite's own units; k brings them to canvas units at the card's scale.
    // The fixed places above stand in when the sprite or one of its anchors is absent.
    const float k = look ? engine::CanvasPixelsPerUnit(*look) * kCardScale : kCardScale;
    glm::vec2 pipsAt{0.0f, 89.0f}, giftAt{0.0f, -92.0f};
    if (look) {
      if (auto a = look->Anchor("pips")) pipsAt = *a * k;
      if (auto a = look->Anchor("gift")) giftAt = *a * k;
    }
    // The day's place in the week as pips, its coins as a coin and a number.
    PlacedPicture(cell.object(), "economy/calendar_pip_" + std::to_string(i + 1), "Pips", Anchor::Centre, pipsAt, kCardScale);
    Object& coins = PlacedPicture(cell.object(), "ui/icon_coin", "Coin", Anchor::Centre, {0.0f, 8.0f}, 1.3f).object();
    engine::Label& amount = engine::MakeLabel(cell.object(), std::to_string(kDayRewards[static_cast<size_t>(i)]), NumberLook(48), "Amount");
    amount.rect().Place(Anchor::Centre, giftAt + glm::vec2(0.0f, 16.0f), glm::vec2{160.0f, 64.0f});
    // DailyBonus disables the button of each card but today's; without this setting those cards
    // would turn grey.
    auto& button = cell.object().Add<engine::Button>(engine::Button::Settings{.greyWhenDisabled = false});
    // The button, the pulse and the DayInfo must share the cell's object, since DailyBonus looks
    // up the first two through the card's own object.
    cell.object().Add<Pulse>();
    // The coin picture is where the flying coins set out from, and the reward is the same number
    // as on the label, so what is shown is what is paid.
    auto& day = cell.object().Add<DayInfo>(
        DayInfo::Settings{.rewardAmount = kDayRewards[static_cast<size_t>(i)], .coinPosition = Ref(coins), .background = Ref(glow)});
    (void)button;
    cards.emplace_back(day);
  }
  return cards;
}

// What the rest of the screen needs from the wheel: the panel to show or hide, the part that
// turns, and the recipe for one sector's content. The references own nothing; the objects belong
// to the scene.
struct Wheel {
  Object& panel;
  Object& turning;
  engine::Template sector;
};

// The wheel of eight coloured pieces under its rim and pegs, the needle at the top pointing at
// the sector that pays; one sector's coin and number, copied round the wheel by its manager.
Wheel AddWheel(Object& canvas) {
  Object& panel = engine::MakeRect(canvas, "Wheel").object();
  Object& holder = engine::MakeRect(panel, "Stand").object();
  holder.Get<engine::RectTransform>()->CentreOn(Anchor::Centre, kWheelAt);
  holder.Get<engine::RectTransform>()->SetSizeDelta({778.0f, 778.0f});
  // Scales all that hangs on the stand, so the places below stay in sheet pixels: the needle at
  // 392 ends up 313.6 above the wheel's middle.
  holder.transform().SetLocalScale(kWheelScale);
  // The wheel hangs on its stand by the hub.
  PivotedPicture(holder, "wheels/fw_stand", "Stand Picture", {0.0f, -496.0f});
  // Only what is put under this object turns: pieces, rim, pegs and later the sectors' contents.
  // Stand, hub and needle hang on the holder and keep still.
  Object& turning = engine::MakeRect(holder, "Spinner Wheel").object();
  for (int i = 0; i < kPieces; ++i) PivotedPicture(turning, "wheels/fw_piece_" + std::to_string(i), "Piece " + std::to_string(i), {0, 0});
  PivotedPicture(turning, "wheels/fw_rim", "Rim", {0, 0});
  for (int i = 0; i < kPieces; ++i) {
    // Pegs go clockwise from the top: peg 0 at 90 degrees is (0, 363), peg 2 at 0 degrees is (363,
    // 0). They mark the borders between sectors, whose contents the manager sets half a sector
    // further on, at 22.5, 67.5 and so on.
    const float a = glm::radians(90.0f - 45.0f * static_cast<float>(i));
    PivotedPicture(turning, "wheels/fw_peg", "Peg " + std::to_string(i), {363.0f * std::cos(a), 363.0f * std::sin(a)}, 1.3f);
  }
  // Coin and number stand straight above the root's middle, so turning the root alone carries both
  // to their sector. The manager finds the label by its type and replaces the 0 with the sector's
  // value, so a second label in here could be taken for it.
  engine::Template sector = [](Object& root) {
    root.Add<engine::RectTransform>().Stretch();
    PivotedPicture(root, "ui/icon_coin", "Coin", {0.0f, kCoinRadius}, 1.1f);
    engine::Label& value = engine::MakeLabel(root, "0", NumberLook(64), "Value");
    value.rect().Place(Anchor::Centre, {0.0f, kValueRadius}, glm::vec2{170.0f, 80.0f});
  };
  PivotedPicture(holder, "wheels/fw_hub", "Hub", {0, 0});
  PivotedPicture(holder, "wheels/fw_needle", "Needle", {0.0f, kNeedleAbove}, 1.2f);
  return {panel, turning, sector};
}

// The widgets that change while the screen runs. The spin button on one side, the video button and
// the cooldown on the other, take turns: SpinButtonsAnimator enables the first or shows the other
// two.
struct Controls {
  engine::Button& spin;
  Object& video;
  Object& cooldown;
  engine::Label& spinsLeft;
  engine::Label& timeLeft;
  engine::Image& bar;
};

// Places everything from kControlsAt: the counter 250 above it, the spin button on it and the
// video button 250 below. It all goes under the wheel's panel, so hiding the wheel hides its
// controls too.
Controls AddControls(Object& panel) {
  Object& side = engine::MakeRect(panel, "Controls").object();
  engine::Image& counter = PlacedPicture(side, "ui/counter_spins", "Spins", Anchor::Centre, kControlsAt + glm::vec2(0.0f, 250.0f), 1.3f);
  // Used when the picture has no number anchor: 26 * 1.3 = 33.8 to the right of the counter's
  // middle.
  glm::vec2 numberAt{26.0f * 1.3f, 0.0f};
  if (const engine::Sprite* look = counter.sprite()) {
    if (auto a = look->Anchor("number")) numberAt = *a * engine::CanvasPixelsPerUnit(*look) * 1.3f;
  }
  engine::Label& spinsLeft = engine::MakeLabel(counter.object(), "1", NumberLook(56), "Count");
  spinsLeft.rect().Place(Anchor::Centre, numberAt, glm::vec2{160.0f, 80.0f});

  engine::Button& spin = engine::MakeButton(side, "ui/button_play", nullptr, "Spin");
  spin.rect().CentreOn(Anchor::Centre, kControlsAt);
  spin.rect().SetSizeDelta(glm::vec2{129.0f, 141.0f} * 1.7f);
  // SpinButtonsAnimator looks for this pulse on the button's own object, and starts it when there
  // is a spin to use.
  spin.object().Add<Pulse>();

  engine::Button& video = engine::MakeButton(side, "ui/button_advert", nullptr, "Video");
  video.SetSound("");  // the wheel clicks for it
  video.rect().CentreOn(Anchor::Centre, kControlsAt + glm::vec2(0.0f, -250.0f));
  video.rect().SetSizeDelta(glm::vec2{129.0f, 141.0f} * 1.3f);
  video.object().Add<Pulse>();

  // While no spin is left: how long until one comes back, as a bar filling up and the time.
  Object& cooldown = engine::MakeRect(side, "Cooldown").object();
  engine::Label& timeLeft = engine::MakeLabel(cooldown, "00h 01m 00s", NumberLook(44), "Time");
  timeLeft.rect().Place(Anchor::Centre, kControlsAt + glm::vec2(0.0f, 135.0f), glm::vec2{420.0f, 60.0f});
  // Time and bar share the cooldown object, so one switch shows or hides them together.
  engine::Image& frame = PlacedPicture(cooldown, "ui/loading_bar_frame", "Bar", Anchor::Centre, kControlsAt + glm::vec2(0.0f, 175.0f), 0.6f);
  engine::Image& bar = engine::MakeImage(frame.object(), "ui/loading_bar_fill", "Fill");
  // Held by the middle of its left edge, 0.6 * 14.5 = 8.7 in from the frame's left side, so a
  // change of width would move only the right end.
  bar.rect().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  bar.rect().SetPivot({0.0f, 0.5f});
  bar.rect().SetAnchoredPosition({0.6f * 14.5f, 0.0f});
  bar.rect().SetSizeDelta(glm::vec2{581.0f, 41.0f} * 0.6f);
  bar.SetType(engine::ImageType::Filled);
  bar.SetFill(engine::FillMethod::Horizontal);
  bar.SetFillAmount(0.0f);
  bar.SetRaycastTarget(false);
  return {spin, video.object(), cooldown, spinsLeft, timeLeft, bar};
}

// Opens the wheel as the screen starts.
class BonusScreen : public engine::Component {
 public:
  explicit BonusScreen(Ref<SpinnerManager> wheel) : wheel(std::move(wheel)) {}

 private:
  // Has to run after the manager's OnCreated, which sets the cooldown to kNoCooldown and would
  // wipe out the one ShowSpinner works out.
  void OnSceneStart() override {
    if (wheel) wheel->ShowSpinner();
  }
  Ref<SpinnerManager> wheel;
};

}  // namespace

// Widgets come first, because the components' settings take references to them; the clicks come
// last, because they need both.
void BuildBonus(engine::Scene& s) {
  AddLegacyServices(s);
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0x8FD8F5));
  engine::Canvas& canvas = engine::MakeCanvas(s, "Bonus");
  AddBackdrop(canvas.object(), "wheels/fw_backdrop");
  AddWayBack(s, canvas.object(), std::string(foundation::Name(foundation::BuildingName::ApartmentScene)));

  Wheel wheel = AddWheel(canvas.object());
  Controls controls = AddControls(wheel.panel);
  auto& bonusPanel = engine::MakePopup(canvas.object(), "Daily Bonus", engine::PopupLook{.size = {1480.0f, 440.0f}});
  std::vector<Ref<DayInfo>> cards = AddDayCards(bonusPanel);
  PurseCounter purse = AddPurseCounter(canvas.object(), Anchor::TopRight, {-230.0f, -100.0f});

  // Kept apart from the panels, so that closing the wheel or the day cards does not deactivate the
  // object that runs them.
  Object& logic = s.Create("Bonus Logic");
  // Made before the manager, whose settings refer to it.
  auto& looks = logic.Add<SpinButtonsAnimator>(SpinButtonsAnimator::Settings{
      .spinButton = Ref(controls.spin.object()), .videoButton = Ref(controls.video), .cooldown = Ref(controls.cooldown)});
  auto& spinner = logic.Add<SpinnerManager>(SpinnerManager::Settings{.spinButton = Ref(controls.spin),
                                                                      .tickClip = engine::AudioClip::Load("wheel_tick"),
                                                                      .spinnerWheel = Ref(wheel.turning),
                                                                      .wheelSectorContent = wheel.sector,
                                                                      .coinAnimator = Ref(purse.animator),
                                                                      .grantedCoinValues = kWheelValues,
                                                                      .buttonsAnimator = Ref(looks),
                                                                      .timeToNextSpinText = Ref(controls.timeLeft),
                                                                      .cooldownBar = Ref(controls.bar),
                                                                      .spinCountText = Ref(controls.spinsLeft),
                                                                      .panel = Ref(wheel.panel)});
  auto& bonus = logic.Add<DailyBonus>(DailyBonus::Settings{.coinAnimator = Ref(purse.animator), .daysInfo = cards, .panel = Ref(bonusPanel)});
  logic.Add<BonusScreen>(Ref(spinner));

  // The click handlers hold a Ref and go through IfAlive, so a click that comes after the
  // component is gone does nothing.
  Ref<SpinnerManager> wheelRef(spinner);
  controls.spin.OnClick.Add(spinner, [wheelRef] { wheelRef.IfAlive([](SpinnerManager& w) { w.Spin(); }); });
  if (auto* video = controls.video.Get<engine::Button>()) {
    video->OnClick.Add(spinner, [wheelRef] { wheelRef.IfAlive([](SpinnerManager& w) { w.ShowRewardedVideo(); }); });
  }
  Ref<DailyBonus> bonusRef(bonus);
  // Each card gets the same handler, which pays today's card and not the one tapped. That fits
  // because InitDaysButtons leaves only today's button open to taps.
  for (const auto& card : cards) {
    if (auto* button = card->object().Get<engine::Button>()) {
      button->OnClick.Add(bonus, [bonusRef] { bonusRef.IfAlive([](DailyBonus& b) { b.CollectBonus(); }); });
    }
  }
  if (engine::Button* cross = bonusPanel.closeButton()) {
    cross->OnClick.Add(bonus, [bonusRef] { bonusRef.IfAlive([](DailyBonus& b) { b.Close(); }); });
  }
}

void RegisterBonusScenes(engine::Engine& e) {
  e.RegisterScene(kBonusScene, BuildBonus);
}

}  // namespace car_race
