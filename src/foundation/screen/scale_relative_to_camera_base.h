#pragma once
// The base of the pieces that size something to what a camera sees: the camera itself, a picture
// standing before it, or a textured card. Each refreshes when switched on, when its scene starts
// and when one of its settings changes.
#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace foundation {

/// How a size follows the area it is fitted to. Only FitInParent and EnvelopeParent change a size.
enum class AspectMode : int {
  None = 0,
  WidthControlsHeight = 1,
  HeightControlsWidth = 2,
  /// The whole thing shows inside the area.
  FitInParent = 3,
  /// The thing covers the area.
  EnvelopeParent = 4,
};

class ScaleRelativeToCameraBase : public engine::Component {
 public:
  struct Settings {
    /// The camera to follow; empty: the camera on the same object.
    engine::Ref<engine::Camera> cam{};
    /// Where the fitted thing stands from the camera, in the camera's own axes; z is also the
    /// distance a perspective camera's view is measured at.
    glm::vec3 offset{0.0f, 0.0f, 10.0f};
    AspectMode aspectMode = AspectMode::None;
  };

  /// Refreshes now, while there is a camera and the object is active in the scene.
  void SetDirty();
  AspectMode aspectMode() const { return m_AspectMode; }
  void SetAspectMode(AspectMode mode);

  /// The size of the area to fit, in world units.
  virtual glm::vec2 GetParentSize() const;
  /// That area, centred on the camera.
  engine::Rect GetParentRect() const;

  /// What an orthographic camera sees, in world units.
  static glm::vec2 OrthographicSize(const engine::Camera& camera);
  static float FrustumWidthAtDistance(const engine::Camera& camera, float distance);
  static float FrustumHeightAtDistance(const engine::Camera& camera, float distance);
  /// The field of view, in degrees, that shows `height` at `distance`.
  static float FOVForHeightAndDistance(float height, float distance);

 protected:
  explicit ScaleRelativeToCameraBase(Settings settings) : base(std::move(settings)) {}

  virtual void UpdateRect() = 0;
  engine::Camera* camera() const { return base.cam.get(); }
  glm::vec3 offset() const { return base.offset; }
  /// Stands the object at the offset before the camera, turned to face along its view.
  glm::vec3 PlaceBeforeCamera();
  /// Stores a new value; true when it differs from the one held.
  template <class T>
  static bool SetStruct(T& held, const T& value) {
    if (held == value) return false;
    held = value;
    return true;
  }

 private:
  void OnCreated() override;
  void OnActivated() override { SetDirty(); }
  void OnSceneStart() override { SetDirty(); }
  void Tick() override;

  Settings base;
  AspectMode m_AspectMode = base.aspectMode;
  /// A refresh the next frame carries out once.
  bool m_DelayedSetDirty = false;
};

}  // namespace foundation
