/*
 * Builds the playground scene in code: the lawn, the shared on-screen controls, the rope with its
 * turners, the bubble, the swing, and the four games that use them. BuildPlayground reads the
 * tuning, calls the Add functions in turn and wires the pointers they return into the controllers'
 * settings, so a part must exist before the controller that refers to it. The game objects are
 * created asleep and share one set of hearts, counts and countdown. JumperParts separately turns a
 * character's view into a jumper, adding the tag, colliders and component that the rope code looks
 * for.
 */
#include "minigames/playground/scene/playground_scene.h"

#include <string>
#include <vector>

#include "characters/views/blueprint_spawner.h"
#include "economy/drops/drops_controller.h"
#include "economy/rewards/reward_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builders.h"
#include "foundation/animation/dialogue_cloud.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/sound_repositroy.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/ui/helpers/bar_slider.h"
#include "foundation/ui/popups/panel_frame.h"
#include "minigames/framework/achievements/achievements_banner.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/designer_data.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/playground/displays.h"
#include "minigames/playground/jumping_character.h"
#include "minigames/playground/playground.h"
#include "minigames/playground/rope.h"
#include "minigames/playground/rope_jump.h"
#include "minigames/playground/rope_variants.h"
#include "minigames/playground/swing.h"

namespace playground {

using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::CharactersName;
using foundation::Child;
using foundation::Picture;

namespace {

// Read by ReadTuning as the scene is built; the defaults in Tuning cover what it leaves out.
constexpr const char* kData = "data/minigames/playground.json";
// The lawn: the bottom of the screen is 5.4 below the middle, the tiles' top 2.3 above that.
constexpr float kBottom = -5.4f;
// Works out at -3.1. The turners, the jumper's spot, the rope, the swing's frame and its hinge are
// placed from this height, so moving the tiles moves them too.
constexpr float kGround = kBottom + 2.3f;
// The rope's pivot, midway between the turners' hands, stands 2.3 above the tiles.
constexpr float kRopeHeight = 2.3f;
// The turners stand at -5.4 and 5.4, with the rope's middle at 0 between them.
constexpr float kTurnerX = 5.4f;
// Applied to the turners and the jumper. JumperParts divides the soles by it, so changing it
// leaves the soles' size in the world as it was.
constexpr float kPeopleScale = 1.1f;
// The jumper's soles: the rope catches them, the tiles hold them up.
constexpr glm::vec2 kSoles{0.8f, 0.1f};
// The rope's sensor, round the middle of the rope.
constexpr glm::vec2 kRopeSensor{0.8f, 0.3f};
// The bubble hangs on a small holder inside the jumper, so the bubble's own place (16 up at 4
// times) floats it just over the head.
constexpr glm::vec2 kBubbleHolderAt{0.0f, -0.6f};
// The bubble's 16 shrinks to 16 * 0.32 = 5.12 above the holder. The holder sits 0.6 below the
// jumper's origin, so the bubble floats 4.52 up in the jumper's own units.
constexpr float kBubbleHolderScale = 0.32f;
// Counted in the jumper's units; AddBubble divides it by the scales the bubble will hang under.
constexpr float kBubbleRadius = 1.0f;
// Grizzet's cloud: the leg it asks for sits in the middle of the cloud's round top, not on its tail.
constexpr glm::vec2 kCloudIconAt{0.30f, 1.02f};
constexpr glm::vec2 kCloudIconSize{1.2f, 0.92f};
// The swing: the seat hangs from the frame's hinge, and its weight sits at the seat.
constexpr float kHingeHeight = 6.48f;
constexpr float kSeatDrop = 4.7f;
constexpr glm::vec2 kSeatBox{2.6f, 0.9f};
constexpr float kSeatMass = 1.0f;
// Panels of buttons, in pixels of the 1080-high screen.
constexpr float kButtonsUp = 140.0f;
constexpr float kButtonsIn = 200.0f;
constexpr float kArrowScale = 2.2f;

// The numbers a designer may change, with the values used when the data file does not give them.
// lives sets the row of hearts and the rope games' health, while healthCount goes to the swing
// game.
struct Tuning {
  float jumpForce = 2.9f;
  int lives = 3;
  float startGameSpeed = 1.0f, maxGameSpeed = 1.8f, increasingSpeedMultiplier = 0.02f;
  float generateRewardsDelay = 2.25f;
  // One entry stands for one possible bubble and the controller draws among the entries, so a list
  // of 1, 1, 2 holds two places worth one coin. An empty list means no bubbles, and the controller
  // logs a warning about it.
  std::vector<int> bubbleCoins{1, 2};
  float levelTime = 60.0f;
  int healthCount = 3;
  float maxSwingAngle = 25.0f, changeDirectionInterval = 3.0f, motorSpeed = 22.0f, motorTorque = 30.0f, buttonForce = 3.5f;
};

// Starts from the defaults and overwrites them one by one from the data file. When the file gives
// nothing to read, the defaults are returned as they stand, so callers need no failure path.
Tuning ReadTuning() {
  Tuning t;
  auto j = minigames::designer_data::Read(kData);
  if (!j) return t;
  try {
    // A missing section makes at throw and ends the reading, while a missing key inside a section
    // just keeps its default through value. A key holding the wrong type throws as well.
    const auto& rope = j->at("rope");
    t.jumpForce = rope.value("jumpForce", t.jumpForce);
    t.lives = rope.value("lives", t.lives);
    t.startGameSpeed = rope.value("startGameSpeed", t.startGameSpeed);
    t.maxGameSpeed = rope.value("maxGameSpeed", t.maxGameSpeed);
    t.increasingSpeedMultiplier = rope.value("increasingSpeedMultiplier", t.increasingSpeedMultiplier);
    const auto& bubbles = j->at("bubbles");
    t.generateRewardsDelay = bubbles.value("generateRewardsDelay", t.generateRewardsDelay);
    t.bubbleCoins = bubbles.value("coins", t.bubbleCoins);
    const auto& swing = j->at("swing");
    t.levelTime = swing.value("levelTime", t.levelTime);
    t.healthCount = swing.value("healthCount", t.healthCount);
    t.maxSwingAngle = swing.value("maxSwingAngle", t.maxSwingAngle);
    t.changeDirectionInterval = swing.value("changeDirectionInterval", t.changeDirectionInterval);
    t.motorSpeed = swing.value("motorSpeed", t.motorSpeed);
    t.motorTorque = swing.value("motorTorque", t.motorTorque);
    // The key in the file is longer than the field's name; a rename on one side must leave the key
    // as the data has it.
    t.buttonForce = swing.value("buttonForceMultiplier", t.buttonForce);
  } catch (const std::exception& e) {
    // What was read before the failure is kept. If the bubbles section is missing, the rope's
    // numbers come from the file, while bubbles and swing stay at their defaults even when the
    // file has a swing section.
    engine::log::Error("designer data {} does not read: {}", kData, e.what());
  }
  return t;
}

// Pairs the names the game code plays sounds by, such as CoinBubblePopUp, with the clips behind
// them. Both legs' names share rope_hop, so giving one leg its own sound needs a change only here.
// A name changed here must change in the PlaySound calls too.
std::vector<foundation::NamedSound> PlaygroundSounds() {
  return {{"background", {"playground"}},        {"ChildrenInBackground", {"playground_children"}},
          {"JumpRope", {"rope_hop"}},            {"Happy", {"right_chime"}},
          {"FennabyFlyingEars", {"whoosh"}},     {"FirstLegJumpRope", {"rope_hop"}},
          {"SecondLegJumpRope", {"rope_hop"}},   {"CoinBubblePopUp", {"pop"}},
          {"SwingStartEngine", {"engine_start"}}, {"Swinging", {"creak"}},
          {"Hurt", {"oops"}},                    {"FlyingOfSwing", {"whoosh"}},
          {"FallingToGround", {"CharacterLandOnMattress"}}};
}

engine::Object& Backdrop(Scene& s) {
  Object& lawn = s.Create("Lawn");
  lawn.transform().SetPosition({0.0f, kBottom, 0.0f});
  Picture(lawn, "playground/pg_back", "Background", 0);
  Object& ground = s.Create("Ground");
  // The tag comes from JumpingCharacter, so the two stay in step if its text changes.
  ground.SetTag(JumpingCharacter::kGroundTag);
  ground.transform().SetPosition({0.0f, kGround, 0.0f});
  Picture(ground, "playground/pg_ground", "Background", 5);
  // The box is 1 high and shifted down by half of that, which puts its top edge exactly at the
  // object's own height, -3.1, where the jumper's soles rest.
  ground.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {25.2f, 1.0f}, .offset = {0.0f, -0.5f}});
  return ground;
}

