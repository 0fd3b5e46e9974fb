#pragma once
// How the court grows harder, by the friend who plays: the backboard starts to slide up and down
// (and faster), blockers float in the way, the thrower flies round on a path, or the fox passes
// the ball and the friend must walk and jump to catch it. The game tells
// its variant when a round starts, when a ball's result is known, and when the game stops.
#include <vector>

#include <glm/glm.hpp>

#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "foundation/audio/audio_service.h"
#include "minigames/basketball/character_controller.h"
#include "minigames/basketball/thrower.h"
#include "minigames/basketball/zindle_fox.h"

namespace basketball {

class Backboard;

class IBasketballGameplay {
 public:
  virtual ~IBasketballGameplay() = default;
  virtual void Init(IGameplayItem* gameplayItem) = 0;
  virtual void SetCharacter(CharacterController*) {}
  virtual void SetBackboard(Backboard*) {}
  /// `round` is the hits so far, `result` the last ball's.
  virtual void Throw(int, bool) {}
  virtual void StartRound(int, bool) {}
  virtual void Stop() {}
};

/// Something that slides up and down for ever once started.
class Movement : public engine::Component {
 public:
  /// To `to` in `speed` x `speedToStartPoint` s, then between `to` and `from` with `speed` s a leg.
  void StartMoveY(float from, float to, float speed, float speedToStartPoint);
  void SetSpeed(float speed);
  void StopMove();
  bool moving() const { return moveTween != 0 && engine::tween::IsRunning(moveTween); }

 protected:
  engine::TweenId moveTween = 0;
};

class Backboard : public Movement, public IGameplayItem {
 public:
  struct Settings {
    float maxY = 1.2f;
    float minY = -0.6f;
    float speed = 2.0f;
    engine::ClipRef backboardClip{};
  };

  explicit Backboard(Settings s) : settings(s) {}
  void Init(foundation::AudioService& audio) { soundController = audio; }
  void StartMove() { StartMoveY(settings.minY, settings.maxY, settings.speed, 0.3f); }
  void ResetPosition();
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void OnCollisionEnter(const engine::Collision& c) override;

  Settings settings;
  glm::vec2 startPosition{0.0f};
  engine::Ref<foundation::AudioService> soundController;
};

/// A blocker floating between the thrower and the hoop; a ball that meets it is marked.
class Obstacle : public Movement {
 public:
  Obstacle(float moveY, float speed) : moveY(moveY), speed(speed) {}
  void StartMove();

 private:
  void OnCollisionEnter(const engine::Collision& c) override;

  float moveY;
  float speed;
};

/// The area the blockers are put in, from its origin to its extents, with their twins in the
/// aim's hidden world so the dotted arc meets them too.
class ObstacleController : public engine::Component, public IGameplayItem {
 public:
  struct Settings {
    engine::Template obstacle{};
    engine::Ref<PhysicsSimulation> physicsSimulation{};
    /// The placement area's extents from the controller's origin.
    glm::vec2 bounds{3.0f, 2.5f};
    /// Outlines the area while the court is being laid out.
    bool showBoundsGizmos = false;
  };

  explicit ObstacleController(Settings s) : settings(std::move(s)) {}
  void CreateObstacle();
  void RePositionObstacles();
  void StartMovement();
  void StopMovement();
  size_t count() const { return obstacles.size(); }

 private:
  glm::vec3 RandomPlace() const;

  Settings settings;
  std::vector<engine::Ref<Obstacle>> obstacles;
  std::vector<engine::Ref<engine::Object>> fakeObstacles;
};

/// Dunmo's: a blocker after the second hit, moving after the fourth, and a second one after the sixth.
class DunmoGameplay : public engine::Component, public IBasketballGameplay {
 public:
  void Init(IGameplayItem* item) override { blockerController = dynamic_cast<ObstacleController*>(item); }
  void StartRound(int countHit, bool result) override;
  void Stop() override;

 private:
  engine::Ref<ObstacleController> blockerController;
};

/// Jelvy's: after the second hit she flies round the court and throws with a fixed push from
/// wherever she is; faster after the fourth, sixth and seventh.
class JelvyGameplay : public engine::Component, public IBasketballGameplay {
 public:
  void Init(IGameplayItem* item) override;
  void SetCharacter(CharacterController* c) override { characterController_ = c; }
  void Throw(int round, bool result) override;
  void Stop() override;
  void StartFly();
  void SetSpeed(float speed);
  void StopOnInitialWaypoint(int index);

 private:
  engine::Animator* CharacterAnimator() const;

  engine::Ref<CharacterPathController> pathController;
  glm::vec2 startPosition{0.0f};
  engine::Ref<PathMover> pathMover;
  engine::Ref<CharacterController> characterController_;
  engine::ListenerId landing = 0;
};

/// Everyone else's: the backboard moves after the second hit, and faster after the fourth, sixth
/// and seventh.
class TorvikGameplay : public engine::Component, public IBasketballGameplay {
 public:
  void Init(IGameplayItem* item) override { backboard = dynamic_cast<Backboard*>(item); }
  void SetBackboard(Backboard* b) override { backboard = b; }
  void Throw(int round, bool result) override;
  void Stop() override;

 private:
  engine::Ref<Backboard> backboard;
};

/// Dabbit's: the fox passes every ball. After the second hit Dabbit may walk to reach the passes,
/// after the fourth jump too, and the backboard starts moving; after the sixth it moves faster.
class DabbitGameplay : public engine::Component, public IBasketballGameplay {
 public:
  /// The board's way in this game, in its local heights, and its leg times.
  static constexpr float kBoardTop = 0.9f;
  static constexpr float kBoardBottom = -1.0f;
  static constexpr float kBoardLeg = 1.2f;
  static constexpr float kBoardFastLeg = 0.6f;

  void Init(IGameplayItem* item) override;
  void SetCharacter(CharacterController* c) override { character = c; }
  void SetBackboard(Backboard* b) override { backboard = b; }
  void Throw(int round, bool result) override;
  void Stop() override;

 private:
  engine::Ref<ZindleFox> zindleFox;
  engine::Ref<CharacterController> character;
  engine::Ref<Backboard> backboard;
};

}  // namespace basketball
