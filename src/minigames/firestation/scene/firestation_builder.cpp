/*
 * Assembles the station scene in code, from the hall, phone and dressing corner to the road race,
 * bubbles, party and rescues, and joins them under one FirestationRunner. The Add helpers create
 * objects, leave many of them switched off and return the component that later steps need; the
 * constants at the top give the positions they share. BuildFireStation fixes the order: cameras
 * and kit first, since the rest takes references to them, then the stages, then the controller
 * that receives them. Whatever has to point back at the controller is wired after it exists.
 */
#include "minigames/firestation/scene/firestation_builder.h"

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "characters/needs/characters_needs_controller.h"
#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_sprite_resolver.h"
#include "economy/drops/drops_controller.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/helper_settings_data.h"
#include "foundation/audio/sound_repositroy.h"
#include "minigames/firestation/boat/boat_builder.h"
#include "minigames/firestation/boat/water_gameplay.h"
#include "minigames/firestation/bubbles/bubbles_game.h"
#include "minigames/firestation/dressing/closet.h"
#include "minigames/firestation/dressing/clothes.h"
#include "minigames/firestation/dressing/fireman_dressing.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/hall/character_movement.h"
#include "minigames/firestation/hall/firestation_scene.h"
#include "minigames/firestation/hall/phone.h"
#include "minigames/firestation/helicopter/helicopter_builder.h"
#include "minigames/firestation/helicopter/helicopter_gameplay.h"
#include "minigames/firestation/party/final_scene.h"
#include "minigames/firestation/runner/runner.h"
#include "minigames/firestation/runner/runner_builder.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/firestation/shelf/shelf_controller.h"
#include "minigames/firestation/trophy.h"
#include "minigames/firestation/truck/extinction_fire.h"
#include "minigames/firestation/truck/truck_builder.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/coins_stack.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/input_controller.h"
#include "minigames/framework/mini_game_installer.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/framework/scene/scene_kit.h"

