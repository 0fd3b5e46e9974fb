#pragma once
// The lanes of Dabbit's race: one closed loop of points per lane, all of the same length, point k
// of every lane abreast of the others. A car drives through its lane's points one after another
// and back to the first after the last.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class BoxCollider3D;
}

namespace garage {

namespace DabbitRace {
class Car;
}

/// One control point of a piece of lane; its handler's place bends the lane.
class TrackPathPoint : public engine::Component {
 public:
  engine::Ref<engine::Object> handler{};

  glm::vec3 Handler() const;
  void SetHandler(glm::vec3 worldPosition);
  /// A point without a handler gets a child "Handler" that becomes it.
  void Validate();
};

/// One piece of a lane as it was laid out; only the points it produced are driven on.
class TrackPathPart : public engine::Component {
 public:
  bool IsUpdate = false;
  int pointsCount = 8;
  std::vector<engine::Ref<TrackPathPoint>> trackPathPoints{};

  const std::vector<glm::vec3>& Points() const { return points; }
  void SetPoints(std::vector<glm::vec3> p) { points = std::move(p); }

 private:
  std::vector<glm::vec3> points;
};

class TrackPath : public engine::Component {
 public:
  /// One lane's loop.
  struct Path {
    std::vector<glm::vec3> points{};
    std::vector<engine::Ref<TrackPathPart>> trackPathPoints{};
    float pathDistance = 0.0f;
    float speedMultiplier = 1.0f;

    const std::vector<glm::vec3>& Points() const { return points; }
    void SetPoints(std::vector<glm::vec3> p) { points = std::move(p); }
    const std::vector<engine::Ref<TrackPathPart>>& TrackPathPoints() const { return trackPathPoints; }
    void SetPathDistance(float d) { pathDistance = d; }
    float SpeedMultiplier() const { return speedMultiplier; }
    void SetSpeedMultiplier(float m) { speedMultiplier = m; }
  };

  struct Settings {
    /// One per lane, left to right.
    std::vector<Path> paths{};
    /// Where the trigger boxes along the track were laid out; not read while racing.
    std::vector<engine::Ref<engine::BoxCollider3D>> triggers{};
    engine::Ref<engine::Object> triggersHolder{};
  };

  TrackPath() = default;
  explicit TrackPath(Settings s) : settings(std::move(s)) {}

  /// Moves the car on to its lane's next point (wrapping to 0 after the last) and returns it.
  glm::vec3 GetNextPoint(DabbitRace::Car& car) const;
  /// The car's present point, on its present lane (after a lane change).
  glm::vec3 GetPoint(const DabbitRace::Car& car) const;
  glm::vec3 GetPoint(const DabbitRace::Car& car, int index) const;
  float GetSpeedMultiplier(int currentLine) const;

  const std::vector<Path>& paths() const { return settings.paths; }
  int pointCount() const;

 private:
  Settings settings;
};

/// Three loops around an oval, `laneWidth` apart and of `pointsPerLane` points each, with point k
/// of every lane on one line across the road. Point 0 is where the cars line up.
std::vector<TrackPath::Path> OvalLanes(glm::vec2 halfSize, float cornerRadius, float laneWidth, int pointsPerLane);

}  // namespace garage
