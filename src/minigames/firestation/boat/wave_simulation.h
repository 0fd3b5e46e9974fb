#pragma once
// The sea's moving surface: strips of waves that stretch sideways, the lower ones faster, and
// start again once long enough.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace firestation {

class WaveSimulation : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<engine::SpriteRenderer>> waves{};
    glm::vec2 startTileSize{20.0f, 1.0f};
  };
  /// Width added each frame to strip i is (i + kLaneStart) * kGrowth.
  static constexpr float kLaneStart = 0.9f;
  static constexpr float kGrowth = 0.009f;
  static constexpr float kLongest = 176.0f;

  WaveSimulation() = default;
  explicit WaveSimulation(Settings s) : settings(std::move(s)) {}

  void ResetWave(engine::SpriteRenderer& renderer);

 private:
  void Tick() override;

  Settings settings;
};

}  // namespace firestation
