#include "town/scene/apartment_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "economy/scene/fortune_wheel_scene.h"
#include "foundation/scene/scene_pieces.h"
#include "town/apartment/room_character_creator.h"
#include "characters/drag/drag_drop_tracker.h"
#include "characters/navigator/character_navigator.h"
#include "characters/needs/characters_needs_controller.h"
#include "characters/navigator/navigator_panel.h"
#include "characters/tasks/tasks_manager.h"
#include "foundation/catalogues/buildings_repository.h"
#include "economy/calendar/calendar_view.h"
#include "economy/calendar/daily_rewards_controller.h"
#include "economy/counters/coins_counter.h"
#include "economy/counters/spins_counter.h"
#include "economy/gift/gift_box_animation_control.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics3d.h"
#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/audio/scene_mono_installer.h"
#include "town/apartment/apartment_buttons_controller.h"
#include "town/apartment/draggable_object.h"
#include "town/apartment/living_room_game_installer.h"
#include "town/apartment/sight_reach.h"
#include "characters/camera/camera_controller.h"
#include "town/interactions/clickable_scene_loader.h"
#include "town/interactions/closet_interaction.h"
#include "town/interactions/interaction_builders.h"
#include "town/interactions/scene_loader_interaction.h"
#include "town/interactions/stereo_interaction.h"
#include "town/interactions/trampoline_interaction.h"

