/*
 * Builds the helicopter rescue in code: the island with its friends and fires, the shore, the sea
 * and the helicopter with its parts. AddHelicopterRescue makes the game object at once, but the
 * island is only a template, which builds its objects when it is instantiated. The pieces are
 * collected in a SkyObject, through which CharacterHelper reaches them. Positions, scales and
 * offsets depend on each other and on constants in Helicopter, so changing one often means
 * changing another. Both the game object and the island are left inactive, to be switched on by
 * whoever starts the rescue.
 */
#include "minigames/firestation/helicopter/helicopter_builder.h"

#include <string>

#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/core/tween.h"
#include "engine/core/tween_ease.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/firestation/helicopter/character_helper.h"
#include "minigames/firestation/helicopter/helicopter.h"
#include "minigames/firestation/helicopter/helicopter_gameplay.h"
#include "minigames/firestation/helicopter/not_saving_character_helicopter.h"
#include "minigames/firestation/helicopter/pressed_fire.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"
#include "minigames/firestation/helicopter/sky_object.h"
#include "minigames/firestation/runner/art.h"

namespace firestation {

namespace {

using engine::Object;
using engine::Ref;

// The island lies in the runner camera's last view; the shore is a five-second flight to the
// right, and the sea between them is where the water is scooped. The helicopter flies low, so
// that its ladder reaches the friends' raised hands.
constexpr float kFlyY = 0.3f;
// The start and the three flight points share kFlyY. WaitWater climbs back to the water point's
// height, so a different value there would change the height over the fires.
constexpr glm::vec2 kHelicopterStart{-3.6f, kFlyY};
constexpr float kHeliScale = 0.75f;
constexpr glm::vec2 kIsland{0.0f, -4.84f};
constexpr glm::vec2 kStranded[] = {{-1.2f, -3.64f}, {0.4f, -3.6f}};
constexpr glm::vec2 kFires[] = {{-2.5f, -3.94f}, {2.4f, -3.9f}};
constexpr glm::vec2 kShore{24.0f, -4.84f};
constexpr glm::vec2 kSafetyPoint{24.0f, kFlyY};
// The local height for landing, 3.15 below the flying height.
constexpr float kLandedY = -2.85f;
// One seat for each stranded friend, filled in rescue order; a friend added to kStranded needs a
// seat here too.
constexpr glm::vec2 kShoreSeats[] = {{26.4f, -3.7f}, {27.5f, -3.65f}};
constexpr glm::vec2 kWaterPoint{12.0f, kFlyY};
constexpr glm::vec2 kFirePoint{2.0f, kFlyY};
constexpr glm::vec2 kOutPoint{-20.0f, 6.5f};
constexpr glm::vec2 kSea{-24.0f, -4.2f};
constexpr glm::vec2 kSeaSize{76.0f, 1.2f};
constexpr float kFriendScale = 0.5f;
constexpr glm::vec2 kFriendBody{0.9f, 1.6f};
constexpr float kFireScale = 0.7f;
constexpr glm::vec2 kFireArea{1.2f, 1.4f};

// The helicopter's own parts, round its cabin. Before the turn at the shore the ladder hangs
// 0.3 behind the middle; after it the water drop falls from 0.8 behind, over the fire.
constexpr glm::vec2 kLadder{-0.3f, 1.5f};
constexpr float kLadderTop = -0.42f;
constexpr float kLadderScale = 0.6f;
constexpr glm::vec2 kCrew{1.05f, -0.35f};
constexpr glm::vec2 kCrewOther{-1.05f, -0.35f};
constexpr float kPilotScale = 0.4f;
constexpr int kPilotOrder = 5;
// The x must stay the negative of Helicopter::kFlippedOffset. For a fire at -2.5 the helicopter
// stops at -1.7, and the water 0.8 to its left is at -2.5 again.
constexpr glm::vec2 kWaterAt{-0.8f, -0.8f};
// Reaches 3 down from the water's origin. With the helicopter at 0.3 that is from -0.5 to -3.5,
// while the first fire's area spans -3.94 to -2.54, so the two overlap. Flying higher or
// shortening the reach can break this contact.
constexpr glm::vec2 kWaterReach{1.0f, 3.0f};
constexpr float kDropFallTo = -2.6f;
constexpr float kDropFallSeconds = 0.6f;
constexpr glm::vec2 kHandAt{0.6f, 1.9f};
constexpr glm::vec2 kTapArea{5.0f, 2.4f};
constexpr glm::vec2 kTapCentre{-0.6f, 0.5f};
constexpr float kHandPulse = 1.15f;

constexpr const char* kIslandSprite = "firestation/fs_island";
constexpr const char* kSeaSprite = "firestation/fs_sea";
constexpr const char* kLadderSprite = "firestation/fs_heli_ladder";
constexpr const char* kCockpitMask = "firestation/fs_heli_cockpit_mask";
constexpr const char* kCockpitGlass = "firestation/fs_heli_cockpit_glass";
constexpr const char* kWaterSprite = "firestation/fs_water_drop";
constexpr const char* kHandSprite = "ui/hand_pointer";

Object& AddPoint(Object& root, std::string name, glm::vec2 at) { return art::Child(root, std::move(name), at); }

Helicopter& AddHelicopter(engine::Scene& scene, Object& root, const engine::Template& pilot, std::vector<Ref<Object>> seats) {
  Object& heli = art::Child(root, "Helicopter", kHelicopterStart);
  // The body holds just the drawn helicopter, so mirroring it at the shore leaves the ladder, the
  // water and the tap area where they are.
  Object& body = art::Child(heli, "Body", {0.0f, 0.0f}, kHeliScale);
  body.Add<engine::Rig>(engine::Rig::Settings{.rig = "helicopter", .sortingLayer = "Props", .order = 20});
  auto& armature = body.Add<engine::Armature>(engine::Armature::Settings{.clips = "helicopter", .play = "fly"});

  // The pilot shows through the cockpit window only, under its glass. Window and glass go with the
  // crew, so they turn with it at the shore; outside the body's own group, the mask reaches the pilot.
  Object& crew = art::Child(heli, "Crew", kCrew);
  // The pilot must stay the first child of this seat, since Helicopter looks for it there.
  Object& seat = art::Child(crew, "Pilot Seat", {0.0f, 0.0f}, kPilotScale);
  scene.Instantiate(pilot, "Pilot", &seat);
  // The offset -kCrew cancels the crew's own position, which puts the window on the body's middle:
  // 1.05 - 1.05 = 0. After the turn the crew is at -1.05 with its x mirrored, so the window's
  // -1.05 counts as +1.05 and the sum is 0 again.
  art::Child(crew, "Cockpit", -kCrew, kHeliScale).Add<engine::SpriteMask>(engine::SpriteMask::Settings{.sprite = kCockpitMask});
  Picture(art::Child(crew, "Cockpit Glass", -kCrew, kHeliScale), kCockpitGlass, "Characters", kPilotOrder + 1);
  // An empty marker: FlipHelicopter copies its position and its mirrored scale to the crew.
  Object& other = art::Child(heli, "Crew Turned", kCrewOther);
  other.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});

