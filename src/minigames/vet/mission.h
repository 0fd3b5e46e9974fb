#pragma once
// The clinic runs on missions: each is a scene object that sleeps until its turn, does its part
// (a walk-in, a treatment, the phone game, the ending) and says when it is done. A handler plays an
// ordered queue of them, spawns the patient for the first, moves the stage bar when a mission that
// counts as a stage ends, and reports the visit's start and end.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "foundation/names.h"

namespace characters {
class BlueprintSpawner;
class CharacterBlueprint;
}  // namespace characters

namespace foundation {
class AudioService;
class SaveSystem;
}  // namespace foundation

namespace minigames {
class ActivityProgressBar;
class CoinFrame;
class ResultView;
}  // namespace minigames

namespace vet {

using foundation::BuildingName;
using foundation::CharactersName;

/// A point on the patient's view tied to a kind (`comparer`) and a payload (`value`).
template <class T1, class T2 = void>
struct TransporterInfo {
  engine::Ref<engine::Object> point{};
  T1 comparer{};
  T2 value{};
};

/// A point tied to a kind alone.
template <class T>
struct TransporterInfo<T, void> {
  engine::Ref<engine::Object> point{};
  T comparer{};
};

/// Sets the main camera over `point`, keeping its depth; nothing without either.
void MoveCameraTo(engine::Object* point);

class MissionBase : public engine::Component {
 public:
  struct CharacterInjection {
    CharactersName characterToInject = CharactersName::None;
    bool hasToInjectCharacter = false;
  };

  struct Settings {
    CharacterInjection injectionInfo{};
    bool isAProgressBarStage = false;
  };

  /// The text a handler starts every mission with; each mission reports its own name instead.
  static constexpr const char* kGeneralMission = "general_mission";
  static constexpr const char* kFlowsEvent = "vet_flows";

  MissionBase() = default;
  explicit MissionBase(Settings s) : missionSettings(s) {}

  virtual void StartMission(characters::CharacterBlueprint* view, std::string missionName);
  virtual void EndMission();

  const CharacterInjection& injectionInfo() const { return missionSettings.injectionInfo; }
  bool isAProgressBarStage() const { return missionSettings.isAProgressBarStage; }
  void SetProgressBarStage(bool stage) { missionSettings.isAProgressBarStage = stage; }
  const std::string& missionName() const { return missionName_; }
  characters::CharacterBlueprint* patient() const { return character.get(); }

  engine::Event<> OnStartMission;
  engine::Event<> OnEndMission;

 protected:
  Settings missionSettings;
  engine::Ref<characters::CharacterBlueprint> character{};
  std::string missionName_;
};

class MissionHandler : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<MissionBase>> missions{};
    BuildingName buildingName = BuildingName::Vet;
    bool hasToInjectFromSaveSystem = true;
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
    /// Listeners the scene itself sets on the end of the queue; they stay through deactivation.
    std::vector<std::function<void()>> onAllMissionsCompleted{};
  };

  static constexpr const char* kEmptyQueue = "<color=yellow>[Mission Handler]</color> Mission list is empty, nothing to play";

  MissionHandler() = default;
  explicit MissionHandler(Settings s) : settings(std::move(s)) {}
  virtual ~MissionHandler() = default;

  void Construct(foundation::SaveSystem& saveSystem, characters::BlueprintSpawner& blueprintSpawner,
                 foundation::AudioService& soundController);

  virtual void PlayNext();
  virtual void PlayMission(int missionIndex, bool hasToInjectAtStart);
  virtual void ExitGame(bool completeGame);
  virtual void Subscribe();
  virtual void Unsubscribe();

  const std::vector<engine::Ref<MissionBase>>& missions() const { return settings.missions; }
  int currentMission() const { return current; }
  bool allCompleted() const { return completed; }
  BuildingName buildingName() const { return settings.buildingName; }

  /// Raised when the queue is done. Code listeners are dropped when the handler is deactivated.
  engine::Event<> OnAllMissionsCompleted;

 protected:
  void OnCreated() override;
  CharactersName SavedCharacter() const;

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem{};
  engine::Ref<characters::BlueprintSpawner> blueprintSpawner{};
  engine::Ref<foundation::AudioService> soundController{};
  int current = 0;
  bool completed = false;

 private:
  void OnActivated() override { Subscribe(); }
  void OnDeactivated() override { Unsubscribe(); }
  void OnSceneStart() override;
  void OnDestroyed() override;
  /// The name of the patient as it was spawned: the view itself may already be gone at teardown.
  void Remember(characters::CharacterBlueprint* view);

  std::vector<engine::ListenerId> endListeners;
  std::string patientName;
};

/// Chooses its queue by the friend who plays.
class MissionHandlerTree : public MissionHandler {
 public:
  struct MissionHandlerBranch {
    CharactersName missionsForCharacter = CharactersName::None;
    std::vector<engine::Ref<MissionBase>> missionsQueue{};
  };

  MissionHandlerTree(Settings s, std::vector<MissionHandlerBranch> branches) : MissionHandler(std::move(s)), branches(std::move(branches)) {}

 protected:
  void OnCreated() override;

 private:
  std::vector<MissionHandlerBranch> branches;
};

class EndGameCoins;

/// A handler that ends with a burst of coins and the result popup.
class CoinMissionHandler : public MissionHandler {
 public:
  struct Coins {
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    /// Builds a burst (an object with `EndGameCoins`); it is made under `burstParent`.
    engine::Template endGameCoins{};
    engine::Ref<engine::Object> burstParent{};
    bool isCoinsPointOnCanvas = true;
    int coinsToAddOnEndMission = 15;
    float scaleTime = 1.0f;
  };

  CoinMissionHandler(Settings s, Coins coins) : MissionHandler(std::move(s)), coins(std::move(coins)) {}

  void ExitGame(bool completeGame) override;
  virtual void ShowResults(bool completeGame);

 private:
  Coins coins;
};

}  // namespace vet
