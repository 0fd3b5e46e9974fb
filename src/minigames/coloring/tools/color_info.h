#pragma once
// The colours a child picks from: plain, glitter and pattern cells in a palette, each knowing its
// colour and picture, and the palette that keeps which cell is chosen.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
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
  void SetCellColor(engine::Rgba8 c) { settings.color = c; }
  void SetBrushCollection(BrushCollection& brushes) { settings.brushCollection = brushes; }
  void SetTexture(std::shared_ptr<const engine::PixelImage> t) { settings.texture = std::move(t); }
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
    /// The swatches the cells are made from ("sheet/id"), one cell a swatch and template.
    std::vector<std::string> colorSprites{};
    /// The glitter or pattern picture of the cell of the same place.
    std::vector<std::shared_ptr<const engine::PixelImage>> colorTextures{};
    /// A cell: a ColorInfo with a Button, its first child the Image that shows the swatch.
    std::vector<engine::Template> colorTemplates{};
    engine::Ref<LineConfig> lineConfig{};
    engine::Ref<BrushCollection> brushCollection{};
    /// Whether a cell's colour is read off the middle of its swatch; white otherwise (a picture's
    /// cell paints the picture as drawn).
    bool extractColorFromTexture = true;
    /// The cell chosen at the start; -1: none until one is tapped.
    int selectedIndex = 1;
  };

  explicit ColorPickerController(Settings s) : settings(std::move(s)), selectedIndex_(settings.selectedIndex) {}

  /// Moves the choice to `cell` (a tapped cell).
  void RefreshSelectedColor(const ColorInfo& cell);
  /// Paints with the chosen cell.
  void SetColor();
  /// A random cell, never the last (white): the wand's colours.
  void SetRandomToolAndColor();
  /// Makes the cells anew from the swatches, their pictures and the cell templates.
  void CreateColors();
  /// The colour in the middle of a swatch; white when colours are not read off swatches or the
  /// swatch cannot be read.
  engine::Color SpriteColor(const std::string& sprite) const;
  /// A colour of 0..1 channels as the cells keep it (nearest whole step, halves to even).
  static engine::Rgba8 ToCellColor(engine::Color c);
  int selectedIndex() const { return selectedIndex_; }
  const std::vector<engine::Ref<ColorInfo>>& colors() const { return colors_; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void Collect();

  Settings settings;
  std::vector<engine::Ref<ColorInfo>> colors_;
  int selectedIndex_ = 1;
};

/// The older palette: a row of cells in which the chosen one stands up out of the row; a plain
/// cell paints its colour, a pattern cell its picture, with the picker's pencil or bucket.
class ColorPicker : public engine::Component {
 public:
  enum class ColorPickerType { Pencil = 0, Bucket = 1 };

  struct Settings {
    ColorPickerType colorPicketType = ColorPickerType::Bucket;
    engine::Ref<LineConfig> lineConfig{};
    engine::Ref<BrushCollection> brushCollection{};
  };

  static constexpr float kFirstChoiceDelay = 1.0f;
  static constexpr int kCellsAcross = 6;

  explicit ColorPicker(Settings s) : settings(std::move(s)) {}

  glm::vec2 SELECTED_PIVOT{0.5f, 2.5f};
  glm::vec2 UN_SELECTED_PIVOT{0.5f, 0.5f};

  /// The cell the interface has selected (the first one without) becomes the chosen one.
  void ColorSelected();
  void SetToolColor(const ColorInfo& info);
  void SetTool(const ColorInfo& info);
  void SetRandomToolAndColor();
  ColorInfo* selectedColor() const { return selectedColor_.get(); }

 private:
  void OnCreated() override;
  void OnSceneStart() override;

  Settings settings;
  std::vector<engine::Ref<ColorInfo>> colors_;
  engine::Ref<ColorInfo> selectedColor_;
};

/// Where the eye dropper last looked, in spectrum pixels.
struct ColorPickerEyeDropper {
  int x = 0;
  int y = 0;
};

}  // namespace coloring
