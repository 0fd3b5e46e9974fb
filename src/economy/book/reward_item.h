#pragma once
// One reward's cell on a page of the reward book: the reward's picture under a shadow that slides
// away once the reward is taken.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "foundation/save/rewards_data.h"

namespace economy {

class RewardItem : public engine::Component, public engine::PointerDownHandler {
 public:
  struct Settings {
    engine::Ref<engine::Image> rewardImage{};
    engine::Ref<engine::Image> shadowImage{};
    engine::Color shadowColor = engine::Color::Hex(0x6B5B8C);
    /// The glow round a reward waiting to be taken, and the tick on one out in the street.
    engine::Ref<engine::Object> readyGlow{};
    engine::Ref<engine::Object> takenMark{};
  };

  RewardItem() = default;
  explicit RewardItem(Settings settings) : settings(std::move(settings)) {}

  /// The picture, and whether the shadow covers it.
  void SetRewardImage(const std::string& sprite, bool shadowShown);
  void SetVisiability(bool visible);
  /// The glow or the tick that goes with a saved state.
  void ShowState(foundation::RewardState state);
  /// After `delay` seconds the shadow slides off the cell over `time` seconds.
  engine::Routine HideShadowWithAnimation(float delay, float time, std::function<void()> onComplete);
  void PointerPressed();

  engine::Color ShadowColor() const { return settings.shadowColor; }
  void SetShadowColor(engine::Color color);
  bool shadowShown() const;

  /// The cell's saved entry, or an unsaved not-received one.
  foundation::RewardData rewardData{};
  /// The cell offers the advert now.
  bool hasAdButton = false;

  engine::Event<RewardItem&> OnRewardClicked;

 private:
  void OnPointerDown(engine::PointerEventData&) override { PointerPressed(); }

  Settings settings;
};

}  // namespace economy