// A neighbour turning one end of the rope, facing the middle.
void Turner(Object& parent, const char* who, float x, bool facingLeft) {
  Object& o = Child(parent, std::string("Turner ") + who, {x, kGround}, kPeopleScale);
  Picture(Child(o, "Shadow", {0.0f, 0.0f}), "cast/shadow_soft", "Characters", -100);
  // Order 20 draws the turners in front of the rope's picture, which has order 10 in the same
  // layer; the shadow at -100 lies behind both.
  o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = who, .facingLeft = facingLeft, .sortingLayer = "Characters", .order = 20});
  o.Add<engine::Animator>(engine::Animator::Settings{.controller = "rope_turner"});
}

// A panel of the bottom row: a canvas group that shows, hides and blocks as one.
engine::CanvasGroup& Panel(Object& canvas, const char* name) {
  engine::RectTransform& rect = engine::MakeRect(canvas, name);
  // The group covers the whole canvas so that its buttons can be anchored to the screen's corners.
  // Several such groups lie on top of each other, so a hidden one must not block raycasts, or it
  // would take the presses meant for the one in use.
  rect.Stretch();
  return rect.object().Add<engine::CanvasGroup>(engine::CanvasGroup::Settings{.alpha = 0.0f, .interactable = false, .blocksRaycasts = false});
}

