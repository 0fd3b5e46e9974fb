/*
 * Builds a prize wheel that is turned and read through physics. The wheel is a body on a free
 * hinge; solid pegs on its rim knock the needle's solid tip aside, while a trigger line on the
 * needle crosses trigger arcs on the pieces, so the piece under it can be told. Needle and lever
 * are made before the wheel because WheelSpinningController takes both, and
 * FourtuneWheelController comes last because it takes the wheel, counters, buttons, lever and gift
 * box. HubAt is the shared centre from which wheel, hub, needle and gift box are placed, so they
 * move with the stand, while the lever has its own place.
 */
#include "economy/scene/fortune_wheel_scene.h"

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
#include "economy/counters/coins_counter.h"
#include "economy/counters/spins_counter.h"
#include "economy/gift/gift_box_animation_control.h"
#include "economy/wheels/fortune_wheel_installer.h"
#include "economy/wheels/fourtune_wheel_controller.h"
#include "economy/wheels/handle_drage_rotate.h"
#include "economy/wheels/spinner_ad_button_handler.h"
#include "economy/wheels/spinnig_needle.h"
#include "economy/wheels/wheel_of_fourtune_button.h"
#include "economy/wheels/wheel_piece.h"
#include "economy/wheels/wheel_spinning_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/audio/scene_mono_installer.h"

namespace economy {

using foundation::AddSprite;
using foundation::AddCamera;
namespace {

using engine::Anchor;
using engine::Object;
using engine::Ref;
using engine::Scene;

// The piece pictures are drawn in place for eight slices, so another count would need new pictures
// as well as a new number here.
constexpr int kPieces = 8;
constexpr float kSlice = 360.0f / kPieces;
// The stand's feet; the hub sits on the stand's "hub" place above them.
constexpr glm::vec2 kStandAt{-1.6f, -5.06f};
// With the stand's feet at y -5.06 this puts the hub at -0.10, almost in the middle of the
// screen's height.
constexpr float kHubHeight = 4.96f;
// Distances from the wheel's centre: the pegs on the rim, the arc the needle reads, the prize
// picture and its number.
constexpr float kPegRadius = 3.63f;
// The peg's collider radius. Around kPegRadius it covers distances from 3.46 to 3.80 from the hub.
constexpr float kPegSize = 0.17f;
constexpr float kReadRadius = 3.0f;
constexpr float kPictureRadius = 2.14f;
constexpr float kAmountRadius = 1.42f;
constexpr float kPictureScale = 0.6f;
constexpr float kWheelMass = 4.0f;
constexpr float kWheelDrag = 0.9f;
// The needle hangs from the top of the stand, its drawn tip just inside the pegs, so that knocked
// aside to its limit it lets a peg by.
constexpr float kNeedleHinge = 4.98f;
// The tip ends 4.98 - 1.28 = 3.70 from the hub, 0.10 inside the pegs' outer edge at 3.80. That
// small overlap is what makes a peg strike the needle; a shorter needle would miss the pegs and a
// longer one would be harder to pass.
constexpr float kNeedleLength = 1.28f;
constexpr glm::vec2 kNeedleTip{0.12f, 0.45f};
// The reading line is longer than the drawn needle. It ends 4.98 - 2.2 = 2.78 from the hub, so it
// crosses the arcs at 3.0; below a reach of 1.98 it would not touch them even when hanging
// straight.
constexpr float kNeedleReach = 2.2f;
constexpr float kNeedleTorque = 6.0f;
// The lever beside the wheel: pulled down by this much it starts a spin. Its base carries the
// play button's face.
constexpr glm::vec2 kLeverAt{4.3f, -4.6f};
// Arm and face are placed from the base's origin and the knob from the arm's, so the knob swings
// with the arm while the face stays with the base.
constexpr glm::vec2 kArmOnBase{0.96f, 2.36f};
constexpr glm::vec2 kKnobOnArm{0.0f, 2.36f};
constexpr glm::vec2 kFaceOnBase{-0.06f, 1.38f};
constexpr float kLeverLimit = -35.0f;
constexpr float kLeverMultiplier = 5.0f;
constexpr glm::vec2 kLeverTouch{1.1f, 2.9f};
constexpr int kSpinsPerAdvert = 3;
// Turns world units into canvas pixels for the play button, which lies on the canvas but has to
// cover a spot on the lever in the world.
constexpr float kCanvasPixelsPerUnit = 100.0f;
constexpr float kGiftBoxBelowHub = 1.6f;
constexpr float kGiftBoxScale = 1.6f;

glm::vec2 HubAt() { return {kStandAt.x, kStandAt.y + kHubHeight}; }

// A point of the wheel at a distance and an angle counted clockwise from twelve o'clock.
glm::vec2 OnWheel(float radius, float clockwiseDegrees) {
  // Cosine and sine count anticlockwise from three o'clock, so the angle is turned round: 0 gives
  // (0, radius) at the top and 90 gives (radius, 0) on the right.
  float a = glm::radians(90.0f - clockwiseDegrees);
  return {radius * std::cos(a), radius * std::sin(a)};
}

void AddSound(Scene& s) {
  Object& sounds = s.Create("Sounds");
  auto& table = sounds.Add<foundation::AudioSceneData>(
      foundation::AudioSceneData::Settings{.clips = {"click", "pop", "coin", "prize", "whoosh", "handle", "coins_paying"}});
  sounds.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = Ref(table)});
  sounds.Add<foundation::BackgorundSceneAudio>(foundation::BackgorundSceneAudio::Settings{.soundTrack = "town"});
  s.Create("Installer").Add<economy::FortuneWheelInstaller>();
}

