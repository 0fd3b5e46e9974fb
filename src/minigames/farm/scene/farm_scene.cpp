/*
 * Builds the whole farm scene in code: camera, sounds, shared interface, the field with its five
 * work stages, the crow and mole thieves, and the hen house. BuildFarm drives it, and the helpers
 * above it each build one piece and hand back references, which are passed on to whatever is built
 * later. The order therefore follows dependencies: field and points first, then triggers, stages
 * and thieves, then the hen house, and the Farm component near the end because it takes references
 * to nearly all of them. Many pieces are left inactive here and have to be woken during play. The
 * hearts are shared by the watering stage and the hen house.
 */
#include "minigames/farm/scene/farm_scene.h"

#include <string>
#include <vector>

#include "characters/views/blueprint_spawner.h"
#include "economy/drops/drops_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/sound_repositroy.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/exit_popup.h"
#include "foundation/scene/scene_pieces.h"
#include "minigames/farm/clip_pictures.h"
#include "minigames/farm/farm.h"
#include "minigames/farm/farm_installer.h"
#include "minigames/farm/farmer.h"
#include "minigames/farm/field/clean_up.h"
#include "minigames/farm/field/defending.h"
#include "minigames/farm/field/growing.h"
#include "minigames/farm/field/plants.h"
#include "minigames/farm/field/tractor.h"
#include "minigames/farm/henhouse/chickens.h"
#include "minigames/framework/achievements/achievements_banner.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/scene/scene_kit.h"

namespace farm {

using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::Child;
using foundation::Picture;

namespace {

// The field's backdrop stands on the bottom of the 10.8-high view; its anchors count from there.
constexpr float kFloor = -5.4f;
// The left end of the upper band. The top pass runs rightward from here and the bottom pass
// leftward from the other side, so the two strips start at opposite ends, 12.4 apart in x.
constexpr glm::vec2 kTopStrip{-6.2f, -0.5f};
constexpr glm::vec2 kBottomStrip{6.2f, -2.6f};
// The height shared by the spawn point and the points where clean-up and sowing end, below both
// rows of holes.
constexpr float kLaneY = -4.6f;
// Where the tractor stands to begin each pass: far enough in that its plough stays on a 4:3 screen.
constexpr glm::vec2 kTopPassStart{-5.0f, kTopStrip.y};
// The mirror of the top start: 5.0 to the right instead of the left, because the second pass runs
// the other way.
constexpr glm::vec2 kBottomPassStart{5.0f, kBottomStrip.y};
// The two sorting lines between the bands, 0.2 below where the farmer's lines count from.
constexpr float kTopLine = -1.2f;
constexpr float kBottomLine = -3.3f;
// The first four are the top row and the last four the bottom row; AddField tells them apart by
// index alone, so the order matters. Neighbours in a row are 3.2 apart and alternate by 0.5 in
// height.
constexpr glm::vec2 kHoles[] = {{-4.8f, -0.25f}, {-1.6f, -0.75f}, {1.6f, -0.25f}, {4.8f, -0.75f},
                                {-4.8f, -2.35f}, {-1.6f, -2.85f}, {1.6f, -2.35f}, {4.8f, -2.85f}};
// A rock or a hole takes a finger round it, more than its picture.
constexpr glm::vec2 kRockGrab{1.5f, 1.1f};
constexpr glm::vec2 kHoleGrab{1.6f, 1.2f};
constexpr int kTopRowOrder = 11;
// Past the side of a 21:9 screen (12.6 from the middle), with room for a crow's wings.
constexpr float kOffScreen = 14.5f;
// One above the top row, so the nearer holes and what grows in them draw over the farther ones.
// Both rows are above the rocks, which use 9 on the same layer.
constexpr int kBottomRowOrder = 12;

Object& At(Object& parent, std::string name, glm::vec2 at, float scale = 1.0f) { return Child(parent, std::move(name), at, scale); }

// Puts "farm/" before the id, so callers pass the bare picture name. Sprites handed straight to a
// component or to the interface builders, such as the broken egg or the hole mask, need the full
// path instead.
engine::SpriteRenderer& Art(Object& o, const std::string& id, const char* layer, int order) { return Picture(o, "farm/" + id, layer, order); }

// Makes a trigger, which reports touches but pushes nothing. Parts that eggs must land on or
// bounce off (shelves, floor, basket, rims) add their own solid colliders and do not use this.
engine::BoxCollider2D& Body(Object& o, glm::vec2 size, glm::vec2 offset = {0.0f, 0.0f}) {
  return o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = offset, .isTrigger = true});
}