namespace town {

using foundation::AddSprite;
using foundation::AddTiled;
namespace {

using engine::Object;
using engine::Ref;
using engine::Scene;
using foundation::CharactersName;

// The room is drawn as the sheet lays it out on a 1080-pixel-high screen, seen by a perspective
// camera standing at eye height in front of it: every picture stands on the floor at the depth
// where its foot shows at its height on the screen, and is enlarged by that depth, so it looks as
// drawn while nearer things move faster than farther ones when the camera slides.
constexpr float kFieldOfView = 60.0f;
// At this distance one world unit is a hundred screen pixels.
const float kPictureDepth = 5.4f / std::tan(glm::radians(kFieldOfView * 0.5f));
constexpr float kEyeHeight = 4.9f;
// The front row stands here; the characters' controllers expect the room between z -10 and 0.
constexpr float kFrontZ = -10.0f;
const float kCameraZ = kFrontZ - kPictureDepth;
constexpr float kWallFoot = -0.79f;
constexpr float kWallHeight = 6.8f;

/// Distance from the eye of a thing whose foot shows `footY` below the middle of the screen.
float DepthOfFoot(float footY) { return kEyeHeight * kPictureDepth / -footY; }

/// Puts `o` where the sheet's picture at `at` (screen units from the middle) shows, `depth` away.
void Stand(Object& o, glm::vec2 at, float depth, float scale) {
  float k = depth / kPictureDepth;
  o.transform().SetPosition({at.x * k, kEyeHeight + at.y * k, kCameraZ + depth});
  o.transform().SetLocalScale(scale * k);
}

// The furniture in three rows: against the wall, in the middle of the room and at the front.
constexpr float kBackRow = -0.98f;
constexpr float kMiddleRow = -3.07f;
constexpr float kFrontRow = -4.9f;

/// Against the wall: a little nearer the higher it is drawn in the pile.
float BackRowDepth(float footY, int order) { return DepthOfFoot(std::min(footY, kBackRow)) - 0.05f * order; }
/// On the floor: at its foot, a hair nearer the later it is drawn.
float FloorDepth(float footY, int order) { return DepthOfFoot(footY) - 0.01f * (order - 20); }

struct Piece {
  const char* sprite;
  glm::vec2 at;
  float scale;
  int order;
};

// On the wall and against it; they stay where they are.
constexpr std::array<Piece, 18> kFixed = {{
    {"apartment/picture_heart", {-11.11f, 3.12f}, 0.8f, 0},
    {"apartment/picture_boat", {-9.05f, 2.27f}, 0.8f, 0},
    {"apartment/coat_hooks", {-7.9f, 1.66f}, 0.8f, 0},
    {"apartment/wall_clock", {-0.89f, 3.05f}, 0.8f, 0},
    {"apartment/window", {3.31f, 0.87f}, 0.85f, 0},
    {"apartment/picture_sun", {6.20f, 3.25f}, 0.8f, 0},
    {"apartment/picture_sun", {8.68f, 2.75f}, 0.8f, 0},
    {"apartment/wall_shelf", {9.01f, 1.50f}, 0.8f, 0},
    {"apartment/picture_heart", {10.70f, 3.12f}, 0.8f, 0},
    {"apartment/bathroom_nook", {-3.31f, -0.90f}, 0.86f, 1},
    {"apartment/plant_quiet", {-11.43f, -1.08f}, 0.85f, 2},
    {"apartment/door_closed", {-6.29f, -0.87f}, 0.8f, 2},
    {"apartment/bathtub", {-4.11f, -0.95f}, 0.8f, 3},
    {"apartment/bathtub_front", {-4.11f, -0.95f}, 0.8f, 4},
    {"apartment/fridge", {-0.90f, -0.98f}, 0.8f, 3},
    {"apartment/kitchen_counter", {0.82f, -0.98f}, 0.8f, 3},
    {"apartment/plant_quiet", {11.58f, -1.08f}, 0.85f, 2},
    {"apartment/bath_mat", {-4.08f, -1.35f}, 0.8f, 5},
}};

// The middle and the front of the room.
constexpr std::array<Piece, 2> kFloorPieces = {{
    {"apartment/sofa", {-0.63f, kMiddleRow}, 0.92f, 20},
    {"apartment/bed_blanket", {3.47f, kMiddleRow}, 0.92f, 21},
}};

/// What friends can use, standing where the sheet draws it: its builder, its picture, the foot
/// of that picture on the screen, its size and its drawing order.
struct Usable {
  town::Interaction& (*make)(Scene&, const town::Placement&);
  const char* sprite;
  glm::vec2 at;
  float scale;
  int order;
};
template <auto Builder>
town::Interaction& Make(Scene& s, const town::Placement& where) {
  return Builder(s, where);
}
constexpr std::array<Usable, 7> kUsables = {{
    {Make<town::AddToilet>, "apartment/toilet", {-2.24f, -0.98f}, 0.8f, 3},
    {Make<town::AddCloset>, "apartment/closet_closed", {6.20f, -0.98f}, 0.8f, 3},
    {Make<town::AddBed>, "apartment/bed", {3.47f, kMiddleRow}, 0.92f, 20},
    {Make<town::AddCarRace>, "apartment/rug", {1.46f, -4.97f}, 1.0f, 29},
    {Make<town::AddPuff>, "apartment/puff", {-5.69f, -4.88f}, 1.0f, 31},
    {Make<town::AddStereo>, "apartment/stereo", {-2.99f, -4.97f}, 1.0f, 31},
    {Make<town::AddMemoryGame>, "apartment/toy_box", {4.68f, -4.92f}, 1.0f, 31},
}};

// Where a carried friend meets the things: a layer the camera neither draws nor presses.
constexpr int kReachLayer = 10;

// A friend seated at the back of the room is drawn a little smaller than one walking at the front,
// as it sits.
constexpr float kSeatedSize = 0.8f;
// A seated friend's height, from its seat to a little over its ears, at its own size.
constexpr float kSeatedHeight = 3.0f;

// The front row and the movable pieces share one drawing order with the friends on the floor, so
// that depth alone decides which covers which: a friend walking behind the stereo is hidden by it,
// one walking in front of the table covers it.
constexpr const char* kFloorLayer = "Props";
constexpr int kFloorOrder = 31;

/// A friend seated on a thing at the back of the room keeps the size it has in the room's picture,
/// as the sheet's furniture does: left at its size of the walking area, the perspective would shrink
/// it to a doll on the toilet and hide it behind the blanket.
class SeatedFriendsSize : public engine::Component {
 public:
  struct Seat {
    Ref<Object> seat;
    float worldScale;
  };
  explicit SeatedFriendsSize(std::vector<Seat> seats) : seats(std::move(seats)) {}

