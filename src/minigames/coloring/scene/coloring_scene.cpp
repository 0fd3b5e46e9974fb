/*
 * Builds the colouring page's scene from nothing: the page with its paint, ink and sticker layers,
 * the tool panels beside it, the bars above and below, and the controllers that run them.
 * BuildColoringScene is the entry; it picks the page, calls the Add helpers in dependency order,
 * and hands their results to the next ones as settings. One LineConfig and one BrushCollection are
 * shared by the palettes, the tool bar and the controllers, so a choice made in one panel reaches
 * the page through them. Button handlers are attached near the end, once the controllers they call
 * exist. The page itself is handed over last.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_texture.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/named_sound.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/scene/scene_names.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/ui/popups/are_you_sure_popup.h"
#include "minigames/coloring/album/scroll_image.h"
#include "minigames/coloring/canvas/canvas_controller.h"
#include "minigames/coloring/canvas/canvas_input_controller.h"
#include "minigames/coloring/canvas/page_config.h"
#include "minigames/coloring/canvas/screen_fitting.h"
#include "minigames/coloring/coloring_scene_controller.h"
#include "minigames/coloring/progress/coloring_progressbar.h"
#include "minigames/coloring/records/coloring_pages_data.h"
#include "minigames/coloring/records/coloring_pages_handler.h"
#include "minigames/coloring/scene/coloring_scenes.h"
#include "minigames/coloring/stickers/drag_drop_tracker.h"
#include "minigames/coloring/stickers/sticker_scroll.h"
#include "minigames/coloring/stickers/stickers_controller.h"
#include "minigames/coloring/tools/brush_collection.h"
#include "minigames/coloring/tools/color_info.h"
#include "minigames/coloring/tools/spectrum_controller.h"
#include "minigames/coloring/tools/tools_bar.h"
#include "minigames/coloring/tools/top_control.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/coins_stack.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/input_controller.h"

namespace coloring {

namespace {

using engine::Anchor;
using engine::Object;
using engine::Ref;
using engine::Scene;

// The page is the same 960x720 on every screen, whole between the top buttons and the tool bar.
constexpr glm::vec2 kArea{960.0f, 720.0f};
// Offset of the page's centre from the screen's centre. On a screen 1080 high the frame, 28 larger
// than the page on each side, ends 157 above the bottom edge, and the tool bar's top is at 78 + 75
// = 153, so the two just miss each other. Change this together with kToolBarY, kToolBarHeight or
// the frame's margin.
constexpr glm::vec2 kAreaAt{0.0f, 5.0f};
// Width of the side panels. Two palette cells and their gap take 98 + 6 + 98 = 202 of it, so
// larger cells need a wider column.
constexpr float kColumn = 208.0f;
constexpr float kFrameBorder = 30.0f;
// Both bar positions are measured from the screen edge they are anchored to, so the top one is
// negative (down) and the bottom one positive (up).
constexpr float kTopBarY = -78.0f;
constexpr float kToolBarY = 78.0f;
constexpr float kToolBarHeight = 150.0f;
// The coin counter slides in under the bar, clear of every button.
constexpr glm::vec2 kCoinsAt{0.0f, -200.0f};
constexpr float kToolGap = 134.0f;
constexpr float kButtonGap = 128.0f;
constexpr glm::vec2 kProgressSize{520.0f, 84.0f};
constexpr float kCell = 98.0f;
constexpr float kCellGap = 6.0f;
constexpr float kSwatch = 92.0f;
constexpr float kStickerCell = 150.0f;
constexpr int kCoinCount = 6;
constexpr glm::vec2 kTrashAt{80.0f, 80.0f};
// Brush widths by button, smallest first. The index is the one passed to SetLineSize, and AddSizes
// builds exactly four buttons, so the array and those loops must keep the same length.
constexpr std::array<float, 4> kPencilSizes{12.0f, 26.0f, 46.0f, 76.0f};
// The object layer of the paint effect's own world, which only its camera draws.
constexpr int kEffectLayer = 10;

// The name becomes the cell object's name, and rgb is packed as 0xRRGGBB with no alpha.
struct Colour {
  const char* name;
  uint32_t rgb;
};

// The game's palette and a few of its tints and shades; white is always last.
constexpr std::array<Colour, 14> kPalette{{{"Coral", 0xFF6B5E},
                                           {"Orange", 0xFF9D45},
                                           {"Sun", 0xFFD04A},
                                           {"Grass", 0x8CCB52},
                                           {"Mint", 0x6FD6B0},
                                           {"Sky", 0x8FD8F5},
                                           {"Sea", 0x3FA9E0},
                                           {"Violet", 0x9B7EDE},
                                           {"Pink", 0xFF9EC0},
                                           {"Wood", 0xC98B5A},
                                           {"Slate", 0x7C8AA5},
                                           {"Ink", 0x3B2C4A},
                                           {"Cream", 0xFFF6E5},
                                           {"White", 0xFFFFFF}}};

// These words are the tails of sprite names: a pattern needs both a "col_swatch_" picture for its
// cell and a "col_pattern_" picture to paint with. The panel is sized for four rows of two, so a
// ninth pattern would need a taller tray.
constexpr std::array<const char*, 8> kPatterns{"stripes", "dots", "hearts", "stars", "checks", "waves", "zigzag", "flowers"};
// As with the patterns, each word names two pictures, a swatch and a paint. The tray behind them
// has room for three cells in one column.
constexpr std::array<const char*, 3> kGlitters{"gold", "silver", "rainbow"};
// Tails of the "col_sticker_" sprite names. Their order is the order in the strip and in the
// sprite list that the StickersController receives.
constexpr std::array<const char*, 12> kStickers{"star",      "heart",    "flower",  "sun",   "rainbow", "cloud",
                                                "butterfly", "ladybird", "balloon", "crown", "smile",   "fish"};

// Unpacks 0xRRGGBB by shifting and letting the cast to uint8_t keep the low byte: 0xFF6B5E >> 8 is
// 0xFF6B, which narrows to 0x6B, so Coral becomes {255, 107, 94, 255}. The result is opaque.
engine::Rgba8 Rgb(uint32_t rgb) {
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
}

// Turns bytes into the 0 to 1 range used for tinting, so 107 becomes about 0.42. The input's alpha
// is ignored and the result is opaque.
engine::Color ColorOf(engine::Rgba8 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}; }

/// The page to open: the one the album chose, else the playing friend's first (logged).
std::shared_ptr<ColoringPageConfig> ChosenPage() {
  // The cast gives null both when nothing was selected and when the selection is another kind of
  // page config; either way the fallback below runs.
  if (auto chosen = std::dynamic_pointer_cast<ColoringPageConfig>(AppData::SelectedPageConfig)) return chosen;
  auto who = static_cast<foundation::CharactersName>(engine::Prefs::GetInt("current_art_character", 1));
  const auto* row = ColoringPagesData::Shipped().Row(who);
  // A null result is a normal outcome here: the friend may have no row or an empty one.
  // BuildColoringScene must test for it before it touches the page.
  if (!row || row->pages.empty()) return nullptr;
  engine::log::Info("no page was chosen; {}'s first page opens", foundation::Name(row->character));
  // The fallback is written back to the preference and, below, to AppData, so code that reads
  // either one later sees the page that was really opened.
  engine::Prefs::SetString("selected_image", row->pages.front().pageId);
  auto page = ColoringPageConfig::ForPage(row->pages.front().pageId);
  AppData::SelectedPageConfig = page;
  return page;
}

// Handles to the parts of the page that later steps wire up. They are plain pointers that own
// nothing; the objects belong to the scene's tree.
struct Page {
  CanvasController* canvas = nullptr;
  CanvasInputController* input = nullptr;
  engine::RectTransform* area = nullptr;
  engine::RectTransform* stickers = nullptr;
};

// Builds the page as a masked area holding a "Paper" rect, with paint, ink and stickers stacked in
// it in that order. Later children lie over earlier ones, so the line art covers the paint and the
// stickers cover both. The area stays put as the window while the paper is a separate rect, and
// the CanvasController is given both.
Page AddPage(Object& ui, LineConfig& line) {
  // The frame lies under the page, its border showing round it.
  engine::Image& frame = engine::MakePanel(ui, "coloring/col_canvas_frame", kArea + glm::vec2(56.0f), "Frame");
  frame.rect().CentreOn(Anchor::Centre, kAreaAt);
  // Decoration must not take presses, or it would catch touches meant for what lies under or
  // around it. The same call recurs on the trays, arrows and rings below.
  frame.SetRaycastTarget(false);
  engine::RectTransform& area = engine::MakeRect(ui, "Page");
  area.CentreOn(Anchor::Centre, kAreaAt);
  area.SetSizeDelta(kArea);
  // Clips whatever hangs under the area, so paper, stickers or splash that reach past 960x720
  // don't spill over the side panels.
  area.object().Add<engine::RectMask>();
  engine::RectTransform& paper = engine::MakeRect(area.object(), "Paper");
  paper.Stretch();
  Object& paintObject = paper.object().CreateChild("Paint");
  paintObject.Add<engine::RectTransform>().Stretch();
  auto& paint = paintObject.Add<engine::Image>();
  Object& inkObject = paper.object().CreateChild("Ink");
  inkObject.Add<engine::RectTransform>().Stretch();
  // The ink covers the paint completely, so it has to let presses through: the input controller
  // sits on the Paint object beneath it.
  auto& ink = inkObject.Add<engine::Image>(engine::Image::Settings{.raycastTarget = false});
  engine::RectTransform& stickers = engine::MakeRect(paper.object(), "Stickers");
  stickers.Stretch();
  // What a measurement counts, kept out of sight.
  std::array<engine::Image*, 2> measured{};
  // Two small inactive views, 256x192, which keeps the page's 4:3 shape (960:720). They go to the
  // CanvasController as rawImage and rawImage2, mask first, so the order of this loop matters.
  for (int i = 0; i < 2; ++i) {
    engine::Image& view = engine::MakeBox(ui, engine::Color::White(), {256.0f, 192.0f}, i == 0 ? "Measured Mask" : "Measured Page");
    view.SetRaycastTarget(false);
    view.object().SetActive(false);
    measured[static_cast<size_t>(i)] = &view;
  }
  auto& canvas = area.object().Add<CanvasController>(CanvasController::Settings{.paintImage = paint,
                                                                                .outlineImage = ink,
                                                                                .paper = paper,
                                                                                .area = area,
                                                                                .lineConfig = line,
                                                                                .rawImage = *measured[0],
                                                                                .rawImage2 = *measured[1]});
  // Added to the paint object and not to the area, so that the image which receives the press and
  // the component which handles it are on the same object.
  auto& input = paintObject.Add<CanvasInputController>(CanvasInputController::Settings{.canvas = canvas, .lineConfig = line});
  // BuildColoringScene looks this component up on the area to get the painting size, so it must be
  // added here before that call.
  area.object().Add<RectToCanvasPosition>(RectToCanvasPosition::Settings{.ScreenCameraController = canvas});
  return {&canvas, &input, &area, &stickers};
}

/// The splash where a bucket lands: a star that pops in the stroke's colour and sparkles thrown
/// round it. They live in a small world of their own (the star on a canvas moved there), which
/// their camera draws into a picture laid over the page, under the page's mask.
struct PaintEffect {
  engine::ParticleEmitter* particles = nullptr;
  engine::Camera* camera = nullptr;
  engine::Image* star = nullptr;
  Object* picture = nullptr;
};

// Sets up the splash's private layer: the main camera stops drawing it, a second camera draws
// nothing else, and that camera's texture is shown as an ordinary picture on the page. The round
// trip is what lets sparkles in the world be clipped by the page's mask and lie above its UI.
PaintEffect AddPaintEffect(Scene& s, engine::RectTransform& area, engine::Camera& mainCamera) {
  // Clears bit 10 and leaves the camera's other layers alone. Without it the main camera would
  // draw the star and sparkles a second time, straight into the scene and outside the page's mask.
  mainCamera.settings.cullingMask &= ~(1u << kEffectLayer);
  // One texel for each page unit, 960x720, so the picture stretched over the page keeps its shape.
  auto target = engine::RenderTexture::Create(static_cast<int>(kArea.x), static_cast<int>(kArea.y));
  Object& camObject = s.Create("Paint Effect Camera");
  camObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  // An orthographic size is half the view's height, so 720 * 0.5 = 360 pixels, scaled to world
  // units, makes the camera see exactly the page's height. The transparent clear keeps the page
  // visible wherever no splash is drawn.
  auto& camera = camObject.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = kArea.y * 0.5f * ScreenFitterCanvas::kWorldPerPixel,
                                                                        .clear = engine::Camera::ClearMode::Transparent,
                                                                        .depth = -5.0f,
                                                                        .cullingMask = 1u << kEffectLayer,
                                                                        .target = target});
  engine::Canvas& plane = engine::MakeCanvas(s, "Paint Effect Plane", engine::Canvas::Settings{.sortingLayer = "Effects"});
  plane.object().SetLayer(kEffectLayer);
  // The plane has the page's size, so a position on it in canvas pixels matches the same spot on
  // the page.
  plane.object().Get<engine::RectTransform>()->SetSizeDelta(kArea);
  plane.object().Add<ScreenFitterCanvas>();
  engine::Image& star = engine::MakeImage(plane.object(), "ui/sparkle_star", "Splash");
  // The layer is set on the star as well as on its plane; an object left on another layer would be
  // missed by the effect camera and picked up by the main one.
  star.object().SetLayer(kEffectLayer);
  star.SetRaycastTarget(false);
  star.object().SetActive(false);
  Object& sparkles = s.Create("Paint Effect");
  sparkles.SetLayer(kEffectLayer);
  // With a rate of 0 and no play on start the emitter stays quiet until it is told to emit. The
  // emitter is handed to the input controller through SetPaintEffect, and its particle limit comes
  // from that class, so the two stay in step.
  auto& particles = sparkles.Add<engine::ParticleEmitter>(engine::ParticleEmitter::Settings{.rate = 0.0f,
                                                                                           .lifetimeMin = 0.6f,
                                                                                           .lifetimeMax = 1.1f,
                                                                                           .speedMin = 3.0f,
                                                                                           .speedMax = 9.0f,
                                                                                           .direction = 90.0f,
                                                                                           .spread = 360.0f,
                                                                                           .radius = 0.3f,
                                                                                           .gravity = {0.0f, -4.0f},
                                                                                           .startSize = 0.9f,
                                                                                           .endSize = 0.35f,
                                                                                           .sprite = "ui/sparkle_star",
                                                                                           .maxParticles = CanvasInputController::kPaintParticles,
                                                                                           .playOnStart = false,
                                                                                           .sortingLayer = "Effects",
                                                                                           .sortingOrder = 1});
  // The picture the camera draws lies over the page and its stickers, taking no presses.
  Object& shown = area.object().CreateChild("Paint Effect Picture");
  shown.Add<engine::RectTransform>().Stretch();
  shown.Add<engine::Image>(engine::Image::Settings{.raycastTarget = false}).SetSprite(target->AsSprite());
  return {&particles, &camera, &star, &shown};
}

// Plays the star when the input controller reports a splash. There is one star object, shown,
// moved and tinted again for each splash and hidden when its pop ends. The handler holds Refs,
// since the star or the controller may be gone by the time it runs.
void AddSplash(CanvasInputController& input, engine::Image& star) {
  Ref<engine::Image> starRef(star);
  Ref<CanvasInputController> inputRef(input);
  input.OnPaintSplash.Add(star, [starRef, inputRef](glm::vec2 at, engine::Rgba8 colour) {
    starRef.IfAlive([&](engine::Image& s) {
      s.object().SetActive(true);
      // EffectPoint gives a world position at the plane's depth; dividing by kWorldPerPixel turns
      // it back into the canvas pixels that an anchored position uses. If the controller is gone
      // the star falls back to the centre.
      glm::vec3 world = inputRef ? inputRef->EffectPoint(at, ScreenFitterCanvas::kPlace.z) : glm::vec3(0.0f);
      s.rect().SetAnchoredPosition(glm::vec2(world) / ScreenFitterCanvas::kWorldPerPixel);
      s.SetColor(ColorOf(colour));
      s.transform().SetLocalScale(0.2f);
      // Grows from 0.2 to 1.2 in a quarter of a second. OutBack runs a little past the target
      // before settling, which gives the pop its bounce.
      engine::tween::ScaleTo(s.transform(), 1.2f, 0.25f).Ease(engine::Ease::OutBack).OnComplete([starRef] {
        starRef.IfAlive([](engine::Image& i) { i.object().SetActive(false); });
      });
    });
  });
}

// Makes one ready palette cell: an invisible picture that takes the press, the colour, an optional
// shine, and the selection ring that ColorInfo controls. The cell's side is set here, but in a
// grid the layout's cell size should agree with it. A null texture means a flat colour.
ColorInfo& AddCell(Object& parent, std::string name, std::string sprite, engine::Rgba8 colour, ColorInfo::ColorType type,
                   std::shared_ptr<const engine::PixelImage> texture, BrushCollection& brushes, float side) {
  Object& cell = parent.CreateChild(std::move(name));
  cell.Add<engine::RectTransform>().SetSizeDelta(glm::vec2(side));
  // The cell's own picture is its button; its first child shows the colour.
  cell.Add<engine::Image>(engine::Image::Settings{.color = engine::Color::Clear()});
  Object& blob = cell.CreateChild("Colour");
  blob.Add<engine::RectTransform>().Stretch();
  // The sprite decides how the colour is shown. The plain cell picture is tinted with the colour
  // and gets a shine on top; any other sprite already carries its own colours, so it is tinted
  // white, which leaves it unchanged.
  bool plain = sprite == "coloring/col_palette_cell";
  blob.Add<engine::Image>(engine::Image::Settings{.sprite = sprite, .color = plain ? ColorOf(colour) : engine::Color::White(),
                                                  .preserveAspect = true, .raycastTarget = false});
  if (plain) {
    Object& shine = cell.CreateChild("Shine");
    shine.Add<engine::RectTransform>().Stretch();
    shine.Add<engine::Image>(engine::Image::Settings{.sprite = "coloring/col_palette_shine", .preserveAspect = true, .raycastTarget = false});
  }
  Object& ring = cell.CreateChild("Frame");
  // Negative insets push the ring 8 outside the cell on each side, so a 98 cell gets a ring 114
  // across.
  ring.Add<engine::RectTransform>().Stretch({-8.0f, -8.0f, -8.0f, -8.0f});
  auto& frame = ring.Add<engine::Image>(engine::Image::Settings{.sprite = "coloring/col_palette_frame", .preserveAspect = true, .raycastTarget = false});
  auto& info = cell.Add<ColorInfo>(ColorInfo::Settings{
      .type = type, .color = colour, .texture = std::move(texture), .brushCollection = brushes, .selectionImage = frame});
  Ref<ColorInfo> infoRef(info);
  // The press goes through ColorInfo, so choosing a colour takes the same path whichever palette
  // the cell belongs to.
  cell.Add<engine::Button>(engine::Button::Settings{}).OnClick.Add(info, [infoRef] {
    infoRef.IfAlive([](ColorInfo& c) { c.SetColor(true); });
  });
  return info;
}

/// A swatch cell for a palette to make: its first child shows the swatch, its frame shows the choice.
engine::Template SwatchCell(ColorInfo::ColorType type, float side) {
  return [type, side](Object& cell) {
    cell.Add<engine::RectTransform>().SetSizeDelta(glm::vec2(side));
    cell.Add<engine::Image>(engine::Image::Settings{.color = engine::Color::Clear()});
    Object& swatch = cell.CreateChild("Colour");
    swatch.Add<engine::RectTransform>().Stretch();
    swatch.Add<engine::Image>(engine::Image::Settings{.preserveAspect = true, .raycastTarget = false});
    Object& ring = cell.CreateChild("Frame");
    ring.Add<engine::RectTransform>().Stretch({-8.0f, -8.0f, -8.0f, -8.0f});
    auto& frame = ring.Add<engine::Image>(
        engine::Image::Settings{.sprite = "coloring/col_palette_frame", .preserveAspect = true, .raycastTarget = false});
    auto& info = cell.Add<ColorInfo>(ColorInfo::Settings{.type = type, .selectionImage = frame});
    Ref<ColorInfo> infoRef(info);
    cell.Add<engine::Button>(engine::Button::Settings{}).OnClick.Add(info, [infoRef] {
      infoRef.IfAlive([](ColorInfo& c) { c.SetColor(true); });
    });
  };
}

// A panel beside the page, to the right for side 1 and to the left for -1. Its centre lies (960 +
// 208) / 2 + 30 = 614 from the middle, so its inner edge is at 614 - 104 = 510, just past the page
// frame's edge at 480 + 28 = 508.
engine::RectTransform& Column(Object& ui, std::string name, float side) {
  engine::RectTransform& column = engine::MakeRect(ui, std::move(name));
  // Beside the page's frame, never on it.
  column.CentreOn(Anchor::Centre, {side * ((kArea.x + kColumn) * 0.5f + kFrameBorder), kAreaAt.y});
  column.SetSizeDelta({kColumn, kArea.y});
  return column;
}

// Fixes the number of columns and lets rows grow downwards: 14 colours in 2 columns make 7 rows.
// The layout centres the block in its rect.
engine::GridLayout& Grid(Object& o, float cell, int columns) {
  return o.Add<engine::GridLayout>(engine::GridLayout::Settings{.cellSize = glm::vec2(cell),
                                                                .spacing = glm::vec2(kCellGap),
                                                                .constraint = engine::GridLayout::Constraint::FixedColumns,
                                                                .count = columns,
                                                                .childAlignment = Anchor::Centre});
}

// What the tool bar and the TopControl need from the palettes. The two selectors are whole
// columns, so that a panel can be shown or hidden together with its tray.
struct Palettes {
  ColorPickerController* colors = nullptr;
  ColorPickerController* patterns = nullptr;
  SpectrumAndColorsController* slide = nullptr;
  Object* bucketSelector = nullptr;
  Object* patternSelector = nullptr;
};

// Builds the right column, where the palette and the spectrum share one sliding rect, and two of
// the left columns, glitters and patterns. The left columns take the same place as the sizes and
// the sticker strip, so the ToolsBar, which is given all four, has to show one at a time.
Palettes AddPalettes(Object& ui, LineConfig& line, BrushCollection& brushes) {
  Palettes out;
  engine::RectTransform& right = Column(ui, "Colours", 1.0f);
  // The mask hides whichever half of the slide is out of view. The tray is a child of the column
  // and not of the slide, so it stays still while the palette and the spectrum move over it.
  right.object().Add<engine::RectMask>();
  engine::Image& tray = engine::MakePanel(right.object(), "coloring/col_panel", {kColumn, kArea.y}, "Tray");
  tray.SetRaycastTarget(false);
  engine::RectTransform& slide = engine::MakeRect(right.object(), "Slide");
  slide.Stretch();
  engine::RectTransform& grid = engine::MakeRect(slide.object(), "Palette");
  grid.Stretch();
  Grid(grid.object(), kCell, 2);
  for (const Colour& c : kPalette) {
    AddCell(grid.object(), c.name, "coloring/col_palette_cell", Rgb(c.rgb), ColorInfo::ColorType::SOLID, nullptr, brushes, kCell);
  }
  // Added after the cells, which were made by hand above. That is why this picker gets no sprites
  // or templates and CreateColors is not called on it, unlike the two on the left.
  out.colors = &grid.object().Add<ColorPickerController>(ColorPickerController::Settings{
      .colorPicketType = ColorPickerController::ColorPickerType::Bucket, .gridContent = grid.object(), .columnsCount = 2,
      .lineConfig = line, .brushCollection = brushes});

  // The spectrum waits a screen height below the palette.
  engine::RectTransform& spectrumPanel = engine::MakeRect(slide.object(), "SpectrumPanel");
  spectrumPanel.Stretch();
  // The panel is 720 high, so at -1080 its top edge is at -720, well below the mask's lower edge
  // at -360. Nothing of the spectrum shows until the slide moves up.
  spectrumPanel.SetAnchoredPosition({0.0f, -1080.0f});
  Object& picture = spectrumPanel.object().CreateChild("Spectrum");
  auto& pictureRect = picture.Add<engine::RectTransform>();
  pictureRect.CentreOn(Anchor::Top, {0.0f, -250.0f});
  pictureRect.SetSizeDelta({170.0f, 440.0f});
  auto& spectrumImage = picture.Add<engine::Image>();
  engine::Image& spectrumFrame = engine::MakePanel(picture, "coloring/col_spectrum_frame", {200.0f, 470.0f}, "Frame");
  spectrumFrame.SetRaycastTarget(false);
  engine::Image& marker = engine::MakeImage(picture, "coloring/col_spectrum_marker", "Marker");
  marker.SetRaycastTarget(false);
  engine::RectTransform& picked = engine::MakeRect(spectrumPanel.object(), "Picked");
  picked.CentreOn(Anchor::Bottom, {0.0f, 120.0f});
  picked.SetSizeDelta({kColumn, kCell});
  Grid(picked.object(), kCell, 2);
  // The two cells under the spectrum show what was picked, once plain and once as glitter. Both
  // start on the palette's Sun colour, 0xFFD04A, which is {255, 208, 74}, and the
  // SpectrumController is given both cells.
  ColorInfo& plain = AddCell(picked.object(), "Plain", "coloring/col_palette_cell", {255, 208, 74, 255}, ColorInfo::ColorType::SOLID,
                             nullptr, brushes, kCell);
  // Glitter is typed SOLID and told apart by its texture; PATTERN is kept for the pattern palette.
  ColorInfo& glitter = AddCell(picked.object(), "Glitter", "coloring/col_swatch_glitter_gold", {255, 208, 74, 255},
                               ColorInfo::ColorType::SOLID, PaintPicture("coloring/col_glitter_gold"), brushes, kCell);
  auto& spectrum = picture.Add<SpectrumController>(SpectrumController::Settings{
      .selector = marker.object(), .spectrum = spectrumImage, .regColorInfo = plain, .glitterColorInfo = glitter, .lineConfig = line});
  // Sits on the slide itself and gets both halves, the spectrum and the colour picker. It needs
  // out.colors, so the palette must be finished first.
  out.slide = &slide.object().Add<SpectrumAndColorsController>(SpectrumAndColorsController::Settings{.spectrum = spectrum, .colors = *out.colors});

  // Left of the page: the bucket's glitters and the patterns, one panel at a time.
  engine::RectTransform& bucket = Column(ui, "Glitters", -1.0f);
  // Three swatches with their gaps take 3 * 92 + 2 * 6 = 288 of the tray's 356, which leaves 34
  // free above and below.
  engine::MakePanel(bucket.object(), "coloring/col_panel", {kColumn, 3 * kSwatch + 80.0f}, "Tray").SetRaycastTarget(false);
  engine::RectTransform& glitters = engine::MakeRect(bucket.object(), "Cells");
  glitters.Stretch();
  Grid(glitters.object(), kSwatch, 1);
  // The glitter and pattern cells are made from their swatches; their pictures paint as drawn, so
  // their colour is white.
  ColorPickerController::Settings glitterCells{.gridContent = glitters.object(), .columnsCount = 1, .lineConfig = line,
                                               .brushCollection = brushes, .extractColorFromTexture = false,
                                               // The plain palette holds the colour at the start.
                                               .selectedIndex = -1};
  // The two lists are parallel: entry i of the sprites is the swatch for entry i of the textures.
  // Push to both or the cells will paint something other than what they show.
  for (const char* g : kGlitters) {
    glitterCells.colorSprites.push_back(std::string("coloring/col_swatch_glitter_") + g);
    glitterCells.colorTextures.push_back(PaintPicture(std::string("coloring/col_glitter_") + g));
  }
  glitterCells.colorTemplates = {SwatchCell(ColorInfo::ColorType::SOLID, kSwatch)};
  // The cells exist once CreateColors has run. This picker is not returned in Palettes, as nothing
  // outside this function refers to it.
  glitters.object().Add<ColorPickerController>(std::move(glitterCells)).CreateColors();
  out.bucketSelector = &bucket.object();

  engine::RectTransform& patternColumn = Column(ui, "Patterns", -1.0f);
  engine::MakePanel(patternColumn.object(), "coloring/col_panel", {kColumn, 4 * (kSwatch + kCellGap) + 60.0f}, "Tray").SetRaycastTarget(false);
  engine::RectTransform& patterns = engine::MakeRect(patternColumn.object(), "Cells");
  patterns.Stretch();
  Grid(patterns.object(), kSwatch, 2);
  // Pencil type here, Bucket for the plain palette. With no selectedIndex given, this palette
  // keeps the default start choice, where the glitters ask for none with -1.
  ColorPickerController::Settings patternCells{.colorPicketType = ColorPickerController::ColorPickerType::Pencil,
                                               .gridContent = patterns.object(), .columnsCount = 2, .lineConfig = line,
                                               .brushCollection = brushes, .extractColorFromTexture = false};
  for (const char* p : kPatterns) {
    patternCells.colorSprites.push_back(std::string("coloring/col_swatch_") + p);
    patternCells.colorTextures.push_back(PaintPicture(std::string("coloring/col_pattern_") + p));
  }
  patternCells.colorTemplates = {SwatchCell(ColorInfo::ColorType::PATTERN, kSwatch)};
  // The settings are moved in, so patternCells must not be used after this line; the picker is
  // reached through out.patterns from here on.
  out.patterns = &patterns.object().Add<ColorPickerController>(std::move(patternCells));
  out.patterns->CreateColors();
  out.patternSelector = &patternColumn.object();
  return out;
}

// Builds the four brush size buttons, their selection rings and the open and close arrows. The
// order is forced: the selector takes the rings in its settings, so the buttons come first, and
// the click handlers need the selector, so they are attached in a second loop. The made list
// carries the buttons between the two.
PencilSizeSelector& AddSizes(Object& ui, LineConfig& line) {
  engine::RectTransform& column = Column(ui, "Sizes", -1.0f);
  column.SetSizeDelta({kColumn, 4 * 112.0f + 40.0f});
  engine::MakePanel(column.object(), "coloring/col_size_panel", {kColumn - 40.0f, 4 * 112.0f + 40.0f}, "Tray").SetRaycastTarget(false);
  engine::RectTransform& buttons = engine::MakeRect(column.object(), "Buttons");
  buttons.Stretch();
  buttons.object().Add<engine::VerticalLayout>(engine::RowLayout::Settings{.spacing = 8.0f, .childAlignment = Anchor::Centre});
  std::vector<Ref<Object>> rings;
  std::vector<float> sizes(kPencilSizes.begin(), kPencilSizes.end());
  PencilSizeSelector* selector = nullptr;
  std::vector<engine::Button*> made;
  for (int i = 0; i < 4; ++i) {
    engine::Button& b = engine::MakeButton(buttons.object(), "coloring/col_size_" + std::to_string(i + 1), nullptr, "Size " + std::to_string(i + 1));
    engine::Image& ring = engine::MakeImage(b.object(), "coloring/col_size_selected", "Selected");
    ring.SetRaycastTarget(false);
    // Ring i must belong to button i and to kPencilSizes[i], since the selector receives the rings
    // and the sizes as two lists matched by position.
    rings.emplace_back(ring.object());
    made.push_back(&b);
  }
  engine::Image& up = engine::MakeImage(column.object(), "coloring/col_size_arrow", "Open");
  up.rect().CentreOn(Anchor::Top, {0.0f, 10.0f});
  up.SetRaycastTarget(false);
  engine::Image& down = engine::MakeImage(column.object(), "coloring/col_size_arrow", "Close");
  down.rect().CentreOn(Anchor::Top, {0.0f, 10.0f});
  // The close arrow is the open arrow's picture turned upside down by a negative height. Both sit
  // on the same spot, and the selector gets each of them.
  down.transform().SetLocalScale(glm::vec3(1.0f, -1.0f, 1.0f));
  down.SetRaycastTarget(false);
  selector = &column.object().Add<PencilSizeSelector>(PencilSizeSelector::Settings{
      .lineConfig = line, .leftArrow = down.object(), .rightArrow = up.object(), .sizeButtons = rings, .sizes = sizes});
  Ref<PencilSizeSelector> ref(*selector);
  // The index is captured by value, so the handlers keep 0 to 3 after the loop variable is gone.
  // The third button, for example, calls SetLineSize(2), which stands for a width of 46.
  for (int i = 0; i < 4; ++i) made[static_cast<size_t>(i)]->OnClick.Add(*selector, [ref, i] { ref.IfAlive([i](PencilSizeSelector& p) { p.SetLineSize(i); }); });
  return *selector;
}

// The scroll is for the stickers' dragging logic; the root is the whole column with its tray, for
// the tool bar to show or hide.
struct Strip {
  engine::ScrollView* scroll = nullptr;
  Object* root = nullptr;
};

// Fills a vertical strip with the stickers. Twelve of them need 12 * 150 + 11 * 10 + 20 = 1930 in
// a window of 690, so the content is fitted to its height and scrolled.
Strip AddStickerStrip(Object& ui) {
  engine::RectTransform& column = Column(ui, "StickerStrip", -1.0f);
  engine::MakePanel(column.object(), "coloring/col_panel", {kColumn, kArea.y}, "Tray").SetRaycastTarget(false);
  engine::ScrollView& scroll = engine::MakeScrollView(column.object(), {kColumn, kArea.y - 30.0f}, {.horizontal = false, .vertical = true}, "Strip");
  scroll.content()->object().Add<engine::VerticalLayout>(
      engine::RowLayout::Settings{.padding = {.top = 10.0f, .bottom = 10.0f}, .spacing = 10.0f, .childAlignment = Anchor::Top, .fitHeight = true});
  std::vector<std::string> sprites;
  for (const char* name : kStickers) {
    sprites.push_back(std::string("coloring/col_sticker_") + name);
    engine::Image& sticker = engine::MakeImage(scroll.content()->object(), sprites.back(), name);
    sticker.SetPreserveAspect(true);
    sticker.rect().SetSizeDelta(glm::vec2(kStickerCell));
    // Gives each sticker its own tracker for drags that begin on it inside the scroll view.
    sticker.object().Add<Coloring::DragDropTracker>();
  }
  // Comes after the loop because it moves the sprite list away. The list keeps the order of the
  // children, and BuildColoringScene reads it back through sprites() for the StickersController.
  scroll.object().Add<StickersGenerator>(StickersGenerator::Settings{.sprites = std::move(sprites), .stickersRoot = scroll.content()->object()});
  return {&scroll, &column.object()};
}

struct Tools {
  ToolsBar* bar = nullptr;
  engine::Toggle* bucket = nullptr;
};

// Makes the bar with its nine tools in one toggle group. The wiring holds references to the panels
// and selectors, so they must be built before this is called.
Tools AddToolBar(Object& ui, const ToolsBar::Settings& wiring) {
  engine::Image& tray = engine::MakePanel(ui, "coloring/col_panel", {9 * kToolGap + 40.0f, kToolBarHeight}, "ToolBar");
  tray.rect().CentreOn(Anchor::Bottom, {0.0f, kToolBarY});
  tray.SetRaycastTarget(false);
  auto& group = tray.object().Add<engine::ToggleGroup>();
  ToolsBar& bar = tray.object().Add<ToolsBar>(wiring);
  Ref<ToolsBar> ref(bar);
  // A row ties a tool's sprite name to the ToolsBar method that reacts to it, so adding a tool
  // means adding a row. The array size, the tray's width and the offset of 4 below are written for
  // nine tools and have to change with it.
  struct Tool {
    const char* sprite;
    const char* name;
    void (ToolsBar::*handler)(bool);
  };
  const std::array<Tool, 9> tools{{{"pencil", "Pencil", &ToolsBar::PencilToolToggleChanged},
                                   {"marker", "Marker", &ToolsBar::MarkerToolToggleChanged},
                                   {"pattern_pencil", "Pattern Pencil", &ToolsBar::PencilPatternToggleChanged},
                                   {"bucket", "Bucket", &ToolsBar::BucketToolToggleChanged},
                                   {"pattern_bucket", "Pattern Bucket", &ToolsBar::BucketPatternToggleChanged},
                                   {"eraser", "Eraser", &ToolsBar::EraserToolToggleChanged},
                                   {"zoom", "Zoom", &ToolsBar::ZoomToolToggleChanged},
                                   {"spectrum", "Spectrum", &ToolsBar::SpectrumToolToggleChanged},
                                   {"stickers", "Stickers", &ToolsBar::StickersToggleChanged}}};
  Tools out{.bar = &bar};
  for (size_t i = 0; i < tools.size(); ++i) {
    const Tool& t = tools[i];
    std::string sprite = std::string("coloring/col_tool_") + t.sprite;
    // Copied out because t refers to the local table, which is gone when this function returns,
    // while the toggle's callback goes on living. Capturing t by reference would leave it
    // dangling.
    auto handler = t.handler;
    engine::Toggle& toggle = engine::MakeToggle(tray.object(), sprite + "_pressed", sprite, &group,
                                                [ref, handler](bool on) { ref.IfAlive([&](ToolsBar& b) { (b.*handler)(on); }); }, t.name);
    // The middle tool, index 4, sits at 0; the first is at -4 * 134 = -536 and the last at 536,
    // both inside the tray's half width of 623.
    toggle.rect().CentreOn(Anchor::Centre, {(static_cast<float>(i) - 4.0f) * kToolGap, 0.0f});
    // BuildColoringScene dereferences this toggle to set the default tool, so the table must keep
    // a row whose sprite name is exactly "bucket".
    if (std::string(t.sprite) == "bucket") out.bucket = &toggle;
  }
  return out;
}

}  // namespace

// Order matters throughout this function: shared tools, page, panels, tool bar, buttons,
// controllers, then handlers. Most steps take references to objects made in earlier ones, so
// moving one up usually means moving what it depends on too.
void BuildColoringScene(Scene& s) {
  AddColouringServices(s);
  std::shared_ptr<ColoringPageConfig> page = ChosenPage();
  // Where leaving the page leads: the scene that opened it, or the town if none was recorded.
  std::string previous = ColoringOpener::scene.empty() ? std::string(foundation::kTownScene) : ColoringOpener::scene;
  auto& scenes = s.Create("Scenes").Add<foundation::SceneController>(foundation::SceneController::Settings{.previousScene = previous});
  // A page needs both its outline picture and its region data to be coloured. The null test comes
  // first so that the other two can dereference page. On failure the function returns before the
  // camera and the UI are made, and the town is loaded instead.
  if (!page || page->OutlinePath().empty() || page->RegionPath.empty()) {
    engine::log::Warning("the colouring page {} cannot be opened; back to the town", page ? page->UniqueId : "?");
    engine::LoadScene(foundation::kTownScene);
    return;
  }

  engine::Camera& mainCamera = foundation::AddCamera(s, 0.0f, engine::Color::Hex(0xE9DDF5));
  foundation::AddSprite(s, nullptr, "Backdrop", "coloring/col_backdrop", "Background", 0, {0.0f, -5.4f});

  Object& tools = s.Create("Tools");
  // The single LineConfig of the scene. The canvas, its input, the palettes, the sizes, the tool
  // bar and the controllers all get this same object, and the brushes are built on it, so it has
  // to come first.
  auto& line = tools.Add<LineConfig>();
  auto& brushes = tools.Add<BrushCollection>(line);

  engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas", engine::Canvas::Settings{.sortingOrder = 10});
  Object& ui = canvas.object();
  Page paper = AddPage(ui, line);
  // Tells the page config how large the painted area is. It relies on the component AddPage put on
  // the area, and it is done well before the page reaches the scene controller at the end.
  page->SetPaintingArea(paper.area->object().Get<RectToCanvasPosition>()->size());
  Palettes palettes = AddPalettes(ui, line, brushes);
  PencilSizeSelector& sizes = AddSizes(ui, line);
  Strip strip = AddStickerStrip(ui);

  // A child of the area and not of the paper, so moving or scaling the paper leaves the bin in its
  // corner. Being added after the paper, it lies over the stickers.
  engine::Image& bin = engine::MakeImage(paper.area->object(), "coloring/col_trash_off", "Trash");
  bin.rect().CentreOn(Anchor::BottomLeft, kTrashAt);
  bin.SetRaycastTarget(false);
  // The toggle serves as a two-picture state for the StickersController. The bin's image takes no
  // presses, so a tap on it does not flip it.
  auto& binToggle = bin.object().Add<engine::Toggle>(engine::Toggle::Settings{.onSprite = "coloring/col_trash_on", .offSprite = "coloring/col_trash_off"});
  // The page's UniqueId identifies the sticker view, which keeps one page's stickers apart from
  // another's. The drop area is the fixed page area, while placed stickers go to the panel inside
  // the paper.
  auto& stickers = ui.Add<StickersController>(StickersController::Settings{.scroll = *strip.scroll,
                                                                          .dropAreaRect = *paper.area,
                                                                          .stickersViewId = page->UniqueId,
                                                                          .stickersPanel = *paper.stickers,
                                                                          .trashBin = binToggle,
                                                                          .parentCanvas = ui,
                                                                          .stickerSprites = strip.scroll->Get<StickersGenerator>()->sprites()});

  Tools toolBar = AddToolBar(ui, ToolsBar::Settings{.pencilSelector = sizes.object(),
                                                   .bucketSelector = *palettes.bucketSelector,
                                                   .patternSelector = *palettes.patternSelector,
                                                   .stickersScroll = *strip.root,
                                                   .lineConfig = line,
                                                   .brushCollection = brushes,
                                                   .pencilSizeSelector = sizes,
                                                   .patternPalette = palettes.patterns,
                                                   .spectrumAndColors = *palettes.slide});
  // Done after the bar has its panels and its toggles, since choosing a tool concerns both.
  toolBar.bar->SetDefaultTool(*toolBar.bucket);

  // The top bar: back, undo and fit on the left, the bar in the middle, the wand and reset on the right.
  engine::Button& back = engine::MakeButton(ui, "ui/button_home", nullptr, "Back");
  back.rect().CentreOn(Anchor::TopLeft, {90.0f, kTopBarY});
  engine::Button& undo = engine::MakeButton(ui, "coloring/col_button_undo", nullptr, "Undo");
  // Centres on the left are 90, 90 + 128 + 20 = 238 and 90 + 256 + 20 = 366. The extra 20 sets the
  // home button a little apart from the two editing buttons.
  undo.rect().CentreOn(Anchor::TopLeft, {90.0f + kButtonGap + 20.0f, kTopBarY});
  engine::Button& fit = engine::MakeButton(ui, "coloring/col_button_fit", nullptr, "Fit");
  fit.rect().CentreOn(Anchor::TopLeft, {90.0f + 2.0f * kButtonGap + 20.0f, kTopBarY});
  engine::Button& wand = engine::MakeButton(ui, "coloring/col_button_wand", nullptr, "Wand");
  wand.rect().CentreOn(Anchor::TopRight, {-90.0f - kButtonGap, kTopBarY});
  engine::Button& reset = engine::MakeButton(ui, "coloring/col_button_reset", nullptr, "Reset");
  reset.rect().CentreOn(Anchor::TopRight, {-90.0f, kTopBarY});

  engine::Image& barFrame = engine::MakePanel(ui, "coloring/col_progress_frame", kProgressSize, "Progress");
  barFrame.rect().CentreOn(Anchor::Top, {0.0f, kTopBarY});
  barFrame.SetRaycastTarget(false);
  engine::Image& barFill = engine::MakeImage(barFrame.object(), "coloring/col_progress_fill", "Fill");
  barFill.rect().Stretch({26.0f, 20.0f, 70.0f, 20.0f});
  // A filled image is uncovered from one side instead of being stretched, so its rounded picture
  // keeps its shape at every amount. The amount runs from 0 to 1 and starts at 0, to agree with
  // the "0.0%" label.
  barFill.SetType(engine::ImageType::Filled);
  barFill.SetFill(engine::FillMethod::Horizontal);
  barFill.SetFillAmount(0.0f);
  barFill.SetRaycastTarget(false);
  engine::Label& percent = engine::MakeLabel(barFrame.object(), "0.0%", {.size = 40, .color = engine::Color::Hex(0x3B2C4A)}, "Percent");
  percent.SetRaycastTarget(false);

  minigames::CoinFrame& coins = minigames::MakeCoinFrame(ui);
  coins.object().Get<engine::RectTransform>()->Place(Anchor::Top, kCoinsAt);
  // Starts hidden; the progress bar controller receives the frame and the coin stack for the
  // reward.
  coins.object().SetActive(false);
  Object& stackRoot = ui.CreateChild("Coin Stack");
  stackRoot.Add<engine::RectTransform>().Stretch();
  std::vector<Ref<Object>> coinObjects;
  for (int i = 0; i < kCoinCount; ++i) {
    auto& coin = engine::MakeImage(stackRoot, "ui/icon_coin", "Coin " + std::to_string(i + 1));
    coin.rect().SetSizeDelta({90.0f, 90.0f});
    // The coins are spread from -150 to 150 in steps of 60, with the odd ones 40 higher, so at 90
    // wide they overlap in a zigzag pile.
    coin.rect().CentreOn(Anchor::Centre, {-150.0f + 60.0f * static_cast<float>(i), 40.0f * static_cast<float>(i % 2)});
    coin.SetRaycastTarget(false);
    coinObjects.emplace_back(coin.object());
  }
  auto& stack = stackRoot.Add<minigames::CoinsStack>(
      minigames::CoinsStack::Settings{.coinsType = minigames::CoinsStack::CoinsType::Canvas,
                                      .coins = std::move(coinObjects),
                                      .coinCollectSound = foundation::LoadClip("coin_pickup"),
                                      .coinsShowSound = foundation::LoadClip("coins_paying")});
  stackRoot.SetActive(false);
  minigames::Helper& hand = minigames::MakeHelper(ui, {}, "Pointer Helper");
  // Called after the bin was added, so the splash picture, the area's newest child, lies over the
  // bin as well as the paper. It also needs the main camera, whose mask it changes.
  PaintEffect effect = AddPaintEffect(s, *paper.area, mainCamera);
  // Connects both directions of the splash: the input controller gets the emitter, the effect
  // camera and the picture here, and AddSplash then listens for its event to pop the star.
  paper.input->SetPaintEffect(*effect.particles, *effect.camera, *paper.area, effect.picture);
  AddSplash(*paper.input, *effect.star);

  // Made after the page, panels and bars, so as a later child of the canvas it lies over them.
  foundation::AreYouSurePopup& sure = foundation::MakeAreYouSurePopup(ui);
  s.Create("Input").Add<minigames::InputController>(minigames::InputController::Settings{.graphicRaycaster = canvas});

  s.Create("Records").Add<ColoringPagesHandler>();
  Object& controllers = s.Create("Coloring");
  controllers.Add<ColoringScene>();
  std::vector<engine::ClipRef> splashes{foundation::LoadClip("paint_splash")};
  // This controller and the progress bar refer to each other. The bar takes the controller in its
  // settings, so the controller is made first and gets the bar afterwards through SetProgressbar.
  auto& scene = controllers.Add<ColoringSceneController>(ColoringSceneController::Settings{.lineConfig = line,
                                                                                           .canvasController = *paper.canvas,
                                                                                           .screenCameraController = *paper.input,
                                                                                           .fitScreenButton = fit.object(),
                                                                                           .brushCollection = brushes,
                                                                                           .fillAudioClips = splashes,
                                                                                           .stickersController = stickers,
                                                                                           .sceneController = scenes});
  auto& bar = controllers.Add<ColoringProgressbar>(ColoringProgressbar::Settings{.progress = barFill,
                                                                                 .canvasController = *paper.canvas,
                                                                                 .coinFrame = coins,
                                                                                 .coinsStack = stack,
                                                                                 .percentageText = percent,
                                                                                 .pointer = hand,
                                                                                 .inputController = *paper.input,
                                                                                 .sceneController = scene,
                                                                                 .homeButton = back.object()});
  scene.SetProgressbar(bar);
  // The page is on the canvas before anything else starts.
  scene.SetStartOrder(-10);
  auto& top = controllers.Add<TopControl>(TopControl::Settings{.inputController = *paper.input,
                                                               .canvas = *paper.canvas,
                                                               .lineConfig = line,
                                                               .areYouSurePopup = sure,
                                                               .colorPicker = *palettes.colors,
                                                               .brushCollection = brushes,
                                                               .magicWand = wand.object(),
                                                               .wandAudioClips = {foundation::LoadClip("wand_sparkle")}});
  // A use of the wand changes how much of the page is coloured, so the bar is brought up to date
  // from the wand's own event.
  top.OnMagicToolClick.Add(bar, [&bar] { bar.UpdateProgress(); });
  Ref<ColoringSceneController> sceneRef(scene);
  Ref<TopControl> topRef(top);
  Ref<CanvasController> canvasRef(*paper.canvas);
  // The handlers hold Refs and check them when pressed, so a press that arrives after its
  // controller is destroyed does nothing.
  back.OnClick.Add(scene, [sceneRef] { sceneRef.IfAlive([](ColoringSceneController& c) { c.BackButtonClicked(); }); });
  wand.OnClick.Add(top, [topRef] { topRef.IfAlive([](TopControl& t) { t.MagicWandClicked(); }); });
  // Reset takes two steps: the button goes to the TopControl, which holds the popup, and the page
  // is reset from the popup's yes event, wired on the next line.
  reset.OnClick.Add(top, [topRef] { topRef.IfAlive([](TopControl& t) { t.ResetClicked(); }); });
  sure.onYesEvent.Add(scene, [sceneRef] { sceneRef.IfAlive([](ColoringSceneController& c) { c.ResetColoringPage(); }); });
  Ref<ColoringProgressbar> barRef(bar);
  // A press made while the wand is working is dropped, not kept for later. When the canvas reports
  // that nothing was undone, the bar is left alone.
  undo.OnClick.Add(*paper.canvas, [canvasRef, topRef, barRef] {
    // An undo waits until the wand has finished its one step; the bar follows the page back.
    if (topRef && topRef->magicWandInProgress()) return;
    canvasRef.IfAlive([&](CanvasController& c) {
      if (c.Undo()) barRef.IfAlive([](ColoringProgressbar& b) { b.UpdateProgressAndCountZero(); });
    });
  });
  // Note that the canvas controller is passed as screenCameraController here, while the setting of
  // that name in the ColoringSceneController takes the input controller.
  auto& fitter = fit.object().Add<FitScreenButton>(FitScreenButton::Settings{.screenCameraController = *paper.canvas});
  Ref<FitScreenButton> fitRef(fitter);
  fit.OnClick.Add(fitter, [fitRef] { fitRef.IfAlive([](FitScreenButton& f) { f.OnClick(); }); });
  // Last on purpose: by now the controller has its progress bar and the handlers are in place, so
  // whatever it does with the page finds the scene complete.
  scene.SetPage(page);
}

}  // namespace coloring
