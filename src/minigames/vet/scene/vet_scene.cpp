/*
 * Builds the whole vet clinic scene in code: the rooms, the patient's treatable spots, the bag
 * with its pages of tools, and the missions that use them. BuildVet wires these through
 * references, so each part is created before the first one that takes it: rooms, then spots, then
 * bag pages, then missions, then the handlers that queue them. The Step of a bag page and the type
 * of a spot are the keys that pair a care mission with its tools and its places on the patient.
 * One screen cover, one progress bar and the pointing hands are shared by many missions. The
 * missions start inactive, and only the outer handler on "Clinic" is left awake to drive them.
 */
#include "characters/views/blueprint_spawner.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/exit_popup.h"
#include "minigames/vet/scene/vet_scene.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/ui/helpers/base_3d_button.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/scene/scene_kit.h"
#include "minigames/vet/bag.h"
#include "minigames/vet/care_steps.h"
#include "minigames/vet/items.h"
#include "minigames/vet/reception.h"
#include "minigames/vet/scene/vet_rooms.h"
#include "minigames/vet/screen_cover.h"
#include "minigames/vet/sewing.h"
#include "minigames/vet/phone.h"
#include "minigames/vet/splinters.h"
#include "minigames/vet/treadmill.h"
#include "minigames/vet/towels.h"
#include "minigames/vet/ui_helper.h"
#include "minigames/vet/vet_installer.h"

namespace vet {

using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::Child;
using foundation::Picture;
using Step = BruisesBagMenu::BruiseStep;
using Type = WoundBase::WoundType;

namespace {

engine::ClipRef Clip(const char* name) { return engine::AudioClip::Load(name); }

// A tool of the bag: its picture (drawn in parts when `extra` adds more), a collider a finger can
// take, resting on a hollow of its page.
Object& ToolObject(Object& page, const std::string& name, glm::vec2 at, const char* sprite, glm::vec2 grab) {
  Object& o = Child(page, name, at);
  // Every tool gets a renderer here at order 20, even one drawn by other means. Callers rely on
  // that: they fetch it back with Get and dereference the result, and the parts they add on top
  // use orders 21 and 22.
  Picture(o, sprite, "Foreground", 20);
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = grab, .isTrigger = true});
  return o;
}

// A premium tool: locked behind its advert badge.
PremiumItem& Lock(Object& tool, minigames::ActionItemBase& item) {
  // The badge is a child of the tool, so it follows the tool when it is moved and hides with its
  // page. Order 40 keeps it above the tool's own parts, which go up to 22.
  Object& badge = Child(tool, "Advert Badge", {0.45f, 0.5f}, 0.55f);
  Picture(badge, "ui/button_advert", "Foreground", 40);
  badge.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.8f, 1.8f}, .isTrigger = true});
  auto& button = badge.Add<foundation::Base3DButton>();
  // PremiumItem goes on the tool's own object and holds a reference to the action item, so the
  // item must have been added before Lock is called. The returned reference goes into the page's
  // premium list, from which the mission of that step takes it.
  return tool.Add<PremiumItem>(PremiumItem::Settings{.buttonForUnlock = button, .itemForUnlock = item});
}

// A spot of the clinic, parked off screen until the patient's anchors take it.
template <class T = WoundBase>
T& SpotObject(Object& parked, const std::string& name, Type type, const char* sprite, glm::vec2 size, bool ringed = true) {
  Object& o = Child(parked, name, {0, 0});
  // A null sprite is a valid request: the spot then has no picture of its own, and the pointer
  // stays null for the branch at the end of the function.
  engine::SpriteRenderer* picture = sprite ? &Picture(o, sprite, "Characters", 10) : nullptr;
  // A spot with nothing to show is marked by a ring while it waits for its tool.
  if (!sprite && ringed) {
    // Order 11 sets the ring just over the spots' pictures at 10. Splinters pass ringed as false,
    // since they have no sprite here yet but get a rig from the caller and need no marker.
    Picture(o, "vet/vet_point_ring", "Characters", 11);
    o.Add<SpotRing>();
  }
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .isTrigger = true});
  // The fading kind takes its renderer by reference, so whoever asks for WoundFadeBase must also
  // pass a sprite; with a null one this would dereference a null pointer. The scrapes and the
  // scorches both pass one. The plain kind works with or without a picture.
  if constexpr (std::is_same_v<T, WoundFadeBase>) {
    return o.Add<WoundFadeBase>(minigames::ActionPointBase::Settings{}, type, *picture);
  } else {
    return o.Add<WoundBase>(minigames::ActionPointBase::Settings{}, type);
  }
}

// A page while it is being filled. The state part ends up in the bag menu, while the premium list
// goes separately to the mission of the same step, so a locked tool has to be entered in both: in
// state.bagItems as a tool and in premium as a lock.
struct Page {
  Object* root = nullptr;
  BruisesBagMenu::BruisesState state{};
  std::vector<Ref<PremiumItem>> premium{};
};

