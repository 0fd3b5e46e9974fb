/*
 * Answers where a car drives next and builds the loops it drives on. OvalLanes samples an oval's
 * middle line at even steps, shifts each sample sideways into three lanes and measures them. While
 * racing, a car's line picks the path and its CurrentPointIndex picks the point, so TrackPath
 * keeps no state per car.
 */
#include "minigames/garage/race/track_path.h"

#include <cmath>

#include "engine/core/scene.h"
#include "minigames/garage/race/car.h"

namespace garage {

glm::vec3 TrackPathPoint::Handler() const { return handler ? handler->transform().position() : transform().position(); }

void TrackPathPoint::SetHandler(glm::vec3 worldPosition) {
  Validate();
  handler->transform().SetPosition(worldPosition);
}

void TrackPathPoint::Validate() {
  if (handler) return;
  engine::Object& made = scene().Create("Handler", &object());
  handler = made;
}

// Lane 0 speaks for the others, which holds while the lanes have equal numbers of points, as
// OvalLanes gives them.
int TrackPath::pointCount() const { return settings.paths.empty() ? 0 : static_cast<int>(settings.paths[0].points.size()); }

// Const for the track, yet it steps the car's own index. In a lane of 40 points, index 38 gives 39
// and index 39 gives 0.
glm::vec3 TrackPath::GetNextPoint(DabbitRace::Car& car) const {
  const auto& points = settings.paths.at(static_cast<size_t>(car.CurrentLine())).points;
  car.CurrentPointIndex = car.CurrentPointIndex + 1 >= static_cast<int>(points.size()) ? 0 : car.CurrentPointIndex + 1;
  return points.at(static_cast<size_t>(car.CurrentPointIndex));
}

glm::vec3 TrackPath::GetPoint(const DabbitRace::Car& car) const { return GetPoint(car, car.CurrentPointIndex); }

glm::vec3 TrackPath::GetPoint(const DabbitRace::Car& car, int index) const {
  return settings.paths.at(static_cast<size_t>(car.CurrentLine())).points.at(static_cast<size_t>(index));
}

float TrackPath::GetSpeedMultiplier(int currentLine) const {
  return settings.paths.at(static_cast<size_t>(currentLine)).speedMultiplier;
}

namespace {

// A point of the oval's middle line at arc length s, with the outward side there.
struct Sample {
  glm::vec2 at;
  glm::vec2 outward;
};

// Walks the nine legs, taking each length off s until the rest falls inside one. With half (10,
// 6), r = 2 and s = 12, the half straight takes 8 and the first corner 3.14, so 0.86 is left on
// the next side, at (10, -3.14).
Sample OnOval(glm::vec2 half, float r, float s) {
  const float sx = 2.0f * (half.x - r), sz = 2.0f * (half.y - r), arc = 0.5f * glm::pi<float>() * r;
  // Laps run anticlockwise seen from above, starting in the middle of the near straight.
  const float legs[8] = {sx * 0.5f, arc, sz, arc, sx, arc, sz, arc};
  const glm::vec2 corners[4] = {{half.x - r, -half.y + r}, {half.x - r, half.y - r}, {-half.x + r, half.y - r}, {-half.x + r, -half.y + r}};
  float left = s;
  for (int i = 0; i < 9; ++i) {
    float len = i == 8 ? sx * 0.5f : legs[i];
    // The ninth leg takes whatever is left, so a rounding excess in s still lands on the last
    // straight.
    if (left > len && i < 8) {
      left -= len;
      continue;
    }
    switch (i) {
      case 0: return {{left, -half.y}, {0, -1}};
      case 8: return {{-half.x + r + left, -half.y}, {0, -1}};
      case 2: return {{half.x, -half.y + r + left}, {1, 0}};
      case 4: return {{half.x - r - left, half.y}, {0, 1}};
      case 6: return {{-half.x, half.y - r - left}, {-1, 0}};
      default: {
        int c = (i - 1) / 2;
        // Corner c starts at -90 degrees plus 90 for each corner before it, and left / r is the
        // angle already turned. Corner 0 so swings the outward side from (0, -1) to (1, 0),
        // matching the straights at both ends.
        float a = -0.5f * glm::pi<float>() + 0.5f * glm::pi<float>() * static_cast<float>(c) + left / r;
        glm::vec2 out{std::cos(a), std::sin(a)};
        return {corners[c] + out * r, out};
      }
    }
  }
  return {{0, -half.y}, {0, -1}};
}

}  // namespace

std::vector<TrackPath::Path> OvalLanes(glm::vec2 halfSize, float cornerRadius, float laneWidth, int pointsPerLane) {
  const float length = 4.0f * (halfSize.x - cornerRadius) + 4.0f * (halfSize.y - cornerRadius) +
                       2.0f * glm::pi<float>() * cornerRadius;
  std::vector<TrackPath::Path> lanes(3);
  for (int k = 0; k < pointsPerLane; ++k) {
    Sample s = OnOval(halfSize, cornerRadius, length * static_cast<float>(k) / static_cast<float>(pointsPerLane));
    for (int lane = 0; lane < 3; ++lane) {
      // Lane 0 is on the left of a car driving anticlockwise: the inside of the loop.
      glm::vec2 p = s.at + s.outward * (laneWidth * static_cast<float>(lane - 1));
      // The oval's second coordinate becomes world z, and the road lies flat at y = 0.
      lanes[static_cast<size_t>(lane)].points.push_back({p.x, 0.0f, p.y});
    }
  }
  for (auto& lane : lanes) {
    float d = 0.0f;
    // The modulo adds the stretch from the last point back to the first, which closes the loop.
    for (size_t i = 0; i < lane.points.size(); ++i) d += glm::distance(lane.points[i], lane.points[(i + 1) % lane.points.size()]);
    lane.SetPathDistance(d);
  }
  return lanes;
}

}  // namespace garage
