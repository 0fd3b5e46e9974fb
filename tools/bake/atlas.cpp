#include "atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <iterator>
#include <string_view>
#include <nlohmann/json.hpp>

#include "pack.h"
#include "raster.h"
#include "settings.h"
#include "sheet.h"
#include "text_file.h"

namespace bake {

namespace {

constexpr int kPadding = 4;     // free pixels round each sprite, filled with its own edge
constexpr int kMaxPage = 4096;  // the largest texture every device we aim at takes
constexpr int kEvenPixels = 16;  // across an even picture, whatever its size: enough for smooth filtering

using Json = nlohmann::ordered_json;

// Whole numbers are written as such, so boxes read as the sheet wrote them.
Json Number(double v) {
  if (v == std::floor(v) && std::abs(v) < 1e15) return static_cast<long long>(v);
  return v;
}

template <typename List>
Json Numbers(const List& values) {
  Json out = Json::array();
  for (double v : values) out.push_back(Number(v));
  return out;
}

Json ExtraValue(const std::string& text) {
  try {
    std::vector<double> v = ParseNumbers(text);
    if (v.size() == 1) return Number(v[0]);
    if (!v.empty()) return Numbers(v);
  } catch (const BakeError&) {
  }
  return text;
}

// Baked pixels for a length of the sheet; a hair under a whole pixel is that pixel.
int PixelsFor(double length, double scale) { return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-6))); }

// Where each sprite of a sheet goes at a given scale, its box grown by `margin` sheet pixels.
struct Layout {
  std::vector<PixelRect> rects;              // one for each sprite
  std::vector<int> pageOf;                   // one for each sprite
  std::vector<Size> pages;
  std::vector<std::vector<size_t>> onPage;   // sprite indices, for each page
  bool squeezed = false;                     // even pictures are baked a few pixels across
};

bool EvenAlong(const Sprite& s, char axis) { return s.even.find(axis) != std::string::npos; }

// The groups the settings set apart are packed after the rest, each onto pages of its own.
// Even pictures are squeezed only in a real bake; the look for spills sees them whole.
Layout LayOut(const Sheet& sheet, double scale, double margin, int padding, const SheetSettings* settings = nullptr) {
  std::vector<Size> sizes;
  const bool squeeze = settings != nullptr;
  for (const Sprite& s : sheet.sprites) {
    Size size{PixelsFor(s.box[2] + 2 * margin, scale), PixelsFor(s.box[3] + 2 * margin, scale)};
    if (squeeze && EvenAlong(s, 'x')) size.width = std::min(size.width, kEvenPixels);
    if (squeeze && EvenAlong(s, 'y')) size.height = std::min(size.height, kEvenPixels);
    if (size.width + 2 * padding > kMaxPage || size.height + 2 * padding > kMaxPage) {
      throw BakeError(fmt::format("sprite {}: {}x{} px at scale {} does not fit a {} px page", s.id, size.width,
                                  size.height, scale, kMaxPage));
    }
    sizes.push_back(size);
  }
  Layout layout;
  layout.squeezed = squeeze;
  layout.rects.resize(sizes.size());
  layout.pageOf.resize(sizes.size());
  std::vector<std::vector<size_t>> groups(settings ? settings->apart.size() + 1 : 1);
  for (size_t i = 0; i < sizes.size(); ++i) {
    groups[settings ? static_cast<size_t>(settings->Group(sheet.sprites[i].id)) : 0].push_back(i);
  }
  for (const std::vector<size_t>& group : groups) {
    if (group.empty()) continue;
    std::vector<Size> groupSizes;
    for (size_t i : group) groupSizes.push_back(sizes[i]);
    Packing packing = Pack(groupSizes, padding, kMaxPage);
    const int first = static_cast<int>(layout.pages.size());
    layout.pages.insert(layout.pages.end(), packing.pages.begin(), packing.pages.end());
    layout.onPage.resize(layout.pages.size());
    for (size_t k = 0; k < group.size(); ++k) {
      const size_t i = group[k];
      const Placement& p = packing.places[k];
      layout.rects[i] = {p.x, p.y, sizes[i].width, sizes[i].height};
      layout.pageOf[i] = first + p.page;
      layout.onPage[first + p.page].push_back(i);
    }
  }
  return layout;
}

