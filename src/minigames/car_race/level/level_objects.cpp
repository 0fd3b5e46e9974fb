/*
 * Trigger and collision handlers for the things a car meets along a level. A handler checks who
 * touched it, usually through IsPlayer, and then acts on the game: pick-ups credit coins, fuel or
 * a spin, traps and the flag report to GameApi or GameController, and carriers take the car along.
 * Pick-ups share the fade and rise helpers at the top. Elevator and RiverBench stop the car
 * through GameApi, move themselves and the car with separate tweens, and must release the car
 * afterwards. Delayed callbacks hold weak references, since a level can be torn down while they
 * wait.
 */
#include "minigames/car_race/level/level_objects.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/save/save_system.h"
#include "minigames/car_race/car/car_controller.h"
#include "minigames/car_race/game_api.h"
#include "minigames/car_race/game_controller.h"
#include "minigames/car_race/level/layers.h"

namespace car_race {
namespace {

constexpr float kRiseHeights = 3.0f;
constexpr float kTurnDegrees = 359.0f;
constexpr glm::vec2 kConeFlight{20.0f, 20.0f};

// Pick-ups live on for a second while they animate, so their colliders go off first; otherwise a
// second collider of the car, or the car rolling back, would collect them again.
void DisableOwnCollider(engine::Component& c) {
  for (auto* collider : c.object().GetAll<engine::Collider>()) collider->SetEnabled(false);
}

// World height: the sprite's own size times its accumulated scale, so 0.5 at scale 2 gives 1. A
// null sprite gives 0, which turns the rise into no movement.
float SpriteHeight(const engine::SpriteRenderer* sprite) { return sprite ? sprite->size().y * sprite->transform().lossyScale().y : 0.0f; }

void Fade(engine::SpriteRenderer& sprite, float seconds) {
  engine::Ref<engine::SpriteRenderer> ref(sprite);
  // Starts from the present alpha, so a half-transparent sprite doesn't flash up to full first.
  engine::tween::Value(sprite.color().a, 0.0f, seconds, [ref](float a) {
    ref.IfAlive([a](engine::SpriteRenderer& s) {
      // The colour is read again at each step so that only alpha is overwritten and a tint set
      // meanwhile survives.
      engine::Color c = s.color();
      c.a = a;
      s.SetColor(c);
    });
  }).Owner(sprite.object());
}

// A taken pick-up fades out, rises by three of its heights and turns about the upright.
void FadeRiseTurn(engine::Transform& t, engine::SpriteRenderer* sprite) {
  // A height of 1 gives a rise of 3. Without a sprite the rise is 0 and the object just turns in
  // place.
  float rise = kRiseHeights * SpriteHeight(sprite);
  if (sprite) Fade(*sprite, kPickUpSeconds);
  engine::tween::MoveY(t, t.position().y + rise, kPickUpSeconds);
  engine::tween::RotateBy(t, glm::vec3(0.0f, kTurnDegrees, 0.0f), kPickUpSeconds);
}

void PlayClip(const engine::ClipRef& clip) {
  if (clip) foundation::SoundManager::Instance().PlaySound(clip, true);
}

// Searches the scene at each call and may return null, so callers test the result before using it.
GameController* Controller(engine::Component& c) { return c.scene().FindObjectOfType<GameController>(true); }

}  // namespace

// Looks at the tag of the collider's own object, not its parents: a car part counts only if it
// carries the tag itself.
bool IsPlayer(const engine::Collider& other) { return other.object().CompareTag(kPlayerTag); }

void ScoreItem::OnSceneStart() {
  if (auto* renderer = object().GetInChildren<engine::SpriteRenderer>()) sprite = engine::Ref(*renderer);
}

// Credits settings.Score coins, then shows one of two effects: a burst if the object has a
// particle emitter, otherwise the fade, rise and turn.
void ScoreItem::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  DisableOwnCollider(*this);
  if (GameController* controller = Controller(*this)) controller->AddCoins(settings.Score, false);
  if (auto* sparkle = object().GetInChildren<engine::ParticleEmitter>()) {
    sparkle->Play();
    // Just the picture is hidden, not the object, because the playing emitter sits on this same
    // object or a child of it.
    if (sprite) sprite->SetEnabled(false);
  } else {
    FadeRiseTurn(transform(), sprite.get());
  }
  PlayClip(settings.clip);
}

void OldScoreItem::OnSceneStart() {
  if (auto* renderer = object().GetInChildren<engine::SpriteRenderer>()) sprite = engine::Ref(*renderer);
  trans = &transform();
}

void OldScoreItem::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  DisableOwnCollider(*this);
  // One coin per pick-up, where ScoreItem pays the amount in its settings.
  if (GameController* controller = Controller(*this)) controller->AddCoins(1, false);
  FadeRiseTurn(trans ? *trans : transform(), sprite.get());
}

