/*
 * Builds the battery close-up in code: the battery with its terminals, the cover of sockets and
 * lamps, the charging kit and the recipes for the cable cards. AddBatteryStation calls the helpers
 * in turn and hands the components they return to BatteryScene, and that to DunmoGameplay. The
 * pieces know each other through refs in their Settings and through clip events. Parts that must
 * not show yet are switched off once built. Sorting numbers decide what covers what; in the Props
 * layer they climb from the battery at 1 to the gauge's cap at 16.
 */
#include "minigames/garage/scene/battery_station.h"

#include "foundation/scene/scene_pieces.h"

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/battery/battery.h"
#include "minigames/garage/battery/battery_charger.h"
#include "minigames/garage/battery/battery_lamp.h"
#include "minigames/garage/battery/battery_scene.h"
#include "minigames/garage/battery/cable.h"
#include "minigames/garage/battery/cable_item.h"
#include "minigames/garage/battery/cable_stroke.h"
#include "minigames/garage/battery/clamp.h"
#include "minigames/garage/battery/dunmo_gameplay.h"
#include "minigames/garage/battery/energy_point.h"
#include "minigames/garage/battery/pedal.h"
#include "minigames/garage/battery/pedal_charger.h"
#include "minigames/garage/battery/progress_bar.h"
#include "minigames/garage/battery/sensor.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/complete_particle.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_door.h"

namespace garage {

using foundation::Picture;
using foundation::Child;
namespace {

using engine::Object;
using engine::Ref;
using garage::CableType;
using garage::EnergyPointType;

// The close-up fills the 10.8-high view; the battery stands on the floor of the bay at the left,
// its cover of sockets in front of it, and the charger at the right.
constexpr float kFloorY = -5.4f;
// Also the base for the terminals' places, which AddBattery works out from it, so moving the
// battery moves them too. The cover and the clamps have places of their own.
constexpr glm::vec2 kBatteryAt{-3.0f, -4.45f};
constexpr float kBatteryScale = 1.3f;
// The battery's terminals stand on its lid, over the stubs its picture draws.
constexpr glm::vec2 kPlusOnBattery{-0.69f, 1.6f};
constexpr glm::vec2 kMinusOnBattery{0.69f, 1.6f};
// The top of a terminal's post above its foot, where a clamp bites.
constexpr float kPostHeight = 0.76f;
constexpr glm::vec2 kCoverAt{-3.0f, -2.9f};
// Shrinks only the plate picture; the sockets and lamps hang on the cover's root and keep their
// own spacing.
constexpr float kCoverScale = 0.62f;
// Far enough left to be out of sight on the widest screen.
constexpr float kCoverAside = -16.5f;
constexpr float kSocketRowY = -0.75f;
constexpr float kLampRowY = 0.55f;
// Puts the three columns at x = -1.9, 0 and 1.9 from the cover's middle.
constexpr float kSocketGap = 1.9f;
// A plug's tip above the point the finger holds it by, and the picture's pivot below it.
constexpr float kPlugTip = 0.24f;
constexpr float kPlugLook = -1.1f;
constexpr float kPlugInHandScale = 1.2f;
constexpr glm::vec2 kClampPlusAt{0.9f, -3.9f};
constexpr glm::vec2 kClampMinusAt{2.3f, -3.9f};
constexpr float kClampScale = 0.9f;
// Where the cable of a clamp leaves its grip, at its own scale.
constexpr float kClampGrip = 2.22f;
constexpr int kCablePieces = 10;
constexpr glm::vec2 kChargerAt{3.6f, -2.0f};
// The gauge over the right-hand tray; the clamps' cables lead in behind it.
constexpr glm::vec2 kGaugeAt{3.6f, 0.7f};
// Lies 0.3 below the gauge's middle. The cable pieces sort at 9 and the gauge's face at 13, so the
// face is drawn over their ends.
constexpr glm::vec2 kClampCablesEnd{3.6f, 0.4f};
constexpr int kChargeCells = 4;
constexpr float kCellGap = 0.9f;
constexpr glm::vec2 kPedalAt{0.4f, -2.5f};
constexpr float kPedalScale = 1.5f;
// The needle lies left on an empty battery and right on a full one.
constexpr float kNeedleStart = 90.0f;
// The needle's line points straight up at angle 0, so 90 turns it to the left and -90 to the
// right.
constexpr float kNeedleFull = -90.0f;
constexpr float kCardSize = 150.0f;
// From the middle of one slot to the middle of the next; a slot is 180 high, which leaves 10
// between neighbours.
constexpr float kCardGap = 190.0f;

// One cable colour for the card, the plug, the socket and the lamp. The colour word is joined into
// picture names such as garage/card_ and garage/lamp_, so a new row needs a picture under each of
// those names.
struct CableRow {
  CableType type;
  const char* colour;
  engine::Color rim;
  engine::Color body;
};

// The rows' order is the order of the sockets and lamps from left to right, and of the card
// templates. AddCover centres its columns on the second row, so another number of rows needs a new
// centre there.
const std::array<CableRow, 3> kCables = {{
    {CableType::Green, "green", engine::Color::Hex(0x4F8A2E), engine::Color::Hex(0x8CCB52)},
    {CableType::Red, "red", engine::Color::Hex(0xC2433E), engine::Color::Hex(0xFF6B5E)},
    {CableType::Yellow, "yellow", engine::Color::Hex(0xCF962C), engine::Color::Hex(0xFFD04A)},
}};

// Only the carried plug passes false for trigger; the sockets, terminals, clamps and the pedal
// pass true.
engine::BoxCollider2D& Box(Object& o, glm::vec2 size, glm::vec2 offset, bool trigger) {
  return o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = offset, .isTrigger = trigger});
}