// A document holding the sheet's shared pieces and, for each sprite on the page, a nested
// viewport that maps its box (grown by `margin`) onto its rectangle and clips it there.
std::string PageDocument(const Sheet& sheet, const Layout& layout, size_t page, double scale, double margin) {
  Size size = layout.pages[page];
  std::string svg = fmt::format("<svg{} width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\"><defs>{}</defs>",
                                sheet.rootAttributes, size.width, size.height, size.width, size.height, sheet.shared);
  for (size_t i : layout.onPage[page]) {
    const Sprite& s = sheet.sprites[i];
    const PixelRect& r = layout.rects[i];
    // A squeezed picture's whole box is drawn into its few pixels.
    const double across = layout.squeezed && EvenAlong(s, 'x') ? s.box[2] + 2 * margin : r.width / scale;
    const double down = layout.squeezed && EvenAlong(s, 'y') ? s.box[3] + 2 * margin : r.height / scale;
    svg += fmt::format(
        "<svg x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\" preserveAspectRatio=\"none\" "
        "overflow=\"hidden\"><use href=\"#{}\"/></svg>",
        r.x, r.y, r.width, r.height, s.box[0] - margin, s.box[1] - margin, across, down, s.id);
  }
  return svg + "</svg>";
}

Image RenderPage(const Sheet& sheet, const Layout& layout, size_t page, double scale, double margin = 0) {
  return RenderSvg(PageDocument(sheet, layout, page, scale, margin), layout.pages[page].width,
                   layout.pages[page].height);
}

// Ink beyond a sprite's box is cut off by the bake, so the sheet is looked at once more, coarsely,
// with a margin round every box, to tell the artist which boxes are too tight.
constexpr double kSpillMargin = 16;   // sheet pixels looked at beyond each edge
constexpr double kSpillScale = 0.5;   // check pixels per sheet pixel
constexpr uint32_t kSpillAlpha = 64;  // fainter than this is antialiasing, not a spill
constexpr int kSpillReach = 2;        // check pixels: a single one is too often a stroke's rounding

std::vector<std::string> FindSpills(const Sheet& sheet) {
  Layout layout = LayOut(sheet, kSpillScale, kSpillMargin, 0);
  std::vector<std::string> spills;
  const int inset = static_cast<int>(kSpillMargin * kSpillScale);
  for (size_t page = 0; page < layout.pages.size(); ++page) {
    Image image = RenderPage(sheet, layout, page, kSpillScale, kSpillMargin);
    for (size_t i : layout.onPage[page]) {
      const PixelRect& r = layout.rects[i];
      const Sprite& s = sheet.sprites[i];
      int right = inset + static_cast<int>(std::ceil(s.box[2] * kSpillScale));
      int bottom = inset + static_cast<int>(std::ceil(s.box[3] * kSpillScale));
      int reach = 0;
      for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
          int beyond = std::max({inset - x, x + 1 - right, inset - y, y + 1 - bottom});
          if (beyond > reach && (image.At(r.x + x, r.y + y) >> 24) > kSpillAlpha) reach = beyond;
        }
      }
      if (reach >= kSpillReach) {
        spills.push_back(fmt::format("{}/{}: draws {} px or more outside its box, which the bake cuts off", sheet.name,
                                     s.id, static_cast<int>(std::ceil(reach / kSpillScale))));
      }
    }
  }
  return spills;
}

void ApplyEvenSettings(Sheet& sheet, const SheetSettings& settings) {
  for (const auto& [id, even] : settings.even) {
    auto it = std::find_if(sheet.sprites.begin(), sheet.sprites.end(), [&](const Sprite& s) { return s.id == id; });
    if (it == sheet.sprites.end()) throw BakeError(fmt::format("the settings call {} even, which the sheet does not have", id));
    if (even != "x" && even != "y") throw BakeError(fmt::format("sprite {}: even should be x or y", id));
    if (!it->tile.empty() || it->slice) throw BakeError(fmt::format("sprite {}: a tiled or sliced picture cannot be even", id));
    it->even = even;
  }
}

void ApplyTileSettings(Sheet& sheet, const SheetSettings& settings) {
  for (const auto& [id, tile] : settings.tiles) {
    auto it = std::find_if(sheet.sprites.begin(), sheet.sprites.end(), [&](const Sprite& s) { return s.id == id; });
    if (it == sheet.sprites.end()) throw BakeError(fmt::format("the settings tile {}, which the sheet does not have", id));
    if (tile != "x" && tile != "y" && tile != "xy") throw BakeError(fmt::format("sprite {}: tile should be x, y or xy", id));
    it->tile = tile;
  }
}

// A set is the sheet at one scale: "" for the full pictures, "small" for the copy drawn on small
// screens. A set's files carry its name: NAME_small_0.png and NAME.small.atlas.json.
std::string PageName(const Sheet& sheet, std::string_view set, size_t page) {
  return set.empty() ? fmt::format("{}_{}.png", sheet.name, page) : fmt::format("{}_{}_{}.png", sheet.name, set, page);
}

std::string ManifestName(const Sheet& sheet, std::string_view set) {
  return set.empty() ? sheet.name + ".atlas.json" : fmt::format("{}.{}.atlas.json", sheet.name, set);
}