 private:
  void LateTick() override {
    for (const Seat& s : seats) {
      Object* seat = s.seat.get();
      if (!seat) continue;
      float seatScale = seat->transform().lossyScale().y;
      if (seatScale <= 0.0f) continue;
      for (size_t i = 0; i < seat->childCount(); ++i) {
        Object& seated = seat->child(i);
        if (!seated.Get<characters::DragDropTracker>() && !seated.GetInChildren<characters::DragDropTracker>(true)) continue;
        glm::vec3 local = seated.transform().localScale();
        float wanted = s.worldScale / seatScale;
        seated.transform().SetLocalScale({local.x < 0.0f ? -wanted : wanted, wanted, wanted});
      }
    }
  }

  std::vector<Seat> seats;
};

/// Keeps each friend of the room among the floor things by depth; a friend being carried is drawn
/// over everything, as the finger holds it.
class FriendsAmongTheFurniture : public engine::Component {
 private:
  void LateTick() override {
    const int floor = engine::SortingLayerIndex(kFloorLayer);
    const int carried = engine::SortingLayerIndex("Characters");
    for (size_t i = 0; i < object().childCount(); ++i) {
      Object& friendObject = object().child(i);
      auto* group = friendObject.Get<engine::SortingGroup>();
      if (!group) group = friendObject.GetInChildren<engine::SortingGroup>(true);
      if (!group) continue;
      auto* tracker = friendObject.Get<characters::DragDropTracker>();
      if (!tracker) tracker = friendObject.GetInChildren<characters::DragDropTracker>(true);
      bool held = tracker && tracker->DragInProgress();
      int layer = held ? carried : floor;
      if (group->sortingLayer() != layer) group->SetSortingLayer(held ? "Characters" : kFloorLayer);
      group->SetSortingOrder(held ? 0 : kFloorOrder);
    }
  }
};

/// What the child can move: each is named once in the room, since its name keys its saved place.
struct Movable {
  const char* name;
  const char* sprite;
  /// The apartment prize that unlocks it; empty for ordinary furniture.
  const char* prize;
  glm::vec2 at;
  float scale;
};
constexpr std::array<Movable, 4> kMovables = {{
    {"Table", "apartment/table", "", {1.49f, -4.68f}, 1.0f},
    {"Plant", "apartment/plant", "apartment_plant", {6.41f, -4.89f}, 1.0f},
    {"Lamp", "apartment/lamp", "apartment_lamp", {-8.6f, -3.9f}, 0.92f},
    {"Little Plant", "apartment/plant_quiet", "", {9.2f, -3.6f}, 0.7f},
}};

// The friends walk between the front row and the sofa and are carried a little further back.
constexpr float kWalkNear = -4.6f;
constexpr float kWalkFar = -3.5f;
constexpr float kWalkHalfWidth = 9.5f;
constexpr float kCarryNear = -5.2f;
constexpr float kCarryFar = -3.07f;
constexpr float kCarryHalfWidth = 11.0f;
// A thing's reach goes a little beyond the carrying area, for the friend's body around its feet.
constexpr float kReachMargin = 1.0f;
// and a little above the picture, since a held friend is drawn above the finger.
constexpr float kReachAbove = 0.6f;

// Each friend's arrival spot, along the middle of the room.
constexpr std::array<std::pair<CharactersName, float>, 10> kSpots = {{
    {CharactersName::Torvik, -7.5f}, {CharactersName::Tibbet, -5.5f}, {CharactersName::Dunmo, -3.5f},
    {CharactersName::Jelvy, -1.5f},  {CharactersName::Grizzet, 0.5f}, {CharactersName::Scowlox, 2.5f},
    {CharactersName::Dabbit, 4.5f},  {CharactersName::Lunabel, 6.5f}, {CharactersName::Fennaby, 8.5f},
    {CharactersName::None, 0.0f},
}};

constexpr engine::Color kBackdrop = engine::Color::Hex(0xFBE3CF);

void AddSound(Scene& s) {
  Object& sounds = s.Create("Sounds");
  auto& table = sounds.Add<foundation::AudioSceneData>(
      foundation::AudioSceneData::Settings{.clips = {"tap", "click", "pop", "wink", "whoosh", "coin", "oops", "prize", "coins_paying", "openClose"}});
  sounds.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = Ref(table)});
  sounds.Add<foundation::BackgorundSceneAudio>(foundation::BackgorundSceneAudio::Settings{.soundTrack = "room"});
}

