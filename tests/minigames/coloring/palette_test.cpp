// The palettes' cells: made anew from swatches and their pictures, the older row palette that
// raises its chosen cell and paints with its pencil or bucket, the stamp strip that fades all but
// the chosen sticker, and the cells' colours kept to the nearest whole step.
#include <gtest/gtest.h>

#include <memory>

#include "../../engine/core/services_world.h"
#include "engine/core/scene.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "minigames/coloring/stickers/sticker_scroll.h"
#include "minigames/coloring/tools/brush_collection.h"
#include "minigames/coloring/tools/color_info.h"

namespace coloring::testing {
namespace {

// Builds colour cells, pickers and a sticker strip in a small scene, makes choices through them,
// and reads the outcome from the one LineConfig they share: its brush, colour and texture. Open
// creates that LineConfig and the BrushCollection before it calls the test's builder, so builders
// can pass *line and *brushes on. The builder runs while the scene starts, which is why tests
// declare null pointers first and use them after Open returns.
constexpr engine::Rgba8 kRed{255, 0, 0, 255};
constexpr engine::Rgba8 kBlue{0, 0, 255, 255};

// One flat colour is enough, since the tests compare these pictures by pointer and not by their
// pixels.
std::shared_ptr<const engine::PixelImage> Picture(engine::Rgba8 c) { return std::make_shared<engine::PixelImage>(4, 4, c); }

// Puts the rect, image and button on the object before the ColorInfo. The 80 x 80 size is a
// starting value that a row palette replaces, so the row test can tell that its cells were
// resized.
ColorInfo& Cell(engine::Object& parent, const char* name, ColorInfo::ColorType type, engine::Rgba8 c,
                std::shared_ptr<const engine::PixelImage> texture, BrushCollection& brushes) {
  engine::Object& cell = parent.CreateChild(name);
  cell.Add<engine::RectTransform>().SetSizeDelta({80.0f, 80.0f});
  cell.Add<engine::Image>();
  cell.Add<engine::Button>();
  return cell.Add<ColorInfo>(ColorInfo::Settings{.type = type, .color = c, .texture = std::move(texture), .brushCollection = brushes});
}

class PaletteTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Input is on because the older row learns which cell was tapped from Input's selected object.
    MakeEngine({.render = true, .input = true, .ui = true});
  }
  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }
  // The builder is copied into the scene's callback, but what it captures by reference stays in
  // the test's own frame, so those locals must outlive the scene's start.
  void Open(std::function<void(engine::Scene&, engine::Object& ui)> build) {
    engine->RegisterScene("Palette", [this, build](engine::Scene& s) {
      engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas");
      engine::Object& tools = s.Create("Tools");
      line = &tools.Add<LineConfig>();
      brushes = &tools.Add<BrushCollection>(*line);
      build(s, canvas.object());
    });
    engine->Start("Palette");
    Run(0.05);
  }
  LineConfig* line = nullptr;
  BrushCollection* brushes = nullptr;
};

