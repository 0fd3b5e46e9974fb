#pragma once
// The friend's fire vehicle in the runner (and the rescue boat): it drives right on its own,
// changes line when a button is pressed, wears a shield and counts the coins it picks up.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "minigames/firestation/runner/track.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace firestation {

class CarController : public engine::Component, public ICar {
 public:
  struct Settings {
    /// World units a second to the right; the traffic drives at 4.
    float speed = 7.0f;
    /// The height of one line change.
    float turnValue = 1.8f;
    engine::Ref<engine::Object> shield{};
  };
  static constexpr float kTurnSeconds = 0.3f;
  /// The progress bar grows by this every step while the vehicle moves.
  static constexpr float kProgressStep = 0.0034f;
  static constexpr float kProgressStepSeconds = 0.1f;
  /// Directions closer than this (squared) count as the same.
  static constexpr float kSameDirection = 1e-10f;
  /// Heights closer than this count as the same line: a tween may land a hair off.
  static constexpr float kLineTolerance = 1e-3f;

  CarController() = default;
  explicit CarController(Settings s) : settings(std::move(s)) {}

  void SetUI(engine::Button& left, engine::Button& right, engine::Slider& progress);
  void StartGame(std::vector<TrackPosition> trackPositions);
  void StartMoving() { isMoving = true; }
  void Stop() { isMoving = false; }
  void SetSpeed(float value) { settings.speed = value; }
  void Turn(glm::vec3 direction);
  void MoveY(float y);
  void ResetTween() { tween = 0; }
  /// True when the contact crashed the vehicle, false when the shield took it.
  bool Bump();
  void SetShield();
  void CollectCoin(int amount);
  void Destroy() { object().Destroy(); }
  engine::Routine StartWaitGame();

  bool moving() const { return isMoving; }
  bool shielded() const { return withShield; }
  bool turning() const { return tween != 0; }
  float speed() const { return settings.speed; }
  const std::vector<TrackPosition>& lines() const { return trackPositions; }

  /// Declared for the scene's bindings; nothing raises it.
  engine::Event<> CarFinish;
  engine::Event<> CarCrash;
  engine::Event<int> OnCoinCollected;

 private:
  void Tick() override;
  engine::Routine FillProgress();

  Settings settings;
  std::vector<TrackPosition> trackPositions;
  engine::TweenId tween = 0;
  bool isMoving = false;
  engine::Ref<engine::Button> left{};
  engine::Ref<engine::Button> right{};
  engine::Ref<engine::Slider> progress{};
  bool withShield = false;
};

}  // namespace firestation
