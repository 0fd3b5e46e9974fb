/*
 * Turns swatches and palette cells into the colour, picture and brush of the shared line settings.
 * In the grid palette a tapped cell paints through the brush collection, then asks its
 * ColorPickerController to move the choice, which calls back into the cells to show or hide their
 * marks. ColorPicker, the row palette, writes the line settings directly and derives the brush
 * from the cell's type and its own tool. Both palettes keep handles to their cells, gathered at
 * scene start or, if the list is still empty, when first needed.
 */
#include "minigames/coloring/tools/color_info.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/render/asset_store.h"
#include "engine/render/texture.h"
#include "engine/core/tween.h"
#include "engine/ui/image.h"

namespace coloring {

// Cuts the sprite's rectangle out of its texture page once and shares the result with later
// callers. A failure is cached as null too, so a sprite that could not be read is not tried again
// while the program runs.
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

// Weighs the channels by perceived brightness. Near-white (250, 250, 250) gives 250 and gets the
// grey frame; pure yellow (255, 255, 0) gives about 236.6 and does not.
bool ColorInfo::NeedsGreyFrame(engine::Rgba8 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b >= 245.0f; }

void ColorInfo::SetColor(bool buttonClick) {
  if (auto* brushes = settings.brushCollection.get()) {
    engine::Rgba8 c = settings.color;
    // Patterns paint with white in place of the cell's own colour.
    if (settings.type == ColorType::PATTERN) c = {255, 255, 255, 255};
    brushes->SetColor(c);
    // Passed on even when null, because a null picture is what turns a glitter brush back to its
    // plain one.
    brushes->SetTexture(settings.texture);
  }
  if (buttonClick) {
    // The palette switches the old cell off and this one on, so the cell must not select itself as
    // well. A cell outside a palette falls through and does.
    if (auto* palette = object().GetInParent<ColorPickerController>()) {
      palette->RefreshSelectedColor(*this);
      return;
    }
  }
  SetSelected(true);
}

// Shows the choice with the frame if the cell has one, otherwise by enabling the cell's own image.
// The frame colour is worked out afresh on each call, so it follows the current cell colour.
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
      // The shown swatch is always opaque, whatever alpha the stored colour has.
      image->SetColor({newColor.r / 255.0f, newColor.g / 255.0f, newColor.b / 255.0f, 1.0f});
    }
  }
  // Repeats the present state only to refresh the frame's colour, which may have to turn grey or
  // white; the selection itself does not change.
  if (changed && settings.selectionImage) SetSelected(settings.selectionImage->object().activeSelf());
}

void ColorPickerController::Collect() {
  colors_.clear();
  if (auto* grid = settings.gridContent.get()) {
    for (auto* cell : grid->GetAllInChildren<ColorInfo>(true)) colors_.emplace_back(*cell);
  }
}

void ColorPickerController::OnCreated() {
  // Every cell a square that fits the palette's columns and rows.
  auto* grid = settings.gridContent ? settings.gridContent->Get<engine::GridLayout>() : nullptr;
  auto* rect = Get<engine::RectTransform>();
  if (!grid || !rect || settings.columnsCount <= 0) return;
  engine::GridLayout::Settings look = grid->settings();
  // The row count is known only under a fixed-rows constraint; any other layout is sized as one
  // row.
  int rows = look.constraint == engine::GridLayout::Constraint::FixedRows ? std::max(1, look.count) : 1;
  glm::vec2 size = rect->size();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  // Takes the tighter of the two directions, leaving a tenth for gaps. For 960 by 200 with 8
  // columns and 2 rows: 108 across, 90 down, so 90. The next line only ever shrinks cells: a
  // layout width of 80 would stay 80.
  float side = std::min(0.9f * size.x / static_cast<float>(settings.columnsCount), 0.9f * size.y / static_cast<float>(rows));
  look.cellSize = glm::vec2(std::min(side, look.cellSize.x));
  grid->Set(look);
}

