#pragma once
// A coin bubble of the bonus: it rises until it is popped (its coins fly to the counter) or floats
// away off the top.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace minigames {
class CoinFrame;
}

namespace firestation {

/// What a bubble holds: how many coins, and the picture of them.
struct BonusCoin {
  int coin = 1;
  std::string coinSprite{};
};

class Bubble : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    engine::Ref<engine::Animator> animator{};
    /// A flying coin.
    engine::Template coin{};
    /// World units a second.
    float speed = 1.5f;
  };

  static constexpr float kPopTime = 0.6f;
  static constexpr float kCoinGap = 0.1f;
  static constexpr float kCoinFlight = 1.0f;
  static constexpr float kCoinEndScale = 0.6f;

  Bubble() = default;
  explicit Bubble(Settings s) : settings(std::move(s)) {}

  void Init(BonusCoin bonusCoin, minigames::CoinFrame& coinFrame, int sortingOrder);
  void StopMoving() { isMoving = false; }
  bool isBolobed() const { return isBlobed; }
  bool pressed() const { return popped; }
  void Blob();

  engine::Event<int> Collect;

 private:
  void MousePressed() override;
  void Tick() override;
  engine::Routine GetDelay();
  void FlyCoin();

  Settings settings;
  BonusCoin bonus{};
  engine::Ref<minigames::CoinFrame> frame;
  bool isMoving = true;
  bool isBlobed = false;
  bool popped = false;
};

/// Past this line a bubble is gone, and its coins with it.
class BubbleTrigger : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace firestation
