// Per-sheet bake settings from assets/art/sheets.json.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace bake {

struct SheetSettings {
  double scale = 1.0;           // baked pixels per sheet pixel
  double pixelsPerUnit = 100;   // sheet pixels per world unit
  bool mipmaps = true;          // smaller copies for drawing below the baked size
  std::map<std::string, std::string> tiles;  // sprite id -> "x", "y" or "xy", for sheets that do not say it
};

/// The settings of one sheet; a missing file or a sheet it does not list gets the defaults.
SheetSettings LoadSettings(const std::filesystem::path& json, const std::string& sheet);

}  // namespace bake