/// A cable body of two strokes, its rim under its colour, hanging straight down from `holder`.
garage::CableStroke& Stroke(Object& holder, glm::vec3 from, engine::Color rim, engine::Color body, const char* layer, int order) {
  Object& lines = holder.CreateChild("Cable Body");
  auto& under = lines.Add<engine::LineRenderer>(
      engine::LineRenderer::Settings{.width = 0.3f, .color = rim, .worldSpace = true, .sortingLayer = layer, .sortingOrder = order});
  // The body is 0.2 wide over a rim of 0.3, so 0.05 of rim shows on each side. It sorts at order +
  // 1, so whatever goes on top must start at order + 2, as the carried plug does with its stroke
  // at 20 and its look at 22.
  Object& top = lines.CreateChild("Shine");
  auto& over = top.Add<engine::LineRenderer>(
      engine::LineRenderer::Settings{.width = 0.2f, .color = body, .worldSpace = true, .sortingLayer = layer, .sortingOrder = order + 1});
  return holder.Add<garage::CableStroke>(garage::CableStroke::Settings{.lines = {under, over}, .from = from, .sag = 0.0f});
}

// Slots stack downwards by the number of cards already in content: the first stands at y = 190,
// the second at 0 and the third at -190.
Object& CardSlot(Object& content, const std::string& name) {
  int used = 0;
  for (size_t i = 0; i < content.childCount(); ++i) {
    // A card that is about to be destroyed can still be listed as a child; counting it would put
    // the new card a place too low.
    if (!content.child(i).destroyRequested()) ++used;
  }
  auto& image = engine::MakeImage(content, "ui/panel_popup", name);
  // Anchored to the middle of the right edge, so the x of -115 keeps the slot at the same distance
  // from that edge on any screen width.
  image.rect().SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  image.rect().SetSizeDelta({kCardSize + 30.0f, kCardSize + 30.0f});
  image.rect().SetAnchoredPosition({-kCardSize * 0.5f - 40.0f, kCardGap - kCardGap * static_cast<float>(used)});
  return image.object();
}

garage::Panel::CardTemplate CableCard(const CableRow& row) {
  // Gives back a recipe, not a card: each call makes a new slot and a new plug. The row is
  // captured by value, so the recipe does not lean on the caller's reference.
  return [row](Object& content) -> garage::DraggableUIItem& {
    std::string colour = row.colour;
    Object& slot = CardSlot(content, "Cable " + colour);
    auto& picture = engine::MakeImage(slot, "garage/card_" + colour, "Picture");
    // Lets touches pass through the picture to the slot behind it, which carries the draggable
    // component.
    picture.SetRaycastTarget(false);
    picture.rect().SetSizeDelta({kCardSize, kCardSize * 104.0f / 136.0f});
    // The plug the finger carries, its tip just above the finger and its cable hanging down.
    Object& plug = content.scene().Create("Plug " + colour);
    // The plug is created in the scene and not under the slot, so the card's layout and scale do
    // not reach it.
    plug.transform().SetLocalScale(kPlugInHandScale);
    Picture(Child(plug, "Look", {0.0f, kPlugLook}), "garage/cable_" + colour, "Foreground", 22);
    Stroke(plug, {0.0f, kPlugLook, 0.0f}, row.rim, row.body, "Foreground", 20);
    Box(plug, {0.7f, 0.7f}, {0.0f, 0.1f}, false);
    auto& item = plug.Add<garage::CableItem>();
    plug.SetActive(false);
    return slot.Add<garage::CablePartUIItem>(minigames::InteractableElement::Settings{},
                                             garage::DraggableUIItem::Parts{.spriteItem = item, .picture = picture}, row.type);
  };
}

