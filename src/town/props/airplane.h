#pragma once
// The little plane in the sky. Once it shows its flying picture it shuttles between two points for
// good, turning round at each end.
#include <string>

#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"

namespace town {

class Airplane : public engine::Component {
 public:
  /// A negative speed is replaced at the start by one drawn from this range.
  static constexpr float kRandomSpeedMin = 0.1f;
  static constexpr float kRandomSpeedMax = 1.0f;
  static constexpr float kFirstFlightDelay = 0.1f;

  struct Settings {
    /// The picture the plane flies with.
    std::string activeSpriteId{};
    engine::Ref<engine::Object> startPoint{};
    engine::Ref<engine::Object> endPoint{};
    /// World units a second.
    float speed = 2.0f;
    /// The trail; may be absent.
    engine::Ref<engine::Object> particles{};
    int dir = -1;
  };

  explicit Airplane(Settings settings) : settings(std::move(settings)) {}

  void FlyTween();
  void FlipParticles(int dir);
  bool inRoute() const { return inRouteFlag; }
  float speed() const { return settings.speed; }

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void Tick() override;
  void OnDestroyed() override;
  bool ShowsActivePicture() const;
  void Turn();

  Settings settings;
  engine::Ref<engine::SpriteRenderer> currentSprite;
  bool inited = false;
  bool inRouteFlag = false;
  engine::TweenId tween = 0;
};

}  // namespace town
