#pragma once
// Keeps an object where its sources are: at the weighted mean of their positions plus an offset,
// written after every frame's update, so a rider stays on a seat that physics moves.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {

class PositionConstraint : public Component {
 public:
  struct Source {
    Ref<Object> source{};
    float weight = 1.0f;
  };
  struct Settings {
    std::vector<Source> sources{};
    /// Added to the sources' mean, in world units.
    glm::vec3 offset{0.0f};
    /// Off, the object stays where it is put.
    bool constraintActive = false;
  };

  PositionConstraint() = default;
  explicit PositionConstraint(Settings settings) : settings(std::move(settings)) {}

  void AddSource(Source source) { settings.sources.push_back(std::move(source)); }
  size_t sourceCount() const { return settings.sources.size(); }
  void SetConstraintActive(bool active);
  bool constraintActive() const { return settings.constraintActive; }
  void SetOffset(glm::vec3 offset) { settings.offset = offset; }

 private:
  void LateTick() override;
  /// Moves the object onto its sources now; nothing when none of them is alive or weighs anything.
  void Apply();

  Settings settings;
};

/// One step of a critically damped spring from `current` towards `target`: it arrives in about
/// `smoothTime` seconds without overshooting. `velocity` carries the spring from step to step.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime,
                     float maxSpeed = -1.0f);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed = -1.0f);

}  // namespace engine
