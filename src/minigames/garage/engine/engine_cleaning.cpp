/*
 * Runs the cleaning step as a chain of callbacks: StartAction counts the spots, slides the spray
 * in and only then makes it usable. A spot that has faded out reports through OnClean, and the
 * last one switches the spray off, sends it back and, after a pause, raises OnComplete.
 * StartAction has to come first, since it sets both the total and the point the spray returns to.
 */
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
    spot->Enable();
    spot->OnClean.Add(*this, [this](EngineDirt& clean) { OnDirtCleat(clean); });
  }
}

void EngineCleaning::StartAction() {
  Init();
  settings.sprayObject->BeginDrag.Add(*this, [this] { settings.pointerHelper->Show(false); });
  ShowSpay([this] {
    EnableSpray(true);
    if (settings.dirt.empty()) return;
    settings.pointerHelper->SetHint(settings.sprayObject->object(), minigames::Helper::HelperType::DragNDrop,
                                    ScreenPointOf(settings.dirt.front()->transform().position()), "drag_spray_to_clean_dirt",
                                    true, false);
  });
}

void EngineCleaning::EnableSpray(bool state) {
  settings.sprayObject->SetEnabled(state);
  if (auto* box = settings.sprayObject->Get<engine::BoxCollider2D>()) box->SetEnabled(state);
  settings.engineSpray->Activate(state);
}

void EngineCleaning::ShowSpay(std::function<void()> onComplete) {
  auto& spray = *settings.sprayObject;
  // Read before the tween moves the spray, because HideSpray uses this point as the way back.
  startSprayPoint = spray.transform().position();
  spray.object().SetActive(true);
  engine::tween::MoveTo(spray.transform(), settings.sprayPoint->transform().position(), kMoveSeconds)
      .Ease(engine::Ease::Linear)
      .OnComplete(std::move(onComplete));
}

void EngineCleaning::OnDirtCleat(EngineDirt& dirt) {
  CompleteParticle::Burst(*settings.doneParticle, dirt.transform().position());
  Garage::PlaySound("Correct");
  CheckComplete();
}

void EngineCleaning::CheckComplete() {
  // A spot raises OnClean once, so this counts spots and not sprays. With 3 spots the first two
  // calls stop at 1 and 2, and the third goes on to finish the step.
  ++cleared;
  if (cleared != total) return;
  // Off before the slide out, so that a drag does not pull against the tween.
  EnableSpray(false);
  settings.pointerHelper->Show(false);
  HideSpray([this] { CompleteHandler(); });
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Dabbit), "engine_cleaning");
}

void EngineCleaning::HideSpray(std::function<void()> onComplete) {
  engine::tween::MoveTo(settings.sprayObject->transform(), startSprayPoint, kMoveSeconds).Ease(engine::Ease::Linear).OnComplete(std::move(onComplete));
}

void EngineCleaning::CompleteHandler() {
  settings.sprayObject->object().SetActive(false);
  // With the 1.2 s slide before it, this 0.4 s pause puts OnComplete about 1.6 s after the last
  // spot clears.
  CallLater(*this, kCompleteDelay, [this] { OnComplete(); });
}

}  // namespace garage
