#pragma once
// The world round the road: backdrop strips that follow the camera more slowly the farther they
// are, endlessly recycled so they never run out, and the road's solid outline made from its mesh.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class Drawable;
}  // namespace engine

namespace car_race {

class ScrollingBackground : public engine::Component {
 public:
  enum class BackgroundAlignmentMode { Top = 0, Bottom = 1, None = 2 };
  /// How much neighbouring tiles overlap, so that no seam shows.
  static constexpr float kSeam = 0.01f;

  struct Settings {
    float speedRatio = 0.9f;
    BackgroundAlignmentMode backgroundAlignment = BackgroundAlignmentMode::Bottom;
    /// Left to right; each has a renderer.
    std::vector<engine::Ref<engine::Object>> tileObjects{};
    /// Where up the view the tiles' bottoms are laid, 0 to 1: a strip lower than the road would
    /// only show behind it.
    float bottom = 0.0f;
  };

  explicit ScrollingBackground(Settings settings) : settings(std::move(settings)) {}

  /// Moves `object` so that the bottom-left corner of `renderer`'s box lands on (x, y).
  static void SetPosition(engine::Object& object, const engine::Drawable& renderer, float x, float y);
  /// Where, across the view (0 to 1), the last tile ends and the first begins.
  float BackgroundRight() const;
  float BackgroundLeft() const;
  size_t tileCount() const { return tileRenderers.size(); }
  engine::Object* tile(size_t index) const { return settings.tileObjects.at(index).get(); }

 private:
  void OnCreated() override;
  void Tick() override;

  Settings settings;
  glm::vec3 camPreviousPosition{0.0f};
  std::vector<engine::Ref<engine::Drawable>> tileRenderers;
};

class Parallaxing : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<engine::Object>> backgrounds{};
    float smoothing = 1.0f;
  };

  explicit Parallaxing(Settings settings) : settings(std::move(settings)) {}

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void Tick() override;

  Settings settings;
  std::vector<float> parallaxScales;
  engine::Ref<engine::Object> cam;
  glm::vec3 previousCamPos{0.0f};
};

/// Gives a mesh's object a solid outline: the mesh's outer edges, traced into loops.
class ColliderCreator : public engine::Component {
 private:
  void OnSceneStart() override;
};

}  // namespace car_race