Json SpriteEntry(const Sprite& s, int page, const PixelRect& r) {
  Json entry;
  entry["page"] = page;
  entry["rect"] = {r.x, r.y, r.width, r.height};
  entry["box"] = Numbers(s.box);
  if (!s.anchors.empty()) {
    Json anchors = Json::object();
    for (const auto& [anchor, at] : s.anchors) anchors[anchor] = Numbers(at);
    entry["anchors"] = anchors;
  }
  if (s.slice) entry["slice"] = Numbers(*s.slice);
  if (!s.tile.empty()) entry["tile"] = s.tile;
  if (!s.even.empty()) entry["even"] = s.even;
  for (const auto& [key, value] : s.extra) {
    if (entry.contains(key)) throw BakeError(fmt::format("sprite {}: data-{} clashes with a key of the manifest", s.id, key));
    entry[key] = ExtraValue(value);
  }
  return entry;
}

// One line a sprite keeps the manifest short to read and its changes short to review.
std::string ManifestText(const Sheet& sheet, const SheetSettings& settings, std::string_view set, double scale,
                         const Layout& layout) {
  Json pages = Json::array();
  for (size_t page = 0; page < layout.pages.size(); ++page) pages.push_back(PageName(sheet, set, page));
  std::string text = fmt::format(
      "{{\n \"sheet\": {},\n \"scale\": {},\n{} \"pixelsPerUnit\": {},\n{} \"pages\": {},\n \"sprites\": {{",
      Json(sheet.name).dump(), Json(scale).dump(),
      set.empty() ? "" : fmt::format(" \"fullScale\": {},\n", Json(settings.scale).dump()),
      Number(settings.pixelsPerUnit).dump(), settings.mipmaps ? "" : " \"mipmaps\": false,\n", pages.dump());
  for (size_t i = 0; i < sheet.sprites.size(); ++i) {
    text += fmt::format("{}\n  {}: {}", i ? "," : "", Json(sheet.sprites[i].id).dump(),
                        SpriteEntry(sheet.sprites[i], layout.pageOf[i], layout.rects[i]).dump());
  }
  return text + "\n }\n}\n";
}

// Writes one set's pages, then its manifest, and returns the sprites that render empty.
std::vector<std::string> BakeSet(const Sheet& sheet, const SheetSettings& settings, std::string_view set, double scale,
                                 const std::filesystem::path& outDir) {
  Layout layout = LayOut(sheet, scale, 0, kPadding, &settings);
  std::string manifest = ManifestText(sheet, settings, set, scale, layout);
  // The manifest goes last, so it only ever describes pages that were all written.
  const std::filesystem::path manifestFile = outDir / ManifestName(sheet, set);
  std::filesystem::remove(manifestFile);
  std::vector<std::future<std::vector<std::string>>> pages;
  for (size_t page = 0; page < layout.pages.size(); ++page) {
    pages.push_back(std::async(std::launch::async, [&, page] {
      std::vector<std::string> empty;
      Image image = RenderPage(sheet, layout, page, scale);
      for (size_t i : layout.onPage[page]) {
        if (image.IsClear(layout.rects[i])) empty.push_back(fmt::format("{}/{}: renders empty", sheet.name, sheet.sprites[i].id));
        image.Extrude(layout.rects[i], kPadding, sheet.sprites[i].tile);
      }
      std::move(image).WritePng(outDir / PageName(sheet, set, page));
      return empty;
    }));
  }
  std::vector<std::string> warnings;
  for (auto& page : pages) {
    for (std::string& w : page.get()) warnings.push_back(std::move(w));
  }
  for (size_t stale = layout.pages.size(); std::filesystem::remove(outDir / PageName(sheet, set, stale));) ++stale;
  WriteText(manifestFile, manifest);
  return warnings;
}

}  // namespace

std::vector<std::string> BakeSheet(const std::filesystem::path& svg, const std::filesystem::path& settingsFile,
                                   const std::filesystem::path& outDir) {
  Sheet sheet = LoadSheet(svg);
  SheetSettings settings = LoadSettings(settingsFile, sheet.name);
  ApplyTileSettings(sheet, settings);
  ApplyEvenSettings(sheet, settings);
  std::filesystem::create_directories(outDir);
  auto spills = std::async(std::launch::async, [&] { return FindSpills(sheet); });
  std::vector<std::string> warnings = sheet.warnings;
  for (std::string& w : BakeSet(sheet, settings, "", settings.scale, outDir)) warnings.push_back(std::move(w));
  // The small copy's empty sprites are the full set's again; only the full set's are told.
  BakeSet(sheet, settings, kSmallSet, settings.scale * kSmallScale, outDir);
  for (std::string& w : spills.get()) warnings.push_back(std::move(w));
  return warnings;
}

void BakePreview(const std::filesystem::path& svg, const std::filesystem::path& png, double scale) {
  RenderAtOwnSize(ReadText(svg, fmt::format("{}: cannot be read", svg.filename().string())), scale).WritePng(png);
}

}  // namespace bake
