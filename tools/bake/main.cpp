// bake: turns an SVG art sheet into texture atlas pages and a manifest.
//
//   bake [--settings sheets.json] --out DIR SHEET.svg    writes DIR/NAME_0.png ... and DIR/NAME.atlas.json
//   bake --preview OUT.png [--scale S] SHEET.svg         draws the sheet's composition, for checking
//
// A sprite is a <g> with an id and data-box="x y w h" (sheet pixels, y down, round its pivot at 0,0),
// normally in <defs>. Pages are straight-alpha RGBA PNG of at most 4096x4096; every sprite has 4 px
// round it filled with its own edge pixels (wrapped round for a picture that tiles). The manifest:
//
//   {"sheet": "town", "scale": 1.0, "pixelsPerUnit": 100, "pages": ["town_0.png"],
//    "sprites": {"cloud_1": {"page": 0, "rect": [x, y, w, h], "box": [bx, by, bw, bh],
//                            "anchors": {"walk": [0, -34]}, "slice": [l, t, r, b], "tile": "x", ...}}}
//
// - scale: page pixels per sheet pixel. pixelsPerUnit: sheet pixels per world unit.
// - rect: where the sprite lies on its page, in page pixels from the top-left; w = ceil(bw * scale).
// - box: the data-box in sheet pixels. The pivot lies at (-bx * scale, -by * scale) from the
//   rect's top-left; a rect can be up to a pixel wider or taller than box * scale, on the right
//   and bottom, when the box is not a whole number of page pixels.
// - anchors (data-anchor-NAME="x y"), slice (data-slice="l t r b") in sheet pixels from the pivot
//   and from the box's edges; tile ("x", "y" or "xy", from data-tile or the settings) when the
//   picture repeats. Each key is there only when the sheet gives it.
// - Any other data-NAME attribute is copied as NAME: a number, a list of numbers, or the text.
// - Sprites are listed in the order the sheet has them.
//
// A sheet that does not parse stops with an error naming it. A sprite that draws nothing, draws
// past its box (the bake cuts it there) or refers to a piece the sheet lacks is a warning.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

#include "atlas.h"
#include "sheet.h"

int main(int argc, char** argv) {
  CLI::App app{"Bakes an SVG art sheet into atlas pages and a manifest"};
  std::filesystem::path sheet, out, settings, preview;
  double scale = 1.0;
  app.add_option("sheet", sheet, "the SVG sheet")->required()->check(CLI::ExistingFile);
  app.add_option("--out", out, "folder for the pages and the manifest");
  app.add_option("--settings", settings, "per-sheet settings (sheets.json)");
  app.add_option("--preview", preview, "draw the sheet's composition into this PNG instead");
  app.add_option("--scale", scale, "pixels per sheet pixel for --preview")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  try {
    if (!preview.empty()) {
      bake::BakePreview(sheet, preview, scale);
      return 0;
    }
    if (out.empty()) throw bake::BakeError("--out or --preview is needed");
    for (const std::string& warning : bake::BakeSheet(sheet, settings, out)) {
      fmt::print(stderr, "bake: warning: {}\n", warning);
    }
  } catch (const std::exception& e) {
    fmt::print(stderr, "bake: error: {}: {}\n", sheet.filename().string(), e.what());
    return 1;
  }
  return 0;
}