namespace firestation {
namespace {

using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::CharactersName;
using foundation::Picture;

// The hall and the dressing corner share one place, seen whole by the hall's camera; the friend
// dresses standing on the corner's mat, where the controller puts it.
constexpr float kHallX = -17.0f;
// The hall camera looks at y 0 with an orthographic size of 5.4, so this is the lower edge of its
// view. Backdrops stand on it, and the floor and wall heights are counted up from it.
constexpr float kBackdropBottom = -5.4f;
constexpr float kHallCameraY = 0.0f;
// The corner's mat lies where the controller stands the friend to dress; below it the hall's floor.
constexpr float kDressingBottom = -4.3f;
// A touch wider than the screen, so the camera may ride a little with the trophy carrier.
constexpr float kHallBackdropScale = 1.03f;
// The width of the hall picture before scaling. At 1.03 it covers 25.956 units, and AddHall sets
// the mirrored copy exactly that far to the left, at x about -42.96, so the two edges meet.
constexpr float kHallWidth = 25.2f;
constexpr float kFloorY = kBackdropBottom + 1.2f;
// The friend starts by the bays and walks left along the hall to the phone. The phone, and the
// arrows over the friend, stand inside a 4:3 screen.
constexpr glm::vec2 kSpawn{kHallX + 5.0f, kFloorY + 1.0f};
// Comes out at (-23.3, 0.5). Spawn, phone, bell, shelf and closet are offsets from kHallX and
// follow it when the hall is moved; kPoleX and kDressed are plain world numbers and have to be
// moved by hand.
constexpr glm::vec2 kPhoneOnWall{kHallX - 6.3f, kBackdropBottom + 5.9f};
constexpr glm::vec2 kPhoneCloseUp{kHallX - 1.5f, kHallCameraY};
constexpr float kPhoneCloseUpScale = 0.95f;
// The bell hangs left of the stage bar and right of the home button, clear of both at 4:3.
constexpr glm::vec2 kBell{kHallX - 4.2f, kBackdropBottom + 10.1f};
constexpr float kBellScale = 0.7f;
constexpr glm::vec2 kArrows{kSpawn.x, kSpawn.y + 4.3f};
constexpr glm::vec2 kShelf{kHallX - 1.2f, kBackdropBottom + 5.6f};
constexpr float kShelfRise = 2.1f;
constexpr std::array<float, 4> kSlotX = {-2.85f, -0.95f, 0.95f, 2.85f};
constexpr float kSlotY = 0.14f;
// Dividing by kTrophyScale cancels that scale for a trophy that carries it, so under a slot the
// trophy ends up at 0.8 of its picture's size.
constexpr float kTrophyOnShelf = 0.8f / kTrophyScale;
// The carrier comes in from the right, the camera riding along until the camera stop.
constexpr float kCarrierStart = kHallX + 12.0f;
constexpr float kCameraRide = kHallX + 0.4f;
constexpr float kCameraStop = kCarrierStart - 0.4f;
// The dressing corner: the closet on the left, the pole on the right of the friend's mat. The
// closet stands out on the floor, level with the friend, so its sign clears the home button and
// the stage bar along the top, and near enough the middle that its open doors show on a 4:3 screen.
constexpr glm::vec2 kCloset{kHallX - 3.9f, kDressingBottom + 1.3f};
constexpr float kGarmentsScale = 5.0f;
// Below the corner's mat the hall's floor shows, drawn larger so the pole's landing mat on it lies
// wholly behind the corner rather than half under it.
constexpr float kDressingFloorScale = 1.25f;
constexpr float kPoleX = -11.5f;
// The garments' target points and the stars are measured from here. The height of -3.0 matches the
// closet's -4.3 + 1.3 and keeps the two level; a change of kDressingBottom moves the closet but
// not this point.
constexpr glm::vec2 kDressed{-15.0f, -3.0f};
// The bubbles rise in front of the camera that follows the friend.
constexpr float kBubbleSpeed = 2.4f;
constexpr int kBubbleCount = 5;
// The rescues' hearts, under the stage bar that runs along the top.
constexpr float kHeartsFromTop = 200.0f;
constexpr float kBubbleRadius = 1.2f;
// The party stage at the origin, its places the stage picture's.
constexpr float kStageFloor = -5.4f + 1.5f;
constexpr glm::vec2 kPartyMain{-2.0f, kStageFloor};
constexpr glm::vec2 kPartyGuest{2.0f, kStageFloor};
constexpr glm::vec2 kHostFrom{11.0f, kStageFloor};
// Works out at x 0, midway between the main place at -2 and the guest's at 2.
constexpr glm::vec2 kHostGives{kPartyMain.x + 2.0f, kStageFloor};
constexpr glm::vec2 kHostGoes{-11.0f, kStageFloor};
constexpr glm::vec2 kPartyCoinsAt{7.0f, 0.6f};
constexpr int kPartyCoins = 6;
// AddTrophyChoice uses this count to index an array of three pictures and to spread the boxes
// round the middle one. A fourth trophy needs a fourth picture there, as reading past the array's
// end is undefined.
constexpr int kOfferedTrophies = 3;
constexpr float kPartyCameraDepth = 5.0f;

// Torvik and Jelvy stand in this list and in kStationFriends, so the friend on duty can be one of
// the possible callers. The order here is also the order in which AddPhone hands the caller
// objects to the Phone.
const std::vector<CharactersName> kCallers = {CharactersName::Tibbet, CharactersName::Grizzet, CharactersName::Lunabel,
                                              CharactersName::Fennaby, CharactersName::Torvik, CharactersName::Jelvy};
const std::vector<CharactersName> kStationFriends = {CharactersName::Torvik, CharactersName::Jelvy, CharactersName::Dunmo,
                                                     CharactersName::Dabbit};

// Rig characters go by lower-case names, such as torvik, so the display name is copied and lowered
// letter by letter. The cast to unsigned char is needed because tolower is undefined for negative
// values, which a plain char can hold.
std::string RigName(CharactersName who) {
  std::string id(foundation::Name(who));
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

// The position is set in world coordinates whatever the parent's place or scale, which is why the
// constants above can be used under any parent. The scale is local and multiplies with the
// parent's. Parts that belong to a picture are instead made with CreateChild and a local position,
// so they move and shrink with it.
Object& Place(Object& parent, std::string name, glm::vec2 at, float scale = 1.0f) {
  Object& o = parent.CreateChild(std::move(name));
  o.transform().SetPosition({at.x, at.y, 0.0f});
  o.transform().SetLocalScale(scale);
  return o;
}

std::vector<foundation::NamedSound> StationSounds() {
  // Each name plays the clip of the same name, so stopping a name stops its clip.
  std::vector<foundation::NamedSound> out;
  // A name already in the list is skipped, so the first entry wins. The boat and helicopter lists
  // can therefore repeat a sound of the station or of each other without giving the table two
  // entries for one name.
  auto add = [&out](const foundation::NamedSound& sound) {
    for (const auto& have : out) {
      if (have.name == sound.name) return;
    }
    out.push_back(sound);
  };
  for (const char* name : {"EmergencyAlarm", "Walking", "SlidingDown", "SlidingDownCall", "CarFinishTrack", "DragCloth",
                           "PopingCoins", "PartyMusic", "Fire", "FireTruckBGNoises", "FireTruckDriving", "HelpMe",
                           "CharacterSaved", "CharacterGoDownOfLadder", "CharacterLandOnMattress"}) {
    add({name, {name}});
  }
  for (const auto& sound : BoatSounds()) add(sound);
  for (const auto& sound : HelicopterSounds()) add(sound);
  return out;
}

// The shared kit, with the hearts the rescues use and the scene's tap detector.
struct Kit : minigames::Kit {
  minigames::InputController* input = nullptr;
  minigames::HeartsSystem* hearts = nullptr;
};

Kit AddStationKit(Scene& s) {
  // The shared kit fills the base part of Kit by aggregate initialization and the two pointers
  // start as null. That works as long as Kit has no constructor of its own.
  Kit kit{minigames::AddKit(s, "FireStation")};
  // The search has to come after AddKit, which puts the shared parts into the scene. AddHall
  // dereferences the result, so the scene must hold a detector by then.
  kit.input = s.FindObjectOfType<minigames::InputController>(true);
  kit.hearts = &minigames::MakeHeartsSystem(kit.canvas->object(), 3);
  // The hearts hang under the stage bar, clear of its cells and gift.
  if (auto* row = kit.hearts->object().Get<engine::RectTransform>()) row->Place(engine::Anchor::Top, {0.0f, -kHeartsFromTop}, row->sizeDelta());
  kit.hearts->object().SetActive(false);
  // The pointing hand draws under the home button and its popup, which cover everything behind.
  if (kit.helper && kit.gameView && kit.helper->object().parent() == kit.gameView->object().parent()) {
    // Sibling positions can be compared under one parent, hence the test above. With the view at
    // index 3 and the hand at 5, the hand takes 3 and the view moves to 4, where it is drawn later
    // and so on top.
    kit.helper->object().SetSiblingIndex(kit.gameView->object().siblingIndex());
  }
  return kit;
}

// Place, size and background colour are the same as those AddFollowingCamera gives its camera at
// rest, so changing from one camera to the other in the hall does not make the picture jump. A
// change to one belongs in both.
Object& AddHallCamera(Scene& s) {
  Object& o = s.Create("Hall Camera");
  o.SetTag("MainCamera");
  o.transform().SetLocalPosition({kHallX, kHallCameraY, -10.0f});
  o.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f, .background = engine::Color::Hex(0xF7D9B5)});
  return o;
}

// The trigger stands beside the carrier, in the same parent: the carrier walks to its local x.
ShelfController& AddShelf(Object& hall, Object& root) {
  Object& shelfRoot = Place(hall, "Shelf Trophy", kShelf);
  std::vector<Ref<Shelf>> boards;
  // The numbering runs on across the boards: the lower one gets slots 1 to 4 and the upper one,
  // 2.1 higher, 5 to 8. The trophy boxes in AddTrophyChoice count from 1 as well, so starting at 0
  // here would shift the two against each other.
  int id = 1;
  for (int b = 0; b < 2; ++b) {
    Object& board = shelfRoot.CreateChild("Shelf " + std::to_string(b + 1));
    board.transform().SetLocalPosition({0.0f, kShelfRise * static_cast<float>(b), 0.0f});
    Picture(board, "firestation/fs_shelf_board", "Props", 2);
    std::vector<Ref<TrophySlot>> slots;
    for (float x : kSlotX) {
      Object& slot = board.CreateChild("Slot " + std::to_string(id));
      slot.transform().SetLocalPosition({x, kSlotY, 0.0f});
      slot.transform().SetLocalScale(kTrophyOnShelf);
      slots.emplace_back(slot.Add<TrophySlot>(TrophySlot::Settings{.Id = id++}));
    }
    boards.emplace_back(board.Add<Shelf>(Shelf::Settings{.trophySlots = std::move(slots)}));
  }
  auto& shelf = shelfRoot.Add<ShelfController>(ShelfController::Settings{.shelfs = std::move(boards)});
  // The carrier hands the trophy over under the shelf.
  Object& trigger = root.CreateChild("Shelf Trigger");
  trigger.transform().SetPosition({kShelf.x, kFloorY, 0.0f});
  // The box is 0.6 wide and the carrier's is 1.0, so they touch once the carrier is within 0.8 of
  // the shelf's x of -18.2, at about -17.4 on the way in from the right. Its height, from -5.7 to
  // 1.3, takes in the carrier's whole box.
  trigger.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.6f, 6.0f}, .offset = {0.0f, 1.5f}, .isTrigger = true});
  trigger.Add<ShelfTrophyTrigger>(ShelfTrophyTrigger::Settings{.shelfController = shelf});
  return shelf;
}

