#include "minigames/soccer/scene/soccer_scene.h"

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "economy/drops/drops_controller.h"
#include "foundation/services/ads_service.h"
#include "foundation/save/save_system.h"
#include "characters/needs/characters_needs_controller.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/ui/popups/panel_frame.h"
#include "minigames/framework/achievements/achievements_banner.h"
#include "minigames/framework/ai_goal_keeper_settings.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/panel.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/soccer/ai_players.h"
#include "minigames/soccer/ball_soccer.h"
#include "minigames/soccer/colliders_system.h"
#include "minigames/soccer/soccer_control_service.h"
#include "minigames/soccer/soccer_game_controller.h"
#include "minigames/soccer/soccer_game_installer.h"
#include "minigames/soccer/soccer_game_play.h"
#include "minigames/soccer/soccer_preview_controller.h"
#include "minigames/soccer/soccer_score_controller.h"
#include "minigames/soccer/soccer_sounds.h"
#include "minigames/soccer/soccer_ui_controller.h"

namespace soccer {

using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::CharactersName;
using foundation::Child;
using foundation::Picture;
using Mode = SoccerPreviewController::CharacterData::IdleMode;

namespace {

// The pitch as the sheet composes it: its pivot on the screen's bottom edge, the goal on its
// "goal" anchor; depth runs from the ball spot (nearest) through the defender and keeper to the
// goal line at 0.
constexpr float kBottom = -5.4f;
constexpr glm::vec2 kGoal{0.0f, kBottom + 4.799f};
constexpr glm::vec2 kSpot{0.0f, kBottom + 1.745f};
constexpr glm::vec2 kKeeperAt{0.0f, kBottom + 4.839f};
constexpr glm::vec2 kDefenderAt{0.0f, kBottom + 3.696f};
constexpr glm::vec2 kKickerAt{-1.7f, kBottom + 1.445f};
constexpr glm::vec2 kCoachAt{-5.6f, kBottom + 1.5f};
// The bench and the friends round it stay inside a 4:3 screen, 7.2 either side of the middle.
constexpr glm::vec2 kBenchAt{2.3f, kBottom + 2.5f};
constexpr glm::vec2 kCheerAt{4.8f, kBottom + 7.4f};
constexpr float kSpotDepth = -6.0f;
constexpr float kDefenderDepth = -3.0f;
constexpr float kPostX = 3.1f;
constexpr float kBarHeight = 3.06f;
constexpr int kGoalLayer = 9;
constexpr int kCoinsPerShot = 3;
constexpr float kKeeperSpeed = 4.0f;

engine::ClipRef Clip(const char* name) { return engine::AudioClip::Load(name); }

struct Figure {
  Object* root = nullptr;
  engine::Animator* animator = nullptr;
  engine::Rig* rig = nullptr;
};

// A friend or neighbour standing on the pitch, with its soft shadow; `pose` tells the figure's
// controller who it is (0 on the bench, 1 standing, 2 floating, 3 in goal).
Figure MakeFigure(Object& parent, const std::string& name, const char* character, glm::vec2 at, float scale, int order, int pose,
                  bool facingLeft = false) {
  Object& o = Child(parent, name, at, scale);
  Object& shadow = Child(o, "Shadow", {0.0f, 0.0f});
  Picture(shadow, "cast/shadow_soft", "Characters", order - 1);
  Figure f;
  f.root = &o;
  f.rig = &o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = character, .facingLeft = facingLeft, .sortingLayer = "Characters", .order = order});
  f.animator = &o.Add<engine::Animator>(engine::Animator::Settings{.controller = "soccer_friend"});
  f.animator->SetInt("pose", pose);
  return f;
}

// A 3D area round the goal, with the component that answers it.
template <class T, class... A>
T& Area(Object& parent, const std::string& name, glm::vec3 centre, glm::vec3 size, A&&... args) {
  Object& o = parent.CreateChild(name);
  o.transform().SetLocalPosition(centre);
  o.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = size, .isTrigger = true});
  return o.Add<T>(std::forward<A>(args)...);
}

void AddPitch(Scene& s) {
  foundation::AddSprite(s, nullptr, "Pitch", "soccer/sc_pitch_back", "Background", 0, {0.0f, kBottom});
}

struct Goal {
  CollidersSystem* colliders = nullptr;
};

