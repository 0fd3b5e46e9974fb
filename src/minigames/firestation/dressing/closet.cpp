/*
 * Tracks which garments are still to be worn. OnSceneStart prepares them and listens to their
 * events; a garment put on leaves the list, and when the list runs empty the stars play and
 * Complete follows after a delay. The same list decides which garments SetActiveClothes reaches,
 * so worn ones are no longer affected by it.
 */
#include "minigames/firestation/dressing/closet.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/particle_emitter.h"
#include "minigames/firestation/dressing/clothes.h"
#include "minigames/framework/helper.h"

namespace firestation {

void Closet::OnSceneStart() {
  for (const auto& ref : settings.clothers) {
    Clothes* cloth = ref.get();
    if (!cloth) continue;
    cloth->Init();
    // The handler keeps a handle rather than the raw pointer, as the garment may be gone when the
    // event comes.
    engine::Ref<Clothes> held = *cloth;
    cloth->SetWear.Add(*this, [this, held] {
      if (auto* c = held.get()) HandleSetWear(*c);
    });
    cloth->WearDown.Add(*this, [this] { WearDown(); });
    // Each garment has an even chance of the hint; the last one chosen shows it.
    if (engine::Rand().Value() < 0.5f) {
      if (auto* helper = settings.pointerHelper.get()) {
        helper->SetHint(cloth->object(), minigames::Helper::HelperType::Scale, minigames::ScreenPointOf(cloth->transform().position()),
                        "drag_cloth_" + cloth->name(), true, false);
        cloth->pointerHelper = *helper;
      }
    }
  }
}

// The garment leaves the list before SetWear is raised, so a listener reading left() after the
// first of four gets 3. The last garment raises SetWear too, 2 s ahead of Complete.
void Closet::HandleSetWear(Clothes& cloth) {
  auto& list = settings.clothers;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const engine::Ref<Clothes>& c) { return c.get() == &cloth; }), list.end());
  if (list.empty()) {
    engine::log::Info("Done");
    if (auto* stars = settings.starsParticles.get()) {
      stars->SetActive(true);
      if (auto* emitter = stars->Get<engine::ParticleEmitter>()) emitter->Play();
    }
    StartRoutine(CompleteLater());
  }
  SetWear();
}

engine::Routine Closet::CompleteLater() {
  co_await engine::Seconds{kCompleteDelay};
  Complete();
}

void Closet::SetActiveClothes(bool active) {
  for (const auto& c : settings.clothers) {
    if (auto* cloth = c.get()) cloth->SetActiveMove(active);
  }
}

// Switches the remaining garments half a second late; those put on during the wait are left out.
engine::Routine Closet::CallbackSetActive(bool active) {
  co_await engine::Seconds{kSetActiveDelay};
  SetActiveClothes(active);
}

}  // namespace firestation
