/*
 * Builds the engine repair close-up and the three jobs done there: fitting parts from a side list,
 * filling oil and spraying grease away. AddEngineStation makes the engine view, lamp, list and
 * sparkle first, then the jobs that refer to them, and finally one DabbitGameplay that ties them
 * together. The view's armature is shared by the engine and the oil step, and the sparkle by the
 * repair and cleaning steps. Much of it starts hidden or disabled and waits for those components
 * to switch it on. BindEngineStation then connects the returned gameplay with the garage in both
 * directions.
 */
#include "minigames/garage/scene/engine_station.h"

#include "foundation/scene/scene_pieces.h"

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_builders.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/action_point_base.h"
#include "minigames/framework/interaction/interactable_element.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/complete_particle.h"
#include "minigames/garage/engine/dabbit_gameplay.h"
#include "minigames/garage/engine/engine.h"
#include "minigames/garage/engine/engine_cleaning.h"
#include "minigames/garage/engine/engine_detail.h"
#include "minigames/garage/engine/engine_detail_object.h"
#include "minigames/garage/engine/engine_dirt.h"
#include "minigames/garage/engine/engine_fix_button_ui.h"
#include "minigames/garage/engine/engine_fix_ui.h"
#include "minigames/garage/engine/engine_oil_can.h"
#include "minigames/garage/engine/engine_refill.h"
#include "minigames/garage/engine/engine_repair.h"
#include "minigames/garage/engine/engine_repair_lighting.h"
#include "minigames/garage/engine/engine_spray.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_door.h"

namespace garage {

using foundation::Picture;
using foundation::Child;
namespace {

using engine::Object;
using engine::Ref;
using garage::EngineDetailType;

// The engine close-up fills the 10.8-high view; the engine sits in its bay at the middle.
constexpr float kFloorY = -5.4f;
// The tank's place also decides where the oil can pours: AddOilStep derives the mouth from it,
// (5.3, -1.5 + 1.46) = (5.3, -0.04). Moving the tank moves the pouring place with it.
constexpr glm::vec2 kTankAt{5.3f, -1.5f};
// The tank's mouth above its pivot.
constexpr float kMouthHeight = 1.46f;
constexpr float kCanScale = 0.8f;
// The can's spout above and right of its pivot, at its own scale.
constexpr glm::vec2 kSpout{1.36f, 2.0f};
// The waiting places have the same height as the places off to the side where the can and the
// spray start, so the way between them is level.
constexpr glm::vec2 kCanWaits{7.2f, -4.9f};
constexpr glm::vec2 kOffRight{13.0f, -4.9f};
constexpr glm::vec2 kSprayWaits{-7.2f, -4.9f};
constexpr glm::vec2 kSprayOffLeft{-13.0f, -4.9f};
constexpr glm::vec2 kSprayNozzle{0.24f, 2.45f};

// One row describes a part in both places where it appears, on the engine and in the side list.
// The type is what links the two, so it must be different in each row.
struct PartRow {
  EngineDetailType type;
  const char* name;
  const char* sprite;
  glm::vec2 place;  // on the engine, from its middle
  glm::vec2 icon;   // size in the side list
};

// One place for each part drawn on the engine.
const std::array<PartRow, 5> kParts = {{
    {EngineDetailType::Detail1, "Filter", "garage/engine_part_filter", {-2.0f, 0.8f}, {132.0f, 132.0f}},
    {EngineDetailType::Detail2, "Cap", "garage/engine_part_cap", {0.0f, 0.9f}, {120.0f, 120.0f}},
    {EngineDetailType::Detail3, "Wedge", "garage/engine_part_wedge", {2.0f, 0.74f}, {132.0f, 116.0f}},
    {EngineDetailType::Detail4, "Gear", "garage/engine_part_gear", {-1.3f, -1.0f}, {132.0f, 132.0f}},
    {EngineDetailType::Detail5, "Pipe", "garage/engine_part_pipe", {1.2f, -1.0f}, {180.0f, 68.0f}},
}};

struct DirtRow {
  const char* sprite;
  glm::vec2 at;
};
const std::array<DirtRow, 4> kDirt = {{
    {"garage/engine_dirt_1", {-2.9f, -1.75f}},
    {"garage/engine_dirt_2", {2.95f, 1.9f}},
    {"garage/engine_dirt_2", {0.2f, -2.05f}},
    {"garage/engine_dirt_1", {-0.9f, 2.0f}},
}};

// The collider comes back enabled. Callers whose area should not react yet switch it off
// themselves.
engine::BoxCollider2D& Trigger(Object& o, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f}) {
  return o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = offset, .isTrigger = true});
}

