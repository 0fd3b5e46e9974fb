#pragma once
// A baked sheet: the pages of one place's sprites and where each sprite lies on them, read from
// its manifest (art/NAME.atlas.json). Pages are decoded only when first drawn.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Texture;

class Atlas {
 public:
  /// Null (logged) when the manifest is missing or malformed.
  static std::shared_ptr<const Atlas> Load(const std::filesystem::path& manifest);

  const std::string& sheet() const { return sheetName; }
  /// Baked pixels per SVG pixel.
  float scale() const { return bakeScale; }
  /// SVG pixels per world unit.
  float pixelsPerUnit() const { return svgPixelsPerUnit; }
  const std::vector<std::shared_ptr<Texture>>& pages() const { return pageTextures; }
  /// Null when the sheet has no such sprite.
  SpriteRef Find(std::string_view id) const;
  std::vector<std::string> ids() const;
  /// For each page, whether anything outside the sheet holds it or one of its sprites.
  std::vector<bool> pagesInUse() const;

 private:
  std::string sheetName;
  float bakeScale = 1.0f;
  float svgPixelsPerUnit = 100.0f;
  std::vector<std::shared_ptr<Texture>> pageTextures;
  std::map<std::string, SpriteRef, std::less<>> sprites;
};

}  // namespace engine
