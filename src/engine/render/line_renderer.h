#pragma once
// A drawn line through points: a cable, a path to follow, a drawn stroke. Points are in the
// object's space unless `worldSpace`; the width is in world units.
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/drawable.h"

namespace engine {

class LineRenderer : public Drawable {
 public:
  struct Settings {
    std::vector<glm::vec3> points{};
    float width = 0.1f;
    Color color = Color::White();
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
  bool loop = false;
  bool worldSpace = false;

 private:
  bool WorldBounds(Bounds& out) const override;
  void Emit(DrawList& list) const override;
  std::vector<glm::vec3> WorldPoints() const;
};

}  // namespace engine