// The goal in its parts: the net behind the keeper, the posts and bar in front of everything, the
// areas that end a shot, and the flat strip a curved kick aims at, wider than the posts.
Goal AddGoal(Scene& s) {
  Object& goal = s.Create("Goal");
  goal.transform().SetPosition({kGoal.x, kGoal.y, 0.0f});
  Picture(Child(goal, "Net", {0.0f, 0.0f}), "soccer/sc_goal_net", "Props", 10);
  Picture(Child(goal, "Post Left", {-kPostX, 0.0f}), "soccer/sc_goal_post_left", "Foreground", 10);
  Picture(Child(goal, "Post Right", {kPostX, 0.0f}), "soccer/sc_goal_post_right", "Foreground", 10);
  Picture(Child(goal, "Bar", {0.0f, kBarHeight}), "soccer/sc_goal_bar", "Foreground", 11);

  std::vector<Ref<GoalTrigger>> inside{Area<GoalTrigger>(goal, "Inside", {0.0f, 1.45f, 0.4f}, {5.8f, 2.8f, 0.8f})};
  std::vector<Ref<HelperTrigger>> misses{
      Area<HelperTrigger>(goal, "Wide Left", {-6.2f, 1.0f, 0.3f}, {5.9f, 9.0f, 1.6f}, 2),
      Area<HelperTrigger>(goal, "Wide Right", {6.2f, 1.0f, 0.3f}, {5.9f, 9.0f, 1.6f}, 2),
      Area<HelperTrigger>(goal, "Over", {0.0f, 5.3f, 0.3f}, {6.6f, 5.0f, 1.6f}, 2),
      Area<HelperTrigger>(goal, "Ground", {0.0f, -7.0f, 0.0f}, {40.0f, 4.0f, 40.0f}, 2),
      Area<HelperTrigger>(goal, "Far Away", {0.0f, 0.0f, 7.0f}, {40.0f, 40.0f, 4.0f}, 2)};
  Area<GateCollider>(goal, "Post Left Face", {-kPostX, 1.5f, 0.0f}, {0.3f, 3.1f, 0.6f}, glm::vec2{1.0f, 0.0f});
  Area<GateCollider>(goal, "Post Right Face", {kPostX, 1.5f, 0.0f}, {0.3f, 3.1f, 0.6f}, glm::vec2{1.0f, 0.0f});
  Area<GateCollider>(goal, "Bar Face", {0.0f, kBarHeight + 0.1f, 0.0f}, {6.5f, 0.3f, 0.6f}, glm::vec2{0.0f, 1.0f});

  // The net's floor and back, there once a ball is in, so that it stays.
  Object& land = goal.CreateChild("Net Floor");
  land.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {6.0f, 0.6f, 2.0f}, .center = {0.0f, -0.3f, 0.6f}});
  land.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {6.0f, 3.5f, 0.4f}, .center = {0.0f, 1.5f, 1.3f}});
  land.SetActive(false);

  Object& aim = goal.CreateChild("Aim Strip");
  aim.SetLayer(kGoalLayer);
  aim.transform().SetLocalPosition({0.0f, 1.45f, 0.0f});
  aim.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {9.0f, 0.3f}, .isTrigger = true});

  auto& colliders = s.Create("Colliders System").Add<CollidersSystem>(CollidersSystem::Settings{.goalTrigger = inside, .helperTrigger = misses, .gateLandCollider = land});
  return Goal{.colliders = &colliders};
}

