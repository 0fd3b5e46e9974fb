/*
 * Restores saved trophies to the shelf and adds a new one when a character carrying it enters the
 * trigger. Scene start gathers the boards' slots into one list, which both restoring and placing
 * search. A restored trophy returns to its recorded slot, while a new one takes a randomly picked
 * free slot and is then saved. Construct has to run before scene start, or nothing is restored.
 */
#include "minigames/firestation/shelf/shelf_controller.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/save/save_system.h"
#include "minigames/firestation/hall/character_movement.h"
#include "minigames/firestation/trophy.h"

namespace firestation {

void TrophySlot::InstantiateTrophy(const engine::Template& template_) {
  trophy = scene().Instantiate(template_, "Trophy", &object());
}

void ShelfController::Construct(TrophyCatalogue& catalogue, foundation::SaveSystem& save) {
  trophies = catalogue;
  saveSystem = save;
}

void ShelfController::OnSceneStart() {
  for (const auto& board : shelfs) {
    // Must finish before the load below, since LoadTrophy finds slots only through this list.
    if (auto* b = board.get()) trophySlots.insert(trophySlots.end(), b->TrophySlots().begin(), b->TrophySlots().end());
  }
  if (!saveSystem) return;
  const auto& saved = saveSystem->GetFirestationTrophys();
  for (const auto& entry : saved) LoadTrophy(entry.pointId, entry.trophyId);
  engine::log::Info("trophies on the shelf: {}", saved.size());
}

void ShelfController::LoadTrophy(int pointId, int trophyId) {
  const Trophy* entry = trophies ? trophies->Find(trophyId) : nullptr;
  TrophySlot* slot = nullptr;
  for (const auto& s : trophySlots) {
    // If two slots share an Id, the first one gathered wins.
    if (s && s->Id == pointId) {
      slot = s.get();
      break;
    }
  }
  // A saved entry that names no trophy or no slot stands nowhere; the rest of the shelf still stands.
  if (!entry || !slot) {
    engine::log::Warning("a saved trophy ({} in slot {}) has no place on the shelf", trophyId, pointId);
    return;
  }
  slot->InstantiateTrophy(entry->trophy);
}

void ShelfController::CreateTrophy(int id) {
  if (trophySlots.empty()) {
    engine::log::Warning("TrophySlots are null..");
    return;
  }
  // With three slots and the middle one taken, this holds the first and third, and the pick is
  // between those two.
  std::vector<TrophySlot*> free;
  for (const auto& s : trophySlots) {
    if (s && !s->Trophy()) free.push_back(s.get());
  }
  if (free.empty()) return;
  TrophySlot* slot = free[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(free.size())))];
  if (!trophies || trophies->empty()) {
    engine::log::Warning("Trophies are null..");
    return;
  }
  const Trophy* entry = trophies->Find(id);
  if (!entry) return;
  slot->InstantiateTrophy(entry->trophy);
  // Stores the same slot and trophy pair that LoadTrophy takes; restoring bypasses this call, so
  // loading adds no entries.
  if (saveSystem) saveSystem->AddFirestationTrophy(slot->Id, id);
}

void ShelfTrophyTrigger::OnTriggerEnter(engine::Collider& other) {
  auto* carrier = other.object().Get<CharacterMovement>();
  if (!carrier) return;
  carrier->Pause();
  if (auto* carried = carrier->currentTrophy.get()) carried->Destroy();
  carrier->SetTrophy();
  if (auto* shelf = shelfController.get()) shelf->CreateTrophy(carrier->GetTrophyId());
}

}  // namespace firestation