struct PhoneParts {
  Phone* phone = nullptr;
  ApplyCall* applyCall = nullptr;
};

// Two phones are built: the close-up under the root and the one on the wall under the hall. The
// close-up therefore does not vanish when the hall alone is switched off. It is made first because
// the wall phone's ApplyCall needs the Phone component in its settings.
PhoneParts AddPhone(Object& hall, Object& root, Kit& kit) {
  Object& closeUp = Place(root, "Phone", kPhoneCloseUp, kPhoneCloseUpScale);
  Picture(closeUp, "firestation/fs_phone", "Foreground", 10);
  Object& screen = closeUp.CreateChild("Screen");
  screen.transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
  Picture(screen, "firestation/fs_phone_screen_back", "Foreground", 11);
  Object& fire = closeUp.CreateChild("Fire");
  fire.transform().SetLocalPosition({1.0f, 2.3f, 0.0f});
  Picture(fire, "firestation/fs_phone_pic_fire", "Foreground", 14);
  // Water lies on the same spot and order as the fire picture, so the two are alternatives; shown
  // together, one would cover the other.
  Object& water = closeUp.CreateChild("Water");
  water.transform().SetLocalPosition({1.0f, 2.3f, 0.0f});
  Picture(water, "firestation/fs_phone_pic_water", "Foreground", 14);
  std::vector<Ref<Object>> callers;
  for (CharactersName who : kCallers) {
    Object& caller = closeUp.CreateChild(std::string(foundation::Name(who)));
    caller.transform().SetLocalPosition({0.0f, -1.4f, 0.0f});
    caller.transform().SetLocalScale(0.62f);
    // Order 12 puts the caller in front of the screen's back at 11 but behind the fire or water
    // picture at 14 and the call button at 15. The callers overlap in one place, so they start
    // switched off and the Phone gets the whole list.
    caller.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = RigName(who), .sortingLayer = "Foreground", .order = 12});
    caller.Add<engine::Animator>(engine::Animator::Settings{.controller = "friend"});
    caller.SetActive(false);
    callers.emplace_back(caller);
  }
  Object& callObject = closeUp.CreateChild("Call");
  callObject.transform().SetLocalPosition({0.0f, -2.9f, 0.0f});
  auto& callPicture = Picture(callObject, "firestation/fs_button_call", "Foreground", 15);
  callObject.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.95f, .isTrigger = true});
  auto& call = callObject.Add<minigames::Button2D>();
  auto& phone = closeUp.Add<Phone>(Phone::Settings{.fire = fire,
                                                   .water = water,
                                                   .call = call,
                                                   .callPicture = callPicture,
                                                   .apply = "firestation/fs_button_hangup",
                                                   .characters = std::move(callers),
                                                   .pointerHelper = *kit.helper});
  closeUp.SetActive(false);

  Object& wall = Place(hall, "Wall Phone", kPhoneOnWall);
  Picture(wall, "firestation/fs_phone_wall", "Props", 4);
  Object& ringing = wall.CreateChild("Ringing");
  ringing.transform().SetLocalPosition({0.0f, 1.8f, 0.0f});
  Picture(ringing, "firestation/fs_phone_ring", "Props", 5);
  // The picture swells to 1.15 and back without end, 0.35 seconds each way. ApplyCall receives the
  // object itself, so switching the object off is enough to hide the ringing.
  engine::tween::ScaleTo(ringing.transform(), 1.15f, 0.35f).Loops(-1, engine::Loop::PingPong);
  wall.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {2.2f, 3.2f}, .offset = {0.1f, 0.2f}, .isTrigger = true});
  auto& apply = wall.Add<ApplyCall>(ApplyCall::Settings{.callAnimation = ringing, .phone = phone, .pointerHelper = *kit.helper});
  return {&phone, &apply};
}