engine::ClipRef Clip(const char* name) { return engine::AudioClip::Load(name); }

// The table of sound names and the clips behind them. Each name has one clip here, and two names,
// "water_the_plants" and "watering", lead to the same one.
std::vector<foundation::NamedSound> FarmSounds() {
  std::vector<foundation::NamedSound> out;
  // The can's pour is the clip "watering", which the plant's drink stops by that name.
  out.push_back({"water_the_plants", {"watering"}});
  for (const char* name : {"pick_rock", "dig", "put_seeds", "watering", "wheelbarrow", "vegetable_and_flower_poping",
                           "mole_digging", "mole_gets_out_of_hole", "mole_stealed", "mole_hit", "mole_falling", "rooster"}) {
    out.push_back({name, {name}});
  }
  out.push_back({"farm", {"farm"}});
  return out;
}

// The name picks the pictures as well as the object: "plant" needs stage_plant_off, stage_plant_on
// and stage_plant_done. The index sets the place in the row, so index 4 stands 5.2 right of the
// row's origin; the 0.6 scale shrinks the button, not the spacing.
FarmState::Button StageButton(Object& row, const char* name, int index) {
  Object& o = At(row, std::string(name) + " Button", {1.3f * static_cast<float>(index), 0.0f}, 0.6f);
  auto& picture = Art(o, std::string("stage_") + name + "_off", "Foreground", 40);
  std::string base = std::string("farm/stage_") + name;
  return FarmState::Button{.buttonState = picture, .offState = base + "_off", .onState = base + "_on", .completeState = base + "_done"};
}

// What AddField leaves for BuildFarm to wire into the stages: the field's root, the parent of the
// holes, the things to clear away and the two plough strips.
struct Field {
  Object* outside = nullptr;
  Object* holes = nullptr;
  std::vector<Ref<CleanItem>> rocks{};
  Ref<engine::SpriteRenderer> topStrip{};
  Ref<engine::SpriteRenderer> bottomStrip{};
};

// The name serves both as object name and picture id. The strip starts with zero width at its
// picture's own height, and inactive, so no ploughed ground shows until something wakes it and
// widens it. Sliced mode lets the width change without scaling the picture.
engine::SpriteRenderer& Strip(Object& parent, const char* name, glm::vec2 at, int order) {
  Object& o = At(parent, name, at);
  auto& strip = Art(o, name, "Background", order);
  strip.SetDrawMode(engine::SpriteDrawMode::Sliced);
  strip.SetSize({0.0f, strip.size().y});
  o.SetActive(false);
  return strip;
}