// What AddBatteryStation needs from the cover: the root that is moved aside, and the cables and
// lamps in the order of kCables, so index i means the same colour in both lists.
struct Cover {
  Object* root = nullptr;
  std::vector<Ref<garage::Cable>> cables;
  std::vector<Ref<garage::BatteryLamp>> lamps;
};

Cover AddCover(Object& closeUp) {
  Cover cover;
  Object& root = Child(closeUp, "Battery Cover", kCoverAt);
  cover.root = &root;
  // A steel plate: the panel picture cooled to the bay's blue-grey.
  Picture(Child(root, "Plate", {0.0f, 0.0f}, kCoverScale), "ui/panel_popup", "Props", 3).SetColor(engine::Color::Hex(0xC8D2E4));
  for (size_t i = 0; i < kCables.size(); ++i) {
    const CableRow& row = kCables[i];
    std::string colour = row.colour;
    float x = kSocketGap * (static_cast<float>(i) - 1.0f);

    Object& lamp = Child(root, "Lamp " + colour, {x, kLampRowY});
    Picture(lamp, "garage/lamp_" + colour, "Props", 4);
    auto& lit = Picture(Child(lamp, "Lit", {0.0f, 0.0f}), "garage/lamp_" + colour + "_on", "Props", 5);
    // The lit picture lies exactly over the dark one at alpha 0, so the lamp looks off until the
    // alpha is raised.
    lit.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    cover.lamps.emplace_back(lamp.Add<garage::BatteryLamp>(
        garage::BatteryLamp::Settings{.cableType = row.type, .spriteRendererOfActivatedLamp = lit}));

    Object& socket = Child(root, "Socket " + colour, {x, kSocketRowY});
    // Sorts one below the socket's own picture, so the glow comes up behind the socket and not
    // over it.
    Object& glow = Child(socket, "Current", {0.0f, 0.0f}, 0.8f);
    Picture(glow, "garage/socket_glow", "Props", 4);
    glow.SetActive(false);
    Picture(socket, "garage/socket_" + colour, "Props", 5);
    // A plug's origin is 0.24 below its tip, so resting the origin 0.24 below the socket's middle
    // brings the tip onto that middle. The plugged-in copy below uses the same offset and so
    // appears where the carried plug came to rest.
    Object& rest = Child(socket, "Plug Rests", {0.0f, -kPlugTip});
    Object& plugged = Child(socket, "Plugged", {0.0f, -kPlugTip});
    Picture(Child(plugged, "Look", {0.0f, kPlugLook}), "garage/cable_" + colour, "Props", 8);
    Stroke(plugged, {0.0f, kPlugLook, 0.0f}, row.rim, row.body, "Props", 6);
    plugged.SetActive(false);
    Box(socket, {1.1f, 1.1f}, {0.0f, 0.0f}, true);
    auto& armature = socket.Add<engine::Armature>(engine::Armature::Settings{.clips = "garage"});
    // The clip marks the moment the current runs; the plug stays in and the socket glows.
    Ref<Object> glowRef = glow;
    Ref<Object> pluggedRef = plugged;
    // Other clip events on this armature are passed over. Nothing in this handler switches the two
    // objects off again, so a second event of the same name changes nothing.
    armature.OnEvent.Add(socket, [glowRef, pluggedRef](const engine::ClipEvent& e) {
      if (e.name != garage::Cable::kCurrentAnimation) return;
      glowRef->SetActive(true);
      pluggedRef->SetActive(true);
    });
    cover.cables.emplace_back(socket.Add<garage::Cable>(garage::Cable::Settings{
        .cableType = row.type, .targetCable = rest, .scalePart = glm::vec3(1.0f), .armature = armature}));
  }
  return cover;
}

