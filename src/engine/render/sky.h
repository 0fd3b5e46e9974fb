#pragma once
// The sky behind a perspective camera: a gradient from the zenith down to a pale horizon and on
// to the ground below it, with far pictures (the sun, clouds) and bands round the horizon (hills),
// all drawn at infinity: they turn with the camera and never come nearer as it moves. Put it on
// the camera's object; it draws first, under everything the camera draws, and never hides it.
// Orthographic cameras draw no sky (their background is their clear colour).
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;
class DrawList;

class Sky : public Component {
 public:
  /// A picture at a fixed direction: `yaw` degrees round from +z (towards +x), `elevation` above
  /// the horizon, `width` degrees across. The sprite is centred on its direction.
  struct Far {
    std::string sprite;
    float yaw = 0.0f;
    float elevation = 20.0f;
    float width = 10.0f;
    Color color = Color::White();
  };
  /// A sprite repeated round the horizon `repeats` times, its bottom at `bottom` degrees (a
  /// little under 0 hides its lower edge behind the ground) and `height` degrees tall (0: as tall
  /// as the sprite's shape gives it). `yaw` turns the whole ring.
  struct Band {
    std::string sprite;
    int repeats = 6;
    float bottom = -1.0f;
    float height = 0.0f;
    float yaw = 0.0f;
    Color color = Color::White();
  };
  struct Settings {
    Color zenith = Color::Hex(0x8FD8F5);
    Color horizon = Color::Hex(0xE3F5F8);
    /// Below the horizon, where no ground is drawn.
    Color ground = Color::Hex(0xB9DE8E);
    /// Degrees above the horizon where the sky reaches the zenith colour.
    float gradientHeight = 35.0f;
    /// Drawn in order, after the gradient: far pictures, then bands.
    std::vector<Far> far{};
    std::vector<Band> bands{};
  };

  Sky() = default;
  explicit Sky(Settings s) : config(std::move(s)) {}

  const Settings& settings() const { return config; }
  Settings& settings() { return config; }

 private:
  friend class RenderSystem;
  /// Draws it for a camera into a list that has been begun with the sky's sort key.
  void Draw(DrawList& list, const Camera& camera) const;

  Settings config;
  // The gradient's dome, remade when its colours change.
  struct DomeKey {
    Color zenith, horizon, ground;
    float gradientHeight = -1.0f;
    bool operator==(const DomeKey&) const = default;
  };
  mutable DomeKey domeKey{};
  mutable MeshRef dome{};
};

}  // namespace engine