Object& AddBell(Object& hall) {
  Object& bell = Place(hall, "Bell", kBell, kBellScale);
  Picture(bell, "firestation/fs_bell", "Props", 6);
  Object& ring = bell.CreateChild("Ring");
  ring.transform().SetLocalPosition({0.0f, -0.6f, 0.0f});
  Picture(ring, "firestation/fs_bell_ring", "Props", 5);
  // The bell swings between upright and 12 degrees, 0.18 seconds each way, for as long as it
  // exists. The ring picture is its child, so it turns along, one order behind the bell.
  engine::tween::LocalRotateZ(bell.transform(), 12.0f, 0.18f).Loops(-1, engine::Loop::PingPong);
  return bell;
}

// The four garments in the closet and the places on the friend they go to.
Closet& AddDressing(Object& clothesScene, Kit& kit) {
  Object& closet = Place(clothesScene, "Closet", kCloset);
  Picture(closet, "firestation/fs_closet_open", "Props", 3);
  Picture(Place(clothesScene, "Pole", {kPoleX, kBackdropBottom}), "firestation/fs_pole", "Props", 2);
  Object& garments = Place(clothesScene, "Garments", {kCloset.x, kCloset.y}, kGarmentsScale);
  struct Garment {
    const char* name;
    glm::vec2 at;
    const char* point;
    glm::vec2 on;
  };
  // On the closet's hooks and shelf, and on the friend standing on the mat.
  const std::array<Garment, 4> list = {{{Clothes::kHead, kCloset + glm::vec2{-1.0f, 4.2f}, "HeadPoint", kDressed + glm::vec2{0.0f, 2.6f}},
                                        {Clothes::kWear, kCloset + glm::vec2{0.6f, 3.3f}, "WearPoint", kDressed + glm::vec2{0.0f, 1.3f}},
                                        {Clothes::kBootLeft, kCloset + glm::vec2{-0.7f, 1.96f}, "LeftBoot", kDressed + glm::vec2{-0.35f, 0.1f}},
                                        {Clothes::kBootRight, kCloset + glm::vec2{0.7f, 1.96f}, "RightBoot", kDressed + glm::vec2{0.35f, 0.1f}}}};
  std::vector<Ref<Clothes>> clothes;
  for (const Garment& g : list) {
    Object& point = Place(clothesScene, g.point, g.on);
    // The parent is scaled by 5, but Place sets a world position, so the offset from the closet is
    // not multiplied: the helmet hangs at (-21.9, 1.2). With a local position the same offset
    // would come out five times as long. The garment does take over the scale of 5 for its size.
    Object& o = Place(garments, g.name, g.at);
    Picture(o, "firestation/fs_trophy_helmet", "Props", 20);
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.5f, 1.5f}, .isTrigger = true});
    clothes.emplace_back(o.Add<Clothes>(
        minigames::InteractableElement::Settings{.target = point, .smoothMoveToTarget = true, .defaultSortingLayer = "Props",
                                                 .grabbedSortingLayer = "Foreground"},
        Ref<Object>(point)));
  }
  Object& stars = Place(clothesScene, "Stars", kDressed + glm::vec2{0.0f, 1.6f});
  for (int i = 0; i < 5; ++i) {
    // 1.2566 is a fifth of a full turn in radians, 72 degrees, which spreads five stars evenly
    // over an oval 2.0 wide and 2.2 high to each side. Star 1 lies at (2.0, 0) and star 2 at about
    // (0.62, 2.09). Another number of stars needs another angle.
    float a = 1.2566f * static_cast<float>(i);
    Object& star = stars.CreateChild("Star " + std::to_string(i + 1));
    star.transform().SetLocalPosition({2.0f * std::cos(a), 2.2f * std::sin(a), 0.0f});
    Picture(star, "ui/sparkle_star", "Effects", 1);
  }
  stars.SetActive(false);
  return closet.Add<Closet>(Closet::Settings{.clothers = std::move(clothes), .starsParticles = stars, .pointerHelper = *kit.helper});
}

