/*
 * Widens the wave strips on each tick and puts a strip back to its start size at the limit.
 */
#include "minigames/firestation/boat/wave_simulation.h"

#include "engine/render/sprite_renderer.h"

namespace firestation {

void WaveSimulation::Tick() {
  for (size_t i = 0; i < settings.waves.size(); ++i) {
    engine::SpriteRenderer* wave = settings.waves[i].get();
    if (!wave) continue;
    glm::vec2 size = wave->size();
    // Growth goes by ticks, not seconds: strip 0 gains 0.9 * 0.009 = 0.0081, strip 2 gains 0.0261.
    size.x += (static_cast<float>(i) + kLaneStart) * kGrowth;
    if (size.x >= kLongest) {
      ResetWave(*wave);
    } else {
      wave->SetSize(size);
    }
  }
}

void WaveSimulation::ResetWave(engine::SpriteRenderer& renderer) { renderer.SetSize(settings.startTileSize); }

}  // namespace firestation
