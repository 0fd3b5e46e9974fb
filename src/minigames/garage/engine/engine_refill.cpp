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
  EngineOilCan* can = settings.engineOilCan.get();
  if (!can || subscribed) return;
  subscribed = true;
  can->OnPointReached.Add(*this, [this](minigames::ActionPointBase& point, minigames::ActionItemBase& item) {
    EngineOilCanPointReached(point, item);
  });
  can->OnComplete.Add(*this, [this] { CompleteActionHandler(); });
}

void EngineRefill::StartAction() {
  Init();
  if (auto* a = settings.armature.get()) a->Play(settings.openEngineAnimation, 1);
  if (auto* point = settings.reachCanPoint.get()) point->SetActive(true);
  EngineOilCan* can = settings.engineOilCan.get();
  if (!can) return;
  glm::vec3 waitAt = settings.oilCanPoint ? settings.oilCanPoint->transform().position() : can->transform().position();
  can->MoveTo(waitAt, [this] {
    auto* hint = settings.pointerHelper.get();
    EngineOilCan* c = settings.engineOilCan.get();
    if (!hint || !c || !settings.reachCanPoint) return;
    hint->SetHint(c->object(), minigames::Helper::HelperType::DragNDrop,
                  ScreenPointOf(settings.reachCanPoint->transform().position()), "drag_oil_to_engine", true, false);
  });
  can->OnStartDrag.Add(*this, [this](minigames::ActionItemBase&) {
    if (auto* hint = settings.pointerHelper.get()) hint->Show(false);
  });
}

void EngineRefill::EngineOilCanPointReached(minigames::ActionPointBase&, minigames::ActionItemBase&) {
  float duration = 0.0f;
  if (auto* a = settings.armature.get()) {
    a->Play(settings.fillingAnimation, 1);
    duration = a->Duration(settings.fillingAnimation);
  }
  if (auto* can = settings.engineOilCan.get()) can->PlayParticles(duration);
}

void EngineRefill::CompleteActionHandler() {
  OnComplete();
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Dabbit), "engine_refill");
}

}  // namespace garage
