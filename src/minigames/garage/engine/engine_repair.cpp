/*
 * Runs the repair step from the random choice of missing parts to the last one placed. Init draws
 * the count, has the engine set up that many gaps and turns on the matching buttons. Pulling a
 * button puts a part in the hand through DetailClickHandler; the part then reports back by OnDrop,
 * which restores the button, or by OnStick, which leads to CheckComplete. The step ends when fixed
 * reaches count.
 */
#include "minigames/garage/engine/engine_repair.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "minigames/garage/complete_particle.h"
#include "minigames/garage/engine/engine.h"
#include "minigames/garage/engine/engine_detail.h"
#include "minigames/garage/engine/engine_detail_object.h"
#include "minigames/garage/engine/engine_fix_ui.h"
#include "minigames/garage/engine/engine_repair_lighting.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"

namespace garage {

void EngineRepair::Init() {
  // The upper bound is passed as 6 so that kMostMissing, 5, can be drawn too.
  count = engine::Engine::Current().random().Range(kFewestMissing, kMostMissing + 1);
  fixed = 0;
  Engine& e = *settings.engine;
  // Comes before InitEvents and the hint, as both read the engine's active details.
  e.Init(count);
  InitEvents();
  if (!e.ActiveDetails().empty() && e.ActiveDetails().front())
    settings.engineFixUI->ShowHint(&e.ActiveDetails().front()->object());
}

void EngineRepair::InitEvents() {
  addedDetails.clear();
  EngineFixUI& ui = *settings.engineFixUI;
  for (auto& detail : settings.engine->ActiveDetails())
    ui.EnableDetail(detail->EngineDetailType());
  if (auto* group = ui.Get<engine::CanvasGroup>()) {
    group->SetAlpha(1.0f);
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
  }
  ui.InitButtons([this](engine::Image& image, EngineDetailType type) { return DetailClickHandler(image, type); });
}

void EngineRepair::StartAction() {
  // The list comes in only when the engine has finished showing, while the lamp starts at once.
  settings.engine->Show([this] { settings.engineFixUI->ShowPanel(); });
  settings.engineRepairLighting->Show();
}

void EngineRepair::Show(std::function<void()> onComplete) {
  settings.engine->Show(std::move(onComplete));
  settings.engineRepairLighting->Show();
}

bool EngineRepair::DetailClickHandler(engine::Image& image, EngineDetailType engineDetailType) {
  // The list asks again at every move of the same pull; the part already in the hand answers it.
  if (EngineDetailObject* held = inHand.get(); held && held->following()) return true;
  if (!settings.engineDetailObject) return false;
  EngineDetailObject& part = settings.engineDetailObject(object());
  inHand = part;
  cachedImage = image;
  // Each part keeps its own button, so a second pull during the first one's glide cannot mix them.
  engine::Ref<engine::Image> button = image;
  part.OnDrop.Add(*this, [this, button] { OnDetailDrop(button.get()); });
  part.OnStick.Add(*this, [this, button](EngineDetailObject& placed) {
    // CheckComplete hides whichever button is cached. If part B is pulled while part A still
    // glides, the cache holds B's button, so A puts its own back before it is counted.
    cachedImage = button;
    CheckComplete(placed);
  });
  float z = image.transform().localAngle();
  // The part takes over the picture's tilt, so it does not turn as it leaves the list.
  part.transform().SetLocalAngle(z);
  part.Show(image.spriteName(), engineDetailType);
  return true;
}

void EngineRepair::CheckComplete(EngineDetailObject& engineDetailObject) {
  EngineDetailType type = engineDetailObject.engineDetailType();
  // A type counts once, so a repeated report cannot finish the step early. With count 3, three
  // different types are needed.
  if (std::find(addedDetails.begin(), addedDetails.end(), type) != addedDetails.end()) return;
  addedDetails.push_back(type);
  CompleteParticle::Burst(*settings.doneParticle, engineDetailObject.transform().position());
  settings.engineFixUI->EnableInteractable(true);
  // The list's button of the part placed, if it is still there.
  if (auto* image = cachedImage.get()) image->object().SetActive(false);
  ++fixed;
  if (fixed < count) return;
  settings.engineFixUI->HidePanel();
  OnComplete();
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Dabbit), "engine_repair");
}

void EngineRepair::OnDetailDrop(engine::Image* image) {
  settings.engineFixUI->EnableInteractable(true);
  // The button comes back so the part can be pulled again; it may be gone by now, hence the check.
  if (image) image->SetEnabled(true);
}

}  // namespace garage
