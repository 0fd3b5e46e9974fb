/*
 * Builds the clinic's scenery and the phone in code and returns structs of pointers to the pieces
 * that other code drives. Room builders work from an origin at the room's x and the floor's y, and
 * turn pixel offsets from the art sheets into world units through At; Mark makes the named
 * objects, which either carry pictures or serve as bare position markers. BuildPhone works in
 * canvas units instead: it nests the screen, game and start screen, then adds the components that
 * need references to them last. The pointers are good only as long as the scene's objects live.
 */
#include "minigames/vet/scene/vet_rooms.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/scene/scene_pieces.h"

namespace vet {

using engine::Object;
using foundation::Child;
using foundation::Picture;

namespace {

// A sheet anchor (pixels, y down) as a world offset.
glm::vec2 At(float x, float y) { return {x / 100.0f, -y / 100.0f}; }

// Places the object at z 0, in front of or behind others by sorting layer and order; At has
// already flipped y, so At(560, -205) gives 5.6 right and 2.05 up from the origin.
Object& Mark(engine::Scene& s, const char* name, glm::vec2 at) {
  Object& o = s.Create(name);
  o.transform().SetPosition({at.x, at.y, 0.0f});
  return o;
}

}  // namespace

// The backs stand at z 1 while Mark puts things at z 0. The gym picture is used twice, once for
// the treadmill room and once for the test room, so two objects share one name and a lookup by
// name can't tell them apart.
void BuildRooms(engine::Scene& s) {
  const std::pair<const char*, float> rooms[] = {
      {"vet/vet_waiting_back", kWaitingX}, {"vet/vet_cabinet_back", kCabinetX}, {"vet/vet_gym_back", kGymX}, {"vet/vet_gym_back", kTestRoomX}};
  for (const auto& [sprite, x] : rooms) {
    Object& back = s.Create(std::string("Room ") + sprite);
    back.transform().SetPosition({x, kFloorY, 1.0f});
    Picture(back, sprite, "Background", 0);
  }
}

WaitingRoom BuildWaitingRoom(engine::Scene& s) {
  glm::vec2 origin{kWaitingX, kFloorY};
  WaitingRoom room;
  glm::vec2 bench = origin + At(-330, -170);
  Picture(Mark(s, "Bench", bench), "vet/vet_bench", "Props", 1);
  // Offsets add up from the bench and not from the floor: the bench anchor is 1.7 above the floor
  // line and the seat 1.5 above that, so the seat is at 3.2. Moving the bench carries the seat
  // along, and the x of the landing spot too, but not its height, which is measured from the
  // floor.
  room.seat = &Mark(s, "Bench Seat", bench + At(0, -150));
  room.floor = &Mark(s, "In Front Of The Bench", {bench.x + 0.9f, origin.y + 1.5f});
  glm::vec2 door = origin + At(560, -300);
  // Shares the door's x but lies 0.95 lower than the door's own anchor, 2.05 above the floor line
  // against 3.0.
  room.doorIn = &Mark(s, "Door Way", origin + At(560, -205));

  Object& clock = Mark(s, "Bird Clock", origin + At(-330, -760));
  clock.Add<engine::Rig>(engine::Rig::Settings{.rig = "vet_clock", .sortingLayer = "Buildings", .order = 1});
  room.clock = &clock.Add<engine::Animator>(engine::Animator::Settings{.controller = "vet_clock"});

  Object& doorObject = Mark(s, "Cabinet Door", door);
  doorObject.Add<engine::Rig>(engine::Rig::Settings{.rig = "vet_door", .sortingLayer = "Buildings", .order = 2});
  room.door = &doorObject.Add<engine::Animator>(engine::Animator::Settings{.controller = "vet_door"});
  // The door stays shut until the friend is called in.
  room.door->SetEnabled(false);
  return room;
}

Cabinet BuildCabinet(engine::Scene& s) {
  glm::vec2 origin{kCabinetX, kFloorY};
  Cabinet room;
  glm::vec2 couch = origin + At(-300, -150);
  Picture(Mark(s, "Couch", couch), "vet/vet_couch", "Props", 1);
  room.seat = &Mark(s, "Couch Seat", couch + At(0, -250));
  // The view is centred on the room's x at world height 0, not at floor height as the room's
  // origin is.
  room.camera = &Mark(s, "Cabinet View", {kCabinetX, 0.0f});
  glm::vec2 bagAt = origin + At(380, -40);
  Object& bag = Mark(s, "Doctor's Bag", bagAt);
  // The handle is at order 30 and the front at 34, so sprites of the same layer at 31 to 33 are
  // drawn inside the bag, over the handle and under the front. Closing this gap would leave them
  // no place.
  Picture(Child(bag, "Handle", {0, 0}), "vet/vet_bag_handle", "Props", 30);
  Picture(Child(bag, "Front", {0, 0}), "vet/vet_bag", "Props", 34);
  room.bag = &bag;
  room.coinsFrom = &Mark(s, "Coins From", couch + At(0, -400));
  room.trash = &Mark(s, "Trash Place", origin + At(820, -120));
  // Level with the trash place and 5.8 units further right, so a move between the two is purely
  // sideways.
  room.trashAway = &Mark(s, "Trash Away", origin + At(1400, -120));
  return room;
}

}  // namespace vet

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "minigames/vet/phone.h"