// Layers the ground from the bottom up: back 0, wild growth 1, plough strips 2 and 3, so a
// widening strip covers the wild field. Rocks and holes go on the Characters layer instead.
Field AddField(Scene& s) {
  Field field;
  Object& outside = s.Create("FarmOutside");
  field.outside = &outside;
  Art(At(outside, "Field Back", {0.0f, kFloor}), "field_back", "Background", 0);
  Art(At(outside, "Field Wild", {0.0f, kFloor}), "field_wild", "Background", 1);
  field.topStrip = Strip(outside, "plough_strip_top", kTopStrip, 2);
  field.bottomStrip = Strip(outside, "plough_strip_bottom", kBottomStrip, 3);

  // The rocks and the weed, lying over the wild field.
  const glm::vec2 rockAt[] = {{-4.0f, -1.3f}, {-0.9f, -2.0f}, {2.3f, -1.1f}, {4.5f, -2.3f}, {1.0f, -3.5f}};
  // The count has to match both rockAt and the pictures rock_1 to rock_5, since the loop index
  // picks the position and index plus one picks the picture.
  for (int i = 0; i < 5; ++i) {
    Object& rock = At(outside, "Rock " + std::to_string(i + 1), rockAt[i]);
    rock.SetTag(CleanItem::kRockTag);
    Art(rock, "rock_" + std::to_string(i + 1), "Characters", 9);
    Body(rock, kRockGrab, {0.0f, 0.45f});
    field.rocks.emplace_back(rock.Add<CleanItem>());
  }
  // The weed joins the same list as the rocks and is cleared through the same component, but gets
  // no rock tag; the tag is how code can tell the two kinds apart.
  Object& weed = At(outside, "Weed", {-2.7f, -3.3f});
  Art(weed, "weed", "Characters", 9);
  Body(weed, kRockGrab, {0.0f, 0.6f});
  field.rocks.emplace_back(weed.Add<CleanItem>());

  // The eight holes under one parent, woken when the sowing starts; each with its mole.
  Object& holes = At(outside, "Holes", {0.0f, 0.0f});
  field.holes = &holes;
  // Runs over kHoles, with indices 0 to 3 as the top row and 4 to 7 as the bottom. The row decides
  // depth, sorting order and plant type together, so a hole moved to the other row must change all
  // three.
  for (int i = 0; i < 8; ++i) {
    bool bottom = i >= 4;
    Object& hole = At(holes, "Hole " + std::to_string(i + 1), kHoles[i]);
    // At places things by x and y only, so the depth is set in a second step. Hole 5, for example,
    // ends at (-4.8, -2.35, -0.1).
    if (bottom) hole.transform().SetLocalPosition({kHoles[i].x, kHoles[i].y, -0.1f});
    // The group sorts a hole as one unit. The orders inside it (soil 0, mole 3) count only within
    // that hole, so a top-row mole at 3 still stays behind a bottom-row hole.
    hole.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Characters", .sortingOrder = bottom ? kBottomRowOrder : kTopRowOrder});
    // The hole's mole is its first child; it shows only above the ground, inside the hole's mask.
    Object& mole = At(hole, "Mole", {0.0f, 0.0f});
    auto& moleLook = Art(mole, "mole_up", "Characters", 3);
    moleLook.SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
    mole.Add<engine::Animator>(engine::Animator::Settings{.controller = "farm_mole"});
    mole.Add<ClipPictures>(moleLook);
    Body(mole, {1.4f, 1.4f}, {0.0f, 0.5f});
    mole.Add<Mole>();
    mole.SetActive(false);
    // Created after the mole, as is the soil, so that the mole keeps its place as first child.
    // Without this mask the mole would not be drawn at all, because its picture shows only inside
    // one.
    At(hole, "Mole Mask", {0.0f, 0.0f}).Add<engine::SpriteMask>(engine::SpriteMask::Settings{.sprite = "farm/hole_mask"});
    Art(At(hole, "Soil", {0.0f, 0.0f}), "hole_empty", "Characters", 0);
    Body(hole, kHoleGrab, {0.0f, 0.3f});
    hole.Add<PlantHole>(PlantHole::Settings{.plantType = bottom ? PlantPositionType::Bottom : PlantPositionType::Top,
                                            .plantsGrow = Clip("plants_grow"),
                                            .pickVegetables = Clip("vegetable_and_flower_poping")});
  }
  // Put to sleep as a whole once every hole is complete. Waking this parent does not wake the
  // moles, which were each switched off on their own.
  holes.SetActive(false);
  return field;
}

// Builds a sleeping end-of-field trigger and the point that goes with it. The point is a sibling,
// not a child, so its position is in the parent's coordinates like the trigger's and it stays
// active while the trigger sleeps.
TractorTrigger& Trigger(Object& parent, const char* name, TriggerType type, glm::vec2 at, glm::vec2 size, glm::vec3 direction, glm::vec2 out) {
  Object& o = At(parent, name, at);
  Body(o, size);
  Object& outPoint = At(parent, std::string(name) + " Out", out);
  auto& trigger = o.Add<TractorTrigger>(TractorTrigger::Settings{.triggerType = type, .direction = direction, .outOfFieldPoint = outPoint});
  o.SetActive(false);
  return trigger;
}

