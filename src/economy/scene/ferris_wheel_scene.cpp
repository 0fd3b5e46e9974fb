/*
 * Builds the ferris wheel scene and hands its parts to the components that run it, SpinWheel and
 * FerrisWheelController. The helpers create clusters of objects and return the references that
 * later steps need, so the order in BuildFerrisWheel matters: wheel and panel come first, then the
 * ride that turns the wheel, then the controller that takes ride and panel, then the back button
 * that calls the controller. Root objects are placed in world units and children in their parent's
 * units, so the wheel's scale also stretches whatever hangs on it. After the build, the code here
 * runs again only through small callbacks, which hold Refs and test them before use.
 */
#include "economy/scene/ferris_wheel_scene.h"

#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "foundation/scene/scene_pieces.h"
#include "characters/views/blueprint_spawner.h"
#include "economy/generators/prizes_generator_service.h"
#include "economy/prizes/prize_service.h"
#include "economy/rewards/reward_manager.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "foundation/session/timer.h"
#include "economy/wheels/cabine_view.h"
#include "economy/wheels/ferris_counter_panel.h"
#include "economy/wheels/ferris_installer.h"
#include "economy/wheels/ferris_wheel_controller.h"
#include "economy/wheels/non_canvas_btn.h"
#include "economy/wheels/spin_wheel.h"
#include "economy/wheels/spinn_wheel_view.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/engine.h"
#include "engine/core/tween_ease.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/audio/scene_mono_installer.h"
#include "minigames/framework/helper.h"
#include "town/camera/click_manager.h"

namespace economy {

using foundation::AddSprite;
using foundation::AddCamera;
namespace {

using engine::Anchor;
using engine::Object;
using engine::Ref;
using engine::Scene;

constexpr int kCabins = 8;
// Six colours serve eight cabins, so the list starts over: cabins 6 and 7 are coral and orange
// again. Cabin 7 hangs beside cabin 0, where orange meets coral, so no two neighbours match.
constexpr std::array<const char*, 6> kCabinColours = {"coral", "orange", "sun", "mint", "sea", "violet"};
constexpr glm::vec2 kWheelAt{-2.2f, 1.15f};
constexpr float kWheelScale = 1.9f;
// The stand is drawn for a wheel 10 units across, its base 7.5 below the axle; ours is 4.16 across
// as drawn.
constexpr float kStandScale = kWheelScale * 4.16f / 10.0f;
// Measured in the stand's own units, so it must be multiplied by kStandScale: 7.5 * 0.79 is about
// 5.93, which puts the shadow at y = 1.15 - 5.93 = -4.78.
constexpr float kStandFoot = 7.5f;
// Where the cabins hang on the wheel, in the wheel's own units.
constexpr float kCabinRadius = 1.86f;
// Counted from the cabin's origin and scaled with the wheel: 0.55 down here is about 1.05 world
// units at a wheel scale of 1.9.
constexpr glm::vec2 kPrizeInCabin{0.0f, -0.55f};
constexpr glm::vec2 kCountInCabin{0.0f, -0.9f};
constexpr float kPrizeSize = 42.0f;
// The tap layer of the things in the scene that answer a finger (the handle, the advert button).
constexpr int kTapLayer = 7;
constexpr glm::vec2 kHandleAt{3.4f, -3.1f};
// AddWheel shifts this box up by 0.6, so with the handle at y -3.1 a finger is caught from -3.6 to
// -1.4.
constexpr glm::vec2 kHandleTouch{1.6f, 2.2f};
constexpr float kGround = -4.35f;
// The walk goes to the left, from 6.4 to kFriendEnd at 5.6. The handle's touch area ends at x =
// 3.4 + 0.8 = 4.2, so moving the handle or the end point changes the gap of 1.4 between them.
constexpr float kFriendStart = 6.4f;
constexpr float kFriendScale = 0.85f;
// The friend stops clear of the handle, so that neither covers the other.
constexpr float kFriendEnd = 5.6f;
constexpr float kWalkTime = 1.4f;
// Near enough to the middle to stay whole on a 4:3 screen.
constexpr glm::vec2 kPanelAt{5.0f, 3.9f};
// Places on the panel count from its origin and move along with kPanelAt; the advert, for one,
// ends up at y = 3.9 - 2.1 = 1.8.
constexpr glm::vec2 kTimeOnPanel{0.22f, 0.52f};
constexpr glm::vec2 kSpinIconOnPanel{-1.38f, -0.56f};
constexpr glm::vec2 kSpinsOnPanel{0.22f, -0.56f};
constexpr glm::vec2 kAdvertOnPanel{0.0f, -2.1f};
constexpr float kSpinIconScale = 0.8f;
constexpr int kAdvertSpinsAnHour = 3;

void AddSound(Scene& s) {
  Object& sounds = s.Create("Sounds");
  auto& table = sounds.Add<foundation::AudioSceneData>(
      foundation::AudioSceneData::Settings{.clips = {"click", "pop", "coin", "prize", "handle", "ferris", "happy", "coins_paying"}});
  sounds.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = Ref(table)});
  sounds.Add<foundation::BackgorundSceneAudio>(foundation::BackgorundSceneAudio::Settings{.soundTrack = "town"});
  s.Create("Installer").Add<economy::FerrisInstaller>();
}

