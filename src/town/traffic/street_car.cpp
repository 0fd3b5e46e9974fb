/*
 * Assembles a street car from a catalogue entry: one inactive object with its rig, collider, horn,
 * seat, roof slots and ride. BuildStreetCar measures the body from its sprite and reads the type
 * and roof scale through LoadStreetCarLook. Components that others refer to are added first,
 * because the later ones take Refs to them in their settings. AddTraffic sets up the object whose
 * CarCreator calls BuildStreetCar for each car it adds.
 */
#include "town/traffic/street_car.h"

#include <nlohmann/json.hpp>

#include "characters/bubbles/interaction_availability_sign.h"
#include "characters/needs/character_needs_affector.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/asset_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "town/interactions/interaction_parts.h"
#include "town/traffic/car_creator.h"
#include "town/traffic/car_interaction.h"
#include "town/traffic/customize_city_car.h"

namespace town {
namespace {

constexpr const char* kRig = "street_car";
constexpr const char* kHorn = "horn";
constexpr int kCarOrder = 40;
// A ride lasts this long before the friend may get out, and is pure fun.
constexpr int kRideSeconds = 14;
constexpr float kRideJoy = 0.35f;
// The car's body when its picture is missing: the smallest car of the sheet.
constexpr glm::vec2 kFallbackBody{3.1f, 1.56f};
constexpr glm::vec2 kFallbackBottom{0.0f, 0.25f};
// The fallback body reaches from 0.25 up to 0.25 + 1.56 = 1.81, so this point lies just under its
// top.
constexpr glm::vec2 kFallbackRoof{0.0f, 1.8f};

std::string CarCharacter(const foundation::CarView& view) {
  std::string_view id(view.carTemplate);
  // Drops everything up to the first slash: "cars/taxi" gives "taxi", and an id without a slash is
  // kept whole.
  if (auto slash = id.find('/'); slash != std::string_view::npos) id.remove_prefix(slash + 1);
  return std::string(id);
}

}  // namespace

// Every failure ends in usable defaults: an unreadable file, broken JSON or a car without an entry
// is still given a look, so the car can be built.
StreetCarLook LoadStreetCarLook(std::string_view carName, std::string_view path) {
  StreetCarLook look;
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(path), error);
  if (!text) {
    engine::log::Error("Street cars: {}", error);
    return look;
  }
  // With exceptions turned off, bad text gives a discarded value, which the next check catches.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::log::Error("Street cars: {} does not read", path);
    return look;
  }
  // Stands outside the list of cars, so it holds for all of them, listed or not.
  if (j.contains("roofPartScale") && j["roofPartScale"].is_number()) look.roofPartScale = j["roofPartScale"].get<float>();
  if (j.contains("cars") && j["cars"].contains(std::string(carName))) {
    const auto& car = j["cars"][std::string(carName)];
    if (car.contains("carType") && car["carType"].is_string()) {
      // An unknown type name leaves the default carType in place.
      if (auto type = foundation::CarTypeFromName(car["carType"].get<std::string>())) look.carType = *type;
    }
  }
  return look;
}

CarCreator& AddTraffic(engine::Scene& s) {
  engine::Object& traffic = s.Create("Traffic");
  auto& dresser = traffic.Add<CustomizationManager>();
  // The manager is added first so that the creator can be handed a Ref to it.
  return traffic.Add<CarCreator>(CarCreator::Settings{.customizationManager = engine::Ref<CustomizationManager>(dresser)});
}

