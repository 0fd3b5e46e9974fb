#include "minigames/basketball/scene/basketball_scene.h"

#include <cstdint>
#include <string>
#include <vector>

#include "characters/needs/characters_needs_controller.h"
#include "economy/drops/drops_controller.h"
#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/save/save_system.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/services/ads_service.h"
#include "foundation/ui/popups/panel_frame.h"
#include "minigames/basketball/basketball_game.h"
#include "minigames/framework/achievements/achievements_banner.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/panel.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/framework/scene/whole_width_camera.h"

namespace basketball {

using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::Child;
using foundation::Picture;

namespace {

// The court as the sheet composes it: its pivot on the screen's bottom edge, the floor's top 2 up,
// the thrower on the floor at the left, the pole at the right with the board on its anchor.
constexpr float kBottom = -5.4f;
constexpr float kFloorY = kBottom + 2.0f;
constexpr glm::vec2 kThrowerAt{-4.5f, kFloorY};
constexpr glm::vec2 kPoleAt{5.6f, kFloorY};
constexpr glm::vec2 kBoardAt{kPoleAt.x - 0.44f, kFloorY + 6.4f};
constexpr glm::vec2 kHoopOnBoard{-1.5f, -1.06f};
constexpr float kWallX = 7.9f;
constexpr float kWallFace = 0.62f;
// Both walls whole with a little floor beyond them: a 4:3 screen draws back to show them, the floor
// line keeping its height on the screen above the ball panels, so the floor runs on below the
// court's picture.
constexpr float kCourtHalfWidth = kWallX + kWallFace + 0.3f;
// The sky at the top of the court's picture, which the view over it on a narrow screen carries on.
constexpr uint32_t kSkyTop = 0x79CCF1;
// How far the board slides above and below where it hangs: at its highest it stays clear of the
// screen's top edge on the widest screen, at its lowest the hoop is still above the thrower's hand.
constexpr float kBoardRise = 0.6f;
constexpr float kBoardDrop = -1.2f;
constexpr int kPanels = 10;
constexpr int kMarkers = 8;
constexpr float kBallMass = 0.58f;
constexpr float kBallScale = 0.8f;
constexpr int kCoinsPerShot = 3;
// The balls fly through the friend carrying them, who still stands on the floor.
constexpr int kCarrierLayer = 11;
constexpr int kBallLayer = 12;
constexpr float kWaitNextRound = 3.0f;
// Dabbit's walk along the floor, the weight his jump lifts, and the fox across from him.
constexpr float kWalkSpeed = 3.0f;
constexpr float kWalkLeft = -6.0f;
constexpr float kWalkRight = -2.0f;
constexpr float kCarrierMass = 1.8f;
constexpr glm::vec2 kCarrierFeet{1.0f, 0.4f};
constexpr glm::vec2 kCatcherAt{0.3f, 2.1f};
constexpr glm::vec2 kCatcherSize{1.5f, 1.5f};
constexpr glm::vec2 kFoxAt{1.2f, kFloorY};

engine::ClipRef Clip(const char* name) { return engine::AudioClip::Load(name); }

// A solid edge of the court a ball bounces off, and that counts a thrown ball's miss.
Boundary& Solid(Object& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
  Object& o = Child(parent, name, centre);
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size});
  return o.Add<Boundary>(Clip("boing"));
}

engine::Template BallTemplate() {
  return [](Object& o) {
    o.transform().SetLocalScale(kBallScale);
    o.SetLayer(kBallLayer);
    Picture(o, "toys/ball_basket", "Characters", 30);
    o.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.type = engine::BodyType::Kinematic, .mass = kBallMass, .simulated = false});
    o.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.55f});
    o.Add<Ball>();
  };
}

struct Court {
  Backboard* backboard = nullptr;
  Basket* basket = nullptr;
  std::vector<Ref<Boundary>> boundaries;
};

