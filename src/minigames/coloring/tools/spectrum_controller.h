#pragma once
// The rainbow picture a child can pick any colour from, instead of the palette: a finger on it
// moves the ring and paints with the colour under it; a plain and a glitter cell beside it show
// the colour picked.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/render/pixel_image.h"
#include "minigames/coloring/tools/brush_collection.h"
#include "minigames/coloring/tools/color_info.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace coloring {

class ColorInfo;
class ColorPickerController;
struct ColorPickerEyeDropper;

/// The spectrum's pixels: hues across, from light at the top to deep at the bottom.
engine::PixelImage MakeSpectrum(int width, int height);

class SpectrumController : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::DragHandler,
                           public engine::BeginDragHandler {
 public:
  struct Settings {
    engine::Ref<engine::Object> selector{};
    engine::Ref<engine::Image> spectrum{};
    /// Shown while the spectrum is the colour in use.
    engine::Ref<engine::Object> eyeDropperToggle{};
    engine::Ref<ColorInfo> regColorInfo{};
    engine::Ref<ColorInfo> glitterColorInfo{};
    engine::Ref<LineConfig> lineConfig{};
  };

  static constexpr float kInitDelay = 0.1f;

  explicit SpectrumController(Settings s) : settings(std::move(s)) {}

  void Init();
  /// Samples the spectrum under `screenPoint` (or its middle at `init`) and moves the ring there.
  void UpdateColor(bool init, glm::vec2 screenPoint = {});
  /// Paints with the plain or the glitter cell, whichever was tapped (the plain one otherwise).
  void ColorSelectorClicked(ColorInfo* tapped = nullptr);
  /// The texture pixel under a point in the spectrum's own rectangle, kept inside the texture.
  glm::ivec2 TexturePixel(glm::vec2 local) const;
  /// The pointer over the spectrum, in its picture's pixels from its pivot.
  glm::vec2 TextureSpaceCoord() const;
  /// Where the ring last sampled.
  ColorPickerEyeDropper eyeDropper() const { return eyeDropper_; }
  const engine::PixelImage& spectrumTexture() const { return spectrumTexture_; }

 private:
  void OnSceneStart() override;
  void OnPointerDown(engine::PointerEventData& e) override { UpdateColor(false, e.position); }
  void OnBeginDrag(engine::PointerEventData& e) override { UpdateColor(false, e.position); }
  void OnDrag(engine::PointerEventData& e) override { UpdateColor(false, e.position); }

  Settings settings;
  engine::Ref<engine::RectTransform> spectrumRectTransform_;
  engine::PixelImage spectrumTexture_;
  ColorPickerEyeDropper eyeDropper_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
};

/// Slides between the palette and the spectrum.
class SpectrumAndColorsController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<SpectrumController> spectrum{};
    engine::Ref<ColorPickerController> colors{};
  };

  static constexpr float kSlideSeconds = 0.3f;

  explicit SpectrumAndColorsController(Settings s) : settings(std::move(s)) {}

  void ShowSpectrum();
  void ShowColors();

 private:
  void OnSceneStart() override;
  void OnActivated() override;

  Settings settings;
};

}  // namespace coloring