void AddBattery(Object& closeUp) {
  Object& battery = Child(closeUp, "Battery", kBatteryAt, kBatteryScale);
  Picture(battery, "garage/item_battery", "Props", 1);
  battery.Add<garage::Battery>();
  // The terminals are children of the close-up and not of the battery, so they are not enlarged
  // with it and the battery's scale has to be worked into their places by hand. The plus one lands
  // at x = -3 - 0.69 * 1.3 = -3.897 and y = -4.45 + 1.6 * 1.3 = -2.37.
  auto terminal = [&](const char* name, const char* sprite, glm::vec2 on, EnergyPointType type) {
    glm::vec2 at{kBatteryAt.x + on.x * kBatteryScale, kBatteryAt.y + on.y * kBatteryScale};
    Object& post = Child(closeUp, name, at);
    Picture(post, sprite, "Props", 2);
    // Reaches from 0.2 below the terminal's foot to 1.8 above it.
    Box(post, {1.2f, 2.0f}, {0.0f, 0.8f}, true);
    post.Add<garage::EnergyPoint>(garage::EnergyPoint::Settings{.energyPointType = type});
  };
  terminal("Terminal Plus", "garage/terminal_plus", kPlusOnBattery, EnergyPointType::Plus);
  terminal("Terminal Minus", "garage/terminal_minus", kMinusOnBattery, EnergyPointType::Minus);
}

garage::Clamp& MakeClamp(Object& charger, const char* name, const char* sprite, glm::vec2 at, EnergyPointType type,
                         Object& cablesEnd, float sag) {
  Object& clamp = Child(charger, name, at, kClampScale);
  Picture(clamp, sprite, "Props", 12);
  // Built hidden, sorted one below the clamp's picture, and handed to the Clamp as its
  // attachedClamp.
  Object& spark = Child(clamp, "Spark", {0.0f, 0.1f}, 0.55f);
  Picture(spark, "garage/socket_glow", "Props", 11);
  spark.SetActive(false);
  // The clamp's cable, pieces of cable laid from its grip into the gauge.
  std::vector<Ref<Object>> pieces;
  // The pieces hang from the kit and not from the clamp, so they do not take on the clamp's
  // movement or scale. The CableStroke on the clamp holds refs to them and to both ends of the
  // cable.
  Object& cable = charger.CreateChild(std::string(name) + " Cable");
  for (int i = 0; i < kCablePieces; ++i) {
    Object& piece = cable.CreateChild("Piece " + std::to_string(i + 1));
    Picture(piece, "garage/battery_cable_body", "Props", 9);
    pieces.emplace_back(piece);
  }
  // The start is in the clamp's own units: 2.22 at scale 0.9 is about 2 above its origin. The end
  // is a marker object shared by both clamps, whose cables differ in sag.
  clamp.Add<garage::CableStroke>(
      garage::CableStroke::Settings{.pieces = std::move(pieces), .from = {0.0f, kClampGrip, 0.0f}, .to = cablesEnd, .sag = sag});
  Box(clamp, {1.0f, 2.0f}, {0.0f, 1.0f}, true);
  return clamp.Add<garage::Clamp>(garage::Clamp::Settings{.attachedClamp = spark, .attachedY = kPostHeight, .energyPointType = type});
}

// Raw pointers to components that live on the kit's objects; AddBatteryStation passes them on at
// once as refs.
struct Charger {
  garage::BatteryCharger* charger = nullptr;
  garage::ProgressBar* bar = nullptr;
};

