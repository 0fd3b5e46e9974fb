/*
 * Declares two missions built on MissionBase, each created from the base settings plus a Parts
 * bundle of tuning numbers, animation names and scene references. The treadmill mission keeps its
 * run state in two flags and a list of listener ids beside the animator it drives. The health test
 * mission keeps no run state of its own, only its parts and an audio service that reaches it after
 * construction.
 */
#pragma once
// Dabbit's visit: a run on the treadmill while the child plays the phone game (the belt's pace
// follows the game, misses push Dabbit back, a lost heart tumbles it off), then the test machine
// shows that all is well and the stage bar's last cell opens the gift.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "minigames/vet/mission.h"

namespace engine {
class Animator;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace minigames {
class ActivityProgressBar;
}

namespace vet {

// Names are enough here: the missions hold these types through Ref or take them by reference, so
// the full definitions are needed only where their members are used.
class DabbitPhone;
class Tile;
class TreadmilGame;
class UIHelper;

class ThreadmilMission : public MissionBase {
 public:
  enum class TreadmilDifficulty : int { Easy = 0, Hard = 1 };
  // Each number has a default, so a Parts filled only with scene references still has a complete
  // set; a scene overrides just the ones it wants different.
  struct ChangableValues {
    TreadmilDifficulty difficulty = TreadmilDifficulty::Easy;
    float delayBeforeEndScene = 2.0f;
    float setDabbitToRunAtWalkSpeed = 2.5f;
    float animationWalkSpeedMultiplier = 0.03f;
    float animationRunSpeedMultiplier = 0.02f;
    float moveDabbitFor = 0.5f;
    float dabbitMovingDuration = 1.0f;
    float startSpeed = 65.0f;
    float speedIncrementFor = 5.0f;
    float timeForSpeedIncrement = 10.0f;
    float footstepRandomRate = 0.2f;
    int timerForGame = 60;
    int triesToFall = 3;
    int coinsToAddForClick = 2;
    float screenFadeDuration = 2.0f;
    int tilePoolSize = 30;
  };
  struct Parts {
    ChangableValues changableValues{};
    engine::Ref<engine::Object> camPosition{};
    engine::Ref<engine::Object> dabbitSpawnPoint{};
    std::string fallAnimation = "fall";
    std::string walkSpeedAnimation = "walkSpeed";
    std::string runSpeedAnimation = "runSpeed";
    engine::Ref<DabbitPhone> phone{};
    engine::Ref<TreadmilGame> treadmilGame{};
    engine::Ref<UIHelper> uiHelper{};
    engine::Ref<engine::RectTransform> fadeScreen{};
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
  };

  /// Seconds Dabbit lies after a tumble before it is back on the belt.
  static constexpr float kFallenFor = 2.5f;

  // In `parts(std::move(parts))` the outer name is the member and the inner one the parameter, so
  // the caller's bundle is moved in, not copied again.
  ThreadmilMission(MissionBase::Settings s, Parts parts) : MissionBase(s), parts(std::move(parts)) {}

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  void EndMission() override;
  bool isRunning() const { return running; }

 private:
  void OnSceneStart() override;
  void SceneSetup();
  void SetupCharacter();
  void DisablePhoneStartScreen();
  void AddSpeedToAnimation(float currentSpeed);
  void Passed(int score);
  void GameOver(int score);
  void DabbitFallFromTreadmill();
  void MoveDabbitBack(Tile& tile);
  void MoveDabbitBack();
  void StopPlay();

  Parts parts;
  // Empty at construction; it holds the animator, not the friend's object.
  engine::Ref<engine::Animator> dabbit{};
  bool running = false;
  bool setUp = false;
  // An event's `Remove` takes the id, so an id has to be kept for as long as its subscription may
  // need to be undone.
  std::vector<engine::ListenerId> listeners;
};

// Unlike the treadmill mission, it overrides only StartMission and leaves EndMission and
// OnSceneStart to the base.
class HealthTestMission : public MissionBase {
 public:
  struct Parts {
    float timeSitting = 2.0f;
    float delayBeforeEnd = 1.0f;
    engine::Ref<engine::Object> cameraPoint{};
    engine::Ref<engine::Object> dabbitSpawnPoint{};
    engine::Ref<engine::RectTransform> fadeScreen{};
    engine::Ref<engine::SpriteRenderer> SpriteToShow{};
    engine::Ref<engine::SpriteRenderer> SpriteToHide{};
    std::string sitting = "sitting";
    std::string happy = "happy";
    engine::ClipRef machineSound{};
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
  };

  HealthTestMission(MissionBase::Settings s, Parts parts) : MissionBase(s), parts(std::move(parts)) {}
  // The service comes through here and not the constructor, so `audioService` is empty until this
  // has run.
  void Construct(foundation::AudioService& audio);

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;

 private:
  Parts parts;
  engine::Ref<foundation::AudioService> audioService{};
};

}  // namespace vet
