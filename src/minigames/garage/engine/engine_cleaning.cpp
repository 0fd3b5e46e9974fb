#include "minigames/garage/engine/engine_cleaning.h"

#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/interactable_element.h"
#include "minigames/garage/complete_particle.h"
#include "minigames/garage/engine/engine_dirt.h"
#include "minigames/garage/engine/engine_spray.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void EngineCleaning::Init() {
  total = static_cast<int>(settings.dirt.size());
  for (auto& spot : settings.dirt) {
    EngineDirt* d = spot.get();
    if (!d) continue;
    d->Enable();
    d->OnClean.Add(*this, [this](EngineDirt& clean) { OnDirtCleat(clean); });
  }
}

void EngineCleaning::StartAction() {
  Init();
  if (auto* spray = settings.sprayObject.get()) {
    spray->BeginDrag.Add(*this, [this] {
      if (auto* hint = settings.pointerHelper.get()) hint->Show(false);
    });
  }
  ShowSpay([this] {
    EnableSpray(true);
    auto* hint = settings.pointerHelper.get();
    auto* spray = settings.sprayObject.get();
    if (!hint || !spray || settings.dirt.empty() || !settings.dirt.front()) return;
    hint->SetHint(spray->object(), minigames::Helper::HelperType::DragNDrop,
                  ScreenPointOf(settings.dirt.front()->transform().position()), "drag_spray_to_clean_dirt", true, false);
  });
}

void EngineCleaning::EnableSpray(bool state) {
  if (auto* spray = settings.sprayObject.get()) {
    spray->SetEnabled(state);
    if (auto* box = spray->Get<engine::BoxCollider2D>()) box->SetEnabled(state);
  }
  if (auto* nozzle = settings.engineSpray.get()) nozzle->Activate(state);
}

void EngineCleaning::ShowSpay(std::function<void()> onComplete) {
  auto* spray = settings.sprayObject.get();
  if (!spray) return;
  startSprayPoint = spray->transform().position();
  spray->object().SetActive(true);
  glm::vec3 to = settings.sprayPoint ? settings.sprayPoint->transform().position() : startSprayPoint;
  engine::tween::MoveTo(spray->transform(), to, kMoveSeconds).Ease(engine::Ease::Linear).OnComplete(std::move(onComplete));
}

void EngineCleaning::OnDirtCleat(EngineDirt& dirt) {
  CompleteParticle::Burst(*settings.doneParticle, dirt.transform().position());
  Garage::PlaySound("Correct");
  CheckComplete();
}

void EngineCleaning::CheckComplete() {
  ++cleared;
  if (cleared != total) return;
  EnableSpray(false);
  if (auto* hint = settings.pointerHelper.get()) hint->Show(false);
  HideSpray([this] { CompleteHandler(); });
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Dabbit), "engine_cleaning");
}

void EngineCleaning::HideSpray(std::function<void()> onComplete) {
  auto* spray = settings.sprayObject.get();
  if (!spray) return;
  engine::tween::MoveTo(spray->transform(), startSprayPoint, kMoveSeconds).Ease(engine::Ease::Linear).OnComplete(std::move(onComplete));
}

void EngineCleaning::CompleteHandler() {
  if (auto* spray = settings.sprayObject.get()) spray->object().SetActive(false);
  CallLater(*this, kCompleteDelay, [this] { OnComplete(); });
}

}  // namespace garage
