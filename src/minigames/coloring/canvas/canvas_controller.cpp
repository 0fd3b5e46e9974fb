/*
 * Keeps the painted page as pixels in paintLayer and mirrors changes to the texture on screen, one
 * box at a time. Open comes first: it builds the region map, the undo baseline and the thumbnail
 * size that the rest reads. Fills and stamps write paintLayer and then call Changed, which grows
 * one dirty box; ForceSnapshot turns that box into an undo step and hands the page to the writer.
 * A temporary fill reaches only the texture, so it is neither undone nor saved. The measurement
 * counts the thumbnail's white pixels that lie in regions, against a total taken when the page
 * opens.
 */
#include "minigames/coloring/canvas/canvas_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "minigames/coloring/canvas/page_config.h"

namespace coloring {

namespace {

constexpr engine::Rgba8 kWhite{255, 255, 255, 255};

// An empty rectangle is not ignored here: joining with {0, 0, 0, 0} would stretch the result to
// the page's corner. That is why callers keep a flag or an optional and start from the first real
// box.
engine::PixelRect Union(engine::PixelRect a, engine::PixelRect b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// A box wholly off the page comes back with a width or height of 0, never negative, and callers
// test for that. With x = -3 and w = 5 on a wide page, x0 is 0, x1 is 2 and the width left is 2.
engine::PixelRect Clip(engine::PixelRect r, int w, int h) {
  int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  int x1 = std::min(r.x + r.w, w), y1 = std::min(r.y + r.h, h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Nothing is clipped here, so the box must fit inside `from`, and the same size placed at `at`
// must fit inside `to`.
void CopyBox(const engine::PixelImage& from, engine::PixelRect fromBox, engine::PixelImage& to, glm::ivec2 at) {
  for (int y = 0; y < fromBox.h; ++y) {
    auto src = from.Row(fromBox.y + y).subspan(static_cast<size_t>(fromBox.x), static_cast<size_t>(fromBox.w));
    std::copy(src.begin(), src.end(), to.Row(at.y + y).begin() + at.x);
  }
}

// Adding 127 rounds to the nearest value. Alpha 0 gives back `under` exactly and alpha 255 gives
// `ink`, so white under clear ink stays 255, which the exact test in IsWhite relies on.
uint8_t Over(uint8_t under, uint8_t ink, uint8_t alpha) {
  return static_cast<uint8_t>((under * (255 - alpha) + ink * alpha + 127) / 255);
}

}  // namespace

// Both vectors are indexed by the region number itself. Slot 0, the lines, stays empty, and so
// does a number that is skipped in the picture, so a lookup by RegionAt's result needs no
// translation.
RegionSpans RegionSpans::Of(const std::vector<uint8_t>& index, int width, int height) {
  RegionSpans out;
  int count = 0;
  for (uint8_t i : index) count = std::max<int>(count, i);
  out.spans.resize(static_cast<size_t>(count) + 1);
  // Bounds start inside out, with the minimum at the page's size and the maximum at -1, so the
  // first run sets all four sides. A maximum still at -1 marks a region with no pixels.
  std::vector<glm::ivec4> bounds(static_cast<size_t>(count) + 1, glm::ivec4(width, height, -1, -1));
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = index.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    int x = 0;
    while (x < width) {
      uint8_t r = row[x];
      int start = x;
      while (x < width && row[x] == r) ++x;
      if (r == 0) continue;
      // x already stands one past the run, so the last pixel is x - 1. The row 0 0 3 3 3 0 gives
      // region 3 the span 2 to 4, and its box is then 4 - 2 + 1 = 3 wide.
      out.spans[r].push_back({y, start, x - 1});
      glm::ivec4& b = bounds[r];
      b = {std::min(b.x, start), std::min(b.y, y), std::max(b.z, x - 1), std::max(b.w, y)};
    }
  }
  for (const glm::ivec4& b : bounds) {
    out.boxes.push_back(b.z < 0 ? engine::PixelRect{} : engine::PixelRect{b.x, b.y, b.z - b.x + 1, b.w - b.y + 1});
  }
  return out;
}

bool CanvasController::Open(std::shared_ptr<AdvancedPageConfig> page) {
  PageConfig = std::move(page);
  if (!PageConfig) return false;
  glm::vec2 size = PageConfig->GetSize();
  Width = size.x;
  Height = size.y;
  const engine::PixelImage* region = PageConfig->RegionTexture();
  const engine::PixelImage* outline = PageConfig->OutlineTexture();
  if (!region || !outline || region->width() != outline->width() || region->height() != outline->height()) {
    engine::log::Warning("the page {} has no pictures to paint on", PageConfig->UniqueId);
    return false;
  }
  int w = region->width(), h = region->height();
  regionIndex.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  auto pixels = region->pixels();
  for (size_t i = 0; i < pixels.size(); ++i) {
    const engine::Rgba8 p = pixels[i];
    // A region's number is its red value, and only where green and blue are both 0: (5, 0, 0) is
    // region 5, while (5, 1, 0) counts as a line. The index is one byte, so a page has at most 255
    // regions.
    regionIndex[i] = (p.g == 0 && p.b == 0) ? p.r : 0;
  }
  regions = RegionSpans::Of(regionIndex, w, h);
  // The blank layer must exist before LoadSavedPage, which checks the saved picture against its
  // size and leaves it as it is when there is nothing usable to load.
  paintLayer = engine::PixelImage(w, h, kWhite);
  // Emptied so the next temporary fill starts from a copy of this page; the size check in
  // FillTemporary could not tell two pages of equal size apart.
  temporaryLayer = {};
  temporaryBox.reset();
  totalWhitePixelsToColor = 0.0f;
  remainingWhitePixelsPercentage = 0.0f;
  LoadSavedPage();
  // Taken after loading, so undoing the first step returns to the page as it was opened and not to
  // a blank one.
  atLastStep = paintLayer;
  steps.clear();
  hasDirty = false;
  AdjustIconDims();
  Show();
  OnPageChanged();
  // An empty callback is what makes this the baseline measurement. It draws its mask at the icon
  // size, so AdjustIconDims has to come before it.
  StartRoutine(GetActiveDrawPercentage({}, false));
  return true;
}

void CanvasController::LoadSavedPage() {
  auto files = engine::GameFiles();
  if (!files) return;
  std::string path = "Saves/" + PageConfig->UniqueId + ".jpg";
  if (!files->Exists(path)) return;
  auto bytes = files->ReadBytes(path);
  std::optional<engine::PixelImage> saved;
  if (bytes) saved = engine::PixelImage::Decode(*bytes);
  if (!saved || saved->width() != paintLayer.width() || saved->height() != paintLayer.height()) {
    // The file is set aside because the next save writes to this same path and would replace it.
    auto aside = files->SetAside(path);
    engine::log::Warning("the painted page {} cannot be read; kept as {} and the page starts blank", path, aside.value_or("?"));
    return;
  }
  for (engine::Rgba8& p : saved->pixels()) {
    // Only exact white counts as unpainted in the measurement, so near-white is pulled back to it.
    // A channel at 249 is 6 away and passes, one at 248 does not, and all three must pass.
    if (255 - p.r <= kWhiteTolerance && 255 - p.g <= kWhiteTolerance && 255 - p.b <= kWhiteTolerance) p = kWhite;
    p.a = 255;
  }
  paintLayer = std::move(*saved);
}

void CanvasController::Show() {
  glm::vec2 centre(paintLayer.width() * 0.5f, paintLayer.height() * 0.5f);
  // Flat paint needs no smaller copies, so a fill sends only its own box and nothing more.
  paintLayer.Upload(engine::TextureOptions{.filter = engine::TextureFilter::Smooth, .mipmaps = false});
  paintSprite = paintLayer.CutSprite({0, 0, paintLayer.width(), paintLayer.height()}, centre);
  settings.paintImage->SetSprite(paintSprite);
  inkSprite = nullptr;
  if (const auto* outline = PageConfig->OutlineTexture()) {
    // The sprite is cut from a local copy, which leaves the page config's own picture as it was.
    engine::PixelImage ink = *outline;
    inkSprite = ink.CutSprite({0, 0, ink.width(), ink.height()}, centre);
    settings.outlineImage->SetSprite(inkSprite);
  }
  ResetSize();
}

std::string CanvasController::ShareKey() const { return (PageConfig ? PageConfig->UniqueId : std::string{}) + "_coloredPixels"; }

int CanvasController::RegionAt(glm::ivec2 at) const {
  if (!paintLayer.Contains(at.x, at.y)) return 0;
  return regionIndex[static_cast<size_t>(at.y) * static_cast<size_t>(paintLayer.width()) + static_cast<size_t>(at.x)];
}

// The picture is looked up by page position, not by stroke or region, so separate dabs with the
// same unturned picture join without a seam. The result is opaque in every case.
engine::Rgba8 CanvasController::ColourAt(const LineConfig& line, int x, int y, float rotation, glm::vec2 centre) const {
  if (line.brush == Brush::eraser) return kWhite;
  engine::Rgba8 c = line.color;
  if (line.texture && !line.texture->empty()) {
    const engine::PixelImage& t = *line.texture;
    int tx = x, ty = y;
    if (rotation != 0.0f) {
      // The picture turns with the point: the page pixel is turned back round it to find its place.
      float a = glm::radians(-rotation), cs = std::cos(a), sn = std::sin(a);
      glm::vec2 d = glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
      // Floor, not a plain cast, keeps points left of or below zero from sharing a pixel with
      // those above it. Turned 90 degrees round (10, 10), page pixel (12, 10) has d = (2.5, 0.5)
      // and reads picture pixel (10, 7).
      tx = static_cast<int>(std::floor(centre.x + d.x * cs - d.y * sn));
      ty = static_cast<int>(std::floor(centre.y + d.x * sn + d.y * cs));
    }
    // In C++ the remainder of a negative number is negative, so n is added before the second
    // remainder: for n = 8, -1 becomes 7 and the picture repeats evenly on both sides of zero.
    auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    engine::Rgba8 p = t.Get(wrap(tx, t.width()), wrap(ty, t.height()));
    // The picture is tinted by the colour, and its clear parts show the colour alone.
    engine::Rgba8 tinted{static_cast<uint8_t>(p.r * c.r / 255), static_cast<uint8_t>(p.g * c.g / 255),
                         static_cast<uint8_t>(p.b * c.b / 255), 255};
    c = {Over(c.r, tinted.r, p.a), Over(c.g, tinted.g, p.a), Over(c.b, tinted.b, p.a), 255};
  }
  c.a = 255;
  return c;
}

// `region` is used as an index unchecked; both callers pass a RegionAt result above 0.
void CanvasController::FillSpans(engine::PixelImage& into, int region, const LineConfig& line, float rotation, glm::vec2 centre) const {
  for (const Span& s : regions.spans[static_cast<size_t>(region)]) {
    auto row = into.Row(s.y);
    // A plain colour is the same for the whole span and can be filled in one go. The end is x1 + 1
    // because spans include their last pixel.
    if (!line.texture && line.brush != Brush::eraser) {
      engine::Rgba8 c = line.color;
      c.a = 255;
      std::fill(row.begin() + s.x0, row.begin() + s.x1 + 1, c);
    } else {
      for (int x = s.x0; x <= s.x1; ++x) row[static_cast<size_t>(x)] = ColourAt(line, x, s.y, rotation, centre);
    }
  }
}

bool CanvasController::Fill(glm::ivec2 at, const LineConfig& line, float rotation, glm::vec2 centre) {
  int region = RegionAt(at);
  if (region <= 0) return false;
  FillSpans(paintLayer, region, line, rotation, centre);
  // A temporary fill elsewhere goes as the page's picture takes this one.
  if (temporaryBox) ClearTemporary();
  // The box can also hold pixels of neighbouring regions. They did not change, so the undo step
  // merely stores and restores them as they were.
  Changed(regions.boxes[static_cast<size_t>(region)]);
  return true;
}

bool CanvasController::FillTemporary(glm::ivec2 at, const LineConfig& line, float rotation, glm::vec2 centre) {
  int region = RegionAt(at);
  if (region <= 0) return false;
  if (temporaryLayer.width() != paintLayer.width() || temporaryLayer.height() != paintLayer.height()) temporaryLayer = paintLayer;
  engine::PixelRect box = regions.boxes[static_cast<size_t>(region)];
  // Inside the box the copy is first the page as it stands, then the temporary paint over it.
  CopyBox(paintLayer, box, temporaryLayer, {box.x, box.y});
  FillSpans(temporaryLayer, region, line, rotation, centre);
  // Earlier temporary fills stay on screen, so the box grows to cover them all and ClearTemporary
  // can restore them with one upload.
  temporaryBox = temporaryBox ? Union(*temporaryBox, box) : box;
  if (const auto& texture = paintLayer.texture()) texture->Update(temporaryLayer, box);
  return true;
}

void CanvasController::ClearTemporary() {
  if (!temporaryBox) return;
  engine::PixelRect box = *temporaryBox;
  temporaryBox.reset();
  Upload(box);
}

// Pixels are chosen by distance alone, without asking the region map, so a stroke crosses the
// page's lines. A pixel is painted when its centre lies in the circle: at centre (10, 10) with
// radius 1 the box is 3 by 3, but only pixels 9 and 10 each way are painted.
void CanvasController::Stamp(glm::vec2 centre, float radius, const LineConfig& line) {
  int x0 = static_cast<int>(std::floor(centre.x - radius)), x1 = static_cast<int>(std::ceil(centre.x + radius));
  int y0 = static_cast<int>(std::floor(centre.y - radius)), y1 = static_cast<int>(std::ceil(centre.y + radius));
  engine::PixelRect box = Clip({x0, y0, x1 - x0 + 1, y1 - y0 + 1}, paintLayer.width(), paintLayer.height());
  if (box.w == 0 || box.h == 0) return;
  float r2 = radius * radius;
  for (int y = box.y; y < box.y + box.h; ++y) {
    auto row = paintLayer.Row(y);
    float dy = static_cast<float>(y) + 0.5f - centre.y;
    for (int x = box.x; x < box.x + box.w; ++x) {
      float dx = static_cast<float>(x) + 0.5f - centre.x;
      if (dx * dx + dy * dy <= r2) row[static_cast<size_t>(x)] = ColourAt(line, x, y);
    }
  }
  Changed(box);
}

void CanvasController::StrokeSegment(glm::vec2 a, glm::vec2 b, const LineConfig& line) {
  // The line's scale is the radius for the marker and the diameter for other brushes, with a
  // radius of at least one pixel.
  float radius = std::max(1.0f, line.scale * (line.brush == Brush::marker ? 1.0f : 0.5f));
  float length = glm::length(b - a);
  float step = std::max(1.0f, radius * 0.4f);
  // At least one interval, so a tap with a == b still paints and the division below is never by
  // zero. A marker of scale 10 over 30 pixels has a step of 4, so count is 8 and nine stamps land
  // 3.75 apart.
  int count = std::max(1, static_cast<int>(std::ceil(length / step)));
  for (int i = 0; i <= count; ++i) Stamp(a + (b - a) * (static_cast<float>(i) / static_cast<float>(count)), radius, line);
}

// Call this after the pixels are written, since the upload reads them from paintLayer. Boxes add
// up until a snapshot takes them as one step.
void CanvasController::Changed(engine::PixelRect box) {
  box = Clip(box, paintLayer.width(), paintLayer.height());
  if (box.w == 0 || box.h == 0) return;
  dirty = hasDirty ? Union(dirty, box) : box;
  hasDirty = true;
  Upload(box);
}

void CanvasController::Upload(engine::PixelRect box) {
  if (const auto& texture = paintLayer.texture()) texture->Update(paintLayer, box);
}

void CanvasController::StoreState() {
  if (hasDirty) ForceSnapshot();
}

void CanvasController::ForceSnapshot() {
  if (paintLayer.empty()) return;
  if (hasDirty) {
    // The old pixels come from atLastStep because paintLayer already holds the new ones. The crop
    // must happen before the next line brings atLastStep up to date.
    Step step{.box = dirty, .before = atLastStep.Crop(dirty)};
    CopyBox(paintLayer, dirty, atLastStep, {dirty.x, dirty.y});
    steps.push_back(std::move(step));
    if (steps.size() > kUndoSteps) steps.pop_front();
    hasDirty = false;
  }
  // Saves even when nothing is dirty, unlike StoreState, which then does nothing at all.
  SaveChangesToDisk();
}

bool CanvasController::Undo() {
  // Paint not yet in a step becomes one first, so it is what this call undoes, instead of being
  // mixed into an older step.
  if (hasDirty) ForceSnapshot();
  if (steps.empty()) return false;
  Step step = std::move(steps.back());
  steps.pop_back();
  CopyBox(step.before, {0, 0, step.box.w, step.box.h}, paintLayer, {step.box.x, step.box.y});
  // atLastStep has to go back too, or the next step would record the undone paint as its earlier
  // state.
  CopyBox(step.before, {0, 0, step.box.w, step.box.h}, atLastStep, {step.box.x, step.box.y});
  Upload(step.box);
  SaveChangesToDisk();
  return true;
}

void CanvasController::ClearCanvas(bool makeSnapshot, bool save) {
  if (paintLayer.empty()) return;
  // Pending paint gets its own step first, so one undo brings back the page as it stood before
  // clearing and a second undoes that paint.
  if (makeSnapshot) StoreState();
  paintLayer.Fill(kWhite);
  Changed({0, 0, paintLayer.width(), paintLayer.height()});
  // Without a snapshot the whole page stays dirty, and the next ForceSnapshot takes the clearing
  // and whatever was painted after it as a single step.
  if (makeSnapshot) {
    Step step{.box = dirty, .before = atLastStep.Crop(dirty)};
    CopyBox(paintLayer, dirty, atLastStep, {dirty.x, dirty.y});
    steps.push_back(std::move(step));
    if (steps.size() > kUndoSteps) steps.pop_front();
    hasDirty = false;
  }
  if (save) SaveChangesToDisk();
  engine::Prefs::DeleteKey(ShareKey());
}

void CanvasController::SaveChangesToDisk() {
  if (!PageConfig || paintLayer.empty()) return;
  auto files = engine::GameFiles();
  if (!files) return;
  // The path must match the one LoadSavedPage reads.
  writer.Write(*files, "Saves/" + PageConfig->UniqueId + ".jpg", paintLayer);
}

void CanvasController::FinishSaving() { writer.Join(); }

void CanvasController::OnPause(bool paused) {
  if (paused) FinishSaving();
}

void CanvasController::OnDestroyed() { FinishSaving(); }

// Zoom and pan: the paper scales round its centre inside the painting area and never shows
// anything beyond the page's edges.
void CanvasController::PlacePaper() {
  auto* paper = settings.paper.get();
  auto* area = settings.area.get();
  if (!paper || !area) return;
  glm::vec2 size = area->size();
  // The scaled paper sticks out by this much on each side. At zoom 1 the limit is 0 and the pan is
  // forced back to the centre; at zoom 2 over an area 800 wide it is 400.
  glm::vec2 limit = (zoom - 1.0f) * size * 0.5f;
  pan = glm::clamp(pan, -limit, limit);
  paper->transform().SetLocalScale(glm::vec3(zoom, zoom, 1.0f));
  paper->SetAnchoredPosition(pan);
}

void CanvasController::ZoomAt(glm::vec2 screenPoint, float factor) {
  auto* area = settings.area.get();
  if (!area) return;
  auto corners = area->WorldCorners();
  glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  float next = std::clamp(zoom * factor, 1.0f, kMaxZoom);
  // Finds the unscaled paper point under the finger, then picks the pan that keeps it there. From
  // zoom 1 to 2 with no pan, a point 100 right of centre gives a pan of -100, and 100 * 2 - 100 is
  // 100 again. PlacePaper may still shift it to keep the page's edges out of view.
  glm::vec2 onPaper = (screenPoint - centre - pan) / zoom;
  pan = screenPoint - centre - onPaper * next;
  zoom = next;
  PlacePaper();
}

void CanvasController::Pan(glm::vec2 screenDelta) {
  pan += screenDelta;
  PlacePaper();
}

void CanvasController::ResetSize() {
  zoom = 1.0f;
  pan = glm::vec2(0.0f);
  PlacePaper();
}

bool CanvasController::Zoomed() const { return zoom > 1.0f; }

// The result is not clamped: a point outside the image gives a page position outside the page, for
// which RegionAt answers 0. With corners at 100 and 900 and a page 1600 wide, screen x 300 is a
// share of 0.25, or page x 400.
glm::vec2 CanvasController::ScreenToPage(glm::vec2 screen) const {
  auto corners = settings.paintImage->rect().WorldCorners();
  glm::vec2 c0(corners[0]), c2(corners[2]);
  glm::vec2 share = (screen - c0) / (c2 - c0);
  return share * glm::vec2(paintLayer.width(), paintLayer.height());
}

glm::vec2 CanvasController::PageToScreen(glm::vec2 page) const {
  auto corners = settings.paintImage->rect().WorldCorners();
  glm::vec2 c0(corners[0]), c2(corners[2]);
  return c0 + page / glm::vec2(paintLayer.width(), paintLayer.height()) * (c2 - c0);
}

// The measurement.

void CanvasController::AdjustIconDims() {
  PreviewIconWidth = static_cast<int>(Width * 0.5f);
  PreviewIconHeight = static_cast<int>(Height * 0.5f);
  // Both ways of making the thumbnail take its size from this picture, while the mask uses the two
  // icon fields, so they must be set together or the measurement finds sizes that differ.
  tmpTextureIcon2D = engine::PixelImage(PreviewIconWidth, PreviewIconHeight, kWhite);
  engine::Prefs::SetInt("icon_width", PreviewIconWidth);
  engine::Prefs::SetInt("icon_height", PreviewIconHeight);
}

const engine::PixelImage& CanvasController::TmpTextureIcon2D() { return tmpTextureIcon2D; }

void CanvasController::AverageThumbnail() {
  const engine::PixelImage* ink = PageConfig ? PageConfig->OutlineTexture() : nullptr;
  const int tw = tmpTextureIcon2D.width(), th = tmpTextureIcon2D.height();
  // Each thumbnail pixel is the average of its block of the page with the ink over the paint, so
  // a block nobody painted and no line crosses stays exactly white. The blocks share the whole page
  // between them, so each holds the page pixel the mask's pixel was taken from.
  const int pw = paintLayer.width(), ph = paintLayer.height();
  // Neighbouring blocks share an edge, so no page pixel is skipped or counted twice when the page
  // is the larger: 5 pixels over 2 blocks gives edges 0, 2 and 5. The 64-bit product keeps large
  // pages from overflowing.
  auto edge = [](int i, int page, int thumb) { return static_cast<int>(static_cast<int64_t>(i) * page / thumb); };
  for (int ty = 0; ty < th; ++ty) {
    auto out = tmpTextureIcon2D.Row(ty);
    const int y0 = edge(ty, ph, th), y1 = std::max(y0 + 1, edge(ty + 1, ph, th));
    for (int tx = 0; tx < tw; ++tx) {
      const int x0 = edge(tx, pw, tw), x1 = std::max(x0 + 1, edge(tx + 1, pw, tw));
      unsigned r = 0, g = 0, b = 0;
      for (int y = y0; y < y1; ++y) {
        auto paintRow = paintLayer.Row(std::min(y, ph - 1));
        for (int x = x0; x < x1; ++x) {
          engine::Rgba8 p = paintRow[static_cast<size_t>(x)];
          if (ink) {
            // The ink can be read at the paint's own coordinates because Open accepts only pages
            // whose region and outline pictures are the same size.
            engine::Rgba8 i = ink->Get(x, y);
            if (i.a) p = {Over(p.r, i.r, i.a), Over(p.g, i.g, i.a), Over(p.b, i.b, i.a), 255};
          }
          r += p.r;
          g += p.g;
          b += p.b;
        }
      }
      unsigned n = static_cast<unsigned>((x1 - x0) * (y1 - y0));
      out[static_cast<size_t>(tx)] = {static_cast<uint8_t>((r + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
                                      static_cast<uint8_t>((b + n / 2) / n), 255};
    }
  }
}

engine::Camera* CanvasController::DuplicateCamera() {
  if (auto* made = screenCameraCopy.get()) return made->Get<engine::Camera>();
  engine::Scene& s = object().scene();
  engine::Object& copy = s.Create("Screen Camera Copy");
  engine::Camera* screen = engine::Camera::main();
  copy.transform().SetPosition(screen ? screen->transform().position() : glm::vec3(0.0f));
  copy.SetLayer(kThumbnailLayer);
  // The copy looks at the page from the side its own screen camera would, a page's height high.
  constexpr float kUnitsPerPixel = 0.01f;
  constexpr float kAhead = 10.0f;
  // The orthographic size is half the view's height: a page 768 high gives 3.84 units, and the
  // copy below, scaled by the same 0.01, is 7.68 high and fills the view exactly.
  auto& camera = copy.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = Height * 0.5f * kUnitsPerPixel,
                                                                   .clear = engine::Camera::ClearMode::Color,
                                                                   .background = engine::Color::White(),
                                                                   .cullingMask = 1u << kThumbnailLayer});
  camera.SetEnabled(false);
  for (engine::Camera* other : engine::Camera::all()) other->settings.cullingMask &= ~(1u << kThumbnailLayer);
  engine::Object& page = copy.CreateChild("Page");
  page.SetLayer(kThumbnailLayer);
  auto& rect = page.Add<engine::RectTransform>();
  page.Add<engine::Canvas>(engine::Canvas::Settings{.mode = engine::Canvas::Mode::World});
  rect.SetSizeDelta({Width, Height});
  page.transform().SetLocalPosition({0.0f, 0.0f, kAhead});
  page.transform().SetLocalScale(glm::vec3(kUnitsPerPixel));
  for (auto [name, into] : {std::pair{"Paint", &paintCopy}, std::pair{"Ink", &inkCopy}}) {
    engine::Object& layer = page.CreateChild(name);
    layer.SetLayer(kThumbnailLayer);
    layer.Add<engine::RectTransform>().Stretch();
    *into = layer.Add<engine::Image>(engine::Image::Settings{.raycastTarget = false});
  }
  screenCameraCopy = copy;
  return &camera;
}

bool CanvasController::DrawThumbnail() {
  auto* render = engine::Engine::Exists() ? engine::Engine::Current().system<engine::RenderSystem>() : nullptr;
  if (!render || !render->drawing() || !paintSprite) return false;
  const int tw = tmpTextureIcon2D.width(), th = tmpTextureIcon2D.height();
  engine::Camera* camera = DuplicateCamera();
  camera->settings.depth = -1.0f;
  camera->object().SetTag("Untagged");
  // The camera is reused from page to page, so its height and the copy's size are set again for
  // the page now open.
  camera->settings.orthographicSize = Height * 0.5f * 0.01f;
  if (auto* page = camera->object().Find("Page")) {
    if (auto* rect = page->Get<engine::RectTransform>()) rect->SetSizeDelta({Width, Height});
  }
  paintCopy.IfAlive([&](engine::Image& i) { i.SetSprite(paintSprite); });
  inkCopy.IfAlive([&](engine::Image& i) { i.SetSprite(inkSprite); });
  const engine::ViewRect kept = camera->settings.viewport;
  auto target = engine::RenderTexture::Create(tw, th);
  camera->settings.viewport = {};
  camera->settings.target = target;
  // The thumbnail shows the page as painted, not a fill still under the finger.
  const auto& texture = paintLayer.texture();
  if (temporaryBox && texture) texture->Update(paintLayer, *temporaryBox);
  bool drawn = render->RenderCamera(*camera);
  // The temporary fill goes back on the shared texture within the same call, whether or not the
  // drawing worked, so the screen keeps showing it.
  if (temporaryBox && texture) texture->Update(temporaryLayer, *temporaryBox);
  engine::PixelImage pixels = drawn ? target->ReadPixels() : engine::PixelImage{};
  camera->settings.target = nullptr;
  camera->settings.viewport = kept;
  // A failed drawing leaves an empty picture, which ends here too. The old thumbnail is then
  // untouched and the caller averages the page instead.
  if (pixels.width() != tw || pixels.height() != th) return false;
  for (engine::Rgba8& p : pixels.pixels()) p.a = 255;
  tmpTextureIcon2D = std::move(pixels);
  return true;
}

// onDone runs before this returns, on both paths, so callers can safely capture their own locals
// by reference.
void CanvasController::RefreshTmpTextureIcon2D(bool save, const std::function<void(const engine::PixelImage&)>& onDone) {
  int tw = tmpTextureIcon2D.width(), th = tmpTextureIcon2D.height();
  if (tw == 0 || th == 0 || paintLayer.empty()) {
    if (onDone) onDone(tmpTextureIcon2D);
    return;
  }
  if (!DrawThumbnail()) AverageThumbnail();
  if (save && PageConfig) {
    if (auto files = engine::GameFiles()) {
      auto bytes = tmpTextureIcon2D.pixels();
      // The file holds bare RGBA bytes without a size; a reader needs the width and height that
      // AdjustIconDims keeps in the prefs.
      files->WriteBytes(PageConfig->IconSavePath(),
                        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size() * sizeof(engine::Rgba8)));
    }
  }
  if (onDone) onDone(tmpTextureIcon2D);
}

void CanvasController::SaveIcon() {
  // Zero is also the value Open sets before anything is measured, so it is not written and the
  // share stored earlier stays.
  if (remainingWhitePixelsPercentage > 0.0f) engine::Prefs::SetFloat(ShareKey(), remainingWhitePixelsPercentage);
  RefreshTmpTextureIcon2D(true);
}

engine::Routine CanvasController::GetActiveDrawPercentage(std::function<void(float)> onComplete, bool countZero) {
  bool baseline = !onComplete;
  // Only a baseline draws the mask; later measurements of the page reuse it.
  if (baseline && PageConfig && PageConfig->RegionTexture()) {
    coloredBGTexture = foundation::PictureMaterial{}.Draw(*PageConfig->RegionTexture(), {PreviewIconWidth, PreviewIconHeight}, 1);
  }
  co_await engine::Seconds(kMeasureDelay);
  engine::PixelImage thumbnail;
  // The thumbnail is copied out so that a later refresh cannot change the pixels while the count
  // is spread over frames.
  RefreshTmpTextureIcon2D(false, [&](const engine::PixelImage& icon) { thumbnail = icon; });
  co_await DoPercentageCalaculations(std::move(onComplete), countZero, baseline, std::move(thumbnail));
}

engine::Routine CanvasController::MeasureBaselineAnew(std::function<void(float)> onComplete) {
  if (PageConfig && PageConfig->RegionTexture()) {
    coloredBGTexture = foundation::PictureMaterial{}.Draw(*PageConfig->RegionTexture(), {PreviewIconWidth, PreviewIconHeight}, 1);
  }
  // No earlier count can equal this one, so the new total is always taken and the share stored.
  totalWhitePixelsToColor = -1.0f;
  engine::PixelImage thumbnail;
  RefreshTmpTextureIcon2D(false, [&](const engine::PixelImage& icon) { thumbnail = icon; });
  co_await DoPercentageCalaculations(std::move(onComplete), false, true, std::move(thumbnail));
}

engine::Routine CanvasController::DoPercentageCalaculations(std::function<void(float)> onComplete, bool countZero, bool baseline,
                                                            engine::PixelImage thumbnail) {
  if (thumbnail.empty() || coloredBGTexture.width() != thumbnail.width() || coloredBGTexture.height() != thumbnail.height()) {
    if (onComplete) onComplete(0.0f);
    co_return;
  }
  // Each measurement counts its own copy of the mask too, so a reset's new baseline never changes
  // the pixels under a count already running.
  engine::PixelImage mask = coloredBGTexture;
  for (auto [shown, picture] : {std::pair{settings.rawImage.get(), &mask}, std::pair{settings.rawImage2.get(), &thumbnail}}) {
    if (!shown || !shown->object().activeInHierarchy()) continue;
    shown->SetSprite(picture->CutSprite({0, 0, picture->width(), picture->height()}, {picture->width() * 0.5f, picture->height() * 0.5f}));
  }
  co_await engine::NextFrame{};
  auto pixels = thumbnail.pixels();
  auto maskPixels = mask.pixels();
  size_t slice = std::max<size_t>(1, pixels.size() / kMeasureSlices);
  float count = 0.0f;
  for (size_t i = 0; i < pixels.size(); ++i) {
    // The mask is white outside the areas to colour, so white there is left out. Painting a region
    // white does not lower the count, as only the colour is looked at.
    if (!IsWhite(maskPixels[i]) && IsWhite(pixels[i])) count += 1.0f;
    if (pixels.size() >= static_cast<size_t>(kMeasureSlices) && i % slice == 0) co_await engine::EndOfFrame{};
  }
  if (baseline) {
    // Ends without calling onComplete or storing a share. Open sets the total to 0, so a page that
    // opens with nothing white to count stops here as well.
    if (count == totalWhitePixelsToColor) co_return;
    totalWhitePixelsToColor = count;
  }
  remainingWhitePixelsPercentage = 0.0f;
  // A page with no white left when it opened has nothing more to colour: it counts as done.
  float ratio = totalWhitePixelsToColor > 0.0f ? count / totalWhitePixelsToColor : 0.0f;
  float stored = engine::Prefs::GetFloat(ShareKey(), -1.0f);
  float share = 0.0f;
  // A partly painted page opened again takes its remaining white as the new total, so the ratio is
  // 1 although work was done. The share stored earlier is then used: 0.4 still white gives 0.6
  // coloured. A lower ratio, or countZero, stores the new one.
  if (countZero || ratio < 1.0f) {
    engine::Prefs::SetFloat(ShareKey(), ratio);
    remainingWhitePixelsPercentage = ratio;
    share = 1.0f - ratio;
  } else if (stored > 0.0f) {
    remainingWhitePixelsPercentage = stored;
    share = 1.0f - stored;
  }
  // This key holds the coloured part, while the page's own key holds the part still white.
  engine::Prefs::SetFloat("currentColoringPagePercentage", share);
  engine::log::Info("user has colored {} % of the picture.", share);
  if (onComplete) onComplete(share);
}

// Counts without pausing, so the result is ready on return. It leaves the page's own share key
// alone, and a mask of another size gives 0 with nothing stored.
float CanvasController::GetDrawPercentage() {
  RefreshTmpTextureIcon2D(false);
  float count = 0.0f;
  auto pixels = tmpTextureIcon2D.pixels();
  auto maskPixels = coloredBGTexture.pixels();
  if (maskPixels.size() != pixels.size()) return 0.0f;
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (!IsWhite(maskPixels[i]) && IsWhite(pixels[i])) count += 1.0f;
  }
  // With 500 of 2000 pixels still white the share is 0.75. A total of 0 means there was nothing to
  // colour and counts as finished.
  float share = totalWhitePixelsToColor > 0.0f ? 1.0f - count / totalWhitePixelsToColor : 1.0f;
  engine::Prefs::SetFloat("currentColoringPagePercentage", share);
  engine::log::Info("user has colored {} % of the picture.", share);
  return share;
}

}  // namespace coloring
