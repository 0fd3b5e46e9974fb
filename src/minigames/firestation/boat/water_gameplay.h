#pragma once
// Dabbit's rescue: the boat sails the sea, stops by friends who are sinking, and the child taps
// the water to throw them a ring. Everyone aboard is set down at the harbour. A miss costs a heart;
// a friend left to sink, or the last heart gone, loses the game.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/framework/game_action.h"

namespace minigames {
class HeartsSystem;
class Helper;
class ResultView;
}  // namespace minigames

namespace firestation {

class BoatSaver;
class FinishTrigger;
class FirestationRunner;
class Port;
class WaterTrigger;

/// The root of the sea course names what the rescue wires together.
class WaterObjects : public engine::Component {
 public:
  struct Settings {
    engine::Ref<BoatSaver> carController{};
    std::vector<engine::Ref<WaterTrigger>> waterTriggers{};
    engine::Ref<FinishTrigger> finishTrigger{};
    engine::Ref<Port> port{};
  };

  WaterObjects() = default;
  explicit WaterObjects(Settings s) : settings(std::move(s)) {}

  Settings settings;
};

class WaterGameplay : public minigames::GameAction {
 public:
  using ConstructBase = minigames::GameAction;

  struct Settings {
    /// The whole course: boat, rescue spots, camera marks, harbour and finish.
    engine::Template startSceneObjects{};
    engine::Ref<RunnerCamera> cameraMovement{};
    engine::Ref<minigames::HeartsSystem> heartsSystem{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::Helper> pointerHelper{};
    engine::Ref<engine::Object> positioner{};
    engine::Ref<FirestationRunner> firestationRunner{};
    std::vector<CharacterLook> charactersPrefs{};
  };
  static constexpr float kBoatSpeed = 4.0f;
  static constexpr float kCameraSpeed = 30.0f;
  static constexpr float kDressAfter = 0.2f;
  static constexpr const char* kHintPrefix = "save_character_in_water_";

  WaterGameplay() = default;
  explicit WaterGameplay(Settings s) : settings(std::move(s)) {}

  void StartAction(foundation::CharactersName character) override;
  void InitWaterObjects();
  /// The station, when it is made after the rescue.
  void SetRunner(FirestationRunner& runner);
  void SetCamera(RunnerCamera& camera);
  void ShowHint(engine::Transform& characterTransform);
  void HideHint();

  WaterObjects* waterObjects() const { return course.get(); }

  engine::Event<> OnDrowned;
  engine::Event<engine::Object*> OnWaterStarted;

 private:
  void OnDestroyed() override;
  foundation::CharactersName Playing() const;

  Settings settings;
  engine::Ref<WaterObjects> course{};
};

}  // namespace firestation
