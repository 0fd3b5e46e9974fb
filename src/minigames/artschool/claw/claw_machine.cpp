// The claw machine's pieces, laid out as the art school's drawing composes them.
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_builders.h"
#include "foundation/scene/scene_pieces.h"
#include "minigames/artschool/claw/automated_catcher.h"
#include "minigames/artschool/claw/catcher_gameplay.h"
#include "minigames/artschool/claw/claw_cable.h"
#include "minigames/artschool/claw/real_time_progress_bar.h"
#include "minigames/coloring/records/coloring_pages_handler.h"
#include "minigames/framework/animation/animation_controller.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/hearts_system.h"

namespace artschool {

namespace {

// A hundred pixels of the drawing make one unit. At(560, 291), the middle of the table top, gives
// (5.6, -2.49).
constexpr float kPixels = 0.01f;
constexpr float kFloorBottom = -5.4f;
/// A point of the drawing: x from the middle, y up from the floor's bottom edge, in pixels.
glm::vec2 At(float x, float y) { return {x * kPixels, kFloorBottom + y * kPixels}; }

const char* kLayer = "Props";
// Pieces stack upwards from here: rail, cable +1, claw +2, page objects +3, glass +4. The claw
// therefore passes behind the objects, and the glass covers them all.
constexpr int kOrder = 50;

// The claw moves in a frame of its own over the machine: its local x is the swing (the movers'
// rows, in these units) and local y 0 the bottom of a drop, where the claw's fingers reach the
// dead line under the objects.
constexpr float kFrameScale = 1.4f;
// The x matches pixel 560, where the rail, the middle object and the dead line are centred, so the
// swing's zero lies over the middle object. Move them together.
const glm::vec2 kFrameAt{5.6f, -1.32f};
constexpr float kFrameHeight = 3.37f;
// Sizes here are those wanted in the room. Children of the frame divide them by kFrameScale, so
// the claw gets a local scale of about 0.43 and a page object 0.3.
constexpr float kClawScale = 0.6f;
constexpr float kObjectScale = 0.42f;
// Neighbours stand 0.7 units apart and each collider is 1.3 * 0.42 = 0.546 wide, which leaves gaps
// of about 0.15. A larger kObjectScale or closer spacing would make the colliders overlap, and one
// drop could touch two.
const float kObjectsX[] = {490.0f, 560.0f, 630.0f};
constexpr float kTableTop = 291.0f;
/// Below an object's middle, in the drawing's pixels: where it stands.
constexpr float kObjectBase = 72.0f;
constexpr float kRailY = 980.0f;
constexpr float kCableDrop = 20.0f;
const engine::Color kCable = engine::Color::Hex(0x7C8AA5);
constexpr float kCableWidth = 0.06f;

// Undoes the frame's offset and scale, so a point of the drawing can be given to a child of the
// frame. The dead line's (5.6, -2.35) becomes about (0, -0.74).
glm::vec2 InFrame(glm::vec2 world) { return (world - kFrameAt) / kFrameScale; }

// The three groups are built on the same spots, so each starts hidden and InitCatcherGameplay
// shows the friend's own. The picture set here only holds the place until InitObjects puts in the
// page's sprite. Each object needs one, since children without a picture are skipped there.
engine::Object& AddPageObjects(engine::Object& frame, std::string group) {
  engine::Object& root = frame.CreateChild(std::move(group));
  for (int i = 0; i < 3; ++i) {
    // Raises the middle by 72 * 0.42, about 30 pixels, so the object's base rests on the table top
    // at 291.
    glm::vec2 world = At(kObjectsX[i], kTableTop + kObjectBase * kObjectScale);
    engine::Object& o = foundation::Child(root, "TableObject " + std::to_string(i + 1), InFrame(world), kObjectScale / kFrameScale);
    foundation::Picture(o, "artschool/as_obj_car", kLayer, kOrder + 3);
    // The object's own size, not its shadow's: three side by side leave thin gaps between them.
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.3f, 1.4f}, .offset = {0.0f, 0.08f}, .isTrigger = true});
  }
  root.SetActive(false);
  return root;
}

// The bar component sits on the frame with the fill as its child, so shrinking or destroying the
// bar takes both away. The insets leave the fill 276 by 36.
RealTimeProgressBar& AddBar(engine::Object& hud, glm::vec2 at) {
  constexpr glm::vec2 kBarSize{300.0f, 56.0f};
  constexpr glm::vec2 kFillInset{12.0f, 10.0f};
  engine::Image& frame = engine::MakePanel(hud, "ui/loading_bar_frame", kBarSize, "Claw Bar");
  frame.rect().Place(engine::Anchor::TopLeft, at, kBarSize);
  frame.SetRaycastTarget(false);
  engine::Image& fill = engine::MakePanel(frame.object(), "ui/loading_bar_fill", kBarSize - 2.0f * kFillInset, "Fill");
  fill.SetType(engine::ImageType::Filled);
  fill.SetFill(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);
  fill.SetRaycastTarget(false);
  return frame.object().Add<RealTimeProgressBar>(RealTimeProgressBar::Settings{.progressBarFill = fill});
}

}  // namespace

