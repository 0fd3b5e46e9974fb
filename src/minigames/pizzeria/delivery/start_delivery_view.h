#pragma once
// The map screen before the ride: two of the town's routes, drawn at random, each on a big card;
// the card the child presses is built and ridden.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {
class Button;
}
namespace minigames {
class Helper;
class ResultView;
}  // namespace minigames

namespace pizzeria {

class RunnerDelivery;

class StartDeliveryView : public engine::Component {
 public:
  struct Road {
    /// The route's picture on its card.
    std::string roadView{};
    /// Builds the route (an object with a `Level`).
    engine::Template roadObject{};
  };
  struct Settings {
    engine::Ref<engine::Button> selectFirstWay{};
    engine::Ref<engine::Button> selectSecondWay{};
    engine::Ref<RunnerDelivery> runnerDelivery{};
    engine::Ref<minigames::ResultView> resultView{};
    std::vector<Road> roads{};
    engine::Ref<minigames::Helper> leftPointer{};
  };

  StartDeliveryView() = default;
  explicit StartDeliveryView(Settings s) : settings(std::move(s)) {}

  void ChooseRoad(const Road& road);
  /// A route drawn from those not yet offered; an empty road when none is left.
  Road GetRandomRoad();
  void SelectRoads();
  void Hide();
  void RestartLevel();
  void ShowResultHandler() {}

  const Road& firstRoad() const { return first; }
  const Road& secondRoad() const { return second; }
  size_t roadsLeft() const { return settings.roads.size(); }

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  void ShowRoad(engine::Button* button, const Road& road);

  Settings settings;
  Road first;
  Road second;
  bool chosen = false;
};

/// The hand that shows the first route card on the map screen.
class PizzaDeliveryHelper : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> firstRoad{};
    engine::Ref<minigames::Helper> leftPointer{};
  };
  static constexpr float kDelay = 0.2f;
  PizzaDeliveryHelper() = default;
  explicit PizzaDeliveryHelper(Settings s) : settings(std::move(s)) {}
  void ShowHint();

 private:
  void OnSceneStart() override;
  Settings settings;
};

/// A picture that always turns its face to the camera, standing upright.
class LookAtCamera : public engine::Component {
 private:
  void Tick() override;
};

/// Tells the rider to turn (kept for routes that turn it by a signal of their own).
class Deliveryman : public engine::Component {
 public:
  void Rotate(float angle, glm::vec3 direction) { RotateTo(angle, direction); }
  engine::Event<float, glm::vec3> RotateTo;
};

namespace Runner {
/// Reports where its target stands and keeps its camera at the world's origin.
class CameraFollow : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> target{};
    engine::Ref<engine::Object> cameraTransform{};
  };
  CameraFollow() = default;
  explicit CameraFollow(Settings s) : settings(std::move(s)) {}
  glm::vec3 targetPosition() const;
  glm::vec3 targetRotation() const;

 private:
  void LateTick() override;
  Settings settings;
};
}  // namespace Runner

}  // namespace pizzeria
