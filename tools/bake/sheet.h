// One SVG art sheet as the baker sees it: its sprites and the shared pieces they draw with.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// A fault that stops the bake of a sheet; the message names the sheet and, where known, the sprite.
struct BakeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A picture the game can draw: a `<g>` with an id and a data-box, drawn round its pivot at (0,0).
struct Sprite {
  std::string id;
  std::array<double, 4> box{};  // x y w h in sheet pixels, y down, relative to the pivot
  std::vector<std::pair<std::string, std::array<double, 2>>> anchors;
  std::optional<std::array<double, 4>> slice;  // left top right bottom margins in sheet pixels
  std::string tile;                            // "", "x", "y" or "xy": the picture repeats that way
  std::string even;                            // "", "x" or "y": the picture is the same all along that way
  std::vector<std::pair<std::string, std::string>> extra;  // further data-* attributes, as written
};

struct Sheet {
  std::string name;            // file name without .svg, e.g. "town"
  std::string rootAttributes;  // namespaces and inherited attributes of the sheet's <svg>
  std::string shared;          // defs, gradients and clips the sprites draw with, as SVG text
  std::vector<Sprite> sprites;  // in document order
  std::vector<std::string> warnings;
};

Sheet LoadSheet(const std::filesystem::path& svg);

/// Elements that draw nothing where they stand but are there to be referenced (defs, gradients,
/// clips and the like). They are kept for the sprites wherever they sit in the sheet; everything
/// else outside them is the composition.
bool IsResource(std::string_view tag);

/// Numbers of an attribute such as "-120 -680 240 680" or "10,0"; throws on anything else.
std::vector<double> ParseNumbers(const std::string& text);

}  // namespace bake
