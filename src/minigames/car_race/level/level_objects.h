#pragma once
// What lies along a level and reacts to the car: coins, fuel cans and wheel-spin bubbles to pick
// up, the finish flag, water, fire and sticks that end the run, the lift and the river ferry that
// carry the car, logs that drop onto the road, cones that fly off, balloons and camp fires.
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class Collider;
class Rigidbody2D;
class SpriteRenderer;
struct Collision;
}  // namespace engine

namespace foundation {
class SaveSystem;
}

namespace car_race {

enum class ScoreType { Coin = 0, Fuel = 1 };
enum class OldScoreType { Coin = 0, Fuel = 1 };

/// Whether a contact is the car's.
bool IsPlayer(const engine::Collider& other);

/// How long a taken pick-up fades, rises and turns.
inline constexpr float kPickUpSeconds = 1.0f;

class ScoreItem : public engine::Component {
 public:
  struct Settings {
    int Score = 100;
    ScoreType type = ScoreType::Coin;
    engine::ClipRef clip{};
  };
  explicit ScoreItem(Settings settings) : settings(std::move(settings)) {}
  int score() const { return settings.Score; }

 private:
  void OnSceneStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
  engine::Ref<engine::SpriteRenderer> sprite;
};

class OldScoreItem : public engine::Component {
 public:
  struct Settings {
    int Score = 100;
    OldScoreType type = OldScoreType::Coin;
  };
  explicit OldScoreItem(Settings settings) : settings(settings) {}

 private:
  void OnSceneStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
  engine::Ref<engine::SpriteRenderer> sprite;
  /// What rises and turns once the coin is taken; its own place, known from the start.
  engine::Transform* trans = nullptr;
};

class FuelItem : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

class SpinnerBubble : public engine::Component {
 public:
  struct Settings {
    engine::ClipRef clip{};
  };
  explicit SpinnerBubble(Settings settings) : settings(std::move(settings)) {}
  void Construct(foundation::SaveSystem& saveSystem);

 private:
  void OnSceneStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<foundation::SaveSystem> saveSystem;
};

class EndFlag : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

class EndLevel : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

class GameOverTrigger : public engine::Component {
 public:
  enum class GameOverReason { FIRE = 0, WATER = 1, STICKS = 2 };
  struct Settings {
    GameOverReason gameOverReason = GameOverReason::WATER;
    engine::Ref<engine::Object> revivePoint{};
  };
  explicit GameOverTrigger(Settings settings) : settings(std::move(settings)) {}
  engine::Object* revivePoint() const { return settings.revivePoint.get(); }
  GameOverReason reason() const { return settings.gameOverReason; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
};

class Elevator : public engine::Component {
 public:
  enum class ElevatorDirection { VERTICAL = 0, HORIZOTAL = 1 };
  static constexpr float kBeforeMoving = 1.0f;
  static constexpr float kMoveSeconds = 2.0f;
  static constexpr float kBeforeReturning = 4.0f;
  static constexpr float kPlatformRay = 10.0f;

  struct Settings {
    engine::Ref<engine::Object> onImage{};
    engine::Ref<engine::Object> offImage{};
    /// The platform that moves.
    engine::Ref<engine::Object> baseImage{};
    ElevatorDirection type = ElevatorDirection::VERTICAL;
    engine::Ref<engine::Object> target{};
    engine::ClipRef clip{};
  };
  explicit Elevator(Settings settings) : settings(std::move(settings)) {}

  int enterCounter() const { return enterCounter_; }
  bool lampOn() const { return settings.onImage && settings.onImage->activeSelf(); }
  glm::vec3 initialPosition() const { return initialPosition_; }
  engine::Object* platform() const { return settings.baseImage.get(); }

 private:
  void OnSceneStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Move();
  void Lamp(bool on);
  bool AtStart() const;

  Settings settings;
  engine::Ref<engine::Object> player;
  engine::TweenId playerTween_ = 0;
  glm::vec3 initialPosition_{0.0f};
  int enterCounter_ = 0;
};

class RiverBench : public engine::Component {
 public:
  static constexpr float kBeforeSailing = 1.0f;
  static constexpr float kSailSeconds = 2.0f;

  struct Settings {
    /// The far bank.
    engine::Ref<engine::Object> target{};
  };
  explicit RiverBench(Settings settings) : settings(std::move(settings)) {}
  glm::vec3 initialPosition() const { return initialPosition_; }

 private:
  void OnSceneStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  Settings settings;
  engine::Ref<engine::Object> player;
  glm::vec3 initialPosition_{0.0f};
};

/// Something resting over the road that starts to fall when the car passes under it.
class TriggeredObstable : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Rigidbody2D> target{};
  };
  explicit TriggeredObstable(Settings settings) : settings(std::move(settings)) {}

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
};

/// A cone that flies off when the car bumps it.
class KonosItem : public engine::Component {
 public:
  struct Settings {
    engine::ClipRef clip{};
  };
  explicit KonosItem(Settings settings) : settings(std::move(settings)) {}

 private:
  void OnCollisionEnter(const engine::Collision& c) override;

  Settings settings;
};

class BalloonController : public engine::Component {
 public:
  struct Settings {
    float force = 0.0f;
  };
  BalloonController() = default;
  explicit BalloonController(Settings settings) : settings(settings) {}

 private:
  void OnSceneStart() override;

  Settings settings;
};

/// A fire by the road, only to look at.
class CampFire : public engine::Component {};

/// Takes the controls from whatever car drives into it.
class DestroyTrigger : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace car_race