// Builds from the smallest parts up, because each Settings takes refs to components that must
// already exist: the cells before the bar, then bar, sensor and pedal before PedalCharger, and
// clamps and PedalCharger before BatteryCharger.
Charger AddCharger(Object& closeUp, minigames::Helper* helper) {
  Object& kit = Child(closeUp, "Charging Kit", {0.0f, 0.0f});
  // A child of the close-up, but the kit sits at the close-up's origin, so this place and the
  // clamps' places are in the same coordinates.
  Object& cablesEnd = Child(closeUp, "Clamp Cables End", kClampCablesEnd);
  std::vector<Ref<garage::Clamp>> clamps;
  clamps.emplace_back(MakeClamp(kit, "Clamp Plus", "garage/clamp_plus", kClampPlusAt, EnergyPointType::Plus, cablesEnd, 1.4f));
  clamps.emplace_back(MakeClamp(kit, "Clamp Minus", "garage/clamp_minus", kClampMinusAt, EnergyPointType::Minus, cablesEnd, 0.8f));
  // The clamps have a switch of their own, so turning on the kit alone does not bring them out.
  for (auto& c : clamps) c->object().SetActive(false);

  Object& pedalCharger = Child(kit, "Pedal Charger", kChargerAt);
  // The charge bar on the right-hand tray.
  std::vector<Ref<garage::Progress>> cells;
  for (int i = 0; i < kChargeCells; ++i) {
    // Centres the row on the charger: four cells stand at x = -1.35, -0.45, 0.45 and 1.35. Taking
    // half of kChargeCells - 1 keeps it centred for another count as well.
    float x = kCellGap * (static_cast<float>(i) - (kChargeCells - 1) * 0.5f);
    Object& cell = Child(pedalCharger, "Cell " + std::to_string(i + 1), {x, 0.64f});
    Picture(cell, "garage/charge_cell_empty", "Props", 12);
    Object& sparkle = Child(cell, "Sparkle", {0.0f, 0.2f}, 0.5f);
    Picture(sparkle, "ui/icon_star", "Effects", 1);
    sparkle.SetActive(false);
    auto& particle = sparkle.Add<garage::CompleteParticle>();
    cells.emplace_back(cell.Add<garage::Progress>(garage::Progress::Settings{.done = "garage/charge_cell_full", .completeParticle = particle}));
  }
  auto& bar = pedalCharger.Add<garage::ProgressBar>(garage::ProgressBar::Settings{.progresses = std::move(cells)});

  // The gauge, standing in the kit from the moment the clamps come.
  Object& gauge = Child(kit, "Gauge", kGaugeAt);
  // Face, marks, needle and cap sort from 13 to 16 in that order, so the needle passes over the
  // marks and the cap covers the needle's root.
  Picture(Child(gauge, "Face", {0.0f, 0.0f}, 2.4f), "ui/stage_cell_empty", "Props", 13);
  Picture(Child(gauge, "Empty Mark", {-0.52f, 0.0f}, 0.22f), "ui/stage_cell_empty", "Props", 14).SetColor(engine::Color::Hex(0xFF6B5E));
  Picture(Child(gauge, "Full Mark", {0.52f, 0.0f}, 0.22f), "ui/stage_cell_empty", "Props", 14).SetColor(engine::Color::Hex(0x8CCB52));
  Object& needle = Child(gauge, "Needle", {0.0f, 0.0f});
  // The Sensor is given only the angle for full, so the angle for empty is set on the needle
  // itself.
  needle.transform().SetLocalAngle(kNeedleStart);
  needle.Add<engine::LineRenderer>(engine::LineRenderer::Settings{.points = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.7f, 0.0f}},
                                                                 .width = 0.1f,
                                                                 .color = engine::Color::Hex(0xC2433E),
                                                                 .sortingLayer = "Props",
                                                                 .sortingOrder = 15});
  Picture(Child(gauge, "Cap", {0.0f, 0.0f}, 0.25f), "ui/stage_cell_empty", "Props", 16).SetColor(engine::Color::Hex(0x4A4458));
  auto& sensor = gauge.Add<garage::Sensor>(garage::Sensor::Settings{.pointer = needle, .maxPointerAngle = kNeedleFull});

  // The pedal on the floor; a press swaps its plate down for the length of the clip.
  Object& pedalObject = Child(pedalCharger, "Pedal", kPedalAt, kPedalScale);
  auto& plate = Picture(pedalObject, "garage/pedal", "Props", 12);
  Box(pedalObject, {1.9f, 1.2f}, {0.0f, 0.6f}, true);
  auto& armature = pedalObject.Add<engine::Armature>(engine::Armature::Settings{.clips = "garage"});
  pedalObject.Add<engine::Animator>(engine::Animator::Settings{.controller = "pedal"});
  Ref<engine::SpriteRenderer> plateRef = plate;
  // The picture follows the clip's events and not the touch, which keeps it in step with the
  // animation. A clip that sends pedal_down must also send pedal_up, or the pressed picture stays.
  armature.OnEvent.Add(pedalObject, [plateRef](const engine::ClipEvent& e) {
    auto* p = plateRef.get();
    // The handler holds only a ref, so it checks that the plate is still there when an event
    // arrives.
    if (!p) return;
    if (e.name == "pedal_down") p->SetSprite("garage/pedal_pressed");
    if (e.name == "pedal_up") p->SetSprite("garage/pedal");
  });
  auto& pedal = pedalObject.Add<garage::Pedal>(garage::Pedal::Settings{.armature = armature});

  // Stays an empty ref when no helper was given; both chargers receive it either way.
  Ref<minigames::Helper> hint;
  if (helper) hint = *helper;
  auto& charging = pedalCharger.Add<garage::PedalCharger>(
      garage::PedalCharger::Settings{.pedal = pedal, .sensor = sensor, .progressBar = bar, .pointerHelper = hint});
  // Off by itself as well as through the kit, so the cells and the pedal stay hidden when the kit
  // appears with its gauge.
  pedalCharger.SetActive(false);
  auto& charger = kit.Add<garage::BatteryCharger>(
      garage::BatteryCharger::Settings{.clamps = std::move(clamps), .pedalCharger = charging, .pointerHelper = hint});
  kit.SetActive(false);
  return {&charger, &bar};
}