// Makes an empty page for one step. The caller adds the tools to state.bagItems afterwards, and
// must do so before the states are gathered for the menu.
Page MakePage(Object& bag, Step step, const char* name) {
  Object& root = Child(bag, name, kPageAt);
  Picture(root, "vet/vet_bag_page", "Props", 31);
  // All three hollows are drawn however many tools the page will hold; the pages below fill one or
  // two of them. The bound 3 must stay equal to the size of kToolAt, which is indexed here.
  for (int i = 0; i < 3; ++i) Picture(Child(root, "Hollow " + std::to_string(i + 1), kToolAt[i]), "vet/vet_tool_spot", "Props", 32);
  // Pages lie on the same anchor, one over another, so each starts hidden. The object is also the
  // state's canvas, which gives the bag menu its handle on the page.
  root.SetActive(false);
  return Page{.root = &root, .state = {.step = step, .canvas = root}};
}


}  // namespace

// The order of the blocks matters, since nearly every step takes references to objects made above
// it. When adding a mission, create its page, its spots and any mission it refers to first, then
// put it in a handler's queue at the end.
void BuildVet(Scene& s) {
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0xCDEFE4));
  BuildRooms(s);
  s.Create("Clinic Sound").Add<foundation::BackgorundSceneAudio>(foundation::BackgorundSceneAudio::Settings{.soundTrack = "vet_clinic", .audioVolume = 0.6f});

  minigames::Kit kit = minigames::AddKit(s, "Vet");
  // The bar starts hidden. The reception, both mission handlers, the treadmill and the health test
  // all receive this same bar, so a change to its state in one of them is seen by the others.
  kit.bar->object().SetActive(false);
  s.Create("Installer").Add<VetInstaller>(*kit.coinFrame);

  // The cover between rooms, under the home button.
  auto& coverCanvas = engine::MakeCanvas(s, "Cover Canvas", engine::Canvas::Settings{.sortingOrder = 9});
  auto& cover = engine::MakeImage(coverCanvas.object(), "", "Cover");
  cover.rect().Stretch();
  // Alpha 0 leaves the cover invisible when the scene opens. The reception, the care stage, the
  // treadmill and the health test all get this one rect for their fades, so each of them must
  // leave it clear for the next.
  cover.SetColor(engine::Color{0.09f, 0.11f, 0.16f, 0.0f});
  cover.object().Add<ScreenCover>();

  // A recipe, run on a fresh object for each burst. It captures nothing, so it stays valid after
  // BuildVet has returned.
  engine::Template burst = [](Object& o) {
    std::vector<Ref<Object>> coins;
    for (int i = 0; i < 5; ++i) {
      // The coins form a shallow zigzag centred on the object: x runs -0.7, -0.35, 0, 0.35, 0.7
      // while y alternates 0, 0.25, 0, 0.25, 0. The rising order, 80 to 84, gives overlapping
      // coins a fixed stacking.
      Object& coin = Child(o, "Coin " + std::to_string(i + 1), {0.35f * static_cast<float>(i - 2), 0.25f * static_cast<float>(i % 2)}, 0.7f);
      Picture(coin, "ui/icon_coin", "Foreground", 80 + i);
      coins.emplace_back(coin);
    }
    o.Add<EndGameCoins>(EndGameCoins::Settings{.coins = std::move(coins)});
  };
  auto& uiHelper = s.Create("UI Helper").Add<UIHelper>(UIHelper::Settings{
      .results = *kit.result, .coinFrame = *kit.coinFrame, .endGameCoins = burst, .exitPopup = *kit.gameView->exitPopup()});

  // The room builders return plain pointers to anchors and animators. They are dereferenced below
  // without a check, so every field used here has to be filled by the builders.
  WaitingRoom waiting = BuildWaitingRoom(s);
  Cabinet cabinet = BuildCabinet(s);
  Object& bag = *cabinet.bag;
  minigames::Helper& hand = *kit.helper;
  // Two hands with different jobs: this pointer goes to the care missions as their helper or hint,
  // while the kit's own hand is passed to them separately as the hand helper.
  auto& pointer = minigames::MakeHelper(kit.canvas->object(), {.type = minigames::Helper::HelperType::Scale}, "Spot Pointer");
  // The hands only point: a press goes through them to the tool or the spot beneath.
  for (minigames::Helper* h : {&pointer, kit.helper}) {
    for (auto* image : h->object().GetAllInChildren<engine::Image>(true)) image->SetRaycastTarget(false);
  }

  // The clinic's spots, hung on the patient when it comes in.
  Object& parked = s.Create("Parked Spots");
  // This puts the parking place at x = -60. The other rooms lie to the right, at 30, 60 and 90, so
  // no room's camera position comes near it.
  parked.transform().SetPosition({kWaitingX - 60.0f, 0.0f, 0.0f});
  // Gathers all thirteen spots: three splinters, two scrapes, three scorches and five single
  // places on the head and neck. The list is moved into the setter below, so a new spot must be
  // added before that line.
  std::vector<Ref<WoundBase>> spots;
  for (int i = 0; i < 3; ++i) {
    auto& splinter = SpotObject(parked, "Splinter " + std::to_string(i + 1), Type::Bruise, nullptr, {0.8f, 0.8f}, false);
    // The splinter's look comes from this rig, and the animator beside it plays on that rig. That
    // is why the spot was made with neither sprite nor ring; with the default ring it would show
    // both.
    splinter.object().Add<engine::Rig>(engine::Rig::Settings{.rig = "vet_splinter", .sortingLayer = "Characters", .order = 10});
    splinter.object().Add<engine::Animator>(engine::Animator::Settings{.controller = "vet_splinter"});
    spots.emplace_back(splinter);
  }
  // There are as many scrapes as stitching nets further down, one net for each. Change one count
  // and the other has to follow.
  for (int i = 0; i < 2; ++i) spots.emplace_back(SpotObject<WoundFadeBase>(parked, "Scrape " + std::to_string(i + 1), Type::Wound, "vet/vet_wound_bleed_1", {1.2f, 0.8f}));
  for (int i = 0; i < 3; ++i) spots.emplace_back(SpotObject<WoundFadeBase>(parked, "Scorch " + std::to_string(i + 1), Type::Scorch, "vet/vet_scorch", {1.0f, 0.9f}));
  spots.emplace_back(SpotObject(parked, "Mouth", Type::Drinks, nullptr, {1.0f, 1.0f}));
  spots.emplace_back(SpotObject(parked, "Beak", Type::Thermometer, nullptr, {0.9f, 0.9f}));
  spots.emplace_back(SpotObject(parked, "Beak For Food", Type::Food, nullptr, {1.0f, 1.0f}));
  spots.emplace_back(SpotObject(parked, "Forehead", Type::Ice, nullptr, {1.2f, 1.0f}));
  spots.emplace_back(SpotObject(parked, "Neck", Type::Scarf, nullptr, {1.6f, 1.2f}));
  auto& setter = s.Create("Wound Setter").Add<WoundSetter>(std::move(spots));

  // The bag's pages, one per care step; the first tool of each is free.
  std::vector<BruisesBagMenu::BruisesState> states;
  Page splinters = MakePage(bag, Step::RemovingSplinters, "Splinters Page");
  {
    Object& o = ToolObject(*splinters.root, "Pliers", kToolAt[0], "vet/vet_pliers", {1.8f, 1.0f});
    // The rig added next draws the pliers. The picture that came with the tool is switched off so
    // that the two are not drawn on top of each other.
    o.Get<engine::SpriteRenderer>()->SetEnabled(false);
    o.Add<engine::Rig>(engine::Rig::Settings{.rig = "vet_pliers", .sortingLayer = "Foreground", .order = 20});
    auto& anim = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "vet_pliers"});
    // The puff stands at the scene's root and not under the pliers, so it neither moves with the
    // tool nor vanishes when the page is hidden.
    Object& puff = s.Create("Pliers Puff");
    Picture(puff, "vet/vet_puff", "Foreground", 60);
    puff.SetActive(false);
    splinters.state.bagItems.emplace_back(o.Add<Piler>(minigames::ActionItemBase::Settings{.snapTime = 0.3f}, &anim, &puff));
  }
  Page towels = MakePage(bag, Step::Towels, "Towels Page");
  std::vector<Ref<CottonTowel>> towelTools;
  for (int i = 0; i < 2; ++i) {
    Object& o = ToolObject(*towels.root, i == 0 ? "Towel" : "Heart Towel", kToolAt[i], i == 0 ? "vet/vet_towel" : "vet/vet_towel_2", {1.5f, 1.2f});
    Object& foam = Child(o, "Foam", {0.3f, -0.2f});
    Picture(foam, "vet/vet_foam", "Effects", 5);
    foam.SetActive(false);
    // The towels, needles and sun cream ask for continuous dragging, being tools that are rubbed
    // or drawn along; the other tools keep the default condition.
    auto& towel = o.Add<CottonTowel>(
        minigames::ActionItemBase::Settings{.snapTime = 0.3f, .condition = minigames::ActionItemBase::ActionCondition::ContinuousDragging},
        *o.Get<engine::SpriteRenderer>(), &foam);
    // The same towel is listed twice on purpose: towelTools goes to the towels mission, bagItems
    // to the bag menu. Both refer to one component.
    towelTools.emplace_back(towel);
    towels.state.bagItems.emplace_back(towel);
    if (i == 1) towels.premium.emplace_back(Lock(o, towel));
  }
  Page stitching = MakePage(bag, Step::SewingUp, "Stitching Page");
  for (int i = 0; i < 2; ++i) {
    // The second needle is raised so the two long pictures sit at different heights: the first
    // rests at (-2, 0), the second at (0, 0.3).
    Object& o = ToolObject(*stitching.root, i == 0 ? "Needle" : "Gold Needle", kToolAt[i] + glm::vec2(0.0f, 0.3f * static_cast<float>(i)),
                           i == 0 ? "vet/vet_needle" : "vet/vet_needle_2", {1.6f, 0.9f});
    auto& needle = o.Add<Needle>(
        minigames::ActionItemBase::Settings{.snapTime = 0.3f, .condition = minigames::ActionItemBase::ActionCondition::ContinuousDragging},
        i == 0 ? engine::Color::White() : engine::Color::Hex(0xFF9EC0));
    stitching.state.bagItems.emplace_back(needle);
    if (i == 1) stitching.premium.emplace_back(Lock(o, needle));
  }
  Page plasters = MakePage(bag, Step::Plaster, "Plaster Page");
  for (int i = 0; i < 2; ++i) {
    Object& o = ToolObject(*plasters.root, i == 0 ? "Plaster" : "Star Plaster", kToolAt[i], i == 0 ? "vet/vet_plaster" : "vet/vet_plaster_2", {1.9f, 0.9f});
    auto& plaster = o.Add<Plaster>(minigames::ActionItemBase::Settings{.snapTime = 0.2f}, *o.Get<engine::SpriteRenderer>());
    plasters.state.bagItems.emplace_back(plaster);
    if (i == 1) plasters.premium.emplace_back(Lock(o, plaster));
  }
  Page cream = MakePage(bag, Step::SunCream, "Sun Cream Page");
  {
    Object& o = ToolObject(*cream.root, "Sun Cream", kToolAt[0], "vet/vet_cream_tube", {1.3f, 2.2f});
    o.transform().SetLocalScale(0.8f);
    cream.state.bagItems.emplace_back(o.Add<SunCream>(
        minigames::ActionItemBase::Settings{.snapTime = 0.3f, .condition = minigames::ActionItemBase::ActionCondition::ContinuousDragging},
        SunCream::Parts{.states = {"vet/vet_cream_tube_1", "vet/vet_cream_tube_2", "vet/vet_cream_tube_3"}, .cream = "vet/vet_cream_splash"}));
  }
  Page drinks = MakePage(bag, Step::Drinks, "Drinks Page");
  {
    Object& o = ToolObject(*drinks.root, "Glass", kToolAt[0], "vet/vet_glass", {1.3f, 1.9f});
    // The group sorts the glass as one item at order 20 among the other foreground things. Inside
    // it the back is at 20, the water at 21 and the front at 22, so the water shows between the
    // two halves of the glass.
    o.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Foreground", .sortingOrder = 20});
    Object& water = Child(o, "Water", {0.0f, -0.16f});
    auto& waterPicture = Picture(water, "vet/vet_glass_water", "Foreground", 21);
    Picture(Child(o, "Front", {0, 0}), "vet/vet_glass_front", "Foreground", 22);
    // Food serves two steps, told apart by the parts it gets: the glass hands over the water's
    // renderer for scaling, the biscuit further down a list of three bite pictures.
    drinks.state.bagItems.emplace_back(o.Add<Food>(minigames::ActionItemBase::Settings{.snapTime = 0.4f}, Food::Parts{.spriteToScale = waterPicture}));
  }
  Page thermometer = MakePage(bag, Step::Thermometer, "Thermometer Page");
  Thermometer* thermometerTool = nullptr;
  {
    // The thermometer's origin is at its lower end, so it is set 1.3 below the hollow to look
    // centred. The collider, 3.2 high, is shifted up by half of that, 1.6, and so covers 0 to 3.2
    // above the origin, or -1.3 to 1.9 round the hollow.
    Object& o = ToolObject(*thermometer.root, "Thermometer", kToolAt[0] + glm::vec2(0.0f, -1.3f), "vet/vet_thermometer", {0.9f, 3.2f});
    o.Get<engine::BoxCollider2D>()->SetOffset({0.0f, 1.6f});
    o.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Foreground", .sortingOrder = 20});
    Object& bore = Child(o, "Bore", {0, 0});
    // The mask limits the column: its renderer is visible only inside the mask, so the fill can be
    // moved or stretched without spilling over the glass. The marks at order 22 are drawn over it.
    bore.Add<engine::SpriteMask>(engine::SpriteMask::Settings{.sprite = "vet/vet_thermo_bore"});
    Object& fill = Child(o, "Column", {0.0f, 0.2f});
    fill.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
        .sprite = "vet/vet_thermo_fill", .sortingLayer = "Foreground", .sortingOrder = 21, .maskInteraction = engine::MaskInteraction::VisibleInsideMask});
    Picture(Child(o, "Marks", {0, 0}), "vet/vet_thermo_front", "Foreground", 22);
    thermometerTool = &o.Add<Thermometer>(minigames::ActionItemBase::Settings{.snapTime = 0.3f}, fill);
    thermometer.state.bagItems.emplace_back(*thermometerTool);
  }
  Page ice = MakePage(bag, Step::Ice, "Ice Page");
  {
    Object& o = ToolObject(*ice.root, "Ice", kToolAt[0], "vet/vet_ice", {1.7f, 1.5f});
    ice.state.bagItems.emplace_back(o.Add<minigames::ActionItemBase>(minigames::ActionItemBase::Settings{.snapTime = 0.3f}));
  }
  Page food = MakePage(bag, Step::Food, "Food Page");
  {
    Object& o = ToolObject(*food.root, "Biscuit", kToolAt[0], "vet/vet_biscuit", {1.4f, 1.4f});
    food.state.bagItems.emplace_back(o.Add<Food>(
        minigames::ActionItemBase::Settings{.snapTime = 0.4f},
        Food::Parts{.spritesToChange = {"vet/vet_biscuit_bite_1", "vet/vet_biscuit_bite_2", "vet/vet_biscuit_bite_3"}}));
  }
  Page scarf = MakePage(bag, Step::Scarf, "Scarf Page");
  {
    Object& o = ToolObject(*scarf.root, "Scarf", kToolAt[0], "vet/vet_scarf", {2.2f, 1.8f});
    o.transform().SetLocalScale(0.7f);
    scarf.state.bagItems.emplace_back(o.Add<minigames::ActionItemBase>(minigames::ActionItemBase::Settings{.snapTime = 0.3f}));
    Object& o2 = ToolObject(*scarf.root, "Star Scarf", kToolAt[1], "vet/vet_scarf_2", {2.2f, 1.8f});
    o2.transform().SetLocalScale(0.7f);
    auto& locked = o2.Add<minigames::ActionItemBase>(minigames::ActionItemBase::Settings{.snapTime = 0.3f});
    scarf.state.bagItems.emplace_back(locked);
    scarf.premium.emplace_back(Lock(o2, locked));
  }
  // push_back copies each state, so a tool added to a page after this loop would not reach the
  // menu. The premium lists are not part of the copy; the missions read them from the pages below.
  for (Page* p : {&splinters, &towels, &stitching, &plasters, &cream, &drinks, &thermometer, &ice, &food, &scarf}) states.push_back(p->state);
  auto& bagMenu = s.Create("Bag Menu").Add<BruisesBagMenu>(BruisesBagMenu::Settings{.woundsSetter = setter, .bruisesStates = std::move(states)});

  // The missions, every one asleep until its turn.
  auto asleep = [](Object& o) -> Object& {
    o.SetActive(false);
    return o;
  };
  // Shared by the care missions, the ending and Dabbit's two tests, which count as stages of the
  // progress bar. The reception and the Bruises mission take default settings instead, since they
  // are not marked as stages.
  MissionBase::Settings stage{.isAProgressBarStage = true};
  Object& receptionObject = s.Create("Reception");
  // The seat, camera point and scale for the cabinet are handed to Bruises below as well. Keep the
  // two in step, or the patient would change place or size between the reception and the care.
  auto& reception = receptionObject.Add<Vet>(
      MissionBase::Settings{},
      Vet::Parts{.positions = {.spawn = *waiting.seat,
                               .endPoint = *waiting.doorIn,
                               .jumpOffTo = *waiting.floor,
                               .spawnPointIndoor = *cabinet.seat,
                               .camPointIndoor = *cabinet.camera,
                               .indoorScale = glm::vec3(kPatientIndoorScale)},
                 .references = {.animator = *waiting.door, .fadeScreen = cover.rect(), .clock = *waiting.clock, .bagMenu = bagMenu},
                 .samples = {.comeIn = Clip("boing"), .walking = Clip("Walking"), .sitting = Clip("vet_waiting"), .clock = Clip("vet_cuckoo"),
                             .closeDoor = Clip("openClose")},
                 .progressBar = *kit.bar});
  asleep(receptionObject);

  Object& bruisesObject = s.Create("Bruises");
  // The care missions are children of the Bruises object, so while that one is inactive none of
  // them can run, even if its own object is switched on.
  Object& careRoot = bruisesObject.CreateChild("Care Steps");
  // Ties a bag page to the spots it treats, as in care(Step::SunCream, Type::Scorch), where the
  // two names differ. The lambda captures by reference and is only called inside BuildVet, so
  // those references stay valid.
  auto care = [&](Step step, Type type) {
    return BaseVetMission::Care{.step = step, .typeToActivate = type, .bagMenu = bagMenu, .helper = pointer};
  };
  Object& splinterObject = careRoot.CreateChild("Splinters");
  // No splinter tool is locked, so the premium list is empty here. The towels, stitching, plaster
  // and scarf pages each bring one entry.
  auto& splinterGame = splinterObject.Add<BruiseMiniGame>(
      stage, PremiumMissionBase::Premium{.premiumItems = splinters.premium},
      BruiseMiniGame::Parts{.references = {.bruisesBagMenu = bagMenu, .helper = pointer},
                            .samples = {.spikePull = Clip("nail_pull"), .spikeOut = Clip("pop"),
                                        .characterReact = {Clip("vet_ouch"), Clip("vet_oh")}, .dunmoHideSound = Clip("whoosh")},
                            .maxScaryTimes = 2,
                            .handHelper = hand});
  asleep(splinterObject);
  // Dunmo's scrapes: the towels and their trash can, the stitches, the plasters.
  Object& trashObject = s.Create("Trash Can");
  // The can starts at its away anchor, and the towels mission gets the cabinet's other trash
  // anchor as the point to bring it to. Only x and y are taken over; z is set to 0.
  trashObject.transform().SetPosition({cabinet.trashAway->transform().position().x, cabinet.trashAway->transform().position().y, 0.0f});
  Picture(trashObject, "vet/vet_trash", "Props", 40);
  // The can's origin is near its foot, so the collider is raised by 1: with a height of 2.2 it
  // covers -0.1 to 2.1 above the origin.
  trashObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.9f, 2.2f}, .offset = {0.0f, 1.0f}, .isTrigger = true});
  auto& trashcan = trashObject.Add<minigames::ActionPointBase>(minigames::ActionPointBase::Settings{.triggerMode = minigames::ActionPointBase::OnTriggerMode::None});
  auto& trashPointer = minigames::MakeHelper(kit.canvas->object(), {.type = minigames::Helper::HelperType::UpNDown}, "Trash Pointer");
  Object& bubbles = s.Create("Clean Bubbles");
  // Three bubbles from left to right at x = -0.4, 0 and 0.4, the middle one 0.3 higher, growing in
  // size from 0.6 to 0.8 to 1.0.
  for (int i = 0; i < 3; ++i) Picture(Child(bubbles, "Bubble " + std::to_string(i + 1), {-0.4f + 0.4f * static_cast<float>(i), 0.3f * static_cast<float>(i % 2)}, 0.6f + 0.2f * static_cast<float>(i)), "vet/vet_bubble", "Effects", 3);
  bubbles.SetActive(false);
  Object& towelsObject = careRoot.CreateChild("Towels");
  auto& towelsGame = towelsObject.Add<TowelsMiniGame>(
      stage, PremiumMissionBase::Premium{.premiumItems = towels.premium},
      TowelsMiniGame::Parts{.references = {.bruisesBagMenu = bagMenu,
                                           .cottonTowels = towelTools,
                                           .bubbles = bubbles,
                                           .trashPoint = *cabinet.trash,
                                           .trashcan = trashcan,
                                           .hint = pointer,
                                           .pointerTrash = trashPointer,
                                           .cleanSprite = "vet/vet_wound"},
                            .samples = {.scribbing = Clip("vet_cream"), .reaction = {Clip("vet_oh")}},
                            .trashcanSprites = {"vet/vet_trash", "vet/vet_trash_open"},
                            .handHelper = hand});
  asleep(towelsObject);

  // Two nets of four dots, one for each scrape, waiting beside the couch until the stitching.
  Object& netsRoot = s.Create("Stitching Nets");
  // The nets share the parking place's x but stand 5 higher, clear of the parked spots.
  netsRoot.transform().SetPosition({kWaitingX - 60.0f, 5.0f, 0.0f});
  std::vector<SewingUp::NetInfo> nets;
  for (int n = 0; n < 2; ++n) {
    Object& holder = Child(netsRoot, "Net " + std::to_string(n + 1), {static_cast<float>(n) * 3.0f, 0.0f});
    SewingUp::NetInfo net{.netIndex = n, .completedNet = holder};
    // The dots run row by row: 0 top left, 1 top right, 2 bottom left, 3 bottom right. The
    // position in this array becomes the dot's index, so reordering the entries renumbers the
    // dots. Neighbours are at least 0.56 apart and each collider is 0.44 wide, so a finger cannot
    // be on two at their edges.
    const glm::vec2 dotAt[] = {{-0.45f, 0.28f}, {0.45f, 0.28f}, {-0.45f, -0.28f}, {0.45f, -0.28f}};
    for (int d = 0; d < 4; ++d) {
      Object& dot = Child(holder, "Dot " + std::to_string(d + 1), dotAt[d]);
      Picture(dot, "vet/vet_sew_dot", "Characters", 14);
      Object& done = Child(dot, "Done", {0, 0});
      Picture(done, "vet/vet_sew_dot_done", "Characters", 15);
      done.SetActive(false);
      dot.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.22f, .isTrigger = true});
      // The hidden "Done" picture is passed as the point's hint, so showing the hint is what marks
      // a dot.
      net.dotsForNet.emplace_back(dot.Add<SewingUp::SewingDot>(minigames::ActionPointBase::Settings{.hint = done}, d));
    }
    nets.push_back(std::move(net));
  }
  auto& dotHolder = netsRoot.Add<SewingUp::SewingDotTransporter>(std::move(nets));
  // Order 13 draws the thread over the wounds at 10 and the rings at 11, but under the dots at 14
  // and their done marks at 15.
  engine::Template stitchLine = [](Object& o) {
    o.Add<engine::LineRenderer>(engine::LineRenderer::Settings{.width = 0.25f, .sortingLayer = "Characters", .sortingOrder = 13});
  };
  Object& sewingObject = careRoot.CreateChild("Stitching");
  auto& sewingGame = sewingObject.Add<SewingUp::SewingUpMiniGame>(
      stage, PremiumMissionBase::Premium{.premiumItems = stitching.premium},
      SewingUp::SewingUpMiniGame::Parts{.changableValues = {.arc = 0.18f},
                                        .references = {.net = stitchLine, .bruisesBagMenu = bagMenu, .sewingDotTransporter = dotHolder, .helper = pointer},
                                        .samples = {.stitch = Clip("click"), .sewFinish = Clip("vet_cream"), .reaction = Clip("vet_clinic_cheer")},
                                        .handHelper = hand});
  asleep(sewingObject);
  engine::Template stuckPlaster = [](Object& o) { o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "vet/vet_plaster"}); };
  Object& plasterPuff = s.Create("Plaster Sparkle");
  Picture(plasterPuff, "vet/vet_puff", "Effects", 4);
  plasterPuff.SetActive(false);
  Object& plasterObject = careRoot.CreateChild("Plasters");
  auto& plasterGame = plasterObject.Add<PlasterMiniGame>(
      stage, PremiumMissionBase::Premium{.premiumItems = plasters.premium},
      PlasterMiniGame::Parts{.bruisesBagMenu = bagMenu, .particles = plasterPuff, .plaster = stuckPlaster,
                             .plasterSounds = {Clip("sticker_pat")}, .reaction = Clip("vet_clinic_cheer"), .handHelper = hand});
  asleep(plasterObject);
  Object& creamObject = careRoot.CreateChild("Sun Cream");
  auto& creamGame = creamObject.Add<SunCreamMission>(stage, PremiumMissionBase::Premium{.premiumItems = cream.premium}, care(Step::SunCream, Type::Scorch), hand,
                                                     SunCreamMission::Parts{.layerForCream = "Characters", .creamSound = Clip("vet_cream")});
  asleep(creamObject);
  Object& drinksObject = careRoot.CreateChild("Drinks");
  // Drinks takes a reference to the sun cream mission, so that one must be created first.
  auto& drinksGame = drinksObject.Add<DrinksMission>(stage, PremiumMissionBase::Premium{.premiumItems = drinks.premium}, care(Step::Drinks, Type::Drinks), hand,
                                                     DrinksMission::Parts{.creamMission = creamGame, .drinkingSound = Clip("vet_gulp")});
  asleep(drinksObject);
  Object& thermoObject = careRoot.CreateChild("Thermometer");
  auto& thermoGame = thermoObject.Add<ThermometerMiniGame>(stage, PremiumMissionBase::Premium{.premiumItems = thermometer.premium},
                                                           care(Step::Thermometer, Type::Thermometer), hand,
                                                           ThermometerMiniGame::Parts{.loadingThermo = Clip("vet_thermometer"), .leanInMouth = -72.0f});
  asleep(thermoObject);
  Object& iceObject = careRoot.CreateChild("Ice");
  // The fever mission works with the thermometer mission and holds a reference to it, which fixes
  // the order of creation here as well as in Jelvy's queue, where the thermometer comes first.
  auto& iceGame = iceObject.Add<SubduingFever>(stage, PremiumMissionBase::Premium{.premiumItems = ice.premium}, care(Step::Ice, Type::Ice), hand,
                                               SubduingFever::Parts{.thermometerMission = thermoGame,
                                                                    .loadingThermo = Clip("vet_thermometer"),
                                                                    .hidingThermo = Clip("whoosh"),
                                                                    .duringIce = Clip("vet_ice"),
                                                                    .afterIce = Clip("right_chime")});
  asleep(iceObject);
  Object& foodObject = careRoot.CreateChild("Food");
  auto& foodGame = foodObject.Add<FoodMission>(stage, PremiumMissionBase::Premium{.premiumItems = food.premium}, care(Step::Food, Type::Food), hand,
                                               FoodMission::Parts{.eatingSound = Clip("vet_munch")});
  asleep(foodObject);
  Object& scarfObject = careRoot.CreateChild("Scarf");
  auto& scarfGame = scarfObject.Add<ScarfMission>(stage, PremiumMissionBase::Premium{.premiumItems = scarf.premium}, care(Step::Scarf, Type::Scarf), hand,
                                                  ScarfMission::Parts{.scarfSound = Clip("right_chime")});
  asleep(scarfObject);

  using Branch = MissionHandlerTree::MissionHandlerBranch;
  // The inner handler picks the care by patient: Dunmo gets splinters, towels, stitches and
  // plasters; Torvik splinters, cream and drinks; Jelvy thermometer, ice, food and scarf. The
  // splinter mission is shared by two queues. Dabbit has no branch here; his tests are in the
  // outer handler.
  auto& careHandler = careRoot.Add<MissionHandlerTree>(
      MissionHandler::Settings{.missions = {splinterGame, creamGame, drinksGame}, .buildingName = foundation::BuildingName::Vet,
                               .hasToInjectFromSaveSystem = false, .progressBar = *kit.bar},
      std::vector<Branch>{{.missionsForCharacter = foundation::CharactersName::Dunmo, .missionsQueue = {splinterGame, towelsGame, sewingGame, plasterGame}},
                          {.missionsForCharacter = foundation::CharactersName::Torvik, .missionsQueue = {splinterGame, creamGame, drinksGame}},
                          {.missionsForCharacter = foundation::CharactersName::Jelvy, .missionsQueue = {thermoGame, iceGame, foodGame, scarfGame}}});
  // Bruises is one mission to the outer handler but holds the inner handler, and so stands for the
  // whole series of care steps.
  auto& bruises = bruisesObject.Add<Bruises>(
      MissionBase::Settings{}, Bruises::References{.fadeImage = cover.rect(), .bruisesBagMenu = bagMenu, .bruiseMissionHandler = careHandler},
      Bruises::Positions{.spawnPoint = *cabinet.seat, .camPoint = *cabinet.camera, .indoorScale = glm::vec3(kPatientIndoorScale)});
  asleep(bruisesObject);
  (void)thermometerTool;

  Object& endingObject = s.Create("Ending");
  auto& ending = endingObject.Add<EndingMission>(stage, EndingMission::Parts{.uiHelper = uiHelper,
                                                                             .spawnCoinsPoint = *cabinet.coinsFrom,
                                                                             .samples = {.finish = Clip("vet_clinic_cheer"), .coins = Clip("coin_pickup")}});
  asleep(endingObject);

  // Dabbit's test room: the treadmill and its phone game, then the test machine.
  Gym gym = BuildGym(s);
  Phone phone = BuildPhone(s);
  Object& treadmillObject = s.Create("Treadmill Test");
  auto& treadmill = treadmillObject.Add<ThreadmilMission>(
      stage, ThreadmilMission::Parts{.camPosition = *gym.camera,
                                     .dabbitSpawnPoint = *gym.runner,
                                     .phone = *phone.phone,
                                     .treadmilGame = *phone.game,
                                     .uiHelper = uiHelper,
                                     .fadeScreen = cover.rect(),
                                     .progressBar = *kit.bar});
  asleep(treadmillObject);
  Object& testObject = s.Create("Health Test");
  // The two pictures come from the gym's before and after renderers: the first is the one to hide,
  // the second the one to show.
  auto& healthTest = testObject.Add<HealthTestMission>(
      stage, HealthTestMission::Parts{.cameraPoint = *gym.testCamera,
                                      .dabbitSpawnPoint = *gym.seat,
                                      .fadeScreen = cover.rect(),
                                      .SpriteToShow = *gym.after,
                                      .SpriteToHide = *gym.before,
                                      .machineSound = Clip("vet_thermometer"),
                                      .progressBar = *kit.bar});
  asleep(testObject);

  // The outer handler comes last because it refers to missions made all through this function. Its
  // common queue is reception, care, ending; Dabbit's branch names the treadmill and the health
  // test instead. Unlike the missions, this object is not put to sleep.
  s.Create("Clinic").Add<MissionHandlerTree>(
      MissionHandler::Settings{.missions = {reception, bruises, ending}, .buildingName = foundation::BuildingName::Vet, .progressBar = *kit.bar},
      std::vector<Branch>{{.missionsForCharacter = foundation::CharactersName::Dabbit, .missionsQueue = {treadmill, healthTest}}});
}

// Hands over the builder itself without calling it, so nothing of the clinic is created at this
// point.
void RegisterScenes(engine::Engine& e) { e.RegisterScene(kVetScene, BuildVet); }

}  // namespace vet
