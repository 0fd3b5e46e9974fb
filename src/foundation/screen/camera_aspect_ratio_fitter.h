#pragma once
// Sizes an orthographic camera to the screen: either a fixed number of screen pixels to a world
// unit, or so that a reference area (plus room for the advert banner) fits in or covers the
// screen. With a banner up, the camera steps down by half its height at each refresh.
#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "foundation/screen/scale_relative_to_camera_base.h"
#include "foundation/services/ads_service.h"

namespace foundation {

class CameraAspectRatioFitter : public ScaleRelativeToCameraBase {
 public:
  struct Settings {
    ScaleRelativeToCameraBase::Settings base{};
    int pixelPerMeter = 100;
    /// The world area that must fit the screen.
    glm::vec2 referenceSize{1.0f, 1.0f};
  };

  CameraAspectRatioFitter() : CameraAspectRatioFitter(Settings{}) {}
  explicit CameraAspectRatioFitter(Settings settings)
      : ScaleRelativeToCameraBase(settings.base), _pixelPerMeter(settings.pixelPerMeter), _referenceSize(settings.referenceSize) {}
  void Construct(AdsService& ads) { adsService = ads; }

  glm::vec2 ReferenceSize() const { return _referenceSize; }
  void SetReferenceSize(glm::vec2 size);
  /// The banner's height in world units; 0 without a banner or an advert service.
  float AdBannerHeight() const;
  /// The screen in world units at the fitter's pixels to a unit.
  glm::vec2 GetParentSize() const override;
  /// Switches the fitter off, so activations leave the camera alone, and fixes the camera's size.
  void SetStaticOrthographicSize(float size);

 private:
  void UpdateRect() override;

  int _pixelPerMeter;
  glm::vec2 _referenceSize;
  engine::Ref<AdsService> adsService;
};

}  // namespace foundation