  Object& ladder = art::Child(heli, "Ladder", kLadder);
  Picture(art::Child(ladder, "Rope Ladder", {0.0f, kLadderTop}, kLadderScale), kLadderSprite, "Props", 18);

  Object& water = art::Child(heli, "Water", kWaterAt);
  water.SetTag(PressedFire::kWaterTag);
  Object& drop = art::Child(water, "Drop", {0.0f, 0.0f}, kLadderScale);
  Picture(drop, kWaterSprite, "Effects", 5);
  // Restart makes each drop begin again at the top, and InQuad speeds it up on the way down as in
  // a real fall. The hand below uses PingPong instead, to swell and shrink smoothly.
  engine::tween::LocalMoveY(drop.transform(), kDropFallTo, kDropFallSeconds).Ease(engine::Ease::InQuad).Loops(-1, engine::Loop::Restart);
  water.Add<engine::BoxCollider2D>(
      engine::BoxCollider2D::Settings{.size = kWaterReach, .offset = {0.0f, -kWaterReach.y * 0.5f}, .isTrigger = true});
  // Off until the player taps the helicopter over a fire, and off again once that fire is out.
  water.SetActive(false);

  Object& hand = art::Child(heli, "Tap Me", kHandAt);
  Picture(hand, kHandSprite, "Effects", 10);
  engine::tween::ScaleTo(hand.transform(), kHandPulse, 0.5f).Loops(-1, engine::Loop::PingPong);
  hand.SetActive(false);

  auto& tapArea =
      heli.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kTapArea, .offset = kTapCentre, .isTrigger = true});
  // WaitWater enables the tap area on arrival at the fires.
  tapArea.SetEnabled(false);
  // The offset is the ladder's x negated, 0.3, so moving the ladder keeps it over the friend. The
  // points are made under the same root as the helicopter because it flies by their local
  // positions.
  return heli.Add<Helicopter>(Helicopter::Settings{.armatureComponent = armature,
                                                   .XHelicopterOffset = -kLadder.x,
                                                   .ladder = ladder,
                                                   .safetyPoint = AddPoint(root, "Safety Point", kSafetyPoint),
                                                   .characterPositioner = seat,
                                                   .waterPoint = AddPoint(root, "Water Point", kWaterPoint),
                                                   .firePoint = AddPoint(root, "Fire Point", kFirePoint),
                                                   .outPoint = AddPoint(root, "Out Point", kOutPoint),
                                                   .islandYPosition = kLandedY,
                                                   .points = std::move(seats),
                                                   .water = water,
                                                   .hand = hand,
                                                   .boxCollider2D = tapArea,
                                                   .crewPositioner = crew,
                                                   .crewOtherPositioner = other});
}

