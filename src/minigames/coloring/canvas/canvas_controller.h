#pragma once
// The page being coloured: a paint layer under the page's ink, the region map a bucket fills
// through, undo steps, zoom and pan, the painted page kept in "Saves/{id}.jpg" between visits, and
// the measurement of how much of the page is coloured.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/pixel_image.h"
#include "engine/render/sprite.h"
#include "minigames/coloring/canvas/brush_pipeline.h"
#include "minigames/coloring/canvas/jpeg_writer.h"
#include "minigames/coloring/tools/brush_collection.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine

namespace coloring {

class AdvancedPageConfig;
class PageConfig;

/// One row's run of a region's pixels, x0 to x1 inclusive.
struct Span {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
};

/// The pixels of every region of a page, found once when the page opens.
struct RegionSpans {
  std::vector<std::vector<Span>> spans;
  std::vector<engine::PixelRect> boxes;

  static RegionSpans Of(const std::vector<uint8_t>& index, int width, int height);
};

class CanvasController : public engine::Component {
 public:
  struct Settings {
    /// Shows the paint layer; the page's ink lies over it.
    engine::Ref<engine::Image> paintImage{};
    engine::Ref<engine::Image> outlineImage{};
    /// What zoom scales and pan moves, inside the painting area.
    engine::Ref<engine::RectTransform> paper{};
    engine::Ref<engine::RectTransform> area{};
    engine::Ref<LineConfig> lineConfig{};
    /// Show what a measurement counts: the mask of the page's regions and the page's thumbnail.
    /// Hidden in play; shown, they are refreshed as each count starts.
    engine::Ref<engine::Image> rawImage{};
    engine::Ref<engine::Image> rawImage2{};
  };

  /// Undo steps kept; older ones are forgotten.
  static constexpr size_t kUndoSteps = 20;
  static constexpr float kMaxZoom = 4.0f;
  /// A loaded page's pixels this close to white were white before the JPEG blurred them.
  static constexpr int kWhiteTolerance = 6;
  /// The share measurement pauses this many times over the thumbnail.
  static constexpr int kMeasureSlices = 50;
  static constexpr float kMeasureDelay = 0.1f;
  /// The layer of the page's copy that only the thumbnail's camera sees.
  static constexpr int kThumbnailLayer = 11;

  explicit CanvasController(Settings s) : settings(std::move(s)) {}

  /// Opens a page: its pictures, its painted canvas from the last visit, and the baseline
  /// measurement. False when the page has no pictures to paint on.
  bool Open(std::shared_ptr<AdvancedPageConfig> page);

  float Width = 0.0f;
  float Height = 0.0f;
  int PreviewIconWidth = 512;
  int PreviewIconHeight = 384;
  std::shared_ptr<AdvancedPageConfig> PageConfig;

  /// Raised once a page is laid out on the canvas.
  engine::Event<> OnPageChanged;

  // Painting, in page pixels (row 0 the bottom row).
  /// Fills the region under `at` with the line's colour or picture; false on a line or off the page.
  /// A picture is turned `rotation` degrees round `centre` (page pixels).
  bool Fill(glm::ivec2 at, const LineConfig& line, float rotation = 0.0f, glm::vec2 centre = glm::vec2(0.0f));
  /// Shows the same fill on the page's picture only, until ClearTemporary or a fill takes its place.
  bool FillTemporary(glm::ivec2 at, const LineConfig& line, float rotation = 0.0f, glm::vec2 centre = glm::vec2(0.0f));
  /// The page's picture shows the page again.
  void ClearTemporary();
  bool HasTemporary() const { return temporaryBox.has_value(); }
  /// The filters every bucket stroke's points run through.
  BrushPipeline brushPipeline;
  /// Paints a stroke piece from `a` to `b` with the line's brush.
  void StrokeSegment(glm::vec2 a, glm::vec2 b, const LineConfig& line);
  /// The region index under a page pixel; 0 on the lines.
  int RegionAt(glm::ivec2 at) const;
  int regionCount() const { return static_cast<int>(regions.spans.size()) - 1; }
  const RegionSpans& regionSpans() const { return regions; }

  // Undo.
  /// Takes what changed since the last step as one step of its own (before a step that must stand alone).
  void StoreState();
  /// Ends the step: what changed since the last one becomes one undo step, and the page is saved.
  void ForceSnapshot();
  /// Goes back one step; false when there is none.
  bool Undo();
  bool CanUndo() const { return !steps.empty(); }
  /// Whether a stroke's end takes a step by itself (the wand turns it off while it paints).
  bool autoSnapshots = true;
  /// Paints the page white. With a snapshot what was there is one undo step; the page's stored
  /// share is forgotten. Saved only when `save` (the wand saves at its closing step instead).
  void ClearCanvas(bool makeSnapshot, bool save = true);
  /// Writes the page to "Saves/{id}.jpg" on the worker.
  void SaveChangesToDisk();
  /// Waits for the worker's writes (the game pausing, the scene closing).
  void FinishSaving();

