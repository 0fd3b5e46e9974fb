#pragma once
// The big wheel as the child sees it: the cabins with their prizes, and the handle that glows when
// a ride is waiting. A tap on the handle asks for a ride.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/ui/i_clicable.h"

namespace engine {
class Animator;
}

namespace economy {

class CabineView;

class SpinnWheelView : public engine::Component, public foundation::IClicable {
 public:
  static constexpr float kShineTime = 2.0f;
  /// The glow's trigger that swells it a few times, and its resting state with no glow.
  static constexpr const char* kGlowTrigger = "glow";
  static constexpr const char* kIdleState = "Idle";

  struct Settings {
    std::string handleReady{};
    std::string handlePlay{};
    engine::Ref<engine::SpriteRenderer> handle{};
    /// The glow round the handle; it swells a few times to call the child.
    engine::Ref<engine::Animator> handleGlowAnimator{};
    std::vector<engine::Ref<CabineView>> basketImg{};
  };

  SpinnWheelView() = default;
  explicit SpinnWheelView(Settings s) : settings(std::move(s)) {}

  void InitBaskets(const std::vector<foundation::PrizeModel>& prizes);
  void InitBasket(int index, const foundation::PrizeModel& prize);
  void Click() override;
  void BasketShine(int index, std::function<void()> onComplete);
  glm::vec3 GetBasketTransform(int index) const;
  void SetActiveHandleGlow(bool active);
  void SetHandleReady();
  void SetHandlePlay();
  size_t BasketCount() const { return settings.basketImg.size(); }

  engine::Event<> OnSpinHandleClick;

 private:
  Settings settings;
};

}  // namespace economy
