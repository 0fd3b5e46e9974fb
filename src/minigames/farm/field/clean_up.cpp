/*
 * Clears the rocks from the field, then hands over to TractorState. A tap walks the farmer to the
 * rock, while shovel contact needs no walk; both set isTriggered, start a stroke and raise
 * OnPressed, which the stage answers with Farmer::CleanUp. RemoveItem drops a rock that is still
 * triggered and raises OnClean, and the stage strikes it off its list. When that empties the list,
 * the farmer walks out. HandleStateButtonPressed has to come before any of this counts, since
 * ShowItems makes the subscriptions.
 */
#include "minigames/farm/field/clean_up.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "minigames/farm/farmer.h"
#include "minigames/farm/field/tractor.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"

namespace farm {

namespace {

constexpr float kReachOffset = 1.2f;
constexpr float kWalkToRockSeconds = 1.0f;
constexpr float kDropDistance = 6.0f;
constexpr float kDropSeconds = 1.0f;
constexpr float kPauseBeforeWalkOut = 1.0f;

}  // namespace

// --- A rock --------------------------------------------------------------------------------------

void CleanItem::OnCreated() {
  if (auto* a = Get<engine::Animator>()) animator = *a;
}

Farmer* CleanItem::farmer() {
  Farm* f = farm.get();
  return f ? f->farmWorker() : nullptr;
}

bool CleanItem::IsShovel(engine::Collider& other) const {
  // The tool may sit on the touching object itself or somewhere below it, so both are searched.
  return other.object().Get<PlantingTool>() || !other.object().GetAllInChildren<PlantingTool>(true).empty();
}

void CleanItem::MousePressed() {
  Farmer* f = farmer();
  if (!f || f->isMoving || isRemoved) return;
  if (auto* hint = f->Pointer()) hint->Show(false);
  // Set before the walk, and on the farmer, so that taps and shovel contacts on this or another
  // rock return early meanwhile.
  f->isMoving = true;
  engine::Ref<CleanItem> self = *this;
  f->GoToTarget(object(), kReachOffset, kWalkToRockSeconds, [self] {
    CleanItem* rock = self.get();
    if (!rock) return;
    if (Farmer* worker = rock->farmer()) worker->OneTimeWork();
    rock->isTriggered = true;
    rock->OnPressed();
  });
}

void CleanItem::OnTriggerEnter(engine::Collider& other) {
  Farmer* f = farmer();
  if (!f || f->isMoving || isRemoved || !IsShovel(other)) return;
  isTriggered = true;
  f->OneTimeWork();
  OnPressed();
}

// Repeats the stroke while contact lasts, without raising OnPressed again. A contact that began
// while the farmer was moving is picked up here once isMoving clears.
void CleanItem::OnTriggerStay(engine::Collider& other) {
  Farmer* f = farmer();
  if (!f || f->isMoving || isRemoved || !IsShovel(other)) return;
  isTriggered = true;
  f->OneTimeWork();
}

void CleanItem::OnTriggerExit(engine::Collider&) { isTriggered = false; }

void CleanItem::RemoveItem() {
  if (isRemoved) return;
  Farm::PlaySound(object().tag() == kRockTag ? "pick_rock" : "dig");
  // A stroke that lands after the shovel has left still sounds, but the rock stays and can be
  // struck again.
  if (!isTriggered) return;
  // Set before the fall, so touches during that second can't start another drop.
  isRemoved = true;
  glm::vec3 at = transform().position();
  engine::Ref<CleanItem> self = *this;
  engine::tween::MoveY(transform(), at.y - kDropDistance, kDropSeconds).Owner(object()).OnComplete([self] {
    CleanItem* rock = self.get();
    if (!rock) return;
    // Raised before Destroy, while the stage's handle can still be matched against its list.
    rock->OnClean();
    rock->Destroy();
  });
}

// --- The stage -----------------------------------------------------------------------------------

void CleanUpState::StartState(std::any args) {
  object().SetActive(true);
  if (Farmer* f = worker()) f->SetFarmState(FarmStage::CleanUp);
  FarmState::StartState(std::move(args));
  LogFlow(charactersName, "cleanup_start");
}

void CleanUpState::HandleStateButtonPressed() {
  SetPointer(false);
  if (auto* t = parts.trigger.get()) t->Hide();
  Farmer* f = worker();
  if (!f) return;
  f->FlipX(false);
  f->NextPhase();
  f->ShowShovel(true);
  if (!parts.cleanItems.empty() && parts.cleanItems.front()) {
    glm::vec3 from = f->Pivot() ? f->Pivot()->transform().position() : f->transform().position();
    DragHint(f->Pointer(), from, parts.cleanItems.front()->transform().position(), "items_clean_up");
  }
  ShowItems();
}

void CleanUpState::ShowItems() {
  for (auto& item : parts.cleanItems) {
    CleanItem* rock = item.get();
    if (!rock) continue;
    engine::Ref<CleanItem> held = *rock;
    rock->OnPressed.Add(*this, [this, held] {
      if (Farmer* f = worker(); f && held) f->CleanUp(*held);
    });
    rock->OnClean.Add(*this, [this, held] {
      // Dead handles go as well, so they can't hold the stage open. With two rocks left, the first
      // drop leaves one and the second calls HandleCleanComplete.
      std::erase_if(parts.cleanItems, [&](const engine::Ref<CleanItem>& r) { return !r || r.get() == held.get(); });
      if (parts.cleanItems.empty()) HandleCleanComplete();
    });
  }
}

void CleanUpState::HandleCleanComplete() {
  LogFlow(charactersName, "cleanup_completed");
  ShowComplete();
  Farmer* f = worker();
  if (!f) return;
  f->ChangeFarmerPressType(FarmerPressType::Press);
  f->FlipX(true);
  if (Farm* g = game()) g->OnStageFinished();
  // Stays off through the pause and the walk; the walk's callback turns it on again just before
  // the switch.
  f->SetInteractable(false);
  engine::Ref<CleanUpState> self = *this;
  engine::tween::DelayedCall(kPauseBeforeWalkOut, [self] {
    CleanUpState* stage = self.get();
    Farmer* worker = stage ? stage->worker() : nullptr;
    if (!worker) return;
    worker->SetWalk(true);
    // Without a moveOut object the farmer's own place is used, so from x = 4 the walk goes to x =
    // 3.
    glm::vec3 out = stage->parts.moveOut ? stage->parts.moveOut->transform().position() : worker->transform().position();
    worker->MoveAfterCleanUp({out.x - 1.0f, out.y, out.z}, [self] {
      CleanUpState* s = self.get();
      if (!s) return;
      if (Farmer* w = s->worker()) w->SetInteractable(true);
      s->OnEndState();
      if (s->stateSwitcher()) s->stateSwitcher()->SwitchState<TractorState>(std::any{});
    });
  }).Owner(object());
}

}  // namespace farm