// Builds the warning banner asleep, with an empty title. The view holds both the crow and the mole
// picture so that one banner can serve either thief; the icon merely starts as the crow. The icon
// sits at -230 and the title spans -140 to 280, which keeps them apart.
BewareView& AddBewareBanner(Object& canvas) {
  auto& banner = engine::MakeImage(canvas, "farm/beware_banner", "Beware Banner");
  banner.rect().CentreOn(engine::Anchor::Centre, {0.0f, 120.0f});
  // The banner lies near the middle of the screen, so it must let presses through to the field
  // beneath.
  banner.SetRaycastTarget(false);
  auto& icon = engine::MakeImage(banner.object(), "farm/beware_crow", "Icon");
  icon.rect().CentreOn(engine::Anchor::Centre, {-230.0f, 0.0f});
  icon.object().transform().SetLocalScale(0.8f);
  icon.SetRaycastTarget(false);
  auto& title = engine::MakeLabel(banner.object(), "", engine::Label::Settings{.size = 54.0f, .color = engine::Color::Hex(0x6B3A1E)}, "Title");
  title.rect().CentreOn(engine::Anchor::Centre, {70.0f, 0.0f});
  title.rect().SetSizeDelta({420.0f, 200.0f});
  auto& view = banner.object().Add<BewareView>(BewareView::Settings{.icon = icon, .title = title, .crow = "farm/beware_crow", .mole = "farm/beware_mole"});
  banner.object().SetActive(false);
  return view;
}


// --- The hen house ---------------------------------------------------------------------------------

constexpr glm::vec2 kShelves[] = {{-3.4f, 2.2f}, {3.4f, 0.6f}, {-2.6f, -1.0f}};
// Half a shelf's length, used for the collider's width (5.34) and for placing the two ends, so the
// picture must match it.
constexpr float kShelfHalf = 2.67f;
// The rail's foot lies a little out from the shelf's end and well below it.
constexpr glm::vec2 kRailFoot{0.58f, -1.8f};
constexpr float kCatcherY = -3.9f;
constexpr float kEggRadius = 0.36f;

// Returns the recipe each hen uses to make an egg. Eggs need the game, but the game needs the hens
// and the hens need this recipe, so the game comes through a shared slot that is still empty now.
// The slot is read each time an egg is made; it must be filled before the first one.
engine::Template EggTemplate(std::vector<Ref<Object>> rails, std::shared_ptr<Ref<ChickenGameplay>> game) {
  return [rails, game](Object& root) {
    auto& picture = Art(root, "egg", "Props", 9);
    root.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = kEggRadius});
    // Starts kinematic, so gravity does not pull the egg down while it is still on its shelf.
    auto& body = root.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.type = engine::BodyType::Kinematic});
    Object& splat = At(root, "Splat", {0.0f, -0.25f});
    Art(splat, "egg_splat", "Props", 8);
    splat.SetActive(false);
    root.Add<Egg>(Egg::Settings{.spriteRenderer = picture, .rigidbody2D = body, .brokenEgg = "farm/egg_broken", .eggOnFloor = splat,
                                .points = rails, .chickenGameplay = *game});
  };
}

