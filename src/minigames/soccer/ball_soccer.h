#pragma once
// The soccer ball: kicked by one push of force (it rises and goes forward alike) or carried along
// a curve to a point on the goal, shrinking as it flies off. Its looks (colour at the shot's end,
// trail, the hand hint on it, the ring where it went in) are its effects'.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/input/pointer_events.h"
#include "engine/render/color.h"
#include "minigames/soccer/soccer_game_state.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace soccer {

class SoccerGameController;

enum class BallFly : int { Basic = 0, Banana = 1 };

/// Where a kick comes from: the child's swipe or the computer kicker. The kick's velocity, and how
/// long the swipe took.
class IInput {
 public:
  using Kick = engine::Event<glm::vec3, float>;
  virtual ~IInput() = default;
  virtual Kick& OnSwipeEnded() = 0;
};

class BallEffects : public engine::Component {
 public:
  static constexpr float kCircleSeconds = 0.3f;

  struct Settings {
    engine::Template circleTemplate{};
    engine::Ref<engine::Object> handObject{};
    engine::Ref<engine::SpriteRenderer> ballView{};
    engine::Ref<engine::ParticleEmitter> trail{};
    engine::Color goalColor = engine::Color::Hex(0xB8F08A);
    engine::Color failColor = engine::Color::Hex(0xFFB3AA);
  };

  BallEffects() = default;
  explicit BallEffects(Settings s) : settings(std::move(s)) {}

  void ChangeBallColor(bool isGoal);
  void SetActiveTrail(bool state);
  void CreateCicle();
  void Reset();
  void SetActiveHand(bool state);

  const Settings& parts() const { return settings; }

 private:
  Settings settings;
};

class BallSoccer : public engine::Component, public engine::PressListener {
 public:
  static constexpr float kMinKick = 100.0f;
  static constexpr float kMaxKick = 3000.0f;
  static constexpr float kCurveRayLength = 20.0f;
  static constexpr float kCurveTimePerSwipe = 2.5f;
  static constexpr float kCurveShortest = 0.35f;
  static constexpr float kCurveLongest = 0.6f;
  static constexpr float kGoalShrink = 0.4f;
  static constexpr float kGoalShrinkSeconds = 0.5f;
  static constexpr float kShrinkPerRise = 0.07f;

  struct Settings {
    engine::Ref<BallEffects> ballEffects{};
    BallFly ballFlyState = BallFly::Basic;
    /// Force per unit of kick velocity.
    float throwCoef = 0.37f;
    float maxSpeed = 10.0f;
    /// From the second shot on, the ball is put at a random place along the spot's line.
    bool isResetPos = false;
    /// The layer of the goal's flat areas that a curved kick aims at.
    int goalLayer = 9;
  };

  explicit BallSoccer(Settings s) : settings(std::move(s)) {}
  void Construct(SoccerGameController& controller) { gameController = controller; }

  void ThrowBall(glm::vec3 velocity, float swipeDuration);
  void BananaPath(glm::vec3 start, glm::vec3 end, float duration);
  void GoalHandler(bool isGoal);
  void CalmDownBall();
  void BallReflect(glm::vec2 normal);
  void BallReflectSimulate();
  void ResetBallState();
  void GameChangedHandler(SoccerGameState state);

  engine::Rigidbody3D* body() const { return _rigidbody.get(); }
  BallFly flyState() const { return settings.ballFlyState; }
  glm::vec2 lastReflected() const { return lastVelocity; }
  /// The flight time of a curved kick of a swipe lasting `swipeDuration`.
  static float CurveSeconds(float swipeDuration);

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDestroyed() override;
  void Tick() override;
  void PhysicsTick() override;
  void MousePressed() override;

  Settings settings;
  engine::Ref<SoccerGameController> gameController;
  engine::Ref<engine::Rigidbody3D> _rigidbody;
  glm::vec3 startPos{0.0f};
  glm::vec3 startScale{1.0f};
  float lastYPos = 0.0f;
  float delta = 0.0f;
  glm::vec2 lastVelocity{0.0f};
  bool isFirstShoot = true;
  engine::TweenId descr = 0;
  engine::ListenerId stateListener = 0;
};

}  // namespace soccer
