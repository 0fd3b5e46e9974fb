#pragma once
// The reward inside a gift box (a picture or a coin pile). Its clips say when it has arrived at
// its show place and when it has left the box; the box listens to both.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
struct ClipEvent;
}

namespace economy {

class GiftRewardAnimationControl : public engine::Component {
 public:
  GiftRewardAnimationControl() = default;

  /// Clip event: the reward is shown.
  void RewardReached();
  /// Clip event: the reward has left the box.
  void OnGiftExitBox();

  engine::Event<> OnRewardReached;
  engine::Event<> OnGiftExit;

 private:
  void OnCreated() override;
  void OnClipEvent(const engine::ClipEvent& clipEvent);
};

}  // namespace economy