/// The room is drawn for a 16:9 screen; on a narrower one the camera's view opens upwards and
/// downwards until the room's whole width shows again, wardrobe and bed included.
class RoomWidthKeeper : public engine::Component {
 private:
  static constexpr float kDrawnAspect = 16.0f / 9.0f;
  void OnSceneStart() override { Fit(); }
  void Tick() override { Fit(); }
  void Fit() {
    engine::Camera* camera = Get<engine::Camera>();
    if (!camera || camera->aspect() <= 0.0f) return;
    float widen = std::max(1.0f, kDrawnAspect / camera->aspect());
    camera->settings.fieldOfView = glm::degrees(2.0f * std::atan(std::tan(glm::radians(kFieldOfView * 0.5f)) * widen));
  }
};

town::CameraController& AddRoomCamera(Scene& s) {
  Object& o = s.Create("Main Camera");
  o.SetTag("MainCamera");
  o.transform().SetPosition({0.0f, kEyeHeight, kCameraZ});
  auto& camera = o.Add<engine::Camera>(engine::Camera::Settings{.projection = engine::Camera::Projection::Perspective,
                                                                .fieldOfView = kFieldOfView,
                                                                .background = kBackdrop,
                                                                // The surfaces a carried thing slides over take no press.
                                                                .cullingMask = ~(1u << characters::DragDropTracker::kBackgroundLayer | 1u << kReachLayer)});
  o.Add<RoomWidthKeeper>();
  return o.Add<town::CameraController>(town::CameraController::Settings{.m_camera = camera});
}

/// A picture laid on the floor, `depth` deep from `nearZ`, as wide as `width`.
engine::SpriteRenderer& AddFloorPicture(Scene& s, Object* parent, std::string name, const char* sprite, int order, float nearZ,
                                        glm::vec2 size) {
  Object& o = AddTiled(s, parent, std::move(name), sprite, "Background", order, {0.0f, 0.0f}, size);
  o.transform().SetEuler({90.0f, 0.0f, 0.0f});
  o.transform().SetPosition({0.0f, 0.0f, 0.0f});
  // The sheet draws the floor hanging down from its pivot; laid flat, that runs away from the eye.
  glm::vec3 far = o.transform().TransformPoint({0.0f, -size.y, 0.0f});
  glm::vec3 shift{0.0f, 0.0f, nearZ - std::min(0.0f, far.z)};
  if (far.z < 0.0f) shift.z = nearZ + size.y;
  o.transform().SetPosition(shift);
  return *o.Get<engine::SpriteRenderer>();
}

void AddWallsAndFloor(Scene& s, Object& room) {
  constexpr float kWidth = 200.0f;
  float wall = DepthOfFoot(kWallFoot);
  float k = wall / kPictureDepth;
    Object& back = AddTiled(s, &room, "Back Wall", "apartment/back_wall", "Background", 0, {0, 0}, {kWidth / k, kWallHeight});
  Stand(back, {0.0f, kWallFoot}, wall, 1.0f);
  // Above it, for the taller view of a narrower screen (see RoomWidthKeeper), the same paper
  // upside down: its stripes run on across the seam and its panelling stays out of sight.
  Object& above = AddTiled(s, &room, "Back Wall Above", "apartment/back_wall", "Background", 0, {0, 0}, {kWidth / k, kWallHeight});
  Stand(above, {0.0f, kWallFoot + 2.0f * kWallHeight}, wall, 1.0f);
  glm::vec3 size = above.transform().localScale();
  above.transform().SetLocalScale({size.x, -size.y, size.z});
  Object& skirting = AddTiled(s, &room, "Skirting", "apartment/skirting", "Background", 2, {0, 0}, {kWidth / k, 0.34f});
  Stand(skirting, {0.0f, kWallFoot}, wall - 0.01f, 1.0f);
  // The floor, in strips of the sheet's planks from under the eye to the wall.
  constexpr float kStrip = 4.61f;
  float nearZ = kCameraZ + DepthOfFoot(-5.6f);
  int n = 0;
  for (float z = nearZ; z < kCameraZ + wall; z += kStrip) {
    AddFloorPicture(s, &room, "Floor " + std::to_string(n++), "apartment/floor", 1, z, {kWidth, kStrip});
  }
  // Nearer strips, in the same step, for the floor a narrower screen sees below a 16:9 one's.
  for (float z = nearZ - kStrip; z + kStrip > kCameraZ + DepthOfFoot(-7.9f); z -= kStrip) {
    AddFloorPicture(s, &room, "Floor " + std::to_string(n++), "apartment/floor", 1, z, {kWidth, kStrip});
  }
  // What a carried friend or piece slides over: the floor and a screen standing at the back of
  // the carrying area. Neither takes a press.
  Object& surfaces = s.Create("Carrying Surfaces", &room);
  auto surface = [&](const char* name, glm::vec3 at, glm::vec3 size) {
    Object& o = s.Create(name, &surfaces);
    o.SetLayer(characters::DragDropTracker::kBackgroundLayer);
    o.transform().SetPosition(at);
    o.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = size});
  };
  surface("Floor Surface", {0.0f, -0.5f, kCameraZ + wall * 0.5f}, {kWidth, 1.0f, wall});
  surface("Back Screen", {0.0f, 10.0f, kCameraZ + DepthOfFoot(kCarryFar) + 0.5f}, {kWidth, 20.0f, 1.0f});
}