// Dabbit waits by the lift, and puts the racing helmet on before driving off.
garage::CharacterGarage& MakeDabbit(Object& parent) {
  // This function is handed to the gameplay as its character template, so it must build a complete
  // friend under whatever parent it is given and rely on nothing else from this scene. The
  // position is set in world space, not relative to the parent.
  Object& o = parent.CreateChild("Friend");
  o.transform().SetPosition({-5.6f, -3.5f, 0.0f});
  Picture(Child(o, "Shadow", {0, 0}), "cast/shadow_soft", "Characters", -1);
  o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "dabbit", .sortingLayer = "Characters"});
  auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "friend"});
  return o.Add<garage::DabbitCharacterGarage>(garage::CharacterGarage::Settings{.animator = animator},
                                              garage::DabbitCharacterGarage::DabbitSettings{});
}

// Pointers to parts owned by the scene, gathered so that the later steps can refer to them. They
// are valid only as long as the close-up exists.
struct EngineView {
  garage::Engine* engine = nullptr;
  engine::Armature* armature = nullptr;
  engine::SpriteRenderer* tank = nullptr;
  Object* root = nullptr;
  std::vector<Ref<garage::EngineDirt>> dirt;
};

// Builds the close-up under one root, so that a single switch shows or hides it. The part places
// and grease hang on the engine block and move with it; the tank hangs on the root and stays still
// when the block bounces or shakes.
EngineView AddEngineView(engine::Scene& s) {
  EngineView view;
  Object& root = s.Create("Engine Close-up");
  view.root = &root;
  Picture(Child(root, "Backdrop", {0.0f, kFloorY}), "garage/bg_closeup_engine", "Background", 5);
  Object& block = Child(root, "Engine", {0.0f, 0.0f});
  // The drawing order within Props is built up from here: the engine 1, fitted parts 2, the rings
  // of the places 3, the tank 4 and grease 6. The cans at 30 and their drops or mist at 31 come in
  // front of all of these.
  Picture(block, "garage/engine_top", "Props", 1);
  std::vector<Ref<garage::EngineDetail>> places;
  for (const PartRow& row : kParts) {
    Object& place = Child(block, std::string("Place ") + row.name, row.place);
    auto& ring = Picture(place, "garage/engine_slot", "Props", 3);
    // The ring and the touch area both start switched off, so an empty place neither shows nor
    // reacts at first.
    ring.SetEnabled(false);
    auto& area = Trigger(place, {1.3f, 1.3f});
    area.SetEnabled(false);
    // The fitted part is a child with a picture of its own, because the place's own picture is the
    // ring. The two can then be shown independently.
    auto& fitted = Picture(Child(place, "Part", {0, 0}), row.sprite, "Props", 2);
    places.emplace_back(place.Add<garage::EngineDetail>(row.type, fitted));
  }
  for (size_t i = 0; i < kDirt.size(); ++i) {
    Object& spot = Child(block, "Grease " + std::to_string(i + 1), kDirt[i].at);
    auto& sprite = Picture(spot, kDirt[i].sprite, "Props", 6);
    auto& area = Trigger(spot, {1.2f, 1.0f});
    area.SetEnabled(false);
    view.dirt.emplace_back(spot.Add<garage::EngineDirt>(garage::EngineDirt::Settings{.spriteRenderer = sprite, .boxCollider2D = area}));
  }
  Object& tank = Child(root, "Oil Tank", kTankAt);
  view.tank = &Picture(tank, "garage/engine_open", "Props", 4);
  view.armature = &root.Add<engine::Armature>(engine::Armature::Settings{.clips = "garage"});
  // The clips mark their moments; the pictures answer here.
  Ref<engine::SpriteRenderer> tankPicture = *view.tank;
  // The handler outlives this function, so it captures references to the objects themselves and
  // not the local view, which is returned by value.
  Ref<Object> blockRef = block;
  view.armature->OnEvent.Add(root, [tankPicture, blockRef](const engine::ClipEvent& e) {
    // These names must match the events marked in the armature's clips; an event with another name
    // is ignored.
    if (e.name == "tank_filling") {
      tankPicture->SetSprite("garage/engine_filling");
    } else if (e.name == "engine_show") {
      // The block is shrunk first so that the tween has some way to go. OutBack overshoots 1.0 a
      // little before settling, which gives the engine a pop as it appears.
      blockRef->transform().SetLocalScale(0.85f);
      engine::tween::ScaleTo(blockRef->transform(), 1.0f, 0.5f).Ease(engine::Ease::OutBack);
    } else if (e.name == "engine_start") {
      engine::tween::ShakePosition(blockRef->transform(), 0.9f, {0.08f, 0.05f, 0.0f});
    }
  });
  view.engine = &root.Add<garage::Engine>(garage::Engine::Settings{.armature = *view.armature,
                                                                   .engineDetails = std::move(places),
                                                                   .showAnimation = "engine_show",
                                                                   .finishAnimation = "engine_finish"});
  root.SetActive(false);
  return view;
}

