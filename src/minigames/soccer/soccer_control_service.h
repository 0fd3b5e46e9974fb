#pragma once
// The child's kick: a press on the ball (or anything of the pitch's goal) and a swipe up towards
// the goal. The swipe's speed, in screen pixels a second, is the kick. A tap, a flat or downward
// swipe, or one too short to time kicks nothing.
#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/soccer/ball_soccer.h"

namespace foundation {
class AudioService;
}

namespace soccer {

class SoccerControlService : public engine::Component, public IInput {
 public:
  /// A swipe whose direction rises less than this is no kick.
  static constexpr float kFlattest = 0.05f;

  struct Settings {
    /// The press ray's length.
    float layerMask = 8192.0f;
  };

  SoccerControlService() = default;
  explicit SoccerControlService(Settings s) : settings(s) {}
  void Construct(SoccerGameController& controller, foundation::AudioService& audio);

  Kick& OnSwipeEnded() override { return onSwipeEnded; }

  /// The kick of a swipe from `from` to `to` (screen pixels) over `seconds`, or none when it is no kick.
  static std::optional<glm::vec3> SwipeKick(glm::vec2 from, glm::vec2 to, float seconds);

 private:
  void Tick() override;

  Settings settings;
  engine::Ref<SoccerGameController> gameController;
  engine::Ref<foundation::AudioService> audioService;
  glm::vec3 startPos{0.0f};
  glm::vec3 endPos{0.0f};
  double startInterval = 0.0;
  double finishInterval = 0.0;
  bool isHitObject = false;
  Kick onSwipeEnded;
};

}  // namespace soccer