namespace vet {

namespace {

// Applied to the phone's root, so it shrinks everything below it: the 534 by 1095 case comes out
// as 480.6 by 985.5. Sizes and positions of the children are given before this scaling.
constexpr float kPhoneScale = 0.9f;
// Four lanes of 108 on the phone's screen, whose middle is the phone picture's pivot.
constexpr float kLaneX[] = {-162.0f, -54.0f, 54.0f, 162.0f};
// Tiles are 4 narrower than a lane, which leaves a gap of 4 between neighbours. The outer tiles
// end at 214 from the middle, inside the half width of 218 of the screen.
constexpr glm::vec2 kTileSize{104.0f, 152.0f};
constexpr glm::vec2 kScreenSize{436.0f, 724.0f};
// The phone picture's pivot lies this far under the middle of its box.
constexpr float kPhonePivotBelowMiddle = 55.5f;

engine::Image& Img(engine::Object& parent, const char* sprite, const char* name, glm::vec2 size, glm::vec2 at) {
  auto& image = engine::MakeImage(parent, sprite, name);
  image.rect().SetSizeDelta(size);
  image.rect().SetAnchoredPosition(at);
  return image;
}

}  // namespace

// Builds two rooms: the treadmill at kGymX and the test machine at kTestRoomX, each with its own
// camera marker.
Gym BuildGym(engine::Scene& s) {
  Gym gym;
  glm::vec2 origin{kGymX, kFloorY};
  glm::vec2 treadmill = origin + At(-330, -140);
  Picture(Mark(s, "Treadmill", treadmill), "vet/vet_treadmill", "Props", 1);
  Picture(Mark(s, "Treadmill Rail", treadmill), "vet/vet_treadmill_rail", "Props", 2);
  // Measured from the treadmill's anchor: 1.4 right and 0.96 up, which puts the runner 2.36 above
  // the floor line.
  gym.runner = &Mark(s, "On The Belt", treadmill + At(140, -96));
  gym.runner->transform().SetLocalScale(1.1f);
  gym.camera = &Mark(s, "Gym View", {kGymX, 0.0f});

  glm::vec2 testOrigin{kTestRoomX, kFloorY};
  glm::vec2 machine = testOrigin + At(0, -140);
  Picture(Mark(s, "Test Machine", machine), "vet/vet_test_machine", "Props", 1);
  // The front goes on the Characters layer, unlike the machine itself, so it covers character
  // sprites of that layer with an order below 20. On Props it would no longer be sorted against
  // them.
  Picture(Mark(s, "Test Machine Front", machine), "vet/vet_test_machine_front", "Characters", 20);
  gym.seat = &Mark(s, "Machine Seat", machine + At(-60, -230));
  gym.seat->transform().SetLocalScale(1.1f);
  glm::vec2 screen = machine + At(300, -560);
  gym.before = &Picture(Mark(s, "Test Before", screen), "vet/vet_test_before", "Props", 3);
  gym.after = &Picture(Mark(s, "Test After", screen), "vet/vet_test_after", "Props", 4);
  // Both pictures hang in the same spot with this one a step higher in order. It starts fully
  // transparent, so raising its alpha covers the first picture without touching it.
  gym.after->SetColor(engine::Color{1, 1, 1, 0});
  gym.testCamera = &Mark(s, "Test Room View", {kTestRoomX, 0.0f});
  return gym;
}

// Creates the phone hidden. Order matters: the tiles' panel, columns, miss point, play button,
// clock and hearts must exist before the two controlling components at the end, because these take
// references to them in their settings.
Phone BuildPhone(engine::Scene& s) {
  auto& canvas = engine::MakeCanvas(s, "Phone Canvas", engine::Canvas::Settings{.sortingOrder = 8});
  auto& root = engine::MakeRect(canvas.object(), "Phone");
  root.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  root.SetSizeDelta({534.0f, 1095.0f});
  root.SetAnchoredPosition({430.0f, -25.0f});
  root.object().transform().SetLocalScale(kPhoneScale);
  auto& phoneGroup = root.object().Add<engine::CanvasGroup>();
  // Alpha alone would leave an unseen phone that still catches presses, so interaction and
  // raycasts are switched off with it. The game's group below gets the same three settings, while
  // the start screen's group keeps its defaults.
  phoneGroup.SetAlpha(0.0f);
  phoneGroup.SetInteractable(false);
  phoneGroup.SetBlocksRaycasts(false);
  Img(root.object(), "vet/vet_phone", "Case", {534.0f, 1095.0f}, {0.0f, 0.0f});
  // Screen, clock and hearts are all placed from this point, 55.5 under the middle of the case, so
  // they stay aligned with each other if it changes.
  glm::vec2 pivot{0.0f, -kPhonePivotBelowMiddle};

  // The screen: the game under the start screen, both clipped to it.
  auto& screen = Img(root.object(), "vet/vet_phone_screen_mask", "Screen", kScreenSize, pivot);
  // The mask clips whatever is a child of the screen, and its own picture isn't drawn. Clock and
  // hearts are children of the root instead, since they lie outside the screen and would be cut
  // away here.
  screen.object().Add<engine::Mask>(engine::Mask::Settings{.showGraphic = false});
  auto& game = engine::MakeRect(screen.object(), "Game");
  game.Stretch();
  auto& gameGroup = game.object().Add<engine::CanvasGroup>();
  gameGroup.SetAlpha(0.0f);
  gameGroup.SetInteractable(false);
  gameGroup.SetBlocksRaycasts(false);
  // Raycasts are off so that the background takes no presses meant for tiles.
  Img(game.object(), "vet/vet_phone_game_back", "Track", kScreenSize, {0.0f, 0.0f}).SetRaycastTarget(false);
  auto& panel = engine::MakeRect(game.object(), "Moving Tiles");
  panel.Stretch();
  auto& movable = panel.object().Add<MovablePanel>();

  std::vector<engine::Ref<SpawnPoint>> points;
  auto columns = [&](const char* name) -> engine::Object& {
    auto& set = engine::MakeRect(game.object(), name);
    set.Stretch();
    for (int i = 0; i < 4; ++i) {
      auto& point = engine::MakeRect(set.object(), "Column " + std::to_string(i + 1));
      point.SetSizeDelta(kTileSize);
      // The height is 362 + 76 = 438, so a tile placed here has its lower edge exactly on the
      // upper edge of the screen and slides in from out of sight.
      point.SetAnchoredPosition({kLaneX[i], kScreenSize.y * 0.5f + kTileSize.y * 0.5f});
      auto& spawn = point.object().Add<SpawnPoint>();
      // The list ends up with the four easy columns; the hard ones are handed over just as one
      // object, through `hardTiles`.
      if (std::string(name) == "Easy Tiles") points.emplace_back(spawn);
    }
    // Both sets start inactive, after their columns have been added.
    set.object().SetActive(false);
    return set.object();
  };
  engine::Object& easy = columns("Easy Tiles");
  engine::Object& hard = columns("Hard Tiles");

  auto& miss = engine::MakeRect(game.object(), "Miss Point");
  miss.SetSizeDelta({kScreenSize.x, 40.0f});
  // The centre is at -362 - 76 - 30 = -468 and the trigger is 40 high, so its upper edge is at
  // -448. A tile 152 high first touches it when its own centre is at -372. It is a child of the
  // game and not of the moving panel, or it would travel down with the tiles and never meet them.
  miss.SetAnchoredPosition({0.0f, -kScreenSize.y * 0.5f - kTileSize.y * 0.5f - 30.0f});
  miss.object().Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {kScreenSize.x, 40.0f}, .isTrigger = true});
  auto& missPoint = miss.object().Add<MissPoint>();

  // Tile goes on last because its settings refer to the rectangle and image added above it. The
  // plain sprite matches the type a new Tile starts with, `Wrong`. The collider has the tile's
  // full size, which is what the miss point's trigger meets.
  engine::Template tile = [](engine::Object& o) {
    auto& rect = o.Add<engine::RectTransform>();
    rect.SetSizeDelta(kTileSize);
    auto& image = o.Add<engine::Image>(engine::Image::Settings{.sprite = "vet/vet_tile_plain"});
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kTileSize, .isTrigger = true});
    o.Add<Tile>(Tile::Settings{.image = image,
                               .tileRect = rect,
                               .clickableTile = "vet/vet_tile_step",
                               .unclickableTile = "vet/vet_tile_plain",
                               .rightClicked = "vet/vet_tile_step_pressed",
                               .wrongClicked = "vet/vet_tile_plain_pressed"});
  };

  // The start screen with its play button, which starts the game and, after a tumble, resumes it.
  auto& blue = Img(screen.object(), "vet/vet_phone_start", "Start Screen", kScreenSize, {0.0f, 0.0f});
  auto& blueGroup = blue.object().Add<engine::CanvasGroup>();
  auto& play = engine::MakeButton(blue.object(), "ui/button_play", nullptr, "Play");
  play.rect().SetSizeDelta({190.0f, 190.0f});
  play.rect().SetAnchoredPosition({0.0f, -60.0f});

  // At 98 high and centred on 364.5 it reaches down to 315.5, just above the screen's upper edge
  // at 306.5.
  auto& clock = Img(root.object(), "vet/vet_phone_clock", "Clock", {250.0f, 98.0f}, pivot + glm::vec2(0.0f, 420.0f));
  clock.SetRaycastTarget(false);
  auto& seconds = engine::MakeLabel(clock.object(), "60", engine::Label::Settings{.size = 52.0f, .color = engine::Color::Hex(0x5A3E36)}, "Seconds");
  seconds.rect().SetSizeDelta({120.0f, 80.0f});
  seconds.rect().SetAnchoredPosition({36.0f, 0.0f});
  // Clock and hearts sit outside the game's group, so its zero alpha doesn't hide them; they are
  // made inactive one by one.
  clock.object().SetActive(false);
  std::vector<engine::Ref<engine::Image>> hearts;
  for (int i = 0; i < 3; ++i) {
    // The hearts stand at x -110, 0 and 110. Their upper edge is at -427.5, 10 below the screen's
    // lower edge at -417.5.
    auto& heart = Img(root.object(), "ui/icon_heart_full", ("Heart " + std::to_string(i + 1)).c_str(), {96.0f, 96.0f},
                      pivot + glm::vec2(-110.0f + 110.0f * static_cast<float>(i), -420.0f));
    heart.SetRaycastTarget(false);
    heart.object().SetActive(false);
    hearts.emplace_back(heart);
  }

  auto& dabbitPhone = root.object().Add<DabbitPhone>(DabbitPhone::Settings{.playButton = play, .blueScreen = blueGroup, .canvasGroup = phoneGroup});
  // The same play button goes to the phone and to the game, so both can listen to one press. The
  // two lists are moved in and must not be used after this.
  auto& treadmilGame = game.object().Add<TreadmilGame>(TreadmilGame::Settings{.canvas = canvas,
                                                                             .canvasGroup = gameGroup,
                                                                             .movablePanel = movable,
                                                                             .spawnPoints = std::move(points),
                                                                             .easyTiles = easy,
                                                                             .hardTiles = hard,
                                                                             .healths = std::move(hearts),
                                                                             .missPoint = missPoint,
                                                                             .timerText = seconds,
                                                                             .tileBlueprint = tile,
                                                                             .playButton = play,
                                                                             .dabbitPhone = dabbitPhone});
  return Phone{.phone = &dabbitPhone, .game = &treadmilGame};
}

}  // namespace vet
