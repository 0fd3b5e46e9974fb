/*
 * Collects the images of the strip's children and writes the chosen one's picture into the shared
 * line settings that strokes paint with. Activation sets only the picture, taken from the first
 * sticker; a tap also switches the brush to the stickers tool.
 */
#include "minigames/coloring/stickers/sticker_scroll.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "minigames/coloring/tools/color_info.h"

namespace coloring {

namespace {

std::shared_ptr<const engine::PixelImage> PictureOf(const engine::Image& image) {
  const engine::Sprite* sprite = image.sprite();
  return sprite ? PaintPicture(sprite->name) : nullptr;
}

}  // namespace

void StickerScroll::Collect() {
  stickers_.clear();
  engine::Object* content = settings.content.get();
  if (!content) return;
  for (size_t i = 0; i < content->childCount(); ++i) {
    if (auto* image = content->child(i).Get<engine::Image>()) stickers_.emplace_back(*image);
  }
}

void StickerScroll::OnSceneStart() {
  Collect();
  disabledColor_ = {1.0f, 1.0f, 1.0f, 63.0f / 255.0f};
}

void StickerScroll::OnActivated() {
  if (stickers_.empty()) Collect();
  if (stickers_.empty() || !settings.lineConfig) return;
  if (auto* first = stickers_.front().get()) settings.lineConfig->texture = PictureOf(*first);
}

void StickerScroll::StickerClicked(engine::Image& image) {
  // Fades the whole row, the tapped sticker included, so the white set after the loop must come
  // second or the choice would stay faded.
  for (const auto& s : stickers_) {
    if (auto* other = s.get()) other->SetColor(disabledColor_);
  }
  image.SetColor(engine::Color::White());
  if (!settings.lineConfig) return;
  settings.lineConfig->texture = PictureOf(image);
  settings.lineConfig->brush = settings.stickersTool;
}

}  // namespace coloring