CatcherGameplay& AddClawMachine(engine::Object& room, engine::Object& ui, coloring::ColoringPagesHandler& records,
                                const ClawLayout& layout) {
  engine::Object& game = room.CreateChild("Claw Game");

  engine::Object& rail = foundation::Child(game, "Claw Rail", At(560.0f, kRailY), kClawScale);
  foundation::Picture(rail, "artschool/as_claw_rail", kLayer, kOrder);

  engine::Object& frame = foundation::Child(game, "Claw Frame", kFrameAt, kFrameScale);
  // Starts at twice the frame's height, 6.74 in local units or about 8.1 in the room, well above
  // the rail at 4.4, ready to come in from above.
  engine::Object& claw = foundation::Child(frame, "Claw", {0.0f, 2.0f * kFrameHeight}, kClawScale / kFrameScale);
  claw.Add<engine::Rig>(engine::Rig::Settings{.rig = "claw", .sortingLayer = kLayer, .order = kOrder + 2});
  engine::Animator& animator = claw.Add<engine::Animator>(engine::Animator::Settings{.controller = "claw"});
  claw.Add<minigames::AnimationController>();
  // The fingertips: what touches an object, the teacher or the dead line.
  claw.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.67f, 0.5f}, .offset = {0.0f, -1.39f}, .isTrigger = true});
  // Hangs a grabbed object close to the middle of the fingertip box, which lies at -1.39.
  engine::Object& hang = foundation::Child(claw, "Grab", {0.0f, -1.3f});

  engine::Object& cable = game.CreateChild("Claw Cable");
  engine::LineRenderer& line = cable.Add<engine::LineRenderer>(engine::LineRenderer::Settings{
      .width = kCableWidth, .color = kCable, .worldSpace = true, .sortingLayer = kLayer, .sortingOrder = kOrder + 1});
  // The cable's top is at pixel 968, or 4.28. ClawCable reads it as a world height, so it meets
  // the drawn rail only while the room is unscaled and its origin is at world y 0.
  cable.Add<ClawCable>(ClawCable::Settings{.line = line, .claw = claw, .railY = At(0.0f, kRailY - kCableDrop * kClawScale).y});

  engine::Object& grizzet = AddPageObjects(frame, "grizzetObjects");
  engine::Object& scowlox = AddPageObjects(frame, "scowloxObjects");
  engine::Object& lunabel = AddPageObjects(frame, "lunabelObjects");

  // At the bottom of a drop the fingertip box reaches down to about -2.30, past this box's top at
  // about -2.18, so a drop that goes all the way down touches it. The page objects' colliders
  // begin higher, at about -1.86, so a claw coming down over an object meets that first.
  engine::Object& deadLine = foundation::Child(frame, Catcher::kDeadLine, InFrame(At(560.0f, kTableTop + 14.0f)));
  deadLine.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {4.3f, 0.25f}, .isTrigger = true});

  engine::Object& glass = foundation::Child(game, "Claw Glass", At(560.0f, kTableTop), kObjectScale);
  foundation::Picture(glass, "artschool/as_claw_glass", kLayer, kOrder + 4);

  engine::Object& button = foundation::Child(game, "Claw Button", layout.buttonAt, 0.8f);
  // On the floor in front of the room, where nothing stands before it.
  engine::SpriteRenderer& buttonPicture = foundation::Picture(button, "artschool/as_claw_button", "Foreground", kOrder);
  // The box is centred 0.61 up and 1.3 high, so it covers the button from just below its foot
  // upwards.
  button.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2.28f, 1.3f}, .offset = {0.0f, 0.61f}});
  minigames::Button2D& press = button.Add<minigames::Button2D>();

  engine::RectTransform& hud = engine::MakeRect(ui, "Claw HUD");
  hud.Stretch();
  // The number of hearts has to agree with `lives` in CatcherGameplay::Settings, which is left at
  // its default of 3 below.
  minigames::HeartsSystem& hearts = minigames::MakeHeartsSystem(hud.object(), 3, "Claw Hearts");
  if (auto* row = hearts.object().Get<engine::RectTransform>()) row->Place(engine::Anchor::TopLeft, layout.heartsAt, row->sizeDelta());
  // Stays hidden until InitCatcherGameplay shows it for Lunabel or Scowlox; the HUD around it
  // follows the game's OnActivated and OnDeactivated.
  hearts.object().SetActive(false);
  RealTimeProgressBar& bar = AddBar(hud.object(), layout.barAt);
  hud.object().SetActive(false);

  AutomatedCatcher::Settings clawSettings;
  clawSettings.claw.placeHolder = hang;
  clawSettings.claw.uiControls = button;
  clawSettings.claw.realTimeProgressBar = bar;
  clawSettings.claw.animator = animator;
  clawSettings.claw.height = kFrameHeight;
  clawSettings.machineButton = buttonPicture;
  clawSettings.aiSettingsRepository = minigames::AIGoalKeeperSettings::Load();
  AutomatedCatcher& catcher = claw.Add<AutomatedCatcher>(std::move(clawSettings));
  // Holds a checked handle and not a plain reference, so a press after the claw is gone does
  // nothing.
  press.onClick.push_back([ref = engine::Ref<AutomatedCatcher>(catcher)] {
    if (ref) ref->OnDownButtonClick();
  });

  CatcherGameplay::Settings s;
  s.downButton = button;
  s.catcher = catcher;
  s.grizzetObjects = grizzet;
  s.scowloxObjects = scowlox;
  s.lunabelObjects = lunabel;
  s.heartsSystem = hearts;
  s.coloringPagesHandler = records;
  s.hud = hud.object();
  CatcherGameplay& gameplay = game.Add<CatcherGameplay>(std::move(s));
  game.SetActive(false);
  return gameplay;
}

}  // namespace artschool
