#pragma once
// The big wheel's scene: the chosen friend stands by the wheel; a tap on the handle with a ride to
// spend sends them to press it, the wheel turns and the won cabin's prize is given.
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/catalogues/prizes_info.h"

namespace foundation {
class AudioService;
class SaveSystem;
}  // namespace foundation

namespace characters {
class BlueprintSpawner;
class CharacterBlueprint;
}  // namespace characters

namespace economy {

class FerrisCounterPanel;
class FerrisPlayer;
class PrizeService;
class SpinWheel;

enum class WheelState { Ready = 0, InProgress = 1 };

class FerrisWheelController : public engine::Component {
 public:
  static constexpr const char* kTownScene = "TownScene";
  static constexpr float kGlowEvery = 5.0f;
  static constexpr float kFerrisSoundDelay = 0.1f;

  struct Settings {
    engine::Ref<SpinWheel> spinController{};
    engine::Ref<FerrisCounterPanel> ferrisCounterPanel{};
    engine::Ref<engine::Object> spawnPoint{};
    /// The world x by the handle, and how long the walk there takes.
    float endPoint = 0.0f;
    float time = 1.5f;
    float timeBeforeSpin = 1.4f;
  };

  FerrisWheelController() = default;
  explicit FerrisWheelController(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::AudioService& audioService, PrizeService& prizeService, foundation::SaveSystem& saveSystem,
                 characters::BlueprintSpawner& spawner);

  void CheckAndSpin();
  void SpinFinishedHandler(const foundation::PrizeModel& prize, glm::vec3 position);
  void SetReadyForSpin();
  void LoadTownScene();
  void StartSpinAudio();
  void StopSpinAudio();
  void StarMovePlayer(std::function<void()> callback);

  WheelState state() const { return wheelState; }
  FerrisPlayer* player() const { return ferrisPlayer.get(); }

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  void SpawnPlayer();
  engine::Routine CallToRide();
  bool SpinAvailable() const;

  Settings settings;
  engine::Ref<foundation::AudioService> audioService;
  engine::Ref<PrizeService> prizeService;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<characters::BlueprintSpawner> spawner;
  engine::Ref<FerrisPlayer> ferrisPlayer;
  engine::Ref<characters::CharacterBlueprint> character;
  WheelState wheelState = WheelState::Ready;
  engine::ListenerId requestListener = 0;
  engine::ListenerId takeListener = 0;
  engine::ListenerId finishListener = 0;
};

}  // namespace economy