TEST_F(PaletteTest, CellsAreMadeFromSwatchesWithTheirPicturesAndWhiteWhenNotReadOff) {
  auto stripes = Picture(kRed);
  ColorPickerController* palette = nullptr;
  engine::Object* grid = nullptr;
  Open([&](engine::Scene&, engine::Object& ui) {
    engine::RectTransform& rect = engine::MakeRect(ui, "Cells");
    rect.CentreOn(engine::Anchor::Centre);
    rect.SetSizeDelta({200.0f, 400.0f});
    rect.object().Add<engine::GridLayout>();
    grid = &rect.object();
    // A cell left from before is thrown away.
    Cell(rect.object(), "old", ColorInfo::ColorType::SOLID, kBlue, nullptr, *brushes);
    // Three swatches but two textures: the third cell has to come out with a null texture and not
    // read past the end of the list.
    palette = &rect.object().Add<ColorPickerController>(ColorPickerController::Settings{
        .gridContent = rect.object(),
        .columnsCount = 2,
        .colorSprites = {"coloring/col_swatch_stripes", "coloring/col_swatch_dots", "coloring/col_swatch_hearts"},
        .colorTextures = {stripes, Picture(kBlue)},
        .colorTemplates = {[](engine::Object& root) {
          // The template gives the root an image of its own and a child with another. The palette
          // switches the first off and shows the swatch in the child, so that child must be the
          // root's first.
          root.Add<engine::RectTransform>();
          root.Add<engine::Image>();
          root.CreateChild("Colour").Add<engine::Image>();
          root.Add<ColorInfo>(ColorInfo::Settings{.type = ColorInfo::ColorType::PATTERN});
        }},
        .lineConfig = *line,
        .brushCollection = *brushes,
        .extractColorFromTexture = false});
  });
  palette->CreateColors();
  Run(0.05);
  auto cells = grid->GetAllInChildren<ColorInfo>(true);
  ASSERT_EQ(cells.size(), 3u) << "one cell a swatch, the old one gone";
  // The cell takes its name from the swatch path without the folder and the "col_swatch_" start.
  EXPECT_EQ(cells[0]->object().name(), "stripes");
  EXPECT_EQ(cells[0]->texture(), stripes);
  EXPECT_NE(cells[1]->texture(), nullptr);
  EXPECT_EQ(cells[2]->texture(), nullptr) << "no picture past the list";
  for (auto* c : cells) {
    // With extractColorFromTexture off no pixel is sampled, so even the cells with red and blue
    // pictures are white.
    EXPECT_EQ(c->color(), (engine::Rgba8{255, 255, 255, 255}));
    EXPECT_FALSE(c->Get<engine::Image>()->enabled()) << "the cell's own picture is off";
    ASSERT_NE(c->object().child(0).Get<engine::Image>()->sprite(), nullptr) << "its first child shows the swatch";
  }
  // A tapped cell paints its picture with the pattern's white.
  cells[0]->SetColor(true);
  EXPECT_EQ(line->texture, stripes);
  EXPECT_EQ(line->color, (engine::Rgba8{255, 255, 255, 255}));
  // The test called the cell and not the palette, so this shows that a cell's choice reaches the
  // palette's index.
  EXPECT_EQ(palette->selectedIndex(), 0);
}