engine::Button& BottomButton(engine::CanvasGroup& panel, const char* sprite, const char* name, engine::Anchor at, float inward,
                             float scale = 1.0f) {
  engine::Button& b = engine::MakeButton(panel.object(), sprite, nullptr, name);
  // Inward is a distance from the side edge, and its sign follows the corner: 200 becomes 200 at
  // the bottom left and -200 at the bottom right. At any other anchor it is ignored and the button
  // is centred, as the start button is.
  glm::vec2 offset{at == engine::Anchor::BottomLeft ? inward : at == engine::Anchor::BottomRight ? -inward : 0.0f, kButtonsUp};
  b.rect().CentreOn(at, offset);
  b.transform().SetLocalScale(scale);
  return b;
}

// A count with its picture beside it, on a cream plate.
engine::Label& Count(Object& canvas, const char* name, const char* icon, engine::Anchor at, glm::vec2 offset) {
  engine::Image& plate = engine::MakePanel(canvas, "ui/stage_bar_frame", {250.0f, 96.0f}, name);
  plate.rect().Place(at, offset);
  // The plate and its picture are for show, so presses pass through them to whatever lies beneath.
  plate.SetRaycastTarget(false);
  engine::Image& pic = engine::MakeImage(plate.object(), icon, "Icon");
  pic.rect().CentreOn(engine::Anchor::Left, {56.0f, 0.0f});
  pic.rect().SetSizeDelta({76.0f, 76.0f});
  pic.SetPreserveAspect(true);
  pic.SetRaycastTarget(false);
  engine::Label& label = engine::MakeLabel(plate.object(), "0", {.size = 52.0f, .color = foundation::kInk}, "Count");
  // The picture is 76 wide and centred 56 from the plate's left edge, so it ends at 94; the text
  // begins at 100 and does not run under it.
  label.rect().Stretch({100.0f, 0.0f, 20.0f, 0.0f});
  return label;
}

// The swing's counts share the top row: the rope games' target banner does not show on the swing,
// and the frame's beam fills the row below. Set as the swing game wakes.
class SwingHudLayout : public engine::Component {
 public:
  // Refs to the shared pieces that AddHud has already placed for the rope games; this component
  // moves them and does not create any.
  struct Settings {
    Ref<engine::RectTransform> hearts{};
    Ref<engine::RectTransform> timeBar{};
    Ref<engine::RectTransform> clock{};
    int lives = 3;
  };
  explicit SwingHudLayout(Settings s) : settings(std::move(s)) {}

 private:
  // Runs on activation and not while the scene is built, so a rope game still finds the hearts
  // where AddHud put them. Nothing here puts the old places back.
  void OnActivated() override {
    settings.hearts.IfAlive([this](engine::RectTransform& r) {
      // Three lives give a row 330 wide, drawn at 0.8 as 264. The width has to follow the number
      // of lives, as it does in AddHud.
      r.Place(engine::Anchor::Top, {-145.0f, -30.0f}, glm::vec2{110.0f * static_cast<float>(settings.lives), 100.0f});
      r.transform().SetLocalScale(0.8f);
    });
    // Small enough that the row fits between the counts of a 4:3 screen.
    settings.timeBar.IfAlive([](engine::RectTransform& r) {
      // The bar is made 420 wide, so at 0.6 it takes 252 and runs from about 1 to 253 right of the
      // middle, beside the hearts.
      r.CentreOn(engine::Anchor::Top, {127.0f, -80.0f});
      r.transform().SetLocalScale(0.6f);
    });
    // The clock is a child of the bar and shrinks with it: 75 past the bar's end comes to 45 on
    // the canvas.
    settings.clock.IfAlive([](engine::RectTransform& r) { r.CentreOn(engine::Anchor::Right, {75.0f, 0.0f}); });
  }

  Settings settings;
};

// Carries what AddHud made to the code that wires the controllers. These are plain pointers to
// objects the scene holds, used only while the scene is being built; AddHud fills each of them
// before it returns, and the wiring dereferences them without a check.
struct Hud {
  StartTimer* timer = nullptr;
  PointsController* points = nullptr;
  RopeJumpUI* ropeUI = nullptr;
  engine::Image* red = nullptr;
  ControlUI* controls = nullptr;
  engine::Button* jump = nullptr;
  engine::Button* left = nullptr;
  engine::Button* right = nullptr;
  engine::Button* arrowLeft = nullptr;
  engine::Button* arrowRight = nullptr;
  SwingGameUI* balance = nullptr;
  minigames::AchievementsController* banner = nullptr;
  SwingHudLayout::Settings swingLayout{};
};