// Both pictures start fully transparent, so the lamp does not flash when its object is switched
// on. Orders 6 and 7 put them just over the backdrop, which is at 5 in the same layer.
garage::EngineRepairLighting& AddLighting(engine::Scene& s) {
  Object& o = s.Create("Engine Lamp");
  auto& dark = Picture(Child(o, "Dim", {0.0f, 0.0f}, 9.0f), "economy/dimmer_dot", "Background", 6);
  dark.SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  auto& light = Picture(Child(o, "Glow", {0.0f, 0.2f}, 3.6f), "apartment/lamp_glow", "Background", 7);
  light.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  auto& lighting = o.Add<garage::EngineRepairLighting>(
      garage::EngineRepairLighting::Settings{.light = light, .dark = dark, .valueOfDark = 0.45f});
  o.SetActive(false);
  return lighting;
}

// Builds the side list with one button for each row of kParts, in the same order.
garage::EngineFixUI& AddPartsList(const EngineStationWiring& w) {
  // The pointers for the interface, coin frame, helper and car parent are dereferenced while the
  // station is built, so the wiring must be filled in before AddEngineStation is called.
  Object& ui = *w.ui;
  auto& listRoot = engine::MakeRect(ui, "Engine Parts List");
  listRoot.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  listRoot.SetPivot({1.0f, 0.5f});
  listRoot.SetSizeDelta({240.0f, 840.0f});
  // The list is anchored and pivoted at the right edge, so an offset of 240, its own width, puts
  // its left side exactly on that edge and the list out of view. It also starts one height up, and
  // fully transparent through its canvas group.
  listRoot.SetAnchoredPosition({240.0f, 840.0f});
  auto& listGroup = listRoot.object().Add<engine::CanvasGroup>();
  listGroup.SetAlpha(0.0f);
  engine::MakePanel(listRoot.object(), "ui/panel_popup", {240.0f, 840.0f}, "Backing");
  auto& scroll = engine::MakeScrollView(listRoot.object(), {220.0f, 800.0f});
  auto& scrollGroup = scroll.object().Add<engine::CanvasGroup>();
  // With all five icons shown, their heights of 132, 120, 116, 132 and 68 make 568. Four gaps of
  // 26 and the top padding of 30 bring that to 702, which fits the 800 of the scroll view. Larger
  // icons or further rows would make the list scroll.
  scroll.content()->object().Add<engine::VerticalLayout>(engine::RowLayout::Settings{
      .padding = {.top = 30.0f}, .spacing = 26.0f, .childAlignment = engine::Anchor::Top, .fitHeight = true});
  std::vector<Ref<garage::FixButtonUI>> buttons;
  for (const PartRow& row : kParts) {
    auto& icon = engine::MakeImage(scroll.content()->object(), row.sprite, std::string("Part ") + row.name);
    icon.rect().SetSizeDelta(row.icon);
    buttons.emplace_back(icon.object().Add<garage::EngineFixButtonUI>(row.type));
    // The buttons are made in advance but stay hidden until they are wanted.
    icon.object().SetActive(false);
  }
  return listRoot.object().Add<garage::EngineFixUI>(
      garage::FixUIBase::Settings{.canvasGroup = listGroup,
                                  .scrollRectCanvasGroup = scrollGroup,
                                  .scrollRect = scroll,
                                  .panelRect = listRoot,
                                  .fixButtons = std::move(buttons),
                                  .coinFrame = *w.coinFrame},
      garage::EngineFixUI::Parts{.pointerHelper = *w.helper});
}

