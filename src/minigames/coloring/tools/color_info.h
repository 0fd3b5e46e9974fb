#pragma once
// The colours a child picks from: plain, glitter and pattern cells in a palette, each knowing its
// colour and picture, and the palette that keeps which cell is chosen.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/pixel_image.h"
#include "minigames/coloring/tools/brush_collection.h"

namespace engine {
class Image;
}

namespace coloring {

class ColorPickerController;

/// A glitter or pattern picture of the colouring sheet as pixels a brush can paint with.
std::shared_ptr<const engine::PixelImage> PaintPicture(const std::string& sprite);

class ColorInfo : public engine::Component {
 public:
  enum class ColorType { SOLID = 0, PATTERN = 1 };

  struct Settings {
    ColorType type = ColorType::SOLID;
    engine::Rgba8 color{255, 255, 255, 255};
    std::shared_ptr<const engine::PixelImage> texture{};
    engine::Ref<BrushCollection> brushCollection{};
    engine::Ref<engine::Image> selectionImage{};
  };

  explicit ColorInfo(Settings s) : settings(std::move(s)) {}

  /// Paints with this cell from now on; a tap also moves the palette's choice to it.
  void SetColor(bool buttonClick);
  void SetSelected(bool on);
  void ChangeControlColor(engine::Rgba8 newColor);
  engine::Rgba8 color() const { return settings.color; }
  ColorType type() const { return settings.type; }
  const std::shared_ptr<const engine::PixelImage>& texture() const { return settings.texture; }
  /// The frame round a light cell is grey, so it still shows.
  static bool NeedsGreyFrame(engine::Rgba8 c);

 private:
  Settings settings;
};

class ColorPickerController : public engine::Component {
 public:
  enum class ColorPickerType { Pencil = 0, Bucket = 1 };

  struct Settings {
    ColorPickerType colorPicketType = ColorPickerType::Bucket;
    engine::Ref<engine::Object> gridContent{};
    int columnsCount = 8;
    engine::Ref<LineConfig> lineConfig{};
    engine::Ref<BrushCollection> brushCollection{};
  };

  explicit ColorPickerController(Settings s) : settings(std::move(s)) {}

  /// Moves the choice to `cell` (a tapped cell).
  void RefreshSelectedColor(const ColorInfo& cell);
  /// Paints with the chosen cell.
  void SetColor();
  /// A random cell, never the last (white): the wand's colours.
  void SetRandomToolAndColor();
  int selectedIndex() const { return selectedIndex_; }
  const std::vector<engine::Ref<ColorInfo>>& colors() const { return colors_; }

 private:
  void OnSceneStart() override;
  void Collect();

  Settings settings;
  std::vector<engine::Ref<ColorInfo>> colors_;
  int selectedIndex_ = 1;
};

}  // namespace coloring
