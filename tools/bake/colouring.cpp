#include "colouring.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <utility>

#include "foundation/coloring/page_tessellation.h"
#include "png.h"
#include "raster.h"
#include "sheet.h"
#include "text_file.h"

namespace bake {

namespace {

constexpr int kLongestSide = 2048;  // the page's pixels on its longest side; the game scales down from here
constexpr int kIconSide = 256;
constexpr int kMaxRegions = 255;     // an index has one byte, and 0 means no region
// Outline pixels at least this opaque are line in the region map. The softer rim is left to the
// region beside it, so a fill reaches right under the line's edge and leaves no pale halo.
constexpr uint32_t kLineAlpha = 250;
constexpr int kSmallestAcross = 60;      // map pixels: anything narrower is too fiddly for a small finger
constexpr int kSeamTolerance = 4;        // pixel pairs where two regions may touch at a corner of the lines
constexpr double kUncoveredShare = 0.001;  // of the page, left in no region before the artist is told

// Elements that draw nothing where they stand, beside the resources.
bool IsQuiet(std::string_view tag) {
  return IsResource(tag) || tag == "title" || tag == "desc" || tag == "metadata";
}

std::string Serialise(const pugi::xml_document& doc) {
  std::ostringstream text;
  doc.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

constexpr const char* kInk = "#3B2C4A";
constexpr double kLine = 12;  // page units of a region's edge, where neither it nor its group says

// Paint set anywhere a region draws from would show in the region map, so it all goes, and the
// colour each document sets on a region is what every one of its shapes inherits. Gradients,
// masks and the like keep theirs: their own paint is their meaning.
void StripPaint(pugi::xml_node node) {
  std::string_view tag = node.name();
  if (tag == "linearGradient" || tag == "radialGradient" || tag == "pattern" || tag == "mask" || tag == "marker" ||
      tag == "filter") {
    return;
  }
  for (const char* name : {"fill", "stroke", "stroke-width", "opacity", "fill-opacity", "stroke-opacity", "style",
                           "class", "shape-rendering", "filter", "mask"}) {
    node.remove_attribute(name);
  }
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) StripPaint(child);
  }
}

void RemoveStyleSheets(pugi::xml_node node) {
  for (pugi::xml_node child = node.first_child(); child;) {
    pugi::xml_node next = child.next_sibling();
    if (std::string_view(child.name()) == "style") {
      node.remove_child(child);
    } else {
      RemoveStyleSheets(child);
    }
    child = next;
  }
}

void Set(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

std::vector<pugi::xml_node> Elements(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && !IsQuiet(child.name())) out.push_back(child);
  }
  return out;
}

double LineOf(const pugi::xml_node& node, double otherwise) {
  pugi::xml_attribute line = node.attribute("data-line");
  if (!line) return otherwise;
  std::vector<double> v;
  try {
    v = ParseNumbers(line.value());
  } catch (const BakeError&) {
  }
  if (v.size() != 1 || v[0] < 0) throw BakeError(fmt::format("data-line=\"{}\" should be one width", line.value()));
  return v[0];
}

std::string RegionId(size_t index) { return fmt::format("bake-region-{}", index + 1); }

// The page as documents the bake draws: the regions painted flat in their indices for the map,
// the regions as solid shapes and as edges for the ink, and the artist's own ink.
struct PageDocuments {
  std::string map;
  std::string shapes;
  std::string edges;
  std::string ink;
  std::vector<std::string> names;  // region ids, "" where the artist gave none, in index order
  std::vector<double> lines;       // edge widths in page units, in index order
  std::vector<std::string> warnings;
};

