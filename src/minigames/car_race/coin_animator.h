#pragma once
// Coins that fly one after another from a spot to a counter, each adding its share as it lands, so
// the counter ends exactly the given number higher. A second after the last coin lands the
// counting is over.
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace car_race {

class CoinAnimator : public engine::Component {
 public:
  static constexpr int kMostFlying = 15;
  /// One picture flies for this many coins.
  static constexpr int kCoinsPerPicture = 5;
  static constexpr float kBetweenCoins = 0.05f;
  static constexpr float kAfterLastCoin = 1.0f;

  struct Settings {
    engine::Ref<engine::Label> totalCoinsText{};
    /// Where the coins start; the animator itself when unset.
    engine::Ref<engine::Object> animationSource{};
    engine::Ref<engine::Object> animationTarget{};
    engine::Ref<engine::Image> animatedCoin{};
    engine::ClipRef coinClip{};
    float coinAnimationTime = 0.5f;
  };

  explicit CoinAnimator(Settings settings) : settings(std::move(settings)) {}

  /// A count below the coins of one picture flies nothing and changes nothing.
  void StartAnimation(int coinsCount);
  int CurrentCoinsCount() const;
  void SetAnimationSource(engine::Object* source);

  engine::Event<> onAnimationComplete;
  int rewardedCoinsCount() const { return rewardedCoinsCount_; }
  int animatedCoinsCount() const { return animatedCoinsCount_; }

 private:
  engine::Routine FlyCoins();
  void CoinArrived(int index);

  Settings settings;
  int rewardedCoinsCount_ = 100;
  int animatedCoinsCount_ = 20;
};

}  // namespace car_race
