/*
 * Picks which engine parts are missing and plays the engine's animations. Init draws the places
 * and activates the engine object, and ActiveDetails then gives the drawn places to callers.
 */
#include "minigames/garage/engine/engine.h"

#include <stdexcept>

#include "engine/animation/armature.h"
#include "engine/core/engine.h"
#include "minigames/garage/engine/engine_detail.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void Engine::Init(int detailCount) {
  std::vector<engine::Ref<EngineDetail>> pool = settings.engineDetails;
  // Checked before the old selection is cleared, so a throw leaves that intact. It also keeps the
  // draw below from running out of places.
  if (detailCount > static_cast<int>(pool.size())) throw std::logic_error("the engine has fewer part places than missing parts");
  activeEngineDetails.clear();
  auto& random = engine::Engine::Current().random();
  for (int i = 0; i < detailCount; ++i) {
    int pick = random.Range(0, static_cast<int>(pool.size()));
    activeEngineDetails.push_back(pool[static_cast<size_t>(pick)]);
    // Removing the drawn place prevents repeats: with five places and two missing parts, the draws
    // are from 5 and then from 4. The pool is a copy, so settings keeps all five.
    pool.erase(pool.begin() + pick);
  }
  for (auto& detail : activeEngineDetails) detail->Show(true);
  if (!object().activeSelf()) object().SetActive(true);
}

void Engine::Show(std::function<void()> onComplete) {
  settings.armature->Play(settings.showAnimation, 1);
  // The callback is timed by the clip's length rather than by an event from the armature.
  CallLater(*this, settings.armature->Duration(settings.showAnimation), std::move(onComplete));
}

void Engine::Complete() {
  Garage::PlaySound("EngineStartUp");
  settings.armature->Play(settings.finishAnimation);
}

}  // namespace garage
