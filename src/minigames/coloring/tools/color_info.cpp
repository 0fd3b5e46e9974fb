#include "minigames/coloring/tools/color_info.h"

#include <map>

#include "engine/core/time.h"
#include "engine/render/asset_store.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace coloring {

std::shared_ptr<const engine::PixelImage> PaintPicture(const std::string& sprite) {
  static std::map<std::string, std::shared_ptr<const engine::PixelImage>> cache;
  if (auto it = cache.find(sprite); it != cache.end()) return it->second;
  std::shared_ptr<const engine::PixelImage> out;
  if (auto s = engine::Assets().FindSprite(sprite); s && s->texture) {
    if (auto page = engine::PixelImage::Load(s->texture->path())) {
      out = std::make_shared<engine::PixelImage>(page->Crop(s->rect));
    }
  }
  cache[sprite] = out;
  return out;
}

bool ColorInfo::NeedsGreyFrame(engine::Rgba8 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b >= 245.0f; }

void ColorInfo::SetColor(bool buttonClick) {
  if (auto* brushes = settings.brushCollection.get()) {
    engine::Rgba8 c = settings.color;
    if (settings.type == ColorType::PATTERN) c = {255, 255, 255, 255};
    brushes->SetColor(c);
    brushes->SetTexture(settings.texture);
  }
  if (buttonClick) {
    if (auto* palette = object().GetInParent<ColorPickerController>()) {
      palette->RefreshSelectedColor(*this);
      return;
    }
  }
  SetSelected(true);
}

void ColorInfo::SetSelected(bool on) {
  if (auto* frame = settings.selectionImage.get()) {
    frame->SetColor(NeedsGreyFrame(settings.color) ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color::White());
    frame->object().SetActive(on);
  } else if (auto* own = Get<engine::Image>()) {
    own->SetEnabled(on);
  }
}

void ColorInfo::ChangeControlColor(engine::Rgba8 newColor) {
  bool changed = !(newColor == settings.color);
  settings.color = newColor;
  if (object().childCount() > 0) {
    if (auto* image = object().child(0).Get<engine::Image>()) {
      image->SetColor({newColor.r / 255.0f, newColor.g / 255.0f, newColor.b / 255.0f, 1.0f});
    }
  }
  if (changed && settings.selectionImage) SetSelected(settings.selectionImage->object().activeSelf());
}

void ColorPickerController::Collect() {
  colors_.clear();
  if (auto* grid = settings.gridContent.get()) {
    for (auto* cell : grid->GetAllInChildren<ColorInfo>(true)) colors_.emplace_back(*cell);
  }
}

void ColorPickerController::OnSceneStart() {
  Collect();
  for (size_t i = 0; i < colors_.size(); ++i) {
    if (auto* c = colors_[i].get()) c->SetSelected(static_cast<int>(i) == selectedIndex_);
  }
}

void ColorPickerController::RefreshSelectedColor(const ColorInfo& cell) {
  if (colors_.empty()) Collect();
  if (selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(colors_.size())) {
    if (auto* old = colors_[static_cast<size_t>(selectedIndex_)].get()) old->SetSelected(false);
  }
  for (size_t i = 0; i < colors_.size(); ++i) {
    if (colors_[i].get() == &cell) selectedIndex_ = static_cast<int>(i);
  }
  if (auto* now = colors_[static_cast<size_t>(selectedIndex_)].get()) now->SetSelected(true);
}

void ColorPickerController::SetColor() {
  if (colors_.empty()) Collect();
  if (selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(colors_.size())) {
    if (auto* c = colors_[static_cast<size_t>(selectedIndex_)].get()) c->SetColor(false);
  }
}

void ColorPickerController::SetRandomToolAndColor() {
  if (colors_.empty()) Collect();
  if (colors_.empty()) return;
  int count = static_cast<int>(colors_.size());
  int pick = count > 1 ? engine::Rand().Range(0, count - 1) : 0;
  ColorInfo* cell = colors_[static_cast<size_t>(pick)].get();
  if (!cell) return;
  LineConfig& line = *settings.lineConfig;
  line.texture = cell->texture();
  line.brush = cell->texture() ? Brush::glitterFill : Brush::fill;
  line.color = cell->color();
}

}  // namespace coloring
