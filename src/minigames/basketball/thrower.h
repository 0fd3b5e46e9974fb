#pragma once
// Throwing a basketball: a thrower makes the ball in a hand, keeps it there, and throws it with one
// push of force when the throw animation lets go. The child's thrower swings the push's height up
// and down while waiting, and after every step predicts the flight in a hidden world of its own,
// marking every tenth position of it with a dot.
#include <vector>

#include <glm/glm.hpp>

#include "characters/views/character_animator_events.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/basketball/ball.h"
#include "minigames/framework/helper.h"

namespace basketball {

/// What a basketball variant may drive: the thrower, the backboard, the blocker area, the fox.
class IGameplayItem {
 public:
  virtual ~IGameplayItem() = default;
};

/// Carries its object round a closed path of waypoints at a speed, telling each waypoint reached
/// (0 is where the path starts, at the start and at every lap).
class PathMover : public engine::Component {
 public:
  struct Settings {
    /// Local positions in the object's parent, the start first.
    std::vector<glm::vec3> waypoints{};
    /// Units a second.
    float speed = 3.5f;
  };

  explicit PathMover(Settings s) : settings(std::move(s)) {}
  void StartMoving();
  void StopMoving();
  void SetSpeed(float speed);
  float speed() const { return settings.speed; }
  bool moving() const;
  /// The length of one lap.
  float Length() const;

  engine::Event<int> OnWaypoint;

 private:
  Settings settings;
  engine::TweenId path = 0;
};

/// The arc as the sum of a start, a speed and gravity, drawn with its own dots.
class PathPresenter : public engine::Component {
 public:
  explicit PathPresenter(int distanceFromPoints = 10) : distanceFromPoints(distanceFromPoints) {}
  void Show(glm::vec2 velocity);
  void Hide();
  static glm::vec2 GetPathPoint(glm::vec2 startPoint, glm::vec2 startVelocity, float t, glm::vec2 gravity);

 private:
  void OnCreated() override;

  int distanceFromPoints;
  std::vector<engine::Ref<engine::Object>> points;
};

/// The predicted flight: a copy of the ball flown in a world of its own, every tenth position of
/// it marked by one of this object's dots.
class PhysicsSimulation : public engine::Component {
 public:
  static constexpr int kMarkEvery = 10;

  struct Settings {
    int countPoints = 70;
    /// The world the copies fly in (on an object of its own, "Prediction").
    engine::Ref<engine::SeparatePhysicsWorld> prediction{};
    std::vector<engine::Ref<engine::Object>> obstacles{};
    /// A line through the flight, when the court draws one.
    engine::Ref<engine::LineRenderer> lineRenderer{};
  };

  explicit PhysicsSimulation(Settings s) : settings(std::move(s)) {}

  void SetActiveLine(bool active);
  void SimulatePath(const engine::Template& subject, glm::vec3 currentPosition, glm::vec3 force);
  void HideLine();
  engine::Object* CopyObstacle(engine::Object& obstacle);
  void CopyAllObstacles();
  void MoveObstacle(int index, glm::vec3 position);
  void StartMoveObstable();
  void Clear();
  void StartRound() {}

  const std::vector<glm::vec2>& predicted() const { return points; }
  int shownMarkers() const;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void PhysicsTick() override;

  Settings settings;
  /// The court's own world, and the hidden one the copies fly in.
  engine::Scene* currentScene = nullptr;
  engine::PhysicsWorld* currentPhysicsScene = nullptr;
  engine::Ref<engine::Object> predictionScene;
  engine::PhysicsWorld* predictionPhysicsScene = nullptr;
  std::vector<engine::Ref<engine::Object>> ballPoints;
  std::vector<engine::Ref<engine::Object>> dummyObstacles;
  std::vector<glm::vec2> points;
};

class Thrower : public engine::Component {
 public:
  /// The push's height moves a step every this many seconds while it swings.
  static constexpr float kSwingStep = 0.01f;

  struct Settings {
    /// Builds a ball; its body's mass is what the arc drawer divides by.
    engine::Template ballTemplate{};
    float ballMass = 1.0f;
    /// The ball's place against the hand.
    glm::vec3 offset{0.0f};
    /// Where thrown balls go.
    engine::Ref<engine::Object> newParent{};
    engine::Ref<PathPresenter> pathPresenter{};
    engine::Ref<minigames::Helper> pointer{};
    engine::Ref<engine::Object> pointerPos{};
    engine::ClipRef throwClip{};
    /// Seconds after the release at which a ball still in play (not in, not down, not caught) is
    /// taken away as a miss; 0 leaves it to the next ball.
    float unresolvedAfter = 0.0f;
  };

  explicit Thrower(Settings s) : settings(std::move(s)) {}

  void Init(foundation::AudioService& audio);
  Ball* ball() const { return ball_.get(); }
  Ball* thrown() const { return thowerBall.get(); }
  virtual void InstantiateBall();
  void AttachBallToCharacter(Ball* given);
  virtual void ThrowBall(bool isPass, float delay);
  void ThrowAnimationCompleted();
  void CalculatePath();

  bool ThrowEnabled() const { return throwEnabled_; }
  engine::Object* HandConstaintTarget() const { return hand.get(); }
  void HandConstaintTarget(engine::Object* target) { hand = target; }
  glm::vec2 force() const { return velocity; }
  minigames::Helper* Pointer() const { return settings.pointer.get(); }
  float minYValue() const { return minY; }
  float maxYValue() const { return maxY; }