CharacterMovement& AddCarrier(Object& root) {
  // The start at x -5 is 12 units right of the hall's centre. On a 16:9 screen the view reaches
  // 5.4 * 16 / 9 = 9.6 units to each side, so the carrier begins out of sight.
  Object& o = Place(root, "Carrier", {kCarrierStart, kFloorY});
  o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "torvik", .sortingLayer = "Characters"});
  auto& rig = *o.Get<engine::Rig>();
  auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "firefighter"});
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 3.0f}, .offset = {0.0f, 1.5f}, .isTrigger = true});
  // The bone is looked up on the rig, which therefore has to be added first. A rig without such a
  // bone gives null, and the carrier then gets an empty handle instead of a reference made from a
  // null pointer.
  Object* hand = rig.Bone("hand_r");
  auto& carrier = o.Add<CharacterMovement>(
      CharacterMovement::Settings{.hand = hand ? Ref<Object>(*hand) : Ref<Object>(), .animator = animator, .cameraX = kCameraRide});
  o.SetActive(false);
  return carrier;
}

// Builds the hall and the dressing corner under one root and hands back shelf, carrier and phone
// through the last three arguments, because BuildFireStation wires them further. First Scene and
// Clothes Scene are separate children, so one can be exchanged for the other, while the close-up
// phone, the triggers and the carrier hang on the root itself and stay out of that exchange.
FirestationScene& AddHall(Scene& s, Kit& kit, ShelfController*& shelfOut, CharacterMovement*& carrierOut, Phone*& phoneOut) {
  Object& root = s.Create("Start Scene Objects");
  Object& hall = root.CreateChild("First Scene");
  Picture(Place(hall, "Backdrop", {kHallX, kBackdropBottom}, kHallBackdropScale), "firestation/fs_hall_back", "Background", 0);
  // The hall goes on past its left wall, where the camera looks while the friend is at the phone.
  auto& further = Picture(Place(hall, "Backdrop Further", {kHallX - kHallWidth * kHallBackdropScale, kBackdropBottom}, kHallBackdropScale),
                          "firestation/fs_hall_back", "Background", 0);
  // Mirroring brings the same edge of the picture together on both sides of the seam, so wall and
  // floor run on without a step.
  further.SetFlipX(true);
  Object& bell = AddBell(hall);
  Object& arrows = Place(hall, "Arrows", kArrows);
  Picture(arrows, "firestation/fs_arrows", "Foreground", 5);
  arrows.SetActive(false);
  auto [phone, apply] = AddPhone(hall, root, kit);
  shelfOut = &AddShelf(hall, root);
  Object& stop = Place(root, "Camera Stop", {kCameraStop, kFloorY});
  stop.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.4f, 6.0f}, .offset = {0.0f, 1.5f}, .isTrigger = true});
  stop.Add<CameraTrigger>();
  carrierOut = &AddCarrier(root);
  phoneOut = phone;

  Object& clothesScene = root.CreateChild("Clothes Scene");
  // This second copy of the hall stands at -5.4 behind the dressing backdrop, which begins at
  // -4.3. The strip of 1.1 between them is where the floor shows. It cannot borrow the hall's own
  // backdrop, which goes away with First Scene.
  Picture(Place(clothesScene, "Floor", {kHallX, kBackdropBottom}, kDressingFloorScale), "firestation/fs_hall_back", "Background", 0);
  Picture(Place(clothesScene, "Backdrop", {kHallX, kDressingBottom}, kHallBackdropScale), "firestation/fs_dressing_back", "Background", 1);
  Closet& closet = AddDressing(clothesScene, kit);
  clothesScene.SetActive(false);
  // The root is switched off once everything below it is built. FirestationScene is put on an
  // object of its own, outside this root, so it stays active and can switch the root on through
  // its handle.
  root.SetActive(false);

  return s.Create("Fire Station Scene")
      .Add<FirestationScene>(FirestationScene::Settings{.inputController = *kit.input,
                                                        .startSceneObjects = root,
                                                        .characterMovement = *carrierOut,
                                                        .phone = *phone,
                                                        .arrows = arrows,
                                                        .firstScene = hall,
                                                        .clothesScene = clothesScene,
                                                        .closet = closet,
                                                        .shelfTrophy = shelfOut->object(),
                                                        .bell = bell,
                                                        .pointerHelper = *kit.helper,
                                                        .applyCall = *apply,
                                                        .background = "fire_hall",
                                                        .bellClip = "fire_bell",
                                                        .applyClip = "phone_pickup",
                                                        .talkingClip = "caller_voice",
                                                        .wearCompleteClips = {"wear_jingle_1", "wear_jingle_2", "wear_jingle_3"}});
}

engine::Template BubbleTemplate() {
  return [](Object& root) {
    Picture(root, "firestation/fs_bubble", "Effects", 210);
    Object& coins = root.CreateChild("Coins");
    // The orders nest the pictures: coins at 200 lie inside the bubble at 210, and the coin made
    // by the template below flies in front at 220. The renderer is passed to the Bubble, whose
    // generator has a picture for one, two and three coins.
    auto& picture = Picture(coins, "firestation/fs_bubble_coins_1", "Effects", 200);
    root.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = kBubbleRadius, .isTrigger = true});
    root.Add<Bubble>(Bubble::Settings{
        .spriteRenderer = picture,
        .coin = [](Object& coin) { Picture(coin, "ui/icon_coin", "Effects", 220); },
        .speed = kBubbleSpeed});
  };
}