// The outline is 16 percent of the text size, so big and small numbers look equally bold: 0.6 gets
// 0.096. Centring both ways keeps a number around its place when it gains a digit.
engine::TextRenderer& AddNumber(Scene& s, Object& parent, std::string name, glm::vec2 at, float size, int order) {
  Object& o = s.Create(std::move(name), &parent);
  o.transform().SetLocalPosition({at.x, at.y, 0});
  return o.Add<engine::TextRenderer>(engine::TextRenderer::Settings{
      .style = {.size = size, .color = engine::Color::White(), .align = engine::TextAlign::Center,
                .vertical = engine::TextVerticalAlign::Middle, .outline = size * 0.16f},
      .sortingLayer = "Props",
      .sortingOrder = order});
}

economy::CabineView& AddCabin(Scene& s, Object& wheel, int index) {
  // Cabin i comes under the pointer at the bottom when the wheel has turned to 270 - 45 i.
  float angle = glm::radians(45.0f * index);
  // Angles run anticlockwise from three o'clock: cabin 0 sits at (1.86, 0), cabin 2 at the top and
  // cabin 6 at the bottom.
  glm::vec2 at{kCabinRadius * std::cos(angle), kCabinRadius * std::sin(angle)};
  Object& cabin = AddSprite(s, &wheel, "Cabin " + std::to_string(index),
                            std::string("buildings/ferris_cabin_") + kCabinColours[index % kCabinColours.size()], "Props", 2, at);
  // Within a cabin the orders run shine 1, basket 2, prize 4, number 5, so the shine shows from
  // behind the basket and the number stays readable over the picture.
  Object& shine = AddSprite(s, &cabin, "Shine", "wheels/ferris_basket_shine", "Props", 1, {0, -0.5f});
  shine.SetActive(false);
  Object& prize = AddSprite(s, &cabin, "Prize", "ui/icon_coin", "Props", 4, kPrizeInCabin);
  engine::TextRenderer& count = AddNumber(s, cabin, "Count", kCountInCabin, 0.26f, 5);
  return cabin.Add<economy::CabineView>(economy::CabineView::Settings{
      .prizeImg = prize.Get<engine::SpriteRenderer>(), .countLabel = count, .shine = shine, .defaultSize = kPrizeSize});
}

// Plain references to objects the scene holds, good for passing them on during the build but not
// for keeping.
struct Wheel {
  Object& wheel;
  economy::SpinnWheelView& view;
  Object& handle;
};

