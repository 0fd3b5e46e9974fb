/*
 * Builds the sea rescue: the boat, the spots where swimmers wait, the harbour and the shore behind
 * them. AddBoatRescue makes a switched-off holder and gives its WaterGameplay the course as a
 * template, so nothing of the course is built until that template is run. Course then builds in an
 * order that matters: swimmers refer to the boat, the harbour is sized by the number of swimmers,
 * and WaterObjects takes the boat, spots, port and finish together. The constants are shared by
 * these steps, and many hang on kSurface or on the ladder of drawing orders.
 */
#include "minigames/firestation/boat/boat_builder.h"

#include <string>

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/firestation/boat/boat_saver.h"
#include "minigames/firestation/boat/course_triggers.h"
#include "minigames/firestation/boat/lifebuoy.h"
#include "minigames/firestation/boat/lifebuoy_zone.h"
#include "minigames/firestation/boat/not_save_character_in_water.h"
#include "minigames/firestation/boat/port.h"
#include "minigames/firestation/boat/water_gameplay.h"
#include "minigames/firestation/boat/water_trigger.h"
#include "minigames/firestation/boat/wave_simulation.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"
#include "minigames/firestation/runner/art.h"
#include "minigames/firestation/runner/car_controller.h"
#include "minigames/firestation/runner/track.h"

