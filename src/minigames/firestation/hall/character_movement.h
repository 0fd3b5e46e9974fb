#pragma once
// The friend who carries the won trophy across the hall to the shelf, with the camera riding along
// until the camera stop, and the stop itself.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class Animator;
}

namespace firestation {

struct TrophyCatalogue;

class CharacterMovement : public engine::Component {
 public:
  struct Settings {
    /// Where the carried trophy is held.
    engine::Ref<engine::Object> hand{};
    engine::Ref<engine::Animator> animator{};
    /// The camera's x when the walk begins.
    float cameraX = 0.0f;
  };

  static constexpr int kCarriedOrder = 5;

  CharacterMovement() = default;
  explicit CharacterMovement(Settings s) : settings(std::move(s)) {}
  void Construct(TrophyCatalogue& catalogue);

  /// Back at the start of the walk, with the main camera riding on the carrier.
  void SetStartPos();
  /// The trophy in the hand, and the shelf as the end of the walk.
  void CreateTrophy(int Id);
  /// Walks to the shelf over `speed` seconds.
  void MoveToTarget(float speed);
  void Pause();
  /// Hands the trophy over; its id.
  int GetTrophy();
  int GetTrophyId() const { return trophyId; }
  /// The camera stays where it is from now on.
  void ResetCameraParent();

  engine::Event<> MoveComplete;
  engine::Event<> SetTrophy;

  engine::Ref<engine::Object> target{};
  engine::Ref<engine::Object> cameraObject{};
  engine::Ref<engine::Object> currentTrophy{};
  engine::TweenId tween = 0;
  float startX = 0.0f;

 private:
  void OnCreated() override;
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<TrophyCatalogue> trophies;
  int trophyId = 0;
};

/// A stop on the walk to the shelf: the camera lets the carrier walk on without it.
class CameraTrigger : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace firestation