void AddPiece(Scene& s, Object& parent, const Piece& piece, float depth) {
  std::string_view id(piece.sprite);
  Object& o = AddSprite(s, &parent, std::string(id.substr(id.find('/') + 1)), piece.sprite, "Props", piece.order, {0, 0});
  Stand(o, piece.at, depth, piece.scale);
}

void AddFixedFurniture(Scene& s, Object& root) {
  float wall = DepthOfFoot(kWallFoot);
  for (const Piece& piece : kFixed) {
    // Hung on the wall, or standing in front of it.
    AddPiece(s, root, piece, piece.at.y > kWallFoot ? wall - 0.05f : BackRowDepth(piece.at.y, piece.order));
  }
  for (const Piece& piece : kFloorPieces) AddPiece(s, root, piece, FloorDepth(piece.at.y, piece.order));
}

/// Where a carried friend meets a thing: over the picture, and a little above it, since a held
/// friend is drawn above the finger.
void AddReach(Object& thing, const Usable& u, float depth) {
  glm::vec2 lo{-1.0f, 0.0f}, hi{1.0f, 2.0f};
  if (auto picture = engine::Assets().FindSprite(u.sprite)) {
    lo = picture->min();
    hi = picture->max();
  }
  // From the screen to the world at the picture's depth.
  float k = depth / kPictureDepth;
  auto world = [&](glm::vec2 screen) { return glm::vec2(screen.x * k, kEyeHeight + screen.y * k); };
  glm::vec2 bottom = world(u.at + u.scale * lo);
  glm::vec2 top = world(u.at + u.scale * hi + glm::vec2(0.0f, kReachAbove));
  Object& reach = thing.CreateChild("Reach");
  reach.SetLayer(kReachLayer);
  reach.Add<town::SightReach>(town::SightReach::Settings{.pictureMin = {bottom, kCameraZ + depth},
                                                         .pictureMax = top,
                                                         .nearZ = kCameraZ + DepthOfFoot(kCarryNear) - kReachMargin,
                                                         .farZ = kCameraZ + DepthOfFoot(kCarryFar) + kReachMargin});
}