// The floor and walls, the pole with its sliding board, the rim in front and behind the ball, the
// net, and the hoop's trigger just under the rim.
Court AddCourt(Scene& s, Object& field) {
  foundation::AddSprite(s, nullptr, "Court", "basketball/bb_court_back", "Background", 0, {0.0f, kBottom});
  constexpr glm::vec2 kStrip{25.2f, kFloorY - kBottom};
  foundation::AddTiled(s, &field, "Floor Strip", "basketball/bb_floor", "Props", 0, {0.0f, kFloorY}, kStrip);
  // Under the picture's bottom edge, the strip mirrored so its boards meet without a seam.
  engine::Object& below = foundation::AddTiled(s, &field, "Floor Below", "basketball/bb_floor", "Props", 0, {0.0f, kBottom - kStrip.y}, kStrip);
  below.Get<engine::SpriteRenderer>()->SetFlipY(true);
  Court c;
  c.boundaries.emplace_back(Solid(field, "Floor", {0.0f, kFloorY - 0.5f}, {30.0f, 1.0f}));
  for (int side : {-1, 1}) {
    Object& wall = Child(field, side < 0 ? "Wall Left" : "Wall Right", {side * kWallX, kFloorY});
    Picture(wall, "basketball/bb_wall", "Props", 2);
    // The padded face towards the court is the collider's inner edge.
    c.boundaries.emplace_back(Solid(wall, "Face", {side * (0.5f - kWallFace), 6.0f}, {1.0f, 12.0f}));
  }
  Object& pole = Child(field, "Pole", kPoleAt);
  Picture(pole, "basketball/bb_pole", "Props", 4);
  Object& rail = Child(field, "Board Rail", kBoardAt);
  Object& board = Child(rail, "Backboard", {0.0f, 0.0f});
  Picture(board, "basketball/bb_backboard", "Props", 6);
  board.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.type = engine::BodyType::Kinematic});
  board.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.92f, 2.58f}, .offset = {-0.16f, 0.17f}});
  c.backboard = &board.Add<Backboard>(Backboard::Settings{.maxY = kBoardRise, .minY = kBoardDrop, .speed = 2.0f, .backboardClip = Clip("boing")});
  Object& hoop = Child(board, "Hoop", kHoopOnBoard);
  Picture(Child(hoop, "Rim Back", {0.0f, 0.0f}), "basketball/bb_hoop_back", "Props", 8);
  Object& net = Child(hoop, "Net", {0.0f, 0.0f});
  Picture(net, "basketball/bb_net", "Foreground", 4);
  Picture(Child(hoop, "Rim Front", {0.0f, 0.0f}), "basketball/bb_hoop_front", "Foreground", 6);
  for (int side : {-1, 1}) Child(hoop, side < 0 ? "Rim Edge Left" : "Rim Edge Right", {side * 1.05f, 0.0f}).Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.08f});
  Object& trigger = Child(hoop, "Basket", {0.0f, -0.25f});
  trigger.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.6f, 0.2f}, .isTrigger = true});
  c.basket = &trigger.Add<Basket>(net);
  return c;
}

struct Panels {
  std::vector<Ref<StatePanelView>> views;
};

// The tray of ball panels along the bottom, one per ball, each with its coins.
Panels AddPanels(Object& ui) {
  engine::Image& tray = engine::MakePanel(ui, "basketball/bb_panel_tray", {1112.0f, 172.0f}, "Ball Panels");
  tray.rect().CentreOn(engine::Anchor::Bottom, {0.0f, 100.0f});
  tray.SetRaycastTarget(false);
  Panels p;
  for (int i = 0; i < kPanels; ++i) {
    engine::Image& panel = engine::MakeImage(tray.object(), "basketball/bb_panel", "Panel " + std::to_string(i + 1));
    panel.rect().SetSizeDelta({104.0f, 136.0f});
    panel.rect().CentreOn(engine::Anchor::Centre, {(static_cast<float>(i) - 4.5f) * 106.0f, 0.0f});
    panel.SetRaycastTarget(false);
    engine::Image& ball = engine::MakeImage(panel.object(), "basketball/bb_panel_ball", "Ball");
    ball.rect().SetSizeDelta({72.0f, 72.0f});
    ball.rect().CentreOn(engine::Anchor::Centre, {0.0f, 20.0f});
    ball.SetRaycastTarget(false);
    engine::Label& coins = engine::MakeLabel(panel.object(), "", {.size = 32.0f, .color = foundation::kInk}, "Coins");
    coins.rect().CentreOn(engine::Anchor::Centre, {-10.0f, -34.0f});
    engine::Image& coin = engine::MakeImage(panel.object(), "ui/icon_coin", "Coin");
    coin.rect().SetSizeDelta({30.0f, 30.0f});
    coin.rect().CentreOn(engine::Anchor::Centre, {26.0f, -34.0f});
    coin.SetRaycastTarget(false);
    p.views.emplace_back(panel.object().Add<StatePanelView>(&coins, &ball));
  }
  return p;
}

struct Walking {
  minigames::Panel* left = nullptr;
  minigames::Panel* right = nullptr;
  minigames::Panel* up = nullptr;
};

