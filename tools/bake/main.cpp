// bake: turns an SVG art sheet into texture atlas pages and a manifest, or a colouring page into
// the pictures the colouring screen scales at run time.
//
//   bake [--settings sheets.json] --out DIR SHEET.svg    writes DIR/NAME_0.png ... and DIR/NAME.atlas.json,
//                                                        and the small set: NAME_small_0.png ... and
//                                                        NAME.small.atlas.json at two thirds the scale,
//                                                        whose "fullScale" gives the full set's scale
//   bake --preview OUT.png [--scale S] SHEET.svg         draws the sheet's composition, for checking
//   bake --colouring --out DIR PAGE.svg                  writes DIR/NAME_outline.png, NAME_reg.png,
//                                                        NAME_icon.png and NAME.page.json; its
//                                                        curves stray at most --flattening PX
//                                                        (the game's default) from the drawn ones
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
// - mipmaps: false when the sheet's settings say it is never drawn much below its baked size, so
//   its pages need no smaller copies (absent: true).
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
//
// A colouring page draws at 2048 px on its longest side. Among its top elements:
//
// - <g id="regions">: every child element is one region a tap fills, numbered 1, 2, ... in
//   document order, each drawn over the ones before it. Region shapes are geometry only; the bake
//   paints them. Each region's edge is inked (#3B2C4A, round joins) wherever no later region covers
//   it, data-line="W" wide in page units (on the region, else on the group, else 12), so the
//   lines close round every region by construction. data-line="0" leaves an edge out.
// - <g id="outline">, if there is one: the artist's own ink over that, in opaque colour (faces,
//   bolts, a smile). It draws as written.
//
// It bakes into:
//
// - NAME_outline.png: the ink, antialiased, straight alpha on transparent.
// - NAME_reg.png: the region map, not antialiased, opaque. Each pixel is (R, G, B) = (index, 0, 0):
//   R is the region, 1 to 255, and 0 means no region (the lines, and paper no region covers), so a
//   fill stops at the lines. Only the ink's nearly opaque core counts as line; its soft rim belongs
//   to the region beside it, so a fill reaches under the edge of the ink.
// - NAME_icon.png: the ink over white, 256 px on its longest side, its lines thickened to show.
// - NAME.page.json: {"page": NAME, "width": W, "height": H, "regions": N, "icon": [w, h]}.
//
// A region that would blend in the map (a picture in it) stops the bake. Regions too small for a
// finger (under 60 px across), hidden ones, two regions touching with no line between, and paper
// in no region are warnings.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

#include "atlas.h"
#include "colouring.h"
#include "sheet.h"

int main(int argc, char** argv) {
  CLI::App app{"Bakes an SVG art sheet into atlas pages and a manifest"};
  std::filesystem::path sheet, out, settings, preview;
  double scale = 1.0;
  bool colouring = false;
  double flattening = foundation::tessOptions.maxCordDeviation;
  app.add_option("sheet", sheet, "the SVG sheet")->required()->check(CLI::ExistingFile);
  app.add_option("--out", out, "folder for the pages and the manifest");
  app.add_option("--settings", settings, "per-sheet settings (sheets.json)");
  app.add_option("--preview", preview, "draw the sheet's composition into this PNG instead");
  app.add_option("--scale", scale, "pixels per sheet pixel for --preview")->check(CLI::PositiveNumber);
  app.add_flag("--colouring", colouring, "bake a colouring page instead of a sheet");
  app.add_option("--flattening", flattening, "pixels a page's curves may stray from their straight pieces")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  try {
    if (!preview.empty()) {
      bake::BakePreview(sheet, preview, scale);
      return 0;
    }
    if (out.empty()) throw bake::BakeError("--out or --preview is needed");
    auto warnings = colouring ? bake::BakeColouringPage(sheet, out, flattening) : bake::BakeSheet(sheet, settings, out);
    for (const std::string& warning : warnings) {
      fmt::print(stderr, "bake: warning: {}\n", warning);
    }
  } catch (const std::exception& e) {
    fmt::print(stderr, "bake: error: {}: {}\n", sheet.filename().string(), e.what());
    return 1;
  }
  return 0;
}