/// The furniture friends use, each under a holder standing where its picture stands.
std::vector<Ref<town::Interaction>> AddUsables(Scene& s, Object& root) {
  std::vector<Ref<town::Interaction>> out;
  std::vector<SeatedFriendsSize::Seat> farSeats;
  const float walking = DepthOfFoot((kWalkNear + kWalkFar) * 0.5f);
  for (const Usable& u : kUsables) {
    float depth = u.at.y >= kBackRow ? BackRowDepth(u.at.y, u.order) : FloorDepth(u.at.y, u.order);
    Object& holder = s.Create(std::string(u.sprite).substr(std::string_view(u.sprite).find('/') + 1) + " place", &root);
    Stand(holder, u.at, depth, 1.0f);
    town::Interaction& thing = u.make(s, {.parent = &holder, .at = {0.0f, 0.0f}, .scale = u.scale, .order = u.order});
    AddReach(thing.object(), u, depth);
    // A thing standing in front of the walking friends would take the presses meant for them or
    // for the furniture drawn over it: only its reach is left, for carried friends.
    if (depth < DepthOfFoot(kWalkFar)) {
      if (auto* press = thing.Get<engine::BoxCollider2D>()) press->SetEnabled(false);
    }
    if (Object* seat = thing.object().Find("Seat"); seat && depth > DepthOfFoot(kWalkFar)) {
      float seated = kSeatedSize * depth / walking;
      farSeats.push_back({Ref<Object>(*seat), seated});
      // The bar floats over the seated friend's head, not across its face.
      float thingScale = thing.transform().lossyScale().y;
      Object* bar = thing.object().Find("Progress");
      if (bar && thingScale > 0.0f) {
        glm::vec3 at = bar->transform().localPosition();
        float head = seat->transform().localPosition().y + kSeatedHeight * seated / thingScale;
        bar->transform().SetLocalPosition({at.x, std::max(at.y, head), at.z});
      }
    }
    out.emplace_back(thing);
  }
  root.Add<SeatedFriendsSize>(std::move(farSeats));
  return out;
}

std::vector<Ref<town::DraggableObject>> AddMovables(Scene& s, Object& root) {
  std::vector<Ref<town::DraggableObject>> out;
  for (const Movable& m : kMovables) {
    Object& o = AddSprite(s, &root, m.name, m.sprite, kFloorLayer, kFloorOrder, {0, 0});
    Stand(o, m.at, DepthOfFoot(m.at.y), m.scale);
    glm::vec2 lo, hi;
    auto* picture = o.Get<engine::SpriteRenderer>();
    if (picture->LocalBounds(lo, hi)) {
      o.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{
          .size = {hi.x - lo.x, hi.y - lo.y, 0.5f}, .center = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0.0f}});
    }
    o.Add<engine::Rigidbody3D>();
    out.emplace_back(o.Add<town::DraggableObject>(town::DraggableObject::Settings{.id = m.prize, .roomCharacterCreator = {}}));
  }
  return out;
}

/// A picture on the floor that only marks an area for the creator.
engine::SpriteRenderer& AddArea(Scene& s, Object& parent, const char* name, float halfWidth, float nearFoot, float farFoot) {
  float nearZ = kCameraZ + DepthOfFoot(nearFoot);
  float farZ = kCameraZ + DepthOfFoot(farFoot);
  return AddFloorPicture(s, &parent, name, "apartment/floor", 0, nearZ, {halfWidth * 2.0f, farZ - nearZ});
}

std::vector<characters::RoomCharacterSpawnerSettings> AddSpots(Scene& s, Object& parent) {
  std::vector<characters::RoomCharacterSpawnerSettings> spots;
  float z = kCameraZ + DepthOfFoot((kWalkNear + kWalkFar) * 0.5f);
  for (auto [name, x] : kSpots) {
    Object& spot = s.Create("Spot " + std::string(name == CharactersName::None ? "Anyone" : foundation::Name(name)), &parent);
    spot.transform().SetPosition({x, 0.0f, z});
    spot.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = "wink"});
    Object& sparkle = s.Create("Sparkle", &spot);
    auto& effect = sparkle.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
        .rate = 40.0f, .lifetimeMin = 0.4f, .lifetimeMax = 0.8f, .speedMin = 1.5f, .speedMax = 3.0f, .spread = 160.0f,
        .radius = 0.6f, .startSize = 0.45f, .sprite = "apartment/sparkle_star", .playOnStart = false});
    spots.push_back({name, spot, effect});
  }
  return spots;
}

struct RoomHud {
  Ref<Object> backButton;
  Ref<engine::RectTransform> coinCounter;
  Ref<Object> calendarButton;
  Ref<characters::CharacterNavigator> navigator;
};