// Builds shelves and rails, then hens, floor, catcher and finally the game that ties them
// together. The house is a root object of its own, apart from the field, so either can be shown
// without the other.
ChickenGameplay& AddHenHouse(Scene& s, minigames::HeartsSystem& hearts) {
  Object& house = s.Create("Hen House");
  Art(At(house, "Back", {0.0f, kFloor}), "henhouse_back", "Background", 0);
  auto game = std::make_shared<Ref<ChickenGameplay>>();

  // Every shelf's two ends, where eggs roll to and are let down.
  std::vector<Ref<Object>> rails;
  // Kept so the hens can be attached in a second pass, once the rails of all shelves are known.
  std::vector<Object*> shelves;
  for (int i = 0; i < 3; ++i) {
    Object& shelf = At(house, "Shelf " + std::to_string(i + 1), kShelves[i]);
    shelves.push_back(&shelf);
    Art(shelf, "wood_shelf", "Props", 5);
    // Half the 0.2 thickness is taken off in the offset, so the solid top lies exactly at the
    // shelf's origin, where the hen sits.
    shelf.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2.0f * kShelfHalf, 0.2f}, .offset = {0.0f, -0.1f}});
    // Numbered from 1, the same way as the hen's floor further down; the two must agree for a
    // shelf and its hen to count as one level.
    shelf.Add<WoodShelf>(i + 1);
    for (float side : {-1.0f, 1.0f}) {
      Object& end = At(shelf, side < 0.0f ? "Rail Left" : "Rail Right", {side * kShelfHalf, 0.0f});
      Art(end, "rail_down", "Props", 4).object().transform().SetLocalScale({side, 1.0f, 1.0f});
      Object& rail = At(end, "Rail", {side * kRailFoot.x, 0.4f});
      Body(rail, {0.3f, 0.8f});
      Object& foot = At(end, "Foot", {side * kRailFoot.x, kRailFoot.y});
      rail.Add<RailDown>(foot);
      rails.emplace_back(rail);
    }
  }
  // Must come after the loop above, because the recipe keeps its own copy of the list: rails added
  // later would be unknown to the eggs.
  engine::Template egg = EggTemplate(rails, game);
  std::vector<Ref<Hen>> hens;
  for (int i = 0; i < 3; ++i) {
    Object& hen = At(*shelves[static_cast<size_t>(i)], "Hen", {0.0f, 0.0f}, 0.9f);
    auto& look = Art(hen, "hen_sit", "Props", 7);
    auto& animator = hen.Add<engine::Animator>(engine::Animator::Settings{.controller = "farm_hen"});
    // The hook is tied to the state by name, so "lay" has to match a state in the farm_hen
    // controller or the cluck is not heard.
    animator.AddHook("lay", std::make_shared<PlaySound>());
    hen.Add<ClipPictures>(look);
    Object& laid = At(hen, "Egg Point", {-0.2f, 0.3f});
    // Countdowns of 1.0, 1.5 and 2.0 seconds from the top shelf down keep the hens from laying in
    // step.
    hens.emplace_back(hen.Add<Hen>(Hen::Settings{.countdown = 1.0f + 0.5f * static_cast<float>(i), .animator = animator, .laidAnimation = 0.6f,
                                                 .instantiatePoint = laid, .egg = egg, .floor = i + 1}));
  }

  // The solid top is at -4.5. At 30 wide it reaches 15 to each side, beyond the 12.6 of a 21:9
  // screen, so an egg falling anywhere in view meets it.
  Object& floor = At(house, "Floor", {0.0f, -4.65f});
  floor.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {30.0f, 0.3f}});
  floor.Add<FloorTrigger>(hearts);

  // Grizzet with the basket, seen from either side.
  Object& catcher = At(house, "Catcher", {0.0f, kCatcherY});
  // Two full rigs stand in the same place, one facing each way, and only the left one starts
  // awake, which fits the basket's place at the left. Code that changes the facing has to wake one
  // and put the other to sleep.
  engine::Animator* sides[2] = {};
  for (int i = 0; i < 2; ++i) {
    bool left = i == 0;
    Object& side = At(catcher, left ? "Left" : "Right", {0.0f, 0.0f});
    side.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "grizzet", .facingLeft = left, .sortingLayer = "Characters", .order = 10});
    sides[i] = &side.Add<engine::Animator>(engine::Animator::Settings{.controller = "farm_catcher"});
    if (!left) side.SetActive(false);
  }
  Object& basket = At(catcher, "Basket", {-0.9f, 0.1f});
  // Back at 8 and front at 12 put Grizzet, at 10, between the two halves of the basket.
  Art(At(basket, "Back", {0.0f, 0.0f}), "basket_back", "Characters", 8);
  Art(At(basket, "Front", {0.0f, 0.0f}), "basket_front", "Characters", 12);
  // The solid bottom an egg lands on, 1.7 wide. With the rims at 1.1 to either side, the opening
  // is 2.05 wide for an egg of 0.72, and the slit of 0.175 between bottom and rim is too narrow
  // for one to slip through.
  basket.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.7f, 0.2f}, .offset = {0.0f, 0.35f}});
  auto& take = basket.Add<Chickens::Basket>();
  for (float side : {-1.0f, 1.0f}) {
    Object& rim = At(basket, side < 0.0f ? "Rim Left" : "Rim Right", {side * 1.1f, 0.75f});
    rim.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.15f, 0.7f}});
    rim.Add<BasketBoard>();
  }
  // The area a finger can grab, round the whole figure. As a trigger it lets eggs pass instead of
  // stopping them on Grizzet's head.
  Body(catcher, {2.2f, 2.6f}, {0.0f, 1.3f});
  auto& farmCatcher = catcher.Add<FarmCatcher>(FarmCatcher::Settings{.leftSide = *sides[0], .rightSide = *sides[1], .basket = take});

  // Made last because it takes the hens and the catcher. Right after it, the shared slot is
  // filled, and only from then on can an egg be given its game.
  auto& chickens = house.Add<ChickenGameplay>(ChickenGameplay::Settings{
      .heartsSystem = hearts, .hens = std::move(hens), .farmCatcher = farmCatcher, .countLevelEggs = 6, .layingCallback = FarmData::Load().layingCallback});
  *game = chickens;
  take.SetGame(chickens);
  // Asleep until Show wakes it, so no hen starts laying while the child is still working in the
  // field.
  house.SetActive(false);
  return chickens;
}

}  // namespace