// Spreads the controls over three canvases by sorting order: the red flash at 5, the countdown at
// 8, and the counts and buttons at 9. The flash therefore colours the lawn without covering the
// buttons, and the countdown passes behind them.
Hud AddHud(Scene& s, int lives) {
  Hud hud;
  // Under the kit's canvas, so its popups cover the game's own buttons and counts.
  auto& playCanvas = engine::MakeCanvas(s, "Play Canvas", engine::Canvas::Settings{.sortingOrder = 9});
  Object& ui = playCanvas.object();

  auto& flashCanvas = engine::MakeCanvas(s, "Flash Canvas", engine::Canvas::Settings{.sortingOrder = 5});
  engine::Image& red = engine::MakeImage(flashCanvas.object(), "playground/pg_red_flash", "Red Flash");
  red.rect().Stretch();
  // Starts fully transparent. The image covers the whole screen, so it must also ignore raycasts,
  // or it could take presses even while it cannot be seen.
  red.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  red.SetRaycastTarget(false);
  hud.red = &red;

  auto& hearts = minigames::MakeHeartsSystem(ui, lives);
  // The row gets 110 for each life, so three lives make it 330 wide.
  hearts.object().Get<engine::RectTransform>()->Place(engine::Anchor::Top, {0.0f, -150.0f}, glm::vec2{110.0f * static_cast<float>(lives), 100.0f});
  hearts.Hide();

  engine::Label& points = Count(ui, "Points", "ui/icon_star", engine::Anchor::TopLeft, {190.0f, -40.0f});
  // The second plate sits 110 below the first; with plates 96 high that leaves a gap of 14 between
  // them.
  engine::Label& best = Count(ui, "Best Points", "ui/icon_trophy", engine::Anchor::TopLeft, {190.0f, -150.0f});
  best.SetText(PointsController::BestText(0));
  hud.points = &ui.CreateChild("Points Controller").Add<PointsController>(PointsController::Settings{.pointsText = points, .bestPointsText = best});

  // The swing's minute: a bar that fills and a clock beside it, under the hearts.
  engine::Slider& timeBar = foundation::MakeBarSlider(ui, 420.0f, "Time Bar");
  timeBar.rect().CentreOn(engine::Anchor::TopRight, {-290.0f, -160.0f});
  // The bar only displays the time, so a player must not be able to drag it.
  timeBar.SetInteractable(false);
  timeBar.object().SetActive(false);
  // Made as a child of the bar, so the clock sleeps, wakes and scales together with it.
  engine::Label& clock = engine::MakeLabel(timeBar.object(), "01:00", {.size = 48.0f, .color = foundation::kInk}, "Clock");
  clock.rect().CentreOn(engine::Anchor::Bottom, {0.0f, -40.0f});
  // The rope games' layout is already set at this point; these references are kept for
  // SwingHudLayout, which is added to the swing game later.
  hud.swingLayout = {.hearts = *hearts.object().Get<engine::RectTransform>(), .timeBar = timeBar.rect(), .clock = clock.rect(), .lives = lives};
  hud.ropeUI = &ui.CreateChild("Rope UI").Add<RopeJumpUI>(RopeJumpUI::Settings{.timerBar = timeBar, .timerText = clock, .heartsSystem = hearts});

  // The banner waits asleep: it looks for the rope's score only once a rope game has begun.
  hud.banner = &minigames::MakeAchievementsBanner(ui, true);
  hud.banner->object().SetActive(false);

  // The balance bar: where the seat leans, from one limit to the other.
  engine::RectTransform& balanceRoot = engine::MakeRect(ui, "Balance");
  // Stands 100 above the bottom edge, a little lower than the centres of the buttons, which are
  // 140 up.
  balanceRoot.Place(engine::Anchor::Bottom, {0.0f, kButtonsUp - 40.0f}, glm::vec2{640.0f, 80.0f});
  auto& balanceGroup = balanceRoot.object().Add<engine::CanvasGroup>(engine::CanvasGroup::Settings{.alpha = 0.0f, .interactable = false, .blocksRaycasts = false});
  engine::Slider& balanceBar = foundation::MakeBarSlider(balanceRoot.object(), 600.0f, "Balance Bar");
  balanceBar.SetInteractable(false);
  // The middle of the bar stands for a seat that does not lean. Setting it without notifying keeps
  // listeners from taking this first value for a change.
  balanceBar.SetValueWithoutNotify(0.5f);
  hud.balance = &balanceRoot.object().Add<SwingGameUI>(SwingGameUI::Settings{.canvasGroup = balanceGroup, .balanceBar = balanceBar});

  // One panel for each set of controls. They are created invisible and dead to presses, and
  // ControlUI is given the four of them to switch between.
  auto& start = Panel(ui, "Start Panel");
  auto& simple = Panel(ui, "Jump Panel");
  auto& medium = Panel(ui, "Legs Panel");
  auto& swing = Panel(ui, "Swing Panel");
  engine::Button& startButton = BottomButton(start, "playground/pg_button_start", "Start", engine::Anchor::Bottom, 0.0f);
  hud.jump = &BottomButton(simple, "playground/pg_button_jump", "Jump", engine::Anchor::BottomRight, kButtonsIn);
  hud.left = &BottomButton(medium, "playground/pg_button_jump_left", "Left Leg", engine::Anchor::BottomLeft, kButtonsIn);
  hud.right = &BottomButton(medium, "playground/pg_button_jump_right", "Right Leg", engine::Anchor::BottomRight, kButtonsIn);
  hud.arrowLeft = &BottomButton(swing, "ui/button_arrow_left", "Push Left", engine::Anchor::BottomLeft, kButtonsIn, kArrowScale);
  hud.arrowRight = &BottomButton(swing, "ui/button_arrow_right", "Push Right", engine::Anchor::BottomRight, kButtonsIn, kArrowScale);
  // The jump panel is set as the used one to begin with; the one-leg and swing games have panels
  // of their own.
  hud.controls = &ui.Add<ControlUI>(ControlUI::Settings{
      .startJumpUICanvas = start, .simpleJumpUICanvas = simple, .mediumJumpUICanvas = medium, .swingUICanvas = swing, .usedCanvas = simple});
  // A copy of the pointer is captured because hud is a local variable, and a reference to it would
  // dangle once this function returns.
  ControlUI* controls = hud.controls;
  startButton.OnClick.Add([controls] { controls->Button_OnClickStart(); });

  // The countdown over the middle of the lawn, before the helper and the popups.
  auto& countCanvas = engine::MakeCanvas(s, "Countdown Canvas", engine::Canvas::Settings{.sortingOrder = 8});
  engine::RectTransform& countRoot = engine::MakeRect(countCanvas.object(), "Countdown");
  countRoot.Stretch();
  // Kept invisible and open to presses beneath it, since the stretched root covers the whole
  // screen.
  countRoot.object().Add<engine::CanvasGroup>(engine::CanvasGroup::Settings{.alpha = 0.0f, .interactable = false, .blocksRaycasts = false});
  engine::Label& digit = engine::MakeLabel(countRoot.object(), "3", {.size = 150.0f, .color = foundation::kCream, .outline = 10.0f}, "Digit");
  digit.rect().CentreOn(engine::Anchor::Centre, {0.0f, 120.0f});
  digit.rect().SetSizeDelta({300.0f, 220.0f});
  hud.timer = &countRoot.object().Add<StartTimer>(StartTimer::Settings{.timerText = digit});
  // The countdown keeps its resting size: it reads it before the game can grow it.
  hud.timer->SetStartOrder(-1);
  return hud;
}