RoomHud AddHud(Scene& s) {
  engine::Canvas& canvas = engine::MakeCanvas(s, "HUD");
  engine::Button& back = engine::MakeButton(canvas.object(), "ui/button_home", [] { engine::LoadScene("TownScene"); }, "Back");
  auto* rect = back.Get<engine::RectTransform>();
  rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rect->SetPivot({0.0f, 1.0f});
  rect->SetAnchoredPosition({40.0f, -40.0f});
  back.object().SetActive(false);
  engine::Image& coins = engine::MakeImage(canvas.object(), "ui/counter_coins", "Coins");
  auto* coinsRect = coins.Get<engine::RectTransform>();
  coinsRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  coinsRect->SetPivot({1.0f, 1.0f});
  coinsRect->SetAnchoredPosition({-40.0f, -40.0f});
  coins.object().SetActive(false);
  economy::AddWheelOfFourtuneButton(canvas.object());
  // The calendar's button, under the way back; the calendar wires its click.
  engine::Button& calendar = engine::MakeButton(canvas.object(), "economy/calendar_button", {}, "Calendar Button");
  calendar.rect().Place(engine::Anchor::TopLeft, {40.0f, -190.0f});
  characters::CharacterNavigator& navigator = characters::MakeCharacterNavigator(canvas.object());
  return {Ref<Object>(back.object()), Ref<engine::RectTransform>(coinsRect), Ref<Object>(calendar.object()),
          Ref<characters::CharacterNavigator>(navigator)};
}

/// A counter of the calendar's own, parked at the top right, hidden until a gift flies into it.
engine::Image& AddCalendarCounter(Object& parent, const char* sprite, std::string name, float y) {
  engine::Image& counter = engine::MakeImage(parent, sprite, std::move(name));
  counter.rect().Place(engine::Anchor::TopRight, {-40.0f, y});
  Object& number = counter.object().CreateChild("Number");
  number.Add<engine::RectTransform>().CentreOn(engine::Anchor::Centre, {26.0f, 0.0f});
  number.Get<engine::RectTransform>()->SetSizeDelta({150.0f, 60.0f});
  engine::MakeLabel(number, "0", {.size = 44.0f, .color = engine::Color::White(), .outline = 5.0f}, "Label");
  counter.object().SetActive(false);
  return counter;
}

/// The day's gift calendar over the room, with its counters and the controller that plays the gifts.
void AddCalendar(Scene& s, const RoomHud& hud, town::CameraController& camera, characters::RoomCharacterCreator& creator) {
  engine::Canvas& canvas = engine::MakeCanvas(s, "Calendar Canvas", {.sortingOrder = 20});
  Object& flow = canvas.object().CreateChild("Daily Rewards");
  flow.Add<engine::RectTransform>().Stretch();
  economy::CalendarView view = economy::MakeCalendarView(flow, {});
  engine::Image& coins = AddCalendarCounter(canvas.object(), "ui/counter_coins", "Calendar Coins", -40.0f);
  coins.object().Add<economy::CoinsCounter>(economy::CoinsCounter::Settings{
      .coinLabel = Ref<engine::Label>(*coins.object().Find("Number/Label")->Get<engine::Label>()),
      .withSound = true});
  engine::Image& spins = AddCalendarCounter(canvas.object(), "ui/counter_spins", "Calendar Spins", -130.0f);
  spins.object().Add<economy::SpinsCounter>(economy::SpinsCounter::Settings{
      .spinsLabel = Ref<engine::Label>(*spins.object().Find("Number/Label")->Get<engine::Label>())});

  economy::DailyRewardsController::Settings settings;
  settings.calenderParent = view.calendar;
  settings.roomCharacterCreator = Ref<characters::RoomCharacterCreator>(creator);
  settings.objectsToHideWhenCalenderOpen = {hud.backButton, hud.calendarButton};
  settings.screenDimmer = view.dimmer;
  settings.coinsCounter = Ref<engine::RectTransform>(coins.rect());
  settings.spinsCounter = Ref<engine::RectTransform>(spins.rect());
  settings.closeButton = Ref<Object>(view.closeButton->object());
  settings.cameraController = Ref<town::CameraController>(camera);
  // A furniture gift comes out of this box. It rides before the eye, a little nearer than the front
  // row and shrunk to match, so it stands in the middle of the screen wherever the room has scrolled.
  constexpr float kBoxNearer = 1.0f;
  constexpr float kBoxScale = 1.6f;
  constexpr float kBoxBelowEye = 1.9f;
  const float boxDepth = kPictureDepth - kBoxNearer;
  const float shrink = boxDepth / kPictureDepth;
  auto& box = economy::MakeGiftBox(s, &camera.object(), {.sortingLayer = "Effects", .sortingOrder = 10}, "Calendar Gift Box");
  box.transform().SetLocalPosition({0.0f, -kBoxBelowEye * shrink, boxDepth});
  box.transform().SetLocalScale(kBoxScale * shrink);
  box.object().SetActive(false);
  settings.giftBox = Ref<economy::GiftBoxAnimationControl>(box);
  auto& controller = flow.Add<economy::DailyRewardsController>(std::move(settings));
  // After the room has put its own buttons up, so hiding them for the calendar holds.
  controller.SetStartOrder(10);
  view.calendar->SetRewardsController(Ref<economy::DailyRewardsController>(controller));
  Ref<economy::DailyRewardsController> rewards(controller);
  view.closeButton->OnClick.Add(controller, [rewards] { rewards.IfAlive([](auto& c) { c.ShowByUserInteraction(false); }); });
  if (auto* button = hud.calendarButton->Get<engine::Button>()) {
    button->OnClick.Add(controller, [rewards] { rewards.IfAlive([](auto& c) { c.ShowByUserInteraction(true); }); });
  }
}

