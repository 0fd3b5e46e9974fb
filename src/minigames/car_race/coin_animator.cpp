/*
 * Pays out a reward as flying coin pictures. StartAnimation decides how many fly, FlyCoins
 * launches them one after another, and CoinArrived adds a share to the total as each flight ends.
 * The total lives in the label's text, which is read back before each addition.
 */
#include "minigames/car_race/coin_animator.h"

#include <algorithm>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_manager.h"

namespace car_race {

int CoinAnimator::CurrentCoinsCount() const {
  if (!settings.totalCoinsText) return 0;
  // stoi throws on text that does not begin with a number and on one too large for an int; both
  // count as zero.
  try {
    return std::stoi(settings.totalCoinsText->text());
  } catch (...) {
    return 0;
  }
}

void CoinAnimator::SetAnimationSource(engine::Object* source) {
  settings.animationSource = source ? engine::Ref(*source) : engine::Ref<engine::Object>();
}

void CoinAnimator::StartAnimation(int coinsCount) {
  // Too few coins to fly one picture: a counting already under way keeps its own numbers.
  if (coinsCount < kCoinsPerPicture) return;
  rewardedCoinsCount_ = coinsCount;
  // The check above keeps the quotient from being zero, which CoinArrived later divides by.
  animatedCoinsCount_ = std::min({kMostFlying, coinsCount / kCoinsPerPicture, coinsCount});
  StartRoutine(FlyCoins());
}

engine::Routine CoinAnimator::FlyCoins() {
  engine::Object* source = settings.animationSource ? settings.animationSource.get() : &object();
  // A handle, because the source may be destroyed during the waits; each round tests it again.
  engine::Ref<engine::Object> from(*source);
  for (int i = 0; i < animatedCoinsCount_; ++i) {
    co_await engine::Seconds{kBetweenCoins};
    if (!settings.animatedCoin || !settings.animationTarget || !from) continue;
    engine::Object& coin = scene().Clone(settings.animatedCoin->object(), from->parent());
    coin.SetActive(true);
    coin.SetParent(&object(), true);
    coin.transform().SetPosition(from->transform().position());
    // Coin and animator may both be gone when the flight ends, so the callback holds handles to
    // them.
    engine::tween::MoveTo(coin.transform(), settings.animationTarget->transform().position(), settings.coinAnimationTime)
        .OnComplete([self = engine::Ref<CoinAnimator>(*this), c = engine::Ref<engine::Object>(coin), i] {
          if (c) c->Destroy();
          self.IfAlive([i](CoinAnimator& animator) { animator.CoinArrived(i); });
        });
  }
}

void CoinAnimator::CoinArrived(int index) {
  if (animatedCoinsCount_ <= 0) return;
  // 23 coins on 4 pictures give 5 each, and the last one also brings the remainder of 3: 5 + 5 + 5
  // + 8 = 23.
  int share = rewardedCoinsCount_ / animatedCoinsCount_;
  if (index + 1 == animatedCoinsCount_) {
    share += rewardedCoinsCount_ % animatedCoinsCount_;
    engine::tween::DelayedCall(kAfterLastCoin, [self = engine::Ref<CoinAnimator>(*this)] {
      self.IfAlive([](CoinAnimator& animator) { animator.onAnimationComplete(); });
    });
  }
  if (settings.coinClip) foundation::SoundManager::Instance().PlaySound(settings.coinClip, true);
  if (settings.totalCoinsText) settings.totalCoinsText->SetText(std::to_string(CurrentCoinsCount() + share));
}

}  // namespace car_race
