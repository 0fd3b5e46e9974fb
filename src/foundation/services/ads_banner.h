#pragma once
// Puts the banner over a marked place of a screen: the marker is hidden when the scene starts and
// only its rectangle is used, a second later.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/ui/rect_transform.h"
#include "foundation/services/ads_service.h"

namespace foundation {

class AdsBanner : public engine::Component {
 public:
  static constexpr float kShowDelaySeconds = 1.0f;

  struct Settings {
    engine::Ref<engine::RectTransform> bannerBounds{};
  };

  AdsBanner() = default;
  explicit AdsBanner(Settings settings) : settings(std::move(settings)) {}
  void Construct(AdsService& ads) { adsService_ = ads; }

  /// Shows the banner over the marker now.
  void ShowBanner();
  /// The marker's rectangle in pixels of the logical screen, from its top-left corner.
  BannerRect ScreenRect() const;

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;

  Settings settings;
  engine::Ref<AdsService> adsService_;
  engine::TweenId pending = 0;
};

}  // namespace foundation