// The ball on its spot, with the hand that shows where to swipe, its trail and the ring it leaves
// in the net.
BallSoccer& AddBall(Object& parent, BallFly fly, bool resetPos, bool withHand) {
  Object& ball = parent.CreateChild("Ball");
  ball.transform().SetPosition({kSpot.x, kSpot.y, kSpotDepth});
  Object& shadow = Child(ball, "Shadow", {0.0f, -0.5f});
  Picture(shadow, "toys/ball_shadow", "Characters", 39);
  Object& view = Child(ball, "View", {0.0f, 0.0f});
  auto& picture = Picture(view, "toys/ball_soccer", "Characters", 40);
  Object& trail = Child(ball, "Trail", {0.0f, 0.0f});
  auto& emitter = trail.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
      .rate = 40.0f, .lifetimeMin = 0.25f, .lifetimeMax = 0.45f, .speedMin = 0.1f, .speedMax = 0.4f, .spread = 360.0f, .radius = 0.2f,
      .gravity = {0.0f, 0.0f}, .startSize = 0.6f, .endSize = 0.15f, .startColor = engine::Color::Hex(0xFFF6E5),
      .endColor = engine::Color::Hex(0xFFD04A).WithAlpha(0.0f), .sprite = "soccer/sc_trail_puff", .playOnStart = false, .sortingLayer = "Effects"});
  Ref<Object> hand;
  if (withHand) {
    Object& h = Child(ball, "Hand", {0.35f, -0.55f}, 0.8f);
    Picture(h, "ui/hand_pointer", "Effects", 30);
    engine::tween::LocalMoveY(h.transform(), 0.1f, 0.6f).Ease(engine::Ease::InOutSine).Loops(-1, engine::Loop::PingPong);
    hand = h;
  }
  engine::Template circle = [](Object& o) { Picture(o, "soccer/sc_goal_circle", "Effects", 5); };
  auto& effects = ball.Add<BallEffects>(BallEffects::Settings{.circleTemplate = circle, .handObject = hand, .ballView = picture, .trail = emitter});
  ball.Add<engine::Rigidbody3D>(engine::Rigidbody3D::Settings{.isKinematic = true, .maxSpeed = 20.0f, .bounciness = 0.2f});
  ball.Add<engine::SphereCollider3D>(engine::SphereCollider3D::Settings{.radius = 0.5f});
  return ball.Add<BallSoccer>(BallSoccer::Settings{.ballEffects = effects, .ballFlyState = fly, .throwCoef = 0.37f, .maxSpeed = 20.0f,
                                                   .isResetPos = resetPos, .goalLayer = kGoalLayer});
}

// The computer keeper on the goal line, who catches what it meets.
AIGoalKeeper& AddKeeper(Object& parent) {
  Figure f = MakeFigure(parent, "Keeper", "gorbin", kKeeperAt, 0.8f, 20, 3);
  f.root->transform().SetPosition({kKeeperAt.x, kKeeperAt.y, AIGoalKeeper::kKeeperDepth});
  f.root->Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {2.0f, 3.2f, 1.0f}, .center = {0.0f, 1.6f, 0.0f}, .isTrigger = true});
  f.root->Add<GoalKeeperTrigger>();
  return f.root->Add<AIGoalKeeper>(0, minigames::AIGoalKeeperSettings::Load(), f.animator);
}

// The defender in front of the goal, out of the way until the child has scored a few.
AIDefender& AddDefender(Object& parent) {
  Object& holder = parent.CreateChild("Defence");
  Figure f = MakeFigure(holder, "Defender", "tochange", kDefenderAt, 0.75f, 30, 3);
  f.root->transform().SetPosition({kDefenderAt.x, kDefenderAt.y, kDefenderDepth});
  f.root->Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {1.8f, 3.0f, 0.8f}, .center = {0.0f, 1.5f, 0.0f}, .isTrigger = true});
  f.root->Add<HelperTrigger>(2);
  f.animator->SetBool("idle", false);
  f.root->SetActive(false);
  Object& mark = Child(holder, "Defender Mark", kDefenderAt, 1.4f);
  Picture(mark, "cast/shadow_soft", "Props", 12);
  mark.SetActive(false);
  return holder.Add<AIDefender>(0, minigames::AIGoalKeeperSettings::Load(), AIDefender::Settings{.backDefender = mark, .defender = *f.root});
}

// Kicking at the goal: the child's swipes against the keeper and the defender.
engine::Template KickerGameplay(bool dunmo) {
  return [dunmo](Object& root) {
    auto& control = root.Add<SoccerControlService>();
    BallSoccer& ball = AddBall(root, BallFly::Banana, true, true);
    AIGoalKeeper& keeper = AddKeeper(root);
    AIDefender& defender = AddDefender(root);
    Ref<AdditionEffects> effects;
    if (dunmo) {
      // Dunmo's kicks come with a shower of stars from the spot.
      Object& stars = Child(root, "Dunmo Effects", {kSpot.x, kSpot.y - 0.6f});
      stars.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
          .rate = 6.0f, .lifetimeMin = 1.0f, .lifetimeMax = 1.6f, .speedMin = 0.6f, .speedMax = 1.2f, .spread = 120.0f, .radius = 1.2f,
          .gravity = {0.0f, -0.4f}, .startSize = 0.35f, .endSize = 0.1f, .startColor = engine::Color::Hex(0xFFD04A),
          .endColor = engine::Color::Hex(0xFF9EC0).WithAlpha(0.0f), .sprite = "soccer/sc_trail_star", .sortingLayer = "Effects"});
      effects = stars.Add<DunmoEffects>();
      stars.SetActive(false);
    }
    root.Add<SoccerKickerGamePlay>(SoccerGamePlay::Settings{.ball = ball, .additionEffects = effects, .aiActor = {keeper, defender}, .inputController = control});
  };
}

