/*
 * Leads the oil step by passing events between the engine's armature and the can. StartAction
 * opens the engine and brings the can in; when the can reaches the filler, the filling animation
 * and the stream of oil start together. The can's own OnComplete, raised after it has left, then
 * ends the step.
 */
#include "minigames/garage/engine/engine_refill.h"

#include "engine/animation/armature.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/action_point_base.h"
#include "minigames/garage/engine/engine_oil_can.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void EngineRefill::Init() {
  // Keeps a second call from adding the can's listeners twice, which would start the pour and
  // report the end twice for one can.
  if (subscribed) return;
  subscribed = true;
  settings.engineOilCan->OnPointReached.Add(*this, [this](minigames::ActionPointBase& point, minigames::ActionItemBase& item) {
    EngineOilCanPointReached(point, item);
  });
  settings.engineOilCan->OnComplete.Add(*this, [this] { CompleteActionHandler(); });
}

void EngineRefill::StartAction() {
  Init();
  settings.armature->Play(settings.openEngineAnimation, 1);
  // The can hides this point when it reaches it, so it has to be switched on before the drag.
  settings.reachCanPoint->SetActive(true);
  EngineOilCan& can = *settings.engineOilCan;
  can.MoveTo(settings.oilCanPoint->transform().position(), [this] {
    // The hint waits for the slide to end, so it starts from where the can comes to rest.
    settings.pointerHelper->SetHint(settings.engineOilCan->object(), minigames::Helper::HelperType::DragNDrop,
                                    ScreenPointOf(settings.reachCanPoint->transform().position()), "drag_oil_to_engine", true, false);
  });
  can.OnStartDrag.Add(*this, [this](minigames::ActionItemBase&) { settings.pointerHelper->Show(false); });
}

void EngineRefill::EngineOilCanPointReached(minigames::ActionPointBase&, minigames::ActionItemBase&) {
  settings.armature->Play(settings.fillingAnimation, 1);
  // The stream takes its length from the animation, so changing the filling animation also changes
  // when the can closes.
  settings.engineOilCan->PlayParticles(settings.armature->Duration(settings.fillingAnimation));
}

void EngineRefill::CompleteActionHandler() {
  OnComplete();
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Dabbit), "engine_refill");
}

}  // namespace garage
