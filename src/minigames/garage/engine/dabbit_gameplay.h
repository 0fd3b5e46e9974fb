#pragma once
// Dabbit's station: the engine. Put the missing parts in, pour the oil, spray the grease off; the
// engine starts, the coins come, and Dabbit puts the helmet on and drives off to the race.
#include "engine/core/handle.h"
#include "minigames/garage/gameplay.h"

namespace garage {

class Engine;
class EngineCleaning;
class EngineRefill;
class EngineRepair;
class EngineRepairLighting;

class DabbitGameplay : public Gameplay {
 public:
  struct Parts {
    engine::Ref<Engine> engine{};
    engine::Ref<EngineRepair> engineRepair{};
    engine::Ref<EngineRefill> engineRefill{};
    engine::Ref<EngineCleaning> engineCleaning{};
    engine::Ref<EngineRepairLighting> engineRepairLighting{};
  };

  static constexpr float kEngineRunSeconds = 2.0f;
  static constexpr float kHelmetDelay = 2.5f;
  static constexpr float kLeaveDelay = 3.5f;
  static constexpr const char* kRaceScene = "DabbitRace";

  DabbitGameplay(Settings s, Parts parts) : Gameplay(std::move(s)), parts(std::move(parts)) {}

  void StartOnStartHide() override;
  void PlayMovingAnimation() override {}
  void Activate2DButton(GarageCar& garageCar) override;

  void InitEvents();
  void HandleGarageCompleteLoading();
  void HandleCompleteGameplay();
  void PrepareToRace();
  void LoadRaceScene();
  void StartGameplay();

 private:
  void OnCreated() override;

  Parts parts;
  engine::ListenerId doorListener{};
};

}  // namespace garage