economy::WheelPiece& AddPiece(Scene& s, Object& wheel, int index) {
  // Each piece is drawn in its place round the hub, clockwise from twelve o'clock.
  Object& piece = AddSprite(s, &wheel, "Piece " + std::to_string(index), "wheels/fw_piece_" + std::to_string(index % 8),
                            "Props", 1, {0, 0});
  // Piece 0 runs from 0 to 45 degrees with its middle at 22.5, piece 1 from 45 to 90, and so on
  // clockwise.
  float first = kSlice * index;
  float middle = first + kSlice * 0.5f;
  Object& picture = AddSprite(s, &piece, "Item", "ui/icon_coin", "Props", 3, OnWheel(kPictureRadius, middle));
  // A negative angle turns clockwise, so the picture's top points away from the hub and it stands
  // upright when its piece is at the top, under the needle.
  picture.transform().SetLocalAngle(-middle);
  picture.transform().SetLocalScale(kPictureScale);
  // The picture for a prize without a number sits nearer the hub, at 1.74 instead of 2.14, and is
  // a tenth larger, since it need not leave room for the amount at 1.42.
  Object& plain = AddSprite(s, &piece, "Item Without Amount", "ui/gift_box_closed", "Props", 3, OnWheel(kPictureRadius - 0.4f, middle));
  plain.transform().SetLocalAngle(-middle);
  plain.transform().SetLocalScale(kPictureScale * 1.1f);
  Object& amount = s.Create("Amount", &piece);
  glm::vec2 at = OnWheel(kAmountRadius, middle);
  amount.transform().SetLocalPosition({at.x, at.y, 0});
  amount.transform().SetLocalAngle(-middle);
  auto& label = amount.Add<engine::TextRenderer>(engine::TextRenderer::Settings{
      .style = {.size = 0.4f, .color = engine::Color::White(), .align = engine::TextAlign::Center,
                .vertical = engine::TextVerticalAlign::Middle, .outline = 0.1f},
      .sortingLayer = "Props",
      .sortingOrder = 4});
  // The needle reads the piece along an arc just inside the rim; the peg closes the piece clockwise.
  std::vector<glm::vec2> arc;
  // Nine points, 5.5 degrees apart, run from half a degree after the piece's start to half a
  // degree before its end; for piece 0 that is 0.5 to 44.5. Neighbouring arcs thus stay one degree
  // apart, and the needle's line does not meet two at a shared end.
  for (int k = 0; k <= 8; ++k) arc.push_back(OnWheel(kReadRadius, first + 0.5f + (kSlice - 1.0f) * k / 8.0f));
  piece.Add<engine::EdgeCollider2D>(engine::EdgeCollider2D::Settings{.points = arc, .isTrigger = true});
  // Unlike the arc this collider is not a trigger, so it really pushes the needle. It is centred
  // on the same point as the peg's picture below; move both together.
  piece.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = kPegSize, .offset = OnWheel(kPegRadius, first)});
  AddSprite(s, &piece, "Peg", "wheels/fw_peg", "Props", 6, OnWheel(kPegRadius, first));
  auto& tick = piece.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = "wheel_tick", .volume = 0.6f});
  return piece.Add<economy::WheelPiece>(economy::WheelPiece::Settings{.itemImage = picture.Get<engine::SpriteRenderer>(),
                                                                     .itemImageWithoutAmount = plain.Get<engine::SpriteRenderer>(),
                                                                     .amountLabel = label,
                                                                     .audioSource = tick});
}

