#pragma once
// The fire station game. A friend answers the alarm, dresses, drives to the rescue, plays its own
// rescue, pops coin bubbles, picks a trophy, takes a party photo and puts the trophy on the shelf;
// each step is a piece of the scene that says when it is done, and this controller starts the next.
// It also holds the station's sounds, which every piece plays through it.
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "minigames/framework/mini_game.h"

namespace engine {
class Canvas;
class Rig;
class Transform;
}  // namespace engine

namespace foundation {
class SoundRepositroy;
}

namespace characters {
class BlueprintSpawner;
class CharacterBlueprint;
}  // namespace characters

namespace minigames {
class AchievementsController;
class ActivityProgressBar;
class GameAction;
class GameView;
class ResultView;
}  // namespace minigames

namespace firestation {

using foundation::CharactersName;
class BubblesGame;
class FinalScene;
class FirestationScene;

/// The driving runner and the camera that follows the friend from the hall to the bubbles, as the
/// chain reaches them. The runner answers through `RunnerFinished` and `RunnerLost`.
struct RunnerLink {
  std::function<void(CharactersName)> runner{};
  engine::Ref<engine::Object> runnerCamera{};
  /// Follow a target along x at a capped speed; no target stops following.
  std::function<void(engine::Transform*, float)> SetTarget{};
  /// Back to where the camera started.
  std::function<void()> SetStartPos{};
};

class FirestationRunner : public minigames::MiniGame {
 public:
  using ConstructBase = minigames::MiniGame;

  struct Parts {
    RunnerLink runner{};
    /// The runner's interface, which takes presses once the runner starts.
    engine::Ref<engine::Canvas> graphicRaycaster{};
    engine::Ref<minigames::GameAction> extinctionFire{};
    engine::Ref<BubblesGame> bubblesGame{};
    engine::Ref<FinalScene> finalScene{};
    engine::Ref<FirestationScene> startScene{};
    engine::Ref<minigames::GameAction> helicopterScene{};
    engine::Ref<minigames::GameAction> waterGame{};
    /// The hall's own camera, off while the runner camera shows.
    engine::Ref<engine::Object> hallCamera{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::GameView> gameView{};
    engine::Ref<minigames::AchievementsController> achievementsController{};
    /// Where the friend stands; its scale is the friend's.
    engine::Ref<engine::Object> spawnPoint{};
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
    /// The friend who walks the trophy to the shelf, dressed as the one playing.
    engine::Ref<engine::Rig> carrier{};
  };

  static constexpr float kFollowSpeed = 10.0f;
  static constexpr float kDressingFollowSpeed = 30.0f;
  static constexpr float kWalkToPhoneDelay = 2.3f;
  static constexpr float kEndDelay = 4.0f;
  /// Dabbit's view is drawn four times larger than the others.
  static constexpr float kDabbitScale = 0.25f;
  /// Where the friend stands to dress.
  static constexpr glm::vec3 kDressingPlace{-15.0f, -3.0f, 0.0f};
  static constexpr glm::vec2 kSlideHop{3.5f, 2.0f};
  static constexpr float kSlideHopTime = 0.5f;
  static constexpr float kSlideDrop = 15.0f;
  static constexpr float kSlideDropTime = 1.0f;

  FirestationRunner(Settings s, Parts parts) : MiniGame(std::move(s)), parts(std::move(parts)) {}
  void Construct(characters::BlueprintSpawner& blueprintSpawner, foundation::SoundRepositroy& soundRepository);
  /// The runner and the rescues are built after the controller, which they answer to.
  void SetRunner(RunnerLink link) { parts.runner = std::move(link); }
  void SetRescues(minigames::GameAction* extinction, minigames::GameAction* helicopter, minigames::GameAction* water);

  characters::CharacterBlueprint* characterBlueprint() const;
  const RunnerLink& GetRunnerCamera() const { return parts.runner; }

  void onArrowClicked();
  void onPhoneCallFinished();
  void OnDressingFinish();
  void OnStageFinished();
  void HandleCompleteSaving();
  void HandleBubblesGameComplete(int trophyId);
  void HandleFinalTrophy(int Id);
  /// The runner's track is done, or its last life is gone.
  void RunnerFinished();
  void RunnerLost();
  /// A friend sank in the boat rescue.
  void OnDrowned();

  static engine::ClipRef PlaySound(const std::string& soundName, float delay = 0.0f, bool loop = false);
  static engine::ClipRef GetAudioClip(const std::string& soundName);
  static void PlayMusic(const std::string& soundName);
  static void PlayAmbientMusic(const std::string& soundName);
  static void StopSound(const std::string& soundName);
  static void StopAmbientMusic();
  static void StopAllSounds();

 private:
  void Init() override;
  void StartGame(foundation::CharactersName character) override;
  void ChooseGameplay(foundation::CharactersName character) override;
  void OnDestroyed() override;

  void StartSceneFinished();
  void DressCarrier(foundation::CharactersName who);
  void AttachSlideDown(characters::CharacterBlueprint& view);
  void ShowRunnerCamera(bool shown);
  void Lost();
  engine::Routine WaitResultView();

  Parts parts;
  engine::Ref<characters::CharacterBlueprint> character;
  engine::Ref<characters::BlueprintSpawner> blueprintSpawner;
  bool wrongCharacter = false;
  /// The station's sounds while the scene lives.
  static inline engine::Ref<foundation::SoundRepositroy> soundRepository{};
};

/// A bare station controller that plays nothing of its own.
class Firestation : public minigames::MiniGame {
 public:
  using ConstructBase = minigames::MiniGame;
  using MiniGame::MiniGame;

  engine::Ref<FirestationScene> firestationScene{};

 private:
  void Init() override;
  void StartGame(foundation::CharactersName character) override;
  void ChooseGameplay(foundation::CharactersName character) override;
};

}  // namespace firestation