// The order of calls is bound by references: a part can be wired only to what already exists. When
// adding one, create it before the first component that takes it.
void BuildFarm(Scene& s) {
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0xA8DDF2));
  s.Create("Sound Table").Add<foundation::SoundRepositroy>(foundation::SoundRepositroy::Settings{.sounds = FarmSounds()});
  FarmData data = FarmData::Load();

  minigames::Kit kit = minigames::AddKit(s, "Farm");
  // Three hearts in a single system, passed to both the watering stage and the hen house, and
  // hidden until a part that can cost hearts shows it.
  auto& hearts = minigames::MakeHeartsSystem(kit.canvas->object(), 3);
  // The hearts hang under the coins, clear of the stage buttons; the score banner under the stage bar.
  if (auto* row = hearts.object().Get<engine::RectTransform>()) row->Place(engine::Anchor::TopRight, {-40.0f, -130.0f}, row->sizeDelta());
  hearts.object().SetActive(false);
  auto& banner = minigames::MakeAchievementsBanner(kit.canvas->object(), true);
  if (auto* place = banner.object().Get<engine::RectTransform>()) place->Place(engine::Anchor::Top, {0.0f, -170.0f}, place->sizeDelta());
  BewareView& beware = AddBewareBanner(kit.canvas->object());
  // The pointing hand only points: a press goes through it to the farmer or the field.
  for (auto* image : kit.helper->object().GetAllInChildren<engine::Image>(true)) image->SetRaycastTarget(false);

  // The object is made early, but its Farm component is added only near the end, when all the
  // parts it refers to exist.
  Object& controller = s.Create("Farm");
  Field field = AddField(s);
  Object& outside = *field.outside;

  Object& points = At(outside, "Points", {0.0f, 0.0f});
  Object& spawn = At(points, "Spawn Point", {kTopStrip.x, kLaneY});
  Object& bottomRight = At(points, "Bottom Right Point", kBottomStrip);
  // Takes its x from the top strip and its y from the bottom one, which gives the lower band's
  // left end at (-6.2, -2.6).
  Object& bottomLeft = At(points, "Bottom Left Point", {kTopStrip.x, kBottomStrip.y});
  Object& topField = At(points, "Top Field", {0.0f, kTopLine - 0.2f});
  Object& bottomField = At(points, "Bottom Field", {0.0f, kBottomLine - 0.2f});
  Object& moveOut = At(points, "Clean Up Out", {-7.5f, kLaneY});
  // At -10.5 this is beyond the 9.6 half width of a 16:9 view, at the height of the top pass.
  Object& farmerPoint = At(points, "Tractor In", {-10.5f, kTopStrip.y});
  Object& topStart = At(points, "Top Pass Start", kTopPassStart);
  Object& bottomStart = At(points, "Bottom Pass Start", kBottomPassStart);
  Object& plantOut = At(points, "Sowing Out", {-7.0f, kLaneY});
  Object& harvestIn = At(points, "Harvest In", {-6.2f, -1.6f});

  // The row starts inside a 4:3 screen to the right of the home button and under the stage bar,
  // touching neither.
  Object& stageRow = At(outside, "Stage Buttons", {-4.9f, 3.0f});
  // The stages have a parent separate from their buttons, so the whole row of buttons can be seen
  // while the stages themselves sleep.
  Object& stages = At(outside, "Stages", {0.0f, 0.0f});
  Object& triggers = At(outside, "Triggers", {0.0f, 0.0f});
  // Centred at 9.8 and 6.0 wide, the box begins at 6.8, just past the ploughed strip's end at 6.2.
  // The clean-up and tractor stages both receive this one trigger.
  auto& tractorRight = Trigger(triggers, "Tractor Right End", TriggerType::Right, {9.8f, kTopStrip.y + 0.8f}, {6.0f, 2.0f}, {1.0f, 0.0f, 0.0f},
                               {11.0f, kTopStrip.y});
  auto& tractorLeft = Trigger(triggers, "Tractor Left End", TriggerType::Left, {-9.8f, kBottomStrip.y + 0.8f}, {6.0f, 2.0f},
                              {-1.0f, 0.0f, 0.0f}, {-11.0f, kBottomStrip.y});
  // The harvest boxes are 4.0 tall, from -3.6 to 0.4, and so cover both rows at once, where the
  // tractor's cover one band each. Their out points lie back inside, at 6.2 against an inner edge
  // of 6.6.
  auto& harvestRight = Trigger(triggers, "Harvest Right End", TriggerType::Right, {7.2f, -1.6f}, {1.2f, 4.0f}, {1.0f, 0.0f, 0.0f}, {6.2f, -1.6f});
  auto& harvestLeft = Trigger(triggers, "Harvest Left End", TriggerType::Left, {-7.2f, -1.6f}, {1.2f, 4.0f}, {-1.0f, 0.0f, 0.0f}, {-6.2f, -1.6f});

  // Switches the object off before the stage component is added, so a stage is never awake merely
  // because it was built.
  auto asleep = [&stages](const char* name) -> Object& {
    Object& o = At(stages, name, {0.0f, 0.0f});
    o.SetActive(false);
    return o;
  };
  auto& cleanUp = asleep("Clean Up").Add<CleanUpState>(
      StageButton(stageRow, "cleanup", 0), CleanUpState::Parts{.cleanItems = field.rocks, .moveOut = moveOut, .trigger = tractorRight});
  // Fields and points are paired by position, top pass first and bottom pass second; swapping one
  // list alone would start a pass at the wrong band.
  auto& tractor = asleep("Tractor").Add<TractorState>(
      StageButton(stageRow, "tractor", 1), TractorState::Parts{.fields = {field.topStrip, field.bottomStrip},
                                                               .points = {topStart, bottomStart},
                                                               .tractorLeftTrigger = tractorLeft,
                                                               .tractorRightTrigger = tractorRight,
                                                               .tractorTurnOn = Clip("tractor_turn_on"),
                                                               .tractorWorking = Clip(TractorState::kWorkingClip),
                                                               .farmerPoint = farmerPoint});
  auto& plant = asleep("Planting").Add<PlantState>(StageButton(stageRow, "plant", 2),
                                                   PlantState::Parts{.zigZagPlantStates = *field.holes, .outPos = plantOut});

  // The thieves: a crow high over the field with its shadow below, the mole digging under it. Both
  // wait past the left edge of the widest screen.
  Object& crowObject = At(outside, "Crow", {-kOffScreen, 3.0f}, 0.8f);
  // A sibling of the crow, not its child, so it can follow its own path on the ground and keep its
  // own collider. It is built before the Crow component, which takes it, while the shadow itself
  // takes only the crow's object.
  Object& crowShadow = At(outside, "Crow Shadow", {-kOffScreen, 0.0f});
  Art(crowShadow, "crow_shadow", "Background", 6);
  Body(crowShadow, {1.0f, 0.4f});
  auto& shadow = crowShadow.Add<ShadowMovement>(crowObject);
  auto& crowLook = Art(crowObject, "crow_fly_1", "Effects", 10);
  crowObject.Add<engine::Animator>(engine::Animator::Settings{.controller = "farm_crow"});
  crowObject.Add<ClipPictures>(crowLook);
  Body(crowObject, {1.6f, 1.2f});
  Object& hold = At(crowObject, "Plant Point", {0.06f, -0.7f});
  auto& crow = crowObject.Add<Crow>(Crow::Settings{.crowOffset = {0.0f, 1.1f, 0.0f},
                                                   .crowVoice = Clip("crow_caw"),
                                                   .crowFlying = Clip("crow_wings"),
                                                   .crowScared = Clip("crow_scared"),
                                                   .plantPos = hold,
                                                   .shadow = shadow});
  // Only the crow is switched off. Its shadow and the digging mole stay active and are hidden just
  // by waiting off screen.
  crowObject.SetActive(false);
  // The controller lives on an object of its own, so it keeps running while the crow sleeps. The
  // number of crows comes from the farm's data.
  auto& crows = s.Create("Crows").Add<CrowController>(crow, data.countCrow);
  Object& digger = At(outside, "Digging Mole", {-kOffScreen, -2.0f});
  auto& diggerLook = Art(digger, "mole_dig", "Characters", 30);
  digger.Add<engine::Animator>(engine::Animator::Settings{.controller = "farm_digger"});
  digger.Add<ClipPictures>(diggerLook);
  auto& movingMole = digger.Add<MovingMoleController>();
  auto& moles = s.Create("Moles").Add<MoleController>(movingMole, data.countMole);

  auto& watering = asleep("Watering").Add<Watering>(StageButton(stageRow, "water", 3),
                                                    Watering::Parts{.crowController = crows,
                                                                    .moleController = moles,
                                                                    .heartsSystem = hearts,
                                                                    .resultView = *kit.result,
                                                                    .plantsZigZagHoles = *field.holes,
                                                                    .bewareView = beware});
  auto& collect = asleep("Harvest").Add<CollectPlants>(
      StageButton(stageRow, "collect", 4),
      CollectPlants::Parts{.rightTrigger = harvestRight, .leftTrigger = harvestLeft, .outPos = harvestIn});

  ChickenGameplay& chickens = AddHenHouse(s, hearts);
  // Vegetables and flowers use the same component and differ only in the data they are given.
  auto& vegetables = s.Create("Vegetables").Add<Vegetables>(data.vegetables);
  auto& flowers = s.Create("Flowers").Add<Vegetables>(data.flowers);

  // The states are listed in the order of play, which is also the order of their buttons, 0 to 4.
  // The exit popup is optional: if the view has none, Farm gets an empty reference and has to cope
  // with that.
  auto& game = controller.Add<Farm>(
      minigames::MiniGame::Settings{.gameName = foundation::BuildingName::Farm,
                                    .posibleAnimals = {foundation::CharactersName::Fennaby, foundation::CharactersName::Tibbet,
                                                       foundation::CharactersName::Scowlox, foundation::CharactersName::Lunabel,
                                                       foundation::CharactersName::Grizzet}},
      Farm::Parts{._states = {cleanUp, tractor, plant, watering, collect},
                  .spawnPoint = spawn,
                  .bottomRightPoint = bottomRight,
                  .bottomLeftPoint = bottomLeft,
                  .exitPopup = kit.gameView->exitPopup() ? Ref<minigames::ExitPopup>(*kit.gameView->exitPopup()) : Ref<minigames::ExitPopup>(),
                  .resultView = *kit.result,
                  .stages = stages,
                  .FarmOutside = outside,
                  .chickenGameplay = chickens,
                  .bgMusic = Clip("farm"),
                  .achievementsController = banner,
                  .pointerHelper = *kit.helper,
                  .progressBar = *kit.bar,
                  .topField = topField,
                  .bottomField = bottomField,
                  .vegetables = vegetables,
                  .flowers = flowers});
  // The rocks and the weed were made before the game existed, so they learn of it only now.
  for (auto& rock : field.rocks) rock->SetFarm(game);
  s.Create("Installer").Add<FarmInstaller>(*kit.coinFrame, nullptr);
}

// Hands over the builder without calling it, so nothing is built at registration.
void RegisterScenes(engine::Engine& e) { e.RegisterScene(kFarmScene, BuildFarm); }

}  // namespace farm
