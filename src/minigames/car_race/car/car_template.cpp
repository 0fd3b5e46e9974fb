/*
 * Assembles a car on the object it is given: physics, pictures, sound and effects first, then
 * CarController, whose settings point at the parts made before it. CarTemplate picks a sprite
 * prefix by name and returns a function that runs Build with it. Both cars therefore share their
 * shape, masses and joints, and differ in the body, seat, head and wheel sprites.
 */
#include "minigames/car_race/car/car_template.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/car_race/car/car_controller.h"

namespace car_race {
namespace {

using engine::Object;

// Where the car's parts sit on its body, as drawn (the body's pivot is on the ground line
// between the wheels).
constexpr glm::vec2 kBackHub{-0.78f, 0.40f};
constexpr glm::vec2 kFrontHub{0.78f, 0.40f};
constexpr glm::vec2 kSeat{-0.36f, 0.92f};
// Measured from the seat, not from the car: -0.36 + 0.14 and 0.92 + 0.26 put the driver at (-0.22,
// 1.18) on the car.
constexpr glm::vec2 kSit{0.14f, 0.26f};
constexpr glm::vec2 kHead{1.04f, 1.32f};
// Measured from the head, which puts the face at (1.06, 1.66) on the car.
constexpr glm::vec2 kFace{0.02f, 0.34f};
constexpr glm::vec2 kExhaust{-1.80f, 0.50f};
constexpr glm::vec2 kDust{-0.78f, 0.0f};
constexpr glm::vec2 kFire{-0.20f, 1.10f};
// A change here also changes how far CarController looks for the road, as it takes that length
// from the collider.
constexpr float kWheelRadius = 0.54f;
// Heavy enough that the jump's impulse lifts it about a metre and a half.
constexpr float kBodyMass = 12.0f;
constexpr float kWheelMass = 2.0f;
// This stays as set, because CarController copies the motor and alters only its speed.
constexpr float kWheelTorque = 160.0f;

struct CarLook {
  const char* prefix;
};

Object& Part(Object& parent, const char* name, glm::vec2 at) {
  Object& o = parent.CreateChild(name);
  o.transform().SetLocalPosition({at.x, at.y, 0.0f});
  return o;
}

engine::SpriteRenderer& Picture(Object& o, const std::string& sprite, const char* layer, int order) {
  return o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = sprite, .sortingLayer = layer, .sortingOrder = order});
}

engine::Rigidbody2D& Wheel(Object& car, const char* name, glm::vec2 hub, const std::string& sprite) {
  Object& wheel = Part(car, name, hub);
  Picture(wheel, sprite, "Foreground", 3);
  auto& body = wheel.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.mass = kWheelMass, .angularDrag = 0.2f});
  // Each wheel gets a material of its own, so SetTiresFriction on one car leaves the tyres of
  // another alone.
  wheel.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = kWheelRadius, .material = std::make_shared<engine::PhysicsMaterial2D>(8.0f)});
  return body;
}

// The emitter waits until it is told to play: CarController bursts the dust on a throttle press
// and switches the smoke on and off. A puff grows from 0.35 to 0.9 while its colour fades out.
engine::ParticleEmitter& Puffs(Object& car, const char* name, glm::vec2 at, const char* sprite, float direction, engine::Color colour) {
  Object& o = Part(car, name, at);
  return o.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{
      .rate = 14, .lifetimeMin = 0.5f, .lifetimeMax = 0.9f, .speedMin = 0.6f, .speedMax = 1.4f, .direction = direction, .spread = 40,
      .radius = 0.1f, .gravity = {0.0f, 0.3f}, .startSize = 0.35f, .endSize = 0.9f, .startColor = colour, .endColor = colour.WithAlpha(0.0f),
      .sprite = sprite, .playOnStart = false, .sortingLayer = "Effects"});
}

void Build(Object& car, const std::string& prefix) {
  // The stem of the sprite names: "zq" leads to "carrace/cr_car_zq_body", so a further car needs
  // pictures with the same endings.
  const std::string sheet = "carrace/cr_car_" + prefix;
  car.Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = "Default", .sortingOrder = 10});
  car.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.mass = kBodyMass, .angularDrag = 0.5f});
  // The one collider of the car's own object: the body, from the sills to the bonnet.
  car.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {3.3f, 0.95f}, .offset = {-0.05f, 0.78f}});
  auto& hum = car.Add<engine::AudioSource>(
      engine::AudioSource::Settings{.clip = "car_engine", .volume = 0.5f, .loop = true, .playOnActivate = true});

  // Must be a direct child of the car, because its local position is handed to the body as the
  // centre of mass. At 0.35 it lies just below the hubs at 0.40, which helps the car to stay
  // upright.
  Object& centre = Part(car, "Centre Of Mass", {0.0f, 0.35f});
  Object& body = Part(car, "Body", {0.0f, 0.0f});
  Picture(body, sheet + "_body", "Foreground", 0);
  Object& seat = Part(car, "Seat", kSeat);
  Picture(seat, sheet + "_seat", "Default", 0);
  Object& driverSeat = Part(seat, "Driver Seat", kSit);
  Object& head = Part(car, "Head", kHead);
  Picture(head, sheet + "_head", "Foreground", 1);
  Object& face = Part(head, "Face", kFace);
  auto& faceRenderer = Picture(face, "carrace/cr_face_open", "Foreground", 2);

  engine::Rigidbody2D& back = Wheel(car, "Back Wheel", kBackHub, sheet + "_wheel_back");
  engine::Rigidbody2D& front = Wheel(car, "Front Wheel", kFrontHub, sheet + "_wheel_front");
  // Back before front, since CarController takes the first joint for the back wheel. The anchor is
  // the same hub at which the wheel was placed, so the two start out in line.
  for (auto [wheel, hub] : {std::pair{&back, kBackHub}, std::pair{&front, kFrontHub}}) {
    car.Add<engine::WheelJoint2D>(engine::WheelJoint2D::Settings{
        .connectedBody = engine::Ref(*wheel), .anchor = hub, .useMotor = true, .motor = {0.0f, kWheelTorque},
        .suspension = {.frequency = 5.0f, .dampingRatio = 0.8f, .angle = 90.0f}});
  }

  auto& dust = Puffs(car, "Dust", kDust, "carrace/cr_dust", 160.0f, engine::Color::Hex(0xE9D9B8));
  auto& smoke = Puffs(car, "Smoke", kExhaust, "carrace/cr_smoke", 170.0f, engine::Color::Hex(0xF2EEF7));
  Object& fire = Part(car, "Fire", kFire);
  Picture(fire, "carrace/cr_fire_puff", "Effects", 1);
  // Hidden until SetFireParticle shows it.
  fire.SetActive(false);

  car.Add<CarController>(CarController::Settings{
      .head = engine::Ref(faceRenderer), .driverSeat = engine::Ref(driverSeat), .normalFace = "carrace/cr_face_open",
      .accelrationFace = "carrace/cr_face_happy", .jumpingFace = "carrace/cr_face_happy", .hurtFace = "carrace/cr_face_closed",
      .centerOfMass = engine::Ref(centre), .EngineSoundS = engine::Ref(hum), .wheelParticle = engine::Ref(dust),
      .fireParticle = engine::Ref(fire), .useSmoke = true, .smoke = engine::Ref(smoke)});
}

}  // namespace

std::optional<engine::Template> CarTemplate(const std::string& name) {
  if (name == "zq_car") return [](Object& car) { Build(car, "zq"); };
  if (name == "vambra_car") return [](Object& car) { Build(car, "vambra"); };
  return std::nullopt;
}

}  // namespace car_race
