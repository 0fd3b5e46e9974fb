/*
 * Keeps the list of the patient's sore spots and switches the bag's pages, so that one care step
 * at a time has usable tools and open spots. `Initialize` has to run before `Show` and `WoundsOf`,
 * which work on the list it fills. The series mission ends itself when its inner handler reports
 * all missions completed.
 */
#include "minigames/vet/bag.h"

#include "characters/views/character_blueprint.h"
#include "minigames/framework/interaction/action_item_base.h"

namespace vet {

void BruisesBagMenu::Initialize(characters::CharacterBlueprint& character) {
  std::optional<std::vector<WoundBase*>> placed;
  if (auto* setter = settings.woundsSetter.get()) placed = setter->Initialize(character);
  wounds.clear();
  // An empty list from the setter still counts as an answer; the patient's children are searched
  // only when there is no setter or it returns no list at all.
  if (placed) {
    for (WoundBase* w : *placed) wounds.emplace_back(*w);
    return;
  }
  for (WoundBase* w : character.object().GetAllInChildren<WoundBase>()) wounds.emplace_back(*w);
}

void BruisesBagMenu::Show(BruiseStep step, WoundBase::WoundType woundType, bool state) {
  for (BruisesState& page : settings.bruisesStates) {
    bool shown = page.step == step && state;
    if (page.canvas) page.canvas->SetActive(shown);
    for (auto& item : page.bagItems) {
      if (item) item->SetInteractable(shown);
    }
  }
  // Spots start over even when `state` is false: that flag governs only the page and its tools.
  for (auto& wound : wounds) {
    if (!wound) continue;
    wound->SetCompleted(false);
    wound->SetInteractable(wound->GetWoundType() == woundType);
  }
}

std::vector<WoundBase*> BruisesBagMenu::WoundsOf(WoundBase::WoundType type) const {
  std::vector<WoundBase*> out;
  for (auto& wound : wounds) {
    if (wound && wound->GetWoundType() == type) out.push_back(wound.get());
  }
  return out;
}

// The pointer leads into `settings`, so it must not outlive the bag; null means no page has this
// step.
const BruisesBagMenu::BruisesState* BruisesBagMenu::StateOf(BruiseStep step) const {
  for (const BruisesState& page : settings.bruisesStates) {
    if (page.step == step) return &page;
  }
  return nullptr;
}

void Bruises::OnActivated() {
  if (auto* handler = references.bruiseMissionHandler.get()) endListener = handler->OnAllMissionsCompleted.Add(*this, [this] { EndMission(); });
}

void Bruises::OnDeactivated() {
  if (auto* handler = references.bruiseMissionHandler.get()) handler->OnAllMissionsCompleted.Remove(endListener);
}

// The caller's name is ignored: this mission goes by "bruises" whatever is passed.
void Bruises::StartMission(characters::CharacterBlueprint* view, std::string) { MissionBase::StartMission(view, "bruises"); }

}  // namespace vet
