/*
 * Keeps a pool of catalogue prizes of the droppable kinds and draws one from it when an armed
 * check comes. Scene start fills the pool, takes out what the save lists as owned and then listens
 * for additions, so later gains leave it too. The pool holds pointers into prizesData, so that
 * vector must not be reallocated while they are in use.
 */
#include "economy/drops/drops_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/catalogues/prize_reading.h"
#include "foundation/config/json_reading.h"
#include "foundation/save/save_system.h"

namespace economy {

using foundation::ProductType;

void ReadRecord(const foundation::json_reading::Json& j, DropsController::Settings& s) {
  foundation::json_reading::Field(j, "dropChance", s.dropChance);
  foundation::json_reading::Field(j, "canBeDropped", s.canBeDropped);
}

DropsController::Settings DropsController::LoadSettings(std::string_view path) {
  return foundation::json_reading::LoadData<Settings>(path);
}

DropsController::DropsController(Settings settings)
    : dropChance(std::clamp(settings.dropChance, 0, 100)), canBeDropped(std::move(settings.canBeDropped)) {}

void DropsController::Construct(foundation::PrizesInfo& info, foundation::SaveSystem& save) {
  prizesInfo = info;
  saveSystem = save;
}

void DropsController::OnCreated() {
  recentCompleted = foundation::BuildingName::UNDEFINED;
  currentSignDone = false;
  engine::log::Info("Starting Scene: clear current sign done indication ................");
}

void DropsController::OnSceneStart() {
  if (initialised) return;
  initialised = true;
  Init();
}

void DropsController::Init() {
  if (!prizesInfo || !saveSystem) return;
  dropItems.clear();
  for (const foundation::PrizeModel& p : prizesInfo->prizesData)
    if (std::find(canBeDropped.begin(), canBeDropped.end(), p.productType) != canBeDropped.end()) dropItems.push_back(&p);
  // Takes out ids already in the save; the listeners added below deal with ids that come later.
  FilterDropItems();
  auto& user = saveSystem->userData;
  for (ProductType kind : canBeDropped) {
    // The listener test matters when a kind is listed twice: a second id would overwrite the
    // first, which OnDeactivated needs for removal.
    if (kind == ProductType::Decoration && !decorListener)
      decorListener = user.decorNames.OnAdd.Add(*this, [this](size_t, const std::string& id) { UpdateDropItems(id); });
    if (kind == ProductType::CarCustomizationDetail && !partsListener)
      partsListener =
          user.customizationPartNames.OnAdd.Add(*this, [this](size_t, const std::string& id) { UpdateDropItems(id); });
  }
}

void DropsController::FilterDropItems() {
  const auto& user = saveSystem->userData;
  for (ProductType kind : canBeDropped) {
    const engine::ObservableList<std::string>* owned = kind == ProductType::Decoration ? &user.decorNames
                                                       : kind == ProductType::CarCustomizationDetail
                                                           ? &user.customizationPartNames
                                                           : nullptr;
    // Other kinds have no owned list here, so they stay in the pool and CheckForDrop turns them
    // down if drawn.
    if (!owned) continue;
    for (const std::string& id : *owned) UpdateDropItems(id);
  }
}

void DropsController::UpdateDropItems(const std::string& ownedId) {
  auto it = std::find_if(dropItems.begin(), dropItems.end(), [&](const foundation::PrizeModel* p) { return p->id == ownedId; });
  if (it != dropItems.end()) dropItems.erase(it);
}

void DropsController::OnDeactivated() {
  if (!saveSystem) return;
  if (decorListener) saveSystem->userData.decorNames.OnAdd.Remove(decorListener);
  if (partsListener) saveSystem->userData.customizationPartNames.OnAdd.Remove(partsListener);
  decorListener = partsListener = 0;
}

const foundation::PrizeModel* DropsController::CheckForDrop() {
  // A done sign returns before the flag is cleared, so the roll stays pending for a later call.
  if (currentSignDone || !IsReadyReward) return nullptr;
  // Cleared before the roll, so a failed roll or an empty pool uses up the finished game as well.
  IsReadyReward = false;
  // Every finished game records its building; the drop is the surprise for having finished one,
  // so the record is only cleared here.
  recentCompleted = foundation::BuildingName::UNDEFINED;
  // Zero needs its own test: a Value of 0 is not greater than a chance of 0 and would pass the
  // roll below.
  if (dropChance == 0 || dropItems.empty()) return nullptr;
  // With dropChance 30, a Value of 0.25 gives 25 and passes, while 0.5 gives 50 and ends the
  // check.
  if (engine::Rand().Value() * 100.0f > static_cast<float>(dropChance)) return nullptr;
  const foundation::PrizeModel* drawn = dropItems[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(dropItems.size())))];
  // Only what can be given for free is handed out; the reward popup gives it when the child
  // closes it, and the pool loses it then.
  if (drawn->productType != ProductType::Decoration && drawn->productType != ProductType::CarCustomizationDetail) return nullptr;
  return drawn;
}

}  // namespace economy
