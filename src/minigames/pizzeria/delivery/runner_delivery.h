#pragma once
// Grizzet's pizza ride: the rider goes forward by itself along the chosen route, two buttons move
// it a lane left or right, corners turn it, and an obstacle stops it for a moment with a blink and
// a shaken camera. The timer runs from the start to the customer's door.
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class Animator;
class BoxCollider3D;
class Button;
class Label;
class Rig;
}  // namespace engine
namespace foundation {
class AdsService;
class AudioService;
}  // namespace foundation
namespace characters {
class CharactersNeedsController;
class SkinsManager;
}  // namespace characters
namespace minigames {
class ActivityProgressBar;
class ExitPopup;
class Helper;
}  // namespace minigames

namespace pizzeria {

class CameraMovement;
class Level;
class ObstacleSpawner;

/// The rider's lane, seen facing the way the road goes.
enum class RoadLine : int { Left = -1, Middle = 0, Right = 1 };

/// The pizza stages made in the kitchen before the ride; the ride's step is the one after them.
constexpr int kStagesBeforeDelivery = 6;

class RunnerDelivery : public engine::Component {
 public:
  struct Settings {
    engine::Ref<foundation::AudioService> SoundController{};
    engine::Ref<CameraMovement> cameraMovement{};
    engine::Ref<engine::BoxCollider3D> collider{};
    float speed = 8.0f;
    float sideValue = 2.0f;
    /// The view that leans and blinks: the scooter with Grizzet on it.
    engine::Ref<engine::Object> view{};
    engine::Ref<engine::Animator> character{};
    engine::Ref<engine::Rig> skeleton{};
    engine::ClipRef carCrash{};
    engine::ClipRef townBG{};
    float rotateFor = 8.0f;
    float animationDuration = 1.0f;
    std::string leftTurnAnimation = "leftTurn";
    std::string rightTurnAnimation = "rightTurn";
    engine::Ref<minigames::Helper> pointer{};
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
    engine::Ref<engine::Button> left{};
    engine::Ref<engine::Button> right{};
    engine::Ref<engine::Label> timerText{};
    engine::Ref<engine::Object> meshGiftBox{};
    /// Home's popup: leaving from it ends the ride unfinished.
    engine::Ref<minigames::ExitPopup> exitPopup{};
    /// The pizza box on the scooter, handed to the customer at the door.
    engine::Ref<engine::Object> package{};
  };

  static constexpr float kHintDelay = 0.3f;
  static constexpr float kLaneSeconds = 0.3f;
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kCornerSnapSeconds = 0.2f;
  static constexpr float kStopAfterShake = 1.5f;
  static constexpr float kColliderBackAfter = 0.3f;
  static constexpr float kSkyPitch = -21.6f;

  RunnerDelivery() = default;
  explicit RunnerDelivery(Settings s) : settings(std::move(s)) {}
  void Construct(characters::SkinsManager& skins, foundation::AdsService& ads, foundation::AudioService& audio,
                 characters::CharactersNeedsController& needs);

  void StartGame(Level& level);
  void ShowHint();
  void MoveSide(glm::vec3 direction);
  RoadLine CalculateRoadLine(glm::vec3 direction) const;
  void PlayAnimation(int direction);
  void MoveToX(glm::vec3 delta);
  void ResetTween() { tween = 0; }
  void RotateTo(float angle, glm::vec3 direction, RoadLine line);
  void CollideWithObstacle(glm::vec3 position);
  void Shake();
  void DelayMove(float backDistance);
  void OnGameFinished();
  void StopMoving() { _isMove = false; }
  void CancelTween();
  bool FinishedByTime() const { return timer <= timeToFinish; }
  void SetupGiftBox(glm::vec3 position);

  RoadLine roadLine() const { return line; }
  bool moving() const { return _isMove; }
  bool isDriving() const { return driving; }
  float rideTime() const { return timer; }
  float timeLimit() const { return timeToFinish; }
  glm::vec3 direction() const { return _directionMovement; }
  bool laneTweenRunning() const { return tween != 0; }
  /// The ride timer as the rider works it out each frame: minutes and seconds, two digits each.
  const std::string& minutesText() const { return minutes; }
  const std::string& secondsText() const { return seconds; }
  const Settings& parts() const { return settings; }
  ObstacleSpawner* obstacles() const { return obstacleSpawner.get(); }

  /// Raised when the last step is made, before the gift (for the scene's sounds).
  engine::Event<> OnDelivered;

 private:
  void OnSceneStart() override;
  void Tick() override;
  void OnDestroyed() override;

  Settings settings;
  engine::Ref<characters::SkinsManager> skinsManager;
  engine::Ref<foundation::AdsService> adsService;
  engine::Ref<characters::CharactersNeedsController> needsController;
  glm::vec3 _directionMovement{0.0f, 0.0f, 1.0f};
  RoadLine line = RoadLine::Middle;
  bool _isMove = false;
  engine::Ref<ObstacleSpawner> obstacleSpawner;
  engine::TweenId tween = 0;
  glm::vec3 currentRotation{0.0f};
  float timer = 0.0f;
  float timeToFinish = 0.0f;
  bool driving = false;
  std::string minutes = "00";
  std::string seconds = "00";
};

/// The world's left and right, the directions the lane buttons ask for.
inline constexpr glm::vec3 kWorldLeft{-1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kWorldRight{1.0f, 0.0f, 0.0f};

/// The end of the ride however it comes: the end event, the friend's needs running again (the
/// kitchen held them) and the town.
void LeaveDelivery(bool completed, characters::CharactersNeedsController* needs);

}  // namespace pizzeria
