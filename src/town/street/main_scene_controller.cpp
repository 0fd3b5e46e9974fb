#include "town/street/main_scene_controller.h"

#include "engine/core/tween.h"
#include "engine/storage/prefs.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/services/in_app_review.h"
#include "town/hud/hud.h"

namespace town {

void MainSceneController::Construct(foundation::AdsService& ads, ITownDrops& drops, HUD& h) {
  adsService = ads;
  dropsController = EconomyLink<ITownDrops>(drops);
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
  // A sign just completed in a game is all this visit shows; otherwise a drop may come, and only
  // then the sticker book.
  ITownDrops* drops = dropsController.get();
  if (drops && drops->IsCurrentSignDone()) {
    drops->ClearCurrentSign();
    return;
  }
  if (const foundation::PrizeModel* prize = drops ? drops->CheckForDrop() : nullptr) {
    if (hud) hud->ShowRewardPanel(*prize);
    return;
  }
  if (!engine::Prefs::GetString(kNewStickerKey).empty() && hud) hud->StickerBookHandler();
}

}  // namespace town
