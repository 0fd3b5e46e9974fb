/*
 * Keeps one answer, whether a spin is left, and shows the play or the advert face to match. The
 * answer changes only in SetState, so that has to be called after the count changes.
 */
#include "economy/wheels/spinner_ad_button_handler.h"

#include "economy/wheels/fourtune_wheel_controller.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"

namespace economy {

void SpinnerAdButtonHandler::Construct(foundation::AdsService& ads, foundation::SaveSystem& save) {
  adsService = ads;
  saveSystem = save;
}

// Both faces stay hidden until the wheel's controller asks which one to show.
void SpinnerAdButtonHandler::OnSceneStart() {
  if (settings.play) settings.play->SetActive(false);
  if (settings.ad) settings.ad->SetActive(false);
}

void SpinnerAdButtonHandler::SetState() {
  canSpinNow = saveSystem->userData.GetSpins() > 0;
  if (settings.play) settings.play->SetActive(canSpinNow);
  if (settings.ad) settings.ad->SetActive(!canSpinNow);
}

void SpinnerAdButtonHandler::OnPointerUp(engine::PointerEventData&) {
  if (canSpinNow || !adsService) return;
  // The advert may outlast this button, so the callback holds a handle and adds spins only if the
  // button still exists.
  adsService->ShowRewardedAd([self = engine::Ref<SpinnerAdButtonHandler>(*this)] {
    if (SpinnerAdButtonHandler* h = self.get()) h->AddSpins();
  });
}

void SpinnerAdButtonHandler::AddSpins() {
  foundation::AnalyticsLogger::LogEvent(FourtuneWheelController::kFlowsEvent, "id", "ad_button_clicked");
  // Spins are added before SetState, which reads the count to bring the play face back.
  saveSystem->KeepSpins(settings.numberOfSpinsPerAd);
  SetState();
}

}  // namespace economy
