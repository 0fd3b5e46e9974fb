#pragma once
// The claw of the art school's claw machine: it comes in from above, drops and is pulled up again,
// grabs the first page object it touches, and tells when it met the teacher or went past every
// object. The base claw can also be steered by hand (move, drop, let go); the machine's own claw
// (automated_catcher.h) swings by itself and drops at the press of the button.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"

namespace engine {
class Animator;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace minigames {
class BurnTimer;
}

namespace artschool {

class RealTimeProgressBar;

/// Where the table keeps the object lying on it: the hand-steered claw swaps its own object with it.
struct ClawTable {
  engine::Ref<engine::Object> tablePlaceHolder{};
  engine::Ref<engine::Object> tableObject{};
  /// The table's collider's name, which the hand-steered claw grabs at.
  std::string name = "Table";
};

class Catcher : public engine::Component {
 public:
  static constexpr const char* kPageObjectMark = "TableObject";
  static constexpr const char* kDeadLine = "CatcherDeadLine";
  static constexpr const char* kOpenState = "Catcher_Open";

  struct Settings {
    /// Where a grabbed object hangs.
    engine::Ref<engine::Object> placeHolder{};
    /// The claw's controls on screen (the machine button).
    engine::Ref<engine::Object> uiControls{};
    /// Optional countdown; the machine in the classroom has none.
    engine::Ref<minigames::BurnTimer> timer{};
    ClawTable table{};
    engine::Ref<RealTimeProgressBar> realTimeProgressBar{};
    engine::Ref<engine::Animator> animator{};
    /// The claw's picture, whose middle sets the lowest the claw goes.
    engine::Ref<engine::SpriteRenderer> clawPicture{};
    /// The object the hand-steered claw carries.
    engine::Ref<engine::Object> attachedObject{};
    std::string goingUp = "artschool_claw_up";
    std::string goingDown = "artschool_claw_down";
    /// The height of the claw's box in its parent's units; 0 takes the main camera's half height.
    float height = 0.0f;
    /// Per-frame step of the hand-steered claw.
    float speed = 0.0f;
  };

  Catcher() = default;
  explicit Catcher(Settings s) : settings(std::move(s)) {}

  /// The grabbed object (none from the hand-steered claw).
  engine::Event<engine::Object*> OnCatch;
  engine::Event<> OnCatchFailed;
  /// The claw is back up.
  engine::Event<> OnCatcherReset;
  /// The claw is back up for good.
  engine::Event<> OnCatcherFinalReset;
  /// The claw has come in and is ready.
  engine::Event<> OnCatcherInited;
  /// The claw touched the teacher (her collider).
  engine::Event<engine::Collider&> OnBeenCought;

  /// Comes in from above; ready when `OnCatcherInited` is raised.
  virtual void Init();
  /// The claw's controls hide when this is raised (the classroom's move to the colouring scene).
  void HideControlsOn(engine::Event<>& leaving);
  /// Pulls the claw up to local y `y` in a second; `finish` takes it out of play.
  virtual void PullOutCatcher(engine::Object* tableObject, float y, bool finish);

  // The hand-steered claw, for on-screen buttons.
  void MoveXAxis(float value);
  void MoveYAxis(float value);
  void onRelease();
  float GetMaxY() const { return maxY; }
  void SetAttachedObjectSprite(const std::string& sprite);
  void CalculateProgress();
  void ObjectScalingAnimation(engine::Object* obj, float duration);
  void Disable();
  void DisableCatcherUI();
  void CatchAndReplaceObject();
  void TeacherConfused(engine::Collider& teacher);

  bool prepared() const { return isPrepared; }
  bool beenCought() const { return caught; }
  bool movingY() const { return isMovingY; }
  float minY() const { return lowest; }
  float maxYValue() const { return maxY; }
  float pivotY() const { return pivot; }
  float currentYOffset() const { return descended; }
  RealTimeProgressBar* progressBar() const;
  const Settings& config() const { return settings; }

 protected:
  /// A hand-steered claw comes in by itself and gives up when it meets the teacher.
  void OnSceneStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  virtual void TriggerEntered(engine::Collider& other);
  virtual void BeenCoughtByTeacher(engine::Collider& teacher);
  void Tick() override;
  void OpenClaw();
  void StopSound();
  void PlaySound(const std::string& clip, bool multiChannel);
  void CancelVertical();

  Settings settings;
  float minX = 0.0f, maxX = 0.0f, lowest = 0.0f, maxY = 0.0f;
  float pivot = 0.0f;
  bool movingX = false;
  bool isMovingY = false;
  bool isPrepared = false;
  bool caught = false;
  engine::TweenId twean = 0;
  float totalYOffset = 0.0f;
  float descended = 0.0f;
};

}  // namespace artschool
