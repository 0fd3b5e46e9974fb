/*
 * Runs a care step from opening to closing: it gathers spots and tools from the bag, listens to
 * the tools, and ends after a delay once a spot is completed. The hint and the check are virtual,
 * and the hint is already called during `StartMission`, so a derived step's version must be ready
 * by then. `EndMission` switches the tools off and stops listening.
 */
#include "minigames/vet/care_mission.h"

#include <string>

#include "engine/core/tween.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/action_item_base.h"

namespace vet {

void BaseVetMission::StartMission(characters::CharacterBlueprint* view, std::string missionName) {
  PremiumMissionBase::StartMission(view, std::move(missionName));
  ending = false;
  spots.clear();
  tools.clear();
  toolListeners.clear();
  bagState.reset();
  BruisesBagMenu* bag = care.bagMenu.get();
  if (!bag) return;
  for (WoundBase* w : bag->WoundsOf(care.typeToActivate)) spots.emplace_back(*w);
  const BruisesBagMenu::BruisesState* page = bag->StateOf(care.step);
  if (!page) return;
  bagState = *page;
  tools = bagState->bagItems;
  for (auto& tool : tools) {
    if (!tool) {
      // A placeholder keeps both lists the same length, since `EndMission` pairs tool i with
      // listener i.
      toolListeners.push_back(0);
      continue;
    }
    tool->SetInteractable(true);
    toolListeners.push_back(tool->OnPointReached.Add(
        *this, [this](minigames::ActionPointBase& point, minigames::ActionItemBase& item) { CheckOnComplete(point, item); }));
  }
  // Showing the page resets and opens the spots, so the hint has to follow it: it looks for a spot
  // that is interactable and not completed.
  bag->Show(care.step, care.typeToActivate, true);
  ShowHint(true);
}

void BaseVetMission::ShowHint(bool isSetToParent) {
  minigames::Helper* helper = care.helper.get();
  if (!helper) return;
  WoundBase* open = nullptr;
  for (auto& spot : spots) {
    if (spot && !spot->IsCompleted() && spot->IsInteractable()) {
      open = spot.get();
      break;
    }
  }
  if (!open) {
    helper->Show(false);
    return;
  }
  // The hand lives on the interface and keeps itself over the spot it was sent to.
  (void)isSetToParent;
  // A spot object named "knee" gives the hint id "click_on_knee".
  helper->SetHint(minigames::ScreenPointOf(open->transform().position()), "click_on_" + open->object().name());
}

void BaseVetMission::CheckOnComplete(minigames::ActionPointBase&, minigames::ActionItemBase&) {
  ShowHint(true);
  bool any = false;
  // One completed spot is enough: with one of three treated, `any` is true and the ending begins.
  // `ending` keeps later arrivals from starting a second delay.
  for (auto& spot : spots) any = any || (spot && spot->IsCompleted());
  if (!any || ending) return;
  ending = true;
  engine::Ref<BaseVetMission> self = *this;
  engine::tween::DelayedCall(care.delayBeforeEndMission, [self] {
    if (self) self->EndMission();
  });
}

void BaseVetMission::EndMission() {
  for (size_t i = 0; i < tools.size(); ++i) {
    if (!tools[i]) continue;
    tools[i]->SetInteractable(false);
    if (i < toolListeners.size()) tools[i]->OnPointReached.Remove(toolListeners[i]);
  }
  toolListeners.clear();
  PremiumMissionBase::EndMission();
}

}  // namespace vet
