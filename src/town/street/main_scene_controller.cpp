#include "town/street/main_scene_controller.h"

#include "engine/core/tween.h"
#include "engine/storage/prefs.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/services/in_app_review.h"
#include "town/hud/hud.h"

namespace town {

void MainSceneController::Construct(foundation::AdsService& ads, HUD& h) {
  adsService = ads;
  hud = h;
}

void MainSceneController::OnSceneStart() {
  engine::tween::DelayedCall(kFollowUpDelay, [this] { FollowUp(); });
  engine::Prefs::SetInt(kBasketballSuccessKey, 1);
  engine::Prefs::SetInt(kArtSchoolEnteredKey, 0);
  StartRoutine(CleanUnUsedAssets());
  foundation::AnalyticsLogger::LogEvent(kEnterEvent);
  foundation::AnalyticsLogger::LogScreenName(kScreenName);
  if (adsService) adsService->HideBanner();
  if (auto* review = foundation::InAppReview::Instance()) review->Show();
}

engine::Routine MainSceneController::CleanUnUsedAssets() {
  // Pictures and sounds are shared and go with their last holder, so what the game just left
  // is freed once its objects are gone at the end of this frame.
  co_await engine::EndOfFrame{};
  co_await engine::NextFrame{};
}

void MainSceneController::FollowUp() {
  // A completed sign and a random drop come first once the drops of finished games exist.
  if (!engine::Prefs::GetString(kNewStickerKey).empty() && hud) hud->StickerBookHandler();
}

}  // namespace town
