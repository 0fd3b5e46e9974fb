/*
 * Works out a camera's orthographic size from the screen's pixels, then shrinks or widens it by
 * the scale that makes the reference area fit or cover. The banner's height is added to the
 * reference height first, so both share the screen.
 */
#include "foundation/screen/camera_aspect_ratio_fitter.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace foundation {

void CameraAspectRatioFitter::SetReferenceSize(glm::vec2 size) {
  // An unchanged size asks for no refresh.
  if (SetStruct(_referenceSize, size)) SetDirty();
}

float CameraAspectRatioFitter::AdBannerHeight() const {
  if (!adsService) return 0.0f;
  return adsService->BannerHeight() / static_cast<float>(_pixelPerMeter);
}

glm::vec2 CameraAspectRatioFitter::GetParentSize() const {
  return engine::Screen::size() / static_cast<float>(_pixelPerMeter);
}

void CameraAspectRatioFitter::SetStaticOrthographicSize(float size) {
  SetEnabled(false);
  if (engine::Camera* cam = camera()) cam->settings.orthographicSize = size;
}

void CameraAspectRatioFitter::UpdateRect() {
  engine::Camera* cam = camera();
  if (!cam->orthographic()) return;
  float half = engine::Screen::height() / static_cast<float>(_pixelPerMeter) * 0.5f;
  float banner = AdBannerHeight();
  AspectMode mode = aspectMode();
  if (mode == AspectMode::FitInParent || mode == AspectMode::EnvelopeParent) {
    glm::vec2 parent = GetParentSize();
    float ratio = std::clamp(_referenceSize.x / (_referenceSize.y + banner), 0.001f, 1000.0f);
    bool wide = parent.y * ratio < parent.x;
    bool byHeight = wide == (mode == AspectMode::FitInParent);
    float k = byHeight ? parent.y / (_referenceSize.y + banner) : parent.x / _referenceSize.x;
    // At 100 pixels a unit, a 1920 by 1080 screen is 19.2 by 10.8. For a 10 by 10 reference
    // without a banner, fitting takes k = 1.08 and half = 5; enveloping takes k = 1.92 and half =
    // 2.8125, a view 10 wide.
    half /= k;
  }
  cam->settings.orthographicSize = half;
  // Room for the banner along the bottom; the step is taken again at every refresh.
  cam->transform().SetPosition(cam->transform().position() + glm::vec3(0.0f, -1.0f, 0.0f) * (0.5f * banner));
}

}  // namespace foundation
