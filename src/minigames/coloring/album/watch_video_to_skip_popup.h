#pragma once
// The question a tap on a waiting gift card asks: watch a short video and the wait is a fifth
// shorter. Its two bars show the wait now and after the video.
#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace coloring {

class ImageProgressBar;

class WatchVideoToSkipPopup : public engine::Component {
 public:
  struct Settings {
    engine::Ref<ImageProgressBar> giftCardProgressBar{};
    float awardAmountPercent = 0.2f;
    engine::Ref<ImageProgressBar> fromProgressBar{};
    engine::Ref<ImageProgressBar> toProgressBar{};
    engine::ClipRef onRewardedClip{};
    engine::ClipRef onShowupClip{};
  };

  explicit WatchVideoToSkipPopup(Settings s) : settings(std::move(s)) {}

  void ShowPopup();
  void SetProgress();
  void RewardedVideoClicked();
  void OnReward();

 private:
  Settings settings;
};

}  // namespace coloring