// Dunmo waits by the lift with a clipboard, and writes the bill when the car is paid.
garage::CharacterGarage& MakeDunmo(Object& parent) {
  Object& o = parent.CreateChild("Friend");
  o.transform().SetPosition({-5.6f, -3.5f, 0.0f});
  // Order -1 keeps the shadow under the figure, which is drawn in the same layer.
  Picture(Child(o, "Shadow", {0, 0}), "cast/shadow_soft", "Characters", -1);
  o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "dunmo", .sortingLayer = "Characters"});
  auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "friend"});
  return o.Add<garage::CharacterGarage>(garage::CharacterGarage::Settings{.animator = animator});
}

}  // namespace

// w.cars must point to an object, since it is dereferenced for carParent. w.helper and
// w.garageScene may be null and then leave empty refs.
garage::DunmoGameplay& AddBatteryStation(engine::Scene& s, const BatteryStationWiring& w) {
  Object& closeUp = s.Create("Battery Close-up");
  Picture(Child(closeUp, "Backdrop", {0.0f, kFloorY}), "garage/bg_closeup_battery", "Background", 5);
  AddBattery(closeUp);
  Cover cover = AddCover(closeUp);
  Charger charger = AddCharger(closeUp, w.helper);
  std::vector<garage::Panel::CardTemplate> cards;
  // Only the recipes are stored here; a card and its plug come into being when a template is
  // called.
  for (const CableRow& row : kCables) cards.push_back(CableCard(row));
  Ref<minigames::Helper> hint;
  if (w.helper) hint = *w.helper;
  auto& batteryScene = closeUp.Add<garage::BatteryScene>(garage::BatteryScene::Settings{.batteryCharger = *charger.charger,
                                                                                        .frontPanel = *cover.root,
                                                                                        .frontX = kCoverAside,
                                                                                        .draggableUIItems = std::move(cards),
                                                                                        .cables = cover.cables,
                                                                                        .batteryLamps = cover.lamps,
                                                                                        .progressBar = *charger.bar,
                                                                                        .pointerHelper = hint});
  // Hides the whole close-up by its root. The kit, the clamps and the pedal charger were switched
  // off separately, so they stay hidden when the root is turned on again.
  closeUp.SetActive(false);

  // These markers are made in the scene and not under the close-up, so switching the close-up off
  // leaves them active.
  auto point = [&s](const char* name, glm::vec2 at) -> Object& {
    Object& o = s.Create(name);
    o.transform().SetPosition({at.x, at.y, 0.0f});
    return o;
  };
  Object& comes = point("Dunmo's Car Comes From", w.carComesFrom);
  Object& stops = point("Dunmo's Car Stops At", w.carStopsAt);
  Object& leaves = point("Dunmo's Car Leaves To", w.carLeavesTo);
  Ref<garage::GarageScene> wall;
  if (w.garageScene) wall = *w.garageScene;
  // The gameplay gets an object of its own because the close-up is inactive by now, and a
  // component placed there would be inactive with it. MakeDunmo goes in as a function, so the
  // character is made when the template is called.
  return s.Create("Battery Station")
      .Add<garage::DunmoGameplay>(garage::Gameplay::Settings{.characterTemplate = MakeDunmo,
                                                             .carParent = *w.cars,
                                                             .leftPoint = comes,
                                                             .centerPoint = stops,
                                                             .outPoint = leaves,
                                                             .pointerHelper = hint},
                                  garage::DunmoGameplay::Parts{.battery = batteryScene, .garageScene = wall});
}

}  // namespace garage
