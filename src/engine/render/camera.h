#pragma once
// A camera: what part of the world is drawn, where on the screen (or into which texture), and in
// what order with the other cameras. Orthographic by default, looking along +z; orthographicSize
// is half the view's height in world units. Cameras draw in order of `depth`, lower first.
//
// The main camera is the first camera, in the order they became active, that is active, enabled
// and on an object tagged "MainCamera". Switching is turning one off (or untagging it) and another
// on.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace engine {

class RenderTexture;

/// A part of the screen or target, in shares of its size from the bottom left.
struct ViewRect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 1.0f;
  float h = 1.0f;
};

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  enum class Projection { Orthographic, Perspective };
  /// Color clears to the background; DepthOnly and None keep what earlier cameras drew (None also
  /// keeps depth); Transparent clears to nothing, for a texture that is laid over other things.
  enum class ClearMode { Color, DepthOnly, None, Transparent };

  struct Settings {
    Projection projection = Projection::Orthographic;
    /// Half the view's height in world units: 5.4 shows 1080 pixels of a 100-pixel-per-unit sheet.
    float orthographicSize = 5.4f;
    /// Vertical, in degrees.
    float fieldOfView = 60.0f;
    /// Perspective only: an orthographic camera sees farClip in front and behind, so nothing is
    /// clipped at its own depth.
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ClearMode clear = ClearMode::Color;
    Color background = Color::Hex(0x8FD8F5);
    float depth = 0.0f;
    /// Object layers it draws: bit n for layer n.
    uint32_t cullingMask = 0xFFFFFFFFu;
    ViewRect viewport{};
    /// Draws into this texture instead of the screen.
    std::shared_ptr<RenderTexture> target{};
  };

  Camera() = default;
  explicit Camera(Settings s) : settings(std::move(s)) {}

  Settings settings;

  static Camera* main();
  /// Active, enabled cameras in the order they became active.
  static std::vector<Camera*> all();

  bool orthographic() const { return settings.projection == Projection::Orthographic; }
  /// The size of what it draws into: the logical screen, or the target's pixels.
  glm::vec2 targetSize() const;
  /// The viewport's size in the same units.
  glm::vec2 viewSize() const;
  float aspect() const;
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }
  /// Half the view's width and height in world units at a depth (orthographic: any depth).
  glm::vec2 HalfExtent(float depth = 1.0f) const;

  /// Screen points are logical pixels of the target (the screen: 1080 high, y up); z is the
  /// depth along the view axis in world units.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  /// Viewport points are shares of the viewport, 0 to 1 from its bottom left.
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  /// The ray from the eye through a screen point (orthographic: straight along the view axis).
  Ray ScreenPointToRay(glm::vec2 screen) const;
  /// From window pixels (top left, y down) of the screen, for screen cameras.
  glm::vec3 WindowToWorldPoint(glm::vec2 window, float depth = 0.0f) const;
  /// Whether any of a box might show.
  bool Sees(const Bounds& box) const;

  /// The draw list's view for this camera, drawing into `pixels` of target.
  DrawList::View DrawView(glm::vec2 viewportPixels) const;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  glm::vec2 ViewOrigin() const;
};

}  // namespace engine
