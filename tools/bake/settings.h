// Per-sheet bake settings from assets/art/sheets.json.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

struct SheetSettings {
  double scale = 1.0;           // baked pixels per sheet pixel
  double pixelsPerUnit = 100;   // sheet pixels per world unit
  bool mipmaps = true;          // smaller copies for drawing below the baked size
  std::map<std::string, std::string> tiles;  // sprite id -> "x", "y" or "xy", for sheets that do not say it
  /// Sprite id -> "x" or "y": a picture that is the same all along that way (a sky's gradient) is
  /// baked a few pixels across it and drawn stretched to its box, for the same look in far fewer
  /// pixels.
  std::map<std::string, std::string> even;
  /// Groups of sprites packed onto pages of their own, after the rest, each group on its own pages.
  /// A group is a pattern of ids (* and ?) or a list of them, where one that starts with ! keeps
  /// the ids it matches out of the group. A page is read only when one of its pictures is drawn,
  /// so pictures that only some screens show cost the others nothing.
  std::vector<std::vector<std::string>> apart;

  /// The first group the sprite belongs to, from 1; 0 for the rest.
  int Group(const std::string& id) const;
};

/// The settings of one sheet; a missing file or a sheet it does not list gets the defaults.
SheetSettings LoadSettings(const std::filesystem::path& json, const std::string& sheet);

}  // namespace bake