TrophyView& AddTrophyChoice(Kit& kit) {
  Object& ui = kit.canvas->object();
  auto& root = engine::MakeRect(ui, "Trophy View");
  root.Stretch();
  // Under the home button, which still leaves the game.
  root.object().SetSiblingIndex(0);
  auto& dim = engine::MakeBox(root.object(), engine::Color::Hex(0x000000, 0.4f), {0.0f, 0.0f}, "Dim");
  dim.rect().Stretch();
  std::vector<Ref<TrophyBox>> boxes;
  for (int i = 0; i < kOfferedTrophies; ++i) {
    int id = i + 1;
    auto& button = engine::MakeButton(root.object(), "firestation/fs_trophy_box", {}, "Trophy Box " + std::to_string(id));
    // The middle box stands at 0 and the others 420 to each side. At a width of 332 that leaves 88
    // between neighbours.
    button.object().Get<engine::RectTransform>()->Place(engine::Anchor::Centre, {420.0f * static_cast<float>(i - 1), -40.0f},
                                                        glm::vec2{332.0f, 370.0f});
    auto& trophy = engine::MakeImage(button.object(), std::string("firestation/") + std::array{"fs_trophy_cup", "fs_trophy_star", "fs_trophy_helmet"}[static_cast<size_t>(i)], "Trophy");
    trophy.rect().Place(engine::Anchor::Centre, {0.0f, -30.0f}, glm::vec2{200.0f, 220.0f});
    // The trophy lies on top of its button, so it must let touches through; otherwise a tap on the
    // picture would not reach the box.
    trophy.SetRaycastTarget(false);
    boxes.emplace_back(button.object().Add<TrophyBox>(TrophyBox::Settings{.box = button, .Id = id}));
  }
  auto& view = root.object().Add<TrophyView>(TrophyView::Settings{.trophyBoxes = std::move(boxes), .uiHelper = *kit.helper});
  root.object().SetActive(false);
  return view;
}

// The bubble scene is a child of the following camera, so it fills the view wherever the camera
// stands. BubblesGame goes on an object of its own, because the scene starts switched off and
// hangs on a camera that is off at the start as well.
BubblesGame& AddBubbles(Scene& s, Kit& kit, Object& camera, const RunnerLink& runnerCamera) {
  Object& scene = camera.CreateChild("Bubbles Scene");
  // The camera stands at z -10, so 10 units in front of it brings the bubbles back to z 0, the
  // plane the other pictures use.
  scene.transform().SetLocalPosition({0.0f, 0.0f, 10.0f});
  Object& back = scene.CreateChild("Backdrop");
  back.transform().SetLocalPosition({0.0f, -5.4f, 0.0f});
  Picture(back, "firestation/fs_bubbles_back", "Background", 50);
  Object& top = scene.CreateChild("Bubble Trigger");
  top.transform().SetLocalPosition({0.0f, 7.0f, 0.0f});
  // The box spans 6.5 to 7.5 above the camera's centre. A bubble of radius 1.2 first touches it
  // with its centre at 5.3, which is 11.5 above the start at -6.2. The width of 40 is far more
  // than the -5.5 to 5.5 in which bubbles start.
  top.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {40.0f, 1.0f}, .isTrigger = true});
  top.Add<BubbleTrigger>();
  auto& view = AddTrophyChoice(kit);
  auto& generator = scene.Add<BubbleGenerator>(BubbleGenerator::Settings{
      .coinFrame = *kit.coinFrame,
      .trophyView = view,
      .bonusCoins = {{1, "firestation/fs_bubble_coins_1"}, {2, "firestation/fs_bubble_coins_2"}, {3, "firestation/fs_bubble_coins_3"}},
      .countCoins = kBubbleCount,
      .bubble = BubbleTemplate(),
      .startY = -6.2f,
      .minX = -5.5f,
      .maxX = 5.5f,
      .pointerHelper = *kit.helper});
  scene.SetActive(false);
  return s.Create("Bubbles Game")
      .Add<BubblesGame>(BubblesGame::Settings{.bubblesScene = scene, .bubbleGenerator = generator, .runnerCamera = runnerCamera, .trophyView = view});
}

engine::Template PartyView(CharactersName who) {
  // Rig first, then the resolver, whose groups are read from that rig. The party_ prefix gives the
  // party figure an id different from the friend's plain name, so the two are not looked up as one
  // and the same character.
  return [who](Object& root) {
    auto& rig = root.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = RigName(who), .sortingLayer = "Characters"});
    root.Add<engine::Animator>(engine::Animator::Settings{.controller = "firefighter"});
    root.Add<characters::CharacterSpriteResolver>(characters::CharacterSpriteResolver::Settings{
        .characterId = "party_" + RigName(who), .categoryGroupsInfo = characters::DressableGroups(rig)});
    root.Add<FiremanDressing>();
    Object* hand = rig.Bone("hand_r");
    root.Add<Fireman>(Fireman::Settings{.hand = hand ? Ref<Object>(*hand) : Ref<Object>()});
  };
}

engine::Template HostView() {
  return [](Object& root) {
    auto& rig = root.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "posy", .sortingLayer = "Characters", .order = 5});
    auto& animator = root.Add<engine::Animator>(engine::Animator::Settings{.controller = "firefighter"});
    Object* hand = rig.Bone("hand_l");
    root.Add<Leading>(Leading::Settings{.animator = animator, .hand = hand ? Ref<Object>(*hand) : Ref<Object>()});
  };
}