// Gathers the settings that the three rope games have in common. Each controller gets its own
// copy, but the references in it lead to the same rope, hearts, counts and countdown, so these
// games are not meant to be awake together.
RopeJumpControllerBase::Settings RopeSettings(const Hud& hud, const minigames::Kit& kit, const Tuning& t, Object& spawn, RopeTrigger& trigger,
                                              engine::Animator& rope) {
  return RopeJumpControllerBase::Settings{.characterSpawnPoint = spawn,
                                          .achievementsController = *hud.banner,
                                          .startTimer = *hud.timer,
                                          .resultView = *kit.result,
                                          .coinFrame = *kit.coinFrame,
                                          .ropeTrigger = trigger,
                                          .ropeJumpUI = *hud.ropeUI,
                                          .controlUI = *hud.controls,
                                          .pointsController = *hud.points,
                                          .redPanel = *hud.red,
                                          .pointerHelper = *kit.helper,
                                          .ropeAnimator = rope,
                                          .jumpForce = t.jumpForce,
                                          .health = t.lives,
                                          .startGameSpeed = t.startGameSpeed,
                                          .maxGameSpeed = t.maxGameSpeed,
                                          .increasingSpeedMultiplier = t.increasingSpeedMultiplier};
}

// The pieces of the rope's surroundings that the controllers need; AddRopeYard fills every field.
struct RopeYard {
  Object* root = nullptr;
  Object* spawn = nullptr;
  RopeTrigger* trigger = nullptr;
  engine::Animator* animator = nullptr;
};