PageDocuments Split(const std::string& text, const std::string& page) {
  pugi::xml_document ink;
  pugi::xml_parse_result parsed = ink.load_buffer(text.data(), text.size());
  if (!parsed) throw BakeError(fmt::format("the page does not parse ({})", parsed.description()));
  pugi::xml_node root = ink.document_element();
  if (std::string_view(root.name()) != "svg") throw BakeError("the page is not an SVG document");

  PageDocuments docs;
  pugi::xml_document base;
  base.reset(ink);
  bool hasRegions = false;
  for (pugi::xml_node child : Elements(root)) {
    std::string_view id = child.attribute("id").value();
    hasRegions |= id == "regions";
    if (id != "outline" && id != "regions") {
      docs.warnings.push_back(fmt::format("{}: <{} id=\"{}\"> is neither outline nor regions and is left out", page,
                                          child.name(), id));
    }
    if (id != "outline") root.remove_child(child);
  }
  if (!hasRegions) throw BakeError("the page has no <g id=\"regions\"> among its top elements");
  docs.ink = Serialise(ink);

  pugi::xml_node baseRoot = base.document_element();
  for (pugi::xml_node child : Elements(baseRoot)) {
    if (std::string_view(child.attribute("id").value()) != "regions") baseRoot.remove_child(child);
  }
  pugi::xml_node regions = baseRoot.find_child_by_attribute("id", "regions");
  std::vector<pugi::xml_node> shapes = Elements(regions);
  if (shapes.empty()) throw BakeError("the regions group is empty");
  if (shapes.size() > kMaxRegions) {
    throw BakeError(fmt::format("the page has {} regions; a region map holds at most {}", shapes.size(), kMaxRegions));
  }
  double groupLine = LineOf(regions, kLine);
  for (size_t i = 0; i < shapes.size(); ++i) {
    docs.names.emplace_back(shapes[i].attribute("id").value());
    docs.lines.push_back(LineOf(shapes[i], groupLine));
    Set(shapes[i], "id", RegionId(i));
  }
  StripPaint(baseRoot);
  RemoveStyleSheets(baseRoot);
  baseRoot.remove_attribute("shape-rendering");

  auto paint = [&](auto region) {
    pugi::xml_document doc;
    doc.reset(base);
    std::vector<pugi::xml_node> painted = Elements(doc.document_element().find_child_by_attribute("id", "regions"));
    for (size_t i = 0; i < painted.size(); ++i) region(painted[i], i);
    return doc;
  };
  pugi::xml_document map = paint([](pugi::xml_node r, size_t i) {
    Set(r, "fill", fmt::format("#{:02x}0000", i + 1));
    Set(r, "stroke", "none");
  });
  map.document_element().append_attribute("shape-rendering") = "crispEdges";
  docs.map = Serialise(map);
  docs.shapes = Serialise(paint([](pugi::xml_node r, size_t) {
    Set(r, "fill", "#000");
    Set(r, "stroke", "none");
  }));
  docs.edges = Serialise(paint([&](pugi::xml_node r, size_t i) {
    Set(r, "fill", "none");
    Set(r, "stroke", docs.lines[i] > 0 ? kInk : "none");
    Set(r, "stroke-width", fmt::format("{}", docs.lines[i]));
    Set(r, "stroke-linejoin", "round");
    Set(r, "stroke-linecap", "round");
  }));
  return docs;
}

// The ink as a child sees it: each region's edge wherever no later region covers it, then the
// artist's own ink over all.
Image DrawInk(const PageDocuments& docs, int width, int height, double flattening) {
  Image ink(width, height), shape(width, height);
  Svg shapes(docs.shapes), edges(docs.edges), artist(docs.ink);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> onInk(cairo_create(ink.Surface()), cairo_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> onShape(cairo_create(shape.Surface()), cairo_destroy);
  for (size_t i = 0; i < docs.names.size(); ++i) {
    if (i > 0) {
      cairo_set_operator(onShape.get(), CAIRO_OPERATOR_CLEAR);
      cairo_paint(onShape.get());
      cairo_surface_flush(shape.Surface());
      shapes.DrawOnto(shape, RegionId(i), flattening);
      cairo_set_operator(onInk.get(), CAIRO_OPERATOR_DEST_OUT);
      cairo_set_source_surface(onInk.get(), shape.Surface(), 0, 0);
      cairo_paint(onInk.get());
      cairo_surface_flush(ink.Surface());
    }
    if (docs.lines[i] > 0) edges.DrawOnto(ink, RegionId(i), flattening);
  }
  artist.DrawOnto(ink, "", flattening);
  return ink;
}

// One byte a pixel: the region there, or 0 on a line and on paper no region covers.
struct RegionMap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> index;
  size_t uncovered = 0;  // paper in no region and under no line
  std::pair<int, int> firstUncovered;

  uint8_t At(int x, int y) const { return index[static_cast<size_t>(y) * width + x]; }
};