// The arrows Dabbit walks and jumps by, each with its own pointing hand beside it; they wait
// hidden until the game shows them. The walking pair sits under the home button, clear of Dabbit
// and of his passes on a narrow screen; the jump arrow in the corner beside the ball panels.
Walking AddWalking(Object& canvas) {
  engine::RectTransform& root = engine::MakeRect(canvas, "Walking Arrows");
  root.Stretch();
  struct Arrow {
    const char* sprite;
    const char* name;
    engine::Anchor anchor;
    glm::vec2 at;
    float size;
    glm::vec2 hand;
    bool handLeft;
  };
  const Arrow arrows[] = {{"ui/button_arrow_left", "Walk Left", engine::Anchor::TopLeft, {120.0f, -330.0f}, 180.0f, {50.0f, -50.0f}, false},
                          {"ui/button_arrow_right", "Walk Right", engine::Anchor::TopLeft, {370.0f, -330.0f}, 180.0f, {50.0f, -50.0f}, false},
                          {"ui/button_arrow_up", "Jump", engine::Anchor::BottomRight, {-84.0f, 110.0f}, 150.0f, {-40.0f, 45.0f}, true}};
  minigames::Panel* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    const Arrow& a = arrows[i];
    engine::Image& arrow = engine::MakeImage(root.object(), a.sprite, a.name);
    arrow.rect().SetSizeDelta({a.size, a.size});
    arrow.SetPreserveAspect(true);
    arrow.rect().CentreOn(a.anchor, a.at);
    made[i] = &arrow.object().Add<minigames::Panel>();
    minigames::Helper& hint = minigames::MakeHelper(arrow.object(), {}, "Pointer");
    if (auto* rect = hint.object().Get<engine::RectTransform>()) rect->SetAnchoredPosition(a.hand);
    if (a.handLeft) hint.FlipPointer();
    arrow.object().SetActive(false);
  }
  return Walking{.left = made[0], .right = made[1], .up = made[2]};
}

// The bubbles that pop over the thrower's head after a hit.
std::vector<Ref<Object>> AddEmotions(Object& carrier) {
  std::vector<Ref<Object>> out;
  for (const char* feeling : {"happy", "love"}) {
    Object& bubble = Child(carrier, std::string("Emotion ") + feeling, {0.9f, 3.6f});
    bubble.transform().SetLocalScale(0.8f);
    Picture(bubble, std::string("basketball/bb_emotion_") + feeling, "Effects", 20);
    bubble.SetActive(false);
    out.emplace_back(bubble);
  }
  return out;
}

// Zindle the fox across the court from Dabbit, facing him, with a ball of his own to pass; he
// stays away in every other friend's game.
ZindleFox& AddFox(Object& field, Object& thrown, Object& canvas) {
  Object& foxAt = Child(field, "Zindle", kFoxAt);
  auto& fox = foxAt.Add<ZindleFox>(
      Thrower::Settings{.ballTemplate = BallTemplate(), .ballMass = kBallMass, .newParent = thrown, .pointer = minigames::MakeHelper(canvas, {}, "Zindle Helper"),
                        .throwClip = Clip("whoosh"), .unresolvedAfter = kWaitNextRound},
      ZindleFox::Load());
  foxAt.SetActive(false);
  return fox;
}

}  // namespace

