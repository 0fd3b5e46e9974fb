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
  /// The clip the reward plays from the start each time it is shown.
  static constexpr const char* kRevealState = "reveal";

  GiftRewardAnimationControl() = default;

  /// Clip event: the reward is shown.
  void RewardReached();
  /// Clip event: the reward has left the box.
  void OnGiftExitBox();

  engine::Event<> OnRewardReached;
  engine::Event<> OnGiftExit;

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnClipEvent(const engine::ClipEvent& clipEvent);
};

}  // namespace economy