struct Wheel {
  economy::WheelSpinningController& controller;
  std::vector<Ref<economy::WheelPiece>> pieces;
};

economy::SpinnigNeedle& AddNeedle(Scene& s) {
  Object& needle = AddSprite(s, nullptr, "Needle", "wheels/fw_needle", "Props", 10, {HubAt().x, HubAt().y + kNeedleHinge});
  // Gravity is off, so the needle is held by its joint and not by its weight. Continuous collision
  // keeps thin tip and fast pegs from passing through each other between two physics steps.
  auto& body = needle.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.mass = 0.5f, .gravityScale = 0.0f, .angularDrag = 2.0f, .continuous = true});
  // The solid box covers just the lower end: centred at 0.225 - 1.28 = -1.055, it spans from -1.28
  // up to -0.83 below the hinge.
  needle.Add<engine::BoxCollider2D>(
      engine::BoxCollider2D::Settings{.size = kNeedleTip, .offset = {0, kNeedleTip.y * 0.5f - kNeedleLength}});
  // A trigger, so the line can pass through pieces and pegs without being pushed by them.
  auto& reader = needle.Add<engine::EdgeCollider2D>(
      engine::EdgeCollider2D::Settings{.points = {{0, -0.2f}, {0, -kNeedleReach}}, .isTrigger = true});
  // A motor with a target speed of 0 resists turning with at most kNeedleTorque, so a peg has to
  // overcome it to push the needle. The limits come from SpinnigNeedle, which keeps joint and
  // component on the same numbers.
  auto& hinge = needle.Add<engine::HingeJoint2D>(engine::HingeJoint2D::Settings{
      .useMotor = true, .motor = {.motorSpeed = 0.0f, .maxMotorTorque = kNeedleTorque}, .useLimits = true, .limits = {economy::SpinnigNeedle::kStopInset, economy::SpinnigNeedle::kKnockLimit}});
  return needle.Add<economy::SpinnigNeedle>(economy::SpinnigNeedle::Settings{.joint = hinge, .edgeCollider = reader, .rb = body});
}

economy::HandleDrageRotate& AddLever(Scene& s) {
  Object& base = AddSprite(s, nullptr, "Lever", "wheels/fw_lever_base", "Props", 2, kLeverAt);
  // The arm has order 1 and the base 2, so the arm's foot is hidden behind the base, while the
  // knob at 3 stays in front.
  Object& arm = AddSprite(s, &base, "Arm", "wheels/fw_lever_arm", "Props", 1, kArmOnBase);
  AddSprite(s, &arm, "Knob", "wheels/fw_lever_knob", "Props", 3, kKnobOnArm);
  // Shifted up by half its height, the touch box starts at the arm's pivot and ends at 2.9, a
  // little beyond the knob at 2.36.
  arm.Add<engine::BoxCollider2D>(
      engine::BoxCollider2D::Settings{.size = kLeverTouch, .offset = {0, kLeverTouch.y * 0.5f}, .isTrigger = true});
  // The arm rests upright, as drawn; let go, it springs back to that.
  return arm.Add<economy::HandleDrageRotate>(economy::HandleDrageRotate::Settings{.rotationLimit = kLeverLimit,
                                                                               .rotationMultiplaier = kLeverMultiplier,
                                                                               .initialRotationQuaternion = arm.transform().localRotation()});
}

