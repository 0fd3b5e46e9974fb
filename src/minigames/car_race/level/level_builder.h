#pragma once
// Levels and backdrops from their data files. A level is a road drawn as a line of points over a
// floor, a wall at its start, and the things along it, each placed by its distance along the road;
// a backdrop is a sky fixed to the camera and strips that scroll behind the road.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/scene.h"

namespace car_race {

/// The road's look for a map: its top strip and the ground below it.
struct RoadLook {
  std::string top;
  std::string fill;
};

RoadLook RoadLookOf(const std::string& map);

/// Surface heights of a road given as points left to right; between points the road is straight,
/// and at a point where two share an x it is a sheer step.
class RoadLine {
 public:
  explicit RoadLine(std::vector<glm::vec2> points) : points(std::move(points)) {}
  /// The highest surface at x (the top of a step), or the nearest end's height past the ends.
  float HeightAt(float x) const;
  const std::vector<glm::vec2>& all() const { return points; }
  float left() const { return points.empty() ? 0.0f : points.front().x; }
  float right() const { return points.empty() ? 0.0f : points.back().x; }

 private:
  std::vector<glm::vec2> points;
};

/// None (logged) when the data does not describe a level.
std::optional<engine::Template> LevelTemplate(const nlohmann::json& data, const std::string& map);
std::optional<engine::Template> BackgroundTemplate(const nlohmann::json& data);

}  // namespace car_race
