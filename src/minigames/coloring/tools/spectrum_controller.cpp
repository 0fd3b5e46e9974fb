/*
 * Paints the rainbow picture in code, turns pointer positions into its pixels, and slides the view
 * between it and the palette. Init has to run first: it makes the texture at the image's size and
 * stores the scales for later lookups, and until then UpdateColor returns at once. A press or drag
 * runs through UpdateColor and TexturePixel to a colour for the line config, both cells and the
 * ring, and ends in ColorSelectorClicked.
 */
#include "minigames/coloring/tools/spectrum_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/coloring/stickers/drag_drop_tracker.h"
#include "minigames/coloring/tools/color_info.h"

namespace coloring {

// Six hue units span the width and each channel is a clamped ramp over them: h 0 gives red, 1
// yellow, 2 green, 4 blue. As x stays below width, h stays below 6 and the last column stops just
// short of red again.
engine::PixelImage MakeSpectrum(int width, int height) {
  engine::PixelImage out(width, height);
  for (int y = 0; y < height; ++y) {
    // A picture one row high divides by 1 instead of 0 and gets v 0, the darkest row.
    float v = static_cast<float>(y) / static_cast<float>(std::max(1, height - 1));
    for (int x = 0; x < width; ++x) {
      float h = 6.0f * static_cast<float>(x) / static_cast<float>(width);
      float r = std::clamp(std::abs(h - 3.0f) - 1.0f, 0.0f, 1.0f);
      float g = std::clamp(2.0f - std::abs(h - 2.0f), 0.0f, 1.0f);
      float b = std::clamp(2.0f - std::abs(h - 4.0f), 0.0f, 1.0f);
      // The lower half deepens the hue towards ink, the upper half lightens it towards cream.
      auto mix = [&](float c) {
        // At v 0 a full channel drops to 64; at v 0.5 it is 255 beside an empty one at 0; at v 1
        // light is 0.8, so even an empty channel rises to 204.
        float deep = 0.25f + 0.75f * std::min(1.0f, v * 2.0f);
        float light = std::max(0.0f, v * 2.0f - 1.0f) * 0.8f;
        return static_cast<uint8_t>(std::lround(255.0f * (c * deep * (1.0f - light) + light)));
      };
      out.Set(x, y, {mix(r), mix(g), mix(b), 255});
    }
  }
  return out;
}

void SpectrumController::OnSceneStart() {
  engine::Ref<SpectrumController> self(this);
  engine::tween::DelayedCall(kInitDelay, [self] { self.IfAlive([](SpectrumController& s) { s.Init(); }); });
}

void SpectrumController::Init() {
  auto* image = settings.spectrum.get();
  if (!image) return;
  spectrumRectTransform_ = image->rect();
  glm::vec2 size = spectrumRectTransform_->size();
  spectrumTexture_ = MakeSpectrum(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
  image->SetSprite(spectrumTexture_.CutSprite({0, 0, spectrumTexture_.width(), spectrumTexture_.height()},
                                              {spectrumTexture_.width() * 0.5f, spectrumTexture_.height() * 0.5f}));
  // The texture has whole pixels only, so an image 300.5 wide gets 300 columns and a scale just
  // under 1.
  scaleX_ = static_cast<float>(spectrumTexture_.width()) / size.x;
  scaleY_ = static_cast<float>(spectrumTexture_.height()) / size.y;
  UpdateColor(true);
  if (auto* plain = settings.regColorInfo.get()) plain->SetSelected(true);
}

glm::vec2 SpectrumController::TextureSpaceCoord() const {
  auto* rect = spectrumRectTransform_.get();
  auto* image = settings.spectrum.get();
  if (!rect || !image) return glm::vec2(0.0f);
  glm::vec2 local(rect->transform().InverseTransformPoint(glm::vec3(engine::Input::PointerPosition(), 0.0f)));
  const engine::Sprite* drawn = image->sprite();
  float perUnit = drawn ? drawn->pixelsPerUnit / 100.0f : 1.0f;
  return local * perUnit * glm::vec2(scaleX_, scaleY_);
}

// Needs a texture that is not empty, since std::clamp requires its upper bound to be at least 0.
// With 300 columns at scale 1, x 0.2 gives column 1 and x 300 is pulled back to 299.
glm::ivec2 SpectrumController::TexturePixel(glm::vec2 local) const {
  // The last column and row are the texture's own: a point on the right or top edge samples them,
  // never one past the end.
  int x = static_cast<int>(std::ceil(local.x * scaleX_));
  int y = static_cast<int>(std::ceil(local.y * scaleY_));
  return {std::clamp(x, 0, spectrumTexture_.width() - 1), std::clamp(y, 0, spectrumTexture_.height() - 1)};
}

void SpectrumController::UpdateColor(bool init, glm::vec2 screenPoint) {
  auto* image = settings.spectrum.get();
  if (!image || spectrumTexture_.empty()) return;
  engine::Rect area = image->rect().rect();
  glm::vec2 local = init ? area.centre() : glm::vec2(image->transform().InverseTransformPoint(glm::vec3(screenPoint, 0.0f)));
  local = glm::clamp(local, area.min, area.max());
  // The local point counts from the pivot but TexturePixel counts from the corner: in an area
  // starting at -150, x -50 becomes 100.
  glm::ivec2 pixel = TexturePixel(local - area.min);
  eyeDropper_ = {pixel.x, pixel.y};
  if (!init && settings.lineConfig) settings.lineConfig->color = spectrumTexture_.Get(pixel.x, pixel.y);
  engine::Rgba8 shown = settings.lineConfig ? settings.lineConfig->color : spectrumTexture_.Get(pixel.x, pixel.y);
  // The initial call shows the middle colour in the cells but leaves the line config's colour
  // alone.
  if (init) shown = spectrumTexture_.Get(pixel.x, pixel.y);
  if (auto* plain = settings.regColorInfo.get()) plain->ChangeControlColor(shown);
  if (auto* glitter = settings.glitterColorInfo.get()) glitter->ChangeControlColor(shown);
  if (auto* ring = settings.selector.get()) PlaceAtWorld(*ring, image->transform().TransformPoint(glm::vec3(local, 0.0f)));
  if (!init) ColorSelectorClicked();
}

void SpectrumController::ColorSelectorClicked(ColorInfo* tapped) {
  ColorInfo* plain = settings.regColorInfo.get();
  ColorInfo* glitter = settings.glitterColorInfo.get();
  // A cell that is neither of the two falls back to the plain one; if that is missing too, nothing
  // changes.
  ColorInfo* chosen = (tapped && (tapped == plain || tapped == glitter)) ? tapped : plain;
  if (!chosen) return;
  chosen->SetColor(false);
  if (plain) plain->SetSelected(chosen == plain);
  if (glitter) glitter->SetSelected(chosen == glitter);
  if (auto* dropper = settings.eyeDropperToggle.get()) dropper->SetActive(true);
}

void SpectrumAndColorsController::OnSceneStart() {
  if (auto* colors = settings.colors.get()) colors->SetColor();
}

void SpectrumAndColorsController::OnActivated() {
  if (auto* colors = settings.colors.get()) colors->SetColor();
}

void SpectrumAndColorsController::ShowSpectrum() {
  auto* rect = object().Get<engine::RectTransform>();
  if (!rect) return;
  // The spectrum waits a screen height below the palette, so the slide brings it up in its place.
  engine::tween::AnchorMove(*rect, {rect->anchoredPosition().x, engine::Screen::height()}, kSlideSeconds);
  if (auto* spectrum = settings.spectrum.get()) spectrum->ColorSelectorClicked();
}

void SpectrumAndColorsController::ShowColors() {
  auto* rect = object().Get<engine::RectTransform>();
  if (!rect) return;
  // Height 0 undoes the slide of ShowSpectrum; x is read from the panel, so it moves only
  // vertically.
  engine::tween::AnchorMove(*rect, {rect->anchoredPosition().x, 0.0f}, kSlideSeconds);
  if (auto* colors = settings.colors.get()) colors->SetColor();
}

}  // namespace coloring