engine::Template PartyCoins() {
  return [](Object& root) {
    std::vector<Ref<Object>> coins;
    for (int i = 0; i < kPartyCoins; ++i) {
      Object& coin = root.CreateChild("Coin " + std::to_string(i + 1));
      // Six coins at a spacing of 0.5 run from -1.25 to 1.25 and so lie evenly round the pile's
      // place; every second one is 0.3 higher. The -1.25 is half of five spacings and has to
      // change with kPartyCoins. Rising orders from 10 to 15 lay each coin over its left
      // neighbour.
      coin.transform().SetLocalPosition({-1.25f + 0.5f * static_cast<float>(i), 0.3f * static_cast<float>(i % 2), 0.0f});
      Picture(coin, "ui/icon_coin", "Effects", 10 + i);
      coins.emplace_back(coin);
    }
    root.Add<minigames::CoinsStack>(minigames::CoinsStack::Settings{.coinsType = minigames::CoinsStack::CoinsType::World, .coins = std::move(coins)});
  };
}

FinalScene& AddParty(Scene& s, Kit& kit) {
  // The stage lies at the origin, so its view of 9.6 to each side on a 16:9 screen overlaps the
  // hall's backdrop, which reaches right to about x -4. The two must not be shown together, and
  // that is why the stage is switched off at the end. Its camera is a child, so stage and camera
  // come on in one step.
  Object& stage = s.Create("Party");
  Object& camera = stage.CreateChild("Party Camera");
  camera.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
  camera.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f, .depth = kPartyCameraDepth});
  Picture(Place(stage, "Backdrop", {0.0f, -5.4f}), "firestation/fs_stage_back", "Background", 0);
  // The curtains hang closed across the stage until the party starts.
  Object& curtains = Place(stage, "Curtains", {0.0f, 5.4f});
  curtains.Add<engine::Rig>(engine::Rig::Settings{.rig = "curtains", .sortingLayer = "Foreground", .order = 1});
  auto& curtainsAnimator = curtains.Add<engine::Animator>(engine::Animator::Settings{.controller = "curtains"});
  Object& frame = Place(stage, "Photo Frame", {0.0f, -0.4f});
  Picture(frame, "firestation/fs_photo_frame", "Effects", 5);
  frame.SetActive(false);
  Object& main = Place(stage, "Main Place", kPartyMain);
  Object& guest = Place(stage, "Guest Place", kPartyGuest);
  Object& hostFrom = Place(stage, "Host Comes From", kHostFrom);
  Object& hostGives = Place(stage, "Host Gives", kHostGives);
  Object& hostGoes = Place(stage, "Host Goes", kHostGoes);

  Object& ui = kit.canvas->object();
  auto& photo = engine::MakeButton(ui, "ui/button_camera", {}, "Take Picture");
  photo.object().Get<engine::RectTransform>()->Place(engine::Anchor::BottomRight, {-170.0f, 170.0f}, glm::vec2{200.0f, 200.0f});
  photo.object().SetActive(false);
  // The flash is made after the button and stretched over the canvas, so it also covers the
  // button. The CanvasGroup lets the party fade the whole box through one value.
  auto& flash = engine::MakeBox(ui, engine::Color::White(), {0.0f, 0.0f}, "Flash");
  flash.rect().Stretch();
  auto& flashGroup = flash.object().Add<engine::CanvasGroup>();
  flash.object().SetActive(false);
  Object& pilePlace = Place(stage, "Coins Place", kPartyCoinsAt);

  std::vector<FinalScene::PartyView> views;
  for (CharactersName who : kStationFriends) views.push_back({"Party " + std::string(foundation::Name(who)), PartyView(who)});
  // Tibbet is not one of the station's friends, so this figure is added by hand, under a name of
  // the same form as the ones built in the loop.
  views.push_back({"Party Tibbet", PartyView(CharactersName::Tibbet)});
  auto& party = s.Create("Final Scene").Add<FinalScene>(FinalScene::Settings{.curtains = curtainsAnimator,
                                                                             .scene = stage,
                                                                             .coin = PartyCoins(),
                                                                             .coinFrame = *kit.coinFrame,
                                                                             .recFrame = frame,
                                                                             .cameraObject = camera,
                                                                             .takePicture = photo,
                                                                             .panel = flashGroup,
                                                                             .canvas = stage,
                                                                             .coinsPositioner = pilePlace,
                                                                             .charactersPrefs = std::move(views),
                                                                             .leadingCharPref = HostView(),
                                                                             .mainCharacterPositioner = main,
                                                                             .secondaryCharacterPositioner = guest,
                                                                             .leadingCharacterPositioner = hostFrom,
                                                                             .getPositionTransform = hostGives,
                                                                             .endPositionTransform = hostGoes});
  stage.SetActive(false);
  return party;
}

// The camera that follows the friend from the hall to the bubbles; at rest it shows the hall.
RunnerCamera& AddFollowingCamera(Scene& s) {
  Object& home = s.Create("Runner Camera Home");
  // The parent carries the place in the hall and the camera under it starts at local zero.
  // RunnerCamera::SetStartPos sets the local position back to zero, so it returns here from
  // anywhere along the road. Moving the camera itself instead of this parent would break that
  // return.
  home.transform().SetPosition({kHallX, kHallCameraY, -10.0f});
  Object& o = home.CreateChild("Runner Camera");
  o.SetTag("MainCamera");
  o.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f, .background = engine::Color::Hex(0xF7D9B5)});
  auto& camera = AddRunnerCamera(o);
  // Both cameras carry the MainCamera tag, and this one starts switched off so that the hall's is
  // the active one at first.
  o.SetActive(false);
  return camera;
}

