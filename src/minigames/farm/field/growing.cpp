/*
 * Carries the field from sowing through watering and guarding to the harvest. A state starts its
 * work when its button is pressed and then follows events from the holes or the farmer. While
 * sowing and watering, a list of pending holes shrinks as those events arrive, and the hole that
 * empties it ends the stage: progress goes to the farm and the switcher moves on, from PlantState
 * to Watering to CollectPlants. For Scowlox and Tibbet a guarding phase comes before the harvest,
 * ended by a controller's OnCompleted or by the loss of the game.
 */
#include "minigames/farm/field/growing.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "minigames/farm/farmer.h"
#include "minigames/farm/field/defending.h"
#include "minigames/farm/field/plants.h"
#include "minigames/farm/field/tractor.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"

namespace farm {

using foundation::CharactersName;

namespace {

constexpr float kHarvestWalkSeconds = 3.0f;
constexpr float kWaterHintDelay = 1.0f;
constexpr float kMoleFarmerDepth = -0.6f;
constexpr int kLoseWaitSeconds = 2;

// Looks at direct children only, keeps their order and skips those without a PlantHole, so a hole
// nested deeper is not found.
std::vector<PlantHole*> HolesUnder(engine::Object& parent) {
  std::vector<PlantHole*> out;
  for (size_t i = 0; i < parent.childCount(); ++i) {
    if (auto* hole = parent.child(i).Get<PlantHole>()) out.push_back(hole);
  }
  return out;
}

// Expired handles go out together with the given hole, so a destroyed hole does not keep the list
// from running empty.
void Forget(std::vector<engine::Ref<PlantHole>>& list, const PlantHole* hole) {
  std::erase_if(list, [hole](const engine::Ref<PlantHole>& h) { return !h || h.get() == hole; });
}

}  // namespace

// --- Sowing --------------------------------------------------------------------------------------

void PlantState::OnSceneStart() {
  // When the last of these holes is seeded the state goes straight to Watering, without the walk
  // that AllSeeded puts in between.
  for (auto& listed : parts.plantHoles) {
    PlantHole* hole = listed.get();
    if (!hole) continue;
    hole->OnPlantSeed.Add(*this, [this, hole] {
      Forget(parts.plantHoles, hole);
      if (!parts.plantHoles.empty()) return;
      if (Farmer* f = worker()) f->EndWorkingState();
      if (stateSwitcher()) stateSwitcher()->SwitchState<Watering>(std::any{});
      ShowComplete();
    });
  }
}

void PlantState::HandleStateButtonPressed() {
  engine::log::Info("Plant state with character = {}", foundation::Name(charactersName));
  Farmer* f = worker();
  if (f) f->FlipX(false);
  // The row's holes are listed and hooked before StartPlant, so their OnPlantSeed is already
  // listened to when the sowing begins.
  if (auto* row = parts.zigZagPlantStates.get()) FindHoles(*row);
  SetPointer(false);
  object().SetActive(true);
  if (f) f->StartPlant();
}

// Adds to the same list that OnSceneStart reads and does not look for duplicates: a second call
// for one parent would list and hook its holes again.
void PlantState::FindHoles(engine::Object& parent) {
  parent.SetActive(true);
  Farmer* f = worker();
  for (PlantHole* hole : HolesUnder(parent)) {
    parts.plantHoles.emplace_back(*hole);
    if (f) hole->Init(*f);
    hole->OnPlantSeed.Add(*this, [this, hole] {
      Forget(parts.plantHoles, hole);
      if (parts.plantHoles.empty()) AllSeeded();
    });
  }
}

// The farm hears of the finished stage at once, but the switch to Watering waits until the farmer
// has cleaned up and walked off. Without a farmer it stops after the report.
void PlantState::AllSeeded() {
  if (Farm* g = game()) g->OnStageFinished();
  Farmer* f = worker();
  if (!f) return;
  f->SetWork(false);
  // Without an outPos the farmer's own position is the target. Depth comes from his startPoint in
  // both cases: outPos (9, -2, 5) with a startPoint.z of -1 gives (9, -2, -1).
  glm::vec3 out = parts.outPos ? parts.outPos->transform().position() : f->transform().position();
  // The walk ends later, so the callback holds a handle and checks it instead of relying on this.
  engine::Ref<PlantState> self = *this;
  f->MoveAfterCleanUp({out.x, out.y, f->startPoint.z}, [self] {
    PlantState* s = self.get();
    if (!s) return;
    LogFlow(s->charactersName, "plant_state_completed");
    if (Farmer* w = s->worker()) w->EndWorkingState();
    s->OnEndState();
    if (s->stateSwitcher()) s->stateSwitcher()->SwitchState<Watering>(std::any{});
    s->ShowComplete();
  });
}

// --- Watering and guarding -----------------------------------------------------------------------

void Watering::HandleStateButtonPressed() {
  engine::log::Info("Handle state button pressed");
  SetPointer(false);
  if (auto* t = parts.trigger.get()) t->Hide();
  Farmer* f = worker();
  if (!f) return;
  // PlantHole reads this stage to decide what a press or a touch does, so it is set before the
  // holes can be worked on.
  f->SetFarmState(FarmStage::Watering);
  f->NextPhase();
  if (auto* row = parts.plantsZigZagHoles.get()) FindPlantHoles(*row);
  HookDefenders();
  f->StartWatering();
  engine::Ref<Watering> self = *this;
  // Plants may have grown during the delay, so the list is checked again and the hint points to
  // the first hole still waiting.
  engine::tween::DelayedCall(kWaterHintDelay, [self] {
    Watering* s = self.get();
    Farmer* w = s ? s->worker() : nullptr;
    if (!w || s->plantHoles.empty() || !s->plantHoles.front()) return;
    glm::vec3 from = w->Pivot() ? w->Pivot()->transform().position() : w->transform().position();
    DragHint(w->Pointer(), from, s->plantHoles.front()->Position(), "water_plant");
  }).Owner(object());
}

// Fills two lists: plantHoles shrinks as plants grow and tells when watering is done, while
// cachedPlantHoles keeps the whole row for the crows or the mole to choose from.
void Watering::FindPlantHoles(engine::Object& parent) {
  for (PlantHole* hole : HolesUnder(parent)) {
    cachedPlantHoles.emplace_back(*hole);
    plantHoles.emplace_back(*hole);
    hole->OnPlantGrown.Add(*this, [this, hole] { HandlePlantGrown(*hole); });
    hole->OnPlantStealing.Add(*this, [this] {
      if (auto* hearts = parts.heartsSystem.get()) hearts->LoseHeart();
    });
  }
}

// Hooks whichever controllers are present. After a loss the lost flag makes their OnCompleted do
// nothing, so a lost game cannot go on to the harvest.
void Watering::HookDefenders() {
  if (auto* crows = parts.crowController.get()) {
    crows->OnCompleted.Add(*this, [this] {
      if (lost) return;
      CompleteState();
      if (Farm* g = game()) g->OnStageFinished();
      LogFlow(CharactersName::Scowlox, "crows_catch_completed");
    });
  }
  if (auto* moles = parts.moleController.get()) {
    moles->OnCompleted.Add(*this, [this] {
      if (lost) return;
      CompleteState();
      if (Farm* g = game()) g->OnStageFinished();
      LogFlow(CharactersName::Tibbet, "mole_catch_completed");
    });
  }
  if (auto* hearts = parts.heartsSystem.get()) hearts->LoseGame.Add(*this, [this] { Lose(); });
}

// With three holes the first two calls leave two and one pending; the third empties the list and
// completes the watering. isCompleted keeps that from happening twice.
void Watering::HandlePlantGrown(PlantHole& hole) {
  engine::log::Info("plant grown = {}", hole.object().name());
  Forget(plantHoles, &hole);
  if (!plantHoles.empty() || isCompleted) return;
  isCompleted = true;
  HandleComplete();
}

// Watering is reported here for all characters; the switch then picks what lies between it and the
// harvest.
void Watering::HandleComplete() {
  if (Farm* g = game()) g->OnStageFinished();
  LogFlow(charactersName, "watering_completed");
  Farmer* f = worker();
  if (!f) return;
  f->HideWaterCan();
  f->SetWalk(false);
  switch (charactersName) {
    case CharactersName::Lunabel:
      ShowComplete();
      f->MoveOutOfScreen();
      CompleteState();
      // Together with the report at the top this makes two finished stages for Lunabel, the same
      // number the guarded fields reach through OnCompleted.
      if (Farm* g = game()) g->OnStageFinished();
      break;
    case CharactersName::Scowlox:
      f->SetFarmState(FarmStage::Saving);
      // The crows start from the callback handed to EndWatering, not from here, and the farmer's
      // NextPhase waits with them. For Tibbet NextPhase is called right away.
      StartCustomGameplay([this] {
        CrowController* crows = parts.crowController.get();
        if (crows && crows->crow()) {
          // Hooked before StartCrowFly so that the first hovering crow already gets its pointer.
          crows->crow()->MovingCrow.Add(*this, [this](PlantHole& hole) { ShowPointer(hole); });
        }
        if (crows) crows->StartCrowFly(cachedPlantHoles);
        if (Farmer* w = worker()) w->NextPhase();
      });
      if (auto* banner = parts.bewareView.get()) banner->Show(BewareView::BewareType::Crow);
      break;
    case CharactersName::Tibbet: {
      f->ChangeFarmerPressType(FarmerPressType::DragFreedom);
      f->SetFarmState(FarmStage::Saving);
      glm::vec3 at = f->transform().localPosition();
      // Only the depth changes: a farmer at local (2, -1, 0) ends up at (2, -1, -0.6).
      f->transform().SetLocalPosition({at.x, at.y, kMoleFarmerDepth});
      StartCustomGameplay([this] {
        if (auto* moles = parts.moleController.get()) moles->StartMoveGameplay(cachedPlantHoles);
      });
      f->NextPhase();
      if (auto* banner = parts.bewareView.get()) banner->Show(BewareView::BewareType::Mole);
      break;
    }
    default:
      CompleteState();
      break;
  }
}

void Watering::CompleteState() {
  if (stateSwitcher()) stateSwitcher()->SwitchState<CollectPlants>(std::any{});
  if (auto* hearts = parts.heartsSystem.get()) hearts->Hide();
  ShowComplete();
  OnEndState();
}

// The callback is passed on to the farmer's EndWatering; with no farmer it is dropped and no
// guarding starts.
void Watering::StartCustomGameplay(std::function<void()> callback) {
  if (auto* hearts = parts.heartsSystem.get()) hearts->Show();
  if (Farmer* f = worker()) f->EndWatering(std::move(callback));
}

void Watering::ShowPointer(PlantHole& hole) {
  Farmer* f = worker();
  if (!f) return;
  glm::vec3 from = f->Pivot() ? f->Pivot()->transform().position() : f->transform().position();
  DragHint(f->Pointer(), from, hole.Position(), "crow");
}

// The flag is set before the controllers are told, so an OnCompleted arriving afterwards is
// ignored. No state switch follows; the result view appears after two seconds.
void Watering::Lose() {
  if (lost) return;
  lost = true;
  LogFlow(charactersName, "game_lost");
  StartRoutine(ShowResult(0, kLoseWaitSeconds, false));
  if (auto* crows = parts.crowController.get()) crows->SetGameover();
  if (auto* moles = parts.moleController.get()) moles->SetGameover();
  if (Farmer* f = worker()) f->StopGame();
}

// The view is looked up after the wait, so one that has gone by then is skipped.
engine::Routine Watering::ShowResult(int coins, int waitTime, bool gameCompleted) {
  co_await engine::Seconds{static_cast<float>(waitTime)};
  if (auto* result = parts.resultView.get()) result->Show(coins, gameCompleted);
}

void Watering::ResultView() {
  if (auto* result = parts.resultView.get()) result->Show(0, false);
}

// --- The harvest ---------------------------------------------------------------------------------

void CollectPlants::HandleStateButtonPressed() {
  SetPointer(false);
  Farmer* f = worker();
  if (!f) return;
  f->FlipX(true);
  f->ChangeFarmerPressType(FarmerPressType::DragFreedom);
  f->SetWalk(true);
  glm::vec3 out = parts.outPos ? parts.outPos->transform().position() : f->transform().position();
  engine::Ref<CollectPlants> self = *this;
  // Collecting and both hooks are set up on arrival, so nothing counts as harvest while the farmer
  // is still walking in.
  f->MoveToTarget(out, kHarvestWalkSeconds, [self] {
    CollectPlants* s = self.get();
    Farmer* w = s ? s->worker() : nullptr;
    if (!w) return;
    w->FlipX(false);
    w->NextPhase();
    w->StartCollecting();
    if (auto* right = s->parts.rightTrigger.get()) {
      right->Show();
      // The left trigger stays out of play until the farmer has entered the right one.
      right->OnFarmerEnter.Add(*s, [self] {
        if (CollectPlants* c = self.get(); c && c->parts.leftTrigger) c->parts.leftTrigger->Show();
      });
    }
    // Raised from PlantHole::ApplyWorkDone when the last hole leaves allPlants by being picked.
    w->onAllPlantsCollected.Add(*s, [self] {
      if (CollectPlants* c = self.get()) c->HandleCompleteState();
    });
  });
}

// The flag lets the harvest finish once. This state ends without switching to another.
void CollectPlants::HandleCompleteState() {
  if (completed) return;
  completed = true;
  if (Farm* g = game()) g->OnStageFinished();
  LogFlow(charactersName, "collect_plant_completed");
  if (Farmer* f = worker()) f->EndWorkingState();
  ShowComplete();
  OnEndState();
}

}  // namespace farm