void BuildBasketball(Scene& s) {
  engine::Camera& camera = foundation::AddCamera(s, 0.0f, engine::Color::Hex(kSkyTop));
  camera.object().Add<minigames::WholeWidthCamera>(minigames::WholeWidthCamera::Settings{.halfWidth = kCourtHalfWidth, .steadyY = kFloorY});
  // The sports ground's tune, shared with the pitch next door.
  s.Create("Court Sound").Add<foundation::BackgorundSceneAudio>(foundation::BackgorundSceneAudio::Settings{.soundTrack = "soccer", .audioVolume = 0.6f});
  minigames::Kit kit = minigames::AddKit(s, "Basketball");
  s.Create("Installer").Add<BasketballIntaller>(*kit.coinFrame);

  Object& field = s.Create("Field Objects");
  Court court = AddCourt(s, field);
  Object& thrown = s.Create("Thrown Balls");

  // The predicted arc's dots, and the hidden world their ball copy flies in.
  Object& predictionRoot = s.Create("Prediction");
  auto& prediction = predictionRoot.Add<engine::SeparatePhysicsWorld>();
  Object& dots = s.Create("Aim Dots");
  for (int i = 0; i < kMarkers; ++i) Picture(Child(dots, "Dot " + std::to_string(i + 1), {0.0f, 0.0f}), "basketball/bb_dot", "Effects", 10);
  auto& simulation = dots.Add<PhysicsSimulation>(PhysicsSimulation::Settings{.countPoints = kMarkers * PhysicsSimulation::kMarkEvery + 1, .prediction = prediction});
  auto& presenter = s.Create("Path Presenter").Add<PathPresenter>();

  Object& carrier = Child(field, "Character", kThrowerAt);
  carrier.SetLayer(kCarrierLayer);
  auto& carrierBody = carrier.Add<engine::Rigidbody2D>(
      engine::Rigidbody2D::Settings{.type = engine::BodyType::Kinematic, .mass = kCarrierMass, .freezeRotation = true});
  carrier.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kCarrierFeet, .offset = {0.0f, kCarrierFeet.y * 0.5f}});
  Object& pointerPos = Child(carrier, "Ball Pointer", {0.6f, 3.6f});
  // Jelvy's flight: up and round over the left of the court and back down to her spot.
  const std::vector<glm::vec3> flightPath{{kThrowerAt.x, kThrowerAt.y, 0.0f}, {-5.9f, -1.0f, 0.0f}, {-4.2f, 0.4f, 0.0f}, {-2.6f, -1.4f, 0.0f}};
  auto& flight = carrier.Add<PathMover>(PathMover::Settings{.waypoints = flightPath, .speed = 3.5f});
  auto& thrower = carrier.Add<CharacterPathController>(
      Thrower::Settings{.ballTemplate = BallTemplate(), .ballMass = kBallMass, .offset = {0.0f, 0.0f, 0.0f}, .newParent = thrown,
                        .pathPresenter = presenter, .pointer = *kit.helper, .pointerPos = pointerPos, .throwClip = Clip("whoosh")},
      CharacterPathController::Aim{.predictionTrajectory = simulation, .speed = 5.0f, .waitNextRound = kWaitNextRound, .backboard = court.backboard->object(),
                                   .currentVelocity = {150.0f, 200.0f}, .pathMover = flight, .waypointPath = flightPath});
  Walking walking = AddWalking(kit.canvas->object());
  auto& character = carrier.Add<CharacterController>(CharacterController::Settings{
      .pathController = thrower, .rigidbody2d = carrierBody, .left = *walking.left, .right = *walking.right, .up = *walking.up,
      .speed = kWalkSpeed, .maxValueX = Child(field, "Walk Right End", {kWalkRight, kFloorY}), .minValueX = Child(field, "Walk Left End", {kWalkLeft, kFloorY}),
      .emotions = AddEmotions(carrier), .hitEmotions = {"happy", "love"}, .missEmotions = {"sad"}, .ballLayer = kBallLayer});
  Object& catching = Child(carrier, "Catcher", kCatcherAt);
  catching.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kCatcherSize, .isTrigger = true});
  auto& catcher = catching.Add<Catcher>();
  ZindleFox& fox = AddFox(field, thrown, kit.canvas->object());

  // Dunmo's blockers float in this area between the thrower and the hoop; its origin is at world
  // height 0, so a blocker's local height is its height on the court.
  engine::Template blocker = [](Object& o) {
    Picture(o, "basketball/bb_blocker", "Props", 12);
    o.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.78f});
    o.Add<Obstacle>(1.2f, 1.4f);
  };
  Object& blockers = Child(field, "Blocker Area", {-1.6f, 0.0f});
  auto& blockerArea = blockers.Add<ObstacleController>(ObstacleController::Settings{.obstacle = blocker, .physicsSimulation = simulation, .bounds = {3.0f, 2.2f}});

  Panels panels = AddPanels(kit.canvas->object());
  auto& view = s.Create("Basketball View").Add<BasketballGameView>(BasketballGameView::Settings{
      .ballsResultList = panels.views, .exit = {}, .exitPopup = *kit.gameView->exitPopup(), .coinFrame = *kit.coinFrame, .resultScreen = *kit.result});

  engine::Button& skip = engine::MakeButton(kit.canvas->object(), "ui/button_play", nullptr, "Skip Level");
  skip.rect().Place(engine::Anchor::Right, {-80.0f, 0.0f});
  skip.object().SetActive(false);

  auto& banner = minigames::MakeAchievementsBanner(kit.canvas->object());
  // Under the stage bar, clear of it.
  if (auto* rect = banner.object().Get<engine::RectTransform>()) rect->Place(engine::Anchor::Top, {0.0f, -150.0f}, rect->sizeDelta());
  Object& gameObject = s.Create("Basketball Game");
  auto& game = gameObject.Add<BasketballGame>(BasketballGame::Settings{.pathController = thrower,
                                                                       .inputController = *s.FindObjectOfType<minigames::InputController>(true),
                                                                       .basketballGameView = view,
                                                                       .characterController = character,
                                                                       .backboard = *court.backboard,
                                                                       .basket = *court.basket,
                                                                       .blockerController = blockerArea,
                                                                       .zindleFox = fox,
                                                                       .catcher = catcher,
                                                                       .fieldObjects = field,
                                                                       .mainUI = kit.canvas->object(),
                                                                       .boundaries = court.boundaries,
                                                                       .skipLevel = skip,
                                                                       .achievementsController = banner,
                                                                       .progressBar = *kit.bar,
                                                                       .coinPerShot = kCoinsPerShot,
                                                                       .coinFrame = *kit.coinFrame,
                                                                       .hitClip = Clip("soccer_goal")});
  (void)game;
}

void RegisterScenes(engine::Engine& e) { e.RegisterScene(kBasketballScene, BuildBasketball); }

}  // namespace basketball