RegionMap MakeMap(const Image& regions, const Image& outline, size_t count) {
  RegionMap map{regions.Width(), regions.Height(), {}, 0, {}};
  map.index.resize(static_cast<size_t>(map.width) * map.height);
  size_t blended = 0;
  std::pair<int, int> firstBlended;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      uint32_t p = regions.At(x, y);
      uint32_t alpha = p >> 24, r = (p >> 16) & 0xff;
      uint8_t region = 0;
      if (alpha == 255 && (p & 0xffff) == 0 && r >= 1 && r <= count) {
        region = static_cast<uint8_t>(r);
      } else if (alpha != 0 && blended++ == 0) {
        firstBlended = {x, y};
      }
      bool line = (outline.At(x, y) >> 24) >= kLineAlpha;
      if (line) region = 0;
      if (!line && alpha == 0 && map.uncovered++ == 0) map.firstUncovered = {x, y};
      map.index[static_cast<size_t>(y) * map.width + x] = region;
    }
  }
  if (blended) {
    throw BakeError(fmt::format(
        "{} pixels of the region map, the first at ({}, {}), are no region's flat colour: a region is drawn "
        "with shapes alone, no pictures",
        blended, firstBlended.first, firstBlended.second));
  }
  return map;
}

// What the artist should look at: regions too small to tap, hidden, or touching with no line
// between them, and paper that no tap can colour.
std::vector<std::string> Check(const RegionMap& map, const std::vector<std::string>& names, const std::string& page) {
  auto label = [&](int r) {
    const std::string& name = names[r - 1];
    return name.empty() ? fmt::format("region {}", r) : fmt::format("region {} ({})", r, name);
  };
  const int w = map.width, h = map.height;
  std::vector<std::string> warnings;

  struct Seam {
    int pixels = 0;
    int x = 0, y = 0;
  };
  std::map<std::pair<int, int>, Seam> seams;
  auto touch = [&](int a, int b, int x, int y) {
    if (!a || !b || a == b) return;
    Seam& seam = seams[{std::min(a, b), std::max(a, b)}];
    if (seam.pixels++ == 0) seam.x = x, seam.y = y;
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (x + 1 < w) touch(map.At(x, y), map.At(x + 1, y), x, y);
      if (y + 1 < h) touch(map.At(x, y), map.At(x, y + 1), x, y);
    }
  }
  for (const auto& [pair, seam] : seams) {
    if (seam.pixels > kSeamTolerance) {
      warnings.push_back(fmt::format("{}: {} and {} meet with no line between them near ({}, {})", page,
                                     label(pair.first), label(pair.second), seam.x, seam.y));
    }
  }

  // A chamfer distance, in thirds of a pixel, from each pixel to the nearest one outside its
  // region. The map is framed with no region, so the page's edge counts as outside too.
  constexpr int kStraight = 3, kDiagonal = 4;
  const int stride = w + 2;
  std::vector<uint8_t> framed(static_cast<size_t>(stride) * (h + 2), 0);
  for (int y = 0; y < h; ++y) std::copy_n(&map.index[static_cast<size_t>(y) * w], w, &framed[(y + 1) * stride + 1]);
  std::vector<int> distance(framed.size(), 0);
  for (size_t i = 0; i < framed.size(); ++i) {
    if (framed[i]) distance[i] = std::numeric_limits<int>::max() / 2;
  }
  auto pass = [&](int first, int last, int step, std::array<std::pair<int, int>, 4> neighbours) {
    for (int y = first; y != last; y += step) {
      for (int x = step > 0 ? 1 : w; x != (step > 0 ? w + 1 : 0); x += step) {
        int at = y * stride + x;
        uint8_t r = framed[at];
        if (!r) continue;
        int d = distance[at];
        for (auto [offset, cost] : neighbours) {
          d = std::min(d, (framed[at + offset] == r ? distance[at + offset] : 0) + cost);
        }
        distance[at] = d;
      }
    }
  };
  pass(1, h + 1, 1, {{{-1, kStraight}, {-stride - 1, kDiagonal}, {-stride, kStraight}, {-stride + 1, kDiagonal}}});
  pass(h, 0, -1, {{{1, kStraight}, {stride + 1, kDiagonal}, {stride, kStraight}, {stride - 1, kDiagonal}}});
  std::vector<int> deepest(names.size() + 1, 0);
  for (size_t i = 0; i < framed.size(); ++i) {
    if (framed[i]) deepest[framed[i]] = std::max(deepest[framed[i]], distance[i]);
  }
  for (int r = 1; r <= static_cast<int>(names.size()); ++r) {
    int across = 2 * deepest[r] / kStraight - 1;
    if (deepest[r] == 0) {
      warnings.push_back(fmt::format("{}: {} is hidden under the lines or the regions after it", page, label(r)));
    } else if (across < kSmallestAcross) {
      warnings.push_back(fmt::format("{}: {} is only {} px across; a finger needs {}", page, label(r), across,
                                     kSmallestAcross));
    }
  }

  if (map.uncovered > kUncoveredShare * w * h) {
    warnings.push_back(fmt::format("{}: {} px lie in no region, so no tap colours them, from ({}, {})", page,
                                   map.uncovered, map.firstUncovered.first, map.firstUncovered.second));
  }
  return warnings;
}