// Builds the turners, the jumper's spot and the rope under one root, so that a controller can
// switch the whole yard on and off through the root it gets from SetRopeYard.
RopeYard AddRopeYard(Scene& s) {
  RopeYard yard;
  Object& root = s.Create("Rope Yard");
  Turner(root, "zindle", -kTurnerX, false);
  Turner(root, "tumbet", kTurnerX, true);
  yard.spawn = &Child(root, "Jumper Spot", {0.0f, kGround});
  // The rope's pivot comes to -3.1 + 2.3 = -0.8. The picture and the sensor both hang on this
  // object and share that pivot.
  Object& rope = Child(root, "Rope", {0.0f, kGround + kRopeHeight});
  auto& picture = Picture(rope, RopePicture::FrameSprite(RopePicture::kRestFrame), "Characters", 10);
  yard.animator = &rope.Add<engine::Animator>(engine::Animator::Settings{.controller = "rope"});
  Object& sensor = Child(rope, "Rope Trigger", {0.0f, 0.0f});
  // A trigger reports an overlap without pushing, so the rope can pass the jumper's soles without
  // knocking the jumper about.
  sensor.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kRopeSensor, .isTrigger = true});
  yard.trigger = &sensor.Add<RopeTrigger>();
  rope.Add<RopePicture>(RopePicture::Settings{.animator = *yard.animator, .picture = picture, .trigger = *yard.trigger});
  // Put to sleep last, once the parts are in place, because the swing game has no use for the
  // rope.
  root.SetActive(false);
  yard.root = &root;
  return yard;
}

// Makes the single bubble that RewardObject::Init later hangs on the jumper. Until then it lies
// asleep at the top of the scene, where it can be neither seen nor tapped.
RewardObject& AddBubble(Scene& s) {
  Object& bubble = s.Create("Coin Bubble");
  auto& icon = Picture(bubble, "playground/pg_bubble_coin", "Effects", 30);
  // The circle is scaled by 4 and by 0.32 once the bubble hangs in its holder, so the radius is
  // divided by both: 1 / 4 / 0.32 is about 0.78, which comes back to 1 in the jumper's units.
  bubble.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = kBubbleRadius / RewardObject::kLocalScale / kBubbleHolderScale, .isTrigger = true});
  auto& reward = bubble.Add<RewardObject>(RewardObject::Settings{.icon = icon, .defaultSize = {2.04f, 2.04f}});
  bubble.SetActive(false);
  return reward;
}

struct SwingYard {
  Object* root = nullptr;
  SwingObject* swing = nullptr;
};

// Builds the frame, the hinge and the seat as separate objects, so that the frame stands still
// while the seat turns about the hinge.
SwingYard AddSwing(Scene& s, const Tuning& t) {
  SwingYard yard;
  Object& root = s.Create("Swing");
  Object& frame = Child(root, "Frame", {0.0f, kGround});
  // Both looks of the frame are made at the same spot, and SwingObject gets the list in this
  // order: wood at 0, metal at 1.
  std::vector<Ref<Object>> looks;
  for (const char* look : {"wood", "metal"}) {
    Object& o = Child(frame, std::string("Frame ") + look, {0.0f, 0.0f});
    Picture(o, std::string("playground/pg_swing_frame_") + look, "Props", 10);
    looks.emplace_back(o);
  }
  Object& hinge = Child(root, "Hinge", {0.0f, kGround + kHingeHeight});
  // A static body holds its place under any force, which gives the joint a fixed point to turn
  // about.
  auto& hingeBody = hinge.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.type = engine::BodyType::Static});
  Picture(Child(hinge, "Motor", {0.0f, 0.0f}), "playground/pg_swing_motor", "Props", 40);

  // The seat's origin is at the hinge and not at the plank, so turning this one object carries the
  // plank, the collider and the rider along an arc.
  Object& seat = Child(hinge, "Seat", {0.0f, 0.0f});
  Picture(seat, "playground/pg_swing_seat_plank", "Props", 20);
  auto& body = seat.Add<engine::Rigidbody2D>(
      engine::Rigidbody2D::Settings{.mass = kSeatMass, .angularDrag = 0.5f, .freezeRotation = true});
  // The box is moved down by the drop to lie at the plank, and as a trigger it pushes nothing it
  // touches.
  seat.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kSeatBox, .offset = {0.0f, -kSeatDrop}, .isTrigger = true});
  // The joint ties the seat to the static body above; the motor's speed and torque come from the
  // tuning.
  auto& joint = seat.Add<engine::HingeJoint2D>(engine::HingeJoint2D::Settings{
      .connectedBody = hingeBody, .useMotor = true, .motor = {.motorSpeed = t.motorSpeed, .maxMotorTorque = t.motorTorque}, .useLimits = true});
  // Marks the plank's place inside the turning seat, so the rider placed on it follows the swing
  // without code of its own.
  Object& seatSpot = Child(seat, "Seat Spot", {0.0f, -kSeatDrop});
  Object& rider = Child(seatSpot, "Scowlox", {0.0f, 0.0f});
  // Within the Props layer the order runs frame 10, plank 20, rider 30, motor 40, so the motor is
  // drawn in front of the rest.
  rider.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "scowlox", .sortingLayer = "Props", .order = 30});
  auto& riderAnimator = rider.Add<engine::Animator>(engine::Animator::Settings{.controller = "swing_rider"});
  yard.swing = &root.Add<SwingObject>(SwingObject::Settings{.swingObjectTransform = seat,
                                                             .hingeJoint2D = joint,
                                                             .rigidbody2D = body,
                                                             .swingModels = looks,
                                                             .characterAnimator = riderAnimator,
                                                             .character = rider,
                                                             .swingObjPositioner = seatSpot});
  yard.root = &root;
  return yard;
}

}  // namespace

