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
  spray.transform().SetPosition(settings.startSprayPosition->transform().position());
  spray.OnBeginDragEvent.Add(*this, [this] { HideHint(); });
  StartRoutine(CallbackSprayStart());
  for (auto& ref : dents) {
    Dent* dent = ref.get();
    if (!dent) continue;
    engine::Ref<Dent> keep = *dent;
    dent->CompletePaintingPatch.Add(*this, [this, keep] {
      // The dent goes with its car, which may leave before the event is heard.
      if (Dent* d = keep.get()) HandleDentPainted(*d);
    });
  }
}

engine::Routine CarPainting::CallbackSprayStart() {
  co_await engine::Seconds{kWaitSeconds};
  // The can is put away once the painting is done, which may come before the wait is over.
  Spray* spray = currentSpray.get();
  if (!spray) co_return;
  MoveSpray(*spray, settings.endSprayPosition->transform().position(), [this] {
    Spray* s = currentSpray.get();
    if (!s || complete || !currentDents || currentDents->empty() || !currentDents->front()) return;
    settings.pointerHelper->SetHint(s->object(), minigames::Helper::HelperType::DragNDrop, ScreenPointOf(currentDents->front()->transform().position()),
                    "drag_spray", false, false);
  });
}

void CarPainting::MoveSpray(Spray& spray, glm::vec3 position, std::function<void()> callback) {
  engine::tween::MoveTo(spray.transform(), position, kMoveSeconds).Owner(spray.object()).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void CarPainting::HideHint() {
  settings.pointerHelper->Show(false);
}

void CarPainting::HandleDentPainted(Dent& dent) {
  if (!currentDents || complete) return;
  std::erase_if(*currentDents, [&dent](const engine::Ref<Dent>& d) { return d.get() == &dent || !d; });
  if (!currentDents->empty()) return;
  complete = true;
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Jelvy), "car_painting");
  // A station without a spray template paints with no can.
  if (Spray* spray = currentSpray.get()) {
    spray->SetActiveMove(false);
    spray->SetActiveParticles(false);
    glm::vec3 home = settings.startSprayPosition->transform().position();
    engine::Ref<Spray> gone = *spray;
    MoveSpray(*spray, home, [gone] {
      // The scene may have been left while the can went home.
      if (Spray* s = gone.get()) s->object().Destroy();
    });
  }
  CompletePainting();
}

}  // namespace garage