// Needle and lever are parameters because the controller added at the end needs them; both must
// already be in the scene.
Wheel AddWheel(Scene& s, economy::SpinnigNeedle& needle, economy::HandleDrageRotate& lever) {
  AddSprite(s, nullptr, "Stand", "wheels/fw_stand", "Props", 0, kStandAt);
  Object& wheel = s.Create("Wheel");
  wheel.transform().SetLocalPosition({HubAt().x, HubAt().y, 0});
  auto& body = wheel.Add<engine::Rigidbody2D>(
      engine::Rigidbody2D::Settings{.mass = kWheelMass, .gravityScale = 0.0f, .angularDrag = kWheelDrag, .continuous = true});
  // With neither motor nor limits set, the wheel turns freely about the hub and is slowed by its
  // angular drag and by the needle's knocks.
  auto& hinge = wheel.Add<engine::HingeJoint2D>();
  std::vector<Ref<economy::WheelPiece>> pieces;
  // The pieces are children of the wheel, so pictures, arcs and pegs turn with it. Place i in the
  // list is the piece that starts at 45 * i degrees clockwise.
  for (int i = 0; i < kPieces; ++i) pieces.emplace_back(AddPiece(s, wheel, i));
  AddSprite(s, &wheel, "Rim", "wheels/fw_rim", "Props", 5, {0, 0});
  // The hub is a root object, so it stays still while the rim turns; order 11 puts it over the
  // needle at 10.
  AddSprite(s, nullptr, "Hub", "wheels/fw_hub", "Props", 11, HubAt());
  auto& controller = wheel.Add<economy::WheelSpinningController>(economy::WheelSpinningController::Settings{
      .joint = hinge, .spinnerRb = body, .spinnigNeedle = needle, .handle = lever});
  return {controller, std::move(pieces)};
}

struct Hud {
  engine::RectTransform& coins;
  engine::RectTransform& spins;
  engine::Button& back;
  engine::Button& play;
  economy::SpinnerAdButtonHandler& adSwitch;
};

// The flag picks both the object's name and the counter component; frame and number box are built
// the same way for coins and spins.
engine::RectTransform& AddCounter(Object& canvas, const char* sprite, glm::vec2 at, bool coins) {
  engine::Image& frame = engine::MakeImage(canvas, sprite, coins ? "Coins" : "Spins");
  frame.rect().Place(Anchor::TopRight, at);
  // Used when the frame has no sprite or the sprite has no "number" place. Otherwise that place is
  // scaled from the sprite's units to canvas pixels.
  glm::vec2 numberAt{26.0f, 0.0f};
  if (const engine::Sprite* look = frame.sprite()) {
    if (auto a = look->Anchor("number")) numberAt = *a * engine::CanvasPixelsPerUnit(*look);
  }
  engine::RectTransform& box = engine::MakeRect(frame.object(), "Number");
  box.CentreOn(Anchor::Centre, numberAt);
  box.SetSizeDelta({150.0f, 60.0f});
  engine::Label& number = engine::MakeLabel(box.object(), "0", {.size = 44.0f, .color = engine::Color::White(), .outline = 5.0f});
  if (coins) {
    frame.object().Add<economy::CoinsCounter>(economy::CoinsCounter::Settings{.coinLabel = number, .withSound = true});
  } else {
    frame.object().Add<economy::SpinsCounter>(economy::SpinsCounter::Settings{.spinsLabel = number});
  }
  return frame.rect();
}