void JumperParts(Object& view, foundation::BuildingName, CharactersName name) {
  // RopeTrigger defines this tag for the player; taking it from there keeps the jumper and the
  // rope in agreement.
  view.SetTag(RopeTrigger::kPlayerTag);
  view.transform().SetLocalScale(kPeopleScale);
  // Nothing presses a friend on the rope: only its soles meet the rope and the tiles.
  if (auto* box = view.Get<engine::BoxCollider2D>()) box->SetEnabled(false);
  // With its rotation frozen, the jumper stays upright however it lands.
  view.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.mass = 1.0f, .freezeRotation = true});
  // Sizes are divided by the view's scale so that they come out right in the world: 0.8 / 1.1 is
  // about 0.73, which the scale brings back to 0.8. Half the height as offset puts the bottom edge
  // at the view's origin. This collider must be added after the view's own box is looked up and
  // switched off, or that lookup could find the soles.
  view.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kSoles / kPeopleScale, .offset = {0.0f, kSoles.y * 0.5f / kPeopleScale}});
  // The bubble game finds this child by name, so the text must match bubbleHolder in its Rewards.
  // Each jumper gets one, whichever game it plays.
  Object& holder = Child(view, "Bubble Holder", kBubbleHolderAt, kBubbleHolderScale);
  (void)holder;
  JumpingCharacter::Settings moves{};
  // The component chosen here decides what the controllers can do with the jumper. The one-leg
  // game casts to JumpingGrizzet, and with another type it would have no cloud to show its request
  // in.
  if (name == CharactersName::Grizzet) {
    Object& cloud = Child(view, "Leg Cloud", {1.3f, 3.4f});
    Picture(cloud, "ui/bubble_need", "Effects", 40);
    Object& icon = Child(cloud, "Icon", kCloudIconAt);
    // The left leg is only the starting picture; the request passes the name of the leg to show.
    // Order 41 keeps it in front of the cloud at 40.
    auto& iconPicture = Picture(icon, "playground/pg_leg_left", "Effects", 41);
    auto& dialogue = cloud.Add<foundation::DialogueCloud>(foundation::DialogueCloud::Settings{.icon = iconPicture, .defaultSize = kCloudIconSize});
    // Asleep at first, so no request shows before the game has made one.
    cloud.SetActive(false);
    view.Add<JumpingGrizzet>(moves, dialogue);
  } else if (name == CharactersName::Fennaby) {
    view.Add<JumpingFennaby>(moves);
  } else {
    // Covers Tibbet and any other character without moves of its own.
    view.Add<JumpingCharacter>(moves);
  }
}

