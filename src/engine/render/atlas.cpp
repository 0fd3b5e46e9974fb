/*
 * Builds a sheet from its JSON manifest and answers questions about it afterwards. Load works in
 * stages that depend on each other: the scales first, then the pages and their heights, then the
 * sprites, which need both to turn manifest coordinates into texture and world ones. Callers get
 * the finished sheet as const. Pages and sprites are shared by reference count, and pagesInUse
 * reads those counts to tell outside holders from the sheet's own.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A list that is too short, or an entry that is not a number, reads as 0, so trailing values may
// be left out of the manifest.
float Number(const nlohmann::json& j, size_t i) { return j.size() > i && j[i].is_number() ? j[i].get<float>() : 0.0f; }

}  // namespace

std::shared_ptr<const Atlas> Atlas::Load(const std::filesystem::path& manifest) {
  std::ifstream f(manifest);
  if (!f) return nullptr;
  // The false turns off parse exceptions: bad text comes back as a discarded value, tested next.
  // Wrongly typed fields do throw later, and the catch below turns them into null.
  nlohmann::json j = nlohmann::json::parse(f, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    log::Error("the sheet manifest {} is not valid JSON", manifest.string());
    return nullptr;
  }
  auto atlas = std::make_shared<Atlas>();
  try {
    // Two stems are needed to strip both extensions: "town.atlas.json" becomes "town.atlas", then
    // "town".
    atlas->sheetName = j.value("sheet", manifest.stem().stem().string());
    atlas->bakeScale = j.value("scale", 1.0f);
    atlas->svgPixelsPerUnit = j.value("pixelsPerUnit", 100.0f);
    // Both are divisors for sizes and anchors below, so zero must not get through.
    if (atlas->bakeScale <= 0.0f || atlas->svgPixelsPerUnit <= 0.0f) throw std::runtime_error("scale and pixelsPerUnit must be positive");
    // A sheet only ever drawn near its baked size needs no smaller copies of its pages.
    const TextureOptions options{.mipmaps = j.value("mipmaps", true)};
    std::vector<int> pageHeights;
    const nlohmann::json pages = j.value("pages", nlohmann::json::array());
    for (auto& page : pages) {
      auto path = manifest.parent_path() / page.get<std::string>();
      atlas->pageTextures.push_back(Texture::FromFile(path, options));
      auto size = ReadImageSize(path);
      if (!size) log::Error("missing picture {}", path.string());
      pageHeights.push_back(size ? size->y : 0);
    }
    const float scale = atlas->bakeScale;
    const float texelsPerUnit = scale * atlas->svgPixelsPerUnit;
    // A small set's sizes are its full set's: the full scale's whole pixels round each box.
    const double fullScale = j.value("fullScale", static_cast<double>(scale));
    const float fullTexelsPerUnit = static_cast<float>(fullScale) * atlas->svgPixelsPerUnit;
    // Rounds an SVG length up to whole full-scale pixels, at least 1. The tiny subtraction keeps
    // float noise from adding a pixel: 100.0000001 stays 100, while 100.2 becomes 101.
    auto fullPixels = [&](double length) {
      return static_cast<float>(std::max(1, static_cast<int>(std::ceil(length * fullScale - 1e-6))));
    };
    // Kept in a named local because items() only refers to the object it walks; a temporary could
    // be gone before the loop runs.
    const nlohmann::json spriteList = j.value("sprites", nlohmann::json::object());
    for (auto& [id, s] : spriteList.items()) {
      size_t page = s.value("page", 0u);
      // One bad page index rejects the whole sheet: the catch returns null and the half-built
      // atlas is dropped.
      if (page >= atlas->pageTextures.size()) throw std::runtime_error("sprite " + id + " names a missing page");
      auto sprite = std::make_shared<Sprite>();
      sprite->name = atlas->sheetName + "/" + id;
      sprite->texture = atlas->pageTextures[page];
      sprite->pixelsPerUnit = texelsPerUnit;
      sprite->bakeScale = scale;
      const auto& r = s.at("rect");
      PixelRect rect{static_cast<int>(Number(r, 0)), static_cast<int>(Number(r, 1)), static_cast<int>(Number(r, 2)),
                     static_cast<int>(Number(r, 3))};
      // The manifest counts from the page's top left; textures count from the bottom left.
      rect.y = pageHeights[page] - rect.y - rect.h;
      sprite->rect = rect;
      if (s.contains("box")) {
        const auto& b = s["box"];
        // The box is left, top, width, height in SVG pixels around the sprite's own zero point, y
        // down. At scale 1, a box of -50, -100, 100, 100 with a rect 100 high puts the pivot at
        // (50, 0), the middle of the bottom edge.
        sprite->pivot = {-Number(b, 0) * scale, static_cast<float>(rect.h) + Number(b, 1) * scale};
        if (b.size() > 3 && b[2].is_number() && b[3].is_number()) {
          const float fullHeight = fullPixels(b[3].get<double>());
          const float fs = static_cast<float>(fullScale);
          // Sized from the full scale, so both sets agree: at scale 2/3 with fullScale 1 and 100
          // pixels per unit, a box 100 wide gives exactly 1 unit, whatever whole pixels the small
          // rect was rounded to.
          sprite->extent = glm::vec2(fullPixels(b[2].get<double>()), fullHeight) / fullTexelsPerUnit;
          sprite->origin = -glm::vec2(-Number(b, 0) * fs, fullHeight + Number(b, 1) * fs) / fullTexelsPerUnit;
        }
      } else {
        sprite->pivot = glm::vec2(rect.w, rect.h) * 0.5f;
      }
      if (s.contains("slice")) {
        const auto& m = s["slice"];  // left, top, right, bottom in SVG pixels
        // The order changes to left, bottom, right, top, and the lengths become baked pixels.
        sprite->border = glm::vec4(Number(m, 0), Number(m, 3), Number(m, 2), Number(m, 1)) * scale;
      }
      const nlohmann::json anchors = s.value("anchors", nlohmann::json::object());
      for (auto& [anchor, at] : anchors.items()) {
        // Anchors are in world units with y up, so the bake scale plays no part: (50, -20) at 100
        // pixels per unit becomes (0.5, 0.2).
        sprite->anchors.emplace_back(anchor, glm::vec2(Number(at, 0), -Number(at, 1)) / atlas->svgPixelsPerUnit);
      }
      atlas->sprites.emplace(id, std::move(sprite));
    }
  } catch (const std::exception& e) {
    log::Error("the sheet manifest {} is malformed: {}", manifest.string(), e.what());
    return nullptr;
  }
  return atlas;
}

SpriteRef Atlas::Find(std::string_view id) const {
  auto it = sprites.find(id);
  return it == sprites.end() ? nullptr : it->second;
}

std::vector<std::string> Atlas::ids() const {
  std::vector<std::string> out;
  for (auto& [id, s] : sprites) out.push_back(id);
  return out;
}

std::vector<bool> Atlas::pagesInUse() const {
  // Each page is held by the sheet and by each of its sprites drawn from it; any more is a holder
  // from outside (a picture cut from the page, a frame drawn with it).
  std::map<const Texture*, long> holders;
  std::map<const Texture*, bool> held;
  for (const auto& page : pageTextures) holders[page.get()] = 1;
  // Bound by reference on purpose: a copied pointer would raise the very count being tested.
  for (const auto& [id, sprite] : sprites) {
    if (!sprite->texture) continue;
    ++holders[sprite->texture.get()];
    // Someone holding a sprite adds nothing to its page's count, so that case is noted separately.
    if (sprite.use_count() > 1) held[sprite->texture.get()] = true;
  }
  std::vector<bool> out;
  // A page with three sprites has 4 holders of its own; a count of 5 means one from outside.
  for (const auto& page : pageTextures) out.push_back(held[page.get()] || page.use_count() > holders[page.get()]);
  return out;
}

}  // namespace engine