namespace firestation {

namespace {

using engine::Object;
using engine::Ref;

// The course runs right from the runner camera's last view: two rescue spots, the harbour, and the
// end of the course just past it. Everything floats on a sea whose surface lies at kSurface; the
// sea is drawn over whatever is in it, so only heads and the boat's hull show above the water.
constexpr float kSurface = -2.6f;
constexpr glm::vec2 kBoatStart{-4.0f, -2.85f};
constexpr float kSeaFrom = -16.0f;
constexpr float kSeaLength = 90.0f;
constexpr float kWaveRows[] = {kSurface + 0.2f, kSurface - 0.5f};
constexpr float kCourseHeight = 12.0f;

// The distance is added to the spot's x, so 4.2 at the spot at 9 puts the swimmer at 13.2. Each
// seat type is used by one swimmer in kSpots and by one entry of kSeats; keep the two tables
// matched when adding a swimmer.
struct Swimmer {
  float ahead;  // from the spot
  TypeSafetyPoint seat;
};
// A spot must have at least one swimmer, because AddSpot places the pointing hand over the first
// of them.
struct Spot {
  float x;
  std::vector<Swimmer> swimmers;
};
// A ring is two units wide; swimmers float three apart, so a ring never covers two.
const Spot kSpots[] = {{9.0f, {{4.2f, TypeSafetyPoint::Middle}}}, {30.0f, {{3.8f, TypeSafetyPoint::Top}, {6.8f, TypeSafetyPoint::Bottom}}}};
constexpr float kCameraMarkAfter = 1.5f;
// The lower left corner of the area that takes presses, relative to the spot. With kZoneSize it
// reaches 11 ahead and from -5.4 up to -1.0, so both the sea and the swimmers' heads fall inside
// it.
constexpr glm::vec2 kZoneFrom{0.0f, -5.4f};
constexpr glm::vec2 kZoneSize{11.0f, 4.4f};
constexpr float kSwimmerFeet = -3.2f;
constexpr float kHeadY = -2.05f;
constexpr float kSunk = -4.9f;
constexpr float kSinkSeconds = 9.0f;
constexpr glm::vec2 kHeadArea{1.1f, 1.2f};
constexpr float kSwimmerScale = 0.5f;
constexpr float kPortX = 48.0f;
constexpr float kFinishX = 61.0f;
constexpr glm::vec2 kBridge{52.0f, -2.0f};
constexpr float kBridgeScale = 0.8f;
// The bridge's places, as the sheet marks them, at the bridge's size.
constexpr glm::vec2 kBridgePlaces[] = {{-1.5f, 0.7f}, {0.0f, 0.7f}, {1.5f, 0.7f}, {3.0f, 0.7f}};
constexpr float kStandingScale = 0.5f;
// The town's shore: far hills along the horizon all the way, and the land the bridge leads onto,
// its quay wall standing in the sea up to the height of the bridge's deck.
constexpr float kHorizonHills = 3.4f;
constexpr float kHorizonFields = 1.7f;
constexpr float kShoreFrom = 55.2f;
constexpr float kQuayFoot = kSurface - 0.3f;
constexpr float kQuayWall = 1.1f;
constexpr float kQuayTop = 0.4f;
// Comes to -2.9 + 1.1 + 0.4 = -1.4, the top of the quay, where the trees and lamps stand. It
// follows kSurface, so moving the sea moves the land too.
constexpr float kLandY = kQuayFoot + kQuayWall + kQuayTop;
struct ShoreThing {
  const char* sprite;
  float x;
};
constexpr ShoreThing kShoreThings[] = {{"town/prop_street_lamp", 56.4f}, {"town/tree_round", 58.6f}, {"town/bush_flowers", 60.2f},
                                       {"town/prop_bench", 62.4f},       {"town/tree_tall", 64.6f},  {"town/tree_round", 67.0f},
                                       {"town/bush_round", 69.4f},       {"town/tree_tall", 71.6f}};
constexpr glm::vec2 kSun{13.0f, 3.0f};

// The boat at its drawn size times kBoatScale, round its waterline middle; the sheet marks its
// seats, the helm, the hand that holds the ring and where the rope is tied.
constexpr float kBoatScale = 0.6f;
constexpr glm::vec2 kBoatBody{5.0f, 2.4f};
constexpr glm::vec2 kHelm{1.14f, 0.55f};
constexpr float kCrewScale = 0.42f;
constexpr glm::vec2 kHand{0.0f, 1.2f};
constexpr glm::vec2 kRopeTie{-1.2f, 0.84f};
constexpr glm::vec2 kBubble{1.2f, 3.3f};
constexpr float kBubbleScale = 0.7f;
constexpr float kRopeWidth = 0.07f;
// The place is measured from the boat's origin in course units, as kBoatScale is applied only to
// the hull and rail pictures. The order must stay below kHullOrder for the hull to cover the
// friend's lower half.
struct Seat {
  TypeSafetyPoint type;
  glm::vec2 at;
  int order;
};
// Seated friends sit behind the hull, which hides them below the deck.
constexpr Seat kSeats[] = {{TypeSafetyPoint::Top, {-0.6f, 0.55f}, 16},
                           {TypeSafetyPoint::Middle, {-1.26f, 0.55f}, 14},
                           {TypeSafetyPoint::Bottom, {-1.92f, 0.55f}, 12}};
// These orders form one ladder in the "Props" layer: seated friends 12 to 16, hull 20, the default
// captain 21, swimmers 25, rail 30, sea 35, waves 36 and 37, quay 38 and 39, rope 44, ring 45.
// Several are written as an offset from another, so check the neighbours before changing one.
constexpr int kHullOrder = 20;
constexpr int kRailOrder = 30;
constexpr int kSwimmerOrder = 25;
constexpr int kSeaOrder = 35;
constexpr int kRingOrder = 45;
constexpr float kRingScale = 0.7f;
constexpr float kRingRadius = 0.6f;

constexpr const char* kSeaSprite = "firestation/fs_sea";
constexpr const char* kBoatSprite = "firestation/fs_boat";
constexpr const char* kBoatRail = "firestation/fs_boat_front";
constexpr const char* kRingBack = "firestation/fs_ring_back";
constexpr const char* kRingFront = "firestation/fs_ring_front";
constexpr const char* kBridgeSprite = "firestation/fs_bridge";
constexpr const char* kBubbleSprite = "firestation/fs_dialog_bubble";
constexpr const char* kHandSprite = "ui/hand_pointer";
constexpr engine::Color kRopeColour = engine::Color::Hex(0xC98B5A);
const engine::Color kRingTints[] = {engine::Color::White(), engine::Color::Hex(0xFFE9A8)};

// Returns a recipe and builds nothing yet. The tint is captured by value, so the recipe stays
// valid after the loop that made it has ended.
BoatSaver::LifebuoyTemplate Ring(engine::Color tint) {
  return [tint](Object& ring) {
    ring.transform().SetLocalScale(kRingScale);
    ring.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Props", .sortingOrder = kRingOrder});
    // Back at 24 and front at 26 leave kSwimmerOrder free between them, so a picture at that order
    // shows inside the ring, with the front over it and the back behind.
    auto& back = Picture(art::Child(ring, "Back", {0.0f, 0.0f}), kRingBack, "Props", kSwimmerOrder - 1);
    auto& front = Picture(art::Child(ring, "Front", {0.0f, 0.0f}), kRingFront, "Props", kSwimmerOrder + 1);
    back.SetColor(tint);
    front.SetColor(tint);
    // The ring is scaled by 0.7, which shrinks its collider too. Dividing first gives a local
    // radius of about 0.86, which is 0.6 in the course.
    ring.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = kRingRadius / kRingScale, .isTrigger = true});
    ring.Add<Lifebuoy>(Lifebuoy::Settings{.spriteRenderer = back, .frontSpriteRenderer = front});
  };
}