struct KeeperControls {
  Object* root = nullptr;
  minigames::Panel* left = nullptr;
  minigames::Panel* right = nullptr;
};

// The two arrows the child holds to move the keeper, low on either side of the screen.
KeeperControls AddKeeperControls(Object& canvas) {
  engine::RectTransform& root = engine::MakeRect(canvas, "Keeper Controls");
  root.Stretch();
  KeeperControls c{.root = &root.object()};
  for (int side : {-1, 1}) {
    engine::Image& arrow = engine::MakeImage(root.object(), side < 0 ? "ui/button_arrow_left" : "ui/button_arrow_right", side < 0 ? "Left" : "Right");
    arrow.rect().SetSizeDelta({200.0f, 200.0f});
    arrow.SetPreserveAspect(true);
    arrow.rect().CentreOn(side < 0 ? engine::Anchor::BottomLeft : engine::Anchor::BottomRight, {side < 0 ? 230.0f : -230.0f, 190.0f});
    auto& panel = arrow.object().Add<minigames::Panel>();
    (side < 0 ? c.left : c.right) = &panel;
  }
  root.object().SetActive(false);
  return c;
}

// Keeping goal: Jelvy moves along the line by the arrows while the computer kicks.
engine::Template KeeperGameplay(KeeperControls controls, minigames::Helper* hint) {
  Ref<Object> uiRoot = *controls.root;
  Ref<minigames::Panel> left = *controls.left, right = *controls.right;
  Ref<minigames::Helper> helper = hint;
  return [uiRoot, left, right, helper](Object& root) {
    Figure kicker = MakeFigure(root, "Kicker", "tumbet", kKickerAt, 0.9f, 45, 1);
    kicker.root->transform().SetPosition({kKickerAt.x, kKickerAt.y, kSpotDepth + 0.5f});
    auto& ai = kicker.root->Add<AIKicker>(0, AIKickerSettings::Load(), kicker.animator);
    BallSoccer& ball = AddBall(root, BallFly::Basic, false, false);
    Figure jelvy = MakeFigure(root, "Jelvy Keeper", "jelvy", kKeeperAt, 0.8f, 20, 3);
    jelvy.root->transform().SetPosition({kKeeperAt.x, kKeeperAt.y, AIGoalKeeper::kKeeperDepth});
    jelvy.root->Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {2.0f, 3.0f, 1.0f}, .center = {0.0f, 1.5f, 0.0f}, .isTrigger = true});
    auto& keeper = jelvy.root->Add<SoccerKeeperMovement>(jelvy.animator, kKeeperSpeed);
    left.IfAlive([&](minigames::Panel& p) {
      p.PointerDown.Add(keeper, [&keeper] { keeper.OnMovementHandler(-1); });
      p.PointerUp.Add(keeper, [&keeper] { keeper.OnPointerUpHanlder(); });
    });
    right.IfAlive([&](minigames::Panel& p) {
      p.PointerDown.Add(keeper, [&keeper] { keeper.OnMovementHandler(1); });
      p.PointerUp.Add(keeper, [&keeper] { keeper.OnPointerUpHanlder(); });
    });
    uiRoot.IfAlive([](Object& o) { o.SetActive(true); });
    root.Add<SoccerKeeperGamePlay>(SoccerGamePlay::Settings{.ball = ball, .aiActor = {ai}, .inputController = ai},
                                   SoccerKeeperGamePlay::Controls{.uiControls = uiRoot,
                                                                  .leftArrow = left ? Ref<Object>(left->object()) : Ref<Object>(),
                                                                  .rightArrow = right ? Ref<Object>(right->object()) : Ref<Object>(),
                                                                  .helperUI = helper});
  };
}

