#include "minigames/garage/body/car_painting.h"

#include "engine/core/tween.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/body/dent.h"
#include "minigames/garage/body/spray.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void CarPainting::StartPaiting(std::vector<engine::Ref<Dent>>& dents) {
  if (started) return;
  started = true;
  currentDents = &dents;
  if (!settings.sprayTemplate) return;
  Spray& spray = settings.sprayTemplate(object());
  currentSpray = spray;
  if (auto* start = settings.startSprayPosition.get()) spray.transform().SetPosition(start->transform().position());
  spray.OnBeginDragEvent.Add(*this, [this] { HideHint(); });
  StartRoutine(CallbackSprayStart());
  for (auto& ref : dents) {
    Dent* dent = ref.get();
    if (!dent) continue;
    engine::Ref<Dent> keep = *dent;
    dent->CompletePaintingPatch.Add(*this, [this, keep] {
      if (Dent* d = keep.get()) HandleDentPainted(*d);
    });
  }
}

engine::Routine CarPainting::CallbackSprayStart() {
  co_await engine::Seconds{kWaitSeconds};
  Spray* spray = currentSpray.get();
  engine::Object* end = settings.endSprayPosition.get();
  if (!spray || !end) co_return;
  MoveSpray(*spray, end->transform().position(), [this] {
    auto* helper = settings.pointerHelper.get();
    Spray* s = currentSpray.get();
    if (!helper || !s || complete || !currentDents || currentDents->empty() || !currentDents->front()) return;
    helper->SetHint(s->object(), minigames::Helper::HelperType::DragNDrop, ScreenPointOf(currentDents->front()->transform().position()),
                    "drag_spray", false, false);
  });
}

void CarPainting::MoveSpray(Spray& spray, glm::vec3 position, std::function<void()> callback) {
  engine::tween::MoveTo(spray.transform(), position, kMoveSeconds).Owner(spray.object()).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void CarPainting::HideHint() {
  if (auto* helper = settings.pointerHelper.get()) helper->Show(false);
}

void CarPainting::HandleDentPainted(Dent& dent) {
  if (!currentDents || complete) return;
  std::erase_if(*currentDents, [&dent](const engine::Ref<Dent>& d) { return d.get() == &dent || !d; });
  if (!currentDents->empty()) return;
  complete = true;
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Jelvy), "car_painting");
  if (Spray* spray = currentSpray.get()) {
    spray->SetActiveMove(false);
    spray->SetActiveParticles(false);
    glm::vec3 home = settings.startSprayPosition ? settings.startSprayPosition->transform().position() : spray->transform().position();
    engine::Ref<Spray> gone = *spray;
    MoveSpray(*spray, home, [gone] {
      if (Spray* s = gone.get()) s->object().Destroy();
    });
  }
  CompletePainting();
}

}  // namespace garage
