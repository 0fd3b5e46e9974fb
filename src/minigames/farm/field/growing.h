/*
 * Declares the three states as FarmState subclasses that are built alike: each takes a button and
 * a Parts bundle of handles to scene objects, and does its real work from HandleStateButtonPressed
 * on. The handles may be unset, and the code checks them before use.
 */
#pragma once
// The field's last stages: sowing a seed in every hole, watering until every plant has grown (for
// Scowlox and Tibbet then guarding them), and the harvest into the wheelbarrow.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "minigames/farm/farm.h"

namespace minigames {
class HeartsSystem;
class ResultView;
}  // namespace minigames

namespace farm {

class BewareView;
class CrowController;
class MoleController;
class PlantHole;
class TractorTrigger;

// Done when the last listed hole reports its seed, which is when the seed has landed and not when
// it is dropped.
class PlantState : public FarmState {
 public:
  struct Parts {
    // Parent of the row of holes; it is switched on when the button is pressed.
    engine::Ref<engine::Object> zigZagPlantStates{};
    /// Holes listed here are seeded in the scene's own order; the farm leaves it empty.
    std::vector<engine::Ref<PlantHole>> plantHoles{};
    engine::Ref<TractorTrigger> trigger{};
    // Where the farmer walks once all is sown; if unset, he keeps his own x and y.
    engine::Ref<engine::Object> outPos{};
  };

  PlantState(Button button, Parts parts) : FarmState(std::move(button)), parts(std::move(parts)) {}

  void StartState(std::any args) override { FarmState::StartState(std::move(args)); }
  void HandleStateButtonPressed() override;
  void FindHoles(engine::Object& parent);
  void EndState() override { FarmState::EndState(); }
  // Falls by one with each landed seed.
  size_t holesLeft() const { return parts.plantHoles.size(); }

 private:
  void OnSceneStart() override;
  void AllSeeded();

  Parts parts;
};

// Covers both watering and guarding; the switch to CollectPlants happens in CompleteState,
// whichever way the field gets there.
class Watering : public FarmState {
 public:
  struct Parts {
    engine::Ref<CrowController> crowController{};
    engine::Ref<MoleController> moleController{};
    // Shown when guarding starts and hidden in CompleteState. Its LoseGame event leads to Lose.
    engine::Ref<minigames::HeartsSystem> heartsSystem{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<engine::Object> plantsHoles{};
    engine::Ref<engine::Object> plantsZigZagHoles{};
    engine::Ref<BewareView> bewareView{};
    engine::Ref<TractorTrigger> trigger{};
  };

  Watering(Button button, Parts parts) : FarmState(std::move(button)), parts(std::move(parts)) {}

  void StartState(std::any args) override { FarmState::StartState(std::move(args)); }
  void HandleStateButtonPressed() override;
  void FindPlantHoles(engine::Object& parent);
  void HandlePlantGrown(PlantHole& hole);
  void HandleComplete();
  void CompleteState();
  void StartCustomGameplay(std::function<void()> callback);
  void ShowPointer(PlantHole& hole);
  engine::Routine ShowResult(int coins, int waitTime, bool gameCompleted);
  void ResultView();
  void EndState() override { FarmState::EndState(); }
  // Counts plants still growing, so it is 0 during the guarding.
  size_t holesLeft() const { return plantHoles.size(); }

 private:
  void HookDefenders();
  void Lose();

  Parts parts;
  // The full row, kept for the defenders' controllers after plantHoles has run empty.
  std::vector<engine::Ref<PlantHole>> cachedPlantHoles{};
  std::vector<engine::Ref<PlantHole>> plantHoles{};
  // Set when watering is done, not when the whole state is.
  bool isCompleted = false;
  // Once set it stays set and blocks completion by the crows or the mole.
  bool lost = false;
};

// Begins with the farmer's walk to outPos and ends on his onAllPlantsCollected.
class CollectPlants : public FarmState {
 public:
  struct Parts {
    // Shown when the farmer has arrived; entering it brings up leftTrigger.
    engine::Ref<TractorTrigger> rightTrigger{};
    engine::Ref<TractorTrigger> leftTrigger{};
    engine::Ref<TractorTrigger> trigger{};
    engine::Ref<engine::Object> outPos{};
  };

  CollectPlants(Button button, Parts parts) : FarmState(std::move(button)), parts(std::move(parts)) {}

  void StartState(std::any args) override { FarmState::StartState(std::move(args)); }
  void HandleStateButtonPressed() override;
  void HandleCompleteState();
  void EndState() override { FarmState::EndState(); }

 private:
  Parts parts;
  // Keeps a repeated event from reporting the stage again.
  bool completed = false;
};

}  // namespace farm