Hud AddHud(Scene& s) {
  engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas");
  Object& root = canvas.object();
  engine::RectTransform& spins = AddCounter(root, "ui/counter_spins", {-40.0f, -36.0f}, false);
  engine::RectTransform& coins = AddCounter(root, "ui/counter_coins", {-40.0f, -150.0f}, true);
  // The button gets no action here; it goes through Hud to FourtuneWheelController, as does the
  // play button.
  engine::Button& back = engine::MakeButton(root, "ui/button_back", nullptr, "Back");
  back.rect().Place(Anchor::TopLeft, {40.0f, -40.0f});
  // Over the face place of the lever's base; the canvas keeps the world's scale, matched on height.
  engine::Image& pad = engine::MakeBox(root, engine::Color{1, 1, 1, 0}, {140.0f, 150.0f}, "Spin Button");
  // (4.3 - 0.06, -4.6 + 1.38) is (4.24, -3.22) in the world, so the pad is centred at (424, -322)
  // on the canvas. The match holds while the camera is centred on the world's origin.
  pad.rect().CentreOn(Anchor::Centre, (kLeverAt + kFaceOnBase) * kCanvasPixelsPerUnit);
  engine::Button& play = pad.object().Add<engine::Button>(engine::Button::Settings{.look = engine::Button::Look::None});
  engine::Image& playFace = engine::MakeImage(pad.object(), "wheels/fw_face_play", "Play");
  // Both faces let presses through, so the transparent pad behind them takes the press whichever
  // face is showing.
  playFace.SetRaycastTarget(false);
  engine::Image& advertFace = engine::MakeImage(pad.object(), "wheels/fw_face_advert", "Advert");
  advertFace.SetRaycastTarget(false);
  auto& adSwitch = pad.object().Add<economy::SpinnerAdButtonHandler>(economy::SpinnerAdButtonHandler::Settings{
      .play = playFace.object(), .ad = advertFace.object(), .numberOfSpinsPerAd = kSpinsPerAdvert});
  return {coins, spins, back, play, adSwitch};
}

// The box the street reward comes out of, where the wheel stood.
economy::GiftBoxAnimationControl& AddGiftBox(Scene& s) {
  // Its own Foreground layer keeps the box apart from the wheel's orders in Props. It stands at y
  // = -0.10 - 1.6 = -1.70 and stays inactive until something switches it on.
  auto& box = economy::MakeGiftBox(s, nullptr, economy::GiftBoxPlacement{.sortingLayer = "Foreground", .sortingOrder = 10});
  box.transform().SetLocalPosition({HubAt().x, HubAt().y - kGiftBoxBelowHub, 0});
  box.transform().SetLocalScale(kGiftBoxScale);
  box.object().SetActive(false);
  return box;
}

}  // namespace

Object& AddWheelOfFourtuneButton(Object& canvas) {
  engine::Button& button = engine::MakeButton(canvas, "wheels/fw_town_button", nullptr, "Fortune Wheel");
  button.rect().Place(Anchor::BottomLeft, {40.0f, 40.0f});
  // The button is made without an action and handed to this component, so the caller has only to
  // supply the canvas object.
  button.object().Add<economy::WheelOfFourtuneButton>(economy::WheelOfFourtuneButton::Settings{.button = button});
  return button.object();
}

void BuildFortuneWheel(Scene& s) {
  AddCamera(s, 0.0f, engine::Color::Hex(0x9ADCF2));
  AddSprite(s, nullptr, "Backdrop", "wheels/fw_backdrop", "Background", 0, {0, 0});
  AddSound(s);
  // Keep this order: AddWheel takes the needle and the lever, and the controller below takes parts
  // of wheel and hud.
  economy::SpinnigNeedle& needle = AddNeedle(s);
  economy::HandleDrageRotate& lever = AddLever(s);
  Wheel wheel = AddWheel(s, needle, lever);
  Hud hud = AddHud(s);
  auto& controller = s.Create("Fortune Wheel").Add<economy::FourtuneWheelController>(economy::FourtuneWheelController::Settings{
      .wheelPieces = wheel.pieces,
      .coinsCounter = hud.coins,
      .spinsCounter = hud.spins,
      .backButton = hud.back,
      .spinButon = hud.play,
      .wheelSpinningController = wheel.controller,
      .handle = lever,
      .spinnerAdButtonHandler = hud.adSwitch,
      .giftBoxAnimationControl = AddGiftBox(s)});
  // The play button's faces are hidden first, then the controller shows the right one.
  hud.adSwitch.SetStartOrder(-1);
  (void)controller;
}

}  // namespace economy
