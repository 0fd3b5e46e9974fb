#pragma once
// The art teacher, Tinta the koala, who walks to and fro along the back of the classroom. Now and
// then she gives a little alert and turns round a second later. A claw or a friend that bumps into
// her is caught: she looks round at the room, says "oh no" and stands still for a moment. When a
// child comes back with a finished picture she stands and is pleased.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class Animator;
}

namespace artschool {

class ArtTeacher : public engine::Component {
 public:
  /// The name of her own trigger; the claw and the friends know her by it.
  static constexpr const char* kColliderName = "Teacher";
  static constexpr const char* kWalking = "Street_Walking_FL";
  static constexpr const char* kCaught = "Art_teacher_catching_us";
  static constexpr const char* kPleased = "Art_teacher_Happy";
  static constexpr const char* kClapping = "Art_teacher_happy";

  struct Settings {
    /// World units a second.
    float speed = 1.1f;
    /// The ends of her walk, as local x.
    float maxValueX = 6.0f;
    float minValueX = -6.0f;
    /// Tested on every frame she walks.
    float switchMoveChance = 0.004f;
    /// At most one announced turn on each walk from one end to the other.
    bool switchWhenReachEnd = true;
    engine::Ref<engine::Animator> characterAnimator{};
    std::string walkingSound = "artschool_teacher_steps";
    std::string turnAlert = "artschool_teacher_alert";
    std::string ohnoSound = "artschool_teacher_ohno";
    std::string happySound = "artschool_teacher_happy";
    /// Her view of the room: shown while she may walk.
    engine::Ref<engine::Object> fieldOfView{};
    /// How long an announced turn waits, and how long she stands when caught.
    float turnDelay = 1.0f;
    float caughtPause = 2.0f;
  };

  ArtTeacher() = default;
  explicit ArtTeacher(Settings s) : settings(std::move(s)) {}

  /// Caught you: she looks round, says "oh no" and stands; touched again, the pause starts over.
  void PlayConfusedAnimation();
  /// True stands her, pleased; false sets her walking again.
  void DisableCharacterMoving(bool enable);
  /// Stands and claps, for the end of the game.
  void PlayHappyAtEndGame();
  /// Ends her walk for the rest of the visit.
  void GameEnd();

  bool disableMove() const { return standing; }
  void SetDisableMove(bool value) { standing = value; }
  bool isGameOver() const { return gameOver; }
  /// (1, 0) walking right, (-1, 0) left.
  glm::vec2 direction() const { return walkDirection; }
  bool randomlySwitched() const { return switchedOnThisWalk; }
  engine::Animator* characterAnimator() const { return settings.characterAnimator.get(); }
  const Settings& config() const { return settings; }

 private:
  void OnSceneStart() override;
  void Tick() override;
  void OnDestroyed() override;
  void Step();
  void MaybeAnnounceTurn();
  void Mirror();
  void PlayState(const char* state);

  Settings settings;
  glm::vec2 walkDirection{0.0f};
  bool canMove = false;
  bool gameOver = false;
  bool standing = false;
  bool switchedOnThisWalk = false;
  engine::TweenId pauseCall = 0;
};

/// Tinta on `room`: her feet at `feetAt` (a local point of the room), walking between the two local
/// x, with her view cone and her own trigger "Teacher", among the characters.
ArtTeacher& AddArtTeacher(engine::Object& room, glm::vec2 feetAt, float minLocalX, float maxLocalX);

}  // namespace artschool