void FuelItem::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (GameController* controller = Controller(*this)) controller->AddFuel(GameController::kFullTank);
}

void SpinnerBubble::Construct(foundation::SaveSystem& system) { saveSystem = engine::Ref(system); }

void SpinnerBubble::OnSceneStart() {
  if (auto* renderer = object().GetInChildren<engine::SpriteRenderer>()) sprite = engine::Ref(*renderer);
}

// Unlike the coins, the bubble removes itself once its animation is over. If Construct gave no
// save system, it still plays and vanishes but credits no spin.
void SpinnerBubble::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  PlayClip(settings.clip);
  DisableOwnCollider(*this);
  if (saveSystem) saveSystem->userData.ChangeSpin(1);
  engine::Transform& t = transform();
  // Fades every picture under the bubble, while the rise is measured by the first one found at
  // scene start.
  for (auto* picture : object().GetAllInChildren<engine::SpriteRenderer>()) Fade(*picture, kPickUpSeconds);
  engine::tween::MoveY(t, t.position().y + kRiseHeights * SpriteHeight(sprite.get()), kPickUpSeconds)
      .OnComplete([self = engine::Ref<engine::Object>(object())] {
        // Rise and fade both last kPickUpSeconds, so the bubble is transparent by now. The
        // reference is tested because something else may have destroyed the object first.
        if (self) self->Destroy();
      });
}

void EndFlag::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // Keeps a car that rolls back over the flag from finishing the level twice.
  DisableOwnCollider(*this);
  if (GameController* controller = Controller(*this)) controller->LevelDone();
}

void EndLevel::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) engine::log::Info("game over...");
}

void GameOverTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  engine::log::Info("the car meets the {} at {:.1f}", object().name(), transform().position().x);
  // The reason crosses as a bare number (fire 0, water 1, sticks 2), so the enum's values must not
  // be reordered. The collider stays on, so a revived car that drives in again is reported again.
  GameApi::Instance().GameOver(static_cast<int>(settings.gameOverReason), settings.revivePoint.get());
}

void Elevator::OnSceneStart() {
  if (engine::Object* car = GameApi::Instance().GetPlayer()) player = engine::Ref(*car);
  playerTween_ = 0;
  // Taken before the platform first moves: AtStart compares against it and the return trip ends at
  // it.
  if (settings.baseImage) initialPosition_ = settings.baseImage->transform().position();
  Lamp(false);
  enterCounter_ = 0;
}

bool Elevator::AtStart() const {
  // Compares squared distance, so 1e-10 means within 0.00001 units. Without a platform the answer
  // is false and the lift never starts.
  return settings.baseImage && glm::distance2(settings.baseImage->transform().position(), initialPosition_) < 1e-10f;
}

void Elevator::Lamp(bool on) {
  if (!settings.onImage || !settings.offImage) return;
  // Must come before the switches below, since lampOn reads the image's state; the clip then
  // sounds just on the change from off to on.
  if (on && !lampOn()) PlayClip(settings.clip);
  settings.offImage->SetActive(!on);
  settings.onImage->SetActive(on);
}

void Elevator::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // Counts the car's colliders inside the trigger, and does so before the AtStart check so that
  // each exit has its matching entry. With two colliders it goes 1, 2 and back 1, 0.
  ++enterCounter_;
  if (!AtStart()) return;
  GameApi::Instance().StopCar();
  // playerTween_ first holds this wait and later the car's ride, so OnTriggerExit can pause
  // whichever is current.
  playerTween_ = engine::tween::DelayedCall(kBeforeMoving, [self = engine::Ref<Elevator>(*this)] {
                   self.IfAlive([](Elevator& lift) { lift.Move(); });
                 }).id();
  Lamp(true);
}

void Elevator::Move() {
  engine::log::Info("Moving Elevator..");
  if (!settings.baseImage || !settings.target) return;
  engine::Transform& platform = settings.baseImage->transform();
  const bool across = settings.type == ElevatorDirection::HORIZOTAL;
  const float from = across ? platform.position().x : platform.position().y;
  const float to = across ? settings.target->transform().position().x : settings.target->transform().position().y;
  if (across) {
    engine::tween::MoveX(platform, to, kMoveSeconds);
  } else {
    engine::tween::MoveY(platform, to, kMoveSeconds);
  }
  if (!player) return;
  engine::Transform& car = player->transform();
  // The car isn't attached to the platform; it gets the same shift over the same time. A platform
  // going from 10 to 18 takes a car at 9.5 to 17.5.
  const float carTo = (across ? car.position().x : car.position().y) + (to - from);
  auto ride = across ? engine::tween::MoveX(car, carTo, kMoveSeconds) : engine::tween::MoveY(car, carTo, kMoveSeconds);
  ride.OnComplete([] { GameApi::Instance().ReleaseCar(); });
  playerTween_ = ride.id();
}

