#pragma once
// Lays out one kind of spawn along the road once per attempt: every `step` from `startPosX`, each
// on a line its placement picks. The runner has three: coins, traffic and boosters.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "minigames/firestation/runner/generation_element.h"
#include "minigames/firestation/runner/track.h"

namespace firestation {

class Generator : public engine::Component {
 public:
  struct Settings {
    float startPosX = 0.0f;
    float step = 10.0f;
    /// How many, rounded up.
    float count = 0.0f;
    std::vector<engine::Template> objects{};
  };

  Generator() = default;
  explicit Generator(Settings s) : settings(std::move(s)) {}

  void Generate(std::vector<TrackPosition> trackPositions);
  void ClearObjects();
  /// Everything this generator made that is still on the road.
  std::vector<GenerationElement*> Spawned() const;

 protected:
  Settings settings;
  std::vector<engine::Ref<GenerationElement>> newObjects;

 private:
  std::vector<TrackPosition> trackPositions;
  float cachedX = 0.0f;
};

/// The traffic: the friend's own cars and carts, stopped and removed at a crash and the finish.
class CarGenerator : public Generator {
 public:
  using Generator::Generator;
  void SetCars(std::vector<engine::Template> cars);
  void StopCars();
};

/// Kept for the scene's bindings; it lays nothing out.
class BlockGenerator : public engine::Component {
 public:
  void Generate(const std::vector<engine::Ref<engine::Object>>& /*obstacles*/) {}
};

}  // namespace firestation