// Wraps the race and its camera in plain functions, so the controller and the bubbles game can
// start a race or steer the camera through RunnerLink alone. The functions hold handles by value
// and test them at each call, which makes a late call do nothing once the runner or the camera is
// gone.
RunnerLink LinkRunner(Runner& runner, RunnerCamera& camera) {
  Ref<Runner> r = runner;
  Ref<RunnerCamera> c = camera;
  return RunnerLink{.runner = [r](CharactersName who) { if (r) r->StartGame(who); },
                    .runnerCamera = camera.object(),
                    .SetTarget = [c](engine::Transform* t, float speed) { if (c) c->SetTarget(t, speed); },
                    .SetStartPos = [c] { if (c) c->SetStartPos(); }};
}

}  // namespace

void BuildFireStation(Scene& s) {
  s.Create("Sound Table").Add<foundation::SoundRepositroy>(foundation::SoundRepositroy::Settings{.sounds = StationSounds()});
  s.Create("Trophies").Add<TrophyInstaller>(TrophyInstaller::Load());
  Object& hallCamera = AddHallCamera(s);
  // Made before the kit and the stages because the race, the bubbles, the truck and the boat take
  // a reference to it.
  RunnerCamera& runnerCamera = AddFollowingCamera(s);
  Kit kit = AddStationKit(s);
  s.Create("Installer").Add<minigames::MiniGameInstaller>(*kit.coinFrame);

  // AddHall fills these three pointers. They are dereferenced further down, so that call has to
  // stay ahead of the controller's creation and of the phone's wiring.
  ShelfController* shelf = nullptr;
  CharacterMovement* carrier = nullptr;
  Phone* phone = nullptr;
  FirestationScene& hall = AddHall(s, kit, shelf, carrier, phone);
  Runner& runner = AddRunner(s, {.canvas = kit.canvas->object(), .camera = runnerCamera, .coinFrame = *kit.coinFrame, .pointer = *kit.helper});
  RunnerLink link = LinkRunner(runner, runnerCamera);
  BubblesGame& bubbles = AddBubbles(s, kit, runnerCamera.object(), link);
  FinalScene& party = AddParty(s, kit);
  Object& spawn = s.Create("Spawn Point");
  spawn.transform().SetPosition({kSpawn.x, kSpawn.y, 0.0f});

  auto& game = s.Create("FireStation").Add<FirestationRunner>(
      minigames::MiniGame::Settings{.gameName = foundation::BuildingName::FireStation},
      FirestationRunner::Parts{.runner = link,
                               .graphicRaycaster = *kit.canvas,
                               .bubblesGame = bubbles,
                               .finalScene = party,
                               .startScene = hall,
                               .hallCamera = hallCamera,
                               .resultView = *kit.result,
                               .gameView = *kit.gameView,
                               .spawnPoint = spawn,
                               .progressBar = *kit.bar,
                               .carrier = *carrier->object().Get<engine::Rig>()});
  // The controller picks the friend before the phone picks its caller.
  game.SetStartOrder(-10);
  // Phone and party need the controller, while the controller takes the hall and the party in its
  // parts. The circle is broken by building them first and handing the controller over afterwards.
  phone->SetRunner(game);
  party.SetRunner(game, hall);
  Ref<FirestationRunner> held = game;
  // The handler is registered with the controller as its owner and also tests a handle before the
  // call, so a race that ends after the controller is gone reaches nobody.
  runner.CompleteRunner.Add(game, [held] { if (held) held->RunnerFinished(); });
  runner.OnLose.Add(game, [held] { if (held) held->RunnerLost(); });

  // Each rescue waits past the road's finish, in the view the camera stops at.
  Object& rescues = s.Create("Rescues");
  // Lies at x 294.5, where the camera comes to rest with the vehicle at the flag at 290. Boat and
  // helicopter take this one object as their place; the truck's rescue is built without it.
  Object& course = Place(rescues, "Course Start", {kFinishViewX, 0.0f});
  auto& truck = AddExtinctionFire(s, {.camera = runnerCamera, .hearts = *kit.hearts, .resultView = *kit.result, .controller = &game});
  auto& boat = AddBoatRescue(rescues, BoatWiring{.firestationRunner = game,
                                                 .runnerCamera = runnerCamera,
                                                 .heartsSystem = *kit.hearts,
                                                 .resultView = *kit.result,
                                                 .pointerHelper = *kit.helper,
                                                 .positioner = course});
  boat.OnDrowned.Add(game, [held] { if (held) held->OnDrowned(); });
  auto& helicopter = AddHelicopterRescue(rescues, HelicopterWiring{.firestationRunner = game, .pointerHelper = *kit.helper, .positioner = course});
  // Comes last because it needs the results of the three builders. The arguments go truck,
  // helicopter, boat, which is not the order in which the rescues are built above.
  game.SetRescues(&truck, &helicopter, &boat);
}

void RegisterScenes(engine::Engine& e) { e.RegisterScene(kFireStationScene, BuildFireStation); }

}  // namespace firestation