// Passed to EngineRepair as a function and not called here, so the repair step makes the carried
// part itself. The part comes back inactive and must be activated before it can be seen or
// touched.
garage::EngineDetailObject& MakePartInHand(Object& parent) {
  Object& o = parent.CreateChild("Part In Hand");
  auto& sprite = Picture(o, "", "Foreground", 20);
  Trigger(o, {0.9f, 0.9f});
  auto& part = o.Add<garage::EngineDetailObject>(garage::EngineDetailObject::Settings{.spriteRenderer = sprite});
  o.SetActive(false);
  return part;
}

// Sets up the can, the place it starts from, the point where it waits and the point over the tank
// where it sticks, and hands them to the refill step.
garage::EngineRefill& AddOilStep(engine::Scene& s, const EngineStationWiring& w, engine::Armature& armature) {
  glm::vec2 mouth{kTankAt.x, kTankAt.y + kMouthHeight};
  // The can stands so that its spout hangs over the tank's mouth.
  Object& filler = s.Create("Oil Filler");
  // Works back from the mouth to where the can's pivot must be, with the can's scale counted in: x
  // = 5.3 - 1.36 * 0.8 = 4.212 and y = -0.04 + 0.25 = 0.21. The spout then hangs at (5.3, 1.81),
  // straight above the mouth. If the can's scale or drawing changes, its constants must follow or
  // the oil will miss the tank.
  filler.transform().SetPosition({mouth.x - kSpout.x * kCanScale, mouth.y + 0.25f, 0.0f});
  Trigger(filler, {1.4f, 1.4f}, {0.4f, 0.9f});
  // A kinematic body gives the trigger a place in the physics without letting gravity pull the
  // point down.
  filler.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.type = engine::BodyType::Kinematic});
  filler.Add<minigames::ActionPointBase>(minigames::ActionPointBase::Settings{
      .triggerMode = minigames::ActionPointBase::OnTriggerMode::StickToPoint, .isInteractable = true});
  filler.SetActive(false);
  Object& waits = s.Create("Oil Can Waits");
  waits.transform().SetPosition({kCanWaits.x, kCanWaits.y, 0.0f});

  Object& can = s.Create("Oil Can");
  can.transform().SetPosition({kOffRight.x, kOffRight.y, 0.0f});
  can.transform().SetLocalScale(kCanScale);
  auto& canPicture = Picture(can, "garage/item_oil_can", "Props", 30);
  Trigger(can, {2.4f, 2.2f}, {0.0f, 1.1f});
  // A child of the can, so it inherits the scale of 0.8; the spout is therefore given at the can's
  // own scale, without multiplying.
  Object& stream = Child(can, "Oil Stream", kSpout);
  for (int i = 0; i < 4; ++i) {
    // The drops lie 0.4, 0.9, 1.4 and 1.9 below the spout, or 0.32 to 1.52 after scaling. With the
    // can upright at its pouring point, the last one ends 0.33 above the tank's mouth.
    auto& drop = Picture(Child(stream, "Drop " + std::to_string(i + 1), {0.0f, -0.4f - 0.5f * static_cast<float>(i)}, 0.6f),
                         "garage/item_bubble", "Props", 31);
    drop.SetColor(engine::Color::Hex(0xE0A030));
  }
  stream.SetActive(false);
  auto& oilCan = can.Add<garage::EngineOilCan>(
      minigames::ActionItemBase::Settings{.snapTime = 0.3f},
      garage::EngineOilCan::Parts{.spriteRenderer = canPicture, .particles = stream});
  can.SetActive(false);
  // The armature is the one made in AddEngineView, so the events of clips played on it reach the
  // handler there, which changes the tank's picture.
  return s.Create("Oil Step").Add<garage::EngineRefill>(garage::EngineRefill::Settings{.armature = armature,
                                                                                      .engineOilCan = oilCan,
                                                                                      .oilCanPoint = waits,
                                                                                      .reachCanPoint = filler,
                                                                                      .pointerHelper = *w.helper,
                                                                                      .openEngineAnimation = "engine_open",
                                                                                      .fillingAnimation = "engine_filling"});
}