// The pilot is moved into the returned function, which runs after this one has ended and so must
// own what it uses.
engine::Template Island(engine::Template pilot) {
  return [pilot = std::move(pilot)](Object& root) {
    engine::Scene& scene = root.scene();
    Sky(root, kSea.x, kSeaSize.x);
    art::Strip(root, "Sea", kSeaSprite, "Background", 2, kSea, kSeaSize.x, kSeaSize.y);
    WaveStrip(root, "Background", 3, kSea + glm::vec2(0.0f, 0.15f), kSeaSize.x);
    Picture(art::Child(root, "Island Ground", kIsland), kIslandSprite, "Background", 4);
    Picture(art::Child(root, "Shore", kShore), kIslandSprite, "Background", 4).SetFlipX(true);

    SkyObject::Settings sky;
    int n = 0;
    for (glm::vec2 at : kStranded) {
      Object& o = art::Child(root, "Stranded " + std::to_string(++n), at, kFriendScale);
      // The box is scaled along with the friend, so its measures are divided by the scale first:
      // 0.9 by 1.6 becomes 1.8 by 3.2, and at scale 0.5 it is 0.9 by 1.6 again. The offset of half
      // the height stands the box on the friend's feet.
      o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{
          .size = kFriendBody / kFriendScale, .offset = {0.0f, kFriendBody.y * 0.5f / kFriendScale}, .isTrigger = true});
      sky.characters.emplace_back(o.Add<NotSavingCharacterHelicopter>());
    }
    n = 0;
    for (glm::vec2 at : kFires) {
      Object& fire = art::Child(root, "Fire " + std::to_string(++n), at, kFireScale);
      fire.Add<engine::Rig>(engine::Rig::Settings{.rig = "flame", .sortingLayer = "Props", .order = 10});
      fire.Add<engine::Armature>(engine::Armature::Settings{.clips = "flame", .play = "burn"});
      // PressedFire sits on this child and not on the flame's root. The child is 1.0 up in local
      // units, which at scale 0.7 is 0.7, half the area's height, so the area begins at the foot
      // of the fire.
      Object& area = art::Child(fire, "Flames", {0.0f, kFireArea.y * 0.5f / kFireScale});
      area.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = kFireArea / kFireScale, .isTrigger = true});
      sky.fires.emplace_back(area.Add<PressedFire>());
    }
    std::vector<Ref<Object>> seats;
    n = 0;
    for (glm::vec2 at : kShoreSeats) seats.emplace_back(AddPoint(root, "Shore Seat " + std::to_string(++n), at));
    // The helicopter is built last but must be in the settings before they are moved into the
    // SkyObject below.
    sky.helicopter = AddHelicopter(scene, root, pilot, std::move(seats));
    root.Add<SkyObject>(std::move(sky));
    root.SetActive(false);
  };
}

}  // namespace

HelicopterGameplay& AddHelicopterRescue(Object& parent, HelicopterWiring wiring) {
  Object& o = parent.CreateChild("Helicopter Rescue");
  auto& helper = o.Add<CharacterHelper>(CharacterHelper::Settings{
      .firestationRunner = wiring.firestationRunner, .charactersPrefs = RescuedLooks(), .pointerHelper = wiring.pointerHelper});
  // A pilot passed in the wiring takes precedence; otherwise Dunmo flies.
  engine::Template pilot = wiring.pilot ? std::move(wiring.pilot) : CrewLook(foundation::CharactersName::Dunmo, "Characters", kPilotOrder);
  auto& game = o.Add<HelicopterGameplay>(
      HelicopterGameplay::Settings{.helicopterScene = Island(std::move(pilot)),
                                   .characterHelper = helper,
                                   .positioner = wiring.positioner ? wiring.positioner : Ref<Object>(DefaultPositioner(o))});
  // Switched off only after both components are in place.
  o.SetActive(false);
  return game;
}

// The first three names must match the strings Helicopter plays, or its sounds will not be found
// under them.
std::vector<foundation::NamedSound> HelicopterSounds() {
  return {{"Helicopter", {"Helicopter"}}, {"HelicopterBGNoises", {"HelicopterBGNoises"}}, {"WaterSplash", {"WaterSplash"}},
          {"HelpMe", {"HelpMe"}},         {"CharacterSaved", {"CharacterSaved"}},         {"Thanking", {"Thanking"}}};
}

}  // namespace firestation