void Elevator::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // Waits for the car's last collider to leave; the earlier ones just lower the count.
  if (--enterCounter_ > 0) return;
  engine::log::Info("elevator exited..");
  Lamp(false);
  if (player) {
    glm::vec2 from(player->transform().position());
    // Looks for what lies under the car. Triggers are skipped, and so is any collider the ray
    // starts inside, which would otherwise be the car's own.
    auto hit = engine::Physics2D::Raycast(from, {0.0f, -1.0f}, kPlatformRay, engine::kAllLayers,
                                          engine::QueryOptions{.hitTriggers = false, .hitStartInside = false});
    bool onPlatform = hit && settings.baseImage && hit.collider->object().IsChildOf(*settings.baseImage);
    if (hit && settings.baseImage && &hit.collider->object() == settings.baseImage.get()) onPlatform = true;
    // A car that has left the platform must not be dragged on by the ride, while one still
    // standing on it rides to the end.
    if (!onPlatform && playerTween_) engine::tween::Pause(playerTween_);
  }
  // A paused ride never reaches its completion callback, so the car has to be released here too.
  GameApi::Instance().ReleaseCar();
  // For one visit the outward trip ends at most 1 + 2 seconds after the exit, before these 4 are
  // up. Keep kBeforeReturning above kBeforeMoving plus kMoveSeconds, or two tweens would pull the
  // platform opposite ways.
  engine::tween::DelayedCall(kBeforeReturning, [self = engine::Ref<Elevator>(*this)] {
    self.IfAlive([](Elevator& lift) {
      if (!lift.settings.baseImage) return;
      engine::Transform& platform = lift.settings.baseImage->transform();
      if (lift.settings.type == ElevatorDirection::HORIZOTAL) {
        engine::tween::MoveX(platform, lift.initialPosition_.x, kMoveSeconds);
      } else {
        engine::tween::MoveY(platform, lift.initialPosition_.y, kMoveSeconds);
      }
    });
  });
}

void RiverBench::OnSceneStart() {
  if (engine::Object* car = GameApi::Instance().GetPlayer()) player = engine::Ref(*car);
  initialPosition_ = transform().position();
}

void RiverBench::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  GameApi::Instance().StopCar();
  engine::tween::DelayedCall(kBeforeSailing, [self = engine::Ref<RiverBench>(*this)] {
    self.IfAlive([](RiverBench& bench) {
      if (!bench.settings.target) return;
      const float to = bench.settings.target->transform().position().x;
      // Worked out when the wait ends and before the ferry moves. With the bank at 30 and the
      // ferry at 22 it is 8, so a car at 21.5 lands at 29.5 and keeps its place on board.
      const float by = to - bench.transform().position().x;
      engine::tween::MoveX(bench.transform(), to, kSailSeconds).OnComplete([] { GameApi::Instance().ReleaseCar(); });
      if (bench.player) engine::tween::MoveX(bench.player->transform(), bench.player->transform().position().x + by, kSailSeconds);
    });
  });
}

void RiverBench::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  engine::tween::MoveX(transform(), initialPosition_.x, kSailSeconds);
}

void TriggeredObstable::OnTriggerEnter(engine::Collider& other) {
  // Sets the scale rather than adding to it, so repeated contacts change nothing.
  if (IsPlayer(other) && settings.target) settings.target->SetGravityScale(1.0f);
}

void KonosItem::OnCollisionEnter(const engine::Collision& c) {
  if (!c.collider || !IsPlayer(*c.collider)) return;
  if (auto* body = Get<engine::Rigidbody2D>()) {
    body->SetVelocity(kConeFlight);
    // Without gravity the cone keeps a straight line up and to the right at 45 degrees instead of
    // falling back in an arc.
    body->SetGravityScale(0.0f);
  }
  PlayClip(settings.clip);
}

void BalloonController::OnSceneStart() {
  auto* body = Get<engine::Rigidbody2D>();
  if (!body) return;
  // Random push and spin make balloons drift apart. As impulses they act once and are divided by
  // the body's mass: 15 on a mass of 3 adds 5 units per second upwards.
  body->AddForce({0.0f, static_cast<float>(engine::Rand().Range(10, 20))}, engine::ForceMode2D::Impulse);
  body->AddTorque(static_cast<float>(engine::Rand().Range(10, 120)), engine::ForceMode2D::Impulse);
}

void DestroyTrigger::OnTriggerEnter(engine::Collider& other) {
  // The collider hit may belong to a wheel or another part, so the search climbs the parents to
  // the nearest CarController. There is no tag check: any car with a controller counts.
  for (engine::Object* at = &other.object(); at; at = at->parent()) {
    if (auto* car = at->Get<CarController>()) {
      car->Destroy();
      return;
    }
  }
}

}  // namespace car_race
