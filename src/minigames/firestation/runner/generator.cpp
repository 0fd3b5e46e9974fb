/*
 * Fills the road with randomly picked templates at even distances and keeps handles to those whose
 * root has a GenerationElement. Generate needs the templates beforehand, so SetCars has to precede
 * it. The handles stay listed after their objects are gone, which is why the later passes check
 * that each is still alive.
 */
#include "minigames/firestation/runner/generator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <string>

namespace firestation {

void Generator::Generate(std::vector<TrackPosition> lines) {
  trackPositions = std::move(lines);
  cachedX = settings.startPosX;
  engine::log::Info("{}: {} templates on {} lines", name(), settings.objects.size(), trackPositions.size());
  if (settings.count <= 0.0f || settings.objects.empty() || trackPositions.empty()) return;
  std::vector<float> open;
  for (const TrackPosition& p : trackPositions) {
    if (!p.lockPosition) open.push_back(p.position);
  }
  auto& rng = engine::Rand();
  for (int i = 0; static_cast<float>(i) < settings.count; ++i) {
    // Stepping first leaves startPosX itself empty: with start 0, step 10 and count 2.5, spawns
    // stand at 10, 20 and 30.
    cachedX += settings.step;
    const engine::Template& build = settings.objects[rng.Range(0, static_cast<int>(settings.objects.size()))];
    engine::Object& o = scene().Instantiate(build, name() + " " + std::to_string(i + 1));
    auto* element = o.Get<GenerationElement>();
    float y = 0.0f;
    // Bottom placement takes the third entry, even a locked one. A two-line road falls back to a
    // random open line; with none open, y stays 0.
    if (element && element->ObstaclePosition() == TypePosition::Bottom && trackPositions.size() > 2) {
      y = trackPositions[2].position;
    } else if (!open.empty()) {
      y = open[rng.Range(0, static_cast<int>(open.size()))];
    }
    o.transform().SetPosition({cachedX, y, 0.0f});
    if (element) newObjects.emplace_back(*element);
  }
}

void Generator::ClearObjects() {
  for (auto& e : newObjects) e.IfAlive([](GenerationElement& g) { g.object().Destroy(); });
}

std::vector<GenerationElement*> Generator::Spawned() const {
  std::vector<GenerationElement*> out;
  for (auto& e : newObjects) {
    // A handle can still be alive after removal was requested, so both are checked.
    if (e && !e->object().destroyRequested()) out.push_back(e.get());
  }
  return out;
}

void CarGenerator::SetCars(std::vector<engine::Template> cars) {
  settings.objects = std::move(cars);
  engine::log::Info("Cars {}", settings.objects.size());
}

void CarGenerator::StopCars() {
  for (auto& e : newObjects) {
    e.IfAlive([](GenerationElement& g) {
      // Stop goes first so that a Rocket ends its firing routine before it is removed.
      g.Stop();
      g.object().Destroy();
    });
  }
}

}  // namespace firestation
