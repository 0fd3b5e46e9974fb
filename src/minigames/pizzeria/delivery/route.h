#pragma once
// What a route is made of: lane sections whose points may carry an obstacle, corners that turn the
// rider, and the customer's door at the end, where the pizza is handed over and the game ends.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "minigames/pizzeria/delivery/runner_delivery.h"

namespace engine {
class Animator;
class BoxCollider3D;
class Collider3D;
}  // namespace engine
namespace minigames {
class ResultView;
}
namespace characters {
class CharactersNeedsController;
}

namespace pizzeria {

class FinnishDelivery;
class ObstacleSpawner;

/// The rider this collider belongs to, if any (the rider's own object or one below it).
RunnerDelivery* RiderOf(engine::Collider3D& other);

/// Something standing in a lane: the rider who runs into it stops for a moment.
class ObstacleRunner : public engine::Component {
 public:
  engine::Event<> CharacterCollide;
  static constexpr float kHideAfter = 1.5f;
  engine::Routine HideObstacle();

 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;
};

/// One lane of a stretch of road: its children are the points an obstacle may stand on.
class PointLine : public engine::Component {
 public:
  /// Puts `count` obstacles on points drawn at random, one a point; a line asked for more than it
  /// has free points fills what it has.
  void CreateObstacles(const std::vector<engine::Template>& obstacles, int count);
  const std::vector<engine::Ref<engine::Object>>& freePoints() const { return points; }

  engine::Event<> CharacterCollide;

 private:
  void OnCreated() override;

  std::vector<engine::Ref<engine::Object>> points;
};

class ObstacleSpawner : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Template> obstacles{};
    int countObstaclesInLine = 1;
  };
  ObstacleSpawner() = default;
  explicit ObstacleSpawner(Settings s) : settings(std::move(s)) {}

  void GenerateObstacles();
  int CountCollide() const { return countCollide; }
  const std::vector<engine::Ref<PointLine>>& Lines() const { return lines; }

 private:
  void OnCreated() override;

  Settings settings;
  std::vector<engine::Ref<PointLine>> lines;
  int countCollide = 0;
};

/// A corner across the whole road: the rider who reaches it turns to the new direction and rides
/// on in `line`.
class RoadRotation : public engine::Component {
 public:
  struct Settings {
    float angle = 0.0f;
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    RoadLine line = RoadLine::Middle;
  };
  RoadRotation() = default;
  explicit RoadRotation(Settings s) : settings(s) {}
  const Settings& corner() const { return settings; }

 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;

  Settings settings;
};

/// The friend who waits for the pizza at the end of the route.
class Customer : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Animator> animator{};
    /// The box in its hands, shown once it has taken it.
    engine::Ref<engine::Object> package{};
  };
  Customer() = default;
  explicit Customer(Settings s) : settings(std::move(s)) {}
  engine::Animator* animator() const { return settings.animator.get(); }
  engine::Object* package() const { return settings.package.get(); }

 private:
  Settings settings;
};

class FinnishDelivery : public engine::Component {
 public:
  struct Settings {
    int maxCoins = 10;
    int coinsPerCollide = 1;
    engine::Ref<Customer> customer{};
    /// The box the rider carries, handed over to the customer.
    engine::Ref<engine::Object> riderPackage{};
  };
  static constexpr float kWalkSeconds = 3.0f;
  static constexpr float kReactionAfter = 2.0f;
  static constexpr float kFinishAfter = 5.0f;
  static constexpr glm::vec3 kBesideRider{1.0f, 0.0f, 0.0f};

  FinnishDelivery() = default;
  explicit FinnishDelivery(Settings s) : settings(std::move(s)) {}
  void Construct(characters::CharactersNeedsController& needs);

  void SetResultView(minigames::ResultView& view);
  void PlayCustomerFeedbackAnimation(bool happy);
  void ExitGame(bool completeGame);
  void CalculateCoins(int countCollide);
  void SetRiderPackage(engine::Object& package) { settings.riderPackage = package; }
  Customer* customer() const { return settings.customer.get(); }
  bool reached() const { return finished; }

  engine::Event<> OnFinish;

 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;
  void OnDestroyed() override;

  Settings settings;
  engine::Ref<minigames::ResultView> resultView;
  engine::Ref<characters::CharactersNeedsController> needsController;
  bool finished = false;
  bool leaving = false;
};

/// A whole route, made from its template when the child picks it on the map.
class Level : public engine::Component {
 public:
  struct Settings {
    engine::Ref<ObstacleSpawner> obstacleSpawner{};
    engine::Ref<FinnishDelivery> finnishDelivery{};
    float timeToFinish = 30.0f;
  };
  Level() = default;
  explicit Level(Settings s) : settings(std::move(s)) {}

  void Init(minigames::ResultView& view);
  ObstacleSpawner* obstacles() const { return settings.obstacleSpawner.get(); }
  FinnishDelivery* finish() const { return settings.finnishDelivery.get(); }
  float timeToFinish() const { return settings.timeToFinish; }

 private:
  Settings settings;
};

}  // namespace pizzeria
