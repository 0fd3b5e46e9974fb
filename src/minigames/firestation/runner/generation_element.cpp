/*
 * Moves the traffic and settles what happens when a spawn meets the vehicle. Contacts arrive
 * through HandleTriggerEnter, which ignores objects without a CarController; the base version asks
 * the vehicle's Bump for the outcome, while Shield only grants protection and removes itself.
 * Rocket runs an endless firing routine from scene start until Stop.
 */
#include "minigames/firestation/runner/generation_element.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "minigames/firestation/runner/car_controller.h"

namespace firestation {

void GenerationElement::Tick() {
  if (!settings.canMove) return;
  glm::vec3 at = transform().position();
  at.x += kTrafficSpeed * engine::Time::delta();
  transform().SetPosition(at);
}

void GenerationElement::HandleTriggerEnter(engine::Collider& collision) {
  auto* car = collision.object().Get<CarController>();
  if (!car) return;
  // Halted before the outcome is known: after a crash the element stays where they met, and only a
  // shielded contact goes on to the puff and removal.
  settings.canMove = false;
  if (car->Bump()) return;
  if (settings.explosionEffect) {
    engine::Object& puff = scene().Instantiate(settings.explosionEffect, "Explosion");
    puff.transform().SetPosition(transform().position());
    puff.transform().SetRotation(transform().rotation());
  }
  object().Destroy();
}

void Shield::HandleTriggerEnter(engine::Collider& collision) {
  auto* car = collision.object().Get<CarController>();
  if (!car) return;
  car->SetShield();
  object().Destroy();
}

void Bullet::StartMove() {
  float to = transform().position().y + kRise;
  tween = engine::tween::MoveY(transform(), to, kRiseSeconds).OnComplete([this] { object().Destroy(); }).id();
}

void Rocket::OnSceneStart() { enumerator = StartRoutine(GenerateBullet()); }

engine::Routine Rocket::GenerateBullet() {
  while (true) {
    // Waiting before the check keeps the endless loop yielding even without a template.
    co_await engine::Seconds(kFireSeconds);
    if (!bullet) continue;
    // As a child of the cart, the spark drifts along with it while it rises.
    engine::Object& spark = scene().Instantiate(bullet, "Spark", &object());
    if (auto* b = spark.Get<Bullet>()) {
      newbullet = *b;
      b->StartMove();
    }
  }
}

void Rocket::Stop() {
  engine::log::Info("Stop rocket");
  StopRoutine(enumerator);
  if (newbullet) newbullet->Stop();
}

engine::Routine Destroyer::DestroyEffect(float wait) {
  co_await engine::Seconds(wait);
  object().Destroy();
}

}  // namespace firestation
