/*
 * Runs the sliding stroke-size panel and carries out what the tool toggles ask for. A toggle
 * handler does nothing while controlEnabled_ is false; otherwise it sets up its tool when turned
 * on, shows or hides the tool's panel by the same state, and ends in SetPencilSizeSelector. That
 * method reads the brush from the line config, which is also where the size panel writes its
 * stroke width.
 */
#include "minigames/coloring/tools/tools_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/coloring/tools/color_info.h"
#include "minigames/coloring/tools/spectrum_controller.h"

namespace coloring {

void PencilSizeSelector::OnSceneStart() {
  auto* rect = object().Get<engine::RectTransform>();
  // Both stored positions are heights, despite the X in their names: a panel 200 high that opens
  // at y 40 closes at -110. They are read once, so the panel has to stand in its open place when
  // the scene starts.
  openPositionX_ = rect ? rect->anchoredPosition().y : 0.0f;
  closePositionX_ = openPositionX_ - kHiddenShare * (rect ? rect->size().y : 0.0f);
  if (auto* l = settings.leftArrow.get()) l->SetActive(false);
  if (auto* r = settings.rightArrow.get()) r->SetActive(true);
  started = true;
  // Strokes are as wide on every screen: the pages were planned 1280 wide, seen 1080 high.
  gameScale_ = kGameScale;
  SetLineSize(1);
}

void PencilSizeSelector::SetLineSize(int index) {
  if (settings.sizes.empty()) return;
  // An index out of range goes to the nearest size, so with three sizes 7 selects index 2. An
  // empty list is turned away first, as the clamp would have no valid upper bound.
  SelectedSizeIdex = std::clamp(index, 0, static_cast<int>(settings.sizes.size()) - 1);
  // A size of 16 becomes 13.5 at the scale of 0.84375.
  if (auto* line = settings.lineConfig.get()) line->scale = settings.sizes[static_cast<size_t>(SelectedSizeIdex)] * gameScale_;
  SetSelectionOutline();
}

void PencilSizeSelector::SetSelectionOutline() {
  // With four sizes but three buttons, index 3 has no ring of its own and lights the first.
  int selected = SelectedSizeIdex < static_cast<int>(settings.sizeButtons.size()) ? SelectedSizeIdex : 0;
  for (size_t i = 0; i < settings.sizeButtons.size(); ++i) {
    if (auto* ring = settings.sizeButtons[i].get()) ring->SetActive(static_cast<int>(i) == selected);
  }
}

void PencilSizeSelector::MoveTo(float y, float tweenTime) {
  auto* rect = object().Get<engine::RectTransform>();
  if (!rect) return;
  // Slides are stopped before the positions are compared, or an older one would carry the panel on
  // past a target it happens to be at.
  engine::tween::CancelAll(object());
  glm::vec2 to(rect->anchoredPosition().x, y);
  if (rect->anchoredPosition() == to) return;
  if (tweenTime <= 0.0f) {
    rect->SetAnchoredPosition(to);
  } else {
    // OutBack runs a little past the target and then settles on it.
    engine::tween::AnchorMove(*rect, to, tweenTime).Ease(engine::Ease::OutBack);
  }
}

void PencilSizeSelector::OpenControl(float tweenTime) {
  if (auto* l = settings.leftArrow.get()) l->SetActive(false);
  if (auto* r = settings.rightArrow.get()) r->SetActive(true);
  MoveTo(openPositionX_, tweenTime);
}

void PencilSizeSelector::CloseControl(float tweenTime) {
  if (auto* l = settings.leftArrow.get()) l->SetActive(true);
  if (auto* r = settings.rightArrow.get()) r->SetActive(false);
  MoveTo(closePositionX_, tweenTime);
}

void PencilSizeSelector::ToggleControl() {
  auto* rect = object().Get<engine::RectTransform>();
  // Whole units are compared, so 40.6 still counts as an open place of 40.0. A panel found
  // elsewhere, as in the middle of a slide, is opened.
  if (rect && std::floor(rect->anchoredPosition().y) == std::floor(openPositionX_)) {
    CloseControl(kSlideSeconds);
  } else {
    OpenControl(kSlideSeconds);
  }
}

void ToolsBar::OnSceneStart() {
  // Set first, since HideAllSelectors and the toggle handlers return early without it.
  controlEnabled_ = true;
  HideAllSelectors();
  if (auto* t = settings.defaultToolToggle.get()) t->SetIsOn(true);
  Show(settings.bucketSelector, true);
  // Comes after the toggle, so this brush replaces one that a toggle handler may have set.
  if (auto* b = settings.brushCollection.get()) b->SetBrush(Brush::glitterFill);
}

void ToolsBar::Show(const engine::Ref<engine::Object>& panel, bool on) {
  if (auto* p = panel.get()) p->SetActive(on);
}

// The result tells a handler whether to set up its tool; turning off returns false before the
// sound and the logging. A null id clicks without an analytics line.
bool ToolsBar::TurnedOn(bool state, const char* id) {
  if (!state) return false;
  if (auto* sounds = foundation::SoundManager::Existing()) sounds->PlayClickSound();
  if (id) foundation::AnalyticsLogger::LogEvent("coloring_tools", "id", id);
  return true;
}

void ToolsBar::PencilToolToggleChanged(bool state) {
  if (!controlEnabled_) return;
  engine::log::Info("toggle state: {}", state);
  if (TurnedOn(state, "pencil")) settings.brushCollection->SetBrush(Brush::pencil);
  Show(settings.pencilSelector, state);
  SetPencilSizeSelector();
}

void ToolsBar::MarkerToolToggleChanged(bool state) {
  if (!controlEnabled_) return;
  engine::log::Info("toggle state: {}", state);
  if (TurnedOn(state, "marker")) settings.brushCollection->SetBrush(Brush::marker);
  // Pencil and marker share this panel, so the tool turning off has to report before the one
  // turning on, or its call would hide the panel just shown.
  Show(settings.pencilSelector, state);
  SetPencilSizeSelector();
}

void ToolsBar::PencilPatternToggleChanged(bool state) {
  if (!controlEnabled_) return;
  if (TurnedOn(state, "pencil_pattern")) {
    if (auto* patterns = settings.patternPalette.get()) patterns->SetColor();
    settings.brushCollection->SetBrush(Brush::patternPencil);
  }
  Show(settings.patternSelector, state);
  SetPencilSizeSelector();
}

void ToolsBar::BucketToolToggleChanged(bool state) {
  if (!controlEnabled_) return;
  if (TurnedOn(state, "bucket")) {
    settings.brushCollection->SetBrush(Brush::fill);
    // A glitter chosen before keeps its sparkle in the bucket.
    settings.brushCollection->SetTexture(settings.lineConfig->texture);
  }
  Show(settings.bucketSelector, state);
  SetPencilSizeSelector();
}

void ToolsBar::BucketPatternToggleChanged(bool state) {
  if (!controlEnabled_) return;
  if (TurnedOn(state, "bucket_pattern")) {
    settings.brushCollection->SetBrush(Brush::patternFill);
    if (auto* patterns = settings.patternPalette.get()) patterns->SetColor();
  }
  // The pattern pencil uses this panel too, so the same order of off before on applies.
  Show(settings.patternSelector, state);
  SetPencilSizeSelector();
}

void ToolsBar::EraserToolToggleChanged(bool state) {
  if (!controlEnabled_) return;
  if (TurnedOn(state, "eraser")) settings.brushCollection->SetBrush(Brush::eraser);
  SetPencilSizeSelector();
}

void ToolsBar::ZoomToolToggleChanged(bool state) {
  if (!controlEnabled_) return;
  if (TurnedOn(state, "magnifier")) settings.brushCollection->SetBrush(Brush::magnifier);
  SetPencilSizeSelector();
}

// The spectrum paints with the fill brush and has no side panel; turning it off is what slides the
// palette back.
void ToolsBar::SpectrumToolToggleChanged(bool state) {
  if (!controlEnabled_) return;
  if (TurnedOn(state, "spectrum")) settings.brushCollection->SetBrush(Brush::fill);
  if (auto* both = settings.spectrumAndColors.get()) {
    if (state) {
      both->ShowSpectrum();
    } else {
      both->ShowColors();
    }
  }
  SetPencilSizeSelector();
}

void ToolsBar::StickersToggleChanged(bool state) {
  if (!controlEnabled_) return;
  if (TurnedOn(state, "stickers")) settings.brushCollection->SetBrush(Brush::stickers);
  Show(settings.stickersScroll, state);
  SetPencilSizeSelector();
}

void ToolsBar::AnimatedStickersToggleChanged(bool state) {
  if (!controlEnabled_) return;
  TurnedOn(state, nullptr);
  SetPencilSizeSelector();
}

// Goes by the current brush and not by a toggle's state, so a handler has to switch the brush
// before calling it. A tool turning off sets no brush, so the size panel can stay until the next
// tool sets its own.
void ToolsBar::SetPencilSizeSelector() {
  auto* sizes = settings.pencilSizeSelector.get();
  if (!sizes) return;
  bool pencil = BrushCollection::IsPencilTool(settings.lineConfig->brush);
  sizes->object().SetActive(pencil);
  if (pencil) {
    // Dropping to the closed place without a tween makes the slide start from there; for a panel
    // already open, MoveTo would otherwise have nothing to do.
    sizes->CloseControl(0.0f);
    sizes->OpenControl(PencilSizeSelector::kSlideSeconds);
  }
}

// The size panel is not among these, as SetPencilSizeSelector decides on it.
void ToolsBar::HideAllSelectors() {
  if (!controlEnabled_) return;
  Show(settings.stickersScroll, false);
  Show(settings.pencilSelector, false);
  Show(settings.bucketSelector, false);
  Show(settings.patternSelector, false);
}

}  // namespace coloring