// The order matters: the kit and the controls come first, then the rope, bubble and swing, then
// the controllers that refer to them, and last the Playground component, which needs the
// controllers. The tuning is read once, so the games work from the same numbers.
void BuildPlayground(Scene& s) {
  const Tuning t = ReadTuning();
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0x8FD8F5));
  Backdrop(s);
  auto& sounds = s.Create("Sound Table").Add<foundation::SoundRepositroy>(foundation::SoundRepositroy::Settings{.sounds = PlaygroundSounds()});
  (void)sounds;

  minigames::Kit kit = minigames::AddKit(s, "Playground");
  // The kit's progress bar is not used by these games, so it is put to sleep.
  kit.bar->object().SetActive(false);
  Hud hud = AddHud(s, t.lives);
  RopeYard yard = AddRopeYard(s);
  RewardObject& bubble = AddBubble(s);
  // A second hand, apart from the kit's own: the bubble game can point at a bubble and hide that
  // hint without disturbing the one the base controller uses.
  auto& bubbleHint = minigames::MakeHelper(kit.canvas->object(), {.type = minigames::Helper::HelperType::Scale}, "Bubble Pointer");
  // The hand lies over the very thing to be tapped, so its images must let the press through. The
  // same is done to the kit's hand below.
  for (auto* image : bubbleHint.object().GetAllInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
  for (auto* image : kit.helper->object().GetAllInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
  // The hands point at the game's own buttons and bubble, so they lie under the popups: a popup
  // that opens while one still points covers it with the rest of the game.
  for (Object* hint : {&bubbleHint.object(), &kit.helper->object()}) hint->SetSiblingIndex(1);

  // Makes a fresh settings object on each call, one for each controller. It captures local
  // variables by reference and must not be kept beyond this function.
  auto base = [&] { return RopeSettings(hud, kit, t, *yard.spawn, *yard.trigger, *yard.animator); };
  // The object is put to sleep before a controller is added to it, so the controller does not
  // begin its game while the scene is still being built.
  auto asleep = [&s](const char* name) -> Object& {
    Object& o = s.Create(name);
    o.SetActive(false);
    return o;
  };
  auto& plain = asleep("Rope Tibbet").Add<RopeJumpController>(base(), *hud.jump);
  // Gets the two leg buttons in place of the single jump button that the other two rope games
  // share.
  auto& oneLeg = asleep("Rope Grizzet")
                     .Add<RopeJumpOneLegController>(base(), RopeJumpOneLegController::Legs{.leftJumpButton = *hud.left, .rightJumpButton = *hud.right});
  std::vector<RopeJumpWithRewardsController::Reward> bubbles;
  for (int coins : t.bubbleCoins) bubbles.push_back({.PointsCount = coins});
  auto& withBubbles = asleep("Rope Fennaby")
                          .Add<RopeJumpWithRewardsController>(base(), *hud.jump,
                                                              RopeJumpWithRewardsController::Rewards{.generateRewardsDelay = t.generateRewardsDelay,
                                                                                                     .rewards = std::move(bubbles),
                                                                                                     .rewardObject = bubble,
                                                                                                     .pointerHelperGO = bubbleHint});
  for (RopeJumpControllerBase* c : {static_cast<RopeJumpControllerBase*>(&plain), static_cast<RopeJumpControllerBase*>(&oneLeg),
                                    static_cast<RopeJumpControllerBase*>(&withBubbles)}) {
    // The three controllers receive the same yard, so a change made to it by one is there for the
    // next.
    c->SetRopeYard(*yard.root);
  }

  SwingYard swing = AddSwing(s, t);
  Object& swingGame = asleep("Swing Game");
  // Sits on the swing game's object, so waking that game is what rearranges the top row.
  swingGame.Add<SwingHudLayout>(hud.swingLayout);
  // Under the sleeping game the swing sleeps too, and it wakes with it. Both objects are at the
  // origin, so the move does not shift it.
  swing.root->SetParent(&swingGame, false);
  // Shares the banner, hearts, counts, countdown and red panel with the rope games, and adds the
  // arrows, the balance bar and its own tuning.
  auto& swingController = swingGame.Add<SwingController>(SwingController::Settings{.achievementsController = *hud.banner,
                                                                                   .resultView = *kit.result,
                                                                                   .coinFrame = *kit.coinFrame,
                                                                                   .ropeJumpUI = *hud.ropeUI,
                                                                                   .startTimer = *hud.timer,
                                                                                   .swingObject = *swing.swing,
                                                                                   .swingGameUI = *hud.balance,
                                                                                   .controlUI = *hud.controls,
                                                                                   .pointsController = *hud.points,
                                                                                   .redPanel = *hud.red,
                                                                                   .pointerHelper = *kit.helper,
                                                                                   .levelTime = t.levelTime,
                                                                                   .healthCount = t.healthCount,
                                                                                   .maxSwingAngle = t.maxSwingAngle,
                                                                                   .changeDirectionInterval = t.changeDirectionInterval,
                                                                                   .buttonForceMultiplier = t.buttonForce,
                                                                                   .leftArrow = *hud.arrowLeft,
                                                                                   .rightArrow = *hud.arrowRight});

  // Ties each friend to a game. Tibbet, Grizzet and Fennaby have rope controllers in the map,
  // while Scowlox is not in it and rides the swing, so a new friend needs an entry in the list of
  // animals and a game to go with it.
  s.Create("Playground").Add<Playground>(
      minigames::MiniGame::Settings{.gameName = foundation::BuildingName::Playground,
                                    .posibleAnimals = {CharactersName::Tibbet, CharactersName::Grizzet, CharactersName::Scowlox, CharactersName::Fennaby}},
      Playground::Parts{.exitPopup = *kit.gameView->exitPopup(),
                        .resultView = *kit.result,
                        .controlUI = *hud.controls,
                        .ropeJumpControllers = {{CharactersName::Tibbet, plain}, {CharactersName::Grizzet, oneLeg}, {CharactersName::Fennaby, withBubbles}},
                        .swingController = swingController,
                        .achievementsBanner = *hud.banner});
}

// Hands over the builder under the scene's name; calling this builds nothing by itself.
void RegisterScenes(engine::Engine& e) { e.RegisterScene(kPlaygroundScene, BuildPlayground); }

}  // namespace playground
