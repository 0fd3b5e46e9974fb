#pragma once
// The sun of a 3D scene: lights meshes from the way its object faces (its forward axis), softly, so
// the toy look keeps its flat colours. A side facing the light shows the mesh's own colour times
// `color`; a side facing away shows it times `shade`; `wrap` lets the light reach round the edges.
// The first enabled light in the scene tree lights every camera; without one, meshes are lit from
// the upper left, in front, the way the art is shaded.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/color.h"

namespace engine {

class DirectionalLight : public Component {
 public:
  struct Settings {
    Color color = Color::White();
    Color shade = Color::Hex(0xB4B0CC);
    /// 0: a hard terminator at 90 degrees; 1: light reaches all the way round.
    float wrap = 0.5f;
  };

  DirectionalLight() = default;
  explicit DirectionalLight(Settings s) : config(s) {}

  const Settings& settings() const { return config; }
  Settings& settings() { return config; }

  /// Where the light travels to when there is no light in the scene.
  static constexpr glm::vec3 kDefaultDirection{0.45f, -0.75f, 0.5f};

 private:
  Settings config;
};

}  // namespace engine
