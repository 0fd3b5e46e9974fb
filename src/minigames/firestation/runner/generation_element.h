#pragma once
// What the runner puts on the road: traffic that crashes the vehicle, a shield to pick up, and
// firework carts that send sparks up every two seconds. Each is a component on the root of its
// template; the road's own drift to the right is the traffic's.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"

namespace engine {
class Collider;
}

namespace firestation {

class CarController;

/// Where a spawn stands across the road: any open line, or the bottom one.
enum class TypePosition : int { Random = 0, Bottom = 1 };

class GenerationElement : public engine::Component {
 public:
  struct Settings {
    bool canMove = true;
    /// Left where the shield blew the element away.
    engine::Template explosionEffect{};
    TypePosition typePosition = TypePosition::Random;
  };
  /// World units a second, whatever the vehicle's speed.
  static constexpr float kTrafficSpeed = 4.0f;

  GenerationElement() = default;
  explicit GenerationElement(Settings s) : settings(std::move(s)) {}

  TypePosition ObstaclePosition() const { return settings.typePosition; }
  bool canMove() const { return settings.canMove; }
  virtual void Stop() { settings.canMove = false; }
  virtual void HandleTriggerEnter(engine::Collider& collision);

 protected:
  Settings settings;

 private:
  void Tick() override;
  void OnTriggerEnter(engine::Collider& other) override { HandleTriggerEnter(other); }
};

/// The shield booster: the vehicle that drives through it wears a shield.
class Shield : public GenerationElement {
 public:
  using GenerationElement::GenerationElement;
  void HandleTriggerEnter(engine::Collider& collision) override;
};

/// A spark of a firework cart: it rises and vanishes; it touches nothing.
class Bullet : public engine::Component {
 public:
  static constexpr float kRise = 10.0f;
  static constexpr float kRiseSeconds = 3.0f;
  void StartMove();
  void Stop() { engine::tween::Pause(tween); }

 private:
  engine::TweenId tween = 0;
};

/// A firework cart in the traffic; every two seconds it sends a spark up.
class Rocket : public GenerationElement {
 public:
  static constexpr float kFireSeconds = 2.0f;

  Rocket(Settings s, engine::Template bullet) : GenerationElement(std::move(s)), bullet(std::move(bullet)) {}
  void Stop() override;
  engine::Routine GenerateBullet();

 private:
  void OnSceneStart() override;

  engine::Template bullet;
  engine::RoutineHandle enumerator{};
  engine::Ref<Bullet> newbullet{};
};

/// Removes its object a while after it appears (a puff of smoke).
class Destroyer : public engine::Component {
 public:
  explicit Destroyer(float waitDestroy = 0.6f) : waitDestroy(waitDestroy) {}
  engine::Routine DestroyEffect(float wait);

 private:
  void OnSceneStart() override { StartRoutine(DestroyEffect(waitDestroy)); }
  float waitDestroy;
};

}  // namespace firestation
