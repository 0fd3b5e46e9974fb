/*
 * Offers a shorter wait on the gift card in exchange for a video. Opening the popup copies the
 * card's progress into one bar and the same progress plus the award into the other. The reward
 * later hands that second bar's value back to the card.
 */
#include "minigames/coloring/album/watch_video_to_skip_popup.h"

#include "engine/ui/popup.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/services/ad_wrapper.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/coloring/album/image_progress_bar.h"

namespace coloring {

void WatchVideoToSkipPopup::ShowPopup() {
  foundation::SoundManager::Instance().PlaySound(settings.onShowupClip, true);
  SetProgress();
  object().SetActive(true);
  if (auto* popup = Get<engine::Popup>()) popup->Open();
}

void WatchVideoToSkipPopup::SetProgress() {
  auto* card = settings.giftCardProgressBar.get();
  if (!card) return;
  float p = card->Progress();
  if (auto* from = settings.fromProgressBar.get()) {
    from->StartTimer();
    from->SetProgress(p);
  }
  if (auto* to = settings.toProgressBar.get()) {
    to->StartTimer();
    // With the card at 0.5 and the default award of 0.2, this bar is set to 0.7.
    to->SetProgress(p + settings.awardAmountPercent);
  }
}

void WatchVideoToSkipPopup::RewardedVideoClicked() {
  foundation::AnalyticsLogger::LogEvent("gift_popup", "video", "start");
  // The video's callback can come after the popup is gone, so it holds a handle and pays out only
  // if the popup still lives.
  engine::Ref<WatchVideoToSkipPopup> self(this);
  if (auto* adverts = foundation::AdWrapper::Instance()) {
    adverts->ShowRewardedVideo([self] { self.IfAlive([](WatchVideoToSkipPopup& p) { p.OnReward(); }); });
  }
}

void WatchVideoToSkipPopup::OnReward() {
  foundation::AnalyticsLogger::LogEvent("gift_popup", "video", "complete");
  if (auto* popup = Get<engine::Popup>()) {
    popup->Close();
  } else {
    object().SetActive(false);
  }
  // Reads the bar as it stands at the reward, not a sum worked out again from the card.
  if (auto* card = settings.giftCardProgressBar.get(); card && settings.toProgressBar) {
    card->SetProgress(settings.toProgressBar->Progress());
  }
  foundation::SoundManager::Instance().PlaySound(settings.onRewardedClip, true);
}

}  // namespace coloring