// BoatSaver is added last because its settings refer to the hand, seats, bubble, captain and rope
// made above it.
BoatSaver& AddBoat(Object& root, const engine::Template& crew) {
  Object& boat = art::Child(root, "Boat", kBoatStart);
  Picture(art::Child(boat, "Hull", {0.0f, 0.0f}, kBoatScale), kBoatSprite, "Props", kHullOrder);
  Picture(art::Child(boat, "Rail", {0.0f, 0.0f}, kBoatScale), kBoatRail, "Props", kRailOrder);
  Object& helm = art::Child(boat, "Helm", kHelm, kCrewScale);
  Object& crewView = root.scene().Instantiate(crew, "Captain", &helm);
  Object& hand = art::Child(boat, "Hand", kHand);
  Object& ropeObject = art::Child(boat, "Rope", kRopeTie);
  // The rope's points are in world space, so they don't follow the boat by themselves and must be
  // set again as it moves. Its order is one below the ring's, which keeps the ring over the rope's
  // end.
  auto& rope = ropeObject.Add<engine::LineRenderer>(engine::LineRenderer::Settings{
      .width = kRopeWidth, .color = kRopeColour, .worldSpace = true, .sortingLayer = "Props", .sortingOrder = kRingOrder - 1});
  ropeObject.SetActive(false);
  Object& bubble = art::Child(boat, "Bubble", kBubble, kBubbleScale);
  Picture(bubble, kBubbleSprite, "Effects", 1);
  bubble.SetActive(false);
  std::vector<SafetyPoint> seats;
  for (const Seat& s : kSeats) {
    seats.push_back({.typeSafetyPoint = s.type, .point = art::Child(boat, "Seat", s.at), .orderIndex = s.order});
  }
  boat.Add<engine::BoxCollider2D>(
      engine::BoxCollider2D::Settings{.size = kBoatBody, .offset = {0.0f, kBoatBody.y * 0.5f}, .isTrigger = true});
  auto& car = boat.Add<CarController>();
  std::vector<BoatSaver::LifebuoyTemplate> rings;
  for (engine::Color tint : kRingTints) rings.push_back(Ring(tint));
  return boat.Add<BoatSaver>(BoatSaver::Settings{.carController = car,
                                                 .lifesaves = std::move(rings),
                                                 .hand = hand,
                                                 .safetyPoints = std::move(seats),
                                                 .bubble = bubble,
                                                 .character = crewView,
                                                 .rope = rope});
}