engine::Color ColorPickerController::SpriteColor(const std::string& sprite) const {
  if (!settings.extractColorFromTexture) return engine::Color::White();
  auto picture = PaintPicture(sprite);
  // White stands in for an unreadable swatch, so the cell is still made.
  if (!picture || picture->empty()) return engine::Color::White();
  int x = static_cast<int>(picture->width() * 0.5f), y = static_cast<int>(picture->height() * 0.5f);
  engine::log::Info("{} {}", picture->width(), picture->height());
  engine::log::Info("{} {}", x, y);
  engine::Rgba8 c = picture->Get(x, y);
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

engine::Rgba8 ColorPickerController::ToCellColor(engine::Color c) {
  // Clamped before the cast, since a float outside the byte's range has no defined conversion. For
  // example 0.5 gives 127.5, rounded to 128, and 1.2 gives 306, held at 255.
  auto step = [](float v) { return static_cast<uint8_t>(std::clamp(std::nearbyint(v * 255.0f), 0.0f, 255.0f)); };
  return {step(c.r), step(c.g), step(c.b), step(c.a)};
}

void ColorPickerController::CreateColors() {
  engine::Object* grid = settings.gridContent.get();
  if (!grid) return;
  // Detaching lowers the child count at once, so the loop ends and the new cells do not share the
  // grid with old ones.
  while (grid->childCount() > 0) {
    engine::Object& old = grid->child(grid->childCount() - 1);
    old.SetParent(nullptr);
    old.Destroy();
  }
  for (size_t i = 0; i < settings.colorSprites.size(); ++i) {
    const std::string& sprite = settings.colorSprites[i];
    engine::Rgba8 colour = ToCellColor(SpriteColor(sprite));
    // "sheet/col_swatch_red" becomes "red". Without a slash the search gives npos, and adding 1
    // wraps to 0, so the whole string is kept.
    std::string name = sprite.substr(sprite.find_last_of('/') + 1);
    if (name.rfind("col_swatch_", 0) == 0) name = name.substr(11);
    for (const engine::Template& cellTemplate : settings.colorTemplates) {
      engine::Object& cell = scene().Instantiate(cellTemplate, name, grid);
      if (cell.childCount() > 0) {
        if (auto* shown = cell.child(0).Get<engine::Image>()) shown->SetSprite(sprite);
      }
      // A cell without a selection frame uses this image as its mark, so it starts out unselected.
      if (auto* own = cell.Get<engine::Image>()) own->SetEnabled(false);
      auto* info = cell.Get<ColorInfo>();
      if (!info) continue;
      if (settings.brushCollection) info->SetBrushCollection(*settings.brushCollection);
      // A picture that came with the template is kept. Otherwise the one at the swatch's index is
      // used, and swatches past the end of the list get none.
      if (!info->texture()) info->SetTexture(i < settings.colorTextures.size() ? settings.colorTextures[i] : nullptr);
      info->SetCellColor(colour);
    }
  }
  // The old handles point at removed cells; an empty list makes the next use collect the new ones.
  colors_.clear();
}

void ColorPickerController::OnSceneStart() {
  Collect();
  // Only the marks are set here, one on and the rest off; the line settings stay untouched until a
  // cell is painted with. An index of -1 matches no cell.
  for (size_t i = 0; i < colors_.size(); ++i) {
    if (auto* c = colors_[i].get()) c->SetSelected(static_cast<int>(i) == selectedIndex_);
  }
}

void ColorPickerController::RefreshSelectedColor(const ColorInfo& cell) {
  if (colors_.empty()) Collect();
  // The old cell goes off before the new one comes on, so tapping the chosen cell again leaves it
  // selected.
  if (selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(colors_.size())) {
    if (auto* old = colors_[static_cast<size_t>(selectedIndex_)].get()) old->SetSelected(false);
  }
  // If the cell is not in the list the index stays as it was, and the former choice is marked
  // again below.
  for (size_t i = 0; i < colors_.size(); ++i) {
    if (colors_[i].get() == &cell) selectedIndex_ = static_cast<int>(i);
  }
  if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(colors_.size())) return;
  if (auto* now = colors_[static_cast<size_t>(selectedIndex_)].get()) now->SetSelected(true);
}

void ColorPickerController::SetColor() {
  if (colors_.empty()) Collect();
  if (selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(colors_.size())) {
    // False keeps the cell from calling back into the palette; the choice is already right and
    // only the paint is applied.
    if (auto* c = colors_[static_cast<size_t>(selectedIndex_)].get()) c->SetColor(false);
  }
}