// Sets up the spray can with a separate nozzle. The can's own collider is for taking hold of it,
// and the nozzle's collider marks where the spray reaches.
garage::EngineCleaning& AddCleaningStep(engine::Scene& s, const EngineStationWiring& w, EngineView& view,
                                        garage::CompleteParticle& sparkle) {
  Object& can = s.Create("Cleaning Spray");
  can.transform().SetPosition({kSprayOffLeft.x, kSprayOffLeft.y, 0.0f});
  Picture(can, "garage/item_spray_can", "Props", 30);
  auto& body = Trigger(can, {1.3f, 2.7f}, {0.0f, 1.3f});
  // The can's collider is off here and the interactable is disabled further down, and the object
  // itself is inactive too. All three must be switched on before the spray can be dragged.
  body.SetEnabled(false);
  Object& nozzle = Child(can, "Nozzle", kSprayNozzle);
  // The trigger's offset is the same as the position of the mist below, so grease is met where the
  // mist is drawn. Change the two together.
  Trigger(nozzle, {1.2f, 1.0f}, {0.7f, 0.1f});
  auto& nozzleSpray = nozzle.Add<garage::EngineSpray>();
  Object& mist = Child(nozzle, "Mist", {0.7f, 0.1f}, 1.3f);
  Picture(mist, "garage/spray_nozzle_mist", "Props", 31);
  mist.SetActive(false);
  auto& spray = can.Add<minigames::InteractableElement>(minigames::InteractableElement::Settings{
      .interactableType = minigames::InteractableElement::InteractableType::Drop,
      .defaultSortingLayer = "Props",
      .grabbedSortingLayer = "Foreground"});
  spray.SetEnabled(false);
  Ref<Object> mistRef = mist;
  // The mist shows only while the can is being dragged. The reference is captured by value because
  // these handlers run long after this function has returned.
  spray.BeginDrag.Add(can, [mistRef] { mistRef->SetActive(true); });
  spray.EndDrag.Add(can, [mistRef] { mistRef->SetActive(false); });
  can.SetActive(false);
  Object& waits = s.Create("Spray Waits");
  waits.transform().SetPosition({kSprayWaits.x, kSprayWaits.y, 0.0f});
  return s.Create("Cleaning Step").Add<garage::EngineCleaning>(garage::EngineCleaning::Settings{.doneParticle = sparkle,
                                                                                              .sprayObject = spray,
                                                                                              .engineSpray = nozzleSpray,
                                                                                              .sprayPoint = waits,
                                                                                              .dirt = view.dirt,
                                                                                              .pointerHelper = *w.helper});
}

