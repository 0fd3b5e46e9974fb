#include "economy/book/reward_item.h"

#include <memory>

#include "engine/core/tween.h"
#include "engine/ui/ui_tweens.h"

namespace economy {

void RewardItem::SetRewardImage(const std::string& sprite, bool shadowShown) {
  if (settings.rewardImage) {
    settings.rewardImage->SetSprite(sprite);
    settings.rewardImage->SetPreserveAspect(true);
  }
  if (settings.shadowImage) {
    // The shadow is the reward's own outline, so a covered cell still hints at what it holds.
    settings.shadowImage->SetSprite(sprite);
    settings.shadowImage->SetPreserveAspect(true);
    settings.shadowImage->SetColor(settings.shadowColor);
    settings.shadowImage->object().SetActive(shadowShown);
  }
}

void RewardItem::SetVisiability(bool visible) {
  if (settings.shadowImage) settings.shadowImage->object().SetActive(!visible);
}

void RewardItem::ShowState(foundation::RewardState state) {
  if (settings.readyGlow) settings.readyGlow->SetActive(state == foundation::RewardState::UNLOCKED);
  if (settings.takenMark) settings.takenMark->SetActive(state == foundation::RewardState::TAKEN);
}

void RewardItem::SetShadowColor(engine::Color color) {
  settings.shadowColor = color;
  if (settings.shadowImage) settings.shadowImage->SetColor(color);
}

bool RewardItem::shadowShown() const { return settings.shadowImage && settings.shadowImage->object().activeSelf(); }

engine::Routine RewardItem::HideShadowWithAnimation(float delay, float time, std::function<void()> onComplete) {
  co_await engine::Seconds{delay};
  if (!settings.shadowImage) {
    if (onComplete) onComplete();
    co_return;
  }
  engine::Image& shadow = *settings.shadowImage;
  float width = Get<engine::RectTransform>() ? Get<engine::RectTransform>()->size().x : shadow.rect().size().x;
  // The shadow slides sideways off its cell and fades as it goes, out from under the cell's mask.
  glm::vec2 to = shadow.rect().anchoredPosition() + glm::vec2(width, 0.0f);
  auto done = std::make_shared<bool>(false);
  engine::tween::AnchorMove(shadow.rect(), to, time).OnComplete([done] { *done = true; });
  engine::tween::Fade(shadow, 0.0f, time);
  // The wait reads the flag through a plain pointer: `done` outlives it in this frame.
  co_await engine::WaitUntil{[flag = done.get()] { return *flag; }};
  shadow.object().SetActive(false);
  if (onComplete) onComplete();
}

void RewardItem::PointerPressed() { OnRewardClicked(*this); }

}  // namespace economy