void ColorPickerController::SetRandomToolAndColor() {
  if (colors_.empty()) Collect();
  if (colors_.empty()) return;
  int count = static_cast<int>(colors_.size());
  // A lone cell is taken directly, without drawing from an empty span.
  int pick = count > 1 ? engine::Rand().Range(0, count - 1) : 0;
  ColorInfo* cell = colors_[static_cast<size_t>(pick)].get();
  if (!cell) return;
  LineConfig& line = *settings.lineConfig;
  line.texture = cell->texture();
  // Whether the cell has a picture decides the brush, not its type. The palette's chosen index and
  // marks do not move.
  line.brush = cell->texture() ? Brush::glitterFill : Brush::fill;
  line.color = cell->color();
}

}  // namespace coloring

namespace coloring {

void ColorPicker::OnCreated() {
  auto* rect = Get<engine::RectTransform>();
  if (!rect) return;
  // Cells take a sixth of the row's width and its full height: a 600 by 90 row gives 100 by 90.
  glm::vec2 cell{rect->size().x / static_cast<float>(kCellsAcross), rect->size().y};
  for (size_t i = 0; i < object().childCount(); ++i) {
    if (auto* r = object().child(i).Get<engine::RectTransform>()) r->SetSizeDelta(cell);
  }
}

void ColorPicker::OnSceneStart() {
  colors_.clear();
  for (auto* cell : object().GetAllInChildren<ColorInfo>(true)) colors_.emplace_back(*cell);
  engine::Ref<ColorPicker> self(this);
  engine::tween::DelayedCall(kFirstChoiceDelay, [self] { self.IfAlive([](ColorPicker& p) { p.ColorSelected(); }); });
}

void ColorPicker::ColorSelected() {
  engine::Object* selected = engine::Input::SelectedObject();
  ColorInfo* info = selected ? selected->Get<ColorInfo>() : nullptr;
  // The interface's selected object may be anything on the screen, so one outside this picker is
  // ignored and the first cell is used.
  if (!info || !info->object().IsChildOf(object())) info = object().GetInChildren<ColorInfo>(true);
  // Choosing the same cell again stops here and leaves the line settings alone.
  if (!info || info == selectedColor_.get()) return;
  if (auto* old = selectedColor_.get()) {
    if (auto* r = old->Get<engine::RectTransform>()) r->SetPivot(UN_SELECTED_PIVOT);
  }
  // The chosen cell stands up out of the row by two of its heights.
  if (auto* r = info->Get<engine::RectTransform>()) r->SetPivot(SELECTED_PIVOT);
  selectedColor_ = *info;
  SetToolColor(*info);
  SetTool(*info);
}

void ColorPicker::SetToolColor(const ColorInfo& info) {
  if (!settings.lineConfig) return;
  settings.lineConfig->color = info.type() == ColorInfo::ColorType::PATTERN ? engine::Rgba8{255, 255, 255, 255} : info.color();
}

void ColorPicker::SetTool(const ColorInfo& info) {
  if (!settings.lineConfig) return;
  LineConfig& line = *settings.lineConfig;
  bool pattern = info.type() == ColorInfo::ColorType::PATTERN;
  if (pattern) line.texture = info.texture();
  if (settings.colorPicketType == ColorPickerType::Bucket) {
    line.brush = pattern ? Brush::patternFill : Brush::fill;
  } else {
    line.brush = pattern ? Brush::patternPencil : Brush::pencil;
  }
}

// Changes the paint only: `selectedColor_` and the raised cell stay as they were. Cells are
// gathered here if scene start has not done so yet.
void ColorPicker::SetRandomToolAndColor() {
  if (colors_.empty()) {
    for (auto* cell : object().GetAllInChildren<ColorInfo>(true)) colors_.emplace_back(*cell);
  }
  if (colors_.empty()) return;
  int count = static_cast<int>(colors_.size());
  int pick = count > 1 ? engine::Rand().Range(0, count - 1) : 0;
  if (auto* cell = colors_[static_cast<size_t>(pick)].get()) {
    SetTool(*cell);
    SetToolColor(*cell);
  }
}

}  // namespace coloring
