#pragma once
// A drawn line through points: a cable, a path to follow, a drawn stroke. Points are in the
// object's space unless `worldSpace`; the width is in world units. A line may fade from one colour
// to another along its length and swell or taper by a width curve.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/drawable.h"

namespace engine {

/// How a line's width runs along it: keys of (share of the length from the start, 0 to 1; factor
/// of the width), straight between keys and held before the first and after the last. No keys is
/// a factor of 1 all along.
struct WidthCurve {
  std::vector<glm::vec2> keys{};

  static WidthCurve Constant(float factor) { return {{{0.0f, factor}, {1.0f, factor}}}; }
  float At(float along) const;
  /// The largest factor anywhere on the line.
  float Most() const;
};

/// A smooth curve through `points`, about one point per `spacing` of length, starting and ending
/// on the first and last point and passing through every one between; `points` as they are for a
/// spacing of 0 or less or fewer than two points.
std::vector<glm::vec3> SmoothPolyline(const std::vector<glm::vec3>& points, float spacing);

class LineRenderer : public Drawable {
 public:
  struct Settings {
    std::vector<glm::vec3> points{};
    /// The width, or with a width curve, what the curve's factors multiply.
    float width = 0.1f;
    /// The colour at the start, and all along unless there is an end colour.
    Color color = Color::White();
    /// The colour at the end, blended from `color` by the length travelled.
    std::optional<Color> endColor{};
    WidthCurve widthCurve{};
    bool loop = false;
    bool worldSpace = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
  };

  LineRenderer() = default;
  explicit LineRenderer(Settings s);

  std::vector<glm::vec3> points;
  float width = 0.1f;
  Color color = Color::White();
  std::optional<Color> endColor;
  WidthCurve widthCurve;
  bool loop = false;
  bool worldSpace = false;

 private:
  bool WorldBounds(Bounds& out) const override;
  void Emit(DrawList& list) const override;
  std::vector<glm::vec3> WorldPoints() const;
};

}  // namespace engine
