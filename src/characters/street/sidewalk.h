#pragma once
// One of the street's two sidewalks: the straight stretch friends walk along.
#include <glm/vec3.hpp>

#include "engine/core/object.h"

namespace town {

class Sidewalk : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> startPoint{};
    engine::Ref<engine::Object> endPoint{};
    /// How big friends are drawn on this sidewalk.
    float scaleFactor = 1.0f;
  };

  explicit Sidewalk(Settings settings) : settings(std::move(settings)) {}

  /// A point picked evenly along the stretch.
  glm::vec3 RandomPointOnPath() const;
  float scaleFactor() const { return settings.scaleFactor; }
  engine::Object* startPoint() const { return settings.startPoint.get(); }
  engine::Object* endPoint() const { return settings.endPoint.get(); }

 private:
  Settings settings;
};

}  // namespace town
