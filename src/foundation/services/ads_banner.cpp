/*
 * Turns a marker in the scene into a banner request: its graphics are switched off at the start,
 * and after a delay its rectangle goes to the advert service. Deactivation undoes both halves, the
 * waiting call and the banner.
 */
#include "foundation/services/ads_banner.h"

#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace foundation {

void AdsBanner::OnSceneStart() {
  if (!settings.bannerBounds) return;
  for (auto* graphic : settings.bannerBounds->object().GetAll<engine::Graphic>()) graphic->SetEnabled(false);
  pending = engine::tween::DelayedCall(kShowDelaySeconds, [this] {
    pending = 0;
    ShowBanner();
  }).id();
}

void AdsBanner::OnDeactivated() {
  // The waiting call holds this object, so it must not outlive it or raise a banner after the
  // screen is gone.
  engine::tween::Cancel(pending);
  pending = 0;
  adsService_.IfAlive([](AdsService& ads) { ads.HideBanner(); });
}

void AdsBanner::ShowBanner() {
  if (!settings.bannerBounds) return;
  adsService_->ShowBanner(ScreenRect());
}

BannerRect AdsBanner::ScreenRect() const {
  const engine::RectTransform& bounds = *settings.bannerBounds;
  glm::vec3 scale = bounds.transform().lossyScale();
  glm::vec2 size = bounds.size() * glm::vec2(scale.x, scale.y);
  glm::vec3 at = bounds.transform().position();
  glm::vec2 pivot = bounds.pivot();
  return BannerRect{
      .x = at.x - size.x * pivot.x,
      .y = engine::Screen::height() - at.y - size.y * (1.0f - pivot.y),
      .width = size.x,
      .height = size.y,
  };
}

}  // namespace foundation