// The narrow, tall trigger on the spot marks where the boat arrives. The boat's body is 5 wide, so
// its front meets the first trigger, whose near edge is at 8.8, when the boat's own x is 6.3.
Ref<WaterTrigger> AddSpot(Object& root, const Spot& spot, BoatSaver& boat, int number) {
  Object& o = art::Child(root, "Rescue Spot " + std::to_string(number), {spot.x, 0.0f});
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.4f, kCourseHeight}, .isTrigger = true});
  // A press on the sea or on a swimmer rises to the spot, whose zone turns it into a throw.
  art::Child(o, "Sea To Throw At", kZoneFrom + kZoneSize * 0.5f)
      .Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kZoneSize, .isTrigger = true});
  auto& lifebuoyZone = o.Add<LifebuoyZone>();
  std::vector<Ref<NotSaveCharacterInWater>> swimmers;
  int n = 0;
  for (const Swimmer& s : spot.swimmers) {
    Object& w = art::Child(o, "Swimmer " + std::to_string(number) + "." + std::to_string(++n), {s.ahead, kSwimmerFeet}, kSwimmerScale);
    w.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Props", .sortingOrder = kSwimmerOrder});
    // Size and offset are divided by the swimmer's scale to cancel it. The offset is (-2.05 + 3.2)
    // / 0.5 = 2.3 locally, or 1.15 above the feet in the course, which centres the box on the head
    // at kHeadY.
    w.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{
        .size = kHeadArea / kSwimmerScale, .offset = {0.0f, (kHeadY - kSwimmerFeet) / kSwimmerScale}, .isTrigger = true});
    swimmers.emplace_back(w.Add<NotSaveCharacterInWater>(
        NotSaveCharacterInWater::Settings{.typeSafetyPoint = s.seat, .boatSaver = boat, .sinkValue = kSunk, .sinkSpeed = kSinkSeconds}));
  }
  Object& hand = art::Child(o, "Pointing Hand", {spot.swimmers.front().ahead, kSurface + 0.6f});
  Picture(hand, kHandSprite, "Effects", 3);
  hand.SetActive(false);
  // A child of the course and not of the spot, so its x is absolute: 10.5 for the first spot.
  // Moving right, the boat meets the spot's trigger first and this one 1.5 later.
  Object& mark = art::Child(root, "Camera Mark " + std::to_string(number), {spot.x + kCameraMarkAfter, 0.0f});
  mark.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.4f, kCourseHeight}, .isTrigger = true});
  // The parameter called boat doesn't get in the way here: a name before :: is looked up only
  // among namespaces and types.
  mark.Add<boat::CameraTrigger>();
  return o.Add<WaterTrigger>(WaterTrigger::Settings{.characters = std::move(swimmers), .lifebuoyZone = lifebuoyZone, .hand = hand});
}

Port& AddHarbour(Object& root, size_t places) {
  Object& o = art::Child(root, "Harbour", {kPortX, 0.0f});
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.4f, kCourseHeight}, .isTrigger = true});
  Object& bridge = art::Child(root, "Bridge", kBridge, kBridgeScale);
  Picture(bridge, kBridgeSprite, "Props", 5);
  std::vector<Ref<Object>> spots;
  // Makes one place for each swimmer, but no more than kBridgePlaces holds. The present spots have
  // 1 + 2 = 3 swimmers, so the fourth place is left out; a fifth swimmer would get no place until
  // the table grows.
  for (size_t i = 0; i < places && i < std::size(kBridgePlaces); ++i) {
    // The bridge's own scale is divided out of both values. A place at -1.5 becomes -1.875 locally
    // and lands at -1.5 again under the 0.8 bridge, and the standing scale of 0.625 comes out as
    // 0.5.
    Object& place =
        art::Child(bridge, "Bridge Place " + std::to_string(i + 1), kBridgePlaces[i] / kBridgeScale, kStandingScale / kBridgeScale);
    spots.emplace_back(place);
  }
  return o.Add<Port>(Port::Settings{.safetyPoints = std::move(spots)});
}

/// The hills of the far shore on the horizon, the sun, and the land at the harbour.
void Shore(Object& root) {
  Picture(art::Child(root, "Sun", kSun), "town/sky_sun", "Background", -9);
  // The far hills are twice as tall as the fields drawn over them from the same line, so their
  // tops stay in sight.
  art::Strip(root, "Far Shore", "town/hills_far", "Background", -8, {kSeaFrom, kSurface - 0.2f}, kSeaLength, kHorizonHills);
  art::Strip(root, "Far Fields", "town/hills_near", "Background", -7, {kSeaFrom, kSurface - 0.2f}, kSeaLength, kHorizonFields);
  // The land ends where the sea strip ends: -16 + 90 - 55.2 = 18.8 wide, up to x 74. Keep
  // kShoreThings short of that.
  const float landWidth = kSeaFrom + kSeaLength - kShoreFrom;
  art::Strip(root, "Shore Hills", "town/hills_near", "Background", -6, {kShoreFrom, kLandY - 0.3f}, landWidth, 2.4f);
  art::Strip(root, "Quay Wall", "town/sidewalk_front", "Props", kSeaOrder + 3, {kShoreFrom, kQuayFoot}, landWidth, kQuayWall);
  art::Strip(root, "Quay", "town/sidewalk_back", "Props", kSeaOrder + 4, {kShoreFrom, kQuayFoot + kQuayWall}, landWidth, kQuayTop);
  int order = 0;
  // The order grows along the list, so where two things overlap, the later one is in front. The
  // eight take 0 to 7, well below the quay strips.
  for (const ShoreThing& thing : kShoreThings) Picture(art::Child(root, "Shore Thing", {thing.x, kLandY}), thing.sprite, "Props", order++);
}