engine::Object& BuildStreetCar(engine::Scene& s, engine::Object& parent, const foundation::CarView& view) {
  engine::Object& car = s.Create(view.name, &parent);
  // Stays hidden until CarCreator places it on the road and activates it.
  car.SetActive(false);
  // The Car settings below keep the default layerMask, 1 << 6, so this layer is what makes cars
  // see each other.
  car.SetLayer(Car::kObstacleLayer);
  std::string character = CarCharacter(view);
  auto& rig = car.Add<engine::Rig>(engine::Rig::Settings{.rig = kRig, .character = character, .sortingLayer = "Props", .order = kCarOrder});
  (void)rig;
  auto& armature = car.Add<engine::Armature>(engine::Armature::Settings{.clips = kRig});
  car.Add<CarAnimation>(CarAnimation::Settings{.armatureComponent = engine::Ref<engine::Armature>(armature)});

  // The body's picture gives the collider, the seat and where the roof parts go.
  glm::vec2 size = kFallbackBody, bottom = kFallbackBottom, roof = kFallbackRoof, seat{0.3f, 1.0f};
  // Without the sprite all the fallbacks stay; with it, a missing anchor keeps only its own
  // fallback.
  if (auto sprite = engine::Assets().FindSprite(view.carTemplate + "_body")) {
    size = sprite->size();
    bottom = sprite->min();
    roof = sprite->Anchor("roof").value_or(roof);
    seat = sprite->Anchor("driver_seat").value_or(seat);
  }
  // The offset is the body's centre, its lower corner plus half its size: the fallback gives 0 +
  // 1.55 and 0.25 + 0.78 = 1.03. Car::Init works out the start of its ray from this size and
  // offset.
  car.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = size, .offset = {bottom.x + size.x * 0.5f, bottom.y + size.y * 0.5f}, .isTrigger = true});
  auto& horn = car.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = kHorn});

  engine::Object& driver = car.CreateChild("Driver Seat");
  // The seat point is lowered by 0.75 to place the slot, so the fallback (0.3, 1.0) becomes (0.3,
  // 0.25).
  driver.transform().SetLocalPosition({seat.x, seat.y - 0.75f, 0.0f});

  StreetCarLook look = LoadStreetCarLook(view.name);
  std::vector<CustomizationCarBase::CustomizedPart> slots;
  // The three kinds share one point on the roof, and each has its own object and renderer. A
  // street car has no other slots, so CustomizationManager loads no details for other kinds on its
  // behalf.
  for (foundation::PartType type : {foundation::PartType::Lamp, foundation::PartType::Siren, foundation::PartType::Mixer}) {
    engine::Object& slot = car.CreateChild(std::string("Roof ") + std::string(foundation::Name(type)));
    slot.transform().SetLocalPosition({roof.x, roof.y, 0.0f});
    slot.transform().SetLocalScale(look.roofPartScale);
    // One above the body's order, 41 over 40, so a roof part is drawn in front of the car.
    auto& picture = slot.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sortingLayer = "Props", .sortingOrder = kCarOrder + 1});
    slots.push_back({.partType = type, .spriteRenderer = engine::Ref<engine::SpriteRenderer>(picture), .posTransform = engine::Ref<engine::Object>(slot)});
  }
  auto& parts = car.Add<CustomizationCarBase>(CustomizationCarBase::Settings{.carType = look.carType, .customizeParts = std::move(slots)});

  auto& joy = car.Add<characters::CharacterNeedsAffector>(characters::CharacterNeedsAffector::Settings{
      .baseChangeValues = {{foundation::CharacterNeedType::Joy, kRideJoy}}, .needToFill = foundation::CharacterNeedType::Joy});
  // Both marks are placed from the body's top: for the fallback the sign is at 1.56 + 0.25 + 0.5 =
  // 2.31, with the progress bar 0.2 below it.
  auto& sign = characters::AddInteractionAvailabilitySign(car, {0.0f, size.y + bottom.y + 0.5f, 0.0f}, "Effects", 0);
  engine::Image& bar = AddProgressBar(car, {0.0f, size.y + bottom.y + 0.3f});
  car.Add<CarInteraction>(Interaction::Settings{
      .interactionTimeInSec = kRideSeconds,
      .interactionName = "street_ride_" + view.name,
      .sprite = "ui/task_joy",
      .availabilitySign = engine::Ref<characters::InteractionAvailabilitySign>(sign),
      .progressBarFillImage = engine::Ref<engine::Image>(bar),
      .saveProgress = false,
      .needsAffector = engine::Ref<characters::CharacterNeedsAffector>(joy),
  });
  // Added last because Car::Init looks up the collider, the animation and the interaction on this
  // object and keeps what it finds. CarInteraction, added before it, looks for its Car only at
  // scene start or at the first Initiate.
  car.Add<CustomizeCityCar>(CustomizeCityCar::Settings{
      .car = {.audioSource = engine::Ref<engine::AudioSource>(horn), .name = view.name, .driverSlot = engine::Ref<engine::Object>(driver)},
      .customizationCarBase = engine::Ref<CustomizationCarBase>(parts)});
  return car;
}

}  // namespace town