garage::CompleteParticle& AddSparkle(engine::Scene& s) {
  Object& o = s.Create("Engine Sparkle");
  for (int i = 0; i < 3; ++i) {
    // The stars stand at x = -0.5, 0 and 0.5, and i % 2 lifts only the middle one by 0.3, which
    // makes a small arch.
    Picture(Child(o, "Star " + std::to_string(i + 1), {-0.5f + 0.5f * static_cast<float>(i), 0.3f * static_cast<float>(i % 2)}, 0.5f),
            "ui/icon_star", "Effects", 1);
  }
  auto& sparkle = o.Add<garage::CompleteParticle>();
  o.SetActive(false);
  return sparkle;
}

}  // namespace

// The engine view, list, lighting and sparkle are made before the steps because the steps take
// references to them. EngineRepair and DabbitGameplay share the station object, while the oil and
// cleaning steps have objects of their own.
garage::DabbitGameplay& AddEngineStation(engine::Scene& s, const EngineStationWiring& w) {
  EngineView view = AddEngineView(s);
  auto& lighting = AddLighting(s);
  auto& list = AddPartsList(w);
  auto& sparkle = AddSparkle(s);
  Object& station = s.Create("Engine Station");
  // Repair and cleaning get the same sparkle, so there is one effect object for both, not one
  // each.
  auto& repair = station.Add<garage::EngineRepair>(garage::EngineRepair::Settings{.doneParticle = sparkle,
                                                                                  .engineFixUI = list,
                                                                                  .engineDetailObject = MakePartInHand,
                                                                                  .engine = *view.engine,
                                                                                  .engineRepairLighting = lighting});
  auto& refill = AddOilStep(s, w, *view.armature);
  auto& cleaning = AddCleaningStep(s, w, view, sparkle);
  // Turns the plain coordinates of the wiring into scene objects, since the gameplay takes its
  // points as objects.
  auto point = [&s](const char* name, glm::vec2 at) -> Object& {
    Object& o = s.Create(name);
    o.transform().SetPosition({at.x, at.y, 0.0f});
    return o;
  };
  Object& comes = point("Dabbit's Car Comes From", w.carComesFrom);
  Object& stops = point("Dabbit's Car Stops At", w.carStopsAt);
  Object& leaves = point("Dabbit's Car Leaves To", w.carLeavesTo);
  return station.Add<garage::DabbitGameplay>(
      garage::Gameplay::Settings{.characterTemplate = MakeDabbit,
                                 .carParent = *w.cars,
                                 .leftPoint = comes,
                                 .centerPoint = stops,
                                 .outPoint = leaves,
                                 .pointerHelper = *w.helper},
      garage::DabbitGameplay::Parts{.engine = *view.engine,
                                    .engineRepair = repair,
                                    .engineRefill = refill,
                                    .engineCleaning = cleaning,
                                    .engineRepairLighting = lighting});
}

// Call this with the gameplay returned by AddEngineStation. The garage's hook is assigned, not
// added to, so binding another station to the same garage replaces the earlier one.
void BindEngineStation(garage::DabbitGameplay& station, garage::Garage& game) {
  station.SetGarage(game);
  Ref<garage::DabbitGameplay> ref = station;
  game.prepareToRace = [ref] {
    // The garage keeps this hook; the station is an object of its own and may be torn down first.
    if (auto* st = ref.get()) st->PrepareToRace();
  };
}

}  // namespace garage