TEST_F(PaletteTest, ASwatchGivesItsMiddleColourOrWhiteWhenItCannotBeRead) {
  ColorPickerController* palette = nullptr;
  Open([&](engine::Scene&, engine::Object& ui) {
    // No grid or swatches are given: SpriteColor works from the path alone.
    palette = &ui.Add<ColorPickerController>(ColorPickerController::Settings{.extractColorFromTexture = true});
  });
  auto swatch = PaintPicture("coloring/col_swatch_glitter_gold");
  ASSERT_NE(swatch, nullptr);
  // Integer division picks the pixel, so a width of 4 gives column 2, the right one of the middle
  // pair.
  engine::Rgba8 middle = swatch->Get(swatch->width() / 2, swatch->height() / 2);
  // SpriteColor answers in floats, and rounding back to bytes must give exactly the pixel that was
  // read.
  EXPECT_EQ(ColorPickerController::ToCellColor(palette->SpriteColor("coloring/col_swatch_glitter_gold")), middle);
  engine::Color c = palette->SpriteColor("coloring/no_such_swatch");
  EXPECT_EQ(ColorPickerController::ToCellColor(c), (engine::Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(engine::log::TakeErrors().size(), 1u) << "the missing swatch is logged";
  // 0.5 of a step rounds to the even neighbour; below 0 is 0.
  EXPECT_EQ(ColorPickerController::ToCellColor({0.5f / 255.0f, 1.5f / 255.0f, -0.2f, 1.0f}), (engine::Rgba8{0, 2, 0, 255}));
}

TEST_F(PaletteTest, TheOlderRowRaisesItsChoiceAndPaintsWithItsPencilOrBucket) {
  auto hearts = Picture(kRed);
  ColorPicker* bucket = nullptr;
  ColorPicker* pencil = nullptr;
  ColorInfo* pattern = nullptr;
  ColorInfo* pencilPattern = nullptr;
  Open([&](engine::Scene&, engine::Object& ui) {
    engine::RectTransform& row = engine::MakeRect(ui, "Row");
    row.CentreOn(engine::Anchor::Centre);
    row.SetSizeDelta({600.0f, 100.0f});
    Cell(row.object(), "red", ColorInfo::ColorType::SOLID, kRed, nullptr, *brushes);
    pattern = &Cell(row.object(), "hearts", ColorInfo::ColorType::PATTERN, kBlue, hearts, *brushes);
    // The picker type is left at its default here, and this is the one that fills; the other
    // picker below asks for Pencil.
    bucket = &row.object().Add<ColorPicker>(ColorPicker::Settings{.lineConfig = *line, .brushCollection = *brushes});
    engine::RectTransform& other = engine::MakeRect(ui, "Pencils");
    Cell(other.object(), "blue", ColorInfo::ColorType::SOLID, kBlue, nullptr, *brushes);
    pencilPattern = &Cell(other.object(), "pattern", ColorInfo::ColorType::PATTERN, kBlue, hearts, *brushes);
    pencil = &other.object().Add<ColorPicker>(
        ColorPicker::Settings{.colorPicketType = ColorPicker::ColorPickerType::Pencil, .lineConfig = *line, .brushCollection = *brushes});
  });
  // 600 / 6 = 100. The row holds two cells, so the sixth is not worked out from the number of
  // cells.
  EXPECT_EQ(pattern->Get<engine::RectTransform>()->sizeDelta(), glm::vec2(100.0f, 100.0f)) << "a sixth of the row wide, its height high";
  // Together with the 0.05 s in Open this passes the one second wait; before that no cell need be
  // chosen.
  Run(1.1);
  ASSERT_NE(bucket->selectedColor(), nullptr) << "the first cell is chosen a second after the start";
  EXPECT_EQ(bucket->selectedColor()->object().name(), "red");
  EXPECT_EQ(bucket->selectedColor()->Get<engine::RectTransform>()->pivot(), bucket->SELECTED_PIVOT);

  // ColorSelected takes no argument and looks up the selected object, so the selection must be set
  // before the call.
  engine::Input::SetSelectedObject(&pattern->object());
  bucket->ColorSelected();
  EXPECT_EQ(bucket->selectedColor(), pattern);
  EXPECT_EQ(pattern->Get<engine::RectTransform>()->pivot(), glm::vec2(0.5f, 2.5f));
  EXPECT_EQ(pattern->object().parent()->child(0).Get<engine::RectTransform>()->pivot(), glm::vec2(0.5f, 0.5f)) << "the old choice sits back";
  EXPECT_EQ(line->brush, Brush::patternFill);
  EXPECT_EQ(line->texture, hearts);
  // The cell was made blue, so white here shows that a pattern's own colour is set aside and its
  // picture is not tinted.
  EXPECT_EQ(line->color, (engine::Rgba8{255, 255, 255, 255})) << "a pattern paints as drawn";

  engine::Input::SetSelectedObject(&pencilPattern->object());
  pencil->ColorSelected();
  // The same kind of cell now gives patternPencil: the picker's type decides between fill and
  // pencil, and both pickers write to the same line.
  EXPECT_EQ(line->brush, Brush::patternPencil);
  EXPECT_EQ(pencil->selectedColor(), pencilPattern);
  // Of two cells the random pick is always the first, never the last.
  for (int i = 0; i < 10; ++i) {
    // Cleared before every pick, so a pass cannot succeed on the brush left by the pass before.
    line->brush = Brush::None;
    pencil->SetRandomToolAndColor();
    EXPECT_EQ(line->brush, Brush::pencil);
    // Both cells were made blue, but the pattern would have put white on the line, so blue tells
    // that the solid cell was picked.
    EXPECT_EQ(line->color, kBlue);
  }
}

TEST_F(PaletteTest, TheStampStripFadesAllButTheChosenSticker) {
  StickerScroll* strip = nullptr;
  engine::Object* content = nullptr;
  Open([&](engine::Scene&, engine::Object& ui) {
    engine::RectTransform& rect = engine::MakeRect(ui, "Strip");
    content = &rect.object();
    // The stickers are children of the content before the strip is added, and the strip finds them
    // there although it sits on another object.
    for (const char* name : {"coloring/col_sticker_star", "coloring/col_sticker_heart", "coloring/col_sticker_sun"}) {
      engine::MakeImage(rect.object(), name);
    }
    strip = &ui.Add<StickerScroll>(StickerScroll::Settings{.lineConfig = *line, .content = rect.object()});
  });
  ASSERT_EQ(strip->stickers().size(), 3u);
  EXPECT_FLOAT_EQ(strip->disabledColor().a, 63.0f / 255.0f);
  auto& heart = *content->child(1).Get<engine::Image>();
  // The image passed in must be one of the strip's own: it goes to full alpha, while its two
  // neighbours take the disabled alpha of 63 / 255, about 0.25.
  strip->StickerClicked(heart);
  EXPECT_EQ(line->brush, Brush::stickers);
  EXPECT_FLOAT_EQ(heart.color().a, 1.0f);
  EXPECT_FLOAT_EQ(content->child(0).Get<engine::Image>()->color().a, 63.0f / 255.0f);
  EXPECT_FLOAT_EQ(content->child(2).Get<engine::Image>()->color().a, 63.0f / 255.0f);
}

}  // namespace
}  // namespace coloring::testing
