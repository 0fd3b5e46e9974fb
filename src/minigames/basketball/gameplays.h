#pragma once
// How the court grows harder, by the friend who plays: the backboard starts to slide up and down
// (and faster), blockers float in the way, or the thrower flies round on a path. The game tells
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
#include "minigames/basketball/thrower.h"

namespace basketball {

class Backboard;

/// The object that carries the playing friend's view.
class CharacterController : public engine::Component {
 public:
  characters::CharacterBlueprint* Character() const { return character.get(); }
  void Character(characters::CharacterBlueprint* c);
  engine::Animator* animator() const;

 private:
  engine::Ref<characters::CharacterBlueprint> character;
};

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

}  // namespace basketball