void AddDoor(Scene& s, Object& room) {
  // The room's door leads back out to the street.
  Object& door = s.Create("Door Out", &room);
  Stand(door, {-6.29f, -0.87f}, DepthOfFoot(kBackRow) - 0.5f, 0.8f);
  door.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {1.6f, 3.2f, 0.2f}, .center = {0.0f, 1.6f, 0.0f}});
  door.Add<town::ClickableSceneLoader>(
      town::ClickableSceneLoader::Settings{.sceneToLoad = foundation::BuildingName::TownScene, .interactionName = "apartment_door"});
}

}  // namespace

void BuildApartment(Scene& s) {
  Object& installers = s.Create("Installers");
  installers.Add<town::LivingRoomGameInstaller>();
  AddSound(s);
  town::CameraController* camera = &AddRoomCamera(s);

  Object& room = s.Create("Room");
  room.SetActive(false);
  AddWallsAndFloor(s, room);
  AddFixedFurniture(s, room);
  std::vector<Ref<town::Interaction>> usables = AddUsables(s, s.Create("Things To Use", &room));
  AddDoor(s, room);

  Object& movables = s.Create("Movable Furniture");
  movables.SetActive(false);
  std::vector<Ref<town::DraggableObject>> pieces = AddMovables(s, movables);

  Object& areas = s.Create("Areas");
  RoomHud hud = AddHud(s);
  Object& buttons = s.Create("Apartment Buttons");
  buttons.Add<town::ApartmentButtonsController>();

  characters::RoomCharacterCreator::Settings settings;
  settings.base.coinCounter = hud.coinCounter;
  settings.base.characterNavigator = hud.navigator;
  settings.base.interactions = std::move(usables);
  // What the friends ask for: the room's things, and those of the street.
  settings.base.tasksManager = s.Create("Tasks").Add<characters::TasksManager>();
  settings.backButton = hud.backButton;
  settings.draggablesRoot = movables;
  settings.backgroundObjectsRoot = room;
  settings.charactersSpawnerSettings = AddSpots(s, areas);
  settings.draggedObjects = pieces;
  settings.charactersMoveArea = AddArea(s, areas, "Walking Area", kWalkHalfWidth, kWalkNear, kWalkFar);
  settings.charactersDragArea = AddArea(s, areas, "Carrying Area", kCarryHalfWidth, kCarryNear, kCarryFar);
  Object& friends = s.Create("Characters");
  auto& creator = friends.Add<characters::RoomCharacterCreator>(std::move(settings));
  friends.Add<FriendsAmongTheFurniture>();
  AddCalendar(s, hud, *camera, creator);
}

}  // namespace town