engine::Template Course(engine::Template crew) {
  return [crew = std::move(crew)](Object& root) {
    Sky(root, kSeaFrom, kSeaLength);
    Shore(root);
    art::Strip(root, "Sea", kSeaSprite, "Props", kSeaOrder, {kSeaFrom, kSurface}, kSeaLength, 5.0f);
    std::vector<Ref<engine::SpriteRenderer>> waves;
    int order = kSeaOrder + 1;
    // The upper row gets the lower order, so the nearer row, lower on the screen, overlaps it.
    // Both are drawn over the sea.
    for (float y : kWaveRows) waves.emplace_back(WaveStrip(root, "Props", order++, {kSeaFrom, y}, kSeaLength));
    root.Add<WaveSimulation>(WaveSimulation::Settings{.waves = std::move(waves), .startTileSize = {kSeaLength, 0.6f}});
    BoatSaver& boat = AddBoat(root, crew);
    std::vector<Ref<WaterTrigger>> spots;
    size_t rescued = 0;
    int n = 0;
    for (const Spot& spot : kSpots) {
      spots.push_back(AddSpot(root, spot, boat, ++n));
      // Counted while the spots are built, so the harbour's places follow kSpots without a second
      // number to keep in step.
      rescued += spot.swimmers.size();
    }
    Port& port = AddHarbour(root, rescued);
    Object& end = art::Child(root, "End Of Course", {kFinishX, 0.0f});
    end.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.4f, kCourseHeight}, .isTrigger = true});
    auto& finish = end.Add<FinishTrigger>();
    root.Add<WaterObjects>(
        WaterObjects::Settings{.carController = boat, .waterTriggers = std::move(spots), .finishTrigger = finish, .port = port});
    // The boat is switched off separately from the course, so switching the course on doesn't show
    // the boat until it is switched on as well.
    boat.object().SetActive(false);
    root.SetActive(false);
  };
}

}  // namespace

// The wiring is taken by value, so the crew can be moved out of it. A crew or positioner that was
// left empty is replaced by a default, and the default positioner is created under the holder only
// in that case.
WaterGameplay& AddBoatRescue(Object& parent, BoatWiring wiring) {
  Object& o = parent.CreateChild("Boat Rescue");
  engine::Template crew = wiring.crew ? std::move(wiring.crew) : CrewLook(foundation::CharactersName::Dabbit, "Props", kHullOrder + 1);
  auto& game =
      o.Add<WaterGameplay>(WaterGameplay::Settings{.startSceneObjects = Course(std::move(crew)),
                                                   .cameraMovement = wiring.runnerCamera,
                                                   .heartsSystem = wiring.heartsSystem,
                                                   .resultView = wiring.resultView,
                                                   .pointerHelper = wiring.pointerHelper,
                                                   .positioner = wiring.positioner ? wiring.positioner : Ref<Object>(DefaultPositioner(o)),
                                                   .firestationRunner = wiring.firestationRunner,
                                                   .charactersPrefs = RescuedLooks("Props")});
  // Switched off only after the game is added and wired. The caller gets the game back and has to
  // switch its object on for it to run.
  o.SetActive(false);
  return game;
}

std::vector<foundation::NamedSound> BoatSounds() {
  return {{"BoatMoving", {"BoatMoving"}}, {"BoatBGNoises", {"BoatBGNoises"}},     {"ThrowRope", {"ThrowRope"}},
          {"HelpMe", {"HelpMe"}},         {"CharacterSaved", {"CharacterSaved"}}, {"Thanking", {"Thanking"}}};
}

}  // namespace firestation
