#pragma once
// The shared reward motions: coins or spins that burst out where a reward was won and fly one by
// one into the counter that receives them, the counter bouncing as each lands; and the pump that
// wobbles a button to catch a child's eye. Nothing here touches the player's record.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Canvas;
}

namespace foundation {

class AnimationCollection {
 public:
  /// However large the reward, no more icons than this fly.
  static constexpr int kMaxFlyingItems = 5;
  /// Seconds between one icon leaving and the next.
  static constexpr float kItemGap = 0.15f;
  static constexpr float kFlightSeconds = 0.5f;
  /// How far the flight dips before it heads for the counter, as a share of its length.
  static constexpr float kDip = 0.35f;
  /// An icon shrinks to this share of its size as it flies in.
  static constexpr float kLandingScale = 0.7f;
  static constexpr float kCounterBounce = 1.1f;
  static constexpr float kCounterBounceSeconds = 0.05f;
  /// A landed icon is hidden this long after it lands, and gone this long after that.
  static constexpr float kHideAfterLanding = 0.05f;
  static constexpr float kDestroyAfterHiding = 0.1f;

  /// Flies up to five copies of `item` (an icon to copy) under `parent` from `from` to `to` (world
  /// positions), bouncing `itemsContainer` (may be null) as each lands. The first leaves `delay`
  /// seconds after the call. Returns at once.
  static void Animate(const engine::Object& item, engine::Object& parent, int32_t amount, glm::vec3 from, glm::vec3 to,
                      engine::Object* itemsContainer, float delay);

  /// The flight's curve: a cubic through S, C, E, E, where C lies off to the side so the icon
  /// dips below its start before it turns for the counter.
  static glm::vec3 FlightControlPoint(glm::vec3 start, glm::vec3 end);
  static glm::vec3 FlightPoint(glm::vec3 start, glm::vec3 end, float t);

  /// Pumps and wobbles `obj` `pumpsCount` times, one every three seconds; start it on a component
  /// of the caller's. Stopping it early lets the motions already under way finish.
  static engine::Routine PumpAndRotate(engine::Ref<engine::Object> obj, int32_t pumpsCount);
  static constexpr float kPumpScale = 1.1f;
  static constexpr float kPumpLegSeconds = 0.35f;
  static constexpr float kWobbleDegrees = 5.0f;
  static constexpr float kWobbleInSeconds = 0.1f;
  static constexpr float kWobbleLegSeconds = 0.2f;
  static constexpr float kPumpPause = 3.0f;

  /// A world point as seen by the main camera, relative to the canvas's centre in canvas pixels.
  static glm::vec3 WorldToCanvasPoint(const engine::Canvas& canvas, glm::vec3 world);
};

}  // namespace foundation
