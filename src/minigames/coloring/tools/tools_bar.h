#pragma once
// The tool bar under the page: pencil, marker, pattern pencil, bucket, pattern bucket, eraser,
// zoom, the spectrum and the stickers, one on at a time; each brings its own panel beside the
// page (the pencil sizes, the bucket's glitters, the patterns, the sticker strip).
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "minigames/coloring/tools/brush_collection.h"

namespace engine {
class Toggle;
}

namespace coloring {

class ColorPickerController;
class SpectrumAndColorsController;

class PencilSizeSelector : public engine::Component {
 public:
  struct Settings {
    engine::Ref<LineConfig> lineConfig{};
    engine::Ref<engine::Object> leftArrow{};
    engine::Ref<engine::Object> rightArrow{};
    /// The ring round each size button, in size order.
    std::vector<engine::Ref<engine::Object>> sizeButtons{};
    /// Stroke widths in page pixels, one a button.
    std::vector<float> sizes{};
  };

  static constexpr float kSlideSeconds = 0.3f;
  /// The panel hides this share of its height below where it opens.
  static constexpr float kHiddenShare = 0.75f;
  /// The pages were planned for a 1280-wide screen seen at 1080 high.
  static constexpr float kGameScale = 1080.0f / 1280.0f;

  explicit PencilSizeSelector(Settings s) : settings(std::move(s)) {}

  void SetLineSize(int index);
  void SetSelectionOutline();
  void OpenControl(float tweenTime);
  void CloseControl(float tweenTime);
  void ToggleControl();
  int SelectedSizeIdex = 1;

 private:
  void OnSceneStart() override;
  void MoveTo(float y, float tweenTime);

  Settings settings;
  float gameScale_ = kGameScale;
  float openPositionX_ = 0.0f;
  float closePositionX_ = 0.0f;
  bool started = false;
};

class ToolsBar : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> pencilSelector{};
    engine::Ref<engine::Object> bucketSelector{};
    engine::Ref<engine::Object> patternSelector{};
    engine::Ref<engine::Object> stickersScroll{};
    engine::Ref<engine::Object> animatedStickersScroll{};
    /// The sparkles of the tools' panel.
    engine::Ref<engine::Object> paintParticles{};
    engine::Ref<LineConfig> lineConfig{};
    engine::Ref<engine::Toggle> defaultToolToggle{};
    engine::Ref<BrushCollection> brushCollection{};
    engine::Ref<PencilSizeSelector> pencilSizeSelector{};
    engine::Ref<ColorPickerController> patternPalette{};
    engine::Ref<SpectrumAndColorsController> spectrumAndColors{};
  };

  explicit ToolsBar(Settings s) : settings(std::move(s)) {}

  void PencilToolToggleChanged(bool state);
  void MarkerToolToggleChanged(bool state);
  void PencilPatternToggleChanged(bool state);
  void BucketToolToggleChanged(bool state);
  void BucketPatternToggleChanged(bool state);
  void EraserToolToggleChanged(bool state);
  void ZoomToolToggleChanged(bool state);
  void SpectrumToolToggleChanged(bool state);
  void StickersToggleChanged(bool state);
  void AnimatedStickersToggleChanged(bool state);
  void SetPencilSizeSelector();
  void HideAllSelectors();
  /// The bar keeps no palette of its own: the panels beside the page do.
  ColorPickerController* ActiveColorPicker() const { return nullptr; }
  void SetDefaultTool(engine::Toggle& toggle) { settings.defaultToolToggle = toggle; }
  bool controlEnabled_ = false;

 private:
  void OnSceneStart() override;
  /// What every tool does as it turns on: the click and the tool's analytics line.
  bool TurnedOn(bool state, const char* id);
  static void Show(const engine::Ref<engine::Object>& panel, bool on);

  Settings settings;
};

}  // namespace coloring
