#pragma once
// The body of a cable from a plug or a clamp to where it leads, redrawn every frame so it follows
// whatever holds it: a soft stroke, or straight pieces of cable laid end to end along its sag.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class LineRenderer;
}

namespace garage {

class CableStroke : public engine::Component {
 public:
  struct Settings {
    /// The drawn lines of the cable, its dark rim first; every one gets the same path.
    std::vector<engine::Ref<engine::LineRenderer>> lines{};
    /// Straight pieces, each drawn from its left end and one unit long, stretched one after
    /// another along the cable.
    std::vector<engine::Ref<engine::Object>> pieces{};
    /// Where the cable leaves its holder, in the holder's space.
    glm::vec3 from{0.0f};
    /// Where it ends: a fixed point of the world, or, without one, this far below where it leaves.
    engine::Ref<engine::Object> to{};
    glm::vec3 drop{0.0f, -6.0f, 0.0f};
    /// How far the middle of the cable sags below the straight line.
    float sag = 0.6f;
  };

  static constexpr int kPoints = 12;
  /// How far each piece reaches over the next, so the joints do not show.
  static constexpr float kOverlap = 0.04f;

  CableStroke() = default;
  explicit CableStroke(Settings s) : settings(std::move(s)) {}

 private:
  void OnActivated() override { Redraw(); }
  void LateTick() override { Redraw(); }
  void Redraw();

  Settings settings;
};

}  // namespace garage