  engine::Event<> BallCreated;
  engine::Event<> DestroyPreviosBall;
  /// A thrown ball stayed in play too long (resting on the backboard) and was taken away.
  engine::Event<> BallUnresolved;

 protected:
  virtual float UnresolvedAfter() const { return settings.unresolvedAfter; }
  engine::Routine WatchThrown(engine::Ref<Ball> thrownBall, bool pass, float seconds);
  /// Ends the aiming walk: its routines stop and the path and the predicted arc are hidden.
  void StopAiming(std::vector<engine::RoutineHandle>& moves, const engine::Ref<PhysicsSimulation>& prediction);
  /// Swings the push's height down to minY and up to maxY for ever, `speed` a step, each leg kept
  /// in movesPath; with `whileHeld` the swing ends once no ball is in hand.
  engine::Routine SwingPush(engine::Ref<PhysicsSimulation> prediction, float speed, bool whileHeld);
  /// One leg of the swing, stopping on `targetY`.
  engine::Routine MovePath(float targetY, glm::vec2 direction, float speed, bool whileHeld);
  /// After each step of the swing.
  virtual void OnPushStep() {}

  Settings settings;
  engine::Ref<foundation::AudioService> soundController;
  engine::Ref<Ball> ball_;
  engine::Ref<Ball> thowerBall;
  glm::vec2 velocity{0.0f};
  engine::Ref<HandFollower> ballPositionConstraint;
  bool throwEnabled_ = false;
  engine::Ref<engine::Object> hand;
  float minY = 0.0f;
  float maxY = 0.0f;
  std::vector<engine::RoutineHandle> movesPath;
};

/// The child's thrower on the playing friend.
class CharacterPathController : public Thrower, public IGameplayItem {
 public:
  static constexpr float kSwingStart = 1.0f;
  static constexpr float kSwingRange = 150.0f;
  static constexpr float kCloserSofter = 20.0f;
  static constexpr float kFixedLift = 50.0f;
  static constexpr float kFixedReach = 70.0f;

  struct Aim {
    engine::Ref<PhysicsSimulation> predictionTrajectory{};
    /// The step of the push's height every 0.01 s; it must divide the swing of 150.
    float speed = 5.0f;
    float waitNextRound = 3.0f;
    engine::Ref<engine::Object> backboard{};
    glm::vec2 currentVelocity{200.0f, 200.0f};
    /// What carries the thrower round when it flies, and the way it goes.
    engine::Ref<PathMover> pathMover{};
    std::vector<glm::vec3> waypointPath{};
  };

  CharacterPathController(Settings s, Aim a) : Thrower(std::move(s)), aim(std::move(a)) {}

  void StartMove();
  void ThrowBall(bool isPass, float delay) override;
  void Stop();
  void Clear();
  void AddBall(Ball& newBall);
  void StartGame(bool autoGenerate, foundation::AudioService& audio);
  void TurnOffMovement();
  bool CanMoveCharacter() const { return !ball(); }
  void SetAutoGenerateBall(bool on) { autoGenerateBall = on; }
  bool swinging() const { return movePath; }
  PathMover* GetCharacterMovementData() const { return aim.pathMover.get(); }

  engine::Event<> OnThrow;
  engine::Event<> OnStartRound;

 private:
  void OnSceneStart() override;
  /// Without a next ball of its own, a ball left in play is a miss after the usual wait.
  float UnresolvedAfter() const override { return autoGenerateBall ? 0.0f : aim.waitNextRound; }
  engine::Routine WaitStart();
  engine::Routine StartMovePath();
  void OnPushStep() override { Predict(); }
  void Predict();
  float DistanceToBackboard() const;

  Aim aim;
  bool autoGenerateBall = false;
  bool movePath = true;
  float cachedDistanceToBackboard = 0.0f;
};

/// The court's first thrower, kept for a plainer court: it swings the push like the child's
/// thrower but draws no predicted arc, and makes the next ball 2 s after a throw.
class PathController : public Thrower {
 public:
  static constexpr float kNextBallSeconds = 2.0f;

  struct Aim {
    engine::Ref<PhysicsSimulation> predictionTrajectory{};
    float speed = 5.0f;
    glm::vec2 currentVelocity{200.0f, 200.0f};
  };

  PathController(Settings s, Aim a) : Thrower(std::move(s)), aim(std::move(a)) {}

  void Init(bool autoGenerate);
  void StartMove();
  void ThrowBall(bool isPass, float delay) override;
  void Stop();
  void AddBall(Ball& newBall);

  engine::Event<> StartRound;

 private:
  engine::Routine WaitStart();

  Aim aim;
  bool autoGenerateBall = false;
};

/// Hears a thrower's view let go of the ball.
class BasketBallAnimatorEvents : public engine::Component {
 public:
  void Thrower(basketball::Thrower* thrower) { target = thrower; }
  basketball::Thrower* Thrower() const { return target.get(); }
  void AnimatorEvent(characters::CharacterAnimatorEvents::EventName eventName);

 private:
  void OnCreated() override;

  engine::Ref<basketball::Thrower> target;
};

}  // namespace basketball