Wheel AddWheel(Scene& s) {
  // The legs hold the wheel at its axle and stand on the ground, their shadow under their base.
  AddSprite(s, nullptr, "Stand Shadow", "wheels/ferris_stand_shadow", "Props", -2,
            {kWheelAt.x, kWheelAt.y - kStandFoot * kStandScale})
      .transform()
      .SetLocalScale(kStandScale);
  // The stand is a root object and not a child of the wheel; as a child it would turn with every
  // ride.
  AddSprite(s, nullptr, "Stand", "wheels/ferris_stand", "Props", -1, kWheelAt).transform().SetLocalScale(kStandScale);
  Object& wheel = AddSprite(s, nullptr, "Wheel", "buildings/ferris_wheel_wheel", "Props", 0, kWheelAt);
  wheel.transform().SetLocalScale(kWheelScale);
  std::vector<Ref<economy::CabineView>> cabins;
  // Cabins are added by index, so place i in the view's list is the cabin at 45 * i degrees.
  // Another order would break that link between list and angle.
  for (int i = 0; i < kCabins; ++i) cabins.emplace_back(AddCabin(s, wheel, i));
  Object& handle = AddSprite(s, nullptr, "Handle", "wheels/ferris_handle", "Props", 6, kHandleAt);
  handle.SetLayer(kTapLayer);
  handle.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kHandleTouch, .offset = {0, 0.6f}, .isTrigger = true});
  // The glow is a little rig of its own behind the handle: empty at rest, swelling when called.
  Object& glow = s.Create("Glow", &handle);
  glow.Add<engine::Rig>(engine::Rig::Settings{.rig = "ferris_handle", .sortingLayer = "Props", .order = 5});
  auto& glowAnimator = glow.Add<engine::Animator>(engine::Animator::Settings{.controller = "ferris_handle"});
  auto& view = handle.Add<economy::SpinnWheelView>(economy::SpinnWheelView::Settings{
      .handleReady = "wheels/ferris_handle",
      .handlePlay = "wheels/ferris_handle",
      .handle = handle.Get<engine::SpriteRenderer>(),
      .handleGlowAnimator = glowAnimator,
      .basketImg = std::move(cabins)});
  return {wheel, view, handle};
}

economy::FerrisCounterPanel& AddCounterPanel(Scene& s) {
  // The panel's clock row shows the countdown, its lower row the rides left.
  Object& panel = AddSprite(s, nullptr, "Spin Panel", "wheels/ferris_counter_panel", "Props", 20, kPanelAt);
  Object& icon = AddSprite(s, &panel, "Spin Icon", "ui/icon_spin", "Props", 21, kSpinIconOnPanel);
  icon.transform().SetLocalScale(kSpinIconScale);
  engine::TextRenderer& spins = AddNumber(s, panel, "Spins", kSpinsOnPanel, 0.6f, 22);
  // An empty parent for the time text, so the countdown can be hidden or shown as a whole without
  // touching the row of rides left.
  Object& countdown = s.Create("Countdown", &panel);
  engine::TextRenderer& time = AddNumber(s, countdown, "Time", kTimeOnPanel, 0.42f, 22);
  countdown.SetActive(false);
  // A second spin icon that starts hidden and is drawn above the rest of the panel. The resting
  // icon is passed below as its target, so the two must not be swapped in the settings.
  Object& flying = AddSprite(s, &panel, "Flying Spin", "ui/icon_spin", "Props", 30, {0, 0});
  flying.SetActive(false);
  Object& advert = AddSprite(s, &panel, "Advert", "ui/button_advert", "Props", 23, kAdvertOnPanel);
  // The advert button stands in the world and not on the canvas, so it needs both a collider and
  // the tap layer to fall under the ClickManager's mask.
  advert.SetLayer(kTapLayer);
  advert.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.7f, .isTrigger = true});
  auto& button = advert.Add<economy::NonCanvasBtn>();
  advert.SetActive(false);
  return panel.Add<economy::FerrisCounterPanel>(economy::FerrisCounterPanel::Settings{.timePanel = countdown,
                                                                                     .timeLabel = time,
                                                                                     .spinCounterLabel = spins,
                                                                                     .adButton = button,
                                                                                     .spinIcon_ = flying,
                                                                                     .spinAnimatinTarget_ = icon,
                                                                                     .rewardVideoLimit = kAdvertSpinsAnHour});
}