  // Zoom and pan.
  void ZoomAt(glm::vec2 screenPoint, float factor);
  void Pan(glm::vec2 screenDelta);
  /// Back to the whole page.
  void ResetSize();
  bool Zoomed() const;
  /// A logical screen point to a page pixel.
  glm::vec2 ScreenToPage(glm::vec2 screen) const;
  /// A page pixel to a logical screen point.
  glm::vec2 PageToScreen(glm::vec2 page) const;

  // Measurement.
  /// The thumbnail is half the canvas; its size is kept as "icon_width" and "icon_height".
  void AdjustIconDims();
  /// Measures the coloured share and hands it to `onComplete`; without one, the baseline.
  engine::Routine GetActiveDrawPercentage(std::function<void(float)> onComplete, bool countZero);
  /// The baseline measured again over what the page holds now (after a reset), its share handed on.
  engine::Routine MeasureBaselineAnew(std::function<void(float)> onComplete);
  engine::Routine DoPercentageCalaculations(std::function<void(float)> onComplete, bool countZero, bool baseline,
                                            engine::PixelImage thumbnail);
  /// The camera that draws the thumbnail. Made on first use where the screen's camera stands,
  /// looking at a copy of the page (its paint and its ink, none of its input) that no other camera
  /// sees; kept switched off, so it draws only when a thumbnail is taken.
  engine::Camera* DuplicateCamera();
  engine::Ref<engine::Object> screenCameraCopy;
  /// Renders the page into the thumbnail and, with `save`, writes it to the page's icon file.
  void RefreshTmpTextureIcon2D(bool save, const std::function<void(const engine::PixelImage&)>& onDone = {});
  /// Keeps the page's share and writes its thumbnail (on the way out).
  void SaveIcon();
  /// The measurement in one go, stored as the current page's share.
  float GetDrawPercentage();
  const engine::PixelImage& TmpTextureIcon2D();
  const engine::PixelImage& paint() const { return paintLayer; }
  float remainingWhitePixelsPercentage = 0.0f;
  float totalWhitePixelsToColor = 0.0f;
  /// The share key of the page: "{id}_coloredPixels".
  std::string ShareKey() const;

 private:
  struct Step {
    engine::PixelRect box;
    engine::PixelImage before;
  };

  void OnPause(bool paused) override;
  void OnDestroyed() override;
  void LoadSavedPage();
  void Show();
  void Changed(engine::PixelRect box);
  void Upload(engine::PixelRect box);
  engine::Rgba8 ColourAt(const LineConfig& line, int x, int y, float rotation = 0.0f, glm::vec2 centre = glm::vec2(0.0f)) const;
  /// Paints a region's spans into `into` (the page or its temporary copy).
  void FillSpans(engine::PixelImage& into, int region, const LineConfig& line, float rotation, glm::vec2 centre) const;
  void Stamp(glm::vec2 centre, float radius, const LineConfig& line);
  void PlacePaper();
  /// The thumbnail drawn by the thumbnail's camera; false without a GPU to draw it.
  bool DrawThumbnail();
  /// The thumbnail as the average of each pixel's block of the page, where nothing can draw.
  void AverageThumbnail();
  /// Counts the white pixels of the thumbnail that lie in a region.
  static bool IsWhite(engine::Rgba8 p) { return p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255; }

  Settings settings;
  engine::PixelImage paintLayer;
  engine::PixelImage atLastStep;
  engine::PixelImage coloredBGTexture;
  /// The page with a temporary fill on it, valid inside temporaryBox, which its picture shows.
  engine::PixelImage temporaryLayer;
  std::optional<engine::PixelRect> temporaryBox;
  engine::PixelImage tmpTextureIcon2D;
  /// What the screen shows of the page, which the thumbnail's copy shows too.
  engine::SpriteRef paintSprite;
  engine::SpriteRef inkSprite;
  engine::Ref<engine::Image> paintCopy;
  engine::Ref<engine::Image> inkCopy;
  std::vector<uint8_t> regionIndex;
  RegionSpans regions;
  std::deque<Step> steps;
  engine::PixelRect dirty{};
  bool hasDirty = false;
  float zoom = 1.0f;
  glm::vec2 pan{0.0f};
  JpegWriter writer;
};

}  // namespace coloring