// Draws `from` scaled to fill `onto`, over what `onto` holds.
void DrawScaled(const Image& from, const Image& onto) {
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(onto.Surface()), cairo_destroy);
  cairo_scale(cr.get(), static_cast<double>(onto.Width()) / from.Width(),
              static_cast<double>(onto.Height()) / from.Height());
  cairo_set_source_surface(cr.get(), from.Surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
  cairo_paint(cr.get());
  cairo_surface_flush(onto.Surface());
}

// The ink over white paper. Scaled down eight times the lines would be hair-thin, so they are
// thickened by a pixel on each side at twice the icon's size first.
Image MakeIcon(const Image& outline) {
  double scale = static_cast<double>(kIconSide) / std::max(outline.Width(), outline.Height());
  const int width = std::max(1, static_cast<int>(std::lround(outline.Width() * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(outline.Height() * scale)));
  Image half(2 * width, 2 * height), thick(2 * width, 2 * height), icon(width, height);
  DrawScaled(outline, half);
  auto channelMax = [](uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= std::max((a >> shift) & 0xff, (b >> shift) & 0xff) << shift;
    return out;
  };
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      uint32_t p = 0;
      for (int dy = std::max(0, y - 1); dy <= std::min(half.Height() - 1, y + 1); ++dy) {
        for (int dx = std::max(0, x - 1); dx <= std::min(half.Width() - 1, x + 1); ++dx) p = channelMax(p, half.At(dx, dy));
      }
      thick.At(x, y) = p;
    }
  }
  cairo_surface_mark_dirty(thick.Surface());
  {
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(icon.Surface()), cairo_destroy);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
  }
  DrawScaled(thick, icon);
  return icon;
}

void WriteMap(const RegionMap& map, const std::filesystem::path& file) {
  std::vector<uint8_t> rgba(map.index.size() * 4, 0);
  for (size_t i = 0; i < map.index.size(); ++i) {
    rgba[4 * i] = map.index[i];
    rgba[4 * i + 3] = 255;
  }
  WritePngFile(file, rgba.data(), map.width, map.height, static_cast<size_t>(map.width) * 4);
}

}  // namespace

std::vector<std::string> BakeColouringPage(const std::filesystem::path& svg, const std::filesystem::path& outDir,
                                           double flattening) {
  const std::string page = svg.stem().string();
  PageDocuments docs = Split(ReadText(svg, "the page cannot be read"), page);
  auto [w, h] = SizeOf(docs.map);
  double scale = kLongestSide / std::max(w, h);
  int width = std::max(1, static_cast<int>(std::lround(w * scale)));
  int height = std::max(1, static_cast<int>(std::lround(h * scale)));

  // The description goes last, so it only ever stands beside pictures that were all written.
  const std::filesystem::path description = outDir / (page + ".page.json");
  std::filesystem::create_directories(outDir);
  std::filesystem::remove(description);

  // The map and the ink are flattened alike, so the lines in the map are the ink's own.
  auto regionsDrawn = std::async(std::launch::async, [&] { return RenderSvg(docs.map, width, height, false, flattening); });
  Image outline = DrawInk(docs, width, height, flattening);
  RegionMap map = MakeMap(regionsDrawn.get(), outline, docs.names.size());
  auto mapWritten = std::async(std::launch::async, [&] { WriteMap(map, outDir / (page + "_reg.png")); });
  auto checked = std::async(std::launch::async, [&] { return Check(map, docs.names, page); });
  Image icon = MakeIcon(outline);
  const int iconWidth = icon.Width(), iconHeight = icon.Height();
  std::move(icon).WritePng(outDir / (page + "_icon.png"));
  std::move(outline).WritePng(outDir / (page + "_outline.png"));

  std::vector<std::string> warnings = std::move(docs.warnings);
  mapWritten.get();
  for (std::string& w : checked.get()) warnings.push_back(std::move(w));

  nlohmann::ordered_json about;
  about["page"] = page;
  about["width"] = width;
  about["height"] = height;
  about["regions"] = docs.names.size();
  about["icon"] = {iconWidth, iconHeight};
  WriteText(description, about.dump() + "\n");
  return warnings;
}

}  // namespace bake