// The wheel speeds up and eases in to the prize; one ride in two lingers a little at the end.
std::vector<engine::EaseCurve> RideCurves() {
  // The first two numbers of a key are time and progress. Both curves run from 0 to 1 with flat
  // ends, so a ride starts from rest and stops exactly on its goal. The second has covered 97
  // percent at 0.85 of the time and spends the last 15 percent on the remaining 3, which is the
  // lingering.
  return {engine::EaseCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.25f, 0.2f, 1.6f, 1.6f}, {1.0f, 1.0f, 0.0f, 0.0f}},
          engine::EaseCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, 0.3f, 1.8f, 1.8f}, {0.85f, 0.97f, 0.3f, 0.3f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
}

}  // namespace

void BuildFerrisWheel(Scene& s) {
  engine::Camera& camera = AddCamera(s, 0.0f, engine::Color::Hex(0x9ADCF2));
  // The mask has one bit for each layer, so 1 << 7 picks layer 7 alone. A new thing to tap in the
  // world has to be put on kTapLayer too.
  camera.object().Add<town::ClickManager>(town::ClickManager::Settings{.cam = camera, .layerMask = 1 << kTapLayer});
  AddSprite(s, nullptr, "Backdrop", "wheels/ferris_backdrop", "Background", 0, {0, 0});
  AddSound(s);
  Wheel wheel = AddWheel(s);
  economy::FerrisCounterPanel& panel = AddCounterPanel(s);

  engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas");
  minigames::Helper& pointer = minigames::MakeHelper(canvas.object());
  // The callbacks below can run after this function has returned, so they copy Refs and capture no
  // local by reference.
  Ref<minigames::Helper> hint = pointer;
  Ref<engine::Camera> eye = camera;
  auto& spin = s.Create("Ride").Add<economy::SpinWheel>(economy::SpinWheel::Settings{
      .view = wheel.view,
      .wheelTransform = wheel.wheel,
      .setHint =
          [hint, eye](Object& hand) {
            // The helper was made on the canvas while the handle stands in the world, so the
            // handle's place is first turned into a screen point. With the helper or the camera
            // gone, no hint is set.
            if (!hint || !eye) return;
            glm::vec3 at = eye->WorldToScreenPoint(hand.transform().position());
            hint->SetHint(hand, minigames::Helper::HelperType::Scale, {at.x, at.y, 0}, economy::SpinWheel::kHintId, true, false);
          },
      .showHint =
          [hint](bool show) {
            if (hint) hint->Show(show);
          },
      .hand = wheel.handle,
      .animationCurves = RideCurves()});

  // The spot carries the friend's scale as well as the starting place and ground height; the end
  // of the walk is given to the controller as a bare x.
  Object& spot = s.Create("Spawn Point");
  spot.transform().SetLocalPosition({kFriendStart, kGround, 0});
  spot.transform().SetLocalScale(kFriendScale);
  auto& controller = s.Create("Ferris Wheel").Add<economy::FerrisWheelController>(economy::FerrisWheelController::Settings{
      .spinController = spin, .ferrisCounterPanel = panel, .spawnPoint = spot, .endPoint = kFriendEnd, .time = kWalkTime});
  Ref<economy::FerrisWheelController> back = controller;
  // Leaving goes through the controller, which therefore has to exist before the button. If it is
  // gone, a press does nothing.
  engine::Button& home = engine::MakeButton(canvas.object(), "ui/button_back", [back] {
    if (back) back->LoadTownScene();
  }, "Back");
  home.rect().Place(Anchor::TopLeft, {40.0f, -40.0f});
}

}  // namespace economy
