#pragma once
// A pile of coins placed in a scene (over a mended car, in a gift box) that fly one after another
// into the game's coin counter, each adding its share as it lands.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class RectTransform;
}

namespace foundation {
class AudioService;
}

namespace minigames {

class CoinFrame;

class CoinsStack : public engine::Component {
 public:
  /// World: the coins are scene objects and the counter a screen element. Canvas: the coins are
  /// interface elements in the counter's own space.
  enum class CoinsType : int { World = 0, Canvas = 1 };

  struct Settings {
    CoinsType coinsType = CoinsType::World;
    /// In flight order.
    std::vector<engine::Ref<engine::Object>> coins{};
    engine::ClipRef coinCollectSound{};
    engine::ClipRef coinsShowSound{};
    engine::Ref<engine::RectTransform> target{};
  };

  static constexpr float kWaitBeforeFlight = 1.0f;
  static constexpr float kGapBetweenCoins = 0.01f;
  static constexpr float kFlightSeconds = 0.6f;

  CoinsStack() = default;
  explicit CoinsStack(Settings s) : settings(std::move(s)) {}

  /// Flies every coin into `targetCoin`; the stack's own kind decides how the target is reached,
  /// whatever kind the caller names.
  void StartMoveTo(CoinsType coinsType, CoinFrame& targetCoin, int additionPerObject);
  void PlayCoinShowSound(float delay, bool loop);
  void PlayCoinCollectSound(float delay, bool loop);

  /// Raised when the last coin has landed.
  engine::Event<> CompleteMoving;

  CoinsType coinsType() const { return settings.coinsType; }

 private:
  engine::Routine MoveCoins(glm::vec3 destination, engine::Ref<CoinFrame> targetCoin, int additionPerObject);
  void PlayClip(const engine::ClipRef& clip, float delay, bool loop);

  Settings settings;
  engine::Ref<foundation::AudioService> audioService;
};

}  // namespace minigames