// The bench beside the pitch where the friends wait while Posy picks who plays.
SoccerPreviewController& AddPreview(Scene& s) {
  Object& preview = s.Create("Preview");
  Object& bench = Child(preview, "Bench", kBenchAt);
  Picture(bench, "soccer/sc_bench", "Props", 20);
  Figure coach = MakeFigure(preview, "Posy", "posy", kCoachAt, 0.95f, 50, 1);
  struct Seat {
    CharactersName who;
    const char* rig;
    glm::vec2 at;
    Mode mode;
    float delay;
    int order;
  };
  const Seat seats[] = {
      {CharactersName::Dunmo, "dunmo", kBenchAt + glm::vec2{0.0f, 1.2f}, Mode::sitting, 0.4f, 30},
      {CharactersName::Torvik, "torvik", kBenchAt + glm::vec2{-2.1f, -0.1f}, Mode::standing, 0.3f, 34},
      {CharactersName::Jelvy, "jelvy", kBenchAt + glm::vec2{2.1f, -0.1f}, Mode::flying, 0.5f, 34},
      {CharactersName::Dabbit, "dabbit", kBenchAt + glm::vec2{3.7f, -0.3f}, Mode::standing, 0.3f, 36},
  };
  std::vector<SoccerPreviewController::CharacterData> entries;
  Ref<Object> parasolClosed, parasolOpen;
  for (const Seat& seat : seats) {
    Figure f = MakeFigure(preview, std::string(foundation::Name(seat.who)), seat.rig, seat.at, 0.9f, seat.order, static_cast<int>(seat.mode), true);
    if (seat.who == CharactersName::Jelvy) {
      Object* hand = f.rig->Bone("hand_r");
      Object& holder = hand ? *hand : *f.root;
      Object& closed = Child(holder, "Parasol Closed", {0.0f, 0.0f});
      Picture(closed, "soccer/sc_parasol_closed", "Characters", seat.order + 5);
      Object& open = Child(holder, "Parasol Open", {0.0f, 0.0f});
      Picture(open, "soccer/sc_parasol_open", "Characters", seat.order + 5);
      open.SetActive(false);
      parasolClosed = closed;
      parasolOpen = open;
    }
    entries.push_back({.name = seat.who, .transform = *f.root, .animator = f.animator, .idleMode = seat.mode, .delayUntilMove = seat.delay});
  }
  return preview.Add<SoccerPreviewController>(SoccerPreviewController::Settings{
      .coatch = coach.animator,
      .characters = std::move(entries),
      .pickSounds = {Clip("boing"), Clip("happy"), Clip("wink"), Clip("pop")},
      .coatchPointingSound = Clip("soccer_whistle"),
      .jelvyOpenParasolSound = Clip("pop"),
      .jelvyFlyingSound = Clip("whoosh"),
      .standingSound = Clip("tap"),
      .walkingSOund = Clip("Walking"),
      .parasolClosed = parasolClosed,
      .parasolOpen = parasolOpen});
}

// The cheers that pop up beside the goal after a success, the kicking boot first.
SoccerReactions& AddReactions(Scene& s) {
  Object& root = s.Create("Reactions");
  std::vector<Ref<Object>> pictures;
  const char* sprites[] = {"soccer/sc_cheer_boot", "soccer/sc_cheer_star", "soccer/sc_cheer_cup", "soccer/sc_cheer_glove"};
  int i = 0;
  for (const char* sprite : sprites) {
    Object& cheer = Child(root, "Cheer " + std::to_string(i + 1), {i % 2 == 0 ? kCheerAt.x : -kCheerAt.x, kCheerAt.y}, 0.85f);
    Picture(cheer, sprite, "Effects", 20);
    cheer.SetActive(false);
    pictures.emplace_back(cheer);
    ++i;
  }
  return root.Add<SoccerReactions>(SoccerReactions::Settings{
      .reactionList = std::move(pictures), .reactionSounds = {Clip("soccer_goal"), Clip("right_chime"), Clip("newPrizeAppear"), Clip("happy")}});
}

// The shot item along the top: a ball that turns green for a success, and the coins it pays.
ScoreItemView& AddScoreItem(Object& hud) {
  engine::Image& item = engine::MakeImage(hud, "soccer/sc_score_item", "Score Item");
  item.rect().SetSizeDelta({112.0f, 133.0f});
  item.SetPreserveAspect(true);
  item.SetRaycastTarget(false);
  item.rect().CentreOn(engine::Anchor::TopLeft, {250.0f, -96.0f});
  engine::Image& ball = engine::MakeImage(item.object(), "soccer/sc_score_ball", "Ball");
  ball.rect().SetSizeDelta({70.0f, 70.0f});
  ball.rect().CentreOn(engine::Anchor::Centre, {0.0f, 14.0f});
  ball.SetRaycastTarget(false);
  engine::Label& coins = engine::MakeLabel(item.object(), "", {.size = 34.0f, .color = foundation::kInk}, "Coins");
  coins.rect().CentreOn(engine::Anchor::Centre, {0.0f, -40.0f});
  item.object().SetActive(false);
  return item.object().Add<ScoreItemView>(ScoreItemView::Settings{.ballIcon = ball, .coinLabel = coins});
}

}  // namespace

void BuildSoccer(Scene& s) {
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0x8FD8F5));
  AddPitch(s);

  minigames::Kit kit = minigames::AddKit(s, "Soccer");
  s.Create("Installer").Add<SoccerGameInstaller>(*kit.coinFrame);
  auto& sounds = s.Create("Soccer Sounds").Add<SoccerSounds>(SoccerSounds::Settings{
      .goalSounds = {Clip("soccer_goal")},
      .failSounds = {Clip("oops")},
      .positiveFeedbackSounds = {Clip("happy"), Clip("right_chime")},
      .kickSounds = {Clip("soccer_kick")},
      .goalHitSound = Clip("boing"),
      .bgMusic = Clip("soccer")});

  // The in-game interface, up once the shots begin.
  engine::RectTransform& hud = engine::MakeRect(kit.canvas->object(), "Game HUD");
  hud.Stretch();
  ScoreItemView& item = AddScoreItem(hud.object());
  hud.object().SetActive(false);
  // The score is live before the banner looks for it.
  auto& score = s.Create("Score").Add<SoccerScoreController>(SoccerScoreController::Settings{.scoreItemList = {item}});
  auto& banner = minigames::MakeAchievementsBanner(kit.canvas->object());
  // Under the stage bar, clear of it and of the goal's bar.
  if (auto* rect = banner.object().Get<engine::RectTransform>()) rect->Place(engine::Anchor::Top, {0.0f, -150.0f}, rect->sizeDelta());
  KeeperControls controls = AddKeeperControls(kit.canvas->object());

  Goal goal = AddGoal(s);
  (void)goal;
  SoccerReactions& reactions = AddReactions(s);
  SoccerPreviewController& preview = AddPreview(s);

  Object& gamePlay = s.Create("Game Play");
  gamePlay.SetActive(false);

  auto& ui = s.Create("Soccer UI").Add<SoccerUIController>(SoccerUIController::Settings{
      .soccerReactions = reactions, .resultView = *kit.result, .exitPopup = *kit.gameView->exitPopup(), .coinFrame = *kit.coinFrame, .homeBtn = {}});
  (void)ui;
  std::map<CharactersName, engine::Template> gameplays{{CharactersName::Torvik, KickerGameplay(false)},
                                                       {CharactersName::Dunmo, KickerGameplay(true)},
                                                       {CharactersName::Dabbit, KickerGameplay(false)},
                                                       {CharactersName::Jelvy, KeeperGameplay(controls, kit.helper)}};
  s.Create("Soccer Game").Add<SoccerGameController>(SoccerGameController::Settings{.soccerUIController = ui,
                                                                                   .scoreController = score,
                                                                                   .resultView = *kit.result,
                                                                                   .gameHUD = hud.object(),
                                                                                   .progressBar = *kit.bar,
                                                                                   .previewController = preview,
                                                                                   .gamePlay = gamePlay,
                                                                                   .achievementsController = banner,
                                                                                   .coinsPerShot = kCoinsPerShot,
                                                                                   .coinFrame = *kit.coinFrame,
                                                                                   .soccerSounds = sounds,
                                                                                   .gamePlayDict = std::move(gameplays)});
}

void RegisterScenes(engine::Engine& e) { e.RegisterScene(kSoccerSceneName, BuildSoccer); }

}  // namespace soccer
